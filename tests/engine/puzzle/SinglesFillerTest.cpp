/*
 * Tests the filler that completes forced cells on a board and reports each fill to listeners.
 * Listeners are registered on the class itself, so a Recorder adds one at the start of a test and
 * removes it at the end. The tests compare the recorded order of cells as well as the final board:
 * naked singles come first, then hidden singles by box, then by line.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/puzzle/SinglesFiller.h"

namespace sudoku {
namespace {

using Board = SinglesFiller::Board;

// A valid full grid: rows are shifts of one another.
Board PatternGrid() {
    // Rows in a band shift by 3, which keeps boxes free of repeats, and each band shifts by 1
    // more, which does the same for columns. Cell (4,7) is (12 + 1 + 7) % 9 + 1 = 3.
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
    // The listener writes into this object, so it must go before the object does, or a later fill
    // would write to dead memory.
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
    // Rows 1 and 2 and columns 1 and 2 each hold a 1, which leaves only (0,0) for it in box 0.
    for (auto [r, c] : {std::pair{1, 6}, {2, 3}, {5, 2}, {8, 1}}) board[r][c] = 1;
    SinglesFiller::FillSingles(board, solution);
    ASSERT_FALSE(rec.events.empty());
    EXPECT_EQ(rec.events.front(), std::make_pair(0, 0));
    std::set<std::pair<int, int>> filled(rec.events.begin(), rec.events.end());
    // The set drops duplicates, so equal sizes mean that no cell was reported twice.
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
    // The board forces this cell, yet the solution below has 0 there. Nothing can be filled, and
    // the loop must stop instead of finding the same cell forever.
    board[3][3] = 0;
    Board solution = PatternGrid();
    solution[3][3] = 0;
    SinglesFiller::FillSingles(board, solution);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(board[3][3], 0);
}

}  // namespace
}  // namespace sudoku

namespace sudoku {
namespace {

TEST(SinglesFiller, HiddenSinglesGoBoxesFirst) {
    // No naked single at the start; the first hidden single of the boxes is (0,2), while the
    // rows would first find (3,7) and the columns (5,1).
    const SinglesFiller::Board solution = PatternGrid();
    SinglesFiller::Board board{};
    const std::pair<int, int> givens[] = {{1, 1}, {1, 2}, {1, 6}, {2, 2}, {3, 1}, {3, 6}, {3, 8}, {4, 0},
                                          {4, 4}, {5, 6}, {5, 7}, {5, 8}, {6, 0}, {6, 4}, {6, 5}, {6, 7},
                                          {7, 2}, {7, 3}, {7, 5}, {7, 7}, {8, 0}, {8, 2}, {8, 6}, {8, 8}};
    for (auto [r, c] : givens) board[r][c] = solution[r][c];
    SinglesFiller::Board expected = board;
    // These cells lie in boxes 0, 3, 5 and 6. A search by rows would reach (3,7) before (5,1), so
    // the order tells the two apart.
    const std::vector<std::pair<int, int>> order{{0, 2}, {5, 1}, {3, 7}, {6, 2}};
    for (auto [r, c] : order) expected[r][c] = solution[r][c];

    Recorder rec;
    SinglesFiller::FillSingles(board, solution);
    EXPECT_EQ(rec.events, order);
    // Only 24 + 4 = 28 cells are filled; the filler stops when nothing is forced and does not copy
    // the rest from the solution.
    EXPECT_EQ(board, expected);
}

}  // namespace
}  // namespace sudoku

namespace sudoku {
namespace {

TEST(SinglesFiller, EveryPassStartsAgainWithNakedSingles) {
    // The box single (0,8) leaves (0,2) a naked single while the box single (3,1) is also
    // open: the naked one goes first. The last two fills come from rows once no box has one.
    const SinglesFiller::Board solution = PatternGrid();
    SinglesFiller::Board board{};
    const std::pair<int, int> givens[] = {{0, 5}, {0, 6}, {0, 7}, {1, 1}, {1, 5}, {1, 8}, {2, 3}, {2, 8},
                                          {3, 2}, {3, 3}, {3, 7}, {4, 0}, {4, 5}, {4, 7}, {4, 8}, {5, 1},
                                          {5, 2}, {5, 7}, {6, 0}, {6, 2}, {6, 6}, {7, 1}, {8, 1}, {8, 2}};
    for (auto [r, c] : givens) board[r][c] = solution[r][c];
    Recorder rec;
    SinglesFiller::FillSingles(board, solution);
    // The 9 placed at (0,8) leaves only 3 for (0,2): its row then holds 6, 7, 8 and 9, its column
    // 1, 2, 4 and 5. A filler that finished the boxes first would take (3,1) before it.
    const std::vector<std::pair<int, int>> order{{0, 8}, {0, 2}, {3, 1}, {0, 0}, {0, 4}};
    EXPECT_EQ(rec.events, order);
    for (auto [r, c] : order) EXPECT_EQ(board[r][c], solution[r][c]);
}

}  // namespace
}  // namespace sudoku
