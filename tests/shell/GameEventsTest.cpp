// The game flow's analytics events reach the analytics SDK of a started game: the three
// game-end events with their parameters in order, and the statistics reset event from a tap
// on the statistics tab (which erases nothing without its confirmation).
#include <gtest/gtest.h>
#include "daily/MgrActivity.h"

#include "play/page/PageCorePlay.h"
#include "play/popups/PopPause.h"
#include "platform/sdk/SdkLog.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "storage/MgrStatistics.h"
#include "storage/ui/CtrPageStatistics.h"
#include "storage/ui/CtrStaContent.h"
#include "tests/shell/ShellFixture.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

using runtime::json::JsonValue;

struct GameEvents : ::testing::Test {
    std::unique_ptr<GameRun> run;

    void SetUp() override {
        run = std::make_unique<GameRun>();
        run->store->setInt(PrivacyConsent::Key_Privacy, 1);
        run->store->setInt(platform::MgrUMP::Key_Consent, 1);
        run->start();
        ASSERT_TRUE(run->d->waitUntil([] { return Main::Inited() && SdkBootstrap::AnalyticsReady; }, 10.0, "started"));
        run->d->stepSeconds(1.0);
    }
    void TearDown() override { run.reset(); }

    // The analytics SDK's logged events of this name, in the order they came.
    static std::vector<JsonValue> logged(const std::string& name) {
        std::vector<JsonValue> out;
        for (const JsonValue& line : platform::SdkLog::Read())
            if (line.at("sdk") == "analytics" && line.at("call") == "logEvent" && line.value("name", "") == name)
                out.push_back(line);
        return out;
    }
};

TEST_F(GameEvents, EachEndOfAGameGoesOutWithTheRecordTheActivityAndThePictures) {
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
    ASSERT_TRUE(run->d->waitUntil([] { return GameManager::Instance().CurGame != nullptr; }, 10.0, "a game"));
    GameCompleteInfo record = GameManager::Instance().CurGame->CompleteInfo;
    record.time = 321;

    struct Case {
        GameResult result;
        const char* event;
    } cases[] = {{GameResult::Win, "G_DC_W"}, {GameResult::Lose_Mistake, "G_DC_M"}, {GameResult::Lose_UnComplete, "G_DC_G"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        ASSERT_TRUE(logged(c.event).empty());
        GameManager::Instance().EndGame(c.result, record);
        const std::vector<JsonValue> lines = logged(c.event);
        ASSERT_EQ(lines.size(), 1u);
        const JsonValue expected = JsonValue::parse(R"([{"name":"GameEndInfo","value":""},{"name":"eventID","value":"1"},)"
                                                    R"({"name":"puz","value":"0"}])");
        JsonValue withRecord = expected;
        withRecord[0]["value"] = record.ToJsonText();
        // The running activity's id (0 while none applies).
        withRecord[1]["value"] = std::to_string(MgrActivity::Instance().ActiID());
        EXPECT_EQ(lines[0].at("parameters"), withRecord);
    }
    EXPECT_EQ(MgrStatistics::Instance().GetTotal().endgameCount, 3) << "the ends were also recorded";
}

TEST_F(GameEvents, TheResetButtonReportsItsKindAndErasesNothingWithoutAConfirmation) {
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
    ASSERT_TRUE(run->d->waitUntil([] { return GameManager::Instance().CurGame != nullptr; }, 10.0, "a game"));
    GameManager::Instance().EndGame(GameResult::Win, GameManager::Instance().CurGame->CompleteInfo);
    ASSERT_EQ(MgrStatistics::Instance().GetStatistic(StatisticType::Or_Easy).winCount, 1);
    // The game is on the play page; its back button leads to the main page.
    UIManager& ui = UIManager::Instance();
    ASSERT_TRUE(run->d->waitUntil(
        [&] { return ui.GetTopPage() == ui.FindPanel<PageCorePlay>() && !MgrInput::block(); }, 5.0, "play page"));
    ASSERT_TRUE(run->d->tap("UIRoot/CanvasPage/PageCorePlay/Top/backBtn"));
    PageMain* main = ui.FindPanel<PageMain>();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(run->d->waitUntil([&] { return ui.GetTopPage() == main && !MgrInput::block(); }, 5.0, "main page"));

    ASSERT_TRUE(run->d->tap("UIRoot/CanvasPage/PageMain/HomeTabs/Personal"));
    run->d->stepSeconds(1.0);
    ASSERT_NE(main->ctrPageStatistics(), nullptr);
    CtrStaContent* easy = main->ctrPageStatistics()->Panel(1);
    ASSERT_NE(easy, nullptr);
    ASSERT_EQ(easy->StaType, StatisticType::Or_Easy);
    // The easy panel is the second of the carousel: its tab brings it on screen.
    ASSERT_TRUE(run->d->tap("UIRoot/CanvasPage/PageMain/PageStatistics/TabBar/Viewport/Row/Tabs/Tab1"));
    run->d->stepSeconds(1.0);
    runtime::GameObject* reset = easy->gameObject()->find("resetBtn");
    ASSERT_NE(reset, nullptr);
    const std::string path = reset->path();
    ASSERT_TRUE(run->d->tap(path));
    run->d->stepSeconds(0.5);
    const std::vector<JsonValue> lines = logged("C_S_R");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("parameters"), JsonValue::parse(R"([{"name":"type","value":2}])"));
    EXPECT_EQ(MgrStatistics::Instance().GetStatistic(StatisticType::Or_Easy).winCount, 1);
    // The confirmation is asked first; nothing is erased until it is given.
    EXPECT_EQ(UIManager::Instance().GetTopPop(), UIManager::Instance().FindPanel<PopReset>());
    EXPECT_TRUE(platform::AndroidPluginUtil::calls.toasts.empty());
}

}  // namespace
}  // namespace sudoku::shelltest
