/*
 * Puts light panels on their own layer and ties them to a mask that closes them. LoadUI wires the
 * shared mask's tap to OnClickBubbleMask, which asks the manager to hide the current panel. Show
 * loads before it picks the delay, and OnHideEnd switches the mask off after the base has run its
 * hide actions.
 */
#include "ui/framework/BaseThrowawayUI.h"

#include "play/debug/ObjectUtil.h"
#include "runtime/core/GameObject.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

runtime::GameObject* BaseThrowawayUI::GetBubbleMask() {
    UIManager& ui = UIManager::Instance();
    // A top pop-up with a mask of its own takes precedence over the shared one.
    if (BasePop* top = ui.GetTopPop())
        if (runtime::GameObject* over = top->PopMask()) return over;
    return ui.ThrowawayMask();
}

runtime::GameObject* BaseThrowawayUI::GetUIParent() { return UIManager::Instance().ThrowawayParent(); }

void BaseThrowawayUI::LoadUI() {
    BaseUI::LoadUI();
    runtime::Handle<BaseThrowawayUI> self(this);
    if (runtime::GameObject* mask = UIManager::Instance().ThrowawayMask())
        MgrInputForClick::Get(mask)->onClick = [self](runtime::GameObject* clicked) {
            if (BaseThrowawayUI* ui = self.get()) ui->OnClickBubbleMask(clicked);
        };
}

void BaseThrowawayUI::Show(const UIParam& param, bool immediately, bool delayed, UIAction complete) {
    // Loaded first, so that the first show after creation takes the delayed path.
    if (!inituied()) FirstInit();
    // enterWithLoaded holds from LoadUI until a hide ends, so later shows wait a frame only when
    // the caller asks.
    BaseUI::Show(param, immediately, delayed || enterWithLoaded(), std::move(complete));
}

void BaseThrowawayUI::OnShow(const UIParam& param) {
    BaseUI::OnShow(param);
    SetUIMaskActive(true);
    SetUIActive(true);
}

void BaseThrowawayUI::SetUIActive(bool active) {
    ObjectUtil::SetVisibleByScale(panel(), active);
    if (runtime::GameObject* mask = UIManager::Instance().ThrowawayMask()) mask->setActive(active);
}

void BaseThrowawayUI::OnHideEnd() {
    BaseUI::OnHideEnd();
    SetUIMaskActive(false);
}

void BaseThrowawayUI::OnClickBubbleMask(runtime::GameObject*) { UIManager::Instance().HideCurrentThrowaway(); }

}  // namespace sudoku
