// A won game's result page feeds the garden: the fifth lifetime win opens it, every win after
// that earns one sunshine, and only an ordinary game lets the unlock wait in the home queue.
#include <gtest/gtest.h>

#include "garden/MgrGardenModel.h"
#include "play/model/SudokuGame.h"
#include "play/result/PageResult.h"
#include "play/services/GameManager.h"
#include "play/start/AroundGame.h"
#include "storage/MgrStatistics.h"
#include "tests/shell/ShellFixture.h"

namespace sudoku::shelltest {
namespace {

// Each case starts a fresh run, ends winsBefore games as wins straight through EndGame, then plays
// one more win through FinishWonGame and the result page, and compares the garden before and after
// that last win. With 3 earlier wins the last is the fourth and changes nothing; with 4 it is the
// fifth, which raises the unlock flag but pays nothing; with 5 or 8 it pays one sunshine.
TEST(ResultGarden, TheFifthWinOpensTheGardenAndLaterWinsEarnSunshine) {
    const struct {
        int winsBefore;
        int sunshine;
        bool newUnlock;
    } cases[] = {{3, 0, false}, {4, 0, true}, {5, 1, false}, {8, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winsBefore);
        GameRun run;
        run.store->setInt(PrivacyConsent::Key_Privacy, 1);
        run.store->setInt(platform::MgrUMP::Key_Consent, 1);
        run.start();
        ASSERT_TRUE(run.d->waitUntil([] { return Main::Inited(); }, 10.0, "started"));
        run.d->stepSeconds(1.0);
        GameManager& games = GameManager::Instance();
        for (int i = 0; i < c.winsBefore; ++i) {
            games.StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
            ASSERT_TRUE(run.d->waitUntil([&] { return games.CurGame != nullptr; }, 10.0, "a game"));
            games.EndGame(GameResult::Win, games.CurGame->CompleteInfo);
        }
        // Guards the set-up: the table only holds if the lifetime count is exactly winsBefore, so
        // wins carried over from the case before would stop the test here.
        ASSERT_EQ(MgrStatisticsCantReset::Instance().GetTotal().winCount, c.winsBefore);
        MgrGardenModel& garden = MgrGardenModel::Instance();
        const int sunBefore = garden.sunShine;

        games.StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
        ASSERT_TRUE(run.d->waitUntil([&] { return games.CurGame != nullptr; }, 10.0, "the last game"));
        // Holds a reference of its own, so the game outlives whatever FinishWonGame does with
        // CurGame and can still be handed to OpenResult.
        std::shared_ptr<SudokuGame> won = games.CurGame;
        games.FinishWonGame();
        AroundGame::OpenResult(won);
        run.d->stepSeconds(3.0);
        ASSERT_EQ(UIManager::Instance().GetTopPage(), UIManager::Instance().FindPanel<PageResult>());
        EXPECT_EQ(garden.sunShine - sunBefore, c.sunshine);
        EXPECT_EQ(garden.isNewUnlock, c.newUnlock);
        EXPECT_TRUE(garden.canInQueue) << "an ordinary game";
        // The count includes the win just made: 3 earlier wins give 4 > 4, so the icon is hidden;
        // 4 give 5 > 4, so it already shows on the win that opens the garden.
        EXPECT_EQ(run.d->isActive("UIRoot/CanvasPage/PageResult/Top/SettlementGardenIcon"), c.winsBefore + 1 > 4);
    }
}

}  // namespace
}  // namespace sudoku::shelltest
