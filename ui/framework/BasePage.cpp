/*
 * Gives a full-screen page its own canvas and raycaster and runs its four moves. PlayTransition
 * slides this page in or out, while Shrink and Stretch move it when it is the page underneath. The
 * moves share the panel, the canvas order, the raycast switch and the playing flag, and settle
 * them in the animation's callback. Those callbacks hold a handle, so when the page is destroyed
 * during a move they do nothing, and the caller's completion isn't run either. The last methods
 * colour the page from the current theme.
 */
#include "ui/framework/BasePage.h"

#include "runtime/screen/Screen.h"

#include "ui/framework/UIManager.h"

#include "play/common/WaitUtil.h"
#include "play/debug/ObjectUtil.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/render/Color.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PanelColours.h"
#include "ui/framework/UITween.h"
#include "ui/theme/BehavThemeItemBase.h"

namespace sudoku {

runtime::GameObject* BasePage::GetMask() { return UIManager::Instance().PageMask(); }
runtime::GameObject* BasePage::GetUIParent() { return UIManager::Instance().PageParent(); }

runtime::Image* BasePage::FindBgImage() {
    runtime::GameObject* tree = panel();
    runtime::GameObject* bg = tree ? tree->find("bg") : nullptr;
    return bg ? bg->getComponent<runtime::Image>() : nullptr;
}

void BasePage::LoadUI() {
    BaseUI::LoadUI();
    if (runtime::GameObject* tree = panel()) {
        runtime::Canvas* canvas = ObjectUtil::GetOrAddComponent<runtime::Canvas>(tree);
        canvas->setOverrideSorting(true);
        pageCanvas_ = runtime::Handle<runtime::Canvas>(canvas);
        pageGraphicRaycaster_ =
            runtime::Handle<runtime::GraphicRaycaster>(ObjectUtil::GetOrAddComponent<runtime::GraphicRaycaster>(tree));
        // This works through pageCanvas_, so the handle has to be filled first; with an empty one
        // the order stays unchanged.
        SetPageCanvasLayer(SORTING_LAYER_DEFAULT);
    }
    runtime::Handle<BasePage> self(this);
    if (runtime::GameObject* back = GetBackBtn()) {
        backBtn_ = back->handle();
        MgrInputForClick::Get(back)->onClick = [self](runtime::GameObject* clicked) {
            if (BasePage* page = self.get()) page->OnBackBtnClick(clicked);
        };
    }
    if (runtime::GameObject* home = GetHomeBtn()) {
        homeBtn_ = home->handle();
        MgrInputForClick::Get(home)->onClick = [self](runtime::GameObject* clicked) {
            if (BasePage* page = self.get()) page->OnHomeBtnClick(clicked);
        };
    }
    DELAY_SHOW_FRAME = GetDelayShowFrame();
}

void BasePage::OnShow(const UIParam& param) {
    BaseUI::OnShow(param);
    if (runtime::GameObject* tree = panel()) tree->rectTransform().setLocalScale({1, 1, 1});
}

void BasePage::OnShowEnd() {
    // A longer wait asked for by GetDelayShowFrame() serves the first show: a value of 4 drops to
    // 1 here, while 0 or 1 stays.
    if (DELAY_SHOW_FRAME > 1) DELAY_SHOW_FRAME = 1;
}

int BasePage::SortingOrder() const { return pageCanvas_ ? pageCanvas_->sortingOrder() : SORTING_LAYER_DEFAULT; }

void BasePage::SetPageCanvasLayer(int order) {
    if (runtime::Canvas* canvas = pageCanvas_.get()) canvas->setSortingOrder(order);
}

void BasePage::SetRaycastEnabled(bool enabled) {
    if (runtime::GraphicRaycaster* raycaster = pageGraphicRaycaster_.get()) raycaster->setEnabled(enabled);
}

// Holds for one show: PlayTransition takes this order in place of ApplyShowLayer() and clears the
// flag.
void BasePage::SetNextShowLayer(int order) {
    tempChangeShowLayer = true;
    tempShowLayer = order;
}

void BasePage::PlayTransition(bool show, UIAction complete) {
    runtime::Handle<BasePage> self(this);
    if (show) {
        if (tempChangeShowLayer) {
            SetPageCanvasLayer(tempShowLayer);
            tempChangeShowLayer = false;
        } else {
            ApplyShowLayer();
        }
        if (runtime::GameObject* tree = panel()) tree->setAsLastSibling();
        SetUIActive(true);
        SetAniPlaying(true);
        PlayShowAnimation([self, complete] {
            BasePage* page = self.get();
            if (!page) return;
            // An earlier hide or shrink turned the raycaster off; it comes back on once the page
            // has stopped moving.
            page->SetRaycastEnabled(true);
            page->SetAniPlaying(false);
            if (complete) complete();
            page->OnShowEnd();
        });
        return;
    }
    SetRaycastEnabled(false);
    ApplyHideLayer();
    if (runtime::GameObject* tree = panel()) tree->setAsLastSibling();
    SetAniPlaying(true);
    // StretchNow waits the same number of frames, so a page leaving and a page coming back start
    // to move together when both are asked to in one frame.
    WaitUtil::Instance().WaitFrames(DELAY_STETCH_FRAME, true, [self, complete] {
        BasePage* page = self.get();
        if (!page) return;
        page->PlayHideAnimation([self, complete] {
            BasePage* p = self.get();
            if (!p) return;
            p->SetAniPlaying(false);
            if (runtime::GameObject* tree = p->panel()) tree->setAsFirstSibling();
            p->ApplyRestLayer();
            // Switched off before complete runs, so complete finds the page already hidden.
            p->SetUIActive(false);
            if (complete) complete();
        });
    });
}

void BasePage::PlayShowAnimation(UIAction complete) {
    runtime::GameObject* tree = panel();
    // With no tree there is nothing to animate, but complete still has to run, or the playing flag
    // set by PlayTransition would stay on.
    if (!tree) {
        if (complete) complete();
        return;
    }
    UITween::SlidePage(ShowTime(), *tree, true, std::move(complete));
}

void BasePage::PlayHideAnimation(UIAction complete) {
    runtime::GameObject* tree = panel();
    if (!tree) {
        if (complete) complete();
        return;
    }
    UITween::SlidePage(HideTime(), *tree, false, std::move(complete));
}

void BasePage::OnStretchBegin() {
    // The same refresh a show does: a theme or language changed while covered catches up.
    BaseUI::OnShow(param());
}

void BasePage::Shrink(bool withSlide, bool delayed, BasePage* openingPage) {
    runtime::Handle<BasePage> opening(openingPage);
    if (delayed) {
        startRoutine(DelayedShrink(runtime::Handle<BasePage>(this), withSlide, opening));
        return;
    }
    runtime::Handle<BasePage> self(this);
    ShrinkNow([self] {
        if (BasePage* p = self.get()) p->OnShrunk();
    }, withSlide, openingPage);
}

// Static, with handles as arguments: a coroutine keeps its parameters in its own frame, so the
// wait doesn't depend on either page staying alive. With an opening page whose delay is 3 it waits
// three frames; should that page be destroyed after two, the limit falls to 1 and the loop ends.
runtime::Routine BasePage::DelayedShrink(runtime::Handle<BasePage> self, bool withSlide,
                                         runtime::Handle<BasePage> openingPage) {
    InputHold hold = InputHold::Raise();  // freed with the routine, however it ends
    // The opening page's delay is read every frame: its first show may wait longer.
    for (int waited = 0; waited < (openingPage ? openingPage->DELAY_SHOW_FRAME : 1); ++waited)
        co_await runtime::nextFrame();
    hold.Release();
    if (BasePage* page = self.get())
        page->ShrinkNow([self] {
            if (BasePage* p = self.get()) p->OnShrunk();
        }, withSlide, openingPage.get());
}

void BasePage::ShrinkNow(UIAction then, bool withSlide, BasePage* openingPage) {
    SetRaycastEnabled(false);
    // Order 10 puts the page below the mask at 15, so the mask can darken it while the opening
    // page moves above both.
    SetPageCanvasLayer(SORTING_LAYER_DEFAULT);
    if (runtime::GameObject* mask = GetMask()) mask->setAsLastSibling();
    OnShrinkBegin();
    SetAniPlaying(true);
    runtime::Handle<BasePage> self(this);
    PlayShrinkAnimation(withSlide, [self, then] {
        BasePage* page = self.get();
        if (!page) return;
        page->SetAniPlaying(false);
        page->SetUIActive(false);
        if (then) then();
    }, openingPage);
}

void BasePage::PlayShrinkAnimation(bool withSlide, UIAction complete, BasePage* openingPage) {
    runtime::GameObject* tree = panel();
    // The opening page's time is used so that both animations last equally long: if it takes 0.3
    // seconds and this page 0.5, the shrink takes 0.3.
    const float seconds = openingPage ? openingPage->ShowTime() : ShowTime();
    if (!tree) {
        if (complete) complete();
        return;
    }
    UITween::ParallaxPage(seconds, *tree, GetMask(), false, withSlide, std::move(complete));
}

void BasePage::Stretch(const UIParam& param, BasePage* closingPage) {
    runtime::Handle<BasePage> self(this);
    // Copied because OnStretched() runs frames later, when the caller's param may be gone.
    UIParam copy = param;
    StretchNow([self, copy] {
        if (BasePage* p = self.get()) p->OnStretched(copy);
    }, closingPage);
}

void BasePage::StretchNow(UIAction then, BasePage* closingPage) {
    SetUIActive(true);
    // Refreshed before the movement starts, so the page comes into view with its current look.
    OnStretchBegin();
    SetAniPlaying(true);
    runtime::Handle<BasePage> self(this);
    // The closing page may be destroyed during the wait; the stretch then falls back to this
    // page's own HideTime().
    runtime::Handle<BasePage> closing(closingPage);
    WaitUtil::Instance().WaitFrames(DELAY_STETCH_FRAME, true, [self, closing, then] {
        BasePage* page = self.get();
        if (!page) return;
        page->PlayStretchAnimation([self, then] {
            BasePage* p = self.get();
            if (!p) return;
            p->SetRaycastEnabled(true);
            p->SetAniPlaying(false);
            // Raised at the end of the move, because until then the page has to stay below the
            // mask and the closing page.
            p->SetPageCanvasLayer(SORTING_LAYER_SHOW);
            if (runtime::GameObject* tree = p->panel()) tree->setAsLastSibling();
            if (then) then();
        }, closing.get());
    });
}

void BasePage::PlayStretchAnimation(UIAction complete, BasePage* closingPage) {
    runtime::GameObject* tree = panel();
    const float seconds = closingPage ? closingPage->HideTime() : HideTime();
    if (!tree) {
        if (complete) complete();
        return;
    }
    UITween::ParallaxPage(seconds, *tree, GetMask(), true, true, std::move(complete));
}

void BasePage::OnBackBtnClick(runtime::GameObject*) { UIManager::Instance().Back(UIParam(this)); }

void BasePage::OnHomeBtnClick(runtime::GameObject*) {
    UIManager& ui = UIManager::Instance();
    ui.ResetPagesTo(this);
    ui.Back(UIParam(this));
}

void BasePage::FitToScreen(runtime::Image& image, float screenRate, float uiWidth, float uiHeight) {
    auto& rect = image.rectTransform();
    const runtime::Vec2 size = rect.rect().size();
    if (size.x <= 0 || size.y <= 0) return;
    // screenRate is width over height. A 1000 x 2000 picture has 0.5; on a 1200 x 2000 interface
    // with 0.6 it is scaled by 1200 / 1000 = 1.2 and drawn 1200 x 2400, so the excess falls
    // outside and no edge stays bare. The check above keeps zero sizes out of these divisions.
    const float scale = screenRate > size.x / size.y ? uiWidth / size.x : uiHeight / size.y;
    rect.setLocalScale({scale, scale, scale});
}

void BasePage::TintGraphic(runtime::GameObject* target, const std::string& colourText) {
    // An object with its own theme component is left to that component.
    if (!target || target->getComponent<BehavThemeItemBase>()) return;
    auto* graphic = target->getComponent<runtime::Graphic>();
    if (!graphic) return;
    // Text that can't be parsed makes the graphic fully transparent instead of keeping its old
    // colour.
    if (auto colour = runtime::parseHtmlColor(colourText)) graphic->setColor(*colour);
    else graphic->setColor(runtime::Color::clear());
}

void BasePage::ApplyHeaderTheme(ThemeId theme) {
    // The theme's number indexes the colour tables, so each theme needs an entry in every table
    // used here.
    const int i = static_cast<int>(theme);
    if (runtime::GameObject* tree = panel()) TintGraphic(tree->find("Top/Title"), PanelColours::Current().pageTitle[i]);
    if (runtime::GameObject* back = BackBtn()) TintGraphic(back->find("Image"), PanelColours::Current().commonIcon[i]);
}

void BasePage::ApplyPageTheme(ThemeId theme) {
    ApplyHeaderTheme(theme);
    const std::string& background = PanelColours::Current().pageBG[static_cast<int>(theme)];
    if (runtime::Image* bg = bg_Img.get()) TintGraphic(bg->gameObject(), background);
    // The bands beside the interface in a wide window show the same background.
    if (auto colour = runtime::parseHtmlColor(background)) runtime::Screen::setBackdrop(*colour);
}

}  // namespace sudoku
