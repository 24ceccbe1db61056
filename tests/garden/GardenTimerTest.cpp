/*
 * Steps an engine by a fixed tenth of a second and checks, frame by frame, when repeating and
 * delayed timers call back and in what order two queues run their actions. The fixture's
 * BeforeUpdate hook ticks the singletons, so time passes for them as steps() is called. Timers,
 * the garden queue and the pop queue are shared singletons, so they are destroyed after each test
 * and the next one starts with fresh counts and lanes.
 */
#include "garden/GardenTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "daily/PopQueue.h"
#include "play/result/MgrActionLanes.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {
namespace {

struct GardenFixture : ::testing::Test {
    runtime::Engine engine;
    GardenFixture() {
        // With this step, steps(10) is one second of game time, and the frame counts in the tests
        // depend on it.
        engine.time().setFixedStep(0.1);
        engine.addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
        // The input block guard, as the game runs it every frame.
        sudoku::MgrInput::WatchHolds(engine);
    }
    // A destructor's body runs before the members are destroyed, so the singletons go while the
    // engine still exists.
    ~GardenFixture() override { SingletonBase::DestroyAll(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    double now() const { return engine.time().time(); }
};

TEST_F(GardenFixture, RepeatRunsItsCallsThenRemovesItsObject) {
    std::vector<double> at;
    // Interval 0.5, three calls, first call after 1.0: they are due near 1.0, 1.5 and 2.0, and the
    // thirty steps reach 3.0.
    const int id = GardenTimer::Repeat(0.5, [&] { at.push_back(now()); }, 3, 1.0);
    runtime::GameObject* host = GardenTimer::Instance().GetHostObject();
    ASSERT_NE(host->find(std::to_string(id)), nullptr);
    steps(30);
    ASSERT_EQ(at.size(), 3u);
    // A call can land only on a frame, so the tolerance is slightly more than one 0.1 step.
    EXPECT_NEAR(at[0], 1.0, 0.11);
    EXPECT_NEAR(at[1] - at[0], 0.5, 0.11);
    EXPECT_NEAR(at[2] - at[1], 0.5, 0.11);
    EXPECT_EQ(GardenTimer::RepeaterCount(), 0);
    EXPECT_EQ(host->find(std::to_string(id)), nullptr);
}

TEST_F(GardenFixture, StopRepeatAllEndsEveryTimerAndZeroTimesNeverCalls) {
    int calls = 0;
    for (int i = 0; i < 3; ++i) GardenTimer::Repeat(0.1, [&] { ++calls; }, 100, 0.5);
    EXPECT_EQ(GardenTimer::RepeaterCount(), 3);
    // An id of -1 stops all three. The ten steps then pass the 0.5 delay, so a timer left alive
    // would have raised the count.
    GardenTimer::StopRepeat(-1);
    steps(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(GardenTimer::Instance().GetHostObject()->childCount(), 0u);

    GardenTimer::Repeat(0.1, [&] { ++calls; }, 0, 0);
    steps(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(GardenTimer::RepeaterCount(), 0);

    bool ran = false;
    GardenTimer::RunAfter(0.3, [&] { ran = true; });
    // Two frames make 0.2, short of the 0.3 delay; three more make 0.5, past it.
    steps(2);
    EXPECT_FALSE(ran);
    steps(3);
    EXPECT_TRUE(ran);
}

TEST_F(GardenFixture, QueuedGardenStepsRunOneAfterAnotherAFrameApart) {
    GardenActionQueue& queue = GardenActionQueue::Instance();
    EXPECT_FALSE(queue.inited);
    std::vector<std::string> log;
    // The done check is true from the start, yet "a done" comes a frame after "a": an action is
    // not checked in the frame that begins it.
    queue.Enqueue([&] { log.push_back("a"); }, [] { return true; }, [&] { log.push_back("a done"); });
    EXPECT_TRUE(queue.inited) << "enqueueing first initialises the queue";
    queue.Enqueue([&] { log.push_back("b"); }, [] { return true; }, [&] { log.push_back("b done"); });
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a done", "b"}));
    steps(1);
    EXPECT_EQ(log.back(), "b done");
    EXPECT_EQ(MgrActionLanes::Instance().CurrentStep(queue.id), nullptr);

    const int oldLane = queue.id;
    queue.ResetState();
    queue.InsertAt(10, ActionSteps::Once(nullptr, nullptr, nullptr));
    EXPECT_NE(queue.id, oldLane) << "after a reset the queue starts a new lane";
}

struct Pop : QueuedActionOnce {};

TEST_F(GardenFixture, PopQueueRunsActionsInOrderAndHonoursTheHold) {
    PopQueue& queue = PopQueue::Instance();
    queue.StartRun();
    EXPECT_FALSE(queue.IsRunning()) << "an empty queue stays idle";

    std::vector<std::string> log;
    // The flag is passed by pointer, so the test can finish an action later, as it does with f.
    auto make = [&](std::string name, bool* done) {
        auto a = std::make_shared<QueuedActionOnce>();
        a->Setup([&log, name] { log.push_back(name); }, [done] { return *done; }, nullptr);
        return a;
    };
    bool t = true, f = false;
    queue.AddAction(PopQueueKind::PopActiStart, make("start", &t));
    queue.AddAction(PopQueueKind::PopActiEnd, make("end", &t));
    queue.AddAction(PopQueueKind::PlayGardenAnimUnlock, make("garden", &f));
    queue.StartRun();
    // StartRun begins the first action itself, before any frame has passed.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    steps(1);  // start and end finish at once; garden begins, all in one frame
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "garden"}));
    queue.StartRun();
    EXPECT_EQ(log.size(), 3u) << "a second start while running changes nothing";
    f = true;
    steps(1);
    EXPECT_FALSE(queue.IsRunning());

    // Held: the first action is taken but not begun; lifting the hold checks it first.
    log.clear();
    queue.SetCanGoNext(false);
    queue.AddAction(PopQueueKind::PopActiStart, make("held", &t));
    queue.StartRun();
    EXPECT_TRUE(log.empty());
    steps(2);
    EXPECT_TRUE(log.empty());
    queue.SetCanGoNext(true);
    steps(1);
    EXPECT_TRUE(log.empty()) << "finished without ever beginning";
    EXPECT_FALSE(queue.IsRunning());

    queue.AddAction(PopQueueKind::PopActiEnd, make("late", &t));
    steps(2);
    EXPECT_TRUE(log.empty()) << "an action queued after the run waits for the next start";
    queue.StartRun();
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

}  // namespace
}  // namespace sudoku
