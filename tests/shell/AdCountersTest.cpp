// Opened adverts counted on the first day and over the lifetime, each new count reported.
#include <gtest/gtest.h>

#include "tests/shell/ShellFixture.h"

namespace sudoku::shelltest {
namespace {

struct AdCounts : ::testing::Test {
    testsupport::Harness h;
    runtime::KeyValueStore store{runtime::KeyValueStore::fileIn(h.persistentDir())};
    AdCounts() {
        ResetShellState();
        LoginTracker::Instance().Init();
        RewardedAdCounter::Instance().Init(nullptr);
        InterstitialAdCounter::Instance().Init(nullptr);
    }
    ~AdCounts() override { ResetShellState(); }
    static std::string reported() {
        std::string names;
        for (const auto& e : ShellAnalytics::recent)
            if (e.attribution) names += e.name + " ";
        ShellAnalytics::recent.clear();
        return names;
    }
};

TEST_F(AdCounts, FirstDayAndLifetimeCountsAreReportedAndKept) {
    ShellAnalytics::recent.clear();
    store.setInt(RewardedAdCounter::LifetimeKey, 2);  // two videos before (an earlier install day)
    store.setInt(RewardedAdCounter::FirstDayKey, 2);
    AdOpenedEvents::RewardedVideoOpened.raise();
    EXPECT_EQ(reported(), "R3 LTRV_3 ");
    AdOpenedEvents::InterstitialOpened.raise();
    AdOpenedEvents::InterstitialOpened.raise();
    EXPECT_EQ(reported(), "I1 LTI_1 I2 LTI_2 ");
    EXPECT_EQ(store.getInt(InterstitialAdCounter::LifetimeKey), 2);

    // After the first 24 hours only the lifetime counts go on.
    h.advanceClock(std::chrono::hours(25));
    AdOpenedEvents::RewardedVideoOpened.raise();
    EXPECT_EQ(reported(), "LTRV_4 ");
    EXPECT_EQ(store.getInt(RewardedAdCounter::FirstDayKey), 3);
    EXPECT_EQ(store.getInt(RewardedAdCounter::LifetimeKey), 4);

    // Started twice in a run, a counter still counts each advert once.
    RewardedAdCounter::Instance().Init(nullptr);
    AdOpenedEvents::RewardedVideoOpened.raise();
    EXPECT_EQ(reported(), "LTRV_5 ");
}

}  // namespace
}  // namespace sudoku::shelltest
