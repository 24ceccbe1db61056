// The language of a first start: a player whose daily data says they registered before the
// game spoke other languages keeps English, a later one gets the device's language.
#include <gtest/gtest.h>

#include "daily/MgrDaily.h"
#include "runtime/json/Record.h"
#include "tests/shell/ShellFixture.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/LanguageModel.h"
#include "ui/language/SystemLanguage.h"

namespace sudoku::shelltest {
namespace {

TEST(FirstStartLanguage, FollowsTheRegistrationTimeOfTheDailyData) {
    struct Case {
        const char* what;
        std::optional<MyDateDtime> registered;
        const char* expected;
    };
    const Case cases[] = {
        {"registered in January 2022", MyDateDtime{2022, 1, 1, 10, 0, 0}, "en"},
        {"registered in March 2022", MyDateDtime{2022, 3, 1, 10, 0, 0}, "fr"},
        {"a fresh install", std::nullopt, "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LanguageModel::registerTime = nullptr;
        GameRun run;
        DeviceLanguage::reader = [] { return SystemLanguage::French; };
        run.store->setInt(PrivacyConsent::Key_Privacy, 1);
        run.store->setInt(platform::MgrUMP::Key_Consent, 1);
        if (c.registered) run.store->setString(MgrDaily::REGISTER_TIME_KEY, runtime::json::toText(*c.registered));
        run.start();
        ASSERT_TRUE(run.d->waitUntil([] { return Main::Inited(); }, 10.0, "started"));
        EXPECT_EQ(LanguageManager::Instance().CurrentCode(), c.expected);
        DeviceLanguage::reader = nullptr;
    }
    LanguageModel::registerTime = nullptr;
}

}  // namespace
}  // namespace sudoku::shelltest
