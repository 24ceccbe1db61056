#include "store/CtrTurnPlateButton.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Image.h"
#include "ui/framework/MgrInput.h"
#include "ui/pages/HomeLinks.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrTurnPlateButton::InitUI() {
    runtime::Handle<CtrTurnPlateButton> self(this);
    MgrInputForClick::Get(gameObject())->onClick = [self](runtime::GameObject*) {
        if (CtrTurnPlateButton* live = self.get()) live->OnClick();
    };
}

void CtrTurnPlateButton::OnClick() { HomeLinks::ShowNotAvailable("Lucky wheel"); }

void CtrTurnPlateButton::OnAppear() {
    appearing_ = true;
    ++appearances_;
}

void CtrTurnPlateButton::OnDisappear() { appearing_ = false; }

void CtrTurnPlateButton::SetTheme(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    if (auto* bg = gameObject()->getComponent<runtime::Image>()) bg->setColor(ThemeColors::Get(t.settingItemBG, theme));
    if (runtime::GameObject* icon = gameObject()->find("Image"))
        if (auto* image = icon->getComponent<runtime::Image>()) image->setColor(ThemeColors::Get(t.top3Icon, theme));
}

}  // namespace sudoku
