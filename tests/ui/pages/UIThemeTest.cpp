/*
 * Drives the theme panel over a running main page and checks the panel, the pages under it, the
 * settings and the store together. show() opens the panel and lets half a second pass before
 * anything is read from it, and path() turns a child's name into the full path the driver looks
 * up. Taps go through the driver, while one test calls ChangeThemeAll() directly to change the
 * theme behind the panel's back. Store values are read after commitFrame(), once the frame's
 * writes have been committed. The digit size buttons need a panel opened with show(true).
 */
#include "ui/pages/UITheme.h"

#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/pages/PageSetting.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

struct UIThemeTest : testpages::PagesFixture {
    // Opened from a button in the header, as the home and play pages do.
    UITheme& show(bool withSizes) {
        // The point is given in the canvas's local units, 760 above its pivot, and converted to
        // world space before it is passed as the panel's origin.
        const runtime::Vec3 from = root->find("CanvasPage")->rectTransform().transformPoint({0, 760, 0});
        UITheme* panel = ui().ShowTransient<UITheme>(UIThemeParam{from, withSizes});
        EXPECT_NE(panel, nullptr);
        settle(0.5);
        return *panel;
    }
    // Builds on the live object's own path, so the tests do not depend on where the manager places
    // the panel.
    std::string path(UITheme& panel, const std::string& child) { return panel.panel()->path() + "/" + child; }
    runtime::Color colour(runtime::GameObject* o) { return o->getComponent<runtime::Graphic>()->color(); }
};

TEST_F(UIThemeTest, HomeOpensWithoutTheSizeRowAndThePlayPageWithIt) {
    UITheme& panel = show(false);
    EXPECT_FLOAT_EQ(panel.FindBgImage()->rectTransform().rect().height, 222);
    EXPECT_FALSE(driver->isActive(path(panel, "fontChangeBG")));
    EXPECT_TRUE(driver->isActive(path(panel, "bg/dayBtn/Circle")));
    ui().HideTransient<UITheme>();
    settle(0.5);
    // The result is dropped and the checks below go on using the first reference, so this test
    // relies on a hidden panel being kept and shown again as the same object.
    show(true);
    EXPECT_FLOAT_EQ(panel.FindBgImage()->rectTransform().rect().height, 370);
    EXPECT_TRUE(driver->isActive(path(panel, "fontChangeBG")));
    EXPECT_TRUE(panel.curCellFontCtr() && panel.curCellFontCtr()->Size() == CellFontSize::Medium);
    // The size row says what it is for, above its buttons and inside the card.
    EXPECT_EQ(driver->text(path(panel, "fontChangeBG/Caption")), "Font Size");
    const auto caption = driver->screenCentre(path(panel, "fontChangeBG/Caption"));
    const auto medium = driver->screenCentre(path(panel, "fontChangeBG/Medium"));
    // Both centres are optional values, so they must be present before the comparison dereferences
    // them.
    ASSERT_TRUE(caption && medium);
    EXPECT_GT(caption->y, medium->y + 20.0f);
    // A clear line between the swatches' names and the row's caption (pixels at 540 x 960).
    const runtime::Rect captionInk =
        testsupport::Driver::inkBounds(*driver->find(path(panel, "fontChangeBG/Caption"))->getComponent<runtime::Text>());
    // Ink rectangles start at their lower edge, so the gap runs from the caption's top to the
    // name's bottom. A caption at y 300 with height 20 needs each name to start at 330 or higher.
    for (const char* swatch : {"dayBtn", "eyeBtn", "nightBtn"}) {
        SCOPED_TRACE(swatch);
        const runtime::Rect label = testsupport::Driver::inkBounds(
            *driver->find(path(panel, std::string("bg/") + swatch + "/Label"))->getComponent<runtime::Text>());
        // A name that draws nothing has no ink to measure, and the gap below would prove nothing.
        ASSERT_GT(label.height, 0.0f);
        EXPECT_GE(label.y - (captionInk.y + captionInk.height), 10.0f);
    }
}

TEST_F(UIThemeTest, ThemeAndDigitSizeApplyToEveryOpenPanel) {
    // Opened before the panel, so that a second page lies under it and can be seen to change
    // colour with each tap.
    PageSetting& settingsPage = ui().OpenPage<PageSetting>();
    settle();
    UITheme& panel = show(true);
    const auto& t = ThemeColors::Table();
    // Indexed by the numeric value of ThemeId, so the order here must match the enum and not the
    // order of the buttons.
    static const char* names[] = {"Day", "Night", "Eye"};
    shoot("theme_Day");

    // The theme already in use: no mark moves, nothing plays, no colour changes.
    ASSERT_TRUE(driver->tap(path(panel, "bg/dayBtn")));
    EXPECT_EQ(panel.themeAnimations(), 0);
    EXPECT_EQ(panel.selectedCircle(), panel.dayBtn()->find("Circle"));

    struct Case { const char* button; ThemeId theme; };
    // The panel starts on Day, so Night, Eye, Day makes each tap a real change and ends where it
    // began.
    for (Case c : {Case{"bg/nightBtn", ThemeId::Night}, Case{"bg/eyeBtn", ThemeId::Eye}, Case{"bg/dayBtn", ThemeId::Day}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(driver->tap(path(panel, c.button)));
        h.step(2);
        EXPECT_EQ(settings().Theme(), c.theme);
        store->commitFrame();
        // The default of -1 matches no theme, so a key that was never written fails the check.
        EXPECT_EQ(store->getInt("Theme_Key", -1), static_cast<int>(c.theme));
        EXPECT_TRUE(driver->isActive(path(panel, std::string(c.button) + "/Circle")));
        EXPECT_EQ(colour(panel.FindBgImage()->gameObject()), ThemeColors::Get(t.pop_bg, c.theme));
        // The settings page under the panel follows at once.
        EXPECT_EQ(colour(settingsPage.content()->find("Sound")), ThemeColors::Get(t.settingItemBG, c.theme));
        EXPECT_EQ(settingsPage.CurTheme(), c.theme);
        settle(0.3);
        if (c.theme != ThemeId::Day) shoot(std::string("theme_") + names[static_cast<int>(c.theme)]);
    }
    // One animation for each of the three changes; the first tap on Day, already in use, added
    // none.
    EXPECT_EQ(panel.themeAnimations(), 3);

    struct SizeCase { const char* button; CellFontSize size; };
    // The size starts at Medium, so both taps change it. Small comes last, which is why Large must
    // have lost its mark afterwards.
    for (SizeCase c : {SizeCase{"fontChangeBG/Large", CellFontSize::Large}, SizeCase{"fontChangeBG/Small", CellFontSize::Small}}) {
        ASSERT_TRUE(driver->tap(path(panel, c.button)));
        EXPECT_EQ(settings().FontSize(), c.size);
        store->commitFrame();
        EXPECT_EQ(store->getInt("FontSize_Key", -1), static_cast<int>(c.size));
        EXPECT_TRUE(driver->isActive(path(panel, std::string(c.button) + "/Mark")));
    }
    EXPECT_FALSE(driver->isActive(path(panel, "fontChangeBG/Large/Mark")));

    // Night, then close everything: the main page under them takes the theme when it shows.
    ASSERT_TRUE(driver->tap(path(panel, "bg/nightBtn")));
    ui().HideTransient<UITheme>();
    settle(0.5);
    ASSERT_TRUE(driver->tap(settingsPage.panel()->path() + "/Top/backBtn"));
    settle();
    BasePage* top = ui().GetTopPage();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->CurTheme(), ThemeId::Night);
}

// A theme changed while the panel is open, by another way than its buttons, moves the tick too.
TEST_F(UIThemeTest, TheTickFollowsAThemeChangedWhileThePanelIsOpen) {
    UITheme& panel = show(false);
    ASSERT_TRUE(driver->isActive(path(panel, "bg/dayBtn/Circle")));
    for (auto [theme, button] : {std::pair{ThemeId::Eye, "bg/eyeBtn"}, std::pair{ThemeId::Night, "bg/nightBtn"}}) {
        ui().ChangeThemeAll(theme);
        h.step(2);
        EXPECT_TRUE(driver->isActive(path(panel, std::string(button) + "/Circle"))) << button;
        int ticks = 0;
        // Adds one for each visible tick, so a total of 1 rules out both a missing tick and an old
        // one left behind.
        for (const char* b : {"bg/dayBtn", "bg/eyeBtn", "bg/nightBtn"}) ticks += driver->isActive(path(panel, std::string(b) + "/Circle"));
        EXPECT_EQ(ticks, 1) << button;
    }
}

}  // namespace
}  // namespace sudoku
