#include "daily/CtrPageDaily.h"

#include <algorithm>

#include "play/debug/AppBuildInfo.h"
#include "daily/CtrCalender.h"
#include "daily/CtrDailySchedule.h"
#include "daily/PageCupRoom.h"
#include "daily/UIDailySelect.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameLinks.h"
#include "play/services/GameManager.h"
#include "play/services/MgrSaveGame.h"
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
#include "ui/pages/PageMain.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {

void tint(runtime::GameObject* root, const char* path, const ThemeColorArray& entry, ThemeId theme) {
    runtime::GameObject* o = root ? root->find(path) : nullptr;
    if (auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr) g->setColor(ThemeColors::Get(entry, theme));
}

void LogEvent(const std::string& name, int year, int month, int day) {
    if (GameLinks::LogEvent)
        GameLinks::LogEvent(name, {{"year", std::to_string(year)}, {"month", std::to_string(month)}, {"day", std::to_string(day)}});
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
    MgrDaily& daily = MgrDaily::Instance();
    if (daily.TotalMonths() == 0) daily.Refresh();
    if (runtime::GameObject* prefab = runtime::Templates::main().instantiate("UI/Day", root->scene(), root)) {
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
    medal_ = handle("MedalAni");
    if (runtime::GameObject* top = root->findChild("Top")) {
        schedule_ = runtime::Handle<CtrDailySchedule>(top->addComponent<CtrDailySchedule>());
        schedule_->Init(this);
    }
    if (runtime::GameObject* cal = root->find("Bottom/CalenderScroll/Calender")) {
        calender_ = runtime::Handle<CtrCalender>(cal->addComponent<CtrCalender>());
        calender_->InitUI(this, dayPrefab_.get());
    }
    runtime::Handle<CtrPageDaily> self(this);
    auto wire = [&](const char* path, void (CtrPageDaily::*action)()) {
        runtime::GameObject* o = root->find(path);
        if (auto* b = o ? o->getComponent<runtime::Button>() : nullptr)
            b->onClick.addListener([self, action] {
                if (CtrPageDaily* live = self.get()) (live->*action)();
            });
    };
    wire("Top/UIPanel/reward", &CtrPageDaily::OnCupClick);
    wire("Bottom/PlayBtn", &CtrPageDaily::OnPlayBtnClick);
    wire("Top/UIPanel/leftArrow", &CtrPageDaily::OnLeftClick);
    wire("Top/UIPanel/rightArrow", &CtrPageDaily::OnRightClick);
    daily.OnDailySaveStateChanged.add(
        runtime::Delegate<void(int, int, int, DailyGameState)>::bind(this, &CtrPageDaily::OnDailySaveStateChanged));
    CtrRoomCup::OnBackToDailyPage.add(runtime::Delegate<void(CtrRoomCup*)>::bind(this, &CtrPageDaily::BackFromCupRoom));
    inited = true;
    UpdateUI();
}

void CtrPageDaily::Show(const UIParam& param) {
    PageMainBase::Show(param);
    if (CtrDailySchedule* s = schedule_.get()) s->HideDust();
    if (NeedUpdateUI) UpdateUI();
}

void CtrPageDaily::OnCrossDay() {
    NeedUpdateUI = true;
    // Open at midnight: today moves at once.
    if (runtime::GameObject* root = page(); root && root->activeInHierarchy()) UpdateUI();
}

void CtrPageDaily::UpdateUI() {
    if (!inited) return;
    MgrDaily& daily = MgrDaily::Instance();
    if (!daily.Today().sameDate(Today())) daily.Refresh();
    today_ = daily.Today();
    if (CtrDailySchedule* s = schedule_.get()) s->RefreshToday();
    NeedUpdateUI = false;
    if (daily.TotalMonths() <= 2) {
        // The device date lies before the months that can be shown.
        InvalidDate = true;
        runtime::logError("daily calendar: the date {} is before the first month", today_.toString());
        return;
    }
    ShowMonth(daily.TotalMonths() - 1, today_.day);
}

void CtrPageDaily::ShowMonth(int monthIndex, int daySelect) {
    CtrCalender* cal = calender_.get();
    if (!cal) return;
    MgrDaily& daily = MgrDaily::Instance();
    monthIndex = std::clamp(monthIndex, 0, std::max(daily.TotalMonths() - 1, 0));
    int year = 0, month = 0;
    daily.YearMonthOfIndex(monthIndex, year, month);
    const DailyMonthData data = daily.LoadMonth(year, month).Clone();
    const bool past = year != today_.year || month != today_.month;
    cal->Init(monthIndex, daySelect, data, past);
    if (CtrDailySchedule* s = schedule_.get()) s->SetValueBy(*cal, true);
    UpdateArrows(monthIndex);
}

void CtrPageDaily::ShowDate(int year, int month, int day, bool updateProgress) {
    CtrCalender* cal = calender_.get();
    if (!cal) return;
    MgrDaily& daily = MgrDaily::Instance();
    const int index = daily.MonthIndex(year, month);
    if (index < 0 || index >= daily.TotalMonths()) {
        runtime::logError("daily calendar: {}-{} is outside the months shown", year, month);
        return;
    }
    DailyMonthData data = daily.LoadMonth(year, month).Clone();
    const bool past = year != today_.year || month != today_.month;
    const bool medalWaits = !updateProgress && daily.ToShowAni && day >= 1 && day <= MgrDaily::MAX_DAYS_PERMONTH &&
                            data.dailyGameStateArr[day - 1] == DailyGameState::Complete;
    // The won day keeps its in-progress look until the medal lands on it.
    if (medalWaits) data.dailyGameStateArr[day - 1] = DailyGameState::UnComplete_Normal;
    cal->Init(index, day, data, past);
    cal->SelectDay(day);
    if (CtrDailySchedule* s = schedule_.get()) s->SetValueBy(*cal, updateProgress);
    UpdateArrows(index);
}

void CtrPageDaily::UpdateArrows(int index) {
    const int total = MgrDaily::Instance().TotalMonths();
    if (runtime::GameObject* l = leftBtn_.get(); l && l->activeSelf() != (index > 0)) l->setActive(index > 0);
    if (runtime::GameObject* r = rightBtn_.get(); r && r->activeSelf() != (index + 1 < total)) r->setActive(index + 1 < total);
}

void CtrPageDaily::OnLeftClick() {
    if (CtrCalender* cal = calender_.get(); cal && cal->MonthIndex > 0) {
        ShowMonth(cal->MonthIndex - 1, 0);
        if (CtrCalender* c = calender_.get()) c->SelectLatestOpenDay(false);
    }
}

void CtrPageDaily::OnRightClick() {
    if (CtrCalender* cal = calender_.get(); cal && cal->MonthIndex + 1 < MgrDaily::Instance().TotalMonths()) {
        ShowMonth(cal->MonthIndex + 1, 0);
        if (CtrCalender* c = calender_.get()) c->SelectLatestOpenDay(false);
    }
}

runtime::DateTime CtrPageDaily::SelectedDay() const {
    runtime::DateTime d = today_.year > 1970 ? today_ : Today();
    const CtrCalender* cal = calender_.get();
    if (cal && cal->CurSelectedDay) {
        d.year = cal->Year;
        d.month = cal->Month;
        d.day = cal->CurSelectedDay->Day;
    }
    return d;
}

void CtrPageDaily::OnDailySaveStateChanged(int year, int month, int day, DailyGameState state) {
    CtrCalender* cal = calender_.get();
    if (cal && cal->Year == year && cal->Month == month) cal->SetCalDayState(day, state, false);
}

void CtrPageDaily::OnCalendarProgress(CtrCalender& calender, bool animate, std::function<void()> done) {
    CtrDailySchedule* s = schedule_.get();
    if (s) {
        if (animate) s->AnimateJindu(calender.Jindu, calender.CalSaveData);
        else {
            s->SetJindu(calender.Jindu, calender.CalSaveData, true);
            // A box passed on the way is paid all the same, without its pop-up.
            if (s->UpdateBoxes(calender.Jindu, calender.CalSaveData)) s->AddReward();
        }
    }
    if (done) done();
}

// ---- playing

void CtrPageDaily::RecordLost(int year, int month, int day) {
    auto loaded = MgrSaveGame::Instance().LoadDaily(year, month, day);
    if (!loaded) return;
    const runtime::DateTime now = runtime::Clock::localNow();
    GameCompleteInfo record = loaded->info;
    record.Finish(false, loaded->save.mistakes, loaded->save.time.ToSeconds(),
                  MyDateDtime{now.year, now.month, now.day, now.hour, now.minute, now.second}, AppBuildInfo::VersionText());
    GameManager::Instance().EndGame(GameResult::Lose_Mistake, record);
}

void CtrPageDaily::OnPlayBtnClick() {
    if (MgrInput::block() || medalFlying_) return;
    const runtime::DateTime d = SelectedDay();
    LogEvent("CH_P", d.year, d.month, d.day);
    const DailyGameState state = MgrDaily::Instance().GetDayState(d.year, d.month, d.day);
    runtime::logInfo("Daily SaveState: {}", DailyGameStateName(state));
    GameManager& games = GameManager::Instance();
    switch (state) {
        case DailyGameState::UnStart: games.StartDailyGame(d.year, d.month, d.day); break;
        case DailyGameState::UnComplete_Normal:
        case DailyGameState::Complete_UnComplete_Normal:
            UIManager::Instance().ShowTransient<UIDailySelect>(UIParam(this));
            break;
        case DailyGameState::Complete_UnComplete_Fail:
            RecordLost(d.year, d.month, d.day);
            [[fallthrough]];
        case DailyGameState::UnComplete_Fail:
        case DailyGameState::Complete:
            if (!games.RestartDailyGame(d.year, d.month, d.day)) games.StartDailyGame(d.year, d.month, d.day);
            break;
    }
}

void CtrPageDaily::PlayTodayChallenge() {
    MgrDaily& daily = MgrDaily::Instance();
    const runtime::DateTime& t = daily.Today();
    GameManager& games = GameManager::Instance();
    switch (daily.GetTodayState()) {
        case DailyGameState::UnStart: games.StartDailyGame(t.year, t.month, t.day); return;
        case DailyGameState::UnComplete_Normal:
            if (!games.ContinueDailyGame(t.year, t.month, t.day)) games.StartDailyGame(t.year, t.month, t.day);
            return;
        case DailyGameState::UnComplete_Fail:
            RecordLost(t.year, t.month, t.day);
            if (!games.RestartDailyGame(t.year, t.month, t.day)) games.StartDailyGame(t.year, t.month, t.day);
            return;
        default: break;
    }
    if (InvalidDate || !ctrMainPage()) return;
    ctrMainPage()->GoToDailyTab();
    ctrMainPage()->ResetDailyButtonScale();
    if (CtrCalender* cal = calender_.get()) cal->SelectLatestOpenDay(false);
}

void CtrPageDaily::RestartSelectedGame(std::function<void(SudokuGame&)> onStarted) {
    const runtime::DateTime d = SelectedDay();
    GameManager& games = GameManager::Instance();
    if (!games.RestartDailyGame(d.year, d.month, d.day, onStarted)) {
        games.StartDailyGame(d.year, d.month, d.day);
        if (onStarted && games.CurGame) onStarted(*games.CurGame);
    }
}

void CtrPageDaily::ResumeSelectedGame(std::function<void(SudokuGame&)> onStarted) {
    const runtime::DateTime d = SelectedDay();
    GameManager& games = GameManager::Instance();
    if (!games.ContinueDailyGame(d.year, d.month, d.day, onStarted)) {
        games.StartDailyGame(d.year, d.month, d.day);
        if (onStarted && games.CurGame) onStarted(*games.CurGame);
    }
}

void CtrPageDaily::OnCupClick() {
    if (GameLinks::LogEvent) GameLinks::LogEvent("C_A_DA", {});
    UIManager::Instance().OpenPage<PageCupRoom>(UIParam(this), true, false, true);
}

void CtrPageDaily::BackFromCupRoom(CtrRoomCup* cup) {
    if (!cup) return;
    if (NeedUpdateUI) UpdateUI();
    const int day = std::min(today_.day, MgrDaily::DaysInMonth(cup->Year, cup->Month));
    ShowDate(cup->Year, cup->Month, day, true);
}

runtime::Vec3 CtrPageDaily::GetPlayBtnPos() const {
    runtime::GameObject* b = playBtn_.get();
    return b ? b->rectTransform().position() : runtime::Vec3{};
}

// ---- coming back from a won game

void CtrPageDaily::AutoSelect(const SudokuGame* game) {
    MgrDaily& daily = MgrDaily::Instance();
    if (!game || !daily.ToShowAni) {
        if (CtrCalender* cal = calender_.get()) cal->SelectLatestOpenDay(false);
        return;
    }
    const SaveData& save = game->CurSaveData;
    ShowDate(save.year, save.month, save.day, false);
}

void CtrPageDaily::ShowDailyResultAnimation(const SudokuGame* game) {
    MgrDaily& daily = MgrDaily::Instance();
    if (!daily.ToShowAni || !game) return;
    CtrCalender* cal = calender_.get();
    const SaveData& save = game->CurSaveData;
    if (!cal || cal->Year != save.year || cal->Month != save.month || !cal->CurSelectedDay ||
        cal->CurSelectedDay->Day != save.day)
        AutoSelect(game);
    cal = calender_.get();
    runtime::GameObject* medal = medal_.get();
    daily.ToShowAni = false;
    ++resultAnimations_;
    if (!cal || !cal->DayCell(save.day)) return;
    const int day = save.day;
    if (!medal) {
        cal->CompleteDayWithAni(day);
        return;
    }
    MgrInput::BlockInput(true);
    medalFlying_ = true;
    static runtime::Vec3 start{};
    runtime::RectTransform& rt = medal->rectTransform();
    rt.setAnchoredPosition({0.0f, -120.0f});
    rt.setLocalScale({1.0f, 1.0f, 1.0f});
    medal->setActive(true);
    start = rt.position();
    const runtime::Vec3 target = cal->DayCell(day)->gameObject()->rectTransform().position();
    runtime::Handle<CtrPageDaily> self(this);
    runtime::tweens::scale(*medal, 0.72f, MEDAL_MOVE_TIME);
    runtime::tweens::move(*medal, target, MEDAL_MOVE_TIME)->onComplete([self, day] {
        CtrPageDaily* live = self.get();
        MgrInput::BlockInput(false);
        if (!live) return;
        live->medalFlying_ = false;
        if (runtime::GameObject* m = live->medal_.get()) m->setActive(false);
        if (CtrCalender* c = live->calender_.get()) c->CompleteDayWithAni(day);
    });
}

void CtrPageDaily::AutoCompleteChallenge() {
    CtrCalender* cal = calender_.get();
    if (!cal || !cal->CurSelectedDay) return;
    const int next = cal->Jindu + 1;
    if (next == MgrDaily::BOX_STEP_1 || next == MgrDaily::BOX_STEP_2 || next == cal->TotalDays) return;
    const int day = cal->CurSelectedDay->Day;
    if (MgrDaily::Instance().GetDayState(cal->Year, cal->Month, day) == DailyGameState::UnStart)
        GameManager::Instance().CompleteDailyInBackground(cal->Year, cal->Month, day);
    cal->SetCalDayState(day, DailyGameState::Complete, true);
    MgrDaily::Instance().SetDayState(cal->Year, cal->Month, day, DailyGameState::Complete);
    MgrDaily::Instance().ToShowAni = false;
    cal->ClickFirstUnstartedDay();
}

// ---- looks

void CtrPageDaily::SetTheme(ThemeId theme) {
    if (!inited) return;
    const ThemeColors& t = ThemeColors::Table();
    runtime::GameObject* root = page();
    tint(root, "bg", t.dai_bg, theme);
    // The header is the theme's own blue; its words and buttons are drawn light on it.
    tint(root, "Top/bg", t.DC_Play, theme);
    tint(root, "Top/UIPanel/Title", t.dai_selectedDay_Font, theme);
    tint(root, "Top/UIPanel/reward/Image", t.dai_selectedDay_Font, theme);
    tint(root, "Top/UIPanel/leftArrow/Image", t.dai_selectedDay_Font, theme);
    tint(root, "Top/UIPanel/rightArrow/Image", t.dai_selectedDay_Font, theme);
    tint(root, "Bottom/PlayBtn", t.DC_Play, theme);
    tint(root, "Bottom/PlayBtn/Text", t.ContinueTxt, theme);
    if (runtime::GameObject* week = root ? root->find("Bottom/CalenderScroll/Week") : nullptr)
        for (int i = 0; i < 7; ++i) tint(week, ("d" + std::to_string(i)).c_str(), t.sta_item_leftTxt, theme);
    if (CtrDailySchedule* s = schedule_.get()) s->SetTheme(theme);
    if (CtrCalender* cal = calender_.get()) cal->SetTheme(theme);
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
    if (followingDays_) AppEvents::CrossDay.remove(runtime::Delegate<void()>::bind(this, &CtrPageDaily::OnCrossDay));
    followingDays_ = false;
    if (inited) {
        if (MgrDaily::Exists())
            MgrDaily::Instance().OnDailySaveStateChanged.remove(
                runtime::Delegate<void(int, int, int, DailyGameState)>::bind(this, &CtrPageDaily::OnDailySaveStateChanged));
        CtrRoomCup::OnBackToDailyPage.remove(runtime::Delegate<void(CtrRoomCup*)>::bind(this, &CtrPageDaily::BackFromCupRoom));
    }
}

}  // namespace sudoku
