/*
 * Runs the daily-challenge page: a carousel of month calendars, the progress bar above them, the
 * play button and the medal that flies to a won day. Month indexes run from 0 for the oldest to
 * TotalMonths() - 1 for the current month, while calenders_ is kept in slot order, so the
 * carousel's position picks the month on show. Day states come from MgrDaily, and today_ is this
 * page's copy of its date. A win is announced by MgrDaily's ToShowAni flag, which stays set until
 * PlayMedal uses it or AutoCompleteChallenge drops it.
 */
#include "daily/CtrPageDaily.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ads/PageMoreGame.h"
#include "play/debug/AppBuildInfo.h"
#include "daily/CtrCalender.h"
#include "daily/CtrDailySchedule.h"
#include "daily/PageCupRoom.h"
#include "daily/UIDailySelect.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameAnalytics.h"
#include "play/services/GameLinks.h"
#include "play/services/GameManager.h"
#include "play/services/MgrSaveGame.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/widgets/Button.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/CarouselFigure.h"
#include "ui/pages/PageMain.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {

// A path that is missing, or an object without a Graphic, is skipped silently, so a layout may
// leave out tinted parts.
void tint(runtime::GameObject* root, const char* path, const ThemeColorArray& entry, ThemeId theme) {
    runtime::GameObject* o = root ? root->find(path) : nullptr;
    if (auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr) g->setColor(ThemeColors::Get(entry, theme));
}

}  // namespace

// The hook takes precedence over the device's local clock when it is set.
runtime::DateTime CtrPageDaily::Today() { return GameLinks::Today ? GameLinks::Today() : runtime::Clock::localNow(); }

void CtrPageDaily::Init(PageMain* main, runtime::GameObject* page, runtime::GameObject* toggle) {
    PageMainBase::Init(main, page, toggle);
    InitUI();
    // The flag keeps a repeated Init from subscribing twice and tells onDestroy whether there is
    // anything to remove.
    if (!followingDays_) {
        AppEvents::CrossDay.add(runtime::Delegate<void()>::bind(this, &CtrPageDaily::OnCrossDay));
        followingDays_ = true;
    }
}

// The order matters: the months must be counted and the day template made before BuildCarousel
// uses them, and inited must be true before UpdateUI, which otherwise returns at once.
void CtrPageDaily::InitUI() {
    if (inited) return;
    runtime::GameObject* root = page();
    if (!root) {
        runtime::logError("CtrPageDaily: no page object");
        // Marked as done even without a page object, so that later calls do not repeat the
        // attempt.
        inited = true;
        return;
    }
    MgrDaily& daily = MgrDaily::Instance();
    if (daily.TotalMonths() == 0) daily.Refresh();
    if (runtime::GameObject* prefab = runtime::Templates::main().instantiate("UI/Day", root->scene(), root)) {
        // The instance stays inactive because it serves as the template handed to the calendars,
        // not as a visible day.
        prefab->setActive(false);
        dayPrefab_ = prefab->handle();
    }
    auto handle = [&](const char* path) {
        runtime::GameObject* o = root->find(path);
        if (!o) runtime::logError("CtrPageDaily: no {}", path);
        return o ? o->handle() : runtime::Handle<runtime::GameObject>();
    };
    leftBtn_ = handle("Top/UIPanel/leftArrow");
    rightBtn_ = handle("Top/UIPanel/rightArrow");
    playBtn_ = handle("Bottom/PlayBtn");
    if (runtime::GameObject* medal = root->find("MedalAni")) {
        auto* ani = medal->addComponent<CtrDailyAni>();
        ani->InitUI();
        medalAni_ = runtime::Handle<CtrDailyAni>(ani);
    } else {
        runtime::logError("CtrPageDaily: no MedalAni");
    }
    if (runtime::GameObject* top = root->findChild("Top")) {
        schedule_ = runtime::Handle<CtrDailySchedule>(top->addComponent<CtrDailySchedule>());
        schedule_->Init(this);
    }
    // The header's grid pattern covers the header in whole 140-unit squares, one row spare.
    if (runtime::GameObject* grid = root->find("Top/bg/girdImg")) {
        const float height = root->find("Top/bg")->rectTransform().rect().height;
        runtime::RectTransform& rt = grid->rectTransform();
        // A header 300 high holds two whole squares, 280, and the spare row makes the grid 420.
        rt.setSizeDelta({rt.sizeDelta().x, std::floor(height / 140.0f) * 140.0f + 140.0f});
    }
    BuildCarousel(root);
    // The button listeners capture this handle, so a click after the component is gone is ignored.
    runtime::Handle<CtrPageDaily> self(this);
    auto wire = [&](const char* path, void (CtrPageDaily::*action)()) {
        runtime::GameObject* o = root->find(path);
        if (auto* b = o ? o->getComponent<runtime::Button>() : nullptr)
            b->onClick.addListener([self, action] {
                if (CtrPageDaily* live = self.get()) (live->*action)();
            });
    };
    wire("Top/UIPanel/reward", &CtrPageDaily::OnCupClick);
    wire("Top/UIPanel/MoreGame", &CtrPageDaily::OnMoreGameClick);
    wire("Bottom/PlayBtn", &CtrPageDaily::OnPlayBtnClick);
    wire("Top/UIPanel/leftArrow", &CtrPageDaily::OnLeftClick);
    wire("Top/UIPanel/rightArrow", &CtrPageDaily::OnRightClick);
    // These delegates hold a bare pointer to the page, so onDestroy has to remove the same
    // bindings.
    daily.OnDailySaveStateChanged.add(
        runtime::Delegate<void(int, int, int, DailyGameState)>::bind(this, &CtrPageDaily::OnDailySaveStateChanged));
    CtrRoomCup::OnBackToDailyPage.add(runtime::Delegate<void(CtrRoomCup*)>::bind(this, &CtrPageDaily::BackFromCupRoom));
    inited = true;
    UpdateUI();
}

void CtrPageDaily::Show(const UIParam& param) {
    PageMainBase::Show(param);
    if (CtrDailySchedule* s = schedule_.get()) s->HideDust();
    // The refresh comes before the medal, because it moves the carousel back to the current month
    // and would otherwise undo the month PlayMedal brings up.
    if (NeedUpdateUI) UpdateUI();
    // A win left while another tab showed: its medal flies now, as it would have on the way back.
    if (medalWaiting_) PlayMedal(medalWaiting_->year, medalWaiting_->month, medalWaiting_->day);
}

void CtrPageDaily::OnCrossDay() {
    // The flag is raised even when the page is hidden, so that the next Show catches up with the
    // new date.
    NeedUpdateUI = true;
    // Open at midnight: today moves at once.
    if (runtime::GameObject* root = page(); root && root->activeInHierarchy()) UpdateUI();
}

void CtrPageDaily::UpdateUI() {
    if (!inited) return;
    MgrDaily& daily = MgrDaily::Instance();
    // The manager keeps its own date; it is refreshed only when the day has changed, and today_ is
    // copied afterwards so that both agree.
    if (!daily.Today().sameDate(Today())) daily.Refresh();
    today_ = daily.Today();
    if (CtrDailySchedule* s = schedule_.get()) s->RefreshToday();
    // Cleared before the check below, so an unusable date is not tried again on each Show.
    NeedUpdateUI = false;
    // The calendars are filled from index total - 3, which two months would turn into -1.
    // InvalidDate also keeps PlayTodayChallenge from switching to this tab.
    if (daily.TotalMonths() <= 2) {
        // The device date lies before the months that can be shown.
        InvalidDate = true;
        runtime::logError("daily calendar: the date {} is before the first month", today_.toString());
        return;
    }
    RefreshCalendars();
}

namespace {

// Counts in whole months so that year ends need no special case: January 2024 less 2 is 2024 * 12
// + 0 - 2 = 24286, which divides back into 2023 and month 11. The day becomes 1, since a day such
// as the 31st may not exist in the new month. The total must not be negative.
runtime::DateTime AddMonths(runtime::DateTime d, int months) {
    int m = d.year * 12 + (d.month - 1) + months;
    d.year = m / 12;
    d.month = m % 12 + 1;
    d.day = 1;
    return d;
}

}  // namespace

void CtrPageDaily::BuildCarousel(runtime::GameObject* root) {
    runtime::GameObject* view = root->find("Bottom/CalenderScroll");
    if (!view) {
        runtime::logError("CtrPageDaily: no Bottom/CalenderScroll");
        return;
    }
    CarouselFigure* carousel = CarouselFigure::OnScrollView(view);
    cf_ = runtime::Handle<CarouselFigure>(carousel);
    carousel->SetMoveTime(CALENDER_MOVE_TIME);
    // Starts on the last slot, because that is where the current month belongs, with older months
    // before it.
    carousel->Init(CALENDER_COUNT, CALENDER_COUNT - 1, true);
    const int total = MgrDaily::Instance().TotalMonths();
    carousel->SetInfiniteInfo(total, total - 1);
    runtime::Handle<CtrPageDaily> self(this);
    carousel->OnInfiniteChanged.addListener([self](int index) {
        if (CtrPageDaily* live = self.get()) live->OnInfiniteChanged(index);
    });
    carousel->OnInfiniteSetFirst.addListener([self](bool toFront, int index) {
        if (CtrPageDaily* live = self.get()) live->OnInfiniteSetFirst(toFront, index);
    });
    runtime::GameObject* content = carousel->content();
    const int pages = content ? static_cast<int>(content->childCount()) : 0;
    if (pages != CALENDER_COUNT) runtime::logError("CtrPageDaily: {} calendars instead of {}", pages, CALENDER_COUNT);
    // Bounded by both counts, so a layout with too few pages leaves the remaining handles empty;
    // the code that walks calenders_ tests for that.
    for (int i = 0; i < CALENDER_COUNT && i < pages; ++i) {
        runtime::GameObject* page = content->child(static_cast<std::size_t>(i));
        CtrCalender* cal = page->getComponent<CtrCalender>();
        if (!cal) cal = page->addComponent<CtrCalender>();
        cal->InitUI(this, dayPrefab_.get());
        calenders_[static_cast<std::size_t>(i)] = runtime::Handle<CtrCalender>(cal);
    }
}

// Gives the calendar on show by translating the carousel's position into a slot. Without a
// carousel the last slot is assumed. The result can be null, which callers have to check.
CtrCalender* CtrPageDaily::CurCalender() const {
    const int slot = cf_ ? std::clamp(cf_->CurPosIndex(), 0, CALENDER_COUNT - 1) : CALENDER_COUNT - 1;
    return calenders_[static_cast<std::size_t>(slot)].get();
}

void CtrPageDaily::RefreshCalendars() {
    MgrDaily& daily = MgrDaily::Instance();
    const int total = daily.TotalMonths();
    if (CarouselFigure* cf = cf_.get()) {
        cf->SetInfiniteInfo(total, total - 1);
        // The current month comes back to the last slot.
        cf->ShowInfiniteItem(total - 1);
    }
    // With 12 months in all, the slots start at index 9 and the current month is index 11.
    FillCalendars(today_, AddMonths(today_, -2), total - 3, total - 1, CALENDER_COUNT - 1, true);
}

// Fills consecutive months from slot 0, where firstMonth and firstIndex must name the same month
// and selectedSlot the slot that holds the selected date. A medalDay of 0 means that no day is
// being held back for the medal. The progress bar and the arrows follow the selected month at the
// end.
void CtrPageDaily::FillCalendars(runtime::DateTime selected, runtime::DateTime firstMonth, int firstIndex,
                                 int selectedIndex, int selectedSlot, bool updateProgress, int medalDay) {
    MgrDaily& daily = MgrDaily::Instance();
    runtime::DateTime cursor = firstMonth;
    for (int i = 0; i < CALENDER_COUNT; ++i) {
        CtrCalender* cal = calenders_[static_cast<std::size_t>(i)].get();
        if (!cal) continue;
        // Works on a clone because a state may be altered below for show alone; the manager's
        // stored month must keep the real result.
        DailyMonthData data = daily.LoadMonth(cursor.year, cursor.month).Clone();
        const bool past = cursor.year != today_.year || cursor.month != today_.month;
        const bool chosen = cursor.year == selected.year && cursor.month == selected.month;
        // The day handed to the calendar is the selected one in the chosen month, the last one in
        // another past month, and today in the current month.
        if (chosen) cursor.day = selected.day;
        else if (past) cursor.day = MgrDaily::DaysInMonth(cursor.year, cursor.month);
        else cursor.day = today_.day;
        // The won day keeps its in-progress look until the medal lands on it.
        if (chosen && medalDay >= 1 && medalDay <= MgrDaily::MAX_DAYS_PERMONTH &&
            data.dailyGameStateArr[medalDay - 1] == DailyGameState::Complete)
            data.dailyGameStateArr[medalDay - 1] = DailyGameState::UnComplete_Normal;
        cal->Init(firstIndex + i, cursor.day, data, past);
        // Selecting comes after Init, which hands the calendar the month the day belongs to.
        if (chosen) cal->SelectDay(cursor.day);
        cursor = AddMonths(cursor, 1);
    }
    if (CtrCalender* cal = calenders_[static_cast<std::size_t>(std::clamp(selectedSlot, 0, CALENDER_COUNT - 1))].get())
        if (CtrDailySchedule* s = schedule_.get()) s->SetValueBy(*cal, updateProgress);
    UpdateArrows(selectedIndex);
}

// Brings a month into view and selects a day in it. Passing false for updateProgress while a win
// is pending also holds back the won day's completed look, so that the medal can bring it.
void CtrPageDaily::ShowDate(int year, int month, int day, bool updateProgress) {
    MgrDaily& daily = MgrDaily::Instance();
    const int index = daily.MonthIndex(year, month);
    if (index < 0 || index >= daily.TotalMonths()) {
        runtime::logError("daily calendar: {}-{} is outside the months shown", year, month);
        return;
    }
    CarouselFigure* cf = cf_.get();
    const int slot = cf ? cf->ShowInfiniteItem(index) : -1;
    // A negative slot means the carousel did not have to move, so the calendars keep their months
    // and only the selection changes.
    if (slot < 0) {
        runtime::logInfo("no need move");
        if (CtrCalender* cal = CurCalender()) cal->SelectDay(day);
        return;
    }
    runtime::DateTime date = today_;
    date.year = year;
    date.month = month;
    date.day = day;
    const bool medalWaits = !updateProgress && daily.ToShowAni;
    // Works back from the slot to the month in slot 0: with March in slot 1, the filling starts at
    // February and at index - 1.
    runtime::DateTime first = AddMonths(date, -slot);
    FillCalendars(date, first, index - slot, index, slot, updateProgress, medalWaits ? day : 0);
}

void CtrPageDaily::OnInfiniteChanged(int index) {
    UpdateArrows(index);
    for (auto& handle : calenders_) {
        CtrCalender* cal = handle.get();
        // Matched by month index and not by slot, since the pages change places as the carousel is
        // scrolled.
        if (!cal || cal->MonthIndex != index) continue;
        if (CtrDailySchedule* s = schedule_.get()) s->SetValueBy(*cal, true);
        cal->SelectLatestOpenDay(false);
        break;
    }
}

// Called when the carousel reuses a page at one end for a new month. With slots A, B, C, a move to
// the front gives C, A, B and a move to the back gives B, C, A. Without the same turn here,
// CurCalender would return a different page from the one on show.
void CtrPageDaily::OnInfiniteSetFirst(bool toFront, int index) {
    // The recycled page keeps its place in slot order.
    if (toFront) std::rotate(calenders_.begin(), calenders_.end() - 1, calenders_.end());
    else std::rotate(calenders_.begin(), calenders_.begin() + 1, calenders_.end());
    CtrCalender* cal = (toFront ? calenders_.front() : calenders_.back()).get();
    if (!cal) return;
    MgrDaily& daily = MgrDaily::Instance();
    int year = 0, month = 0;
    daily.YearMonthOfIndex(index, year, month);
    const DailyMonthData data = daily.LoadMonth(year, month).Clone();
    // Only the last index is the current month, which is open up to today; any other is a past
    // month. No day is selected yet, as OnInfiniteChanged does that once the month is on show.
    if (index + 1 == daily.TotalMonths()) cal->Init(index, today_.day, data, false);
    else cal->Init(index, 1, data, true);
}

void CtrPageDaily::UpdateArrows(int index) {
    const int total = MgrDaily::Instance().TotalMonths();
    // Compares before setting, so an arrow already in the right state is left alone. With 12
    // months, index 0 hides the left arrow and index 11 the right one.
    if (runtime::GameObject* l = leftBtn_.get(); l && l->activeSelf() != (index > 0)) l->setActive(index > 0);
    if (runtime::GameObject* r = rightBtn_.get(); r && r->activeSelf() != (index + 1 < total)) r->setActive(index + 1 < total);
}

void CtrPageDaily::OnLeftClick() {
    // Ignored during a move, when the current position is still changing. The listeners on the
    // carousel then update arrows, bar and selection.
    if (CarouselFigure* cf = cf_.get(); cf && !cf->Moving()) cf->MoveToPos(cf->CurPosIndex() - 1, -1.0f, false);
}

void CtrPageDaily::OnRightClick() {
    if (CarouselFigure* cf = cf_.get(); cf && !cf->Moving()) cf->MoveToPos(cf->CurPosIndex() + 1, -1.0f, false);
}

runtime::DateTime CtrPageDaily::SelectedDay() const {
    // Before the first UpdateUI today_ holds no real date, which the year test detects. Without a
    // selected cell the result is today.
    runtime::DateTime d = today_.year > 1970 ? today_ : Today();
    const CtrCalender* cal = CurCalender();
    if (cal && cal->CurSelectedDay) {
        d.year = cal->Year;
        d.month = cal->Month;
        d.day = cal->CurSelectedDay->Day;
    }
    return d;
}

void CtrPageDaily::OnDailySaveStateChanged(int year, int month, int day, DailyGameState state) {
    // Months in the carousel other than the one on show are updated too, so they are right when
    // scrolled into view.
    for (auto& handle : calenders_)
        if (CtrCalender* cal = handle.get(); cal && cal->Year == year && cal->Month == month)
            cal->SetCalDayState(day, state, false);
}

void CtrPageDaily::OnCalendarProgress(CtrCalender& calender, bool animate, std::function<void()> done) {
    CtrDailySchedule* s = schedule_.get();
    // Only the month on show is on the bar.
    if (s && &calender == CurCalender()) {
        // The bar takes over the callback when it animates; in the other cases it is called here
        // straight away, so a caller waiting on it is not left hanging.
        if (animate) {
            s->AnimateJindu(calender.Jindu, calender.CalSaveData, std::move(done));
            return;
        }
        // A box passed on the way is only taken: no reward and no pop-up.
        s->SetJindu(calender.Jindu, calender.CalSaveData, true);
    }
    if (done) done();
}

// ---- playing

void CtrPageDaily::RecordLost(int year, int month, int day) {
    // Ends the failed attempt that is still saved as a loss before a new one replaces it. Without
    // a saved game there is nothing to record.
    auto loaded = MgrSaveGame::Instance().LoadDaily(year, month, day);
    if (!loaded) return;
    const runtime::DateTime now = runtime::Clock::localNow();
    // The finish time comes from the device clock, not from Today(), while the duration and the
    // mistakes come from the save.
    GameCompleteInfo record = loaded->info;
    record.Finish(false, loaded->save.mistakes, loaded->save.time.ToSeconds(),
                  MyDateDtime{now.year, now.month, now.day, now.hour, now.minute, now.second}, AppBuildInfo::VersionText());
    GameManager::Instance().EndGame(GameResult::Lose_Mistake, record);
}

void CtrPageDaily::OnPlayBtnClick() {
    // While the medal is flying the won day still looks unfinished, so a tap then would act on a
    // day whose look is about to change.
    if (MgrInput::block() || medalFlying_) return;
    const runtime::DateTime d = SelectedDay();
    GameAnalytics::LogDateEvent("CH_P", d.year, d.month, d.day);
    const DailyGameState state = MgrDaily::Instance().GetDayState(d.year, d.month, d.day);
    runtime::logInfo("Daily SaveState: {}", DailyGameStateName(state));
    GameManager& games = GameManager::Instance();
    switch (state) {
        case DailyGameState::UnStart: games.StartDailyGame(d.year, d.month, d.day); break;
        case DailyGameState::UnComplete_Normal:
        case DailyGameState::Complete_UnComplete_Normal:
            // An unfinished game leaves a choice to the player, so this opens a selection and
            // starts nothing itself.
            UIManager::Instance().ShowTransient<UIDailySelect>(UIParam(this));
            break;
        case DailyGameState::Complete_UnComplete_Fail:
            // The loss has to be recorded before the restart below; the fall-through then treats
            // the day like the other replayable states.
            RecordLost(d.year, d.month, d.day);
            [[fallthrough]];
        case DailyGameState::UnComplete_Fail:
        case DailyGameState::Complete:
            // The restart can be refused, and a fresh game for the same day takes its place.
            if (!games.RestartDailyGame(d.year, d.month, d.day)) games.StartDailyGame(d.year, d.month, d.day);
            break;
    }
}

void CtrPageDaily::PlayTodayChallenge() {
    MgrDaily& daily = MgrDaily::Instance();
    const runtime::DateTime& t = daily.Today();
    GameManager& games = GameManager::Instance();
    // Works on today regardless of the day selected in the calendar. An unstarted, running or
    // failed day leads straight into a game; the remaining states open this tab on the latest open
    // day.
    switch (daily.GetTodayState()) {
        case DailyGameState::UnStart: games.StartDailyGame(t.year, t.month, t.day); return;
        case DailyGameState::UnComplete_Normal:
            if (!games.ContinueDailyGame(t.year, t.month, t.day)) games.StartDailyGame(t.year, t.month, t.day);
            return;
        case DailyGameState::UnComplete_Fail:
            // Recorded first, as the restart begins a new attempt for the same day.
            RecordLost(t.year, t.month, t.day);
            if (!games.RestartDailyGame(t.year, t.month, t.day)) games.StartDailyGame(t.year, t.month, t.day);
            return;
        default: break;
    }
    if (InvalidDate || !ctrMainPage()) return;
    ctrMainPage()->GoToDailyTab();
    ctrMainPage()->ResetDailyButtonScale();
    if (CtrCalender* cal = CurCalender()) cal->SelectLatestOpenDay(false);
}

void CtrPageDaily::RestartSelectedGame(std::function<void(SudokuGame&)> onStarted) {
    const runtime::DateTime d = SelectedDay();
    GameManager& games = GameManager::Instance();
    if (!games.RestartDailyGame(d.year, d.month, d.day, onStarted)) {
        // StartDailyGame takes no callback, so onStarted is called by hand with the game just
        // made; RestartDailyGame was given it directly.
        games.StartDailyGame(d.year, d.month, d.day);
        if (onStarted && games.CurGame) onStarted(*games.CurGame);
    }
}

void CtrPageDaily::ResumeSelectedGame(std::function<void(SudokuGame&)> onStarted) {
    const runtime::DateTime d = SelectedDay();
    GameManager& games = GameManager::Instance();
    // When there is no game to continue, a new one starts and onStarted is called here in the same
    // way as after a refused restart.
    if (!games.ContinueDailyGame(d.year, d.month, d.day, onStarted)) {
        games.StartDailyGame(d.year, d.month, d.day);
        if (onStarted && games.CurGame) onStarted(*games.CurGame);
    }
}

void CtrPageDaily::OnCupClick() {
    if (GameLinks::LogEvent) GameLinks::LogEvent("C_A_DA", {});
    UIManager::Instance().OpenPage<PageCupRoom>(UIParam(this), true, false, true);
}

void CtrPageDaily::OnMoreGameClick() {
    if (GameLinks::LogEvent) GameLinks::LogEvent("MG_B_CH", {});
    UIManager::Instance().OpenPage<PageMoreGame>({}, true, false, true);
}

void CtrPageDaily::BackFromCupRoom(CtrRoomCup* cup) {
    if (!cup) return;
    // A pending date change is handled first, because UpdateUI returns to the current month and
    // would override the month chosen in the cup room.
    if (NeedUpdateUI) UpdateUI();
    // Today's day number is fitted to the cup's month: on the 31st, a cup for April selects the
    // 30th.
    const int day = std::min(today_.day, MgrDaily::DaysInMonth(cup->Year, cup->Month));
    ShowDate(cup->Year, cup->Month, day, true);
}

runtime::Vec3 CtrPageDaily::GetPlayBtnPos() const {
    runtime::GameObject* b = playBtn_.get();
    return b ? b->rectTransform().position() : runtime::Vec3{};
}

void CtrPageDaily::PlayPlayBtnAni() {
    runtime::GameObject* b = playBtn_.get();
    if (!b) return;
    auto* ani = b->getComponent<runtime::Animation>();
    // The animation component is added on first use and kept, so later calls find it on the
    // button.
    if (!ani) {
        ani = b->addComponent<runtime::Animation>();
        ani->setPlayAutomatically(false);
        if (!ani->addClip("Anim/Button/btnrecieve", "btnrecieve")) runtime::logError("daily play button: no clip btnrecieve");
    }
    // A request during playback is dropped, so several rewards arriving together give one
    // animation, and the counter rises only for those that really start.
    if (ani->isPlaying()) return;
    if (ani->play("btnrecieve")) ++playBtnAnimations_;
}

// ---- coming back from a won game

void CtrPageDaily::AutoSelect(const SudokuGame* game) {
    MgrDaily& daily = MgrDaily::Instance();
    // Without a pending win the latest open day is chosen; with one, the won day is shown and the
    // bar is left where it was for the medal to move.
    if (!game || !daily.ToShowAni) {
        if (CtrCalender* cal = CurCalender()) cal->SelectLatestOpenDay(false);
        return;
    }
    const SaveData& save = game->CurSaveData;
    ShowDate(save.year, save.month, save.day, false);
}

void CtrPageDaily::ShowDailyResultAnimation(const SudokuGame* game) {
    MgrDaily& daily = MgrDaily::Instance();
    // ToShowAni is left set when the medal has to wait, since PlayMedal tests it again when Show
    // calls it later.
    if (!daily.ToShowAni || !game) return;
    const SaveData& save = game->CurSaveData;
    runtime::GameObject* root = page();
    if (!root || !root->activeInHierarchy()) {
        // Left for another tab: the medal waits for the daily tab (it could never land under a
        // hidden one), and with it the box the day may open.
        medalWaiting_ = runtime::DateTime{};
        medalWaiting_->year = save.year;
        medalWaiting_->month = save.month;
        medalWaiting_->day = save.day;
        return;
    }
    PlayMedal(save.year, save.month, save.day);
}

void CtrPageDaily::PlayMedal(int year, int month, int dayOfMonth) {
    MgrDaily& daily = MgrDaily::Instance();
    // The waiting date is dropped even if the flag has been cleared meanwhile, so a stale win is
    // not tried at the next Show. The date arrives by value, so this does not disturb it.
    medalWaiting_.reset();
    if (!daily.ToShowAni) return;
    CtrCalender* cal = CurCalender();
    if (!cal || cal->Year != year || cal->Month != month || !cal->CurSelectedDay || cal->CurSelectedDay->Day != dayOfMonth)
        ShowDate(year, month, dayOfMonth, false);
    // Asked again because ShowDate may have moved another calendar into view.
    cal = CurCalender();
    // Cleared only after ShowDate, which reads the flag to decide whether the won day is held
    // back.
    daily.ToShowAni = false;
    ++resultAnimations_;
    if (!cal || !cal->DayCell(dayOfMonth)) return;
    const int day = dayOfMonth;
    CtrDailyAni* medal = medalAni_.get();
    // Without a medal object the day is completed directly, so the win still reaches the calendar.
    if (!medal) {
        cal->CompleteDayWithAni(day);
        return;
    }
    // The medal holds the block: should it stop running, the block cannot outlive it.
    auto hold = std::make_shared<InputHold>(InputHold::Raise(*medal));
    medalFlying_ = true;
    runtime::GameObject* target = cal->DayCell(day)->gameObject();
    const runtime::Vec2 size = medal->gameObject()->rectTransform().sizeDelta();
    const float smaller = std::min(size.x, size.y);
    // Shrinks the medal until its shorter side measures 72: a medal of 360 by 400 gets 72 / 360 =
    // 0.2. A size of zero keeps the scale at 1.
    const float scale = smaller > 0.0f ? 72.0f / smaller : 1.0f;
    runtime::Handle<CtrPageDaily> self(this);
    // The hold is shared between this callback and the one passed on to the calendar. The early
    // exits release it themselves, as no later step would.
    medal->StartAni(target->rectTransform().position(), scale, [self, day, hold] {
        CtrPageDaily* live = self.get();
        if (!live) {
            hold->Release();
            return;
        }
        live->medalFlying_ = false;
        // The calendar is looked up on landing instead of being captured, since the page may have
        // changed during the flight.
        CtrCalender* c = live->CurCalender();
        if (!c) {
            hold->Release();
            return;
        }
        // Taps wait until the day is complete and the bar has moved.
        c->CompleteDayWithAni(day, [hold] { hold->Release(); });
    });
}

// ---- the medal

void CtrDailyAni::InitUI() {
    runtime::GameObject* go = gameObject();
    // Taken once before any flight, because StartAni has to bring the medal back here from the day
    // where it last landed.
    originalPos_ = go->rectTransform().position();
    ani_ = runtime::Handle<runtime::Animation>(go->getComponent<runtime::Animation>());
    if (!ani_) {
        auto* ani = go->addComponent<runtime::Animation>();
        // The clip must run only when StartAni asks for it, not whenever the object becomes
        // active.
        ani->setPlayAutomatically(false);
        if (!ani->addClip(CLIP, "MedalIn")) runtime::logError("medal: no clip {}", CLIP);
        ani_ = runtime::Handle<runtime::Animation>(ani);
    }
    go->setActive(false);
}

void CtrDailyAni::StartAni(runtime::Vec3 target, float targetScale, std::function<void()> done) {
    runtime::GameObject* go = gameObject();
    // Tweens left from an earlier flight would pull against the reset below, so those on the
    // object and on its transform are both stopped.
    runtime::tweens::kill(go);
    runtime::tweens::kill(&go->rectTransform());
    runtime::RectTransform& rt = go->rectTransform();
    rt.setPosition(originalPos_);
    rt.setLocalRotation({0.0f, 0.0f, 0.0f});
    rt.setLocalScale({0.0f, 0.0f, 0.0f});
    go->setActive(true);
    target_ = target;
    targetScale_ = targetScale;
    done_ = std::move(done);
    flying_ = false;
    runtime::Animation* ani = ani_.get();
    if (ani && ani->play("MedalIn")) {
        // From here update() watches the clip and starts the flight when it ends.
        waiting_ = true;
        return;
    }
    // No clip: the medal shows at its own size and flies at once.
    rt.setLocalScale({1.0f, 1.0f, 1.0f});
    Fly();
}

void CtrDailyAni::update() {
    if (!waiting_) return;
    runtime::Animation* ani = ani_.get();
    if (ani && ani->isPlaying()) return;
    // Cleared before Fly so that the flight starts once. An animation component that has
    // disappeared counts as finished, so the medal cannot get stuck waiting.
    waiting_ = false;
    Fly();
}

void CtrDailyAni::Fly() {
    runtime::GameObject* go = gameObject();
    flying_ = true;
    // Linear across and quadratic up or down gives a curved path: at half time the medal has gone
    // half of the way sideways but a quarter of it vertically. The three tweens share MOVE_TIME,
    // and the scale tween reports the landing for all of them.
    runtime::tweens::moveX(*go, target_.x, MOVE_TIME)->setEase(runtime::Ease::Linear);
    runtime::tweens::moveY(*go, target_.y, MOVE_TIME)->setEase(runtime::Ease::InQuad);
    runtime::Handle<CtrDailyAni> self(this);
    runtime::tweens::scale(*go, runtime::Vec3{targetScale_, targetScale_, targetScale_}, MOVE_TIME)
        ->setEase(runtime::Ease::OutSine)
        .onComplete([self] {
            CtrDailyAni* live = self.get();
            if (!live) return;
            live->flying_ = false;
            // The callback is moved out and done_ emptied before the call, so it runs once. It may
            // destroy the medal, hence the second look at the handle before hiding it.
            std::function<void()> done = std::move(live->done_);
            live->done_ = nullptr;
            if (done) done();
            if (CtrDailyAni* still = self.get()) still->gameObject()->setActive(false);
        });
}

void CtrPageDaily::AutoCompleteChallenge() {
    CtrCalender* cal = CurCalender();
    if (!cal || !cal->CurSelectedDay) return;
    const int next = cal->Jindu + 1;
    // Stops short of a step that would reach a reward box or finish the month: with 30 days and 29
    // done, next is 30 and nothing happens.
    if (next == MgrDaily::BOX_STEP_1 || next == MgrDaily::BOX_STEP_2 || next == cal->TotalDays) return;
    const int day = cal->CurSelectedDay->Day;
    // A day never opened has no game yet, so one is completed in the background before the day is
    // marked.
    if (MgrDaily::Instance().GetDayState(cal->Year, cal->Month, day) == DailyGameState::UnStart)
        GameManager::Instance().CompleteDailyInBackground(cal->Year, cal->Month, day);
    cal->SetCalDayState(day, DailyGameState::Complete, true);
    MgrDaily::Instance().SetDayState(cal->Year, cal->Month, day, DailyGameState::Complete);
    // Dropped so that no medal flies for a day completed this way.
    MgrDaily::Instance().ToShowAni = false;
    // Moves the selection on, so repeated calls work through the month day by day.
    cal->ClickFirstUnstartedDay();
}

// ---- looks

void CtrPageDaily::SetTheme(ThemeId theme) {
    // A theme set before Init is ignored, as the schedule and the calendars to be coloured do not
    // exist yet.
    if (!inited) return;
    const ThemeColors& t = ThemeColors::Table();
    runtime::GameObject* root = page();
    tint(root, "bg", t.dai_bg, theme);
    // The header is the theme's own blue under light words; Eye draws its title and month dark,
    // so its header is the light band its other pages have on top. The arrows sit on discs of
    // the bar's blue, which their colour is chosen against.
    tint(root, "Top/bg", theme == ThemeId::Eye ? t.sta_topBG : t.DC_Play, theme);
    tint(root, "Top/UIPanel/leftArrow/Disc", t.dai_jindu_blue, theme);
    tint(root, "Top/UIPanel/rightArrow/Disc", t.dai_jindu_blue, theme);
    tint(root, "Top/UIPanel/Title", t.dai_tilteAndBtn, theme);
    tint(root, "Top/UIPanel/reward/Image", t.dai_tilteAndBtn, theme);
    tint(root, "Top/UIPanel/MoreGame/Image", t.dai_tilteAndBtn, theme);
    tint(root, "Top/UIPanel/leftArrow/Image", t.dai_Arrow, theme);
    tint(root, "Top/UIPanel/rightArrow/Image", t.dai_Arrow, theme);
    tint(root, "Bottom/PlayBtn", t.DC_Play, theme);
    tint(root, "Bottom/PlayBtn/Text", t.ContinueTxt, theme);
    // The weekday labels are named d0 to d6 and lie outside the calendars, so they are coloured
    // here and not by CtrCalender.
    if (runtime::GameObject* week = root ? root->find("Bottom/CalenderScroll/Week") : nullptr)
        for (int i = 0; i < 7; ++i) tint(week, ("d" + std::to_string(i)).c_str(), t.sta_item_leftTxt, theme);
    if (CtrDailySchedule* s = schedule_.get()) s->SetTheme(theme);
    for (auto& handle : calenders_)
        if (CtrCalender* cal = handle.get()) cal->SetTheme(theme);
}

void CtrPageDaily::SetEffectLayer(int order) {
    if (!inited) return;
    effectLayer_ = order;
}

void CtrPageDaily::RefreshDailyLanguage() {
    if (!inited) return;
    if (CtrDailySchedule* s = schedule_.get()) s->RefreshLanguage();
}

void CtrPageDaily::onDestroy() {
    // The delegate is rebuilt from the same object and method so that it matches the one added in
    // Init; left in place, it would call into a destroyed page.
    if (followingDays_) AppEvents::CrossDay.remove(runtime::Delegate<void()>::bind(this, &CtrPageDaily::OnCrossDay));
    followingDays_ = false;
    if (inited) {
        // The manager may already be gone at shutdown, so it is touched only while it exists. The
        // cup room's event is static and needs no such test.
        if (MgrDaily::Exists())
            MgrDaily::Instance().OnDailySaveStateChanged.remove(
                runtime::Delegate<void(int, int, int, DailyGameState)>::bind(this, &CtrPageDaily::OnDailySaveStateChanged));
        CtrRoomCup::OnBackToDailyPage.remove(runtime::Delegate<void(CtrRoomCup*)>::bind(this, &CtrPageDaily::BackFromCupRoom));
    }
}

}  // namespace sudoku
