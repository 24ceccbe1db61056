/*
 * Shows the paused game's figures with three ways on, and separately asks for confirmation before
 * statistics are reset. The pause pop-up caches handles to its items in LoadUI, and OnShow fills
 * them from the current game, so loading has to come first. The mistakes item is also updated
 * while the pop-up exists, through the settings' change event. Resume and Restart close the pop-up
 * and then act on the page through CorePlayLinks. The reset pop-up keeps the kind of statistics
 * from OnShow until Confirm uses it.
 */
#include "play/popups/PopPause.h"

#include "play/model/SudokuGame.h"
#include "play/popups/CorePlayLinks.h"
#include "play/popups/NewGameChoice.h"
#include "play/popups/PopTheme.h"
#include "play/result/PageResult.h"
#include "play/services/GameAnalytics.h"
#include "play/services/GameManager.h"
#include "play/services/MgrSetting.h"
#include "play/start/UIDifficultySelect.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "storage/MgrStatistics.h"
#include "ui/framework/BasePage.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PopButtons.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

namespace {

// A null root, a missing node and a missing component all give an empty handle, so callers need to
// test only the handle.
template <typename T>
runtime::Handle<T> componentAt(GameObject* root, const std::string& path) {
    GameObject* o = root ? root->find(path) : nullptr;
    return runtime::Handle<T>(o ? o->getComponent<T>() : nullptr);
}

SudokuGame* currentGame() { return GameManager::Instance().CurGame.get(); }

}  // namespace

// ---- PopPause ----

void PopPause::LoadUI() {
    BasePop::LoadUI();
    GameObject* p = panel();
    WirePopButton(*this, "Bottom/Resume", &PopPause::OnResume);
    WirePopButton(*this, "Bottom/ReStart", &PopPause::OnRestart);
    WirePopButton(*this, "Bottom/NewGame", &PopPause::OnNewGame);
    info_Glg_ = componentAt<runtime::GridLayoutGroup>(p, "Center/InfoBG");
    // Without InfoBG the three item handles stay empty, and so do the text handles below, because
    // componentAt accepts a null root.
    GameObject* info = p ? p->find("Center/InfoBG") : nullptr;
    mistakeItem_ = runtime::Handle<GameObject>(info ? info->find("MistakeItem") : nullptr);
    timeItem_ = runtime::Handle<GameObject>(info ? info->find("TimeItem") : nullptr);
    diffItem_ = runtime::Handle<GameObject>(info ? info->find("DiffItem") : nullptr);
    difficultyText_ = componentAt<runtime::Text>(diffItem_.get(), "DifficultyTxt");
    mistakesText_ = componentAt<runtime::Text>(mistakeItem_.get(), "MistakesTxt");
    timeText_ = componentAt<runtime::Text>(timeItem_.get(), "TimeTxt");
    // The flag keeps a repeated LoadUI from adding the handler twice; onDestroy removes it just
    // once.
    if (!listening_) {
        MgrSetting::Instance().OnMistakeLimitChanged.add(runtime::Delegate<void(bool)>::bind(this, &PopPause::ShowMistakesItem));
        listening_ = true;
    }
}

// The delegate is bound to this object, so it has to leave the event before the object goes.
// Removal builds the delegate again from the same object and method.
void PopPause::onDestroy() {
    // The settings may have gone first (end of the run); asking for them would make new ones.
    if (listening_ && MgrSetting::Exists())
        MgrSetting::Instance().OnMistakeLimitChanged.remove(runtime::Delegate<void(bool)>::bind(this, &PopPause::ShowMistakesItem));
    listening_ = false;
    BasePop::onDestroy();
}

void PopPause::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    if (!param.has_value()) {
        runtime::logError("param is null");
        return;
    }
    // A parameter of another type, or a null page, ends the method quietly and leaves the items as
    // they were; only a parameter without a value is logged.
    const auto* page = std::any_cast<BasePage*>(&param);
    if (!page || !*page) return;
    ctrCorePlay_ = runtime::Handle<BasePage>(*page);
    SudokuGame* game = currentGame();
    LanguageManager& languages = LanguageManager::Instance();
    if (game) {
        if (auto* t = difficultyText_.get()) languages.ApplyText(t, PageResult::GetResultDiffText(*game), true, true);
        // The total is worked out from the game and not read from a setting: 1 mistake with 2
        // lives left reads "1/3".
        if (auto* t = mistakesText_.get())
            languages.ApplyText(t, "{0}/{1}", true, true,
                                {std::to_string(game->Mistakes()), std::to_string(game->Mistakes() + game->RestLives())});
        // The page's clock text; the game's own time when no page shows it.
        std::string time = CorePlayLinks::TimerText ? CorePlayLinks::TimerText() : std::string();
        // This covers both an empty link and a page that returns an empty text.
        if (time.empty()) time = game->Time().ToTimeString();
        if (auto* t = timeText_.get()) languages.ApplyText(t, time, true, true);
    }
    // Applied on each show, even without a game, because the result depends on the current game's
    // source as well as on the setting.
    ShowMistakesItem(MgrSetting::Instance().MistakeLimit());
}

// Called by OnShow and by the settings event. A Guide game hides the item even when the limit is
// on; having no game does not hide it. Hiding the item widens the grid's horizontal spacing from
// 72 to 140, so the items that remain spread out.
void PopPause::ShowMistakesItem(bool on) {
    SudokuGame* game = currentGame();
    const bool shown = on && !(game && game->SourceID() == PuzzleSource::Guide);
    if (GameObject* item = mistakeItem_.get()) item->setActive(shown);
    if (auto* grid = info_Glg_.get()) grid->spacing.x = shown ? kSpacingWithMistakes : kSpacingWithoutMistakes;
}

// The event is logged first, while the game is as the player left it. After ClosePop only the
// static link is used, no member of the pop-up.
void PopPause::OnResume() {
    GameAnalytics::LogGameEvent("P_C", currentGame());
    UIManager::Instance().ClosePop<PopPause>();
    if (CorePlayLinks::Resume) CorePlayLinks::Resume();
}

// Unlike Restart in the game-over pop-up, this does not call FinishLostGame, as the paused game
// has not been lost.
void PopPause::OnRestart() {
    GameAnalytics::LogGameEvent("P_R", currentGame());
    UIManager::Instance().ClosePop<PopPause>();
    if (CorePlayLinks::Restart) CorePlayLinks::Restart();
}

// The pop-up is not closed here: OpenNewGameChoice hides it at once for a daily or activity game,
// otherwise when a difficulty is chosen.
void PopPause::OnNewGame() {
    GameAnalytics::LogGameEvent("WR_NG", currentGame());
    OpenNewGameChoice<PopPause>();
}

void PopPause::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    // The list of light buttons is empty because Resume has colours of its own; all three buttons
    // are tinted below.
    ThemeAroundGamePop(*this, theme, {});
    const auto& t = ThemeColors::Table();
    GameObject* p = panel();
    TintAt(p, "Bottom/Resume/Text", t.popPause_continue_txt, theme);
    TintAt(p, "Bottom/ReStart/Text", t.popPause_restart_txt, theme);
    TintAt(p, "Bottom/NewGame/Text", t.popPause_restart_txt, theme);
    TintAt(p, "Bottom/Resume", t.popPause_continue_btn, theme);
    TintAt(p, "Bottom/ReStart", t.popPause_restart_btn, theme);
    TintAt(p, "Bottom/NewGame", t.popPause_restart_btn, theme);
    // The 0.6 replaces the alpha of the theme colour, it does not multiply it.
    TintAt(p, "Center/InfoBG", t.popPause_kuang, theme, 0.6f);
    for (const char* item : {"MistakeItem", "TimeItem", "DiffItem"})
        TintAt(p, std::string("Center/InfoBG/") + item + "/Title", t.popPause_item_title, theme);
    TintAt(p, "Center/InfoBG/TimeItem/TimeTxt", t.popPause_item_content, theme);
    TintAt(p, "Center/InfoBG/MistakeItem/MistakesTxt", t.popPause_item_content, theme);
    TintAt(p, "Center/InfoBG/DiffItem/DifficultyTxt", t.popPause_item_content, theme);
}

// ---- PopReset ----

void PopReset::LoadUI() {
    BasePop::LoadUI();
    WirePopButton(*this, "Bottom/Cancel", &PopReset::OnCancel);
    WirePopButton(*this, "Bottom/Confirm", &PopReset::OnConfirm);
}

void PopReset::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    ThemeAroundGamePop(*this, theme, {}, {"Center/Text"});
    const auto& t = ThemeColors::Table();
    TintAt(panel(), "Bottom/Cancel", t.popPause_kuang, theme);
    TintAt(panel(), "Bottom/Cancel/Text", t.popPause_restart_txt, theme);
}

void PopReset::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    const auto* type = std::any_cast<StatisticType>(&param);
    // Set before the early return, so a kind left from an earlier show cannot be confirmed when
    // this one came without any.
    hasType_ = type != nullptr;
    if (!type) {
        runtime::logError("Error reset");
        return;
    }
    staType_ = static_cast<int>(*type);
}

void PopReset::OnCancel() {
    GameAnalytics::LogTypeEvent("C_R_CA", staType_);
    UIManager::Instance().ClosePop<PopReset>();
}

// The pop-up closes in either case. The event is logged only after a reset has really been asked
// for.
void PopReset::OnConfirm() {
    UIManager::Instance().ClosePop<PopReset>();
    // Opened without a kind, nothing is reset.
    if (!hasType_) return;
    MgrStatistics::Instance().ResetStatistic(static_cast<StatisticType>(staType_));
    GameAnalytics::LogTypeEvent("C_R_CO", staType_);
}

}  // namespace sudoku
