// The milestone counters: retention and start counts at each start, boot days once per window,
// games played and won by kind, the daily-challenge streak, the rate and ad counts, active
// hours, and the stored text across starts.
#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/AnalyticsLogger.h"
#include "analytics/AttributionEvents.h"
#include "analytics/MgrAnalyticsCounters.h"
#include "play/services/GameManager.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/LoginTracker.h"
#include "storage/MgrStatistics.h"
#include "tests/support/Harness.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

struct Counters : ::testing::Test {
    testsupport::Harness h;
    runtime::KeyValueStore store{runtime::KeyValueStore::fileIn(h.persistentDir())};
    std::vector<std::string> sent;  // events that reached the ordinary pipeline

    Counters() {
        reset();
        store.attachTo(h.engine());
        // Every milestone name has a token, so every one counts as sent.
        AttributionEvents::SetMap({});
    }
    ~Counters() override {
        reset();
        AttributionEvents::SetMap({});
        store.detach();
    }
    void reset() {
        SingletonBase::DestroyAll();
        AppEvents::ClearAll();
        LoginTracker::Reset();
        EventListenerHub::Reset();
    }
    // Names in the map get a real token unless listed as "000".
    void tokens(std::initializer_list<std::string> names, std::initializer_list<std::string> skipped = {}) {
        std::map<std::string, std::string> map;
        for (const auto& n : names) map[n] = "tok" + n;
        for (const auto& n : skipped) map[n] = "000";
        AttributionEvents::SetMap(map);
    }
    // One start of the app: the login record, then the counters.
    MgrAnalyticsCounters& start() {
        reset();
        EventListenerHub::Instance().Listener.clear();
        EventListenerHub::Instance().Listener += [this](const std::string& name, const std::vector<EventParam>&) {
            sent.push_back(name);
        };
        LoginTracker::Instance().Init();
        MgrAnalyticsCounters::Instance().Init(nullptr);
        return MgrAnalyticsCounters::Instance();
    }
    std::vector<std::string> take() { return std::exchange(sent, {}); }
    static GameCompleteInfo record(SudokuType type, PuzzleSource source, Difficulty diff) {
        return GameCompleteInfo::Create(1, type, source, diff, CompleteInfoSettings{});
    }
    // A game ended as the game manager ends it: statistics first, then the end event.
    void endGame(GameResult result, const GameCompleteInfo& info) {
        MgrStatistics::Instance().AddRecord(info, result);
        GameManager::Instance().OnEndGame.raise(result, info);
    }
};

using Names = std::vector<std::string>;

TEST_F(Counters, RetentionOnceADayAndTheStartsOfTodayAtEveryStart) {
    tokens({"RTT_1", "RTT_2", "DCB_1", "DCB_2", "BBD_90_1", "BBD_90_2"});
    start();
    EXPECT_EQ(take(), (Names{"RTT_1", "DCB_1", "BBD_90_1"}));
    EXPECT_EQ(store.getInt("RTT_1"), 1);

    start();  // again on the install day
    EXPECT_EQ(take(), (Names{"DCB_2"}));

    h.advanceClock(std::chrono::hours(24));
    start();
    EXPECT_EQ(take(), (Names{"RTT_2", "DCB_1", "BBD_90_2"}));
}

TEST_F(Counters, AMilestoneThatWasNotSentToAttributionIsTriedAgainNextStart) {
    tokens({}, {"RTT_1"});  // known, but not for the attribution services
    start();
    EXPECT_EQ(take(), (Names{"RTT_1"}));
    EXPECT_FALSE(store.hasKey("RTT_1"));
    tokens({"RTT_1"});
    start();
    EXPECT_EQ(take(), (Names{"RTT_1"}));
    EXPECT_EQ(store.getInt("RTT_1"), 1);
    start();
    EXPECT_TRUE(take().empty());
}

TEST_F(Counters, BootDaysGoOutForEveryWindowFromTheLargestDownToTheDaysSinceInstall) {
    MgrAnalyticsCounters& c = start();
    LoginTracker& login = LoginTracker::Instance();
    login.firstLoginDate = DayClock::Today() - 10;
    login.BootLoginDays = 6;
    tokens({"BBD_90_6", "BBD_60_6", "BBD_30_6", "BBD_14_6", "BBD_7_6"});
    take();
    c.ReportBootDays();
    EXPECT_EQ(take(), (Names{"BBD_90_6", "BBD_60_6", "BBD_30_6", "BBD_14_6"}));
    // Each once; a return to the game checks again and finds them sent.
    AppEvents::GameEnter.raise();
    EXPECT_TRUE(take().empty());
}

TEST_F(Counters, FinishedGamesCountByWindowAndWinsByKind) {
    tokens({"BG_30_1", "BG_7_1", "BG_3_1", "BG_1_1", "BG_30_2", "BG_7_2", "BG_3_2", "W_A_1", "W_EX_1"});
    start();
    LoginTracker::Instance().firstLoginDate = DayClock::Today() - 2;
    take();
    endGame(GameResult::Lose_Mistake, record(SudokuType::Nine, PuzzleSource::Ordinary, Difficulty::Expert));
    EXPECT_EQ(take(), (Names{"BG_30_1", "BG_7_1", "BG_3_1"}));  // two days after install: not the 1-day window
    endGame(GameResult::Win, record(SudokuType::Nine, PuzzleSource::Ordinary, Difficulty::Expert));
    EXPECT_EQ(take(), (Names{"BG_30_2", "BG_7_2", "BG_3_2", "W_A_1", "W_EX_1"}));

    struct Case {
        SudokuType type;
        PuzzleSource source;
        Difficulty diff;
        const char* win;  // the kind's win event after the all-wins one
    } cases[] = {
        {SudokuType::Nine, PuzzleSource::Ordinary, Difficulty::Easy, "W_EA_1"},
        {SudokuType::Nine, PuzzleSource::Freshman, Difficulty::Medium, "W_ME_1"},
        {SudokuType::Nine, PuzzleSource::Ordinary, Difficulty::Hard, "W_HA_1"},
        {SudokuType::Six, PuzzleSource::Ordinary, Difficulty::Easy, "W_6_1"},
        {SudokuType::Sixteen, PuzzleSource::Ordinary, Difficulty::Hard, "W_16_1"},
        {SudokuType::Nine, PuzzleSource::Activity, Difficulty::Medium, "W_E_1"},
        {SudokuType::Nine, PuzzleSource::Daily, Difficulty::Easy, "W_C_1"},
    };
    int wins = 1;
    for (const Case& k : cases) {
        const std::string all = "W_A_" + std::to_string(++wins);
        tokens({all, k.win});
        endGame(GameResult::Win, record(k.type, k.source, k.diff));
        EXPECT_EQ(take(), (Names{all, k.win})) << k.win;
    }
}

TEST_F(Counters, TodaysChallengeWonOnConsecutiveDaysReportsTheStreakAndAGapRestartsIt) {
    tokens({"BCC_1", "BCC_2", "BCC_3"});
    MgrAnalyticsCounters& c = start();
    auto winToday = [&](int daysBack = 0) {
        const runtime::DateTime d = runtime::Clock::toLocal(runtime::Clock::now() - std::chrono::hours(24 * daysBack));
        GameCompleteInfo info = record(SudokuType::Nine, PuzzleSource::Daily, Difficulty::Easy);
        info.SetDate(d.year, d.month, d.day);
        endGame(GameResult::Win, info);
        std::vector<std::string> streak;
        for (const std::string& n : take())
            if (n.rfind("BCC_", 0) == 0) streak.push_back(n);
        return streak;
    };
    EXPECT_EQ(winToday(), (Names{"BCC_1"}));
    EXPECT_TRUE(winToday().empty());  // the same day again
    h.advanceClock(std::chrono::hours(24));
    EXPECT_TRUE(winToday(1).empty());  // yesterday's puzzle does not count
    EXPECT_EQ(winToday(), (Names{"BCC_2"}));
    EXPECT_EQ(c.curContinuousPlayChallengeDays, 2);
    h.advanceClock(std::chrono::hours(48));
    EXPECT_TRUE(winToday().empty());  // a gap: the streak is 1 again, under the maximum
    EXPECT_EQ(c.curContinuousPlayChallengeDays, 1);
    EXPECT_EQ(c.maxContinuousPlayChallengeDays, 2);
    // A streak change is stored at once.
    const std::string saved = store.getString(MgrAnalyticsCounters::SaveKey());
    EXPECT_EQ(saved.substr(0, saved.find(',')), std::to_string(DayClock::Today()));
    EXPECT_EQ(saved.substr(saved.find(','), 5), ",2,1,");
}

TEST_F(Counters, RateOncePerInstallAndAdShowsByKind) {
    tokens({"R_5", "R_4", "AD_RV_1", "AD_RV_2", "AD_I_1"});
    MgrAnalyticsCounters& c = start();
    take();
    c.ReportRate(5);
    c.ReportRate(4);
    c.CountAdShow(MgrAnalyticsCounters::AdKindRewardedVideo);
    c.CountAdShow(2);  // a banner kind: not counted
    c.CountAdShow(MgrAnalyticsCounters::AdKindInterstitial);
    c.CountAdShow(MgrAnalyticsCounters::AdKindRewardedVideo);
    EXPECT_EQ(take(), (Names{"R_5", "AD_RV_1", "AD_I_1", "AD_RV_2"}));

    // Leaving the app stores the counters; the next start goes on from them.
    AppEvents::GameExit.raise();
    MgrAnalyticsCounters& next = start();
    EXPECT_TRUE(next.rateEventDone);
    EXPECT_EQ(next.showRewardAdCount, 2);
    EXPECT_EQ(next.showInterstitialAdCount, 1);
    take();
    next.ReportRate(3);
    EXPECT_TRUE(take().empty());
}

TEST_F(Counters, ActiveHoursAddUpAcrossStartsAndAreCheckedAboutOnceAMinute) {
    // 59 minutes in earlier runs.
    store.setString(MgrAnalyticsCounters::SaveKey(), "0,0,0,59,0,0,0,False");
    tokens({"BAH_30_1", "BAH_7_1", "BAH_3_1", "BAH_1_1"});
    MgrAnalyticsCounters& c = start();
    EXPECT_EQ(c.persistenceActiveHour, 0);
    take();
    h.stepSeconds(61.0);
    for (int i = 0; i < MgrAnalyticsCounters::TicksPerCheck; ++i) c.FixedTick(0.1);
    EXPECT_TRUE(take().empty());  // not yet the check
    c.FixedTick(0.1);
    EXPECT_EQ(take(), (Names{"BAH_30_1", "BAH_7_1", "BAH_3_1", "BAH_1_1"}));
    EXPECT_EQ(c.persistenceActiveHour, 1);
    for (int i = 0; i <= MgrAnalyticsCounters::TicksPerCheck; ++i) c.FixedTick(0.1);
    EXPECT_TRUE(take().empty());  // the same hour is reported once
    EXPECT_EQ(c.CounterText().substr(0, 9), "0,0,0,60,");
}

TEST_F(Counters, TheStoredTextReadsBackAndADamagedOneStartsFromZeroWithAnError) {
    struct Case {
        const char* text;
        bool readable;
    } cases[] = {
        {"2300,3,2,125,4,0,6,True", true},
        {"2300,3,2,125,4,0,6,False", true},
        {"2300,3,2,125,4,0,6", false},
        {"2300,3,2,1x5,4,0,6,True", false},
        {"2300,3,2,125,4,0,6,yes", false},
        {"", true},  // nothing stored: a first start
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        store.setString(MgrAnalyticsCounters::SaveKey(), k.text);
        if (std::string(k.text).empty()) store.deleteKey(MgrAnalyticsCounters::SaveKey());
        h.clearErrors();
        MgrAnalyticsCounters& c = start();
        EXPECT_TRUE(c.Started());
        EXPECT_EQ(h.hasError("unreadable counters"), !k.readable);
        if (k.readable && *k.text) {
            EXPECT_EQ(c.CounterText(), k.text);
            EXPECT_EQ(c.persistenceActiveHour, 2);
        } else {
            EXPECT_EQ(c.lastPlayChallengeDate, DayClock::Today() - 2);
            EXPECT_EQ(c.CounterText().substr(c.CounterText().find(',')), ",0,0,0,0,0,0,False");
        }
    }
}

}  // namespace
}  // namespace sudoku
