#pragma once
// The daily-challenge tab of the main page: the month's calendar with its progress bar, boxes
// and trophy, arrows to the months before (back to January of the year before registration), a
// button to the trophy room and the play button for the selected day. After a day is won for
// the first time, a medal flies into its cell when the player comes back to the tab.
#include <functional>

#include "daily/MgrDaily.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/time/Clock.h"
#include "ui/pages/PageMainBase.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

class CtrCalender;
class CtrDailySchedule;
class CtrRoomCup;
class SudokuGame;

class CtrPageDaily : public PageMainBase {
public:
    static constexpr float MEDAL_MOVE_TIME = 0.9f;
    // Set when the device date lies before the browsable months; the daily tab then ignores taps.
    static inline bool InvalidDate = false;

    void Init(PageMain* main, runtime::GameObject* page, runtime::GameObject* toggle) override;
    void Show(const UIParam& param) override;
    void InitUI() override;
    void SetTheme(ThemeId theme) override;
    void UpdateUI();

    void SetEffectLayer(int order);
    int EffectLayer() const { return effectLayer_; }
    // The daily tab chosen (no game), or the way back from a daily game's result: that day shows
    // in progress until the medal lands.
    void AutoSelect(const SudokuGame* game);
    void AutoCompleteChallenge();
    // Today's challenge from the home page's daily button.
    void PlayTodayChallenge();
    // The medal flight to the won day, when a first win waits for it.
    void ShowDailyResultAnimation(const SudokuGame* game);
    void RefreshDailyLanguage();

    // A first win waits for its medal.
    void SetResultAnimationPending(bool pending) { MgrDaily::Instance().ToShowAni = pending; }
    bool ResultAnimationPending() const { return MgrDaily::Exists() && MgrDaily::Instance().ToShowAni; }
    int ResultAnimationsPlayed() const { return resultAnimations_; }
    bool MedalFlying() const { return medalFlying_; }
    // The calendar's selected day.
    runtime::DateTime SelectedDay() const;
    static runtime::DateTime Today();

    // The month on show by its index, and what it shows.
    void ShowMonth(int monthIndex, int daySelect);
    void ShowDate(int year, int month, int day, bool updateProgress);
    CtrCalender* CurCalender() const { return calender_.get(); }
    CtrDailySchedule* Schedule() const { return schedule_.get(); }
    void OnCalendarProgress(CtrCalender& calender, bool animate, std::function<void()> done);

    void OnPlayBtnClick();
    void OnLeftClick();
    void OnRightClick();
    void OnCupClick();
    void RestartSelectedGame(std::function<void(SudokuGame&)> onStarted);
    void ResumeSelectedGame(std::function<void(SudokuGame&)> onStarted);
    void BackFromCupRoom(CtrRoomCup* cup);
    runtime::Vec3 GetPlayBtnPos() const;

protected:
    void onDestroy() override;

private:
    void OnCrossDay();
    void OnDailySaveStateChanged(int year, int month, int day, DailyGameState state);
    void UpdateArrows(int index);
    void RecordLost(int year, int month, int day);
    void SyncSelectedDay();

    runtime::Handle<CtrCalender> calender_;
    runtime::Handle<CtrDailySchedule> schedule_;
    runtime::Handle<runtime::GameObject> dayPrefab_, leftBtn_, rightBtn_, playBtn_, medal_;
    runtime::DateTime today_;
    bool NeedUpdateUI = true;
    bool followingDays_ = false;
    bool medalFlying_ = false;
    int effectLayer_ = 0;
    int resultAnimations_ = 0;
};

}  // namespace sudoku
