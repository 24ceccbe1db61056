/*
 * Two pop-ups for a lost game share one base, which handles New Game, Restart and the handle to
 * the play page, while each concrete pop-up adds its own way to a second chance and its own
 * closing. Second chances, whether bought, watched or free, end in the shared Revive, which acts
 * on the page through CorePlayLinks and then closes the pop-up. The handlers look the game up in
 * GameManager at the click, so they act on the game that is current then.
 */
#include "play/popups/PopGameOver.h"

#include <memory>

#include "analytics/AnalyticsLogger.h"
#include "play/model/SudokuGame.h"
#include "play/popups/CorePlayLinks.h"
#include "play/popups/NewGameChoice.h"
#include "play/popups/PopTheme.h"
#include "play/services/GameAnalytics.h"
#include "play/services/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/MgrConfigStore.h"
#include "store/MgrProp.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PopButtons.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/HomeLinks.h"

namespace sudoku {

using runtime::GameObject;

namespace {

SudokuGame* currentGame() { return GameManager::Instance().CurGame.get(); }

}  // namespace

// Both LoadUI overrides call this after BasePop::LoadUI. The template argument is spelled out
// because the handlers are members of the base, not of the concrete pop-up.
void PopGameOverBase::WireCommon() {
    WirePopButton<PopGameOverBase>(*this, "Bottom/NewGame", &PopGameOverBase::OnNewGame);
    WirePopButton<PopGameOverBase>(*this, "Bottom/Restart", &PopGameOverBase::OnRestart);
}

void PopGameOverBase::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    // The cast matches only a parameter stored as exactly BasePage*; a pointer stored under its
    // derived type does not match, and the handle then keeps its earlier value.
    if (const auto* page = std::any_cast<BasePage*>(&param)) corePlay_ = runtime::Handle<BasePage>(*page);
}

void PopGameOverBase::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    // One list serves both pop-ups, since TintAt skips a path that the panel does not have.
    ThemeAroundGamePop(*this, theme, {"Bottom/NewGame", "Bottom/Restart"}, {"Center/NotVIP/Text", "Center/VIP/Text"});
}

// With no Revive link set, the pop-up just closes. CloseSelf is virtual because ClosePop needs the
// concrete pop-up type.
void PopGameOverBase::Revive() {
    if (CorePlayLinks::Revive) CorePlayLinks::Revive();
    CloseSelf(false);
}

void PopGameOverBase::OnRestart() {
    GameManager& games = GameManager::Instance();
    // The lost game counts as lost before it starts again.
    games.FinishLostGame();
    GameAnalytics::LogGameEvent("WR_R", currentGame());
    if (CorePlayLinks::Restart) CorePlayLinks::Restart();
    CloseSelf(false);
}

void PopGameOverBase::OnNewGame() {
    GameAnalytics::LogGameEvent("P_NG", currentGame());
    // OpenNewGameChoice hides the pop-up by its type, so the concrete class has to be found here.
    // For an ordinary game the pop-up stays under the difficulty choice and is hidden only once a
    // difficulty is picked.
    if (dynamic_cast<PopGameOverVIP*>(this)) OpenNewGameChoice<PopGameOverVIP>();
    else OpenNewGameChoice<PopGameOver>();
}

// ---- PopGameOver ----

int PopGameOver::SecondChanceCost() { return MgrConfigStore::Instance().configStore.SecondChanceCost; }

void PopGameOver::LoadUI() {
    BasePop::LoadUI();
    WireCommon();
    WirePopButton(*this, "Center/NotVIP/InspireBtnGameOver/SecondChance", &PopGameOver::OnVideoSecondChance);
    WirePopButton(*this, "Center/NotVIP/PurchaseSecondChance", &PopGameOver::OnCoinSecondChance);
    if (GameObject* price = panel() ? panel()->find("Center/NotVIP/PurchaseSecondChance/Price") : nullptr)
        if (auto* t = price->getComponent<runtime::Text>()) t->setText(std::to_string(SecondChanceCost()));
}

void PopGameOver::OnShow(const UIParam& param) {
    PopGameOverBase::OnShow(param);
    GameObject* note = panel() ? panel()->find("Center/NotVIP/Text") : nullptr;
    if (auto* t = note ? note->getComponent<runtime::Text>() : nullptr)
        LanguageManager::Instance().ApplyText(t, "You can get {0} with coins or by watching a video!", false, true,
                                              {BehavApplyLanguage::Translate("Second Chance")});
}

void PopGameOver::OnVideoSecondChance() {
    AnalyticsLogger::LogEvent("CL_GO_RV", {{"Current coin", MgrProp::Instance().GetCoin()}});
    GameAnalytics::LogGameEvent("WR_S", currentGame());
    if (!AroundGameServices::PlayRewardVideo) return;
    // The reward and the closing arrive in separate callbacks after this method has returned, so
    // they share the flag on the heap. The reward only sets it; the game revives when the video
    // has gone.
    auto rewarded = std::make_shared<bool>(false);
    // The pop-up may be gone by the time the video closes, so the callback goes through a handle
    // and not through this.
    runtime::Handle<PopGameOver> self(this);
    AroundGameServices::PlayRewardVideo(
        kPlacement, [rewarded] { *rewarded = true; },
        [rewarded, self] {
            // Closed before the end, the game stays lost and the pop-up stays.
            if (*rewarded)
                if (PopGameOver* live = self.get()) live->Revive();
        });
}

void PopGameOver::OnCoinSecondChance() {
    MgrProp& props = MgrProp::Instance();
    AnalyticsLogger::LogEvent("CL_GO_CO", {{"Current coin", props.GetCoin()}});
    // Spend both pays and reports success: at a cost of 100, a player with 60 coins gets false and
    // is sent to the store.
    if (props.Spend(PropType::Coin, SecondChanceCost())) {
        Revive();
        return;
    }
    // Not enough coins: the store opens on top and the game stays lost.
    HomeLinks::OpenStore();
}

void PopGameOver::CloseSelf(bool immediately) { UIManager::Instance().ClosePop<PopGameOver>({}, immediately); }

// ---- PopGameOverVIP ----

void PopGameOverVIP::LoadUI() {
    BasePop::LoadUI();
    WireCommon();
    WirePopButton(*this, "Center/VIP/SecondChanceFree", &PopGameOverVIP::OnFreeSecondChance);
}

void PopGameOverVIP::CloseSelf(bool immediately) { UIManager::Instance().ClosePop<PopGameOverVIP>({}, immediately); }

}  // namespace sudoku
