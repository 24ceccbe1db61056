/*
 * Turns player milestones into named attribution events such as "BG_7_12", whose tail is the count
 * reached. Init restores the counters from the key/value store, subscribes free functions to the
 * game-end, enter, exit and quit events and sends the start-up events; finished games, ads,
 * ratings and fixed ticks drive the later sends. Streaks, ad counts and active time are kept here,
 * while wins and games played are read from the statistics and days from the login tracker.
 * SaveCounters and FixedTick do nothing until Init has finished, so counters not yet loaded cannot
 * overwrite the stored ones.
 */
#include "analytics/MgrAnalyticsCounters.h"

#include <charconv>
#include <vector>

#include "analytics/AttributionEvents.h"
#include "play/services/GameManager.h"
#include "runtime/app/Settings.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/time/Clock.h"
#include "shell/LoginTracker.h"
#include "storage/MgrStatistics.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {

namespace {

// LogOnce relies on the result to decide whether an event is done; the other callers ignore it.
bool Send(const std::string& name) { return AttributionEvents::LogAttributionEvent(name, false, 0.0, "USD"); }

// The whole field must be a number: "12x", an empty field or a value too large for T is refused.
template <typename T>
bool ParseInt(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Empty parts are kept, so "1,,2" gives three and a trailing separator adds an empty one.
// ParseCounters depends on this for its field count.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The windows that apply `days` after the first start: every one from the largest down to the
// first that is already smaller than the days.
template <std::size_t N>
void ForWindows(const std::array<int, N>& windows, int days, auto&& each) {
    // The break is right only while the windows run from large to small. With {30, 7, 3, 1} and 5
    // days, 30 and 7 are used and 3 ends the loop; a window equal to the days still counts.
    for (int w : windows) {
        if (w < days) break;
        each(w);
    }
}

// The events hold plain functions rather than the manager itself, so a subscription may outlive
// it; hence the Exists test in each handler.
void SaveCountersHandler() {
    if (MgrAnalyticsCounters::Exists()) MgrAnalyticsCounters::Instance().SaveCounters();
}
void ReportBootDaysHandler() {
    if (MgrAnalyticsCounters::Exists()) MgrAnalyticsCounters::Instance().ReportBootDays();
}
void GameCompleteHandler(GameResult result, const GameCompleteInfo& record) {
    if (MgrAnalyticsCounters::Exists()) MgrAnalyticsCounters::Instance().OnGameComplete(result, record);
}

int WinsOf(StatisticType type) { return MgrStatisticsCantReset::Instance().GetStatistic(type).winCount; }

}  // namespace

std::string MgrAnalyticsCounters::SaveKey() {
    return runtime::Settings::active().text("analytics.countersKey", "ANALYTICS_COUNTERS_KEY");
}

// Whole minutes of this run, rounded down: 119.9 s gives 1. Without an engine it is 0.
long long MgrAnalyticsCounters::EngineMinutes() {
    const runtime::Engine* engine = runtime::Engine::current();
    return engine ? static_cast<long long>(engine->time().unscaledTime()) / 60 : 0;
}

// The stored minutes stay as loaded and this run's are added on each call, so saving several times
// in one run counts no minute twice.
long long MgrAnalyticsCounters::ActiveMinutesNow() const { return persistenceActiveMin + EngineMinutes(); }

// The field order must match ParseCounters. Each of the seven numbers brings its own comma, so the
// flag at the end makes the eighth field.
std::string MgrAnalyticsCounters::CounterText() const {
    std::string s;
    for (long long v : {static_cast<long long>(lastPlayChallengeDate), static_cast<long long>(maxContinuousPlayChallengeDays),
                        static_cast<long long>(curContinuousPlayChallengeDays), ActiveMinutesNow(),
                        static_cast<long long>(showRewardAdCount), static_cast<long long>(showBannerAdCount),
                        static_cast<long long>(showInterstitialAdCount)})
        s += std::to_string(v) + ",";
    s += rateEventDone ? "True" : "False";
    return s;
}

bool MgrAnalyticsCounters::ParseCounters(const std::string& text) {
    const std::vector<std::string> f = Split(text, ',');
    if (f.size() != 8) return false;
    // Everything is parsed into locals first, so a bad field late in the text leaves the members
    // untouched.
    int last = 0, maxDays = 0, curDays = 0, rewarded = 0, banner = 0, interstitial = 0;
    long long minutes = 0;
    if (!ParseInt(f[0], last) || !ParseInt(f[1], maxDays) || !ParseInt(f[2], curDays) || !ParseInt(f[3], minutes) ||
        !ParseInt(f[4], rewarded) || !ParseInt(f[5], banner) || !ParseInt(f[6], interstitial))
        return false;
    bool rated = false;
    if (f[7] == "True" || f[7] == "true")
        rated = true;
    else if (f[7] != "False" && f[7] != "false")
        return false;
    lastPlayChallengeDate = last;
    maxContinuousPlayChallengeDays = maxDays;
    curContinuousPlayChallengeDays = curDays;
    persistenceActiveMin = minutes;
    // Hours already reached count as reported: 125 stored minutes give 2, and the next active-hour
    // event comes at 180.
    persistenceActiveHour = minutes / 60;
    showRewardAdCount = rewarded;
    showBannerAdCount = banner;
    showInterstitialAdCount = interstitial;
    rateEventDone = rated;
    return true;
}

void MgrAnalyticsCounters::Init(std::function<void()> callback) {
    if (started_) return;
    SingletonBase::Init(std::move(callback));
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const std::string saved = store ? store->getString(SaveKey()) : std::string();
    // Set before parsing, so a stored date replaces it. Without one, the gap to today is 2 and the
    // first daily win starts a streak of 1.
    lastPlayChallengeDate = DayClock::Today() - 2;
    if (!saved.empty() && !ParseCounters(saved)) {
        // The counters only feed milestone events: start them again rather than lose the
        // retention and start events of this run.
        runtime::logError("MgrAnalyticsCounters: unreadable counters \"{}\"; counting from zero", saved);
    }

    // Taken out first: a manager made again in the same run (tests) subscribes once.
    auto once = [](auto& event, auto handler) {
        event -= handler;
        event += handler;
    };
    once(GameManager::Instance().OnEndGame, &GameCompleteHandler);
    once(AppEvents::GameExit, &SaveCountersHandler);
    once(AppEvents::GameQuit, &SaveCountersHandler);
    once(AppEvents::GameEnter, &ReportBootDaysHandler);

    ReportRetention();
    // Sent on each start without LogOnce, unlike the retention and boot-day events around it.
    Send(DCB_Prefix + std::to_string(LoginTracker::Instance().TodayStartAppTimes));
    ReportBootDays();
    started_ = true;
    initing = false;
    inited = true;
}

// The event name is the store key, so a different number in the name is a new event. Without a
// store nothing can be marked and the event goes out on each call.
void MgrAnalyticsCounters::LogOnce(const std::string& name) {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (store && store->hasKey(name)) return;
    if (Send(name) && store) store->setInt(name, 1);
}

void MgrAnalyticsCounters::ReportRetention() {
    const LoginTracker& login = LoginTracker::Instance();
    // The day of the first login is day 1, hence the + 1.
    LogOnce(RTT_Prefix + std::to_string(DayClock::Today() - login.firstLoginDate + 1));
}

// Runs at Init and again on each GameEnter; LogOnce drops the repeats. Ten days after the first
// login with 4 boot days, the names are BBD_90_4, BBD_60_4, BBD_30_4 and BBD_14_4.
void MgrAnalyticsCounters::ReportBootDays() {
    const LoginTracker& login = LoginTracker::Instance();
    ForWindows(BootDayWindows, login.DaysSinceFirstLogin(), [&](int w) {
        LogOnce(BBD_Prefix + std::to_string(w) + "_" + std::to_string(login.BootLoginDays));
    });
}

// Games played are reported for any result, the win events for a win alone. The numbers are what
// the statistics hold at this moment, so the finished game is included only if they were updated
// before this call.
void MgrAnalyticsCounters::OnGameComplete(GameResult result, const GameCompleteInfo& record) {
    const int days = LoginTracker::Instance().DaysSinceFirstLogin();
    const int played = MgrStatisticsCantReset::Instance().GetTotal().endgameCount;
    ForWindows(GamesPlayedWindows, days,
               [&](int w) { Send(BG_Prefix + std::to_string(w) + "_" + std::to_string(played)); });
    if (result != GameResult::Win) return;
    Send(W_A_Prefix + std::to_string(MgrStatisticsCantReset::Instance().GetTotal().winCount));

    const auto source = static_cast<PuzzleSource>(record.sourceID);
    const auto type = static_cast<SudokuType>(record.typeID);
    // The source is tested before the board type, so a daily or activity puzzle on a nine board
    // sends no difficulty event.
    if (source == PuzzleSource::Activity) {
        Send(W_E_Prefix + std::to_string(WinsOf(StatisticType::Or_Activity)));
    } else if (source == PuzzleSource::Daily) {
        Send(W_C_Prefix + std::to_string(WinsOf(StatisticType::Or_Daily)));
        ReportDailyStreak(record);
    } else if (type == SudokuType::Sixteen) {
        Send(W_16_Prefix + std::to_string(WinsOf(StatisticType::Or_16)));
    } else if (type == SudokuType::Six) {
        Send(W_6_Prefix + std::to_string(WinsOf(StatisticType::Or_6)));
    } else if (type == SudokuType::Nine) {
        switch (static_cast<Difficulty>(record.diffID)) {
            case Difficulty::Easy: Send(W_EA_Prefix + std::to_string(WinsOf(StatisticType::Or_Easy))); break;
            case Difficulty::Medium: Send(W_ME_Prefix + std::to_string(WinsOf(StatisticType::Or_Medium))); break;
            case Difficulty::Hard: Send(W_HA_Prefix + std::to_string(WinsOf(StatisticType::Or_Hard))); break;
            case Difficulty::Expert: Send(W_EX_Prefix + std::to_string(WinsOf(StatisticType::Or_Expert))); break;
            default: break;
        }
    }
}

void MgrAnalyticsCounters::ReportDailyStreak(const GameCompleteInfo& record) {
    const runtime::DateTime now = runtime::Clock::localNow();
    // Only today's challenge counts towards the streak; solving one from an earlier date leaves it
    // alone.
    if (record.year != now.year || record.month != now.month || record.day != now.day) return;
    const int today = DayClock::Today();
    // A second win on the same day must not lengthen the streak.
    if (lastPlayChallengeDate == today) return;
    const int gap = today - lastPlayChallengeDate;
    // With last day 100 and a streak of 3, a win on day 101 makes 4 and a win on day 102 starts
    // again at 1. A negative gap, after the clock went back, keeps the streak as it is.
    if (gap == 1)
        ++curContinuousPlayChallengeDays;
    else if (gap > 1)
        curContinuousPlayChallengeDays = 1;
    // Only a new record is sent: after a best of 4, a fresh streak stays silent until it reaches
    // 5.
    if (curContinuousPlayChallengeDays > maxContinuousPlayChallengeDays) {
        Send(BCC_Prefix + std::to_string(curContinuousPlayChallengeDays));
        maxContinuousPlayChallengeDays = curContinuousPlayChallengeDays;
    }
    lastPlayChallengeDate = today;
    SaveCounters();
}

// The first rating counts and later ones are ignored, whether or not the send succeeded. The flag
// reaches the store with the next SaveCounters.
void MgrAnalyticsCounters::ReportRate(int stars) {
    if (rateEventDone) return;
    Send(R_Prefix + std::to_string(stars));
    rateEventDone = true;
}

// The count goes up before the send, so the first rewarded video is AD_RV_1. Kinds other than
// these two change nothing.
void MgrAnalyticsCounters::CountAdShow(int kind) {
    if (kind == AdKindRewardedVideo) {
        ++showRewardAdCount;
        Send(AD_RV_Prefix + std::to_string(showRewardAdCount));
    } else if (kind == AdKindInterstitial) {
        ++showInterstitialAdCount;
        Send(AD_I_Prefix + std::to_string(showInterstitialAdCount));
    }
}

void MgrAnalyticsCounters::FixedTick(double) {
    if (!started_) return;
    if (++timer <= TicksPerCheck) return;
    timer = 0;
    const long long hours = ActiveMinutesNow() / 60;
    // Going from 119 to 120 active minutes moves the hour from 1 to 2 and sends once per window;
    // further checks within that hour stop here.
    if (hours <= persistenceActiveHour) return;
    ForWindows(ActiveHourWindows, LoginTracker::Instance().DaysSinceFirstLogin(),
               [&](int w) { Send(BAH_Prefix + std::to_string(w) + "_" + std::to_string(hours)); });
    // Updated even when no window applies any more, so the same hour is not looked at again.
    persistenceActiveHour = hours;
}

void MgrAnalyticsCounters::SaveCounters() {
    if (!started_) return;
    // Keeps two saves from building and writing the text at the same time.
    std::lock_guard lock(str_);
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setString(SaveKey(), CounterText());
}

}  // namespace sudoku
