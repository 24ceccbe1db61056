/*
 * Pins down colour parsing, the shared table of theme colours, the panel colours that must agree
 * with it, and the measured safe area of the screen. A table entry is an array of three colour
 * texts, one per theme, and lookups are compared with the parsed form of the expected text. The
 * table tests only read shared data. The safe area test changes static screen state instead, so it
 * resets Screen and SafeArea before each case and again at the end.
 */
#include "ui/theme/ThemeColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ui/framework/PanelColours.h"
#include "ui/theme/SafeArea.h"

#include "runtime/screen/Screen.h"

namespace {

using runtime::Color;
using sudoku::ParseColor;
using sudoku::ThemeColors;
using sudoku::ThemeId;

TEST(ParseColor, ReadsHtmlTextsInEitherCaseAndGivesTransparentBlackForTheRest) {
    EXPECT_EQ(ParseColor("#efdfb5"), ParseColor("#EFDFB5"));
    EXPECT_EQ(ParseColor("#efdfb5").r8(), 0xef);
    EXPECT_EQ(ParseColor("#efdfb5").g8(), 0xdf);
    EXPECT_EQ(ParseColor("#efdfb5").b8(), 0xb5);
    EXPECT_EQ(ParseColor("#efdfb5").a, 1.0f);
    // The texts break different rules: nothing at all, no digits, no '#', five digits, a letter
    // outside the hex range, ten digits, and plain words.
    for (const char* bad : {"", "#", "efdfb5", "#efdfb", "#efdfbz", "#efdfb5ff00", "not a colour"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ParseColor(bad), Color(0, 0, 0, 0));
    }
}

TEST(ParseColor, WithAlphaKeepsTheColourAndClampsTheAlpha) {
    struct Case {
        const char* text;
        float alpha;
        Color expected;
    };
    // The alpha argument is clamped to 0..1, so 1.7 becomes 1 and -0.2 becomes 0. It also applies
    // when the text can't be parsed: "broken" with 0.4 gives black at 0.4, not the fully
    // transparent black of the one-argument form.
    const Case cases[] = {
        {"#ff0000", 0.5f, {1, 0, 0, 0.5f}},
        {"#00ff00", 1.7f, {0, 1, 0, 1}},
        {"#0000ff", -0.2f, {0, 0, 1, 0}},
        {"broken", 0.4f, {0, 0, 0, 0.4f}},
        {"", 2.0f, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseColor(c.text, c.alpha), c.expected);
    }
}

TEST(ThemeColors, EveryEntryHoldsThreeParsableSixDigitTextsInThemeOrder) {
    // Without this check an empty name list would skip the loop and the test would pass having
    // looked at nothing.
    ASSERT_FALSE(ThemeColors::Names().empty());
    for (std::string_view name : ThemeColors::Names()) {
        SCOPED_TRACE(std::string(name));
        const sudoku::ThemeColorArray* entry = ThemeColors::Find(name);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->size(), 3u);
        for (const std::string& text : *entry) {
            ASSERT_EQ(text.size(), 7u) << text;
            EXPECT_EQ(text[0], '#');
            // The cast matters because std::isxdigit has undefined behaviour for negative values,
            // which a plain char can hold.
            for (char ch : text.substr(1)) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(ch))) << text;
            // Failed parsing gives alpha 0, so an alpha of 1 shows that the text was really
            // understood.
            EXPECT_EQ(ParseColor(text).a, 1.0f) << text;
        }
    }
    EXPECT_EQ(ThemeColors::Find("no such entry"), nullptr);
}

TEST(ThemeColors, LooksUpEntriesPerThemeAndTheOpacityEntriesHoldOne) {
    const ThemeColors& t = ThemeColors::Table();
    EXPECT_EQ(ThemeColors::Get(t.pageBG, ThemeId::Day), ParseColor("#f7f7f7"));
    EXPECT_EQ(ThemeColors::Get(t.pageBG, ThemeId::Night), ParseColor("#100f14"));
    EXPECT_EQ(ThemeColors::Get(t.pageBG, ThemeId::Eye), ParseColor("#efdfb5"));
    EXPECT_EQ(ThemeColors::Get(t.pop_bg, ThemeId::Day), Color(1, 1, 1, 1));
    // A theme value past the three known ones gives transparent black, the same result as a text
    // that can't be parsed.
    EXPECT_EQ(ThemeColors::Get(t.pop_bg, static_cast<ThemeId>(3)), Color(0, 0, 0, 0));
    for (const auto* alpha : {&t.cup_lockAlpha, &t.cup_unLockAlpha})
        for (float a : *alpha) EXPECT_EQ(a, 1.0f);
}

TEST(ThemeColors, EntriesThatShareColoursAreOneArray) {
    const ThemeColors& t = ThemeColors::Table();
    struct Pair {
        const sudoku::ThemeColorArray* entry;
        const sudoku::ThemeColorArray* same;
    };
    const Pair pairs[] = {
        {&t.top3Icon, &t.commonIcon},          {&t.DC_Date, &t.DC_Title},
        {&t.dai_Month, &t.dai_tilteAndBtn},    {&t.top4Icon_CorePlay, &t.commonIcon},
        {&t.info3Text, &t.commonIcon},         {&t.noteONColor, &t.hasAdBtnBG},
        {&t.highlightNoteColor, &t.rightFontColor}, {&t.numBtnFillNumFirstGray, &t.numBtnFillNumNormal},
        {&t.numBtnFillNoteFirstGray, &t.numBtnFillNoteNormal}, {&t.hint_flash, &t.blockSelected},
        {&t.hint_fillBlock, &t.blockSelected}, {&t.settingItemTitle, &t.settingIcon},
        {&t.settingRightArr, &t.settingIcon},  {&t.acti_kuang, &t.acti_spriteKuang},
        {&t.popPause_continue_btn, &t.popPause_restart_txt}, {&t.popPause_restart_btn, &t.pop_bg},
    };
    // These are pointers, so the check is for identity: both names must lead to the same array.
    // Two arrays with equal texts would fail.
    for (const Pair& p : pairs) EXPECT_EQ(p.entry, p.same);
    // Equal colours alone do not make one array.
    EXPECT_NE(&t.ContinueTxt, &t.ContinueStateTxt);
    // Here the contents are compared, not the addresses as in the line above.
    EXPECT_EQ(t.ContinueTxt, t.ContinueStateTxt);
}

// Contrast ratio of two colours by their relative luminance (sRGB).
double Contrast(Color a, Color b) {
    // Relative luminance first undoes the sRGB transfer curve for each channel, then weights the
    // channels by how bright they look, green most and blue least. Alpha is ignored, so the result
    // holds for opaque colours.
    auto lum = [](Color c) {
        auto lin = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    const double la = lum(a), lb = lum(b);
    // The brighter colour goes on top, so the order of the arguments doesn't matter and the ratio
    // is at least 1. White on black gives 1.05 / 0.05 = 21; the added 0.05 also keeps the division
    // finite for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ThemeColors, NightHintNotesStandOutFromTheCellsTheySitOn) {
    const ThemeColors& t = ThemeColors::Table();
    struct Pair {
        const char* what;
        const sudoku::ThemeColorArray& mark;
        const sudoku::ThemeColorArray& cell;
    };
    // Notes a hint marks lie on the note tint, on the cover of the reference ripple, or on a
    // plain cell; the digit of a reference cell on its tint.
    const Pair pairs[] = {
        {"supporting note", t.hint_refNote, t.hint_refNoteBlock},
        {"other note beside it", t.hint_refNormalNote, t.hint_refNoteBlock},
        {"reference digit", t.hint_refNumber, t.hint_refNumberBlock},
        {"removable note, tinted", t.hint_removeNote, t.hint_removeNoteBlock},
        {"removable note, covered", t.hint_removeNote, t.hint_coverBlock},
        {"removable note, plain", t.hint_removeNote, t.blockNormal},
        {"other note, tinted", t.hint_removeNormalNote, t.hint_removeNoteBlock},
        {"other note, plain", t.hint_removeNormalNote, t.blockNormal},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        // Only the Night column is measured, and 3.0 is the lowest ratio accepted on a scale that
        // runs from 1 to 21.
        EXPECT_GE(Contrast(ThemeColors::Get(p.mark, ThemeId::Night), ThemeColors::Get(p.cell, ThemeId::Night)), 3.0);
    }
    // A supporting note still reads apart from the plain notes in its cell.
    EXPECT_GT(Contrast(ThemeColors::Get(t.hint_refNote, ThemeId::Night), ThemeColors::Get(t.hint_refNoteBlock, ThemeId::Night)),
              Contrast(ThemeColors::Get(t.hint_refNormalNote, ThemeId::Night), ThemeColors::Get(t.hint_refNoteBlock, ThemeId::Night)) + 1.0);
}

TEST(ThemeColors, PanelBasesTakeTheirColoursFromTheTable) {
    const ThemeColors& t = ThemeColors::Table();
    const sudoku::PanelColours& p = sudoku::PanelColours::Current();
    for (int i = 0; i < 3; ++i) {
        // Parsed colours are compared, not texts, so a difference in letter case between the two
        // sources is no mismatch.
        EXPECT_EQ(ParseColor(p.pageBG[i]), ParseColor(t.pageBG[i]));
        EXPECT_EQ(ParseColor(p.pop_bg[i]), ParseColor(t.pop_bg[i]));
        EXPECT_EQ(ParseColor(p.pop_title_bg[i]), ParseColor(t.pop_title_bg[i]));
        EXPECT_EQ(ParseColor(p.pageTitle[i]), ParseColor(t.pageTitle[i]));
        EXPECT_EQ(ParseColor(p.commonIcon[i]), ParseColor(t.commonIcon[i]));
    }
}

struct SafeAreaCase {
    const char* name;
    int width, height;
    runtime::ScreenRect area;
    // The expected figures follow from the rectangle, whose y is measured from the bottom of the
    // screen: bottom is area.y, yMax is area.y + area.height, and top is the screen height minus
    // yMax. For the notched phone that is 80, 80 + 2160 = 2240 and 2340 - 2240 = 100.
    float bottom, top, yMax;
};

TEST(SafeArea, FiguresFollowTheScreenAndItsSafeRectangleAndStayOnceRead) {
    const SafeAreaCase cases[] = {
        {"notched phone", 1080, 2340, {0, 80, 1080, 2160}, 80, 100, 2240},
        {"no cut-outs", 1080, 1920, {0, 0, 1080, 1920}, 0, 0, 1920},
        {"side notch", 2340, 1080, {88, 0, 2164, 1080}, 0, 0, 1080},
        {"bottom bar only", 720, 1600, {0, 48, 720, 1552}, 48, 0, 1600},
    };
    for (const SafeAreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        runtime::Screen::reset();
        runtime::Screen::setSize(c.width, c.height);
        runtime::Screen::setSafeArea(c.area);
        // SafeArea keeps its figures when the screen changes, so it is reset after the new size
        // and rectangle are in place; otherwise the figures of the previous case would be read.
        sudoku::SafeArea::Reset();
        EXPECT_EQ(sudoku::SafeArea::ScreenWidth(), static_cast<float>(c.width));
        EXPECT_EQ(sudoku::SafeArea::ScreenHeight(), static_cast<float>(c.height));
        EXPECT_EQ(sudoku::SafeArea::Save_x(), c.area.x);
        EXPECT_EQ(sudoku::SafeArea::Save_width(), c.area.width);
        EXPECT_EQ(sudoku::SafeArea::Save_yMin(), c.area.y);
        EXPECT_EQ(sudoku::SafeArea::Save_yMax(), c.yMax);
        EXPECT_EQ(sudoku::SafeArea::Save_Bottom_Height(), c.bottom);
        EXPECT_EQ(sudoku::SafeArea::Save_Top_Height(), c.top);
        // A rotation later in the run does not change what was measured.
        runtime::Screen::setSize(c.height, c.width);
        runtime::Screen::resetSafeArea();
        EXPECT_EQ(sudoku::SafeArea::ScreenWidth(), static_cast<float>(c.width));
        EXPECT_EQ(sudoku::SafeArea::Save_Top_Height(), c.top);
    }
    // Both hold static state that outlives this test, so later tests in the same process must not
    // find the last case's screen.
    runtime::Screen::reset();
    sudoku::SafeArea::Reset();
}

}  // namespace
