#pragma once
// Full-screen pages. Opening a page slides it in from the right while the page under it drifts
// left behind the darkening page mask; closing slides it out while the page under it comes
// back. Each page draws on its own canvas with an overriding sort order: 10 at rest, 25 while
// showing, hiding or on top, with the page mask at 15 between them.
#include <string>

#include "ui/framework/BaseUI.h"

namespace runtime {
class Canvas;
class GraphicRaycaster;
class Graphic;
}  // namespace runtime

namespace sudoku {

class BasePage : public BaseUI {
public:
    static constexpr int SORTING_LAYER_PAGEMASK = 15;
    static constexpr int SORTING_LAYER_DEFAULT = 10;
    static constexpr int SORTING_LAYER_SHOW = 25;
    static constexpr int SORTING_LAYER_Hide = 10;
    static constexpr int DELAY_STETCH_FRAME = 1;

    runtime::GameObject* GetMask() override;
    runtime::GameObject* GetUIParent() override;
    runtime::Image* FindBgImage() override;
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnShowEnd() override;
    void PlayTransition(bool show, UIAction complete) override;
    void PlayShowAnimation(UIAction complete) override;
    void PlayHideAnimation(UIAction complete) override;

    virtual float ShowTime() const { return 0.5f; }
    virtual float HideTime() const { return 0.5f; }
    virtual int GetDelayShowFrame() { return 1; }
    virtual runtime::GameObject* GetBackBtn() { return nullptr; }
    virtual runtime::GameObject* GetHomeBtn() { return nullptr; }
    virtual void ApplyShowLayer() { SetPageCanvasLayer(SORTING_LAYER_SHOW); }
    virtual void ApplyHideLayer() { SetPageCanvasLayer(SORTING_LAYER_SHOW); }
    virtual void ApplyRestLayer() { SetPageCanvasLayer(SORTING_LAYER_DEFAULT); }
    virtual void PlayStretchAnimation(UIAction complete, BasePage* closingPage);
    virtual void PlayShrinkAnimation(bool withSlide, UIAction complete, BasePage* openingPage);
    virtual void SetPageCanvasLayer(int order);
    virtual void OnStretched(const UIParam&) {}
    virtual void OnShrunk() {}
    virtual void OnStretchBegin();
    virtual void OnShrinkBegin() {}
    virtual void OnBackBtnClick(runtime::GameObject* clicked);
    virtual void OnHomeBtnClick(runtime::GameObject* clicked);

    // What the back key does when this page is on top and nothing covers it.
    virtual void OnBackKey(runtime::GameObject* clicked) { OnBackBtnClick(clicked); }
    // Whether the page shows the home screen (the main page on its home tab).
    virtual bool IsHomeTabShowing() const { return false; }

    void Stretch(const UIParam& param, BasePage* closingPage);
    void Shrink(bool withSlide, bool delayed, BasePage* openingPage);
    void SetNextShowLayer(int order);
    void SetRaycastEnabled(bool enabled);
    // Scales a picture uniformly so that it covers the screen.
    static void FitToScreen(runtime::Image& image, float screenRate, float uiWidth, float uiHeight);
    void ApplyPageTheme(ThemeId theme);
    void ApplyHeaderTheme(ThemeId theme);
    static void TintGraphic(runtime::GameObject* target, const std::string& colourText);
    // The page list becomes main page, the page of type T, this page; then this page closes.
    template <typename T>
    void GoBackVia();

    runtime::GameObject* BackBtn() const { return backBtn_.get(); }
    runtime::GameObject* HomeBtn() const { return homeBtn_.get(); }
    runtime::Canvas* pageCanvas() const { return pageCanvas_.get(); }
    int SortingOrder() const;

private:
    void ShrinkNow(UIAction then, bool withSlide, BasePage* openingPage);
    void StretchNow(UIAction then, BasePage* closingPage);
    static runtime::Routine DelayedShrink(runtime::Handle<BasePage> self, bool withSlide,
                                          runtime::Handle<BasePage> openingPage);

    runtime::Handle<runtime::GameObject> backBtn_, homeBtn_;
    runtime::Handle<runtime::Canvas> pageCanvas_;
    runtime::Handle<runtime::GraphicRaycaster> pageGraphicRaycaster_;
    bool tempChangeShowLayer = false;
    int tempShowLayer = SORTING_LAYER_SHOW;
};

}  // namespace sudoku

