/*
 * Connects the store's list to the pop-up life cycle. LoadUI makes sure the panel carries a
 * CtrPopStore and binds the slide animation to it; after that, this class mostly forwards: show
 * and hide animations to slide_, coin bar requests and the end of hiding to the controller. If
 * there was no panel at load time, the controller handle stays empty and the calls that depend on
 * it return null or do nothing.
 */
#include "store/PopStore.h"

#include "ads/AdPlaces.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/PopTheme.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "store/CtrPopStore.h"
#include "store/CtrShopCoinUI.h"
#include "store/MgrProp.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

using runtime::GameObject;

runtime::Image* PopStore::FindBgImage() {
    GameObject* tree = panel();
    GameObject* bg = tree ? tree->find("Content/bg") : nullptr;
    return bg ? bg->getComponent<runtime::Image>() : nullptr;
}

void PopStore::LoadUI() {
    GameClockPop::LoadUI();
    GameObject* p = panel();
    if (!p) return;
    // A controller already on the panel is reused, so there is one list per panel. The handle is
    // stored before Init runs, which makes iShopCoin() and ShopCoinGo() reach the controller from
    // then on.
    auto* ctr = p->getComponent<CtrPopStore>();
    if (!ctr) ctr = p->addComponent<CtrPopStore>();
    ctrPopStore_ = runtime::Handle<CtrPopStore>(ctr);
    ctr->Init();
    slide_.Bind(p, GetTemplatePath());
}

IShopCoin* PopStore::iShopCoin() { return ctrPopStore_ ? ctrPopStore_->iShopCoin() : nullptr; }

GameObject* PopStore::ShopCoinGo() { return ctrPopStore_ ? ctrPopStore_->ShopCoinGo() : nullptr; }

void PopStore::OnShow(const UIParam& param) {
    GameClockPop::OnShow(param);
    // A symbol, the same in every language.
    if (GameObject* x = panel() ? panel()->find("Content/Top/Close/Text") : nullptr)
        if (auto* t = x->getComponent<runtime::Text>()) t->setText("X");
}

void PopStore::OnShowEnd() {
    GameClockPop::OnShowEnd();
    AdPlaces::SetBannerShown(true);
}

void PopStore::OnHideBegin() {
    GameClockPop::OnHideBegin();
    // The page under the store decides: over the play page the banner is left alone, elsewhere it
    // goes as soon as hiding begins, before the slide out has finished.
    if (!dynamic_cast<PageCorePlay*>(UIManager::Instance().GetTopPage())) AdPlaces::SetBannerShown(false);
}

void PopStore::OnHideEnd() {
    GameClockPop::OnHideEnd();
    if (CtrPopStore* ctr = ctrPopStore_.get()) ctr->OnHideEnd();
}

void PopStore::PlayShowAnimation(UIAction complete) { slide_.Show(SHOW_TIME, std::move(complete)); }

void PopStore::PlayHideAnimation(UIAction complete) { slide_.Hide(HIDE_TIME, std::move(complete)); }

void PopStore::SetUIMaskActive(bool active) { slide_.SetMaskActive(active); }

void PopStore::OnEscapeKeyUp() { UIManager::Instance().ClosePop<PopStore>(); }

void PopStore::Dispose() {
    // The controller is told first, before the base class disposes of the pop-up it belongs to.
    if (CtrPopStore* ctr = ctrPopStore_.get()) ctr->OnDispose();
    GameClockPop::Dispose();
}

void PopStore::ApplyTheme(ThemeId theme) {
    GameClockPop::ApplyTheme(theme);
    ApplyPopTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    GameObject* p = panel();
    TintAt(p, "Content/bg", t.pop_bg, theme);
    TintAt(p, "Content/Top/Title", t.pop_title, theme);
    TintAt(p, "Content/CoinBar", t.popPause_kuang, theme);
    TintAt(p, "Content/CoinBar/Count", t.pop_title, theme);
    TintAt(p, "Content/Top/Close", t.popPause_kuang, theme);
    GameObject* items = p ? p->find("Content/Scroll/Viewport/Items") : nullptr;
    for (std::size_t i = 0; items && i < items->childCount(); ++i) {
        GameObject* row = items->child(i);
        // Each row is addressed by its name as a path below Items, so rows need distinct names to
        // get their own tint. Rows present at this moment are covered; rows added later need
        // another call.
        TintAt(items, row->name(), t.popPause_kuang, theme);
        TintAt(items, row->name() + "/Num", t.pop_title, theme);
    }
}

}  // namespace sudoku
