/*
 * Joins the play page, its pop-ups and the statistics screen through static function links. Calls
 * run both ways: the page opens a screen through PlayLinks, and that screen acts on the page
 * through CorePlayLinks, where the page is looked up afresh on every call. Wire sets the
 * statistics link and then calls WirePlayPage. A link that already holds a function is kept, so
 * whoever sets a link first wins.
 */
#include "play/start/AroundGame.h"

#include "runtime/core/GameObject.h"

#include "play/page/PageCorePlay.h"
#include "play/page/PlayLinks.h"
#include "play/popups/CorePlayLinks.h"
#include "play/popups/PopGameOver.h"
#include "play/popups/PopPause.h"
#include "play/result/PageResult.h"
#include "storage/ui/CtrStaContent.h"
#include "ui/framework/UIManager.h"
#ifdef SUDOKU_DEBUG_TOOLS
#include "play/debug/tools/DebugItem.h"
#include "play/services/GameManager.h"
#include "play/tools/MgrToolCount.h"
#endif

namespace sudoku {

namespace {

// The play page while it holds a game; the pop-ups over it act on nothing else.
PageCorePlay* playPage() {
    // No pointer to the page is kept between calls, so a link may be set before the page is built.
    // The result is null when no page is found or the page has no game, and callers must test it.
    PageCorePlay* page = UIManager::Instance().FindPanel<PageCorePlay>();
    return page && page->CurGame ? page : nullptr;
}

}  // namespace

// None of these lambdas captures anything, so the links stay valid however long they are kept.
void AroundGame::WirePlayPage() {
    if (!PlayLinks::OpenResult) PlayLinks::OpenResult = [](std::shared_ptr<SudokuGame> game) { OpenResult(std::move(game)); };
    if (!PlayLinks::OpenGameOver) PlayLinks::OpenGameOver = [](PageCorePlay& page, bool vip) { OpenGameOver(page, vip); };
    if (!PlayLinks::OpenPause) PlayLinks::OpenPause = [](PageCorePlay& page) { OpenPause(page); };
    if (!CorePlayLinks::Resume)
        CorePlayLinks::Resume = [] {
            if (PageCorePlay* page = playPage()) page->PopContinueClick();
        };
    if (!CorePlayLinks::Restart)
        CorePlayLinks::Restart = [] {
            if (PageCorePlay* page = playPage()) page->Restart();
        };
    if (!CorePlayLinks::Revive)
        CorePlayLinks::Revive = [] {
            if (PageCorePlay* page = playPage()) page->ReviveGame();
        };
    if (!CorePlayLinks::Back)
        CorePlayLinks::Back = [] {
            if (PageCorePlay* page = playPage()) page->OnBackBtnClick(nullptr);
        };
    if (!CorePlayLinks::TimerText)
        CorePlayLinks::TimerText = [] {
            PageCorePlay* page = playPage();
            // Without a game the text is an empty string, so the caller needs no check of its own.
            return page ? page->GetPlayTimeStr() : std::string();
        };
#ifdef SUDOKU_DEBUG_TOOLS
    // The cheat panel's items act on the play page's game through these.
    if (!DebugPlayLinks::IsPlayPageOnTop)
        DebugPlayLinks::IsPlayPageOnTop = [] {
            UIManager& ui = UIManager::Instance();
            // Finding the page is not enough, as it may lie under another one; the top page has to
            // be a PageCorePlay too.
            return playPage() && dynamic_cast<PageCorePlay*>(ui.GetTopPage()) != nullptr;
        };
    if (!DebugPlayLinks::CheatFastPencil)
        DebugPlayLinks::CheatFastPencil = [] {
            if (PageCorePlay* page = playPage()) page->CheatFastPencil();
        };
    if (!DebugPlayLinks::AutoFill)
        DebugPlayLinks::AutoFill = [] {
            if (PageCorePlay* page = playPage()) page->AutoFill();
        };
    if (!DebugPlayLinks::FillAllYiChuiZi)
        DebugPlayLinks::FillAllYiChuiZi = [] {
            if (PageCorePlay* page = playPage()) page->FillAllYiChuiZi();
        };
    // This link and AddHints go straight to their managers without playPage(), so they also act
    // when the play page holds no game.
    if (!DebugPlayLinks::SwitchGameInPlayPage)
        DebugPlayLinks::SwitchGameInPlayPage = [](std::int32_t id) { GameManager::Instance().StartGameById(id); };
    if (!DebugPlayLinks::AddHints) DebugPlayLinks::AddHints = [](int n) { MgrToolCount::Instance().AddHints(n); };
    if (!DebugPlayLinks::PlayPageGame)
        DebugPlayLinks::PlayPageGame = []() -> std::shared_ptr<SudokuGame> {
            PageCorePlay* page = playPage();
            return page ? page->CurGame : nullptr;
        };
#endif
}

void AroundGame::Wire(runtime::GameObject* uiRoot) {
#ifdef SUDOKU_DEBUG_TOOLS
    // A null root is passed over, and so is a root that already has the BetaMode node.
    if (uiRoot && !uiRoot->find("CanvasCutscenes/BetaMode")) MgrBetaMode::Attach(uiRoot);
#else
    (void)uiRoot;
#endif
    if (!CtrStaContent::OpenResetPop)
        CtrStaContent::OpenResetPop = [](StatisticType type) { UIManager::Instance().OpenPop<PopReset>(UIParam(type)); };
    WirePlayPage();
}

// The parameter carries a plain pointer: the pop-up does not own the page.
void AroundGame::OpenPause(BasePage& corePlay) { UIManager::Instance().OpenPop<PopPause>(UIParam(&corePlay)); }

void AroundGame::OpenGameOver(BasePage& corePlay, bool vip) {
    if (vip) UIManager::Instance().OpenPop<PopGameOverVIP>(UIParam(&corePlay));
    else UIManager::Instance().OpenPop<PopGameOver>(UIParam(&corePlay));
}

// The shared pointer is moved into the parameter, which then keeps the game alive for the result
// page.
void AroundGame::OpenResult(std::shared_ptr<SudokuGame> game) {
    UIManager::Instance().OpenPage<PageResult>(UIParam(std::move(game)));
}

}  // namespace sudoku
