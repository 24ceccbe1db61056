/*
 * Shows the player's coin count, serves as the landing point for flying coins and, in one variant,
 * opens the store. The number comes from the coin item's shown count: Init reads it once, and the
 * item's update event delivers later values to SetTxt. Flights ask the bar for its icon's position
 * and call back when coins land, which plays the icon's clip. The variants add a click handler or
 * a fade-in to this base.
 */
#include "store/CtrShopCoinUI.h"

#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "store/MgrProp.h"
#include "analytics/AnalyticsLogger.h"
#include "play/page/PageCorePlay.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "store/PopStore.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/IGameResultPage.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrShopCoinUI::Init() {
    runtime::GameObject* count = gameObject()->find("Count");
    // Without the text the handle stays empty; SetTxt and SetTheme then do nothing, while the bar
    // still works as a flight target.
    countText_ = runtime::Handle<runtime::Text>(count ? count->getComponent<runtime::Text>() : nullptr);
    if (!countText_) runtime::logError("CtrShopCoinUI: no Count text");
    PropItem& coins = MgrProp::Instance().GetItem(PropType::Coin);
    // The store runs Init again on a bar it already has; the flag keeps that from doubling the
    // subscription.
    if (!subscribed_) {
        coins.OnForceUpdateItemCount.add(runtime::Delegate<void(std::int32_t)>::bind(this, &CtrShopCoinUI::OnCountChanged));
        subscribed_ = true;
    }
    // The event only reports later updates, so the first value has to be read here.
    SetTxt(coins.GetShownCount());
}

runtime::Vec3 CtrShopCoinUI::GetTargetPos() {
    runtime::GameObject* icon = gameObject()->find("Icon");
    // Without an icon, flights head for the bar itself.
    return (icon ? icon : gameObject())->rectTransform().position();
}

runtime::RectTransform* CtrShopCoinUI::GetIconRectTrans() {
    runtime::GameObject* icon = gameObject()->find("Icon");
    // There is no fallback to the bar here, unlike GetTargetPos: callers must be ready for null.
    return icon ? &icon->rectTransform() : nullptr;
}

void CtrShopCoinUI::OnCountChanged(std::int32_t shown) { SetTxt(shown); }

void CtrShopCoinUI::SetTxt(int count) {
    // Through the language service: the panel's language refresh would otherwise put back the
    // template's text.
    if (runtime::Text* text = countText_.get()) LanguageManager::Instance().ApplyText(text, std::to_string(count), true, true);
}

void CtrShopCoinUI::OnFirstFlyEnd(CollectAniType kind) {
    // The icon's collect clip: a burst of coins or a single one landed.
    runtime::GameObject* icon = gameObject()->find("Icon");
    // The clip moves the icon, so without one there is nothing to play.
    if (!icon) return;
    auto* coinAni = icon->getComponent<runtime::Animation>();
    if (!coinAni) {
        coinAni = icon->addComponent<runtime::Animation>();
        // A component added here must not start by itself; it plays only when coins land.
        coinAni->setPlayAutomatically(false);
    }
    const char* clip = kind == CollectAniType::Multiply ? "Common_collect_multi" : "Common_collect_single";
    // Each clip is added the first time it is needed and found by name afterwards.
    if (!coinAni->hasClip(clip)) coinAni->addClip(std::string("Anim/Button/") + clip, clip);
    // Stopping first makes the clip start from the beginning when more coins land while it is
    // still running.
    coinAni->stop();
    coinAni->setClip(clip);
    coinAni->play(clip);
}

void CtrShopCoinUI::SetTheme(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    if (auto* bg = gameObject()->getComponent<runtime::Image>()) bg->setColor(ThemeColors::Get(t.settingItemBG, theme));
    if (runtime::Text* text = countText_.get()) text->setColor(ThemeColors::Get(t.pageTitle, theme));
    // The add sign is optional, so bars without it are themed all the same.
    if (runtime::GameObject* add = gameObject()->find("Add"))
        if (auto* image = add->getComponent<runtime::Image>()) image->setColor(ThemeColors::Get(t.DC_Play, theme));
}

// The coin item outlives every bar: a bar that goes must stop listening.
void CtrShopCoinUI::onDestroy() {
    if (subscribed_ && MgrProp::HasInstance())
        MgrProp::Instance().GetItem(PropType::Coin).OnForceUpdateItemCount.remove(
            runtime::Delegate<void(std::int32_t)>::bind(this, &CtrShopCoinUI::OnCountChanged));
    subscribed_ = false;
}

void CtrShopCoinWithAdd::Init() {
    // The base step is still needed for the text and the subscription; this Init only adds the
    // click.
    CtrShopCoinUI::Init();
    // The click handler holds a handle instead of a bare pointer, so a tap arriving after the bar
    // is gone does nothing.
    runtime::Handle<CtrShopCoinWithAdd> self(this);
    MgrInputForClick::Get(gameObject())->onClick = [self](runtime::GameObject*) {
        if (CtrShopCoinWithAdd* bar = self.get()) bar->OnAddClick();
    };
}

void CtrShopCoinWithAdd::OnAddClick() {
    UIManager& ui = UIManager::Instance();
    BasePage* top = ui.GetTopPage();
    // The game of the session: the running one, or the one the result page shows (it is closed
    // once won, but the player is still in its session).
    std::shared_ptr<SudokuGame> game = GameManager::Instance().CurGame;
    // Only asked when no game is running. The cast gives null for other pages, and the game then
    // stays empty.
    if (!game)
        if (auto* result = dynamic_cast<IGameResultPage*>(top)) game = result->FinishedGame();
    // The event parameter is this text without a game, and the game's source as a 64-bit integer
    // with one.
    std::any source = std::string("Not available");
    if (game) source = static_cast<std::int64_t>(game->SourceID());
    // Decides two things: which event is logged and whether the store opens delayed.
    const bool home = dynamic_cast<PageMain*>(top) != nullptr;
    // On a page that is none of these three nothing is logged, but the store opens below all the
    // same.
    if (home) AnalyticsLogger::LogEvent("CL_CB_HO");
    else if (dynamic_cast<PageCorePlay*>(top)) AnalyticsLogger::LogEvent("CL_CB_GA", {{"SourceID", source}});
    else if (dynamic_cast<IGameResultPage*>(top)) AnalyticsLogger::LogEvent("CL_CB_WI", {{"SourceID", source}});
    // The home page opens its pop-ups delayed: the tap's own frame finishes first.
    ui.OpenPop<PopStore>({}, home);
}

void CtrDefaultShopCoinUI::Show(bool on) { gameObject()->setActive(on); }

void CtrDefaultShopCoinUI::ShowAni() {
    // Activated before the fade, with the alpha set to 0 right after, so the bar starts out
    // invisible and not at full strength.
    Show(true);
    auto* group = gameObject()->getComponent<runtime::CanvasGroup>();
    // The group is added on first use and found again by later calls.
    if (!group) group = gameObject()->addComponent<runtime::CanvasGroup>();
    group->setAlpha(0.0f);
    runtime::tweens::fade(*group, 1.0f, 0.5f);
}

}  // namespace sudoku
