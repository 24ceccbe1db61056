#pragma once
// The wall clock: "now" as UTC and local date-time. Everything that needs today's date asks
// here, so tests can set the clock, move it on, and pick the time zone (to cross a local
// midnight at will). Without a test setting it reads the system clock and zone.
#include <chrono>
#include <compare>
#include <string>
#include <tuple>

namespace runtime {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
    int dayOfYear = 1;  // 1..366

    bool sameDate(const DateTime& o) const { return year == o.year && month == o.month && day == o.day; }
    // "2026-12-30 08:15:00"
    std::string toString() const;
    auto operator<=>(const DateTime& o) const {
        return std::tie(year, month, day, hour, minute, second, millisecond) <=>
               std::tie(o.year, o.month, o.day, o.hour, o.minute, o.second, o.millisecond);
    }
    bool operator==(const DateTime& o) const { return (*this <=> o) == 0; }
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint now();
    static DateTime utcNow() { return toUtc(now()); }
    static DateTime localNow() { return toLocal(now()); }
    // Offset of local time from UTC at that instant.
    static std::chrono::minutes utcOffset(TimePoint at);
    static std::chrono::minutes utcOffset() { return utcOffset(now()); }

    static DateTime toUtc(TimePoint t);
    static DateTime toLocal(TimePoint t);
    static TimePoint fromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // With the zone's offset as it is now (exact for a set offset, which tests use).
    static TimePoint fromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // ---- Test control ----
    // The clock stands at t until moved on; it does not run by itself.
    static void setTestTime(TimePoint t);
    static void advance(std::chrono::system_clock::duration d);
    static void useSystemTime();
    static bool usingTestTime();
    // A fixed zone, for any instant; useSystemZone goes back to the system's.
    static void setUtcOffset(std::chrono::minutes offset);
    static void useSystemZone();
};

}  // namespace runtime
