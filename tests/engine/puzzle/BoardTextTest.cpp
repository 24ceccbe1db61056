/*
 * Tests the conversions between cell values, characters, board texts and puzzle ids. Bad input
 * follows two patterns: the readers report it through their result, while conversions that must
 * return something fall back to a default and log an error. An ErrorLog collects those lines, and
 * its scope decides which calls it covers.
 */
#include <gtest/gtest.h>

#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/PuzzleId.h"
#include "tests/support/ErrorLog.h"

namespace sudoku {
namespace {

// Only 36, 81 and 256 cells name a board size. Other lengths, 0 included, fall back to Nine and
// log the length, so the fallback leaves a trace.
TEST(BoardText, TypeFollowsTextLength) {
    struct Case {
        std::size_t length;
        SudokuType type;
        bool logged;
    };
    const Case cases[] = {
        {36, SudokuType::Six, false},   {81, SudokuType::Nine, false}, {256, SudokuType::Sixteen, false},
        {50, SudokuType::Nine, true},   {0, SudokuType::Nine, true},   {80, SudokuType::Nine, true},
    };
    for (const auto& c : cases) {
        // A new log for each case keeps the lines of an earlier bad length from counting against a
        // good one.
        testsupport::ErrorLog log;
        EXPECT_EQ(TypeOfCellCount(c.length), c.type) << c.length;
        EXPECT_EQ(!log.lines().empty(), c.logged) << c.length;
        if (c.logged) {
            EXPECT_TRUE(log.contains(std::to_string(c.length)));
        }
    }
}

TEST(BoardText, CharactersReadAndWrite) {
    struct Case {
        char c;
        int value;
    };
    // Letters are read in either case, and 0 means an empty cell, so an illegal character needs
    // the separate value -1.
    const Case reads[] = {{'0', 0}, {'1', 1}, {'9', 9}, {'A', 10}, {'a', 10}, {'G', 16}, {'g', 16},
                          {'H', -1}, {'.', -1}, {' ', -1}};
    for (const auto& r : reads) EXPECT_EQ(CellValueOf(r.c), r.value) << r.c;

    const Case writes[] = {{'0', 0}, {'5', 5}, {'9', 9}, {'A', 10}, {'F', 15}, {'G', 16}};
    for (const auto& w : writes) EXPECT_EQ(CellCharOf(w.value), w.c) << w.value;

    testsupport::ErrorLog log;
    // The fallback '0' reads back as an empty cell, so the logged value is the only sign that 17
    // was refused.
    EXPECT_EQ(CellCharOf(17), '0');
    EXPECT_TRUE(log.contains("17"));
}

// zeroAsDigit matters only for 0 and upper only for 10 to 16; the cases flip each flag to show
// that other values ignore it.
TEST(BoardText, ShownTextOfAValue) {
    struct Case {
        int n;
        bool zeroAsDigit;
        bool upper;
        const char* shown;
    };
    const Case cases[] = {
        {0, true, true, "0"},  {0, false, true, " "},  {0, false, false, " "}, {1, false, true, "1"},
        {1, true, false, "1"}, {9, false, false, "9"}, {10, false, true, "A"}, {10, true, false, "a"},
        {13, false, true, "D"}, {16, true, true, "G"},  {16, false, false, "g"},
    };
    for (const auto& c : cases) {
        testsupport::ErrorLog log;
        EXPECT_EQ(NumToStr(c.n, c.zeroAsDigit, c.upper), c.shown) << c.n << c.zeroAsDigit << c.upper;
        EXPECT_TRUE(log.lines().empty());
    }
    // No board holds these: a blank on screen and a line in the log, never a stray character.
    for (int n : {17, -1, 100}) {
        testsupport::ErrorLog log;
        EXPECT_EQ(NumToStr(n, true, true), " ") << n;
        EXPECT_TRUE(log.contains(std::to_string(n))) << n;
    }
}

TEST(BoardText, WholeTextRoundTripsAndRejectsIllegalCharacters) {
    std::vector<int> values;
    ASSERT_TRUE(DecodeBoardText("10a9G", values));
    EXPECT_EQ(values, (std::vector<int>{1, 0, 10, 9, 16}));
    // The round trip keeps values, not spelling: the lower-case a read as 10 is written as A.
    EXPECT_EQ(EncodeBoardText(values), "10A9G");
    EXPECT_FALSE(DecodeBoardText("12x4", values));
}

// Ids are decimal fields: board type, source, difficulty, two digits of group, three of index and
// one of layout. Prefix 13101 with index 23 and layout 0 gives 13101 * 10000 + 23 * 10 + 0 =
// 131010230.
TEST(PuzzleId, BuildsAndDecodesIdsAndPrefixes) {
    const std::int32_t prefix = MakePrefix(SudokuType::Nine, PuzzleSource::Ordinary, Difficulty::Easy, 1);
    EXPECT_EQ(prefix, 13101);
    const std::int32_t id = MakePuzzleId(prefix, 23, DigPattern::Random);
    EXPECT_EQ(id, 131010230);
    EXPECT_EQ(TypeOfId(id), 1);
    EXPECT_EQ(SourceOfId(id), 3);
    EXPECT_EQ(DifficultyOfId(id), 1);
    EXPECT_EQ(id / 10000, prefix);
    EXPECT_EQ(IndexOfId(id), 23);

    const std::int32_t sixteen = MakePuzzleId(MakePrefix(SudokuType::Sixteen, PuzzleSource::Activity,
                                                         Difficulty::Expert, 99), 999, DigPattern::Symmetry_9);
    // Group 99, index 999 and layout 9 fill their fields completely, so a carry into a
    // neighbouring field would show here. The id still fits in 32 bits.
    EXPECT_EQ(sixteen, 354999999);
    EXPECT_EQ(TypeOfId(sixteen), 3);
    EXPECT_EQ(SourceOfId(sixteen), 5);
    EXPECT_EQ(DifficultyOfId(sixteen), 4);
    EXPECT_EQ(PrefixOfId(sixteen), 35499);
    EXPECT_EQ(IndexOfId(sixteen), 999);
    EXPECT_EQ(PatternOfId(sixteen), 9);

    EXPECT_EQ(DifficultyOfPrefix(14300), 3);
    EXPECT_EQ(GroupOfPrefix(15302), 2);
}

TEST(BoardText, DifficultyNames) {
    EXPECT_EQ(DifficultyName(Difficulty::Easy), "Easy");
    EXPECT_EQ(DifficultyName(Difficulty::Medium), "Medium");
    EXPECT_EQ(DifficultyName(Difficulty::Hard), "Hard");
    EXPECT_EQ(DifficultyName(Difficulty::Expert), "Expert");
    testsupport::ErrorLog log;
    EXPECT_EQ(DifficultyName(static_cast<Difficulty>(0)), "Easy");
    // Exactly one line is expected, so a fallback that logged twice would fail.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("0"));
}

}  // namespace
}  // namespace sudoku
