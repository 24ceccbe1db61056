/*
 * Tests how puzzle records and cell blocks are written to JSON and read back. Both readers return
 * an empty result and log an error when the text cannot be used, so callers must test the result
 * before reading it.
 */
#include <gtest/gtest.h>

#include "engine/puzzle/SudokuJson.h"
#include "engine/puzzle/UnitBlock.h"
#include "tests/support/ErrorLog.h"

namespace sudoku {
namespace {

TEST(SudokuJson, TypeComesFromQuestionLengthNotFromFile) {
    const std::string q(36, '0');
    // The text claims type 3, but a question of 36 characters makes the record a Six: the stored
    // type is ignored.
    const std::string text = R"({"q":")" + q + R"(","a":")" + std::string(36, '1') + R"(","i":231010000,"s":17,"t":3})";
    auto record = SudokuJson::FromJsonText(text);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->t, SudokuType::Six);
    EXPECT_EQ(record->i, 231010000);
    EXPECT_EQ(record->s, 17);
    EXPECT_EQ(record->q, q);
}

TEST(SudokuJson, WritesMembersInOrderAndReadsBack) {
    SudokuJson record{std::string(81, '0'), std::string(81, '9'), 131010230, 42, SudokuType::Nine};
    const std::string text = record.ToJsonText();
    // Rising positions prove the member order q, a, i, s, t, which a plain read-back would not
    // notice.
    EXPECT_LT(text.find("\"q\""), text.find("\"a\""));
    EXPECT_LT(text.find("\"a\""), text.find("\"i\""));
    EXPECT_LT(text.find("\"i\""), text.find("\"s\""));
    EXPECT_LT(text.find("\"s\""), text.find("\"t\""));
    auto back = SudokuJson::FromJsonText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->q, record.q);
    EXPECT_EQ(back->a, record.a);
    EXPECT_EQ(back->i, record.i);
    EXPECT_EQ(back->s, record.s);
}

TEST(SudokuJson, BrokenRecordsAreLoggedAndGiveNothing) {
    // Covers broken JSON as well as valid JSON of the wrong shape: an array, a missing q and a q
    // that is a number.
    const char* cases[] = {"", "not json", "[1,2]", R"({"a":"1"})", R"({"q":5,"a":"1"})", R"({"q":"1")"};
    for (const char* text : cases) {
        testsupport::ErrorLog log;
        EXPECT_FALSE(SudokuJson::FromJsonText(text)) << text;
        EXPECT_FALSE(log.lines().empty()) << text;
    }
}

TEST(UnitBlock, CloneIsIndependent) {
    UnitBlock first(12, 0, "135");
    UnitBlock copy = first.CloneUnit();
    copy.no = "2";
    copy.n = 4;
    EXPECT_EQ(first.no, "135");
    EXPECT_EQ(first.n, 0);
    EXPECT_EQ(copy.i, 12);
}

TEST(UnitBlock, TextFormAndJson) {
    UnitBlock block(5, 7, "");
    block.SetUnit(80, 9, "AG");
    EXPECT_EQ(block.ToJsonText(), R"({"i":80,"n":9,"no":"AG"})");
    // The label spelling is part of the expected output and has to match character for character.
    EXPECT_EQ(block.ToString(), R"(index:80-num:9-notes:AG--josnStr{"i":80,"n":9,"no":"AG"})");
    auto back = UnitBlock::FromJsonText(R"({"i":3,"n":2})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->i, 3);
    EXPECT_EQ(back->n, 2);
    // Notes may be missing from the text and then read as empty.
    EXPECT_EQ(back->no, "");
    testsupport::ErrorLog log;
    EXPECT_FALSE(UnitBlock::FromJsonText("{broken"));
    EXPECT_FALSE(log.lines().empty());
}

}  // namespace
}  // namespace sudoku
