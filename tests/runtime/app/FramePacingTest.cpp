// When a window's next frame runs: at the target rate while something moves, resting until
// input or the next due moment while nothing does.
#include "runtime/app/FramePacer.h"
#include "runtime/app/Host.h"
#include "runtime/core/Engine.h"
#include "runtime/input/EventSystem.h"
#include "runtime/input/InputEvent.h"
#include "runtime/routine/Routine.h"
#include "runtime/routine/RoutineHost.h"
#include "runtime/tween/TweenDriver.h"
#include "runtime/tween/TweenManager.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using runtime::Engine;
using runtime::FramePacer;
using runtime::FramePlan;

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kMaxDelta = 1.0 / 3.0;

TEST(FramePacer, RestsOnlyWhenNothingDrewAndNothingIsDueWithinAFrame) {
    struct Case {
        const char* what;
        bool drew;
        double due;
        double maxDelta;
        double pacedAfter;  // seconds after the frame's start
        double restAfter;
    };
    const double f = 1.0 / 60;
    const Case cases[] = {
        {"picture changed", true, kNever, kMaxDelta, f, f},
        {"picture changed, something due later", true, 0.5, kMaxDelta, f, f},
        {"asked for the next frame", false, 0.0, kMaxDelta, f, f},
        {"due within one frame", false, f * 0.5, kMaxDelta, f, f},
        {"nothing at all: the longest rest", false, kNever, kMaxDelta, f, FramePacer::kLongestRest},
        {"a routine due in 0.1 s", false, 0.1, kMaxDelta, f, 0.1},
        {"due after the longest rest", false, 2.0, kMaxDelta, f, FramePacer::kLongestRest},
        {"a short counted maximum caps the rest", false, kNever, 0.1, f, 0.09},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        const double start = 10.0;
        const FramePlan p = pacer.plan(start, start + 0.002, 60, c.drew, c.due, c.maxDelta);
        EXPECT_NEAR(p.pacedAt - start, c.pacedAfter, 1e-9) << c.what;
        EXPECT_NEAR(p.restUntil - start, c.restAfter, 1e-9) << c.what;
        EXPECT_EQ(p.resting(), c.restAfter > c.pacedAfter + 1e-9) << c.what;
        // The frame after a rest must count the whole rest as game time.
        EXPECT_LT(p.restUntil - start, c.maxDelta) << c.what;
    }
}

TEST(FramePacer, KeepsASteadyRateWithoutDriftAndDoesNotBurstAfterALateFrame) {
    FramePacer pacer;
    const double f = 1.0 / 50;
    // Frames that start a little late (woken after their time) still keep the grid.
    double start = 0.0, paced = 0.0;
    for (int i = 0; i < 100; ++i) {
        const FramePlan p = pacer.plan(start, start + 0.001, 50, true, kNever, kMaxDelta);
        paced = p.pacedAt;
        start = p.pacedAt + 0.0005;
    }
    EXPECT_NEAR(paced, 100 * f, 1e-9);
    // A frame that took half a second: the next one runs at once, then the rate goes on from there.
    const FramePlan late = pacer.plan(start, start + 0.5, 50, true, kNever, kMaxDelta);
    EXPECT_NEAR(late.pacedAt, start + 0.5, 1e-9);
    const FramePlan next = pacer.plan(late.pacedAt, late.pacedAt + 0.001, 50, true, kNever, kMaxDelta);
    EXPECT_NEAR(next.pacedAt, late.pacedAt + f, 1e-9);
    // No target rate: no waiting at all while busy.
    FramePacer unpaced;
    const FramePlan free = unpaced.plan(1.0, 1.001, 0, true, kNever, kMaxDelta);
    EXPECT_NEAR(free.pacedAt, 1.001, 1e-9);
    EXPECT_FALSE(free.resting());
}

runtime::Routine waitScaled(double s) { co_await runtime::seconds(s); }
runtime::Routine waitReal(double s) { co_await runtime::realSeconds(s); }
runtime::Routine waitFrames(int n) { co_await runtime::frames(n); }
runtime::Routine waitCondition(const bool* flag) { co_await runtime::until([flag] { return *flag; }); }

struct DueTest : ::testing::Test {
    Engine engine;
    runtime::RoutineHost* host = nullptr;
    void SetUp() override {
        engine.time().setFixedStep(0.1);
        host = engine.scene().createObject("host")->addComponent<runtime::RoutineHost>();
    }
};

TEST_F(DueTest, RoutinesSayWhenTheyAreDueInRealTime) {
    engine.step();
    EXPECT_EQ(engine.secondsUntilDue(), kNever);  // nothing waits

    host->startRoutine(waitScaled(1.0));
    host->startRoutine(waitReal(0.7));
    engine.step();  // 0.1 s of both passed
    EXPECT_NEAR(engine.secondsUntilDue(), 0.6, 1e-9);
    engine.step();
    engine.step();
    EXPECT_NEAR(engine.secondsUntilDue(), 0.4, 1e-9);

    // Game time at double speed: the scaled wait (0.7 s of game time left) comes in 0.35 s.
    engine.time().setTimeScale(2.0);
    EXPECT_NEAR(engine.secondsUntilDue(), 0.35, 1e-9);
    // Frozen game time never brings the scaled wait; the real one still counts.
    engine.time().setTimeScale(0.0);
    EXPECT_NEAR(engine.secondsUntilDue(), 0.4, 1e-9);
    engine.time().setTimeScale(1.0);

    for (int i = 0; i < 4; ++i) engine.step();  // the real wait ends
    EXPECT_NEAR(engine.secondsUntilDue(), 0.3, 1e-9);
    for (int i = 0; i < 3; ++i) engine.step();
    EXPECT_EQ(engine.routines().count(), 0u);
    EXPECT_EQ(engine.secondsUntilDue(), kNever);
}

TEST_F(DueTest, PolledWaitsNeedEveryFrame) {
    bool flag = false;
    host->startRoutine(waitFrames(3));
    EXPECT_EQ(engine.secondsUntilDue(), 0.0);
    for (int i = 0; i < 4; ++i) engine.step();
    EXPECT_EQ(engine.secondsUntilDue(), kNever);
    host->startRoutine(waitCondition(&flag));
    engine.step();
    EXPECT_EQ(engine.secondsUntilDue(), 0.0);
    flag = true;
    engine.step();
    EXPECT_EQ(engine.secondsUntilDue(), kNever);
}

TEST_F(DueTest, AsksLastOneFrameAndTheEarliestWins) {
    struct Asker : runtime::Component {
        std::vector<double> asks;
        void update() override {
            for (double a : asks) engine().wakeWithin(a);
        }
    };
    auto* a = engine.scene().createObject("a")->addComponent<Asker>();
    a->asks = {0.8, 0.3, 0.5};
    engine.step();
    EXPECT_NEAR(engine.secondsUntilDue(), 0.3, 1e-12);
    a->asks = {-1.0};
    engine.step();
    EXPECT_EQ(engine.secondsUntilDue(), 0.0);
    a->asks.clear();
    engine.step();
    EXPECT_EQ(engine.secondsUntilDue(), kNever);
}

TEST_F(DueTest, PlayingTweensAndHeldPointersNeedEveryFrame) {
    runtime::TweenManager::main().clear();
    runtime::attachTweens(engine);
    float value = 0.0f;
    auto tween = runtime::TweenManager::main().to<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.3f);
    engine.step();
    EXPECT_EQ(engine.secondsUntilDue(), 0.0);
    tween->pause();
    engine.step();
    EXPECT_EQ(engine.secondsUntilDue(), kNever);  // a paused tween does not move
    tween->play();
    for (int i = 0; i < 4; ++i) engine.step();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(engine.secondsUntilDue(), kNever);
    runtime::TweenManager::main().clear();

    runtime::InputQueue queue;
    runtime::EventSystem events(queue);
    events.attach(engine);
    queue.push(runtime::InputEvent::pointerDown(10, 10));
    engine.step();
    EXPECT_EQ(engine.secondsUntilDue(), 0.0);  // a hold is timed without events
    queue.push(runtime::InputEvent::pointerUp(10, 10));
    engine.step();  // the ended touch is still listed in this frame
    engine.step();
    EXPECT_EQ(events.touchCount(), 0);
    EXPECT_EQ(engine.secondsUntilDue(), kNever);
    events.detach();
}

// A window that draws when told to and answers waits at once, noting them.
class RestingPresenter : public runtime::Presenter {
public:
    bool draws = false;
    std::vector<double> waits;
    runtime::PresenterSignals pollEvents(runtime::InputQueue&) override { return {}; }
    void present(runtime::Engine&) override {}
    bool lastFrameDrew() const override { return draws; }
    void waitForEvents(double seconds) override { waits.push_back(seconds); }
    bool writeScreenshot(const std::string&) override { return true; }
};

TEST(HostPacing, AWindowRestsWhileNothingDrawsAndRunsAtTheRateWhileItDoes) {
    testsupport::TempDir dir;
    runtime::CommandLine o;
    o.frames = 6;
    o.dataDir = (dir / "data").string();
    {
        runtime::Host host(o, runtime::Settings());
        RestingPresenter window;
        host.setPresenter(&window);
        window.draws = true;
        EXPECT_EQ(host.run(), 0);
        EXPECT_EQ(host.rests(), 0);
        EXPECT_TRUE(window.waits.empty());
    }
    {
        // Nothing is due: every rest is the longest (less what the frame itself took).
        runtime::Host host(o, runtime::Settings());
        RestingPresenter window;
        host.setPresenter(&window);
        EXPECT_EQ(host.run(), 0);
        EXPECT_EQ(host.rests(), 5);  // after every frame but the last
        ASSERT_EQ(window.waits.size(), 5u);
        for (double w : window.waits) {
            EXPECT_LE(w, FramePacer::kLongestRest);
            EXPECT_GT(w, FramePacer::kLongestRest - 0.05);
        }
    }
    // A routine due in 0.2 s shortens the rests to its moment, counted down frame by frame.
    runtime::Host host(o, runtime::Settings());
    RestingPresenter window;
    host.setPresenter(&window);
    auto* h = host.engine().scene().createObject("h")->addComponent<runtime::RoutineHost>();
    h->startRoutine(waitReal(0.2));
    EXPECT_EQ(host.run(), 0);
    ASSERT_EQ(window.waits.size(), 5u);
    for (std::size_t i = 0; i < window.waits.size(); ++i) {
        EXPECT_LE(window.waits[i], 0.2);
        if (i > 0) {
            EXPECT_LT(window.waits[i], window.waits[i - 1]);
        }
    }
}

}  // namespace
