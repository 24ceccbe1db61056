// Labels of the home screen's pages in long and tall languages, as the player sees them: the
// settings rows, the statistics tabs and values, the home title. Pictures of each go to
// build/ci/screenshots/text/ in every theme.
#include <gtest/gtest.h>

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

struct LabelFit : testpages::PagesFixture {
    ~LabelFit() override {
        LanguageCodes::Clear();
        TextTable::Clear();
        BehavApplyLanguage::SetTranslator(nullptr);
    }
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
const Language kLanguages[] = {{30, "ru"}, {15, "de"}, {28, "pt"}, {22, "ja"}, {36, "th"}, {1, "ar"}};
const std::pair<ThemeId, const char*> kThemes[] = {{ThemeId::Day, "Day"}, {ThemeId::Night, "Night"}, {ThemeId::Eye, "Eye"}};

TEST_F(LabelFit, PicturesOfTheHomePagesInLongAndTallLanguages) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        ASSERT_TRUE(SwitchLanguage(l.number, l.code));
        for (auto [theme, name] : kThemes) {
            ui().ChangeThemeAll(theme);
            settle(0.2);
            ASSERT_TRUE(driver->tap("UIRoot/CanvasPage/PageMain/HomeTabs/Home"));
            settle(0.5);
            shootText(std::string("home_") + l.code + "_" + name);
            ASSERT_TRUE(driver->tap("UIRoot/CanvasPage/PageMain/HomeTabs/Personal"));
            settle(0.6);
            shootText(std::string("statistics_") + l.code + "_" + name);
            PageSetting& page = ui().OpenPage<PageSetting>();
            settle();
            shootText(std::string("settings_") + l.code + "_" + name);
            ASSERT_TRUE(driver->tap(page.panel()->path() + "/Top/backBtn"));
            settle();
        }
    }
}

}  // namespace
}  // namespace sudoku
