#include "daily/CtrPuzzleActiBtn.h"

#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/ui/graphics/Graphic.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/pages/HomeLinks.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrPuzzleActiBtn::Init() {
    MgrInputForClick::Get(gameObject())->onClick = [](runtime::GameObject*) { HomeLinks::ShowNotAvailable("Activities"); };
    if (!subscribed_) {
        AppEvents::OnEnterHomePage.add(runtime::Delegate<void()>::bind(this, &CtrPuzzleActiBtn::Refresh));
        subscribed_ = true;
    }
    Refresh();
}

void CtrPuzzleActiBtn::Refresh() {
    ++refreshes_;
    if (runtime::GameObject* state = gameObject()->find("State")) state->setActive(true);
}

void CtrPuzzleActiBtn::SetTheme(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    auto tint = [&](const char* path, const ThemeColorArray& entry) {
        runtime::GameObject* target = path ? gameObject()->find(path) : gameObject();
        if (!target) return;
        if (auto* g = target->getComponent<runtime::Graphic>()) g->setColor(ThemeColors::Get(entry, theme));
    };
    tint(nullptr, t.settingItemBG);
    tint("Icon", t.sta_winRate);
    tint("Title", t.pageTitle);
    tint("State", t.sta_item_leftTxt);
}

void CtrPuzzleActiBtn::onDestroy() {
    if (subscribed_) AppEvents::OnEnterHomePage.remove(runtime::Delegate<void()>::bind(this, &CtrPuzzleActiBtn::Refresh));
    subscribed_ = false;
}

}  // namespace sudoku
