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
#include "runtime/web/WebClient.h"
#include "runtime/web/WebRequest.h"
#include "platform/sdk/MainThreadQueue.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using runtime::Engine;
using runtime::FramePacer;
using runtime::FramePlan;

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kMaxDelta = 1.0 / 3.0;

TEST(FramePacer, RestsOnlyWhenNothingDrewAndNothingIsDueWithinAFrameAndThenUntilTheDueMoment) {
    struct Case {
        const char* what;
        bool drew;
        double due;
        double pacedAfter;  // seconds after the frame's start
        double restAfter;
    };
    const double f = 1.0 / 60;
    const Case cases[] = {
        {"picture changed", true, kNever, f, f},
        {"picture changed, something due later", true, 0.5, f, f},
        {"asked for the next frame", false, 0.0, f, f},
        {"due within one frame", false, f * 0.5, f, f},
        {"nothing at all: until input", false, kNever, f, kNever},
        {"a routine due in 0.1 s", false, 0.1, f, 0.1},
        {"the clock's next second", false, 0.93, f, 0.93},
        {"something due in a minute", false, 60.0, f, 60.0},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        const double start = 10.0;
        const FramePlan p = pacer.plan(start, start + 0.002, 60, c.drew, c.due);
        EXPECT_NEAR(p.pacedAt - start, c.pacedAfter, 1e-9) << c.what;
        if (c.restAfter == kNever) {
            EXPECT_EQ(p.restUntil, kNever) << c.what;
        } else {
            EXPECT_NEAR(p.restUntil - start, c.restAfter, 1e-9) << c.what;
        }
        EXPECT_EQ(p.resting(), c.restAfter > c.pacedAfter + 1e-9) << c.what;
    }
}

TEST(FrameTime, ARestCountsWholeWhileAStallIsCappedAndAFixedStepIgnoresBoth) {
    struct Case {
        const char* what;
        double fixedStep;
        double rest;
        double real;
        double counted;
    };
    const Case cases[] = {
        {"a busy frame", 0.0, 0.0, 0.02, 0.02},
        {"a stall", 0.0, 0.0, 5.0, kMaxDelta},
        {"a rest of five seconds", 0.0, 5.0, 5.01, 5.01},
        {"a rest after a stalled frame", 0.0, 2.0, 4.0, 2.0 + kMaxDelta},
        {"a rest said to be longer than the frame", 0.0, 9.0, 1.5, 1.5},
        {"a fixed step", 0.1, 5.0, 5.0, 0.1},
    };
    for (const Case& c : cases) {
        runtime::Time time;
        time.setFixedStep(c.fixedStep);
        time.countRest(c.rest);
        time.beginFrame(c.real, false);
        EXPECT_NEAR(time.unscaledDeltaTime(), c.counted, 1e-9) << c.what;
        EXPECT_NEAR(time.unscaledTime(), c.counted, 1e-9) << c.what;
        // A rest is counted by the one frame it came before.
        time.beginFrame(c.real, false);
        EXPECT_NEAR(time.unscaledDeltaTime(), c.fixedStep > 0.0 ? c.fixedStep : std::min(c.real, kMaxDelta), 1e-9)
            << c.what;
    }
    runtime::Time paused;
    paused.countRest(3.0);
    paused.beginFrame(3.0, true);
    EXPECT_EQ(paused.deltaTime(), 0.0);
}

TEST(FramePacer, KeepsASteadyRateWithoutDriftAndDoesNotBurstAfterALateFrame) {
    FramePacer pacer;
    const double f = 1.0 / 50;
    // Frames that start a little late (woken after their time) still keep the grid.
    double start = 0.0, paced = 0.0;
    for (int i = 0; i < 100; ++i) {
        const FramePlan p = pacer.plan(start, start + 0.001, 50, true, kNever);
        paced = p.pacedAt;
        start = p.pacedAt + 0.0005;
    }
    EXPECT_NEAR(paced, 100 * f, 1e-9);
    // A frame that took half a second: the next one runs at once, then the rate goes on from there.
    const FramePlan late = pacer.plan(start, start + 0.5, 50, true, kNever);
    EXPECT_NEAR(late.pacedAt, start + 0.5, 1e-9);
    const FramePlan next = pacer.plan(late.pacedAt, late.pacedAt + 0.001, 50, true, kNever);
    EXPECT_NEAR(next.pacedAt, late.pacedAt + f, 1e-9);
    // No target rate: no waiting at all while busy.
    FramePacer unpaced;
    const FramePlan free = unpaced.plan(1.0, 1.001, 0, true, kNever);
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

// A window that draws when told to and answers waits at once, noting them; with inputAfter
// set, every wait takes that long and ends as input would end it.
class RestingPresenter : public runtime::Presenter {
public:
    bool draws = false;
    double inputAfter = -1.0;
    std::vector<double> waits;
    std::vector<std::string> calls;
    std::function<void()> onWait;
    runtime::PresenterSignals pollEvents(runtime::InputQueue&) override {
        calls.push_back("poll");
        return {};
    }
    void present(runtime::Engine&) override { calls.push_back("frame"); }
    bool lastFrameDrew() const override { return draws; }
    bool waitForEvents(double seconds) override {
        waits.push_back(seconds);
        calls.push_back("wait");
        if (onWait) onWait();
        if (inputAfter < 0.0) return false;
        std::this_thread::sleep_for(std::chrono::duration<double>(inputAfter));
        return true;
    }
    bool writeScreenshot(const std::string&) override { return true; }
};

// Notes each frame's counted length.
struct FrameLengths : runtime::Component {
    std::vector<double> lengths;
    int quitAfter = 0;
    void update() override {
        lengths.push_back(engine().time().unscaledDeltaTime());
        if (quitAfter > 0 && static_cast<int>(lengths.size()) >= quitAfter) engine().requestQuit();
    }
};

TEST(HostPacing, AWindowRestsWhileNothingDrawsUntilInputOrTheDueMomentAndRunsAtTheRateWhileItDraws) {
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
        // Nothing is due: every rest waits for input alone, with no wake-up of its own.
        runtime::Host host(o, runtime::Settings());
        RestingPresenter window;
        host.setPresenter(&window);
        EXPECT_EQ(host.run(), 0);
        EXPECT_EQ(host.rests(), 5);  // after every frame but the last
        ASSERT_EQ(window.waits.size(), 5u);
        for (double w : window.waits) EXPECT_EQ(w, kNever);
    }
    // A routine due in 2 s: the rests last to its moment, counted down frame by frame (six
    // frames take far less than a second, even on a busy machine).
    runtime::Host host(o, runtime::Settings());
    RestingPresenter window;
    host.setPresenter(&window);
    auto* h = host.engine().scene().createObject("h")->addComponent<runtime::RoutineHost>();
    h->startRoutine(waitReal(2.0));
    EXPECT_EQ(host.run(), 0);
    ASSERT_EQ(window.waits.size(), 5u);
    for (std::size_t i = 0; i < window.waits.size(); ++i) {
        EXPECT_LE(window.waits[i], 2.0);
        EXPECT_GT(window.waits[i], 1.0);
        if (i > 0) {
            EXPECT_LT(window.waits[i], window.waits[i - 1]);
        }
    }
}

TEST(HostPacing, InputEndingALongRestIsReadAfterAFrameThatCountsTheRest) {
    testsupport::TempDir dir;
    runtime::CommandLine o;
    o.frames = 5;
    o.dataDir = (dir / "data").string();
    runtime::Host host(o, runtime::Settings());
    RestingPresenter window;
    window.inputAfter = 0.4;  // longer than the longest counted frame
    host.setPresenter(&window);
    auto* lengths = host.engine().scene().createObject("l")->addComponent<FrameLengths>();
    EXPECT_EQ(host.run(), 0);
    const std::vector<std::string> expected = {"poll", "frame", "wait", "frame", "poll", "frame", "wait", "frame", "poll", "frame"};
    EXPECT_EQ(window.calls, expected);
    ASSERT_EQ(lengths->lengths.size(), 5u);
    // The frames after the rests count them whole, and the frames that read the input are short.
    EXPECT_GE(lengths->lengths[1], 0.4);
    EXPECT_GE(lengths->lengths[3], 0.4);
    EXPECT_LT(lengths->lengths[2], 0.2);
    EXPECT_LT(lengths->lengths[4], 0.2);
    EXPECT_NEAR(host.engine().time().unscaledTime(), host.engine().time().realtimeSinceStartup(), 0.05);
}

TEST(HostPacing, AHeadlessRunWithoutAFrameCountComesAtTheTargetRate) {
    testsupport::TempDir dir;
    runtime::CommandLine o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    runtime::Host host(o, runtime::Settings::fromText(R"({"targetFrameRate": 20})"));
    auto* lengths = host.engine().scene().createObject("l")->addComponent<FrameLengths>();
    lengths->quitAfter = 6;
    const auto from = std::chrono::steady_clock::now();
    EXPECT_EQ(host.run(), 0);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    EXPECT_EQ(host.framesRun(), 6);
    EXPECT_GE(took, 5.0 / 20);  // five gaps of a twentieth of a second
}

}  // namespace

// Starts its work in the first frame's update, after the engine's services had their turn.
struct LateStarter : runtime::Component {
    std::function<void()> start;
    void update() override {
        if (start) std::exchange(start, nullptr)();
    }
};

TEST(HostPacing, WorkStartedLateInAFrameIsNotSleptThrough) {
    struct Case {
        const char* what;
        bool fileRead;  // else a tween
    };
    for (const Case c : {Case{"a file read", true}, Case{"a tween", false}}) {
        testsupport::TempDir dir;
        std::ofstream(dir / "note.txt") << "hello";
        runtime::CommandLine o;
        o.frames = 6;
        o.dataDir = (dir / "data").string();
        runtime::Host host(o, runtime::Settings());
        RestingPresenter window;
        host.setPresenter(&window);
        runtime::TweenManager::main().clear();
        runtime::attachTweens(host.engine());
        bool done = false;
        float value = 0.0f;
        std::vector<bool> doneAtWait;
        window.onWait = [&] { doneAtWait.push_back(done); };
        auto* starter = host.engine().scene().createObject("s")->addComponent<LateStarter>();
        starter->start = [&] {
            if (c.fileRead) {
                runtime::WebRequestOptions read;
                read.url = "file://" + (dir / "note.txt").string();
                read.onDone = [&](runtime::WebRequest&) { done = true; };
                host.web().send(std::move(read));
            } else {
                runtime::TweenManager::main().to<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f,
                                                        0.05f);
            }
        };
        struct Watch : runtime::Component {
            std::function<void()> each;
            void lateUpdate() override { each(); }
        };
        host.engine().scene().createObject("w")->addComponent<Watch>()->each = [&] {
            if (!c.fileRead) done = value >= 1.0f;
        };
        EXPECT_EQ(host.run(), 0) << c.what;
        runtime::TweenManager::main().clear();
        EXPECT_TRUE(done) << c.what;
        // No rest for input alone may come while the work is under way.
        ASSERT_EQ(doneAtWait.size(), window.waits.size());
        for (std::size_t i = 0; i < window.waits.size(); ++i) {
            if (!doneAtWait[i]) {
                EXPECT_LT(window.waits[i], 1.0) << c.what << ", rest " << i;
            }
        }
    }
}

// A window whose rest ends only when it is woken, as SDL's endless event wait does.
std::mutex g_wokenLock;
std::condition_variable g_wokenSignal;
bool g_woken = false;
void wakeSleeper() {
    std::lock_guard<std::mutex> guard(g_wokenLock);
    g_woken = true;
    g_wokenSignal.notify_all();
}
class SleeperPresenter : public RestingPresenter {
public:
    bool waitForEvents(double seconds) override {
        waits.push_back(seconds);
        std::unique_lock<std::mutex> lock(g_wokenLock);
        // Bounded so that a failing test ends; the cases below expect far shorter rests.
        g_wokenSignal.wait_for(lock, std::chrono::seconds(5), [] { return g_woken; });
        const bool woken = g_woken;
        g_woken = false;
        return woken;
    }
};

TEST(HostPacing, AnEndlessRestEndsForAStopRequestAndForWorkHandedOverFromAnotherThread) {
    struct Case {
        const char* what;
        bool stop;  // else work is posted to the main thread
    };
    for (const Case c : {Case{"a stop request, as from a signal", true}, Case{"work for the main thread", false}}) {
        testsupport::TempDir dir;
        runtime::CommandLine o;
        o.frames = c.stop ? 1000 : 3;
        o.dataDir = (dir / "data").string();
        runtime::Host host(o, runtime::Settings());
        SleeperPresenter window;
        runtime::Presenter::setWaker(wakeSleeper);
        host.setPresenter(&window);
        sudoku::platform::MainThreadQueue::EnsureAttached();
        bool ran = false;
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (c.stop) runtime::Host::requestStop();
            else sudoku::platform::MainThreadQueue::Post([&] { ran = true; });
        });
        const auto from = std::chrono::steady_clock::now();
        EXPECT_EQ(host.run(), 0) << c.what;
        other.join();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        runtime::Presenter::setWaker(nullptr);
        EXPECT_LT(took, 4.0) << c.what;
        ASSERT_FALSE(window.waits.empty()) << c.what;
        EXPECT_EQ(window.waits.front(), kNever) << c.what;
        if (!c.stop) {
            EXPECT_TRUE(ran) << c.what;
        }
    }
}
