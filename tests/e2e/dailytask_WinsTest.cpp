// The daily tasks as a player meets them on a fresh data folder, by taps only: three won games
// complete the three-win task, so the third result plays it in the task list and offers its
// reward; home, the strip shows the progress, the list shows the tick, the next game has the
// hint. After a restart the task stays taken: nothing is paid or played again, a start button
// resumes the saved game and then leads to today's daily challenge.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "daily/MgrDailyTask.h"
#include "daily/PopDailyReward.h"
#include "daily/PopDailyTask.h"
#include "platform/MgrUMP.h"
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/result/ActionQueueManagers.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/start/UIDifficultySelect.h"
#include "runtime/ui/widgets/Slider.h"
#include "tests/e2e/AroundGameScreens.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Home = "UIRoot/CanvasPage/PageMain/PageHome/";
constexpr const char* Play = "UIRoot/CanvasPage/PageCorePlay/";
constexpr const char* Tasks = "UIRoot/CanvasPopup/PopDailyTask/";
constexpr const char* Reward = "UIRoot/CanvasPopup/PopDailyReward/";

std::string row(int i, const std::string& child) { return std::string(Tasks) + "Center/TaskContent/Task" + std::to_string(i + 1) + "/" + child; }

// One run of the game and what a player does in it.
struct Player {
    GameRun& run;
    testsupport::Driver& d() { return *run.d; }
    UIManager& ui() { return UIManager::Instance(); }
    bool idle() { return !MgrInput::block() && !UIDifficultySelect::UIAniPlaying(); }

    bool started() {
        run.store->setInt(PrivacyConsent::Key_Privacy, 1);
        run.store->setInt(platform::MgrUMP::Key_Consent, 1);
        run.start();
        const bool ok = d().waitUntil([&] { return Main::Inited() && ui().GetTopPage() == ui().FindPanel<PageMain>() && idle(); },
                                      10.0, "main page");
        run.h.stepSeconds(0.5);
        return ok;
    }
    PageCorePlay* page() { return ui().FindPanel<PageCorePlay>(); }
    SudokuGame& game() { return *page()->CurGame; }
    bool playing() {
        PageCorePlay* p = page();
        return p && ui().GetTopPage() == p && p->CurGame && p->CurGame == GameManager::Instance().CurGame && !p->AniPlaying() &&
               idle();
    }
    // The difficulty choice is open: Easy starts a game on the play page.
    bool chooseEasy() {
        if (!d().waitUntil([&] { return ui().GetThrowaway() == ui().FindPanel<UIDifficultySelect>() && idle(); }, 2.0, "choice"))
            return false;
        if (!d().tap(std::string(Choice) + "Easy")) return false;
        return d().waitUntil([&] { return playing(); }, 5.0, "the new game") && (d().stepSeconds(1.0), true);
    }
    int hintCount() { return std::stoi(d().text(std::string(Play) + "Center/Tools/HintBtn/NotVIP/useCount/Text")); }
    // Every empty cell gets its answer through the board and the pad, up to the result page.
    bool winByTaps() {
        auto firstEmpty = [&] {
            for (int i = 0; i < game().CellCount(); ++i)
                if (game().GetNum(i) == 0) return i;
            return -1;
        };
        for (int index = firstEmpty(); index >= 0 && ui().GetTopPage() == page(); index = firstEmpty()) {
            const std::string cell = std::string(Play) + "Center/Panel/Board9/Grid/RowParent/Block" + std::to_string(index) + "/bg/ClickAera";
            if (!d().tap(cell) || !d().tap(std::string(Play) + "Center/NumBtnsGroup/NumBtns9/NumBtn" + std::to_string(game().GetAns(index))))
                return false;
        }
        return d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageResult>() && idle(); }, 6.0, "result page");
    }
    bool taskListOnTop() { return ui().GetTopPop() != nullptr && ui().GetTopPop() == ui().FindPanel<PopDailyTask>(); }
    bool shows(const std::string& path) {
        runtime::GameObject* o = d().find(path);
        return o && o->activeInHierarchy();
    }
    float stripValue() { return d().find(std::string(Home) + "Center/DailyTask/Slider")->getComponent<runtime::Slider>()->value(); }
    bool openTaskList() {
        return d().tap(std::string(Home) + "Center/DailyTask") &&
               d().waitUntil([&] { return taskListOnTop() && idle(); }, 2.0, "the task list");
    }
    bool homeFromResult() {
        d().pressBack();
        return d().waitUntil([&] { return ui().GetTopPage() == ui().FindPanel<PageMain>() && ui().GetTopPop() == nullptr && idle(); },
                             5.0, "home") &&
               (d().stepSeconds(0.5), true);
    }
    // Waits for `what`; an interstitial advert that comes first is closed once it lets itself be.
    bool afterAnyAd(const std::function<bool()>& what, const char* name) {
        const std::string close = "UIRoot/InterstitialAd/Close";
        if (!d().waitUntil([&] { return what() || shows(close); }, 8.0, name)) return false;
        if (what()) return true;
        return d().tap(close) && d().waitUntil(what, 6.0, name);
    }
    void shoot(const std::string& name) {
        const auto dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "dailytask";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(d().screenshot(dir / (name + ".png")));
    }
};

TEST(DailyTaskWins, TheThirdWinPlaysItsTaskAndTheTakenTaskStaysTakenAcrossARestart) {
    testsupport::TempDir saved;
    int hintsWithReward = 0;
    {
        GameRun run;
        Player p{run};
        ASSERT_TRUE(p.started());
        EXPECT_FLOAT_EQ(p.stripValue(), 0.0f);
        ASSERT_TRUE(p.d().tap(std::string(Home) + "Bottom/NewGameBtn"));
        ASSERT_TRUE(p.chooseEasy());
        const int hintsBefore = p.hintCount();
        for (int won = 1; won <= 3; ++won) {
            SCOPED_TRACE(won);
            if (won > 1) {
                ASSERT_TRUE(p.d().tap(std::string(Result) + "Bottom/newGame/newGameBtn"));
                ASSERT_TRUE(p.chooseEasy());
            }
            ASSERT_TRUE(p.winByTaps());
            if (won < 3) {
                // No task done: the result page's steps pass without the list.
                p.d().stepSeconds(4.0);
                EXPECT_FALSE(p.taskListOnTop());
                EXPECT_EQ(p.ui().GetTopPop(), nullptr);
                EXPECT_FALSE(ResultActionQueue::Instance().IsStarted());
            }
        }
        {
            const auto& save = MgrDailyTask::Instance().dailyTaskSaveData();
            ASSERT_TRUE(save.has_value());
            EXPECT_EQ(save->curNormal, 3);
            EXPECT_EQ(MgrDailyTask::Instance().GetCompleteCount(), 1);
            EXPECT_EQ(save->obtainsList.size(), 0u);
        }
        // The list opens over the result, the three-win row ticks, the bar fills, the reward shows.
        ASSERT_TRUE(p.afterAnyAd([&] { return p.taskListOnTop(); }, "the task list over the result"));
        EXPECT_TRUE(p.shows(row(1, "StartBtn"))) << "the row waits for its animation";
        ASSERT_TRUE(p.d().waitUntil([&] { return p.ui().GetTopPop() == p.ui().FindPanel<PopDailyReward>() && p.idle(); }, 5.0,
                                    "the reward"));
        EXPECT_TRUE(p.shows(row(1, "Gou")));
        EXPECT_EQ(p.d().text(std::string(Reward) + "Center/Reward/Reward1/txt"), "+1");
        EXPECT_FALSE(p.shows(std::string(Reward) + "Center/Reward/Reward2"));
        p.shoot("result_reward_Day");
        p.d().stepSeconds(2.1);
        ASSERT_TRUE(p.d().tap(std::string(Reward) + "Bottom/Collect"));
        ASSERT_TRUE(p.d().waitUntil([&] { return p.ui().GetTopPop() == nullptr && p.idle(); }, 3.0, "both pop-ups closed"));

        ASSERT_TRUE(p.homeFromResult());
        EXPECT_FLOAT_EQ(p.stripValue(), 0.5f);
        EXPECT_TRUE(p.shows(std::string(Home) + "Center/DailyTask/boxs/box1"));
        EXPECT_FALSE(p.shows(std::string(Home) + "Center/DailyTask/boxs/box3"));
        ASSERT_TRUE(p.openTaskList());
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(p.shows(row(i, "Gou")), i == 1);
            EXPECT_EQ(p.shows(row(i, "StartBtn")), i != 1);
        }
        ASSERT_TRUE(p.d().tap(std::string(Tasks) + "Top/closeBtn"));
        ASSERT_TRUE(p.d().waitUntil([&] { return p.ui().GetTopPop() == nullptr && p.idle(); }, 2.0, "list closed"));

        // The task's hint is in the next game's count.
        ASSERT_TRUE(p.d().tap(std::string(Home) + "Bottom/NewGameBtn"));
        ASSERT_TRUE(p.chooseEasy());
        hintsWithReward = p.hintCount();
        EXPECT_EQ(hintsWithReward, hintsBefore + 1);
        run.h.stepSeconds(0.5);
        run.store->save();
        for (const auto& entry : std::filesystem::directory_iterator(run.h.persistentDir()))
            std::filesystem::copy(entry.path(), saved.path() / entry.path().filename(), std::filesystem::copy_options::recursive);
    }
    GameRun again(saved.path());
    Player p{again};
    ASSERT_TRUE(p.started());
    EXPECT_FLOAT_EQ(p.stripValue(), 0.5f);
    ASSERT_TRUE(p.openTaskList());
    EXPECT_TRUE(p.shows(row(1, "Gou")));
    p.d().stepSeconds(2.0);
    EXPECT_TRUE(p.taskListOnTop()) << "nothing is played again";
    // The six-win row's button resumes the game left unfinished before the restart.
    ASSERT_TRUE(p.d().tap(row(2, "StartBtn")));
    ASSERT_TRUE(p.d().waitUntil([&] { return p.playing(); }, 5.0, "the saved game"));
    p.d().stepSeconds(1.0);
    EXPECT_EQ(p.game().SourceID() == PuzzleSource::Ordinary || p.game().SourceID() == PuzzleSource::Freshman, true);
    EXPECT_EQ(p.hintCount(), hintsWithReward) << "the reward is not paid twice";
    // A fourth win completes nothing new: its result shows no list.
    ASSERT_TRUE(p.winByTaps());
    p.d().stepSeconds(1.5);  // the result's steps begin a second after it shows
    ASSERT_TRUE(p.afterAnyAd([&] { return !ResultActionQueue::Instance().IsStarted(); }, "the result's steps"));
    p.d().stepSeconds(1.0);
    EXPECT_FALSE(p.taskListOnTop());
    EXPECT_EQ(MgrDailyTask::Instance().dailyTaskSaveData()->curNormal, 4);
    // The daily row's button leads to today's challenge.
    ASSERT_TRUE(p.homeFromResult());
    ASSERT_TRUE(p.openTaskList());
    ASSERT_TRUE(p.d().tap(row(0, "StartBtn")));
    ASSERT_TRUE(p.d().waitUntil([&] { return p.playing(); }, 5.0, "today's challenge"));
    EXPECT_EQ(p.game().SourceID(), PuzzleSource::Daily);
}

}  // namespace
}  // namespace sudoku::shelltest
