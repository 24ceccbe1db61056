#pragma once
// The daily-challenge tab of the main page. The calendar, its cups and the daily games are not
// in this build: the tab shows its title, today's date and a plain message that daily
// challenges are coming, and its operations do the least that is sound without a calendar.
// Callers use the operations the calendar will have.
#include "runtime/core/Handle.h"
#include "runtime/time/Clock.h"
#include "ui/pages/PageMainBase.h"

namespace runtime {
class Text;
}

namespace sudoku {

class SudokuGame;

class CtrPageDaily : public PageMainBase {
public:
    // Set when the device date cannot be used; the daily tab then ignores taps.
    static inline bool InvalidDate = false;

    // Builds the content at once and follows day changes.
    void Init(PageMain* main, runtime::GameObject* page, runtime::GameObject* toggle) override;
    void Show(const UIParam& param) override;
    void InitUI() override;
    void SetTheme(ThemeId theme) override;

    // Drawing order of the calendar's effects; ignored before the content is built.
    void SetEffectLayer(int order);
    int EffectLayer() const { return effectLayer_; }
    // Selects the day to show: the game's day when a result animation waits for it, else today.
    void AutoSelect(const SudokuGame* game);
    void AutoCompleteChallenge();
    // Today's challenge: without daily games the tab itself is the answer.
    void PlayTodayChallenge();
    // The medal flight to the selected day, when a result waits to be shown.
    void ShowDailyResultAnimation(const SudokuGame* game);
    void RefreshDailyLanguage();

    // The result of a finished daily game waits for its animation (set by the result flow).
    void SetResultAnimationPending(bool pending) { resultPending_ = pending; }
    bool ResultAnimationPending() const { return resultPending_; }
    int ResultAnimationsPlayed() const { return resultAnimations_; }
    // The calendar's current day.
    const runtime::DateTime& SelectedDay() const { return selectedDay_; }
    static runtime::DateTime Today();

protected:
    void onDestroy() override;

private:
    void RefreshDate();
    void OnCrossDay();

    runtime::Handle<runtime::Text> dateText_;
    runtime::DateTime selectedDay_ = Today();
    int effectLayer_ = 0;
    bool resultPending_ = false;
    int resultAnimations_ = 0;
    bool followingDays_ = false;
};

}  // namespace sudoku
