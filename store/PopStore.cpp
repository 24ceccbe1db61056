#include "store/PopStore.h"

#include "ads/AdPlaces.h"
#include "play/debug/ObjectUtil.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/PopTheme.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "store/CtrPopStore.h"
#include "store/CtrShopCoinUI.h"
#include "store/MgrProp.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITween.h"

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
    auto* ctr = p->getComponent<CtrPopStore>();
    if (!ctr) ctr = p->addComponent<CtrPopStore>();
    ctrPopStore_ = runtime::Handle<CtrPopStore>(ctr);
    ctr->Init();
    if (GameObject* mask = p->find("mask")) maskCg_ = runtime::Handle<runtime::CanvasGroup>(ObjectUtil::GetOrAddComponent<runtime::CanvasGroup>(mask));
    else runtime::logError("{} has no mask", GetTemplatePath());
    if (GameObject* c = p->find("Content")) content_ = c->handle();
    else runtime::logError("{} has no Content", GetTemplatePath());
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
    if (!dynamic_cast<PageCorePlay*>(UIManager::Instance().GetTopPage())) AdPlaces::SetBannerShown(false);
}

void PopStore::OnHideEnd() {
    GameClockPop::OnHideEnd();
    if (CtrPopStore* ctr = ctrPopStore_.get()) ctr->OnHideEnd();
}

void PopStore::PlayShowAnimation(UIAction complete) {
    GameObject* c = content_.get();
    if (!c) {
        if (complete) complete();
        return;
    }
    SetUIMaskActive(true);
    if (runtime::CanvasGroup* mask = maskCg_.get()) {
        mask->setAlpha(0.0f);
        UITween::FadeTo(*mask, 1.0f, SHOW_TIME);
    }
    UITween::SlidePage(SHOW_TIME, *c, true, std::move(complete));
}

void PopStore::PlayHideAnimation(UIAction complete) {
    GameObject* c = content_.get();
    if (!c) {
        if (complete) complete();
        return;
    }
    if (runtime::CanvasGroup* mask = maskCg_.get()) UITween::FadeTo(*mask, 0.0f, HIDE_TIME);
    UITween::SlidePage(HIDE_TIME, *c, false, std::move(complete));
}

void PopStore::SetUIMaskActive(bool active) {
    if (runtime::CanvasGroup* mask = maskCg_.get()) mask->gameObject()->setActive(active);
}

void PopStore::OnEscapeKeyUp() { UIManager::Instance().ClosePop<PopStore>(); }

void PopStore::Dispose() {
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
        TintAt(items, row->name(), t.popPause_kuang, theme);
        TintAt(items, row->name() + "/Num", t.pop_title, theme);
    }
}

}  // namespace sudoku
