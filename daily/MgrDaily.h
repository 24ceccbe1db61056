#pragma once
// The daily challenge's records: today's date, the register time and from it the browsable
// months, each day's game state, which of a month's three boxes were taken, and the months whose
// cup was won. Everything lives in the key/value store as short strings, so a restart keeps it.
//
// Month index: months count from January of the year before registration (index 0); the
// current month is the last index, TotalMonths() - 1.
#include <optional>
#include <array>
#include <string>
#include <vector>

#include "engine/puzzle/GameCompleteInfo.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"
#include "runtime/time/Clock.h"

namespace sudoku {

// A day's game state, stored as one digit; the game flow's save state is the same scale.
// Above UnComplete_Fail the day counts as complete.
using DailyGameState = SaveState;
inline bool IsComplete(DailyGameState s) { return static_cast<int>(s) > 2; }
const char* DailyGameStateName(DailyGameState s);

enum class DailyBoxState : int { None_Obtain = 0, Obtained = 1 };

struct DailyMonthData {
    static constexpr int MAX_DAYS_PERMONTH = 31;
    std::array<DailyGameState, MAX_DAYS_PERMONTH> dailyGameStateArr{};
    std::array<DailyBoxState, 3> boxStateArr{};

    DailyMonthData Clone() const { return *this; }
    void CopyFrom(const DailyMonthData& other) {
        dailyGameStateArr = other.dailyGameStateArr;
        boxStateArr = other.boxStateArr;
    }
    // "31 digits|3 digits"
    std::string ToText() const;
    // Digits that are not 0..5 (0..1 for boxes), or a short string (edited outside the game),
    // read as never started / not taken.
    static DailyMonthData FromText(const std::string& text);
};

class MgrDaily : public SingletonHolder<MgrDaily> {
public:
    static constexpr const char* TypeName = "MgrDaily";
    static constexpr int PRE_YEAR = 1;
    static constexpr int MAX_DAYS_PERMONTH = DailyMonthData::MAX_DAYS_PERMONTH;
    static constexpr const char* REGISTER_TIME_KEY = "REGISTER_TIME_KEY";
    static constexpr const char* CUP_KEY = "CUP_KEY";
    static constexpr const char* MONTH_GAMESTATE_KEY = "MONTH_GAMESTATE_KEY";
    static constexpr const char* DEFAULT = "NODATA";
    static constexpr const char* MONTH_GAMESTATE_DEFAULT = "0000000000000000000000000000000|000";
    // Completed days at which box 0 and box 1 open; box 2 opens with the whole month.
    static constexpr int BOX_STEP_1 = 10;
    static constexpr int BOX_STEP_2 = 20;

    // (year, month, day, stored state)
    runtime::MulticastEvent<int, int, int, DailyGameState> OnDailySaveStateChanged;
    // (year, month, box step 0..2)
    runtime::MulticastEvent<int, int, int> OnCompleteChallengeStep;
    // (year, month): every day of the month is complete; its cup is won.
    runtime::MulticastEvent<int, int> OnCompleteAllChallenge;

    ~MgrDaily() override;
    void Init(std::function<void()> callback) override;
    // Today, the register time, the month count and new months' cups, read again.
    void Refresh();
    // Written at the first start only.
    static void SetRegisterTimeIfAbsent(const MyDateDtime& now);
    // The first start's time as stored, or nothing when none (or an unreadable one) is stored.
    static std::optional<MyDateDtime> StoredRegisterTime(bool logMissing = false);

    const runtime::DateTime& Today() const { return today_; }
    const MyDateDtime& RegisterTime() const { return registerTime_; }
    int FirstYear() const { return registerTime_.y - PRE_YEAR; }
    int YearCount() const { return today_.year - registerTime_.y + 1; }
    int TotalMonths() const { return totalMonths_; }
    bool ToShowAni = false;

    int MonthIndex(int year, int month) const { return (year - FirstYear()) * 12 + (month - 1); }
    void YearMonthOfIndex(int index, int& year, int& month) const;
    static int DaysInMonth(int year, int month);
    // 0 = Sunday.
    static int WeekdayOf(int year, int month, int day);

    static std::string GetMonthKey(int year, int month);
    // The month's data; callers that keep it copy it.
    const DailyMonthData& LoadMonth(int year, int month);
    DailyGameState GetDayState(int year, int month, int day);
    DailyGameState GetTodayState() { return GetDayState(today_.year, today_.month, today_.day); }
    void CountCompleted(int year, int month, int& days, int& completed);
    void SetDayState(int year, int month, int day, DailyGameState state);
    void SetBoxState(int year, int month, int box, DailyMonthData& data, DailyBoxState state);
    void SaveMonth(int year, int month, const DailyMonthData& data);
    // Completed days a box needs (10, 20, the month's day count).
    static int BoxThreshold(int year, int month, int box);
    // The box is reached and not yet taken.
    bool CanClaimBox(int year, int month, int box);
    // Marks the box taken; false (nothing changes) when it cannot be claimed, so a box pays once.
    bool ClaimBox(int year, int month, int box);

    // One entry per month index; true once that month's cup is won.
    std::vector<bool> cupSaveData;
    void SaveCup(int year, int month);
    bool HasCup(int year, int month) const;

    // The month's name in English ("Sept" abbreviated); the caller translates it. Japanese
    // shows full names where others abbreviate.
    static std::string GetMonthName(int month, bool abbreviated);
    // The name in the player's language.
    static std::string GetLocalMonthName(int month, bool abbreviated);

private:
    friend class SingletonHolder<MgrDaily>;
    MgrDaily() = default;
    void LoadRegisterTime();
    void LoadCups();

    runtime::DateTime today_;
    MyDateDtime registerTime_{2020, 1, 1, 0, 0, 0};
    int totalMonths_ = 0;
    DailyMonthData calenderSaveData_;
    bool subscribed_ = false;
};

}  // namespace sudoku
