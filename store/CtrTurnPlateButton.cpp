/*
 * Shows one of two looks on a single button, or hides it, depending on whether a wheel spin is
 * left and whether a rewarded video is ready. RefreshButton sets the two look flags and applies
 * them at once. While the page is showing, update polls through CheckSwitch, and a difference
 * starts SwitchRoutine, which calls RefreshButton halfway through its animation. The tap handler
 * reads the same flags to pick the wheel pop-up or the free-coin path. InitUI has to come first,
 * as it attaches that handler and hides both looks.
 */
#include "store/CtrTurnPlateButton.h"

#include "ads/AdPlaces.h"
#include "ads/MgrRewardedVideo.h"
#include "analytics/AnalyticsLogger.h"
#include "play/page/PageCorePlay.h"
#include "runtime/core/GameObject.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Image.h"
#include "store/CoinPackGrant.h"
#include "store/MgrProp.h"
#include "store/MgrTurnPlate.h"
#include "store/PopFreeGift.h"
#include "store/PopTurnPlate.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {
bool VideoReady() { return MgrRewardedVideo::Exists() && MgrRewardedVideo::Instance().IsRewardedVideoReady(); }
}  // namespace

std::string TurnPlateCurrentPage() {
    if (!UIManager::Exists()) return {};
    BasePage* top = UIManager::Instance().GetTopPage();
    if (dynamic_cast<PageMain*>(top)) return "PageMain";
    if (dynamic_cast<PageCorePlay*>(top)) return "PageCorePlay";
    return {};
}

runtime::GameObject* CtrTurnPlateButton::turnPlate() const { return gameObject()->find("Image"); }
runtime::GameObject* CtrTurnPlateButton::affordGold() const { return gameObject()->find("AffordGold"); }

void CtrTurnPlateButton::InitUI() {
    // The click handler holds a handle instead of this, so a tap that arrives after the button is
    // destroyed does nothing.
    runtime::Handle<CtrTurnPlateButton> self(this);
    // One tap area for both looks; the look shown decides.
    MgrInputForClick::Get(gameObject())->onClick = [self](runtime::GameObject*) {
        CtrTurnPlateButton* live = self.get();
        if (!live) return;
        if (live->showingTurnPlate_) live->OnTurnPlateClick();
        else if (live->showingAffordGold_) live->OnAffordGoldClick();
    };
    showingTurnPlate_ = showingAffordGold_ = false;
    if (runtime::GameObject* t = turnPlate()) t->setActive(false);
    if (runtime::GameObject* a = affordGold()) a->setActive(false);
}

void CtrTurnPlateButton::OnAppear() {
    appearing_ = true;
    ++appearances_;
    PlayIconReset();
    RefreshButton();
}

void CtrTurnPlateButton::OnDisappear() { appearing_ = false; }

void CtrTurnPlateButton::RefreshButton() {
    const bool canRoll = MgrTurnPlate::Exists() && MgrTurnPlate::Instance().CanRoll();
    showingTurnPlate_ = canRoll;
    showingAffordGold_ = !canRoll && VideoReady();
    if (runtime::GameObject* t = turnPlate()) t->setActive(showingTurnPlate_);
    if (runtime::GameObject* a = affordGold()) a->setActive(showingAffordGold_);
    // With neither look the button is not there at all (nor tappable).
    if (auto* bg = gameObject()->getComponent<runtime::Image>()) bg->setEnabled(showingTurnPlate_ || showingAffordGold_);
}

void CtrTurnPlateButton::update() {
    if (appearing_) CheckSwitch();
}

void CtrTurnPlateButton::CheckSwitch() {
    const bool canRoll = MgrTurnPlate::Exists() && MgrTurnPlate::Instance().CanRoll();
    // Returns when the flags already match. With a spin left only the wheel flag matters; without
    // one, the wheel must be off and the coin flag must equal the video state. For example, no
    // spin, coin look shown and the video gone gives true against false, so a switch starts.
    if (canRoll ? showingTurnPlate_ : (!showingTurnPlate_ && showingAffordGold_ == VideoReady())) return;
    // update comes here every frame while appearing, so switching_ keeps a second routine from
    // starting until the first has run both halves, about 0.36 seconds.
    if (switching_ || !gameObject()->activeInHierarchy()) return;
    switching_ = true;
    // On the managers' host, so a page hidden mid-switch does not leave it half done.
    SingletonBase::StartRoutine(SwitchRoutine(runtime::Handle<CtrTurnPlateButton>(this)));
}

runtime::Routine CtrTurnPlateButton::SwitchRoutine(runtime::Handle<CtrTurnPlateButton> self) {
    if (CtrTurnPlateButton* b = self.get()) runtime::tweens::scale(*b->gameObject(), 0.0f, SwitchSeconds)->setEase(runtime::Ease::InBack);
    co_await runtime::seconds(SwitchSeconds);
    if (CtrTurnPlateButton* b = self.get()) {
        // The look changes while the button is shrunk to nothing. RefreshButton asks for the state
        // again, so it applies what holds now, not what held when the switch began.
        b->RefreshButton();
        runtime::tweens::scale(*b->gameObject(), 1.0f, SwitchSeconds)->setEase(runtime::Ease::OutBack);
    }
    co_await runtime::seconds(SwitchSeconds);
    if (CtrTurnPlateButton* b = self.get()) {
        b->PlayIconReset();
        b->switching_ = false;
    }
}

void CtrTurnPlateButton::PlayIconReset() {
    runtime::tweens::kill(&gameObject()->rectTransform());
    gameObject()->rectTransform().setLocalScale({1, 1, 1});
}

void CtrTurnPlateButton::OnTurnPlateClick() {
    const std::string page = TurnPlateCurrentPage();
    if (!page.empty()) AnalyticsLogger::LogEvent("CL_GA_TU", {{"Current page", page}});
    UIManager::Instance().OpenPop<PopTurnPlate>();
}

void CtrTurnPlateButton::OnAffordGoldClick() {
    const std::string page = TurnPlateCurrentPage();
    if (!page.empty()) AnalyticsLogger::LogEvent("CL_GA_FC", {{"Current page", page}});
    else AnalyticsLogger::LogEvent("CL_GA_FC");
    if (!VideoReady()) return;
    if (!MgrTurnPlate::Instance().DontShowAgain()) {
        UIManager::Instance().OpenPop<PopFreeGiftTurnPlate>();
        return;
    }
    // The amount is read before the video starts and carried into the callback, so the coins added
    // and the coins flown are the same number.
    const int coins = MgrTurnPlate::Instance().FreeCoinNum();
    // Both callbacks share this flag. The first marks the reward as earned and the second pays
    // only if it is set, so a video that ends without a reward adds nothing.
    auto rewarded = std::make_shared<bool>(false);
    AdPlaces::ShowRewardedVideo(
        "VFCB", [rewarded] { *rewarded = true; },
        [rewarded, coins] {
            if (!*rewarded) return;
            MgrProp::Instance().AddWithCache(PropType::Coin, coins);
            FlyGrantedCoins(coins);
        });
}

void CtrTurnPlateButton::SetTheme(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    if (auto* bg = gameObject()->getComponent<runtime::Image>()) bg->setColor(ThemeColors::Get(t.settingItemBG, theme));
    if (runtime::GameObject* icon = gameObject()->find("Image"))
        if (auto* image = icon->getComponent<runtime::Image>()) image->setColor(ThemeColors::Get(t.top3Icon, theme));
}

}  // namespace sudoku
