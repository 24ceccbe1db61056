/*
 * Lays out and runs one month of day cells. InitUI builds the cells once from the prefab and has
 * to come first; Init then refills them for a month, and later calls change single days, the
 * selection or the colours. Counts and searches read the calendar's CalSaveData, while each CtrDay
 * keeps its own State for drawing, so a state change writes both. CurSelectedDay and the cells'
 * selected flags have to move together, which Select takes care of.
 */
#include "daily/CtrCalender.h"

#include <string>

#include "daily/CtrPageDaily.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {

void tintObject(runtime::GameObject* o, const runtime::Color& c) {
    if (auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr) g->setColor(c);
}

}  // namespace

// ---- CtrDay

void CtrDay::InitUI(CtrCalender* calender) {
    calender_ = calender;
    runtime::GameObject* go = gameObject();
    if (runtime::GameObject* t = go->findChild("Text")) dayText_ = runtime::Handle<runtime::Text>(t->getComponent<runtime::Text>());
    auto handle = [&](const char* path) {
        runtime::GameObject* o = go->find(path);
        return o ? o->handle() : runtime::Handle<runtime::GameObject>();
    };
    circle_ = handle("circle");
    circleBlue_ = handle("circle/circle_blue");
    round_ = handle("selected");
    if (runtime::GameObject* r = round_.get()) selectedAni_ = runtime::Handle<runtime::Animation>(r->getComponent<runtime::Animation>());
    complete_ = handle("complete");
    if (auto* b = go->getComponent<runtime::Button>()) {
        runtime::Handle<CtrDay> self(this);
        b->onClick.addListener([self] {
            if (CtrDay* live = self.get()) live->OnClick();
        });
    }
}

void CtrDay::Show(runtime::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

// The two day flags are set before SetSelected, which reads them for the ring and the text colour.
// SetSelected still sees the State of the cell's previous day; SetState at the end puts the ring
// and the mark right for the new one.
void CtrDay::Init(int day, DailyGameState state, bool future) {
    futureDay = future;
    Day = day;
    illegalDay = false;
    SetSelected(false);
    if (runtime::Text* t = dayText_.get()) t->setText(std::to_string(day));
    SetState(state);
}

// A ring that loses its selection mid-pop is shown at full size the next time.
void CtrDay::StopSelectionAni() {
    runtime::Animation* ani = selectedAni_.get();
    if (!ani || !ani->isPlaying()) return;
    ani->stop();
    if (runtime::GameObject* r = round_.get()) r->rectTransform().setLocalScale({1, 1, 1});
}

void CtrDay::InitEmpty() {
    StopSelectionAni();
    if (runtime::Text* t = dayText_.get()) t->setText("");
    illegalDay = true;
    Day = 0;
    futureDay = false;
    selected = false;
    State = DailyGameState::UnStart;
    Show(round_.get(), false);
    Show(circle_.get(), false);
    Show(complete_.get(), false);
}

void CtrDay::SetState(DailyGameState state) {
    const bool ring = state == DailyGameState::UnComplete_Normal || state == DailyGameState::Complete_UnComplete_Normal;
    const bool mark = IsComplete(state);
    // By state alone: a day started while selected shows its ring at once.
    Show(circle_.get(), ring);
    Show(complete_.get(), mark);
    State = state;
}

// Changes only what is drawn: State is left alone, so the next SetState or SetSelected draws the
// ring from State again.
void CtrDay::ShowRingOnly(bool ring, bool complete) {
    Show(circle_.get(), ring && !selected);
    Show(complete_.get(), complete);
}

void CtrDay::SetSelected(bool on) {
    selected = on;
    if (!on) StopSelectionAni();
    const bool ring = State == DailyGameState::UnComplete_Normal || State == DailyGameState::Complete_UnComplete_Normal;
    // The in-progress ring gives way to the selection ring and comes back on deselection if State
    // still calls for it. illegalDay keeps it off blank cells.
    Show(circle_.get(), !on && ring && !illegalDay);
    Show(round_.get(), on);
    ApplyTextColour();
}

void CtrDay::ApplyTextColour() {
    if (!calender_) return;
    runtime::Text* t = dayText_.get();
    if (!t) return;
    if (selected) t->setColor(calender_->SelectedColor);
    else if (futureDay) t->setColor(calender_->FutureColor);
    else t->setColor(calender_->NormalColor);
}

void CtrDay::Select(bool animate) {
    // Selecting the current day again does nothing, so its animation does not restart. Otherwise
    // the old cell is deselected before CurSelectedDay is replaced, so two cells do not show the
    // selection ring.
    if (futureDay || illegalDay || !calender_ || calender_->CurSelectedDay == this) return;
    if (CtrDay* old = calender_->CurSelectedDay) old->SetSelected(false);
    SetSelected(true);
    calender_->CurSelectedDay = this;
    // The ring is shown by now, so its animation runs from the first frame.
    if (runtime::Animation* ani = selectedAni_.get(); ani && animate) {
        ani->stop();
        ani->play("DaySelect");
    }
}

bool CtrDay::SelectionAnimating() const {
    const runtime::Animation* ani = selectedAni_.get();
    return ani && ani->isPlaying("DaySelect");
}

void CtrDay::OnClick() {
    if (MgrInput::block()) return;
    Select(true);
}

void CtrDay::ApplyColours() {
    if (!calender_) return;
    tintObject(circle_.get(), calender_->Jindu_Grey);
    tintObject(circleBlue_.get(), calender_->Jindu_Blue);
    tintObject(round_.get(), calender_->Select);
    // Applying the current selection again repaints the day number in the new colours; a blank
    // cell has no number to paint.
    if (!illegalDay) SetSelected(selected);
}

// ---- CtrCalender

void CtrCalender::InitUI(CtrPageDaily* page, runtime::GameObject* dayPrefab) {
    page_ = page;
    runtime::GameObject* days = gameObject()->findChild("Days");
    if (!days || !dayPrefab) return;
    // Seven columns of 140 and six rows of 130, from the top left.
    constexpr float cellW = 140.0f, cellH = 130.0f;
    for (int i = 0; i < CELL_COUNT; ++i) {
        runtime::GameObject* cell = dayPrefab->clone(days);
        cell->setName("Day" + std::to_string(i));
        cell->setActive(true);
        runtime::RectTransform& rt = cell->rectTransform();
        // Positions count from the parent's top left, with y negative downwards. Cell 8 is column
        // 1, row 1: x = 140 + 70 = 210 and y = -130 - 65 = -195, the half cell aiming at the
        // middle of its square.
        rt.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rt.setAnchoredPosition({cellW * (i % 7) + cellW / 2, -cellH * (i / 7) - cellH / 2});
        CtrDay* day = cell->addComponent<CtrDay>();
        day->InitUI(this);
        ctrDays_.push_back(day);
    }
    ReadColours(UIEnvironment::CurrentTheme());
}

void CtrCalender::ReadColours(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    NormalColor = ThemeColors::Get(t.dai_normalDay_Font, theme);
    FutureColor = NormalColor.withAlpha(0.5f);
    SelectedColor = ThemeColors::Get(t.dai_selectedDay_Font, theme);
    Jindu_Grey = ThemeColors::Get(t.dai_dayJindu_grey, theme);
    Jindu_Blue = ThemeColors::Get(t.dai_dayJindu_blue, theme);
    Select = ThemeColors::Get(t.dai_select_blue, theme);
}

void CtrCalender::Init(int monthIndex, int daySelect, const DailyMonthData& data, bool past) {
    MgrDaily& daily = MgrDaily::Instance();
    PastMonth = past;
    MonthIndex = monthIndex;
    CalSaveData.CopyFrom(data);
    daily.YearMonthOfIndex(monthIndex, Year, Month);
    TotalDays = MgrDaily::DaysInMonth(Year, Month);
    Jindu = 0;
    for (int d = 0; d < TotalDays; ++d)
        if (IsComplete(CalSaveData.dailyGameStateArr[d])) ++Jindu;
    // The last day open to play: the month's end for a past month, otherwise today. On the 10th
    // LegalDays is 10, and the cells from day 11 on are marked future.
    LegalDays = past ? TotalDays : daily.Today().day;
    firstDayOfWeek = MgrDaily::WeekdayOf(Year, Month, 1);
    const int offset = firstDayOfWeek;
    ctrDaysList_.clear();
    // Cleared before a new selection is made: Select returns early for the cell that is already
    // current, so one left over from the last month could not be selected in this one.
    CurSelectedDay = nullptr;
    for (int i = 0; i < static_cast<int>(ctrDays_.size()); ++i) {
        CtrDay* cell = ctrDays_[i];
        // With Sunday as 0, a 31-day month starting on a Wednesday has offset 3: cells 3 to 33
        // hold days 1 to 31, and cells 0 to 2 and 34 to 41 are blank. With the largest offset, 6,
        // day 31 falls in cell 36, still within the 42.
        if (i < offset || i >= offset + TotalDays) {
            cell->InitEmpty();
            continue;
        }
        const int d = i - offset + 1;
        cell->Init(d, CalSaveData.dailyGameStateArr[d - 1], !past && d > LegalDays);
        ctrDaysList_.push_back(cell);
    }
    // The requested day wins if it exists and is not in the future. Otherwise the latest open day
    // not yet completed is taken, and when there is none, the last open day.
    if (CtrDay* cell = DayCell(daySelect); cell && !cell->futureDay) {
        cell->SetSelected(true);
        CurSelectedDay = cell;
    } else {
        SelectLatestOpenDay(false);
        if (!CurSelectedDay) SelectDay(LegalDays);
    }
}

CtrDay* CtrCalender::DayCell(int day) const {
    if (day < 1 || day > static_cast<int>(ctrDaysList_.size())) return nullptr;
    return ctrDaysList_[day - 1];
}

void CtrCalender::SetCalDayState(int day, DailyGameState state, bool updateProgress) {
    if (day < 1 || day > TotalDays) return;
    // A reference, so the assignment at the end updates the calendar's own copy. Jindu rises only
    // on a change from not complete to complete, so reporting a completed day again does not count
    // it twice.
    DailyGameState& saved = CalSaveData.dailyGameStateArr[day - 1];
    if (IsComplete(state) && !IsComplete(saved)) {
        // On the way back from a won game the medal completes the day when it lands.
        if (!updateProgress) return;
        ++Jindu;
        if (page_) page_->OnCalendarProgress(*this, false, nullptr);
    }
    if (CtrDay* cell = DayCell(day)) cell->SetState(state);
    saved = state;
}

void CtrCalender::CompleteDayWithAni(int day, std::function<void()> done) {
    if (day < 1 || day > TotalDays) {
        if (done) done();
        return;
    }
    CalSaveData.dailyGameStateArr[day - 1] = DailyGameState::Complete;
    if (CtrDay* cell = DayCell(day)) cell->SetState(DailyGameState::Complete);
    // Counted afresh instead of raised by one, so a day that was already complete is not added
    // again. The new state is stored first, which also makes the search below pass over this day.
    Jindu = 0;
    for (int d = 0; d < TotalDays; ++d)
        if (IsComplete(CalSaveData.dailyGameStateArr[d])) ++Jindu;
    SelectLatestOpenDay(true);
    if (page_) page_->OnCalendarProgress(*this, true, std::move(done));
    else if (done) done();
}

// Walks back from the last open day, so future days are not considered: with LegalDays 10 and days
// 9 and 10 complete, day 8 is selected. When all are complete the selection stays as it was.
void CtrCalender::SelectLatestOpenDay(bool animate) {
    for (int d = LegalDays; d >= 1; --d) {
        if (!IsComplete(CalSaveData.dailyGameStateArr[d - 1])) {
            if (CtrDay* cell = DayCell(d)) cell->Select(animate);
            return;
        }
    }
}

void CtrCalender::SelectDay(int day) {
    if (CtrDay* cell = DayCell(day)) cell->Select(false);
}

// Goes through OnClick, so blocked input and the selection animation apply as for a tap, and
// Select still refuses a future day.
void CtrCalender::ClickFirstUnstartedDay() {
    for (int d = 1; d <= TotalDays; ++d) {
        if (CalSaveData.dailyGameStateArr[d - 1] == DailyGameState::UnStart) {
            if (CtrDay* cell = DayCell(d)) cell->OnClick();
            return;
        }
    }
}

void CtrCalender::SetTheme(ThemeId theme) {
    ReadColours(theme);
    for (CtrDay* cell : ctrDays_) cell->ApplyColours();
}

}  // namespace sudoku
