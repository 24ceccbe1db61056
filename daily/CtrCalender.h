#pragma once
// One month of the daily page: 42 day cells, six weeks starting on Sunday. The calendar keeps
// its own copy of the month's records, counts the completed days and holds the selected day,
// whose puzzle the play button starts. Days after today cannot be selected.
#include <functional>
#include <vector>

#include "daily/MgrDaily.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class Animation;
class GameObject;
class Text;
}  // namespace runtime

namespace sudoku {

class CtrCalender;
class CtrPageDaily;

class CtrDay : public runtime::Component {
public:
    void InitUI(CtrCalender* calender);
    void Init(int day, DailyGameState state, bool future);
    void InitEmpty();
    void SetSelected(bool selected);
    void SetState(DailyGameState state);
    void Select(bool animate);
    void OnClick();
    void ApplyColours();

    int Day = 0;
    DailyGameState State = DailyGameState::UnStart;
    bool futureDay = false;
    bool illegalDay = true;
    bool selected = false;
    // Shown in progress until the medal lands (a first win seen on the way back).
    void ShowRingOnly(bool ring, bool complete);
    // The selection ring's pop while it plays (a tap selects with it, a page refill without).
    bool SelectionAnimating() const;

private:
    void Show(runtime::GameObject* o, bool on);
    void StopSelectionAni();
    void ApplyTextColour();
    runtime::Handle<runtime::Text> dayText_;
    runtime::Handle<runtime::GameObject> circle_, circleBlue_, round_, complete_;
    runtime::Handle<runtime::Animation> selectedAni_;
    CtrCalender* calender_ = nullptr;
};

class CtrCalender : public runtime::Component {
public:
    static constexpr int CELL_COUNT = 42;

    void InitUI(CtrPageDaily* page, runtime::GameObject* dayPrefab);
    void Init(int monthIndex, int daySelect, const DailyMonthData& data, bool past);
    void SetCalDayState(int day, DailyGameState state, bool updateProgress);
    // The medal landed: the day turns complete and the bar animates; `done` once it has.
    void CompleteDayWithAni(int day, std::function<void()> done = nullptr);
    void SelectLatestOpenDay(bool animate);
    void SelectDay(int day);
    void ClickFirstUnstartedDay();
    void SetTheme(ThemeId theme);

    int Year = 0, Month = 0, MonthIndex = 0, TotalDays = 0, Jindu = 0, LegalDays = 0;
    bool PastMonth = true;
    int firstDayOfWeek = 0;
    DailyMonthData CalSaveData;
    CtrDay* CurSelectedDay = nullptr;
    CtrDay* DayCell(int day) const;  // 1-based; none outside the month
    const std::vector<CtrDay*>& Cells() const { return ctrDays_; }
    CtrPageDaily* page() const { return page_; }

    runtime::Color NormalColor, FutureColor, SelectedColor, Jindu_Grey, Jindu_Blue, Select;

private:
    void ReadColours(ThemeId theme);
    std::vector<CtrDay*> ctrDays_;
    std::vector<CtrDay*> ctrDaysList_;
    CtrPageDaily* page_ = nullptr;
};

}  // namespace sudoku
