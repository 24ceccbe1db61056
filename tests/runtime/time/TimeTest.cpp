/*
 * Tests the two sources of time: Time, which adds up frame lengths into scaled, unscaled and real
 * time, and Clock, which gives calendar dates. Time is driven by beginFrame with a length in
 * seconds and a paused flag, either directly or through Engine::step. Clock is static state shared
 * by the whole process, so its tests use a fixture that returns it to the system's time and zone.
 */
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Time.h"

#include <gtest/gtest.h>

using runtime::Clock;
using runtime::DateTime;
using runtime::Time;
using namespace std::chrono_literals;

namespace {

TEST(Time, ScaleZeroFreezesScaledTimeOnly) {
    Time t;
    t.beginFrame(0.1, false);
    t.setTimeScale(0.5);
    t.beginFrame(0.1, false);
    EXPECT_DOUBLE_EQ(t.deltaTime(), 0.05);
    EXPECT_DOUBLE_EQ(t.unscaledDeltaTime(), 0.1);
    t.setTimeScale(0.0);
    t.beginFrame(0.1, false);
    EXPECT_DOUBLE_EQ(t.deltaTime(), 0.0);
    // The three frames add 0.1 at scale 1, 0.05 at scale 0.5 and nothing at scale 0; a new scale
    // does not alter time already counted.
    EXPECT_DOUBLE_EQ(t.time(), 0.15);
    EXPECT_DOUBLE_EQ(t.unscaledTime(), 0.3);
    EXPECT_DOUBLE_EQ(t.realtimeSinceStartup(), 0.3);
    EXPECT_EQ(t.frameCount(), 3);
}

TEST(Time, PauseStopsGameTimeButNotRealTime) {
    Time t;
    t.beginFrame(0.2, false);
    t.beginFrame(0.2, true);
    t.beginFrame(0.2, true);
    EXPECT_DOUBLE_EQ(t.deltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(t.unscaledDeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(t.time(), 0.2);
    EXPECT_DOUBLE_EQ(t.unscaledTime(), 0.2);
    // Adding 0.2 three times leaves a small rounding error, hence the tolerance.
    EXPECT_NEAR(t.realtimeSinceStartup(), 0.6, 1e-12);
    EXPECT_DOUBLE_EQ(t.realDeltaTime(), 0.2);
}

TEST(Time, LongFramesAreCappedAndFixedStepWins) {
    Time t;
    t.beginFrame(5.0, false);  // a stall
    EXPECT_DOUBLE_EQ(t.deltaTime(), t.maximumDeltaTime());
    // The cap limits what the game sees of the stall; real time still takes in the full 5 seconds.
    EXPECT_DOUBLE_EQ(t.realtimeSinceStartup(), 5.0);
    t.setFixedStep(0.02);
    // With a fixed step set, the measured 3 seconds are ignored, even for the real delta.
    t.beginFrame(3.0, false);
    EXPECT_DOUBLE_EQ(t.deltaTime(), 0.02);
    EXPECT_DOUBLE_EQ(t.realDeltaTime(), 0.02);
    // Zero switches the fixed step off, so the negative length below is really used.
    t.setFixedStep(0);
    t.beginFrame(-1.0, false);  // a clock going backwards counts as nothing
    EXPECT_DOUBLE_EQ(t.deltaTime(), 0.0);
}

TEST(Time, NegativeScaleIsRefusedAndLogged) {
    int errors = 0;
    runtime::log::setQuiet(true);
    // The comparison yields a bool that adds 1 for an error and 0 for other levels.
    const int id = runtime::log::addObserver([&](runtime::LogLevel l, std::string_view) { errors += l == runtime::LogLevel::Error; });
    Time t;
    t.setTimeScale(-2);
    runtime::log::removeObserver(id);
    // The refused -2 leaves the scale at 0, not at the value it had before.
    EXPECT_EQ(t.timeScale(), 0.0);
    EXPECT_EQ(errors, 1);
}

TEST(Time, EnginePausedFramesKeepGameTimeStill) {
    runtime::Engine engine;
    engine.time().setFixedStep(0.25);
    engine.step();
    engine.setApplicationPaused(true);
    engine.step();
    engine.step();
    engine.setApplicationPaused(false);
    engine.step();
    // Four steps of 0.25 with the middle two paused: 2 x 0.25 of game time against 4 x 0.25 of
    // real time. Paused frames still count as frames.
    EXPECT_DOUBLE_EQ(engine.time().time(), 0.5);
    EXPECT_DOUBLE_EQ(engine.time().realtimeSinceStartup(), 1.0);
    EXPECT_EQ(engine.time().frameCount(), 4);
}

struct ClockTest : ::testing::Test {
    // Runs after failed tests too, so a frozen time or a set offset does not leak into tests that
    // follow.
    void TearDown() override {
        Clock::useSystemTime();
        Clock::useSystemZone();
    }
};

TEST_F(ClockTest, TestTimeStandsStillAndAdvances) {
    const auto start = Clock::fromUtc(2026, 2, 28, 23, 59, 30);
    Clock::setTestTime(start);
    Clock::setUtcOffset(0min);
    EXPECT_EQ(Clock::now(), start);
    EXPECT_EQ(Clock::now(), start);
    Clock::advance(31s);
    const DateTime d = Clock::utcNow();
    // 2026 is not a leap year, so 31 seconds after 23:59:30 on 28 February it is 1 March. Days of
    // the year count from 1: 31 + 28 + 1 = 60.
    EXPECT_EQ(d.toString(), "2026-03-01 00:00:01");
    EXPECT_EQ(d.dayOfWeek, 0);  // a Sunday
    EXPECT_EQ(d.dayOfYear, 60);
    EXPECT_TRUE(Clock::usingTestTime());
}

TEST_F(ClockTest, LocalMidnightFollowsTheZoneOffset) {
    struct Case {
        int offsetMinutes;
        const char* localBefore;
        const char* localAfter;
    };
    // Each case starts one second before local midnight of 31 Dec 2026.
    const Case cases[] = {
        {0, "2026-12-31 23:59:59", "2027-01-01 00:00:00"},
        {9 * 60, "2026-12-31 23:59:59", "2027-01-01 00:00:00"},
        {-(5 * 60 + 30), "2026-12-31 23:59:59", "2027-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetMinutes);
        // The offset has to be set before fromLocal, which uses it to find the instant. At +540
        // minutes local 23:59:59 is 14:59:59 UTC; at -330 it is 05:29:59 UTC on the next day.
        Clock::setUtcOffset(std::chrono::minutes(c.offsetMinutes));
        Clock::setTestTime(Clock::fromLocal(2026, 12, 31, 23, 59, 59));
        const DateTime before = Clock::localNow();
        EXPECT_EQ(before.toString(), c.localBefore);
        Clock::advance(1s);
        const DateTime after = Clock::localNow();
        EXPECT_EQ(after.toString(), c.localAfter);
        EXPECT_FALSE(before.sameDate(after));
        EXPECT_LT(before, after);
        // UTC differs from local by exactly the offset.
        const auto utc = Clock::now();
        EXPECT_EQ(Clock::toLocal(utc).toString(), Clock::toUtc(utc + std::chrono::minutes(c.offsetMinutes)).toString());
    }
}

TEST_F(ClockTest, SystemClockIsUsedWithoutATestTime) {
    Clock::useSystemTime();
    const auto before = std::chrono::system_clock::now();
    const auto got = Clock::now();
    EXPECT_GE(got, before);
    EXPECT_LT(got - before, 5s);
    EXPECT_FALSE(Clock::usingTestTime());
}

// Dates read from damaged records (year 0, month 13, day 40) are held to what the clock can
// represent instead of overflowing it.
TEST_F(ClockTest, DamagedDatesStayWithinTheClocksRange) {
    // Each field is held to its range separately: year 99999 becomes 2200 while 15 June is kept,
    // and month 13 with day 40 becomes 31 December. The last row is a valid date that must come
    // through unchanged.
    const struct {
        int y, mo, d;
        int wantY, wantMo, wantD;
    } cases[] = {{0, 0, 0, 1700, 1, 1}, {2026, 13, 40, 2026, 12, 31}, {99999, 6, 15, 2200, 6, 15}, {2026, 3, 14, 2026, 3, 14}};
    for (const auto& c : cases) {
        const DateTime got = Clock::toUtc(Clock::fromUtc(c.y, c.mo, c.d));
        EXPECT_EQ(got.year, c.wantY) << c.y;
        EXPECT_EQ(got.month, c.wantMo) << c.y;
        EXPECT_EQ(got.day, c.wantD) << c.y;
    }
}

}  // namespace
