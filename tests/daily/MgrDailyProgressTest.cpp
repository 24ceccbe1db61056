// The day's wins and their coin boxes: the thresholds, the multiples, the bar's position, the
// count kept across a restart and started again on a new local day.
#include "daily/MgrDailyProgress.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "play/services/GameLinks.h"
#include "runtime/log/Log.h"
#include "tests/support/StoreFixture.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

// Each test runs against a real key-value store in a temporary folder, with the clock held at
// 20:00 UTC on 1 July 2026 and event names collected in a list. Restart stands in for a new
// process, so a count that is still there afterwards must have come from the file.
struct DailyProgressFixture : testsupport::StoreFixture {
    std::vector<std::string> events;
    DailyProgressFixture() {
        runtime::log::setQuiet(true);
        runtime::Clock::setUtcOffset(std::chrono::minutes(0));
        runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 7, 1, 20, 0, 0));
        GameLinks::LogEvent = [this](const std::string& name, const GameLinks::Params&) { events.push_back(name); };
        MgrDailyProgress::Instance().Init(nullptr);
        MgrDailyProgress::Instance().SetSeed(7);
    }
    ~DailyProgressFixture() override {
        // The managers go while the base fixture's store still exists, and the LogEvent hook is
        // reset because it captures this fixture.
        SingletonBase::DestroyAll();
        GameLinks::Reset();
        runtime::Clock::useSystemZone();
        runtime::Clock::useSystemTime();
    }
    MgrDailyProgress& P() { return MgrDailyProgress::Instance(); }
    // The old manager is destroyed before the store is reopened, so the new one can only take its
    // count from disk.
    void Restart() {
        SingletonBase::DestroyAll();
        store.reset();
        store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dir.path()));
        MgrDailyProgress::Instance().Init(nullptr);
    }
};

TEST_F(DailyProgressFixture, BoxesOpenAtTheirWinCountsWithAMultipleOfEightToTen) {
    std::vector<int> boxesAt;
    for (int win = 1; win <= 18; ++win) {
        RewardType type = RewardType::Hint;
        // Starting at -1 shows that a win without a box really writes 0 to both outputs.
        int num = -1, multiple = -1;
        if (P().AddWin(type, num, multiple)) {
            boxesAt.push_back(win);
            EXPECT_EQ(type, RewardType::Gold);
            EXPECT_EQ(num, 15);
            EXPECT_GE(multiple, 8);
            EXPECT_LE(multiple, 10);
        } else {
            EXPECT_EQ(num, 0);
            EXPECT_EQ(multiple, 0);
        }
        // The sixth and last box opens at win 16, so wins 17 and 18 must give nothing and leave
        // the day done.
        EXPECT_EQ(P().IsAllDone(), win >= 16) << win;
    }
    EXPECT_EQ(boxesAt, (std::vector<int>{1, 2, 4, 8, 12, 16}));
    EXPECT_EQ(events, std::vector<std::string>(6, "DP_CP"));
}

TEST_F(DailyProgressFixture, TheCountSurvivesARestartAndANewLocalDayStartsAgain) {
    RewardType type;
    int num = 0, multiple = 0;
    for (int i = 0; i < 3; ++i) P().AddWin(type, num, multiple);
    Restart();  // no orderly quit: the count was written with each win
    EXPECT_EQ(P().WinCount(), 3);
    // 20:00 UTC is already tomorrow five hours east: a new day.
    runtime::Clock::setUtcOffset(std::chrono::minutes(300));
    P().OnCrossDay(true);
    EXPECT_EQ(P().WinCount(), 3) << "the result page keeps its count on show";
    // The waiting day change is applied here: the count drops from 3 to 0, and this call adds no
    // win itself.
    P().OnGameComplete();
    EXPECT_EQ(P().WinCount(), 0);
    Restart();
    EXPECT_EQ(P().WinCount(), 0);
    store->setString(MgrDailyProgress::DATA_KEY, "{broken");
    Restart();
    EXPECT_EQ(P().WinCount(), 0);
}

// Within a stretch the bar moves evenly. Six wins lie halfway between thresholds 4 and 8, so the
// position is halfway between 40 and 60, which is 50 of 100, or 0.5. Forty wins stay at 1.
TEST_F(DailyProgressFixture, TheBarFillsEachBoxStretchInTurn) {
    const std::vector<int> t{1, 2, 4, 8, 12, 16};
    const std::vector<float> x{10, 20, 40, 60, 80, 100};
    struct Case {
        int wins;
        float value;
    } cases[] = {{0, 0.0f}, {1, 0.1f}, {2, 0.2f}, {3, 0.3f}, {6, 0.5f}, {10, 0.7f}, {16, 1.0f}, {40, 1.0f}};
    for (const Case& c : cases) EXPECT_NEAR(MgrDailyProgress::SliderValue(c.wins, t, x, 0.0f, 100.0f), c.value, 1e-5) << c.wins;
    // Thresholds out of order fill their stretch at once instead of dividing by zero.
    EXPECT_NEAR(MgrDailyProgress::SliderValue(2, {1, 3, 3}, {10, 20, 30}, 0.0f, 100.0f), 0.15f, 1e-5);
    // Reaching the last threshold gives a full bar, even though the last box sits at 30 of 100.
    EXPECT_NEAR(MgrDailyProgress::SliderValue(3, {1, 3, 3}, {10, 20, 30}, 0.0f, 100.0f), 1.0f, 1e-5);
}

}  // namespace
}  // namespace sudoku
