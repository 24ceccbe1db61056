// Today's daily challenge as a player meets it on a fresh data folder, by taps only: the daily
// tab, the play button, the board filled through the pad, the result page with the day's first
// win box, Continue back to the daily tab, where the medal flies into the day and the month's
// bar moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "daily/CtrCalender.h"
#include "daily/CtrDailySchedule.h"
#include "daily/CtrPageDaily.h"
#include "daily/MgrDaily.h"
#include "daily/MgrDailyProgress.h"
#include "daily/PopDailyProgressReward.h"
#include "daily/PopDailyReward.h"
#include "platform/MgrUMP.h"
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/CorePlayLinks.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "store/MgrProp.h"
#include "tests/e2e/AroundGameScreens.h"
#include "tests/shell/ShellFixture.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Main = "UIRoot/CanvasPage/PageMain/";
constexpr const char* Play = "UIRoot/CanvasPage/PageCorePlay/";

TEST(DailyPlayThrough, TodayWonByTapsIsMarkedWhenTheMedalLands) {
    GameRun run;
    run.dayWinBoxes = true;
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    run.start();
    testsupport::Driver& d = *run.d;
    UIManager& ui = UIManager::Instance();
    auto idle = [] { return !MgrInput::block(); };
    ASSERT_TRUE(d.waitUntil([&] { return Main::Inited() && ui.GetTopPage() == ui.FindPanel<PageMain>() && idle(); }, 10.0,
                            "main page"));
    run.h.stepSeconds(0.5);
    AroundGameServices::ShowInterstitial = nullptr;

    ASSERT_TRUE(d.tap(std::string(Main) + "HomeTabs/Daily"));
    d.stepSeconds(0.6);
    CtrPageDaily& daily = *ui.FindPanel<PageMain>()->ctrPageDaily();
    const runtime::DateTime today = daily.SelectedDay();
    EXPECT_EQ(MgrDaily::Instance().GetDayState(today.year, today.month, today.day), DailyGameState::UnStart);
    ASSERT_TRUE(d.tap(std::string(Main) + "PageChallenge/Bottom/PlayBtn"));
    auto* page = [&] { return ui.FindPanel<PageCorePlay>(); }();
    ASSERT_TRUE(d.waitUntil([&] { page = ui.FindPanel<PageCorePlay>(); return page && ui.GetTopPage() == page && page->CurGame && idle(); },
                            6.0, "the daily game"));
    SudokuGame& game = *page->CurGame;
    ASSERT_EQ(game.SourceID(), PuzzleSource::Daily);
    d.stepSeconds(1.5);
    auto cell = [](int i) { return std::string(Play) + "Center/Panel/Board9/Grid/RowParent/Block" + std::to_string(i) + "/bg/ClickAera"; };
    auto pad = [](int digit) { return std::string(Play) + "Center/NumBtnsGroup/NumBtns9/NumBtn" + std::to_string(digit); };
    for (int i = 0; i < game.CellCount() && ui.GetTopPage() == page; ++i) {
        if (game.GetNum(i) != 0) continue;
        ASSERT_TRUE(d.tap(cell(i))) << i;
        ASSERT_TRUE(d.tap(pad(game.GetAns(i)))) << i;
    }
    ASSERT_TRUE(d.waitUntil([&] { return ui.GetTopPage() == ui.FindPanel<PageResult>(); }, 8.0, "result page"));
    EXPECT_TRUE(d.isActive(std::string(Result) + "CenterT/stuff/coin")) << "the daily medal";
    EXPECT_EQ(MgrDaily::Instance().GetDayState(today.year, today.month, today.day), DailyGameState::Complete);

    // The daily win completes the day's daily task first: its list plays and its reward is collected.
    auto taskReward = [&] {
        auto* p = ui.FindPanel<PopDailyReward>();
        return p && ui.GetTopPop() == p ? p : nullptr;
    };
    ASSERT_TRUE(d.waitUntil([&] { return taskReward() != nullptr && idle(); }, 8.0, "the daily task's reward"));
    d.stepSeconds(2.1);
    ASSERT_TRUE(d.tap(taskReward()->panel()->path() + "/Bottom/Collect"));

    // Then the first win of the day opens the first box of the day's wins; collected after 2 s.
    auto pop = [&] {
        auto* p = ui.FindPanel<PopDailyProgressReward>();
        return p && ui.GetTopPop() == p ? p : nullptr;
    };
    ASSERT_TRUE(d.waitUntil([&] { return pop() != nullptr; }, 6.0, "the box of the day's first win"));
    EXPECT_EQ(MgrDailyProgress::Instance().WinCount(), 1);
    const int coins = MgrProp::Instance().GetCoin();
    d.stepSeconds(2.2);
    ASSERT_TRUE(d.tap(pop()->panel()->path() + "/Bottom/Continue"));
    ASSERT_TRUE(d.waitUntil([&] { return !pop() && idle(); }, 4.0, "the coins"));
    EXPECT_EQ(MgrProp::Instance().GetCoin(), coins + 15);
    d.stepSeconds(1.0);

    // Continue leads back to the daily tab: the day waits for its medal, then shows complete.
    ASSERT_TRUE(d.tap(std::string(Result) + "Bottom/newGame/newGameBtn"));
    ASSERT_TRUE(d.waitUntil([&] { return daily.MedalFlying(); }, 4.0, "the medal"));
    CtrCalender& cal = *daily.CurCalender();
    const std::string day = cal.gameObject()->path() + "/Days/Day" + std::to_string(cal.firstDayOfWeek + today.day - 1);
    EXPECT_FALSE(d.isActive(day + "/complete"));
    EXPECT_EQ(cal.Jindu, 0);
    ASSERT_TRUE(d.waitUntil([&] { return !daily.MedalFlying() && !daily.Schedule()->Animating() && idle(); }, 4.0, "landed"));
    EXPECT_TRUE(d.isActive(day + "/complete"));
    EXPECT_EQ(cal.Jindu, 1);
    EXPECT_NEAR(daily.Schedule()->Value(), 1.0f / cal.TotalDays, 1e-4);
    EXPECT_EQ(ui.GetTopPage(), ui.FindPanel<PageMain>());
    const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "daily";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(d.screenshot(dir / "daily_after_win_Day.png"));
}

}  // namespace
}  // namespace sudoku::shelltest
