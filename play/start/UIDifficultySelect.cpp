/*
 * Slides a panel of game choices up from below and turns a tap on one of them into a new game.
 * LoadUI ties each entry of the choice table to its button; a tap runs Choose, which asks for the
 * hide and leaves the game start to the hide's callback. The opener's callbacks arrive in the
 * parameter of OnShow and are kept in source_. choosing_ settles which path reports the close:
 * OnHideEnd after a plain close, the callback in Choose after a choice.
 */
#include "play/start/UIDifficultySelect.h"

#include "play/common/TweenUtil.h"
#include "play/services/GameAnalytics.h"
#include "play/services/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

const UIDifficultySelect::Choice UIDifficultySelect::kChoices[6] = {
    {"Easy", SudokuType::Nine, Difficulty::Easy, "O_EA"},
    {"Medium", SudokuType::Nine, Difficulty::Medium, "0_ME"},
    {"Hard", SudokuType::Nine, Difficulty::Hard, "O_HA"},
    {"Expert", SudokuType::Nine, Difficulty::Expert, "O_EX"},
    {"66", SudokuType::Six, Difficulty::Easy, "O_6"},
    {"1616", SudokuType::Sixteen, Difficulty::Easy, "0_16"},
};

runtime::Image* UIDifficultySelect::FindBgImage() {
    GameObject* bg = panel() ? panel()->find("bg") : nullptr;
    return bg ? bg->getComponent<runtime::Image>() : nullptr;
}

void UIDifficultySelect::LoadUI() {
    BaseThrowawayUI::LoadUI();
    runtime::Handle<UIDifficultySelect> self(this);
    for (const Choice& choice : kChoices) {
        GameObject* button = panel() ? panel()->find(std::string("bg/") + choice.button) : nullptr;
        if (!button) continue;
        // The pointer goes into the static table, so it stays valid however long the button keeps
        // the handler; only the panel itself needs the handle.
        const Choice* c = &choice;
        MgrInputForClick::Get(button)->onClick = [self, c](GameObject*) {
            if (UIDifficultySelect* live = self.get()) live->Choose(*c);
        };
    }
}

void UIDifficultySelect::OnShow(const UIParam& param) {
    // Kept apart from the base's parameter, which every hide overwrites.
    source_ = param;
    choosing_ = false;
    BaseThrowawayUI::OnShow(param);
}

void UIDifficultySelect::ApplyTheme(ThemeId theme) {
    BaseThrowawayUI::ApplyTheme(theme);
    const auto& t = ThemeColors::Table();
    if (runtime::Image* bg = FindBgImage()) bg->setColor(ThemeColors::Get(t.pop_bg, theme));
    if (GameObject* title = panel() ? panel()->find("bg/Title") : nullptr)
        if (auto* text = title->getComponent<runtime::Text>()) text->setColor(ThemeColors::Get(t.pop_title, theme));
    for (const Choice& choice : kChoices)
        if (GameObject* label = panel() ? panel()->find(std::string("bg/") + choice.button + "/Icon/Text") : nullptr)
            if (auto* text = label->getComponent<runtime::Text>()) text->setColor(ThemeColors::Get(t.uiDiff_txt, theme));
}

void UIDifficultySelect::PlayTransition(bool show, UIAction complete) {
    GameObject* p = panel();
    if (!p) {
        if (complete) complete();
        return;
    }
    // The canvas group is optional: without one the panel slides but does not fade.
    auto* group = p->getComponent<runtime::CanvasGroup>();
    const float height = p->rectTransform().rect().height;
    // A slide still running on the panel would pull its position against the one started below.
    runtime::tweens::kill(p);
    SetAniPlaying(true);
    SetPlayingAni(true);
    MgrInput::BlockInput(true);
    runtime::Handle<UIDifficultySelect> self(this);
    if (show) {
        SetUIMaskActive(true);
        SetUIActive(true);
        // The slide starts one panel height down: a panel 600 high goes from y = -600 to 0, and
        // the hide takes the same way back.
        p->rectTransform().setAnchoredPosition({0, -height});
        if (group) {
            group->setAlpha(0);
            TweenUtil::FadeCanvas(*group, 1, kShowTime);
        }
        runtime::tweens::anchorPos(*p, {0, 0}, kShowTime)->onComplete([self, complete] {
            if (complete) complete();
            if (UIDifficultySelect* live = self.get()) {
                live->SetAniPlaying(false);
                live->SetPlayingAni(false);
            }
            // Outside the check on the handle, so input comes back even if the panel died during
            // its slide.
            MgrInput::BlockInput(false);
        });
        return;
    }
    if (group) {
        group->setAlpha(1);
        TweenUtil::FadeCanvas(*group, 0, kHideTime);
    }
    runtime::tweens::anchorPos(*p, {0, -height}, kHideTime)->onComplete([self, complete] {
        if (UIDifficultySelect* live = self.get()) {
            live->SetAniPlaying(false);
            live->SetPlayingAni(false);
            // The panel is switched off before complete runs, so whatever complete starts finds it
            // already gone from view.
            live->SetUIActive(false);
            live->SetUIMaskActive(false);
        }
        MgrInput::BlockInput(false);
        if (complete) complete();
    });
}

void UIDifficultySelect::OnHideEnd() {
    BaseThrowawayUI::OnHideEnd();
    // After a choice the opener hears of the close once the new game has been started.
    if (choosing_) return;
    // The pointer form of any_cast gives null for an empty parameter or one of another type, so
    // such openers are passed over.
    if (const auto* p = std::any_cast<DifficultySelectParam>(&source_); p && p->onCancel) p->onCancel();
}

void UIDifficultySelect::Choose(const Choice& choice) {
    // A second tap, or one during a slide, would otherwise start a second game.
    if (choosing_ || AniPlaying()) return;
    choosing_ = true;
    // The callback below may outlive the panel, so it works on copies of the parameter and the
    // choice and reaches the panel only through the handle.
    const UIParam source = source_;
    const Choice c = choice;
    runtime::Handle<UIDifficultySelect> self(this);
    UIManager::Instance().HideTransient<UIDifficultySelect>({}, false, [self, c, source] {
        GameManager& games = GameManager::Instance();
        auto logStarted = [event = std::string(c.event)](SudokuGame& game) {
            GameAnalytics::LogGameEvent(event, &game);
        };
        auto shown = [] {};
        // Only the 9x9 start takes a difficulty; the one listed for 6x6 and 16x16 goes no further
        // than onSelect.
        switch (c.type) {
            case SudokuType::Nine: games.StartOrdinaryGame(c.difficulty, logStarted, shown); break;
            case SudokuType::Six: games.StartSixGame(logStarted, shown); break;
            case SudokuType::Sixteen: games.StartSixteenGame(logStarted, shown); break;
        }
        if (UIDifficultySelect* live = self.get()) live->choosing_ = false;
        if (const auto* p = std::any_cast<DifficultySelectParam>(&source); p && p->onCancel) p->onCancel();
    });
    // Opened by the game itself (no opener) nothing is given up.
    if (!source.has_value()) return;
    GameManager::Instance().ReportReplacedOrdinaryGame();
    if (const auto* p = std::any_cast<DifficultySelectParam>(&source); p && p->onSelect) p->onSelect(c.type, c.difficulty);
}

}  // namespace sudoku
