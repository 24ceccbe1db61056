// Number-first mode as the player sees and feels it: the chosen digit in full colour on a clear
// button, every other digit faded, one vibration when the digit's cells light up, and the
// automatic notes fading in.
#include <gtest/gtest.h>

#include "platform/AndroidPluginUtil.h"
#include "play/tools/CtrNumBtns.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/play/page/PlayFixture.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku::testplay {
namespace {

struct NumberFirstLook : PlayFixture {
    float DigitAlpha(int digit) { return d().find(PadPath(game(), digit) + "/Text")->getComponent<runtime::Text>()->color().a; }
    int DigitSize(int digit) { return d().find(PadPath(game(), digit) + "/Text")->getComponent<runtime::Text>()->fontSize(); }
    float ButtonAlpha(int digit) { return d().find(PadPath(game(), digit))->getComponent<runtime::Image>()->color().a; }
    float CellAlpha(int index) {
        const std::string group = std::string(Page) + "/Center/Panel/Board" + std::to_string(game().Size()) +
                                  "/Grid/RowParent/Block" + std::to_string(index) + "/canvaGroup";
        return d().find(group)->getComponent<runtime::CanvasGroup>()->alpha();
    }
};

TEST_F(NumberFirstLook, TheChosenDigitStandsAloneAndTheOthersFadeInNumbersAndInNotes) {
    MgrSetting::Instance().NumberFirst(true);
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    int chosen = 0;
    std::vector<int> others;
    for (int dg = 1; dg <= 9; ++dg)
        if (game().GetRestRight(dg) > 0) {
            if (chosen == 0) chosen = dg;
            else others.push_back(dg);
        }
    ASSERT_GT(chosen, 0);
    ASSERT_FALSE(others.empty());
    const ThemeColors& t = ThemeColors::Table();
    for (bool notes : {false, true}) {
        SCOPED_TRACE(notes ? "note mode" : "number mode");
        page().NoteMode(notes);
        HoldPad(chosen);
        ASSERT_TRUE(page().NumberFirstMode);
        EXPECT_FLOAT_EQ(DigitAlpha(chosen), 1.0f);
        EXPECT_FLOAT_EQ(ButtonAlpha(chosen), 0.0f) << "no tint behind the chosen digit";
        runtime::Color expected = ThemeColors::Get(notes ? t.numBtnFillNoteFirst : t.numBtnFillNumFirst, ThemeId::Day);
        runtime::Color got = d().find(PadPath(game(), chosen) + "/Text")->getComponent<runtime::Text>()->color();
        EXPECT_EQ((runtime::Color{got.r, got.g, got.b, 1}), (runtime::Color{expected.r, expected.g, expected.b, 1}));
        for (int other : others) {
            EXPECT_FLOAT_EQ(DigitAlpha(other), 0.3f) << other;
            EXPECT_FLOAT_EQ(ButtonAlpha(other), 0.0f) << other;
        }
        // Every label keeps its one size in every look.
        for (int dg = 1; dg <= 9; ++dg) EXPECT_EQ(DigitSize(dg), CtrNumBtn::Normal_SIZE) << dg;
        ASSERT_TRUE(TapPad(chosen));
        EXPECT_FALSE(page().NumberFirstMode);
        for (int dg : others) EXPECT_FLOAT_EQ(DigitAlpha(dg), 1.0f) << dg;
    }
}

TEST_F(NumberFirstLook, ChoosingADigitVibratesOnceWhenVibrationIsOn) {
    MgrSetting::Instance().NumberFirst(true);
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    int digit = 1;
    while (game().GetRestRight(digit) <= 0) ++digit;
    struct Case {
        bool vibration;
        int expected;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.vibration);
        MgrSetting::Instance().Vibration(c.vibration);
        platform::AndroidPluginUtil::Reset();
        HoldPad(digit);
        ASSERT_TRUE(page().NumberFirstMode);
        EXPECT_EQ(platform::AndroidPluginUtil::calls.vibrations, c.expected);
        // Placing the digit in a cell lights its cells again without another vibration.
        int cell = 0;
        while (game().GetAns(cell) != digit || game().GetFlag(cell) != QusFlag::None) ++cell;
        ASSERT_TRUE(TapCell(cell));
        EXPECT_EQ(platform::AndroidPluginUtil::calls.vibrations, c.expected);
        ASSERT_TRUE(TapPad(digit));
        ASSERT_FALSE(page().NumberFirstMode);
    }
    platform::AndroidPluginUtil::Reset();
}

TEST_F(NumberFirstLook, AutomaticNotesFadeInOverAFifthOfASecond) {
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Hard));
    MgrToolCount::Instance().AutoPencilCount(1);
    // The board's own reveal at the start is over.
    h().stepSeconds(1.5);
    const int empty = FirstEmpty();
    ASSERT_FLOAT_EQ(CellAlpha(empty), 1.0f);
    ASSERT_TRUE(d().tap(Tool("FastPencilBtn")));
    EXPECT_LT(CellAlpha(empty), 0.5f) << "hidden at once";
    h().stepSeconds(0.1);
    EXPECT_GT(CellAlpha(empty), 0.2f);
    EXPECT_LT(CellAlpha(empty), 0.9f);
    h().stepSeconds(0.15);
    EXPECT_FLOAT_EQ(CellAlpha(empty), 1.0f);
}

}  // namespace
}  // namespace sudoku::testplay
