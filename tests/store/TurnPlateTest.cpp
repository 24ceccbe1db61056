// The lucky wheel's day: three spins with growing prizes, the draw landing on the slot it pays,
// the state kept across a restart and renewed at local midnight by the clock.
#include <gtest/gtest.h>

#include "play/tools/MgrToolCount.h"
#include "store/MgrProp.h"
#include "store/MgrTurnPlate.h"
#include "tests/shell/ShellFixture.h"
#include "ui/framework/MgrInput.h"

namespace sudoku::shelltest {
namespace {

struct Wheel : ::testing::Test {
    testsupport::Harness h;
    std::unique_ptr<runtime::KeyValueStore> store =
        std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
    Wheel() {
        ResetShellState();
        MgrProp::DestroyInstance();
        store->attachTo(h.engine());
        h.engine().addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
        // The input block guard, as the game runs it every frame.
        sudoku::MgrInput::WatchHolds(h.engine());
        h.setLocalTime(2026, 6, 15, 23, 50, 0);
        MgrTurnPlate::Instance().Init(nullptr);
    }
    ~Wheel() override {
        MgrTurnPlate::draw = nullptr;
        ResetShellState();
        MgrProp::DestroyInstance();
        store->detach();
    }
    MgrTurnPlate& wheel() { return MgrTurnPlate::Instance(); }
    // Fixes the draw to land at r of the total weight.
    static void DrawAt(float r) { MgrTurnPlate::draw = [r](float) { return r; }; }
    std::pair<TurnPlateReward, int> Spin() {
        auto won = wheel().Roll();
        wheel().SetRolledTimes(wheel().RolledTimes() + 1);
        wheel().RefreshBonus();
        return won;
    }
};

TEST_F(Wheel, ThreeSpinsADayEachWorthItsNumberAndLandingOnThePaidSlot) {
    EXPECT_EQ(wheel().RollTimesRemaining(), 3);
    EXPECT_EQ(wheel().BounsTimes(), 1);
    EXPECT_FALSE(wheel().NeedsVideo()) << "the first spin of the day is free";
    const int coins = MgrProp::Instance().GetCoin();
    const int hints = MgrToolCount::Instance().UniversalHintCount();
    const int pencils = MgrToolCount::Instance().AutoPencilCount();
    struct Case {
        float r;
        int index;
        int coins, hints, pencils;
    } cases[] = {
        {2.5f, 2, 40, 0, 0},  // 40 coins x1
        {3.0f, 3, 0, 2, 0},   // a boundary belongs to the next slot: hint x2
        {0.0f, 0, 0, 0, 3},   // auto notes x3
    };
    int c = coins, hi = hints, pe = pencils;
    for (const Case& k : cases) {
        DrawAt(k.r);
        const auto [prize, index] = Spin();
        EXPECT_EQ(index, k.index) << k.r;
        c += k.coins, hi += k.hints, pe += k.pencils;
        EXPECT_EQ(MgrProp::Instance().GetCoin(), c);
        EXPECT_EQ(MgrToolCount::Instance().UniversalHintCount(), hi);
        EXPECT_EQ(MgrToolCount::Instance().AutoPencilCount(), pe);
        EXPECT_TRUE(wheel().NeedsVideo());
    }
    EXPECT_FALSE(wheel().CanRoll());
    EXPECT_EQ(wheel().Roll().second, -1) << "no fourth spin";
    EXPECT_EQ(MgrProp::Instance().GetCoin(), c);
    wheel().SetRolledTimes(4);
    EXPECT_EQ(wheel().RolledTimes(), 3);
    DrawAt(6.0f);  // the top end of the draw falls back to the first slot
    wheel().SetRolledTimes(0);
    EXPECT_EQ(wheel().Roll().second, 0);
}

TEST_F(Wheel, SpinsOutlastARestartAndRenewAtMidnight) {
    DrawAt(1.5f);
    Spin();
    Spin();
    // The process dies without a quit event: the spins were written as they happened.
    store->save();
    SingletonBase::DestroyAll();
    store->detach();
    store.reset();  // the next process opens the file once this one has let it go
    store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
    store->attachTo(h.engine());
    MgrTurnPlate::Instance().Init(nullptr);
    EXPECT_EQ(wheel().RolledTimes(), 2);
    EXPECT_EQ(wheel().BounsTimes(), 3);
    wheel().TodayShowedTurnPlate(true);
    h.setLocalTime(2026, 6, 15, 23, 59, 59);
    h.step(1);
    EXPECT_EQ(wheel().RolledTimes(), 2);
    h.setLocalTime(2026, 6, 16, 0, 0, 1);
    h.step(1);
    EXPECT_EQ(wheel().RolledTimes(), 0);
    EXPECT_TRUE(wheel().CanRoll());
    EXPECT_FALSE(wheel().TodayShowedTurnPlate());
    EXPECT_EQ(wheel().BounsTimes(), 3) << "the multiplier waits for RefreshBonus";
    wheel().RefreshBonus();
    EXPECT_EQ(wheel().BounsTimes(), 1);
}

TEST_F(Wheel, ADamagedRecordStartsANewDay) {
    store->setString(MgrTurnPlate::TURN_PLATE_DATA, "{\"RolledTimes\":");
    SingletonBase::DestroyAll();
    MgrTurnPlate::Instance().Init(nullptr);
    EXPECT_EQ(wheel().RolledTimes(), 0);
    store->setString(MgrTurnPlate::TURN_PLATE_DATA, "{\"RolledTimes\":-4}");
    SingletonBase::DestroyAll();
    MgrTurnPlate::Instance().Init(nullptr);
    EXPECT_EQ(wheel().RolledTimes(), 0);
    EXPECT_EQ(wheel().RollTimesRemaining(), 3);
}

}  // namespace
}  // namespace sudoku::shelltest
