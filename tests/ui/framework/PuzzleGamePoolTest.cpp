/*
 * Exercises static pools, one per puzzle type, that lend out game models and take them back for
 * reuse. Because the pools outlive a single test, the fixture sets them up before each test and
 * clears them afterwards, while its error log collects what the pool reports. The tests take and
 * return games, then look at the idle count, the logged lines or the next game handed out.
 */
#include <gtest/gtest.h>

#include "play/model/SudokuGame.h"
#include "runtime/log/Log.h"
#include "tests/support/ErrorLog.h"
#include "ui/framework/PuzzleGamePool.h"

namespace sudoku {
namespace {

struct PoolFixture : ::testing::Test {
    testsupport::ErrorLog errors;
    PoolFixture() {
        PuzzleGamePool::InitPools();
    }
    ~PoolFixture() override {
        PuzzleGamePool::Clear();
    }
};

TEST_F(PoolFixture, GamesComeBackFirstInFirstOut) {
    auto a = PuzzleGamePool::TakeGame(SudokuType::Nine);
    auto b = PuzzleGamePool::TakeGame(SudokuType::Nine);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b) << "an empty pool makes a new model each time";
    EXPECT_EQ(a->Size(), 9);
    PuzzleGamePool::ReturnGame(a);
    PuzzleGamePool::ReturnGame(b);
    // Game a went back before b, so it comes out first and b alone stays idle.
    EXPECT_EQ(PuzzleGamePool::TakeGame(SudokuType::Nine), a);
    EXPECT_EQ(PuzzleGamePool::IdleCount(SudokuType::Nine), 1);
}

TEST_F(PoolFixture, EachTypeHasItsOwnPool) {
    struct Case {
        SudokuType type;
        int size;
    };
    for (const Case c : {Case{SudokuType::Six, 6}, Case{SudokuType::Nine, 9}, Case{SudokuType::Sixteen, 16}}) {
        auto game = PuzzleGamePool::TakeGame(c.type);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->Size(), c.size);
        PuzzleGamePool::ReturnGame(game);
        EXPECT_EQ(PuzzleGamePool::IdleCount(c.type), 1);
    }
}

TEST_F(PoolFixture, ASecondReturnIsLoggedAndKeptOnce) {
    auto game = PuzzleGamePool::TakeGame(SudokuType::Six);
    PuzzleGamePool::ReturnGame(game);
    PuzzleGamePool::ReturnGame(game);
    EXPECT_EQ(std::count(errors.lines().begin(), errors.lines().end(), "Pool Contains"), 1);
    EXPECT_EQ(PuzzleGamePool::IdleCount(SudokuType::Six), 1);
    // Null adds no line, so the total stays at the one line from the double return.
    PuzzleGamePool::ReturnGame(nullptr);
    EXPECT_EQ(errors.lines().size(), 1u) << "none is ignored";
}

TEST_F(PoolFixture, AnUnknownTypeGivesNone) {
    // No pool exists for 7: the result is empty and the logged line is just the number.
    EXPECT_FALSE(PuzzleGamePool::TakeGame(7));
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_EQ(errors.lines()[0], "7");
}

TEST_F(PoolFixture, LeavingThePoolDropsTheOldGamesListeners) {
    auto game = PuzzleGamePool::TakeGame(SudokuType::Nine);
    int heard = 0;
    game->OnMistakesChanged.add([&](int, int) { ++heard; });
    PuzzleGamePool::ReturnGame(game);
    auto again = PuzzleGamePool::TakeGame(SudokuType::Nine);
    // The same object must come back, or a count of zero would say nothing about the old listener.
    ASSERT_EQ(again, game);
    again->SetMistakes(1);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace sudoku
