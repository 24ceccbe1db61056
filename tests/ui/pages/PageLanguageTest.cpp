/*
 * Checks the language page as a player meets it: opened from the settings row, with one row per
 * language and a tick on the current one. A tap on another row starts a switch that may take some
 * frames, after which the open page and, once it is back in view, the settings page must read in
 * the new language. The fixture sets up the shared language state before the test body runs and
 * clears it afterwards.
 */
#include "ui/pages/PageLanguage.h"

#include "runtime/ui/graphics/Text.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/pages/PageSetting.h"

namespace sudoku {
namespace {

struct PageLanguageTest : testpages::PagesFixture {
    PageLanguageTest() {
        LanguageManager::Instance().Init(nullptr);
        LanguageManager::Instance().BindToInterface();
        h.step(2);
    }
    // The language tables and the translator are static and outlive the fixture; left in place
    // they would reach the tests that follow.
    ~PageLanguageTest() override {
        LanguageCodes::Clear();
        TextTable::Clear();
        BehavApplyLanguage::SetTranslator(nullptr);
    }
    std::string title(BasePage& page) { return driver->text(page.panel()->path() + "/Top/Title"); }
    // Opens the settings page, then the language page from its row.
    PageLanguage& openFromSettings(PageSetting*& settingsOut) {
        PageSetting& s = ui().OpenPage<PageSetting>();
        settle();
        s.content()->rectTransform().setAnchoredPosition({0, 2400});
        h.step(2);
        EXPECT_TRUE(driver->tap(s.content()->path() + "/Language"));
        settle();
        settingsOut = &s;
        auto* page = dynamic_cast<PageLanguage*>(ui().GetTopPage());
        // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions that
        // return void.
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Counts rows by the tick object's own active flag, so a tick counts even if something above
    // it is hidden.
    int ticks(PageLanguage& page) {
        int n = 0;
        for (CtrLanguageItem* item : page.Items()) n += item->gameObject()->find("gou")->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(PageLanguageTest, ListsEveryLanguageWithOneTickAndSwitchesOnATap) {
    PageSetting* settingsPage = nullptr;
    PageLanguage& page = openFromSettings(settingsPage);
    const auto& list = LanguageCodes::systemLanguageList;
    ASSERT_EQ(page.Items().size(), list.size());
    // Pins the size of the list: adding or removing a language means changing this number too.
    ASSERT_EQ(list.size(), 16u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(page.Items()[i]->Language(), list[i]);
        EXPECT_EQ(driver->text(page.Items()[i]->gameObject()->path() + "/Text"), LanguageManager::NativeName(list[i]));
    }
    EXPECT_EQ(ticks(page), 1);
    // Opening the page goes without a complaint (every row comes from the bare template).
    for (const std::string& e : h.errors()) ADD_FAILURE() << e;
    ASSERT_NE(page.CurCtrLanguageItem(), nullptr);
    EXPECT_EQ(page.CurCtrLanguageItem()->Language(), 10);  // English
    shoot("language_Day");

    // The ticked row does nothing.
    EXPECT_TRUE(driver->tap(page.CurCtrLanguageItem()->gameObject()->path()));
    EXPECT_EQ(LanguageManager::Instance().CurrentCode(), "en");

    // French: the tick moves, the open page is translated at once and the page below when it shows.
    CtrLanguageItem* french = nullptr;
    for (CtrLanguageItem* item : page.Items())
        if (item->Language() == 14) french = item;
    ASSERT_NE(french, nullptr);
    ASSERT_TRUE(driver->tap(french->gameObject()->path()));
    // The switch may finish later than the tap, so the test waits up to three seconds for the new
    // code before reading texts.
    ASSERT_TRUE(driver->waitUntil([] { return LanguageManager::Instance().CurrentCode() == "fr"; }, 3.0, "French"));
    h.step(2);
    EXPECT_EQ(ticks(page), 1);
    EXPECT_EQ(page.CurCtrLanguageItem(), french);
    EXPECT_EQ(title(page), "Langue");
    ASSERT_TRUE(driver->tap(page.panel()->path() + "/Top/backBtn"));
    settle();
    EXPECT_EQ(title(*settingsPage), "Paramètres");
    EXPECT_EQ(driver->text(settingsPage->content()->path() + "/Sound/Label"), "Son");

    // Reopening shows the list from the top.
    page.panel()->find("Scroll View/Viewport/Content")->rectTransform().setAnchoredPosition({0, 600});
    ASSERT_TRUE(driver->tap(settingsPage->content()->path() + "/Language"));
    settle();
    // The 600 set while the page was closed must be gone, back to 0.
    EXPECT_FLOAT_EQ(page.panel()->find("Scroll View/Viewport/Content")->rectTransform().anchoredPosition().y, 0);
    for (ThemeId theme : {ThemeId::Night, ThemeId::Eye}) {
        ui().ChangeThemeAll(theme);
        h.step(2);
        shoot(theme == ThemeId::Night ? "language_Night" : "language_Eye");
    }
}

}  // namespace
}  // namespace sudoku
