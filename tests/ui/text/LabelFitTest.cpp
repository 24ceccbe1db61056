// Labels of the home screen's pages in long and tall languages, as the player sees them: the
// settings rows, the statistics tabs and values, the home title. Pictures of each go to
// build/ci/screenshots/text/ in every theme.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/ui/graphics/Text.h"
#include "tests/ui/pages/PagesFixture.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"
#include "ui/pages/PageSetting.h"

namespace sudoku {
namespace {

// Adds language switching to the open main page. Tests call SwitchLanguage() first and measure or
// photograph afterwards, because it also waits for the texts to settle.
struct LabelFit : testpages::PagesFixture {
    // This body runs before the base destructor destroys the managers. The codes, texts and
    // translator are reached through static calls, so they would otherwise carry over into the
    // next test.
    ~LabelFit() override {
        LanguageCodes::Clear();
        TextTable::Clear();
        BehavApplyLanguage::SetTranslator(nullptr);
    }
    // The number selects the language and the code is what the manager must then report, so the
    // two have to belong together. Returns false if that code has not become current within 3
    // seconds, which is why callers assert on it. The main page must be open, since its panel is
    // used without a check.
    bool SwitchLanguage(int number, const char* code) {
        LanguageManager::Instance().Init(nullptr);
        LanguageManager::Instance().BindToInterface();
        h.step(2);
        LanguageManager::Instance().SwitchLanguage(number, nullptr);
        if (!driver->waitUntil([&] { return LanguageManager::Instance().CurrentCode() == code; }, 3.0, code)) return false;
        ui().FindPanel<PageMain>()->ChangeLanguage(code);
        settle(0.3);
        return true;
    }
    void shootText(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "text";
        std::filesystem::create_directories(dir);
        driver->screenshot(dir / (name + ".png"));
    }
};

struct Language {
    int number;
    const char* code;
};
// Numbers and codes are paired by hand; a wrong pair shows up as a timeout in SwitchLanguage().
const Language kLanguages[] = {{30, "ru"}, {15, "de"}, {28, "pt"}, {22, "ja"}, {36, "th"}, {1, "ar"}};
const std::pair<ThemeId, const char*> kThemes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};

runtime::Rect inkBounds(runtime::Text* t) { return testsupport::Driver::inkBounds(*t); }

TEST_F(LabelFit, SettingsRowsKeepTheirSizeAndStayClearOfTheirSwitch) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        ASSERT_TRUE(SwitchLanguage(l.number, l.code));
        PageSetting& page = ui().OpenPage<PageSetting>();
        settle();
        runtime::GameObject* content = page.content();
        for (std::size_t i = 0; i < content->childCount(); ++i) {
            runtime::GameObject* row = content->child(i);
            runtime::GameObject* labelObject = row->findChild("Label");
            // Hidden rows and children without a label have nothing to measure.
            if (!row->activeSelf() || !labelObject) continue;
            SCOPED_TRACE(row->name());
            auto* label = labelObject->getComponent<runtime::Text>();
            // Called for its effect and not its result: the text has to be laid out before the
            // best-fit size below is read. The limit is eight tenths of the nominal size, so a
            // label of size 40 may shrink to 32.
            label->mesh();
            // Two lines before a label gets much smaller than the others.
            EXPECT_GE(label->fontSizeUsedForBestFit(), label->fontSize() * 8 / 10) << label->text();
            const runtime::Rect rowBox = row->rectTransform().worldBounds();
            // A row ends in either a switch or an arrow, and its left edge is the limit for the
            // text. A row with neither stops the test.
            runtime::GameObject* end = row->findChild("Toggle") ? row->findChild("Toggle") : row->findChild("rightArrow");
            ASSERT_NE(end, nullptr);
            const float endLeft = end->rectTransform().worldBounds().x;
            const float gap = 8.0f;  // pixels at 540 x 960
            std::vector<runtime::Rect> boxes = {inkBounds(label)};
            if (runtime::GameObject* info = row->findChild("Info")) {
                auto* description = info->getComponent<runtime::Text>();
                boxes.push_back(inkBounds(description));
                // A long description takes a second line before it gets much smaller.
                EXPECT_GE(description->fontSizeUsedForBestFit(), description->fontSize() * 8 / 10) << description->text();
            }
            // With the switch starting at x 460, text must end at 452 or before. The two vertical
            // checks keep the ink within the row's own box.
            for (const runtime::Rect& b : boxes) {
                EXPECT_LE(b.x + b.width, endLeft - gap) << "text runs into the switch";
                EXPECT_GE(b.y, rowBox.y) << "text leaves its row";
                EXPECT_LE(b.y + b.height, rowBox.y + rowBox.height) << "text leaves its row";
            }
            // Only rows with an Info child have two boxes, the label first and the description
            // second. The label's lower edge must not come below the description's upper edge.
            if (boxes.size() == 2) {
                EXPECT_GE(boxes[0].y, boxes[1].y + boxes[1].height) << "the label sits on its description";
            }
        }
        // Closes the page so that the next language starts from the main page again.
        ASSERT_TRUE(driver->tap(page.panel()->path() + "/Top/backBtn"));
        settle();
    }
}

TEST_F(LabelFit, TheHomeTitleStandsClearOfItsSubtitleInEveryLanguage) {
    const Language all[] = {{10, "en"}, {40, "zh-CN"}, {22, "ja"}, {23, "ko"}, {14, "fr"}, {15, "de"},
                            {34, "es"}, {28, "pt"},    {21, "it"}, {30, "ru"}, {1, "ar"},  {36, "th"},
                            {39, "vi"}, {20, "id"},    {18, "hu"}, {29, "ro"}};
    for (const Language& l : all) {
        SCOPED_TRACE(l.code);
        // The language already in use needs no switch, so its title is measured as the page first
        // showed it.
        if (LanguageManager::Instance().CurrentCode() != l.code) {
            ASSERT_TRUE(SwitchLanguage(l.number, l.code));
        }
        auto* title = driver->find("UIRoot/CanvasPage/PageMain/PageHome/Top/Title")->getComponent<runtime::Text>();
        auto* subtitle = driver->find("UIRoot/CanvasPage/PageMain/PageHome/Top/Subtitle")->getComponent<runtime::Text>();
        const runtime::Rect t = inkBounds(title), s = inkBounds(subtitle);
        // Empty ink would make the distance meaningless, so both texts must draw something first.
        // With a subtitle from y 700 to 720, the title's ink must then start at 730 or higher.
        ASSERT_GT(t.height, 0) << title->text();
        ASSERT_GT(s.height, 0) << subtitle->text();
        // Glyph pictures include their descenders (the "у" of "Судоку"); 10 pixels at 540 x 960.
        EXPECT_GE(t.y, s.y + s.height + 10.0f) << title->text() << " sits on " << subtitle->text();
    }
}

// Makes no claim about layout and fails only when a switch or a tap does. Six languages in three
// themes with four pictures each give 72 files, named like home_ru_Day.
TEST_F(LabelFit, PicturesOfTheHomePagesInLongAndTallLanguages) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        ASSERT_TRUE(SwitchLanguage(l.number, l.code));
        for (auto [theme, name] : kThemes) {
            ui().ChangeThemeAll(theme);
            settle(0.2);
            // The previous round left the Personal tab selected, so Home has to be chosen again
            // before its picture.
            ASSERT_TRUE(driver->tap("UIRoot/CanvasPage/PageMain/HomeTabs/Home"));
            settle(0.5);
            shootText(std::string("home_") + l.code + "_" + name);
            ASSERT_TRUE(driver->tap("UIRoot/CanvasPage/PageMain/HomeTabs/Personal"));
            settle(0.6);
            shootText(std::string("statistics_") + l.code + "_" + name);
            PageSetting& page = ui().OpenPage<PageSetting>();
            settle();
            shootText(std::string("settings_") + l.code + "_" + name);
            // Moves the list up directly, without a drag, to bring the lower rows into the
            // picture.
            page.content()->rectTransform().setAnchoredPosition({0, 1000});
            settle(0.2);
            shootText(std::string("settings_lower_") + l.code + "_" + name);
            ASSERT_TRUE(driver->tap(page.panel()->path() + "/Top/backBtn"));
            settle();
        }
    }
}

}  // namespace
}  // namespace sudoku
