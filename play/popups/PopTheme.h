#pragma once
// The colours the pop-ups around a game share: the panel and its title, the message, and the
// light buttons with blue labels.
#include <initializer_list>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Graphic.h"
#include "ui/framework/BasePop.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

inline void TintAt(runtime::GameObject* root, const std::string& path, const ThemeColorArray& entry, ThemeId theme,
                   float alpha = 1.0f) {
    runtime::GameObject* o = root ? root->find(path) : nullptr;
    auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr;
    if (!g) return;
    runtime::Color c = ThemeColors::Get(entry, theme);
    c.a = alpha;
    g->setColor(c);
}

// `lightButtons` are paths of buttons drawn on the panel's colour with a blue label.
inline void ThemeAroundGamePop(BasePop& pop, ThemeId theme, std::initializer_list<const char*> lightButtons,
                               std::initializer_list<const char*> messages = {}) {
    pop.ApplyPopTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    runtime::GameObject* p = pop.panel();
    TintAt(p, "bg", t.pop_bg, theme);
    TintAt(p, "Top/Title", t.pop_title, theme);
    for (const char* b : lightButtons) {
        TintAt(p, b, t.popPause_restart_btn, theme);
        TintAt(p, std::string(b) + "/Text", t.popPause_restart_txt, theme);
    }
    for (const char* m : messages) TintAt(p, m, t.popPause_item_title, theme);
}

}  // namespace sudoku
