/*
 * Runs the panel that asks whether to restart or resume a day's saved game. OnShow keeps the daily
 * page it is handed as a handle; a button press goes through Choose, which closes the panel first
 * and only then tells the page what to start. PlayTransition drives the slide in and out, with
 * input blocked while it moves. Callbacks that may run later hold handles and look the object up
 * again, so one that has gone by then is skipped.
 */
#include "daily/UIDailySelect.h"

#include "daily/CtrPageDaily.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameAnalytics.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/widgets/Button.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void UIDailySelect::LoadUI() {
    BaseThrowawayUI::LoadUI();
    // The listeners hold a handle instead of `this`, since a click may arrive after the panel
    // object has gone. A path with no object or no button on it is skipped without a message.
    runtime::Handle<UIDailySelect> self(this);
    auto wire = [&](const char* path, void (UIDailySelect::*action)()) {
        runtime::GameObject* o = panel() ? panel()->find(path) : nullptr;
        if (auto* b = o ? o->getComponent<runtime::Button>() : nullptr)
            b->onClick.addListener([self, action] {
                if (UIDailySelect* live = self.get()) (live->*action)();
            });
    };
    wire("bg/Restart", &UIDailySelect::OnRestart);
    wire("bg/Resume", &UIDailySelect::OnResume);
}

void UIDailySelect::OnShow(const UIParam& param) {
    BaseThrowawayUI::OnShow(param);
    // Cleared before the cast, so a parameter of another type cannot leave the page of an earlier
    // showing in place. The pointer form of any_cast gives null on a mismatch instead of throwing.
    source_ = {};
    if (const auto* page = std::any_cast<CtrPageDaily*>(&param); page && *page) source_ = runtime::Handle<CtrPageDaily>(*page);
}

void UIDailySelect::OnRestart() { Choose(true); }
void UIDailySelect::OnResume() { Choose(false); }

void UIDailySelect::Choose(bool restart) {
    if (!source_) {
        runtime::logError("");
        return;
    }
    // The callback gets its own copy, so it does not depend on this panel or on `source_` when the
    // hide gets round to calling it.
    runtime::Handle<CtrPageDaily> page = source_;
    UIManager::Instance().HideTransient<UIDailySelect>({}, false, [page, restart] {
        CtrPageDaily* live = page.get();
        if (!live) return;
        auto started = [restart](SudokuGame& game) { GameAnalytics::LogGameEvent(restart ? "CH_R" : "CH_C", &game); };
        if (restart) live->RestartSelectedGame(started);
        else live->ResumeSelectedGame(started);
    });
}

void UIDailySelect::OnClickBubbleMask(runtime::GameObject* clicked) {
    BaseThrowawayUI::OnClickBubbleMask(clicked);
    // A close still under way must not start a game.
    source_ = {};
}

void UIDailySelect::PlayTransition(bool show, UIAction complete) {
    if (show) {
        SetUIActive(true);
        PlayShowAnimation(std::move(complete));
        return;
    }
    runtime::Handle<UIDailySelect> self(this);
    // The panel is switched off before `complete` runs, so whatever the caller starts next finds
    // it inactive; `complete` runs even when this object has gone.
    PlayHideAnimation([self, complete] {
        if (UIDailySelect* live = self.get()) live->SetUIActive(false);
        if (complete) complete();
    });
}

void UIDailySelect::PlayShowAnimation(UIAction complete) {
    runtime::GameObject* p = panel();
    // With no panel there is nothing to slide, so completion is reported at once; a caller waiting
    // for it would otherwise be left hanging.
    if (!p) {
        if (complete) complete();
        return;
    }
    p->setActive(true);
    if (runtime::GameObject* mask = GetMask()) mask->setActive(true);
    SetPlayingAni(true);
    MgrInput::BlockInput(true);
    runtime::RectTransform& rt = p->rectTransform();
    const runtime::Vec2 rest{0.0f, 0.0f};
    // Starts one panel height below its resting place: a panel 600 high moves from y = -600 to 0.
    rt.setAnchoredPosition({0.0f, -rt.sizeDelta().y});
    runtime::tweens::kill(p);
    if (runtime::GameObject* mask = GetMask())
        if (auto* group = mask->getComponent<runtime::CanvasGroup>()) {
            group->setAlpha(0.0f);
            runtime::tweens::fade(*group, 1.0f, SHOW_TIME());
        }
    runtime::Handle<UIDailySelect> self(this);
    runtime::tweens::anchorPos(*p, rest, SHOW_TIME())->onComplete([self, complete] {
        if (complete) complete();
        if (UIDailySelect* live = self.get()) live->SetPlayingAni(false);
        MgrInput::BlockInput(false);
    });
}

void UIDailySelect::PlayHideAnimation(UIAction complete) {
    runtime::GameObject* p = panel();
    if (!p) {
        if (complete) complete();
        return;
    }
    SetPlayingAni(true);
    MgrInput::BlockInput(true);
    runtime::RectTransform& rt = p->rectTransform();
    runtime::tweens::kill(p);
    runtime::GameObject* mask = GetMask();
    if (mask)
        if (auto* group = mask->getComponent<runtime::CanvasGroup>()) runtime::tweens::fade(*group, 0.0f, HIDE_TIME());
    runtime::Handle<UIDailySelect> self(this);
    runtime::Handle<runtime::GameObject> panelHandle(p), maskHandle(mask);
    runtime::tweens::anchorPos(*p, {0.0f, -rt.sizeDelta().y}, HIDE_TIME())->onComplete([=] {
        if (runtime::GameObject* o = panelHandle.get()) o->setActive(false);
        if (runtime::GameObject* m = maskHandle.get()) m->setActive(false);
        if (complete) complete();
        if (UIDailySelect* live = self.get()) live->SetPlayingAni(false);
        // Input is released last, after the objects are off and `complete` has run.
        MgrInput::BlockInput(false);
    });
}

void UIDailySelect::ApplyTheme(ThemeId theme) {
    BaseThrowawayUI::ApplyTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    // Looks the object up by path on every theme change, so no references are stored; a missing
    // one is skipped.
    auto tint = [&](const char* path, const ThemeColorArray& entry) {
        runtime::GameObject* o = panel() ? panel()->find(path) : nullptr;
        if (auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr) g->setColor(ThemeColors::Get(entry, theme));
    };
    tint("bg", t.pop_bg);
    tint("bg/Title", t.pageTitle);
    tint("bg/Restart", t.settingItemBG);
    // Both choices alike: one face, their icon and word in one colour that reads on it.
    tint("bg/Resume", t.settingItemBG);
    for (const char* path : {"bg/Restart/Icon", "bg/Restart/Icon/Text", "bg/Resume/Icon", "bg/Resume/Icon/Text"})
        tint(path, t.uiDiff_txt);
}

}  // namespace sudoku
