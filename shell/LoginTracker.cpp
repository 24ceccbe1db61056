/*
 * Keeps the login record: first login, distinct login days, the current and longest streak, and
 * the starts counted today. Init restores the record from the key-value store or begins a new one,
 * and OnResume brings it up to date when the game is entered again. Both set todayDate_, call
 * UpdateStreak and only then move lastLoginDate, because the streak is worked out from the gap
 * between the two. The record is saved as one comma-separated line.
 */
#include "shell/LoginTracker.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/ShellAnalytics.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {

namespace {
std::unique_ptr<LoginTracker>& slot() {
    static std::unique_ptr<LoginTracker> instance;
    return instance;
}
// Accepts only text that is a number to its end: "12x" is refused, as is a value too large for
// int. out may already be written on refusal, so use it only after true.
bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

// Returns days with a fraction; callers cut it to an int, so 1.5 days after Origin is day 1.
double DayClock::DayNumber(runtime::Clock::TimePoint t) {
    return std::chrono::duration<double>(t - Origin()).count() / 86400.0;
}

LoginTracker& LoginTracker::Instance() {
    if (!slot()) slot() = std::make_unique<LoginTracker>();
    return *slot();
}

void LoginTracker::Reset() { slot().reset(); }

std::string LoginTracker::IsoLocal(runtime::Clock::TimePoint t) {
    const runtime::DateTime d = runtime::Clock::toLocal(t);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return text;
}

std::optional<runtime::Clock::TimePoint> LoginTracker::ParseIsoLocal(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The trailing %c catches leftovers: a time followed by "Z" converts seven items instead of
    // six and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    return runtime::Clock::fromLocal(y, mo, d, h, mi, s);
}

std::string LoginTracker::RecordText() const {
    std::ostringstream out;
    // The field order must match ParseRecord, which reads by position.
    out << IsoLocal(firstLoginTime_) << ',' << firstLoginDate << ',' << lastLoginDate << ',' << BootLoginDays << ','
        << ContinuousLoginDays << ',' << MaxContinuousLoginDays << ',' << TodayStartAppTimes;
    return out.str();
}

bool LoginTracker::ParseRecord(const std::string& text) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, ',')) fields.push_back(field);
    // Exactly seven fields are required, so adding one here makes Init discard records already
    // stored.
    if (fields.size() != 7) return false;
    const auto first = ParseIsoLocal(fields[0]);
    int v[6];
    if (!first) return false;
    for (int i = 0; i < 6; ++i)
        if (!parseInt(fields[i + 1], v[i])) return false;
    // Members are assigned only after every field has parsed, so a refused record leaves them
    // untouched.
    firstLoginTime_ = *first;
    firstLoginDate = v[0];
    lastLoginDate = v[1];
    BootLoginDays = v[2];
    ContinuousLoginDays = v[3];
    MaxContinuousLoginDays = v[4];
    TodayStartAppTimes = v[5];
    return true;
}

void LoginTracker::Init() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const std::string record = store ? store->getString(GLOBAL_PREFS_KEY) : std::string();
    const auto now = runtime::Clock::now();
    bool fresh = record.empty();
    if (!fresh && !ParseRecord(record)) {
        runtime::logError("LoginTracker: unreadable login record; starting a new one");
        fresh = true;
    }
    if (fresh) {
        firstLoginTime_ = now;
        const int d = static_cast<int>(DayClock::DayNumber(now));
        firstLoginDate = d;
        // Two days back makes the gap 2, so UpdateStreak starts the streak at 1 and the code below
        // counts a new day. With d itself, this would pass for a repeat start on the same day.
        lastLoginDate = d - 2;
        BootLoginDays = 0;
        ContinuousLoginDays = 0;
        MaxContinuousLoginDays = 0;
        TodayStartAppTimes = 0;
    }
    todayDate_ = static_cast<int>(DayClock::DayNumber(now));
    // Must run before lastLoginDate is moved to today, or the gap would be 0 and the streak could
    // not grow.
    UpdateStreak();
    if (todayDate_ == lastLoginDate) {
        ++TodayStartAppTimes;
    } else {
        TodayStartAppTimes = 1;
        ++BootLoginDays;
    }
    lastLoginDate = todayDate_;
    if (store) store->setString(GLOBAL_PREFS_KEY, RecordText());
    if (!subscribed_) {
        subscribed_ = true;
        AppEvents::GameEnter += +[] {
            if (slot()) slot()->OnResume();
        };
    }
}

void LoginTracker::UpdateStreak() {
    // From day 10 to 11 a streak of 3 becomes 4; from day 10 to 13 it falls back to 1. A gap of 0
    // leaves it unchanged.
    const int diff = todayDate_ - lastLoginDate;
    if (diff == 1) ++ContinuousLoginDays;
    else if (diff > 1) ContinuousLoginDays = 1;
    // The event goes out only when the best streak is beaten, so regaining a length reached before
    // sends nothing.
    if (MaxContinuousLoginDays < ContinuousLoginDays) {
        ShellAnalytics::LogAttributionEvent("BCB_" + std::to_string(ContinuousLoginDays), true, 0.0, "USD");
        MaxContinuousLoginDays = ContinuousLoginDays;
    }
}

void LoginTracker::OnResume() {
    todayDate_ = static_cast<int>(DayClock::DayNumber(runtime::Clock::now()));
    UpdateStreak();
    // A return on the same day changes no counter; TodayStartAppTimes rises within a day only
    // through Init.
    if (todayDate_ != lastLoginDate) {
        TodayStartAppTimes = 1;
        lastLoginDate = todayDate_;
        ++BootLoginDays;
    }
    // Stored at once, so a day counted on a return survives the app being ended in the background.
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setString(GLOBAL_PREFS_KEY, RecordText());
}

// Measures 24 elapsed hours, whereas DaysSinceFirstLogin compares day numbers. Soon after the
// first change of day that one can already give 1 while this is still true.
bool LoginTracker::IsFirstDay() const { return runtime::Clock::now() - firstLoginTime_ <= std::chrono::hours(24); }

int LoginTracker::DaysSinceFirstLogin() const {
    return static_cast<int>(DayClock::DayNumber(runtime::Clock::now())) - firstLoginDate;
}

}  // namespace sudoku
