/*
 * Checks the per-type board definitions against fixed numbers. Each test first calls BuildDefines
 * and then looks definitions up through static functions, so the table under test is shared by the
 * tests, and the size check of three also shows that building again adds no entries.
 */
#include <gtest/gtest.h>

#include "engine/puzzle/SudokuDefine.h"
#include "tests/support/ErrorLog.h"

namespace sudoku {
namespace {

TEST(SudokuDefine, ValuesAndDerivedSizesPerType) {
    SudokuDefine::BuildDefines();
    struct Case {
        SudokuType type;
        int side, boxRows, boxColumns;
        DefineVec2 square, click, numberBox;
        float numberScale;
        DefineVec2 noteScale;
    };
    const Case cases[] = {
        {SudokuType::Nine, 9, 3, 3, {340, 340}, {117, 117}, {130, 130}, 1.0f, {0.5f, 0.5f}},
        {SudokuType::Six, 6, 2, 3, {514, 342}, {175, 175}, {170, 170}, 1.0f, {1, 1}},
        {SudokuType::Sixteen, 16, 4, 4, {254, 254}, {66, 66}, {148.8f, 148.8f}, 0.5f, {0.35f, 0.35f}},
    };
    for (const auto& c : cases) {
        const SudokuDefine* d = SudokuDefine::DefineOfType(c.type);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->BoardType(), c.type);
        EXPECT_EQ(d->SideLength(), c.side);
        EXPECT_EQ(d->CellCount(), c.side * c.side);
        EXPECT_EQ(d->BoxRows(), c.boxRows);
        EXPECT_EQ(d->BoxColumns(), c.boxColumns);
        EXPECT_EQ(d->SquareSize(), c.square) << static_cast<int>(c.type);
        EXPECT_EQ(d->ClickEreaSize(), c.click) << static_cast<int>(c.type);
        // The width is compared as a float because the 16x16 entry, 148.8, has no exact binary
        // form.
        EXPECT_FLOAT_EQ(d->NumberBoxSize().x, c.numberBox.x);
        EXPECT_FLOAT_EQ(d->NumberScale(), c.numberScale);
        EXPECT_EQ(d->NoteScale(), c.noteScale);
    }
}

TEST(SudokuDefine, FontSizesByLevel) {
    SudokuDefine::BuildDefines();
    const SudokuDefine* nine = SudokuDefine::DefineOfType(SudokuType::Nine);
    ASSERT_NE(nine, nullptr);
    // Index 2 picks the large level in each of the size lists below.
    const int large = 2;
    EXPECT_EQ(nine->NumberFontSizes()[large], 104);
    EXPECT_EQ(nine->NoteFontSizes()[large], 68);
    EXPECT_FLOAT_EQ(nine->NoteLetterSpacing()[large], 36.7f);
    EXPECT_FLOAT_EQ(nine->NoteLineSpacing()[large], 0.92f);
    const SudokuDefine* sixteen = SudokuDefine::DefineOfType(SudokuType::Sixteen);
    ASSERT_NE(sixteen, nullptr);
    // The stored size is the size before scaling: with the 16x16 scale of 0.5, an entry of 124
    // gives 62.
    EXPECT_FLOAT_EQ(sixteen->NumberFontSizes()[large] * sixteen->NumberScale(), 62.0f);
}

TEST(SudokuDefine, UnknownTypeIsLoggedAndGivesNone) {
    SudokuDefine::BuildDefines();
    EXPECT_EQ(SudokuDefine::sudokuDefineDic().size(), 3u);
    testsupport::ErrorLog log;
    // 7 names no board type, so the lookup must give null and the logged error must contain the
    // number.
    EXPECT_EQ(SudokuDefine::DefineOfType(static_cast<SudokuType>(7)), nullptr);
    EXPECT_TRUE(log.contains("7"));
}

}  // namespace
}  // namespace sudoku
