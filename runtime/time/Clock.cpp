/*
 * Supplies the current time and converts between instants and calendar fields. One process-wide
 * state holds an optional test time and an optional fixed offset, each independent of the other
 * and each falling back to the system when unset. Local time is UTC shifted by utcOffset, so both
 * directions share the UTC conversions. A mutex guards the state.
 */
#include "runtime/time/Clock.h"

#include <algorithm>

#include <fmt/format.h>

#include <ctime>
#include <mutex>
#include <optional>

namespace runtime {

namespace {

struct State {
    std::mutex mutex;
    std::optional<Clock::TimePoint> testTime;
    std::optional<std::chrono::minutes> offset;
};

State& state() {
    // Created on first use, so the clock also works when called during static initialization.
    static State s;
    return s;
}

DateTime fromSysTime(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    // floor, not truncation, keeps times before 1970 right: one second before the epoch is day -1
    // at 23:59:59.
    const auto days = floor<std::chrono::days>(t);
    const year_month_day ymd{days};
    const auto inDay = t - days;
    const auto h = duration_cast<hours>(inDay);
    const auto m = duration_cast<minutes>(inDay - h);
    const auto s = duration_cast<seconds>(inDay - h - m);
    const auto ms = duration_cast<milliseconds>(inDay - h - m - s);
    DateTime dt;
    dt.year = static_cast<int>(ymd.year());
    dt.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    dt.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    dt.hour = static_cast<int>(h.count());
    dt.minute = static_cast<int>(m.count());
    dt.second = static_cast<int>(s.count());
    dt.millisecond = static_cast<int>(ms.count());
    dt.dayOfWeek = static_cast<int>(weekday{days}.c_encoding());
    dt.dayOfYear = static_cast<int>((days - sys_days{ymd.year() / January / 1}).count()) + 1;
    return dt;
}

}  // namespace

std::string DateTime::toString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

Clock::TimePoint Clock::now() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.testTime ? *s.testTime : std::chrono::system_clock::now();
}

std::chrono::minutes Clock::utcOffset(TimePoint at) {
    {
        // The lock covers only the setting; the system zone is looked up after it is released.
        State& s = state();
        std::lock_guard lock(s.mutex);
        if (s.offset) return *s.offset;
    }
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC: 19800 gives 330 minutes.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

DateTime Clock::toUtc(TimePoint t) { return fromSysTime(t); }

// With an offset of 60, 23:30 UTC becomes 00:30 on the next day, date fields included.
DateTime Clock::toLocal(TimePoint t) { return fromSysTime(t + utcOffset(t)); }

Clock::TimePoint Clock::fromUtc(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    // Dates come from stored records too: a damaged one (year 0, month 13) must not overflow the
    // nanosecond clock, so they are held to the range it can represent.
    year = std::clamp(year, 1700, 2200);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, 31);
    // A day past the month's end runs on into the next month: 31 February 2023 becomes 3 March.
    const sys_days d{std::chrono::year(year) / static_cast<unsigned>(month) / static_cast<unsigned>(day)};
    // Time parts are not clamped but simply added, so hour 24 is midnight of the following day.
    return TimePoint(d) + hours(hour) + minutes(minute) + seconds(second);
}

Clock::TimePoint Clock::fromLocal(int year, int month, int day, int hour, int minute, int second) {
    const TimePoint asUtc = fromUtc(year, month, day, hour, minute, second);
    // The true instant is not known yet, so the offset is looked up as if the local digits were
    // UTC.
    return asUtc - utcOffset(asUtc);
}

void Clock::setTestTime(TimePoint t) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.testTime = t;
}

void Clock::advance(std::chrono::system_clock::duration d) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Without a test time this stops the clock at the system time plus d. It must not call now(),
    // which would lock the same mutex again.
    s.testTime = (s.testTime ? *s.testTime : std::chrono::system_clock::now()) + d;
}

void Clock::useSystemTime() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.testTime.reset();
}

bool Clock::usingTestTime() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.testTime.has_value();
}

void Clock::setUtcOffset(std::chrono::minutes offset) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.offset = offset;
}

void Clock::useSystemZone() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.offset.reset();
}

}  // namespace runtime
