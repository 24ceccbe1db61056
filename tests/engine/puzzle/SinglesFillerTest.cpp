#include <gtest/gtest.h>

#include <set>

#include "engine/puzzle/SinglesFiller.h"

namespace sudoku {
namespace {

using Board = SinglesFiller::Board;

// A valid full grid: rows are shifts of one another.
Board PatternGrid() {
    Board b{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) b[r][c] = (r * 3 + r / 3 + c) % 9 + 1;
    return b;
}

struct Recorder {
    Recorder() {
        SinglesFiller::InitFiller();
        id = SinglesFiller::AddFillListener([this](int r, int c) { events.emplace_back(r, c); });
    }
    ~Recorder() { SinglesFiller::RemoveFillListener(id); }
    int id;
    std::vector<std::pair<int, int>> events;
};

TEST(SinglesFiller, CompleteBoardRaisesNothing) {
    Recorder rec;
    Board board = PatternGrid();
    SinglesFiller::FillSingles(board, PatternGrid());
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(board, PatternGrid());
}

TEST(SinglesFiller, OneEmptyCellIsFilledOnce) {
    Recorder rec;
    Board board = PatternGrid();
    board[4][7] = 0;
    SinglesFiller::FillSingles(board, PatternGrid());
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0], std::make_pair(4, 7));
    EXPECT_EQ(board, PatternGrid());
}

TEST(SinglesFiller, HiddenSinglesFillOnlyWhatTheyProve) {
    // Four 1s pin the 1 of box 0 to the corner; nothing else is forced.
    Recorder rec;
    const Board solution = PatternGrid();
    Board board{};
    for (auto [r, c] : {std::pair{1, 6}, {2, 3}, {5, 2}, {8, 1}}) board[r][c] = 1;
    SinglesFiller::FillSingles(board, solution);
    ASSERT_FALSE(rec.events.empty());
    EXPECT_EQ(rec.events.front(), std::make_pair(0, 0));
    std::set<std::pair<int, int>> filled(rec.events.begin(), rec.events.end());
    EXPECT_EQ(filled.size(), rec.events.size()) << "a cell was reported twice";
    EXPECT_EQ(rec.events.size(), 1u);
    Board expected{};
    for (auto [r, c] : {std::pair{0, 0}, {1, 6}, {2, 3}, {5, 2}, {8, 1}}) expected[r][c] = 1;
    EXPECT_EQ(board, expected);
}

TEST(SinglesFiller, NakedSinglesGoInCellOrder) {
    Recorder rec;
    const Board solution = PatternGrid();
    Board board = solution;
    board[0][0] = 0;
    board[0][1] = 0;
    board[1][0] = 0;
    board[8][8] = 0;
    SinglesFiller::FillSingles(board, solution);
    EXPECT_EQ(board, solution);
    ASSERT_EQ(rec.events.size(), 4u);
    EXPECT_EQ(rec.events[0], std::make_pair(0, 0));
    EXPECT_EQ(rec.events[3], std::make_pair(8, 8));
}

TEST(SinglesFiller, NoSingleLeavesTheBoardAlone) {
    Recorder rec;
    Board board{};
    SinglesFiller::FillSingles(board, PatternGrid());
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(board, Board{});
}

TEST(SinglesFiller, SolutionWithoutADigitStillEnds) {
    Recorder rec;
    Board board = PatternGrid();
    board[3][3] = 0;
    Board solution = PatternGrid();
    solution[3][3] = 0;
    SinglesFiller::FillSingles(board, solution);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(board[3][3], 0);
}

}  // namespace
}  // namespace sudoku
