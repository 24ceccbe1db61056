#pragma once
// Login days: the first start, the number of days played, the current and the longest streak
// of consecutive days and the starts of today, in one stored record "GLOBAL_PREFS_KEY" of seven
// fields joined by ",". The first start's time is written as ISO 8601 local time
// ("2026-06-15T09:00:00"), never in a culture's own form, so the record reads back anywhere.
//
// Day numbers (DayClock) count whole days since 1 January 2020 00:00 UTC, so they advance at
// 00:00 UTC whatever the device's zone.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/time/Clock.h"

namespace sudoku {

struct DayClock {
    static runtime::Clock::TimePoint Origin() { return runtime::Clock::fromUtc(2020, 1, 1); }
    static double DayNumber(runtime::Clock::TimePoint t);
    static int Today() { return static_cast<int>(DayNumber(runtime::Clock::now())); }
};

class LoginTracker {
public:
    static constexpr const char* GLOBAL_PREFS_KEY = "GLOBAL_PREFS_KEY";

    static LoginTracker& Instance();
    static void Reset();

    void Init();
    bool IsFirstDay() const;
    int DaysSinceFirstLogin() const;
    int todayDate() const { return todayDate_; }
    runtime::Clock::TimePoint firstLoginTime() const { return firstLoginTime_; }

    int firstLoginDate = 0;
    int lastLoginDate = 0;
    int BootLoginDays = 0;
    int ContinuousLoginDays = 0;
    int MaxContinuousLoginDays = 0;
    int TodayStartAppTimes = 0;

    std::string RecordText() const;
    // Reads a stored record; nothing when it is not seven well-formed fields.
    bool ParseRecord(const std::string& text);
    static std::string IsoLocal(runtime::Clock::TimePoint t);
    static std::optional<runtime::Clock::TimePoint> ParseIsoLocal(const std::string& text);

private:
    void UpdateStreak();
    void OnResume();

    runtime::Clock::TimePoint firstLoginTime_{};
    int todayDate_ = 0;
    bool subscribed_ = false;
};

}  // namespace sudoku
