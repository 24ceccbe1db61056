#include "daily/CtrPuzzleActiBtn.h"

#include "daily/MgrActivity.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Handle.h"
#include "runtime/event/Delegate.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/language/LanguageManager.h"
#include "daily/PageActivityPuzzle.h"
#include "daily/PopActi.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrPuzzleActiBtn::Init() {
    MgrInputForClick::Get(gameObject())->onClick = [](runtime::GameObject*) { OnClick(); };
    if (!subscribed_) {
        AppEvents::OnEnterHomePage.add(runtime::Delegate<void()>::bind(this, &CtrPuzzleActiBtn::Refresh));
        subscribed_ = true;
    }
    if (!stateSubscribed_ && MgrActivity::Exists()) {
        runtime::Handle<CtrPuzzleActiBtn> self(this);
        MgrActivity::Instance().OnActiStateChanged.add([self](ActiState) {
            if (CtrPuzzleActiBtn* tile = self.get()) tile->Refresh();
        });
        stateSubscribed_ = true;
    }
    Refresh();
}

void CtrPuzzleActiBtn::OnClick() {
    if (MgrInput::block() || !MgrActivity::Exists() || !UIManager::Exists()) return;
    MgrActivity& acti = MgrActivity::Instance();
    switch (acti.Acti1State()) {
        case ActiState::Open: UIManager::Instance().OpenPage<PageActivityPuzzle>(); break;
        case ActiState::UpComing: UIManager::Instance().OpenPop<PopActiTrailer>(UIParam(acti.ActiID())); break;
        case ActiState::Close: break;  // nothing runs: the tile only says so
    }
}

void CtrPuzzleActiBtn::ShowState(const std::string& key, const std::string& span) {
    runtime::GameObject* state = gameObject()->find("State");
    if (!state) return;
    state->setActive(true);
    auto* text = state->getComponent<runtime::Text>();
    if (!text) return;
    if (LanguageManager::Exists()) {
        stateText_ = LanguageManager::Instance().ApplyText(text, key, true, true,
                                                           span.empty() ? FormatArgs{} : FormatArgs{span});
    } else {
        stateText_ = LanguageManager::FormatText(key, span.empty() ? FormatArgs{} : FormatArgs{span});
        text->setText(stateText_);
    }
}

void CtrPuzzleActiBtn::Refresh() {
    ++refreshes_;
    if (!MgrActivity::Exists() || MgrActivity::Instance().Acti1State() == ActiState::Close) {
        // Nothing is left to count towards; a count-down still running would overwrite the line.
        if (MgrActivity::Exists()) MgrActivity::Instance().StopCountDown();
        ShowState("Event ended", {});
        return;
    }
    MgrActivity& acti = MgrActivity::Instance();
    const std::string key = acti.Acti1State() == ActiState::UpComing ? "Starts in {0}" : "Ends in {0}";
    runtime::Handle<CtrPuzzleActiBtn> self(this);
    acti.StartCountDown(
        [self, key](const std::string& span) {
            if (CtrPuzzleActiBtn* tile = self.get()) tile->ShowState(key, span);
        },
        nullptr, nullptr);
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
