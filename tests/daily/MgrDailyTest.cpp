// The daily challenge's records: month indexes, day states, boxes and cups, kept across a
// restart, following the day change in the player's time zone.
#include "daily/MgrDaily.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "analytics/AnalyticsLogger.h"
#include "play/services/GameLinks.h"
#include "runtime/log/Log.h"
#include "tests/support/StoreFixture.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

// Builds a date from its three parts and leaves the other fields at their defaults.
runtime::DateTime Day(int y, int m, int d) {
    runtime::DateTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    return t;
}

// Today is a plain member that the manager reads through a hook, so a test moves the day by
// assigning to it. Wins go in through SetDayState, and the fixture records the box steps,
// whole-month completions and event names that come out. These lists are kept across Restart, so
// they also show whether reloading the records raises anything a second time.
struct MgrDailyFixture : testsupport::StoreFixture {
    runtime::DateTime today = Day(2026, 5, 15);
    std::vector<std::tuple<int, int, int>> steps;
    std::vector<std::pair<int, int>> alls;
    std::vector<std::string> events;

    MgrDailyFixture() {
        runtime::log::setQuiet(true);
        GameLinks::Today = [this] { return today; };
        EventListenerHub::Instance().Listener.add(
            [this](const std::string& name, const std::vector<EventParam>&) { events.push_back(name); });
        // Set before the first Init, so the manager starts with a register date in 2026 and its
        // month indexes begin in January 2025.
        MgrDaily::SetRegisterTimeIfAbsent(MyDateDtime{2026, 1, 20, 8, 0, 0});
        Start();
    }
    // The hooks and listeners capture this fixture, so they are removed before its members are
    // destroyed.
    ~MgrDailyFixture() override {
        SingletonBase::DestroyAll();
        GameLinks::Reset();
        EventListenerHub::Reset();
    }
    // The listeners belong to the manager instance and are lost with it, so each new instance
    // needs them added again.
    void Start() {
        MgrDaily& d = MgrDaily::Instance();
        d.Init(nullptr);
        d.OnCompleteChallengeStep.add([this](int y, int m, int s) { steps.emplace_back(y, m, s); });
        d.OnCompleteAllChallenge.add([this](int y, int m) { alls.emplace_back(y, m); });
    }
    // A new process: managers gone, the store reopened on its file.
    void Restart() {
        SingletonBase::DestroyAll();
        store.reset();
        store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dir.path()));
        Start();
    }
    MgrDaily& D() { return MgrDaily::Instance(); }
    // Wins the days from first to last, both included, one at a time in ascending order.
    void Win(int y, int m, int from, int to) {
        for (int day = from; day <= to; ++day) D().SetDayState(y, m, day, DailyGameState::Complete);
    }
};

// The index is (year - 2025) * 12 + month - 1, so March 2026 gives 12 + 2 = 14. May 2026 is index
// 16, which makes 17 months in all.
TEST_F(MgrDailyFixture, MonthIndexesStartInJanuaryOfTheYearBeforeRegistration) {
    EXPECT_EQ(D().FirstYear(), 2025);
    EXPECT_EQ(D().TotalMonths(), 17);
    today = Day(2026, 3, 15);
    // Changing the member alone tells the manager nothing; Refresh makes it work out the months
    // again.
    D().Refresh();
    EXPECT_EQ(D().TotalMonths(), 15);
    EXPECT_EQ(D().YearCount(), 1);
    struct Case {
        // Negative indexes must round down to the earlier year. Plain C++ division turns -1 / 12
        // into 0, which would give 2025 instead of December 2024.
        int index, year, month;
    } cases[] = {{0, 2025, 1}, {11, 2025, 12}, {12, 2026, 1}, {14, 2026, 3}, {-1, 2024, 12}, {-13, 2023, 12}};
    for (const Case& c : cases) {
        int y = 0, m = 0;
        D().YearMonthOfIndex(c.index, y, m);
        EXPECT_EQ(std::make_pair(y, m), std::make_pair(c.year, c.month)) << c.index;
        EXPECT_EQ(D().MonthIndex(c.year, c.month), c.index);
    }
    // The register time is written once: a later start does not move it.
    MgrDaily::SetRegisterTimeIfAbsent(MyDateDtime{2030, 5, 1, 0, 0, 0});
    D().Refresh();
    EXPECT_EQ(D().RegisterTime().y, 2026);
    EXPECT_EQ(D().RegisterTime().mo, 1);
}

// April is won in pieces to check each edge: nine days open nothing, the tenth opens box 0, the
// twentieth box 1, and the thirtieth box 2 together with the cup. A step is raised once, when its
// count is reached, while claiming the box is a separate action that succeeds once.
TEST_F(MgrDailyFixture, BoxesOpenAtTenTwentyAndTheWholeMonthOnce) {
    // April 2026 has 30 days.
    Win(2026, 4, 1, 9);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(D().CanClaimBox(2026, 4, 0));
    Win(2026, 4, 10, 10);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], std::make_tuple(2026, 4, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"CH_CS_1"}));
    Win(2026, 4, 11, 11);
    EXPECT_EQ(steps.size(), 1u);
    // Winning an already won day again is not a new step.
    Win(2026, 4, 10, 10);
    EXPECT_EQ(steps.size(), 1u);

    EXPECT_TRUE(D().ClaimBox(2026, 4, 0));
    EXPECT_FALSE(D().ClaimBox(2026, 4, 0));
    // Only eleven days are won, so box 1 is not open yet.
    EXPECT_FALSE(D().ClaimBox(2026, 4, 1));

    // The last missing day is not the 30th: the whole month is what counts.
    Win(2026, 4, 12, 29);
    // With 29 days won, counting this one would wrongly complete the month.
    Win(2026, 4, 31, 31);  // not a day of April: ignored
    EXPECT_FALSE(D().HasCup(2026, 4));
    // The day is started but not won first, so the win below has to turn an unfinished day into a
    // complete one.
    D().SetDayState(2026, 4, 30, DailyGameState::UnComplete_Normal);
    Win(2026, 4, 30, 30);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1], std::make_tuple(2026, 4, 1));
    EXPECT_EQ(steps[2], std::make_tuple(2026, 4, 2));
    EXPECT_EQ(alls, (std::vector<std::pair<int, int>>{{2026, 4}}));
    EXPECT_EQ(events, (std::vector<std::string>{"CH_CS_1", "CH_CS_2", "CH_CS_3"}));
    EXPECT_TRUE(D().HasCup(2026, 4));
    const std::string cups = store->getString(MgrDaily::CUP_KEY);
    // The cup text holds one character per month, from January 2025 to May 2026. April 2026 is at
    // index 15.
    ASSERT_EQ(cups.size(), 17u);
    EXPECT_EQ(cups[D().MonthIndex(2026, 4)], '1');
    EXPECT_EQ(std::count(cups.begin(), cups.end(), '1'), 1);

    // Across a restart: the days, the taken box and the cup stay; the others still pay once.
    Restart();
    int days = 0, completed = 0;
    D().CountCompleted(2026, 4, days, completed);
    EXPECT_EQ(std::make_pair(days, completed), std::make_pair(30, 30));
    EXPECT_TRUE(D().HasCup(2026, 4));
    EXPECT_FALSE(D().ClaimBox(2026, 4, 0));
    // Boxes opened before the restart but not taken can still be claimed.
    EXPECT_TRUE(D().ClaimBox(2026, 4, 1));
    EXPECT_TRUE(D().ClaimBox(2026, 4, 2));
    Restart();
    for (int box = 0; box < 3; ++box) EXPECT_FALSE(D().ClaimBox(2026, 4, box)) << box;
    // The text has 31 day digits whatever the month's length, then a bar and one digit per box. A
    // 3 is a won day and a 1 a taken box, so April's unused 31st slot stays 0.
    EXPECT_EQ(store->getString(MgrDaily::GetMonthKey(2026, 4)), std::string(30, '3') + "0|111");
}

// A month is complete on its real last day, leap years included: 2000 has a 29 February and 2100
// does not. Months before registration or after today are accepted as well.
TEST_F(MgrDailyFixture, TheWholeMonthFollowsItsLength) {
    struct Case {
        int year, month, days;
    } cases[] = {{2024, 2, 29}, {2025, 2, 28}, {2025, 11, 30}, {2025, 12, 31}, {2000, 2, 29}, {2100, 2, 28}};
    for (const Case& c : cases) {
        steps.clear();
        alls.clear();
        EXPECT_EQ(MgrDaily::DaysInMonth(c.year, c.month), c.days);
        Win(c.year, c.month, 1, c.days - 1);
        EXPECT_TRUE(alls.empty()) << c.year << "-" << c.month;
        Win(c.year, c.month, c.days, c.days);
        EXPECT_EQ(alls, (std::vector<std::pair<int, int>>{{c.year, c.month}})) << c.year << "-" << c.month;
    }
}

// Once a day is won, a later unfinished or failed replay moves it to a Complete_ state and never
// back to an unwon one. The medal flag is set just for the first win: winning again after a failed
// replay leaves it false.
TEST_F(MgrDailyFixture, ReplaysOfAWonDayKeepItWon) {
    struct Case {
        DailyGameState stored, then, expected;
        bool medal;
    } cases[] = {
        {DailyGameState::UnStart, DailyGameState::UnComplete_Normal, DailyGameState::UnComplete_Normal, false},
        {DailyGameState::UnComplete_Normal, DailyGameState::UnComplete_Fail, DailyGameState::UnComplete_Fail, false},
        {DailyGameState::UnComplete_Fail, DailyGameState::Complete, DailyGameState::Complete, true},
        {DailyGameState::Complete, DailyGameState::UnComplete_Normal, DailyGameState::Complete_UnComplete_Normal, false},
        {DailyGameState::Complete, DailyGameState::UnComplete_Fail, DailyGameState::Complete_UnComplete_Fail, false},
        {DailyGameState::Complete_UnComplete_Normal, DailyGameState::UnComplete_Fail,
         DailyGameState::Complete_UnComplete_Fail, false},
        {DailyGameState::Complete_UnComplete_Fail, DailyGameState::Complete, DailyGameState::Complete, false},
    };
    std::vector<DailyGameState> raised;
    D().OnDailySaveStateChanged.add([&](int, int, int, DailyGameState s) { raised.push_back(s); });
    for (const Case& c : cases) {
        // All cases use the same day, so their order matters. After the third case the day is won,
        // and an unwon starting state could no longer be set.
        D().SetDayState(2026, 2, 5, c.stored);
        // Setting up the starting state may raise the flag and the event too, so both are cleared
        // before the step under test.
        D().ToShowAni = false;
        raised.clear();
        D().SetDayState(2026, 2, 5, c.then);
        EXPECT_EQ(D().GetDayState(2026, 2, 5), c.expected) << DailyGameStateName(c.stored) << "->" << DailyGameStateName(c.then);
        EXPECT_EQ(raised, std::vector<DailyGameState>{c.expected});
        EXPECT_EQ(D().ToShowAni, c.medal) << DailyGameStateName(c.stored);
    }
    // Only one day of the month was ever won, far short of the ten needed for the first box.
    EXPECT_TRUE(steps.empty());
}

// Each character is read on its own: an unknown or missing one counts as not started or not
// obtained, and the rest still hold. In "9x3|1" the 9 is no known state, yet the box after the bar
// reads as obtained.
TEST_F(MgrDailyFixture, DamagedOrMissingRecordsReadAsNothingDone) {
    struct Case {
        const char* text;
        DailyGameState day1;
        DailyBoxState box0;
    } cases[] = {
        {"", DailyGameState::UnStart, DailyBoxState::None_Obtain},
        {"3", DailyGameState::Complete, DailyBoxState::None_Obtain},
        {"9x3|1", DailyGameState::UnStart, DailyBoxState::Obtained},
        {"3000000000000000000000000000000|700", DailyGameState::Complete, DailyBoxState::None_Obtain},
    };
    for (const Case& c : cases) {
        store->setString(MgrDaily::GetMonthKey(2025, 6), c.text);
        // The same month is loaded for every case, so LoadMonth has to read the store again each
        // time.
        const DailyMonthData& data = D().LoadMonth(2025, 6);
        EXPECT_EQ(data.dailyGameStateArr[0], c.day1) << c.text;
        EXPECT_EQ(data.boxStateArr[0], c.box0) << c.text;
        EXPECT_EQ(data.dailyGameStateArr[30], DailyGameState::UnStart) << c.text;
    }
    EXPECT_EQ(D().LoadMonth(2019, 1).ToText(), MgrDaily::MONTH_GAMESTATE_DEFAULT);
    EXPECT_EQ(MgrDaily::GetMonthKey(2024, 3), "MONTH_GAMESTATE_KEY2024-3");

    // No register time: 2020 is used and nothing is written.
    store->deleteKey(MgrDaily::REGISTER_TIME_KEY);
    store->setString(MgrDaily::CUP_KEY, "garbage");
    // Start does not set a register time, so the manager has to manage without one and with an
    // unreadable cup text.
    Restart();
    EXPECT_EQ(D().RegisterTime().y, 2020);
    EXPECT_FALSE(store->hasKey(MgrDaily::REGISTER_TIME_KEY));
    // The first year is 2019, the year before 2020, so this comes to 72 + 5 + 12 = 89 months.
    EXPECT_EQ(D().TotalMonths(), (2026 - 2020) * 12 + 5 + 12);
}

TEST_F(MgrDailyFixture, TheDayChangesAtTheLocalMidnight) {
    // Today follows the clock in the player's zone: 23:30 UTC on 31 March is already April
    // two hours east of UTC, and not yet for a zone west of it.
    GameLinks::Today = [] { return runtime::Clock::localNow(); };
    runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 3, 31, 23, 30, 0));
    struct Case {
        int offsetMinutes, month, day, totalMonths;
    } cases[] = {{0, 3, 31, 15}, {120, 4, 1, 16}, {-300, 3, 31, 15}, {60, 4, 1, 16}};
    // The cases also step back from April to March, so the month total has to shrink from 16 to
    // 15. The cup list may stay longer than the total, hence the check for at least that size.
    for (const Case& c : cases) {
        runtime::Clock::setUtcOffset(std::chrono::minutes(c.offsetMinutes));
        AppEvents::CrossDay.raise();
        EXPECT_EQ(D().Today().month, c.month) << c.offsetMinutes;
        EXPECT_EQ(D().Today().day, c.day) << c.offsetMinutes;
        EXPECT_EQ(D().TotalMonths(), c.totalMonths) << c.offsetMinutes;
        EXPECT_GE(D().cupSaveData.size(), static_cast<size_t>(c.totalMonths));
    }
    // This fixture's destructor does not restore the clock, so the test does it itself to keep
    // later tests unaffected.
    runtime::Clock::useSystemZone();
    runtime::Clock::useSystemTime();
}

// The first seven cases cover each weekday once, from Sunday as 0 to Saturday as 6. The last two
// are months before the leap day in leap years.
TEST_F(MgrDailyFixture, MonthsStartOnTheRightWeekday) {
    struct Case {
        int year, month, weekday;  // of the 1st, 0 = Sunday
    } cases[] = {{2026, 2, 0}, {2026, 6, 1}, {2026, 9, 2}, {2026, 4, 3}, {2026, 1, 4}, {2026, 5, 5}, {2026, 8, 6},
                 {2024, 2, 4}, {2000, 1, 6}};
    for (const Case& c : cases) EXPECT_EQ(MgrDaily::WeekdayOf(c.year, c.month, 1), c.weekday) << c.year << "-" << c.month;
}

// The flag selects the short name, which for September has four letters. Month numbers outside 1
// to 12 fall back to January.
TEST_F(MgrDailyFixture, MonthNames) {
    EXPECT_EQ(MgrDaily::GetMonthName(5, true), "May");
    EXPECT_EQ(MgrDaily::GetMonthName(9, true), "Sept");
    EXPECT_EQ(MgrDaily::GetMonthName(9, false), "September");
    EXPECT_EQ(MgrDaily::GetMonthName(13, false), "January");
    EXPECT_EQ(MgrDaily::GetMonthName(0, true), "Jan");
}

}  // namespace
}  // namespace sudoku
