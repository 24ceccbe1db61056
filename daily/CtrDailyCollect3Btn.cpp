/*
 * Switches a button's look between its ad and no-ad states by recolouring. SetHasAdState paints
 * background and icon through SetTheme, while SetNoAdState repaints the background alone and
 * leaves the icon's colour as it was.
 */
#include "daily/CtrDailyCollect3Btn.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Image.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrDailyCollect3Btn::Init() {
    btnBg = runtime::Handle<runtime::Image>(getComponent<runtime::Image>());
    runtime::GameObject* icon = gameObject()->find("Text/Image");
    // The icon is optional: without a "Text/Image" child the handle stays empty and SetTheme skips
    // it.
    adIcon = runtime::Handle<runtime::Image>(icon ? icon->getComponent<runtime::Image>() : nullptr);
    InitState();
}

void CtrDailyCollect3Btn::SetHasAdState() { SetTheme(UIEnvironment::CurrentTheme()); }

void CtrDailyCollect3Btn::SetNoAdState() {
    if (runtime::Image* bg = btnBg.get())
        bg->setColor(ThemeColors::Get(ThemeColors::Table().noAdBtnBG, UIEnvironment::CurrentTheme()));
}

// Paints the ad look whatever the current state, so the no-ad background returns only with another
// SetNoAdState.
void CtrDailyCollect3Btn::SetTheme(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    if (runtime::Image* icon = adIcon.get()) icon->setColor(ThemeColors::Get(t.popPause_continue_txt, theme));
    if (runtime::Image* bg = btnBg.get()) bg->setColor(ThemeColors::Get(t.popPause_continue_btn, theme));
}

}  // namespace sudoku
