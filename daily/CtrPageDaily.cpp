#include "daily/CtrPageDaily.h"

#include <fmt/format.h>

#include "play/debug/DebugLog.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameLinks.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/language/LanguageManager.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {

runtime::Text* textAt(runtime::GameObject* root, const char* path) {
    runtime::GameObject* o = root ? root->find(path) : nullptr;
    return o ? o->getComponent<runtime::Text>() : nullptr;
}

void tint(runtime::GameObject* root, const char* path, const ThemeColorArray& entry, ThemeId theme) {
    runtime::GameObject* o = root ? root->find(path) : nullptr;
    if (!o) return;
    if (auto* g = o->getComponent<runtime::Graphic>()) g->setColor(ThemeColors::Get(entry, theme));
}

}  // namespace

runtime::DateTime CtrPageDaily::Today() { return GameLinks::Today ? GameLinks::Today() : runtime::Clock::localNow(); }

void CtrPageDaily::Init(PageMain* main, runtime::GameObject* page, runtime::GameObject* toggle) {
    PageMainBase::Init(main, page, toggle);
    InitUI();
    if (!followingDays_) {
        AppEvents::CrossDay.add(runtime::Delegate<void()>::bind(this, &CtrPageDaily::OnCrossDay));
        followingDays_ = true;
    }
}

void CtrPageDaily::InitUI() {
    if (inited) return;
    runtime::GameObject* root = page();
    if (!root) {
        runtime::logError("CtrPageDaily: no page object");
        inited = true;
        return;
    }
    dateText_ = runtime::Handle<runtime::Text>(textAt(root, "Card/Date"));
    RefreshDate();
    inited = true;
}

void CtrPageDaily::Show(const UIParam& param) {
    PageMainBase::Show(param);
    RefreshDate();
}

void CtrPageDaily::SetTheme(ThemeId theme) {
    if (!inited) return;
    const ThemeColors& t = ThemeColors::Table();
    runtime::GameObject* root = page();
    tint(root, "bg", t.dai_bg, theme);
    tint(root, "Top/Title", t.pageTitle, theme);
    tint(root, "Card", t.settingItemBG, theme);
    tint(root, "Card/Icon", t.DC_Play, theme);
    tint(root, "Card/Icon/Day", t.settingItemBG, theme);
    tint(root, "Card/Date", t.pageTitle, theme);
    tint(root, "Card/Message", t.sta_item_leftTxt, theme);
    tint(root, "Card/Badge", t.DC_Play, theme);
    tint(root, "Card/Badge/Text", t.ContinueTxt, theme);
}

void CtrPageDaily::SetEffectLayer(int order) {
    if (!inited) return;
    effectLayer_ = order;
}

void CtrPageDaily::AutoSelect(const SudokuGame* game) {
    if (!game || !resultPending_) {
        selectedDay_ = Today();
    } else {
        const SaveData& save = game->CurSaveData;
        selectedDay_.year = save.year;
        selectedDay_.month = save.month;
        selectedDay_.day = save.day;
    }
    RefreshDate();
}

void CtrPageDaily::AutoCompleteChallenge() {
    // Completing a day needs the calendar's records.
    runtime::logInfo("CtrPageDaily: no daily calendar, nothing to complete");
}

void CtrPageDaily::PlayTodayChallenge() {
    // No daily game can be started or continued yet: the tab tells the player so.
    if (InvalidDate || !ctrMainPage()) return;
    ctrMainPage()->GoToDailyTab();
    ctrMainPage()->ResetDailyButtonScale();
    AutoSelect(nullptr);
}

void CtrPageDaily::ShowDailyResultAnimation(const SudokuGame* game) {
    if (!resultPending_ || !game) return;
    AutoSelect(game);
    resultPending_ = false;
    ++resultAnimations_;
    // The medal flight itself comes with the calendar; input stays free meanwhile.
    DebugLog::WriteTrace("daily result animation");
}

void CtrPageDaily::RefreshDailyLanguage() {
    if (!inited) return;
    RefreshDate();
}

void CtrPageDaily::RefreshDate() {
    // Numbers only: the same in every language.
    LanguageManager& language = LanguageManager::Instance();
    if (runtime::Text* text = dateText_.get())
        language.ApplyText(text, fmt::format("{:04}-{:02}-{:02}", selectedDay_.year, selectedDay_.month, selectedDay_.day),
                           false, true);
    if (runtime::Text* day = textAt(page(), "Card/Icon/Day")) language.ApplyText(day, std::to_string(selectedDay_.day), true, true);
}

void CtrPageDaily::OnCrossDay() {
    selectedDay_ = Today();
    RefreshDate();
}

void CtrPageDaily::onDestroy() {
    if (followingDays_) AppEvents::CrossDay.remove(runtime::Delegate<void()>::bind(this, &CtrPageDaily::OnCrossDay));
    followingDays_ = false;
}

}  // namespace sudoku
