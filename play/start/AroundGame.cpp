#include "play/start/AroundGame.h"

#include "runtime/core/GameObject.h"

#include "play/popups/PopGameOver.h"
#include "play/popups/PopPause.h"
#include "play/result/PageResult.h"
#include "play/start/UIDifficultySelect.h"
#include "storage/ui/CtrStaContent.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/CtrPageHome.h"
#include "ui/pages/HomeLinks.h"
#ifdef SUDOKU_DEBUG_TOOLS
#include "play/debug/tools/DebugItem.h"
#endif

namespace sudoku {

void AroundGame::Wire(runtime::GameObject* uiRoot) {
#ifdef SUDOKU_DEBUG_TOOLS
    if (uiRoot && !uiRoot->find("CanvasCutscenes/BetaMode")) MgrBetaMode::Attach(uiRoot);
#else
    (void)uiRoot;
#endif
    if (!HomeLinks::ShowDifficultySelect)
        HomeLinks::ShowDifficultySelect = [](CtrPageHome& home) {
            UIManager::Instance().ShowTransient<UIDifficultySelect>(UIParam(&home));
        };
    if (!CtrStaContent::OpenResetPop)
        CtrStaContent::OpenResetPop = [](StatisticType type) { UIManager::Instance().OpenPop<PopReset>(UIParam(type)); };
}

void AroundGame::OpenPause(BasePage& corePlay) { UIManager::Instance().OpenPop<PopPause>(UIParam(&corePlay)); }

void AroundGame::OpenGameOver(BasePage& corePlay, bool vip) {
    if (vip) UIManager::Instance().OpenPop<PopGameOverVIP>(UIParam(&corePlay));
    else UIManager::Instance().OpenPop<PopGameOver>(UIParam(&corePlay));
}

void AroundGame::OpenResult(std::shared_ptr<SudokuGame> game) {
    UIManager::Instance().OpenPage<PageResult>(UIParam(std::move(game)));
}

}  // namespace sudoku
