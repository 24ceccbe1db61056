// The game started as a player starts it, up to a live board: the play page is ready behind the
// loading page, a game opens on it, and after the process is restarted Continue brings the same
// board back.
#include <gtest/gtest.h>

#include "platform/MgrUMP.h"
#include "play/board/CtrBlock.h"
#include "play/page/PageCorePlay.h"
#include "play/services/GameManager.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

// The main page counts as up only once PageLoading is gone and input is unblocked, so a tap made
// right after the wait is not swallowed.
bool MainPageUp() {
    auto* main = UIManager::Instance().FindPanel<PageMain>();
    return Main::Inited() && main && UIManager::Instance().GetTopPage() == main &&
           !UIManager::Instance().FindPanel<PageLoading>() && !MgrInput::block();
}

// CurGame is tested before the animation and input checks, so a true result also means the test
// may dereference page->CurGame.
bool PlayPageUp() {
    auto* page = UIManager::Instance().FindPanel<PageCorePlay>();
    return page && UIManager::Instance().GetTopPage() == page && page->CurGame && !page->AniPlaying() && !MgrInput::block();
}

// Both consent keys are written before run.start(), so the start-up already finds them set.
void Start(GameRun& run) {
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    run.start();
    ASSERT_TRUE(run.d->waitUntil(MainPageUp, 10.0, "main page"));
}

TEST(PlayFirstGame, ANewGameOpensOnTheReadyPlayPageAndContinuesAfterARestart) {
    // Declared outside both blocks, since the folder must outlive the first run and feed the
    // second.
    testsupport::TempDir saved;
    int index = -1, digit = 0, id = 0;
    {
        GameRun run;
        Start(run);
        // Built while the loading page showed.
        PageCorePlay* page = UIManager::Instance().FindPanel<PageCorePlay>();
        ASSERT_TRUE(page && page->inituied());
        GameManager::Instance().StartOrdinaryGame(Difficulty::Medium);
        ASSERT_TRUE(run.d->waitUntil(PlayPageUp, 5.0, "play page"));
        SudokuGame& game = *page->CurGame;
        id = game.Id();
        // The index < 0 condition ends the loop at the first cell flagged None. If that is cell 4
        // with answer 7, the taps below go to Block4 and then NumBtn7.
        for (int i = 0; i < game.CellCount() && index < 0; ++i)
            if (game.GetFlag(i) == QusFlag::None) index = i;
        digit = game.GetAns(index);
        const std::string board = "UIRoot/CanvasPage/PageCorePlay/Center/";
        ASSERT_TRUE(run.d->tap(board + "Panel/Board9/Grid/RowParent/Block" + std::to_string(index) + "/bg/ClickAera"));
        ASSERT_TRUE(run.d->tap(board + "NumBtnsGroup/NumBtns9/NumBtn" + std::to_string(digit)));
        EXPECT_EQ(game.GetNum(index), digit);
        // The store is saved before the copy, which takes the files as they stand on disk.
        run.store->save();
        for (const auto& entry : std::filesystem::directory_iterator(run.h.persistentDir()))
            std::filesystem::copy(entry.path(), saved.path() / entry.path().filename());
    }
    {
        GameRun run(saved.path());
        Start(run);
        run.h.stepSeconds(0.5);
        ASSERT_TRUE(run.d->tap("UIRoot/CanvasPage/PageMain/PageHome/Bottom/ContinueBtn"));
        ASSERT_TRUE(run.d->waitUntil(PlayPageUp, 5.0, "play page"));
        // Looked up afresh, because the earlier pointer belonged to the run that has ended.
        PageCorePlay* page = UIManager::Instance().FindPanel<PageCorePlay>();
        // The same id together with the placed digit tells a resumed game from a new one.
        EXPECT_EQ(page->CurGame->Id(), id);
        EXPECT_EQ(page->Cell(index)->Num(), digit);
    }
}

}  // namespace
}  // namespace sudoku::shelltest
