/*
 * Connects the picture carousel with the arrows. A click only asks the carousel to move; its
 * content-changed event then updates the buttons through OnContentChanged. LoadUI must have found
 * the carousel before OnShow can rewind it.
 */
#include "play/start/PageHowToPlay.h"

#include "runtime/log/Log.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PanelColours.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/CarouselFigure.h"

namespace sudoku {

using runtime::GameObject;

void PageHowToPlay::LoadUI() {
    BasePage::LoadUI();
    GameObject* p = panel();
    GameObject* view = p->find("Center/Scroll View");
    cf_ = runtime::Handle<CarouselFigure>(CarouselFigure::OnScrollView(view));
    if (!cf_) {
        runtime::logError("PageHowToPlay: no Center/Scroll View");
        // Without the carousel the arrows are left unwired, and OnShow skips the rewind.
        return;
    }
    cf_->Init(totalCount, 0, false);
    cf_->OnContentChanged.addListener([this](int i) { OnContentChanged(i); });
    leftBtn_ = runtime::Handle<GameObject>(p->find("leftArrow"));
    rightBtn_ = runtime::Handle<GameObject>(p->find("rightArrow"));
    // The done button is a child of the right arrow but gets its own click handler, so closing
    // stays separate from stepping.
    doneBtn_ = runtime::Handle<GameObject>(rightBtn_ ? rightBtn_->find("Text") : nullptr);
    if (leftBtn_)
        MgrInputForClick::Get(leftBtn_.get())->onClick = [this](GameObject*) {
            if (cf_ && cf_->CurPosIndex() > 0) cf_->MoveToPos(cf_->CurPosIndex() - 1, -1.0f, false);
        };
    if (rightBtn_)
        MgrInputForClick::Get(rightBtn_.get())->onClick = [this](GameObject*) {
            // On the last picture, index 2 of 3, the arrow's own handler does nothing.
            if (cf_ && cf_->CurPosIndex() < totalCount - 1) cf_->MoveToPos(cf_->CurPosIndex() + 1, -1.0f, false);
        };
    if (doneBtn_) MgrInputForClick::Get(doneBtn_.get())->onClick = [this](GameObject* clicked) { OnBackBtnClick(clicked); };
    if (leftBtn_) leftBtn_->setActive(false);
}

void PageHowToPlay::OnContentChanged(int index) {
    if (leftBtn_) leftBtn_->setActive(index != 0);
    GameObject* arrow = rightBtn_ ? rightBtn_->find("Image") : nullptr;
    // The arrow image and the done text swap, so exactly one of them shows.
    const bool last = index == totalCount - 1;
    if (arrow) arrow->setActive(!last);
    if (doneBtn_) doneBtn_->setActive(last);
}

void PageHowToPlay::OnShow(const UIParam& param) {
    BasePage::OnShow(param);
    if (cf_) {
        cf_->MoveToPos(0, 0.0f, false);
        // Called directly so the buttons match the first picture even if the move reports no
        // change.
        OnContentChanged(0);
    }
}

void PageHowToPlay::ApplyTheme(ThemeId theme) {
    BasePage::ApplyTheme(theme);
    ApplyPageTheme(theme);
    // The tint is looked up by the theme's number, so pageBG must follow the order of ThemeId.
    if (GameObject* top = panel() ? panel()->find("Top") : nullptr)
        TintGraphic(top, PanelColours::Current().pageBG[static_cast<int>(theme)]);
}

}  // namespace sudoku
