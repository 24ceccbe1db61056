#pragma once
// The daily-challenge tab of the main page: three month calendars in a carousel swiped left and
// right (three pages stand for every month back to January of the year before registration), the
// progress bar with its boxes and trophy, two month arrows, a button to the trophy room and the
// play button for the selected day. After a day is won for the first time, a medal flies into
// its cell when the player comes back to the tab.
#include <array>
#include <functional>
#include <optional>

#include "daily/MgrDaily.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/time/Clock.h"
#include "ui/pages/PageMainBase.h"

namespace runtime {
class Animation;
class GameObject;
}  // namespace runtime

namespace sudoku {

class CtrCalender;
class CtrDailySchedule;
class CtrRoomCup;
class CarouselFigure;
class SudokuGame;

// The medal of a first win: it appears at the top of the page with its clip, then flies into the
// day's cell (across linearly, down gathering speed) while it shrinks to the cell's size.
class CtrDailyAni : public runtime::Component {
public:
    static constexpr float MOVE_TIME = 0.9f;
    static constexpr const char* CLIP = "Anim/Daily/MedalIn";
    void InitUI();
    void StartAni(runtime::Vec3 target, float targetScale, std::function<void()> done);
    bool Busy() const { return waiting_ || flying_; }
    runtime::Vec3 OriginalPos() const { return originalPos_; }

protected:
    void update() override;

private:
    void Fly();
    runtime::Handle<runtime::Animation> ani_;
    runtime::Vec3 originalPos_{}, target_{};
    float targetScale_ = 1.0f;
    std::function<void()> done_;
    bool waiting_ = false, flying_ = false;
};

class CtrPageDaily : public PageMainBase {
public:
    static constexpr float MEDAL_MOVE_TIME = 0.9f;
    static constexpr int CALENDER_COUNT = 3;
    static constexpr float CALENDER_MOVE_TIME = 0.32f;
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
    void PlayMedal(int year, int month, int dayOfMonth);
    void RefreshDailyLanguage();

    // A first win waits for its medal.
    void SetResultAnimationPending(bool pending) { MgrDaily::Instance().ToShowAni = pending; }
    bool ResultAnimationPending() const { return MgrDaily::Exists() && MgrDaily::Instance().ToShowAni; }
    int ResultAnimationsPlayed() const { return resultAnimations_; }
    bool MedalFlying() const { return medalFlying_; }
    // The calendar's selected day.
    runtime::DateTime SelectedDay() const;
    static runtime::DateTime Today();

    // Jumps the carousel to a month and selects the day there.
    void ShowDate(int year, int month, int day, bool updateProgress);
    // The calendar in the carousel's current slot.
    CtrCalender* CurCalender() const;
    const std::array<runtime::Handle<CtrCalender>, CALENDER_COUNT>& Calenders() const { return calenders_; }
    CarouselFigure* Carousel() const { return cf_.get(); }
    CtrDailySchedule* Schedule() const { return schedule_.get(); }
    void OnCalendarProgress(CtrCalender& calender, bool animate, std::function<void()> done);

    void OnPlayBtnClick();
    void OnLeftClick();
    void OnRightClick();
    void OnCupClick();
    void OnMoreGameClick();
    void RestartSelectedGame(std::function<void(SudokuGame&)> onStarted);
    void ResumeSelectedGame(std::function<void(SudokuGame&)> onStarted);
    void BackFromCupRoom(CtrRoomCup* cup);
    runtime::Vec3 GetPlayBtnPos() const;
    // The play button's reaction to rewards landing on it (not restarted while it plays).
    void PlayPlayBtnAni();
    int PlayBtnAnimations() const { return playBtnAnimations_; }

protected:
    void onDestroy() override;

private:
    void OnCrossDay();
    void OnDailySaveStateChanged(int year, int month, int day, DailyGameState state);
    void UpdateArrows(int index);
    void RefreshCalendars();
    // Fills the three calendars from `firstMonth` on; the selected slot goes on the progress bar.
    // `medalDay` (0 for none) keeps its in-progress look until the medal lands.
    void FillCalendars(runtime::DateTime selected, runtime::DateTime firstMonth, int firstIndex, int selectedIndex,
                       int selectedSlot, bool updateProgress, int medalDay = 0);
    void OnInfiniteChanged(int index);
    void OnInfiniteSetFirst(bool toFront, int index);
    void BuildCarousel(runtime::GameObject* root);
    void RecordLost(int year, int month, int day);
    void SyncSelectedDay();

    std::array<runtime::Handle<CtrCalender>, CALENDER_COUNT> calenders_;
    runtime::Handle<CarouselFigure> cf_;
    runtime::Handle<CtrDailySchedule> schedule_;
    runtime::Handle<runtime::GameObject> dayPrefab_, leftBtn_, rightBtn_, playBtn_;
    runtime::Handle<CtrDailyAni> medalAni_;
    runtime::DateTime today_;
    bool NeedUpdateUI = true;
    bool followingDays_ = false;
    bool medalFlying_ = false;
    // The won day whose medal waits for this tab to show.
    std::optional<runtime::DateTime> medalWaiting_;
    int effectLayer_ = 0;
    int resultAnimations_ = 0;
    int playBtnAnimations_ = 0;
};

}  // namespace sudoku
