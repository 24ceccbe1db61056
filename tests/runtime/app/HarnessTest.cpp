/*
 * Exercises the test Harness itself: frame stepping, bounded waiting, the wall clock, the
 * temporary persistent folder and the collected error lines. A living harness installs settings,
 * data paths and a test clock that runtime code reads through static accessors, so the tests look
 * at both the harness and those accessors.
 */
#include "tests/support/Harness.h"

#include "runtime/io/DataPaths.h"
#include "runtime/log/Log.h"
#include "runtime/routine/RoutineHost.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using testsupport::Harness;

namespace {

TEST(Harness, FixedStepsAndSecondsInWholeFrames) {
    Harness h;
    h.step(3);
    EXPECT_EQ(h.time().frameCount(), 3);
    h.stepSeconds(1.0);
    EXPECT_EQ(h.time().frameCount(), 63);
    EXPECT_NEAR(h.time().time(), 63.0 / 60, 1e-9);
    h.time().setTimeScale(0);
    // 0.5 s at 60 frames a second is 30 more frames, 63 + 30 = 93, even though game time stands
    // still at scale 0.
    h.stepSeconds(0.5);  // real frame time, whatever the scale
    EXPECT_EQ(h.time().frameCount(), 93);
}

TEST(Harness, RunUntilStopsWhenTheConditionHoldsAndFailsClearlyAtTheLimit) {
    Harness h;
    EXPECT_TRUE(h.runUntil([&] { return h.time().frameCount() == 10; }, 20, "frame 10"));
    EXPECT_EQ(h.time().frameCount(), 10);
    // The macro passes only if its block raises exactly one nonfatal failure holding this text, so
    // runUntil must report the timeout itself as well as return false.
    EXPECT_NONFATAL_FAILURE(
        {
            Harness inner;
            EXPECT_FALSE(inner.runUntil([] { return false; }, 5, "the dialog"));
        },
        "Still waiting for the dialog after 5 frames");
}

TEST(Harness, WallClockStartsFixedAndFollowsFrames) {
    Harness::Options o;
    o.utcOffset = 8h;
    o.frameStep = 0.5;
    Harness h(o);
    h.setLocalTime(2026, 12, 31, 23, 59, 59);
    const runtime::DateTime before = runtime::Clock::localNow();
    h.step(2);  // one second of frames crosses local midnight
    const runtime::DateTime after = runtime::Clock::localNow();
    EXPECT_EQ(before.toString(), "2026-12-31 23:59:59");
    EXPECT_EQ(after.toString(), "2027-01-01 00:00:00");
    // Local midnight less the 8 h offset is 16:00 of the day before.
    EXPECT_EQ(runtime::Clock::utcNow().toString(), "2026-12-31 16:00:00");
    h.advanceClock(24h);
    EXPECT_EQ(runtime::Clock::localNow().day, 2);
}

TEST(Harness, TemporaryPersistentFolderAndTheRepositoryResources) {
    // Declared outside the block so the path can still be checked once the harness is destroyed.
    std::filesystem::path kept;
    {
        Harness h(Harness::Options{.settingsJson = R"({"hosts": {"sync": "http://127.0.0.1:1"}})"});
        kept = h.persistentDir();
        EXPECT_TRUE(std::filesystem::is_directory(kept));
        EXPECT_EQ(runtime::DataPaths::current().persistentFolder(), kept);
        EXPECT_EQ(runtime::DataPaths::current().dataFolder(), Harness::resourceDir());
        EXPECT_EQ(h.settings().host("sync"), "http://127.0.0.1:1");
        EXPECT_NE(h.persistentDir(), Harness().persistentDir());  // each harness its own
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
    // Settings or a test clock left installed here would leak into later tests of the same
    // process.
    EXPECT_EQ(runtime::Settings::active().host("sync"), "");
    EXPECT_FALSE(runtime::Clock::usingTestTime());
}

TEST(Harness, CollectsErrorLines) {
    Harness h;
    runtime::logError("store file {} damaged", "prefs.db");
    EXPECT_TRUE(h.hasError("prefs.db damaged"));
    EXPECT_FALSE(h.hasError("other"));
    h.clearErrors();
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
