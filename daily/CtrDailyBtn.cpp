#include "daily/CtrDailyBtn.h"

#include <fmt/format.h>

#include "daily/CtrPageDaily.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/AppEvents.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrDailyBtn::Init() {
    if (!followingDays_) {
        AppEvents::CrossDay.add(runtime::Delegate<void()>::bind(this, &CtrDailyBtn::RefreshDate));
        followingDays_ = true;
    }
    RefreshDate();
}

void CtrDailyBtn::onDestroy() {
    if (followingDays_) AppEvents::CrossDay.remove(runtime::Delegate<void()>::bind(this, &CtrDailyBtn::RefreshDate));
    followingDays_ = false;
}

void CtrDailyBtn::RefreshDate() {
    const runtime::DateTime today = CtrPageDaily::Today();
    if (runtime::GameObject* date = gameObject()->find("Date"))
        if (auto* text = date->getComponent<runtime::Text>())
            LanguageManager::Instance().ApplyText(text, fmt::format("{:04}-{:02}-{:02}", today.year, today.month, today.day),
                                                  false, true);
    if (runtime::GameObject* day = gameObject()->find("Icon/Day"))
        if (auto* text = day->getComponent<runtime::Text>())
            LanguageManager::Instance().ApplyText(text, std::to_string(today.day), true, true);
}

void CtrDailyBtn::SetTheme(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    auto tint = [&](const char* path, const ThemeColorArray& entry) {
        runtime::GameObject* o = path ? gameObject()->find(path) : gameObject();
        if (!o) return;
        if (auto* g = o->getComponent<runtime::Graphic>()) g->setColor(ThemeColors::Get(entry, theme));
    };
    tint(nullptr, t.settingItemBG);
    tint("Icon", t.DC_Play);
    tint("Icon/Day", t.settingItemBG);
    tint("Title", t.pageTitle);
    tint("Date", t.DC_Title);
    tint("Play", t.DC_Play);
    tint("Play/Text", t.ContinueTxt);
}

}  // namespace sudoku
