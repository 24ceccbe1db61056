/*
 * Gives the sub-pages their shared show, hide and tab tinting, holding the page root and tab by
 * handle so that a missing object is skipped.
 */
#include "ui/pages/PageMainBase.h"

#include "runtime/core/GameObject.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/pages/CtrHomeTabs.h"
#include "ui/pages/PageMain.h"

namespace sudoku {

void PageMainBase::Init(PageMain* main, runtime::GameObject* page, runtime::GameObject* toggle) {
    ctrMainPage_ = main;
    page_ = page ? page->handle() : runtime::Handle<runtime::GameObject>();
    toggle_ = toggle ? toggle->handle() : runtime::Handle<runtime::GameObject>();
}

// This method only reads inited; InitUI has to set it, or the content is built again on the next
// Show. The theme follows InitUI because it needs the built content.
void PageMainBase::Show(const UIParam&) {
    if (!inited) {
        InitUI();
        SetTheme(UIEnvironment::CurrentTheme());
    }
    if (runtime::GameObject* p = page()) p->setActive(true);
}

void PageMainBase::Hide() {
    if (runtime::GameObject* p = page()) p->setActive(false);
}

void PageMainBase::SetToggleTheme(bool on) {
    if (!ctrMainPage_) return;
    CtrHomeTabs::TintTab(toggle(), on ? ctrMainPage_->OnColor() : ctrMainPage_->OffColor());
}

}  // namespace sudoku
