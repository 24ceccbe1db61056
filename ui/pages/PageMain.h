#pragma once
// The home screen, at the bottom of the page stack for the whole run. Three sub-pages share its
// panel (home, daily challenge, statistics); a tab bar at the bottom switches between them at
// once, with no page transition. The plain and the grid backgrounds show only under the home
// sub-page. The back key asks whether to quit.
#include <typeinfo>

#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"
#include "ui/animation/FlyObjects.h"
#include "ui/framework/BasePage.h"

namespace runtime {
class Image;
}

namespace sudoku {

class CtrHomeTabs;
class CtrPageDaily;
class CtrPageHome;
class CtrPageStatistics;
class PageMainBase;

class PageMain : public BasePage, public IShopCoinHost {
public:
    // The daily sub-page's effects sit with the page: above it while it is on top, level with
    // it while another page covers it.
    static constexpr int DailyEffectLayerTop = 25;
    static constexpr int DailyEffectLayerCovered = 10;
    static constexpr float ShowFadeTime = 0.3f;

    std::string GetTemplatePath() override { return "UI/PageMain"; }
    bool IsHomeTabShowing() const override;
    void OnBackKey(runtime::GameObject* clicked) override;

    void LoadUI() override;
    void OnFirstInit() override;
    void OnShow(const UIParam& param) override;
    void OnShowEnd() override;
    void OnStretchBegin() override;
    void OnStretched(const UIParam& param) override;
    void OnShrinkBegin() override;
    void ApplyTheme(ThemeId theme) override;
    void ApplyLanguage(const std::string& language) override;
    void PlayShowAnimation(UIAction complete) override;

    // Shows the sub-page whose controller is of type T; the one already shown stays as it is.
    template <typename T>
    void ShowPage(const UIParam& param) {
        ShowSubPage(SubPageOf(typeid(T)), param);
    }
    void SetPureBackground(bool visible);
    void GoToDailyTab();
    void PlayTodayChallenge();
    void ResetDailyButtonScale();
    void AutoCompleteDaily();
    void SetPanelActive(bool active);

    // ---- The coin counter of the shown sub-page, when it has one ----
    IShopCoin* iShopCoin() override;
    runtime::GameObject* ShopCoinGo() override;

    PageMainBase* CurPage() const { return CurPage_; }
    void SetCurPage(PageMainBase* page) { CurPage_ = page; }
    const runtime::Color& OnColor() const { return OnColor_; }
    const runtime::Color& OffColor() const { return OffColor_; }
    void SetOnColor(const runtime::Color& c) { OnColor_ = c; }
    void SetOffColor(const runtime::Color& c) { OffColor_ = c; }

    CtrPageHome* ctrPageHome() const { return ctrPageHome_; }
    CtrPageDaily* ctrPageDaily() const { return ctrPageDaily_; }
    CtrPageStatistics* ctrPageStatistics() const { return ctrPageStatistics_; }
    CtrHomeTabs* ctrHomeTabs() const { return ctrHomeTabs_; }
    runtime::Image* pureBG() const { return pureBG_.get(); }

private:
    PageMainBase* SubPageOf(const std::type_info& type) const;
    void ShowSubPage(PageMainBase* page, const UIParam& param);
    bool HomeIsCurrent() const;
    void SetDailyEffectLayer(int order);

    // Components on this page's own panel: they live exactly as long as it does.
    CtrPageHome* ctrPageHome_ = nullptr;
    CtrPageDaily* ctrPageDaily_ = nullptr;
    CtrPageStatistics* ctrPageStatistics_ = nullptr;
    CtrHomeTabs* ctrHomeTabs_ = nullptr;
    PageMainBase* CurPage_ = nullptr;
    runtime::Handle<runtime::Image> pureBG_;
    runtime::Color OnColor_ = runtime::Color::white();
    runtime::Color OffColor_ = runtime::Color::white();
};

}  // namespace sudoku
