/*
 * Builds the three sub-page controllers and the tab bar on one panel and keeps exactly one of them
 * current through CurPage_. Typed requests, whether from ShowPage or from the interface manager's
 * showMainTab_ callback, are turned into a controller by SubPageOf and carried out by ShowSubPage.
 * The page's show, stretch and shrink events raise the home events when home is current and move
 * the daily effects between two layers. Theme changes are passed on to the tab bar and the
 * sub-pages.
 */
#include "ui/pages/PageMain.h"

#include "runtime/screen/Screen.h"

#include "daily/CtrPageDaily.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "play/debug/DebugLog.h"
#include "play/debug/ObjectUtil.h"
#include "play/model/SudokuGame.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/screen/Screen.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/util/TypeName.h"
#include "screen/ScreenAdapter.h"
#include "storage/ui/CtrPageStatistics.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/CtrHomeTabs.h"
#include "ui/pages/CtrPageHome.h"
#include "ui/pages/IGameResultPage.h"
#include "ui/pages/PopQuit.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

void PageMain::OnBackKey(GameObject*) { UIManager::Instance().OpenPop<PopQuit>(); }

bool PageMain::IsHomeTabShowing() const { return HomeIsCurrent(); }

// The first test matters before LoadUI, when CurPage_ and ctrPageHome_ are both null and would
// otherwise compare equal.
bool PageMain::HomeIsCurrent() const {
    return CurPage_ && CurPage_ == static_cast<const PageMainBase*>(ctrPageHome_);
}

void PageMain::LoadUI() {
    BasePage::LoadUI();
    GameObject* tree = panel();
    if (!tree) return;
    if (GameObject* pure = tree->find("pureBG")) pureBG_ = runtime::Handle<runtime::Image>(pure->getComponent<runtime::Image>());
    if (!pureBG_) runtime::logError("PageMain: no pureBG image");

    ctrPageHome_ = tree->addComponent<CtrPageHome>();
    ctrPageDaily_ = tree->addComponent<CtrPageDaily>();
    ctrPageStatistics_ = tree->addComponent<CtrPageStatistics>();

    GameObject* tabs = tree->find("HomeTabs");
    if (!tabs) {
        runtime::logError("PageMain: no HomeTabs");
        tabs = tree->createChild("HomeTabs");
    }
    // The tab bar is set up before the sub-pages because their Init calls below take their tab
    // objects from it. A missing HomeTabs object is replaced by an empty child, so ctrHomeTabs_ is
    // still created.
    ctrHomeTabs_ = tabs->addComponent<CtrHomeTabs>();
    ctrHomeTabs_->Init(this);

    ctrPageHome_->Init(this, tree->find("PageHome"), ctrHomeTabs_->Home());
    ctrPageDaily_->Init(this, tree->find("PageChallenge"), ctrHomeTabs_->Daily());
    ctrPageStatistics_->Init(this, tree->find("PageStatistics"), ctrHomeTabs_->Statistic());

    // ShowSubPage hides only the page in CurPage_, which is still null here, so the other two have
    // to be hidden by hand before home is shown.
    ctrPageDaily_->Hide();
    ctrPageStatistics_->Hide();
    ShowPage<CtrPageHome>({});

    // Other areas switch tabs through the interface manager, by controller type.
    runtime::Handle<PageMain> self(this);
    // The callback stays in the manager after this method returns, so it holds a handle and does
    // nothing once the page is gone.
    UIManager::Instance().showMainTab_ = [self](const std::type_info& type, const UIParam& param) {
        if (PageMain* live = self.get()) live->ShowSubPage(live->SubPageOf(type), param);
    };
}

void PageMain::OnFirstInit() {
    BasePage::OnFirstInit();
    // Before the screen is measured there is nothing to fit to.
    if (runtime::Image* bg = bg_Img.get(); bg && ScreenAdapter::UIWidth > 0 && ScreenAdapter::UIHeight > 0)
        FitToScreen(*bg, ScreenAdapter::RealWidthHeightRate, ScreenAdapter::UIWidth, ScreenAdapter::UIHeight);
}

void PageMain::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    SetDailyEffectLayer(DailyEffectLayerTop);
}

void PageMain::OnShowEnd() {
    BasePage::OnShowEnd();
    if (HomeIsCurrent()) AppEvents::OnEnterHomePageAni.raise();
}

// OnEnterHomePage is raised here, as the page starts to come back; OnEnterHomePageAni follows in
// OnStretched. With another tab current, only a trace line is written.
void PageMain::OnStretchBegin() {
    BasePage::OnStretchBegin();
    if (HomeIsCurrent()) {
        AppEvents::OnEnterHomePage.raise();
    } else if (CurPage_) {
        DebugLog::WriteTrace("curPage" + runtime::typeNameOf(*CurPage_));
    }
}

void PageMain::OnStretched(const UIParam& param) {
    BasePage::OnStretched(param);
    SetDailyEffectLayer(DailyEffectLayerTop);
    if (HomeIsCurrent()) AppEvents::OnEnterHomePageAni.raise();
    // Back from the result of a daily game: the calendar shows the day's medal arriving.
    const auto* closing = std::any_cast<BasePage*>(&param);
    if (!closing || !*closing || !ctrPageDaily_) return;
    // This is a cast across to an interface that BasePage need not implement, so it has to be
    // dynamic; a page that is not a result page gives null. The shared pointer taken below keeps
    // the game alive only for the length of the call, and the controller receives a raw pointer.
    const auto* result = dynamic_cast<const IGameResultPage*>(*closing);
    if (!result) return;
    if (std::shared_ptr<SudokuGame> game = result->FinishedGame(); game && game->SourceID() == PuzzleSource::Daily)
        ctrPageDaily_->ShowDailyResultAnimation(game.get());
}

void PageMain::OnShrinkBegin() {
    BasePage::OnShrinkBegin();
    SetDailyEffectLayer(DailyEffectLayerCovered);
}

// OnShow and OnStretched pass 25 and OnShrinkBegin passes 10, so the effects drop as soon as
// another page starts to cover this one and rise again only when it is fully back.
void PageMain::SetDailyEffectLayer(int order) {
    if (ctrPageDaily_) ctrPageDaily_->SetEffectLayer(order);
}

void PageMain::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    // Both tab colours are stored before the tab bar and the sub-pages are themed, because
    // SetToggleTheme reads them through OnColor and OffColor and would otherwise tint with the
    // previous theme's colours.
    OnColor_ = ThemeColors::Get(t.tabSelected, theme);
    OffColor_ = ThemeColors::Get(t.tabNormal, theme);
    if (runtime::Image* pure = pureBG_.get()) pure->setColor(ThemeColors::Get(t.bg_pure, theme));
    if (runtime::Image* grid = bg_Img.get()) grid->setColor(ThemeColors::Get(t.bg_grid, theme));
    // The bands beside the interface in a wide window show the same background.
    runtime::Screen::setBackdrop(ThemeColors::Get(t.bg_pure, theme));
    // The bar under the tabs is a card of the theme, with a hairline above it.
    if (GameObject* tree = panel()) {
        if (GameObject* bar = tree->find("HomeTabs/bar"))
            if (auto* image = bar->getComponent<runtime::Image>()) image->setColor(ThemeColors::Get(t.settingItemBG, theme));
        if (GameObject* line = tree->find("HomeTabs/line"))
            if (auto* image = line->getComponent<runtime::Image>()) image->setColor(ThemeColors::Get(t.fengeLine, theme));
    }
    if (ctrHomeTabs_) ctrHomeTabs_->ApplyTheme(theme);
    if (ctrPageHome_) ctrPageHome_->SetTheme(theme);
    if (ctrPageDaily_) ctrPageDaily_->SetTheme(theme);
    if (ctrPageStatistics_) ctrPageStatistics_->SetTheme(theme);
}

void PageMain::ApplyLanguage(const std::string& language) {
    BasePage::ApplyLanguage(language);
    if (ctrPageDaily_) ctrPageDaily_->RefreshDailyLanguage();
}

// The panel fades from alpha 0 to 1 over 0.3 s, and complete runs at the end. Without a panel
// complete runs at once, so whoever waits for the show to finish is not left hanging.
void PageMain::PlayShowAnimation(UIAction complete) {
    GameObject* tree = panel();
    if (!tree) {
        if (complete) complete();
        return;
    }
    auto* group = ObjectUtil::GetOrAddComponent<runtime::CanvasGroup>(tree);
    group->setAlpha(0);
    runtime::tweens::fade(*group, 1, ShowFadeTime)->onComplete([complete] {
        if (complete) complete();
    });
}

// typeid equality matches the exact class, so a class derived from one of these would not be
// found. An unknown type is logged and gives null, which ShowSubPage ignores.
PageMainBase* PageMain::SubPageOf(const std::type_info& type) const {
    if (type == typeid(CtrPageHome)) return ctrPageHome_;
    if (type == typeid(CtrPageDaily)) return ctrPageDaily_;
    if (type == typeid(CtrPageStatistics)) return ctrPageStatistics_;
    runtime::logError("PageMain: no sub-page {}", type.name());
    return nullptr;
}

// The old tab is dimmed and its page hidden while CurPage_ still points to it; only then does
// CurPage_ change. It is already the new page when Show runs, so code called from there sees the
// right current page. Asking for the page already shown does nothing, and its param is dropped.
void PageMain::ShowSubPage(PageMainBase* page, const UIParam& param) {
    if (!page || page == CurPage_) return;
    if (CurPage_) {
        CurPage_->SetToggleTheme(false);
        CurPage_->Hide();
    }
    CurPage_ = page;
    page->Show(param);
    SetPureBackground(page == static_cast<PageMainBase*>(ctrPageHome_));
    page->SetToggleTheme(true);
    if (ctrHomeTabs_) ctrHomeTabs_->SetCurOntoggle(page->toggle());
}

// The plain background's own active flag stands for both backgrounds. Going from home to daily it
// differs from visible, so both are switched off; going on to statistics it already matches and
// the method returns. Without a plain image the grid is left alone too.
void PageMain::SetPureBackground(bool visible) {
    runtime::Image* pure = pureBG_.get();
    if (!pure || pure->gameObject()->activeSelf() == visible) return;
    if (runtime::Image* grid = bg_Img.get()) grid->gameObject()->setActive(visible);
    pure->gameObject()->setActive(visible);
}

void PageMain::GoToDailyTab() { ShowPage<CtrPageDaily>({}); }

void PageMain::PlayTodayChallenge() {
    if (ctrPageDaily_) ctrPageDaily_->PlayTodayChallenge();
}

void PageMain::ResetDailyButtonScale() {
    if (ctrPageHome_) ctrPageHome_->ResetDailyButtonScale();
}

void PageMain::AutoCompleteDaily() {
    if (ctrPageDaily_) ctrPageDaily_->AutoCompleteChallenge();
}

void PageMain::SetPanelActive(bool active) {
    if (GameObject* tree = panel()) tree->setActive(active);
}

// The current sub-page is asked at each call, so the answer changes with the tab. A null CurPage_
// or a sub-page without a counter fails the cast and gives null.
IShopCoin* PageMain::iShopCoin() {
    auto* host = dynamic_cast<IShopCoinHost*>(CurPage_);
    return host ? host->iShopCoin() : nullptr;
}

GameObject* PageMain::ShopCoinGo() {
    auto* host = dynamic_cast<IShopCoinHost*>(CurPage_);
    return host ? host->ShopCoinGo() : nullptr;
}

}  // namespace sudoku
