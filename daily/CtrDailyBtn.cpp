/*
 * Keeps the home page's daily card current. Init subscribes to the day change, to entering the
 * home page and to language changes, and each of these leads to RefreshDate, which rewrites the
 * date, the day number and the play label from MgrDaily. onDestroy drops the subscriptions again.
 * SetTheme only recolours the card and does not depend on a refresh; objects the card lacks are
 * skipped.
 */
#include "daily/CtrDailyBtn.h"

#include <fmt/format.h>

#include "daily/CtrPageDaily.h"
#include "daily/MgrDaily.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/AppEvents.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrDailyBtn::Init() {
    // The flag keeps a repeated Init from adding the delegates twice, while the texts are still
    // refreshed on each call.
    if (!followingDays_) {
        AppEvents::CrossDay.add(runtime::Delegate<void()>::bind(this, &CtrDailyBtn::RefreshDate));
        AppEvents::OnEnterHomePage.add(runtime::Delegate<void()>::bind(this, &CtrDailyBtn::RefreshDate));
        LanguageManager::Instance().AddLanguageChanged(runtime::Delegate<void(int)>::bind(this, &CtrDailyBtn::OnLanguage));
        followingDays_ = true;
    }
    RefreshDate();
}

void CtrDailyBtn::onDestroy() {
    if (followingDays_) {
        // Each removal binds the same object and method as the matching add in Init; a
        // subscription added there needs its counterpart here, or the event would keep a delegate
        // to a destroyed card.
        AppEvents::CrossDay.remove(runtime::Delegate<void()>::bind(this, &CtrDailyBtn::RefreshDate));
        AppEvents::OnEnterHomePage.remove(runtime::Delegate<void()>::bind(this, &CtrDailyBtn::RefreshDate));
        // Checked first because the language manager may already be gone when the card is
        // destroyed.
        if (LanguageManager::Exists())
            LanguageManager::Instance().OnLanguageChanged.remove(
                runtime::Delegate<void(int)>::bind(this, &CtrDailyBtn::OnLanguage));
    }
    followingDays_ = false;
}

void CtrDailyBtn::RefreshDate() {
    MgrDaily& daily = MgrDaily::Instance();
    // The calendar follows the day change first when it runs at the same moment.
    if (daily.TotalMonths() == 0 || !daily.Today().sameDate(CtrPageDaily::Today())) daily.Refresh();
    // Read only after the possible refresh, since before it the manager can still hold the
    // previous day.
    const runtime::DateTime today = daily.Today();
    LanguageManager& language = LanguageManager::Instance();
    // The key holds a no-break space: a date never breaks between month and day.
    if (runtime::GameObject* date = gameObject()->find("Date"))
        if (auto* text = date->getComponent<runtime::Text>())
            language.ApplyText(text, "{0} {1}", false, true,
                               {MgrDaily::GetLocalMonthName(today.month, true), std::to_string(today.day)});
    if (runtime::GameObject* day = gameObject()->find("Icon/Day"))
        if (auto* text = day->getComponent<runtime::Text>()) language.ApplyText(text, std::to_string(today.day), true, true);
    const bool done = IsComplete(daily.GetTodayState());
    if (runtime::GameObject* play = gameObject()->find("Play/Text"))
        if (auto* text = play->getComponent<runtime::Text>()) language.ApplyText(text, done ? "Completed" : "Play Now", true, true);
}

void CtrDailyBtn::SetTheme(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    // A null path stands for the card itself. The day number takes the same colour entry as the
    // card's background, so it matches the card around the icon.
    auto tint = [&](const char* path, const ThemeColorArray& entry) {
        runtime::GameObject* o = path ? gameObject()->find(path) : gameObject();
        if (!o) return;
        if (auto* g = o->getComponent<runtime::Graphic>()) g->setColor(ThemeColors::Get(entry, theme));
    };
    tint(nullptr, t.settingItemBG);
    tint("Icon", t.DC_Play);
    tint("Icon/Day", t.settingItemBG);
    tint("Title", t.DC_Title);
    tint("Date", t.DC_Date);
    tint("Play/Text", t.DC_Play);
}

}  // namespace sudoku
