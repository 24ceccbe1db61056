/*
 * Drives coroutine routines by stepping an engine by hand and comparing what they did with an
 * exact list. A routine started on a host component runs at once up to its first wait, then
 * resumes inside later engine steps, writing labels stamped with the current frame number into the
 * fixture's trace. Order and timing are thus checked together. A shared count of live guard
 * objects shows when coroutine frames are freed, and captured error lines show which endings get
 * reported.
 */
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/routine/Routine.h"
#include "runtime/routine/RoutineHost.h"
#include "tests/support/ErrorLog.h"

#include <gtest/gtest.h>

#include <stdexcept>

using runtime::Engine;
using runtime::GameObject;
using runtime::Routine;
using runtime::RoutineHandle;
using runtime::RoutineHost;

namespace {

using Trace = std::vector<std::string>;

// Counts how many of its kind are alive, to see that a stopped routine's frame is freed.
struct Guard {
    // Shared by the whole process and not reset by SetUp, so routines still waiting when a test
    // ends must be freed with its engine, or exact counts in later tests go wrong.
    static inline int alive = 0;
    Guard() { ++alive; }
    ~Guard() { --alive; }
};

struct RoutineTest : ::testing::Test {
    Trace trace;  // before the engine, which outlives nothing that writes here
    Engine engine;
    GameObject* object = nullptr;
    RoutineHost* host = nullptr;
    testsupport::ErrorLog errors;

    void SetUp() override {
        engine.time().setFixedStep(0.1);
        object = engine.scene().createObject("host");
        host = object->addComponent<RoutineHost>();
    }

    std::int64_t frame() const { return engine.time().frameCount(); }
    void note(const std::string& what) { trace.push_back(what + "@" + std::to_string(frame())); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
};

// Takes a function rather than an awaitable so that each pass makes a fresh wait. The name is
// taken by value to live in the coroutine frame; a reference to the caller's temporary would
// dangle after the first suspension.
Routine counting(RoutineTest* t, std::string name, runtime::detail::WaitAwaitable (*wait)(), int times) {
    Guard g;
    for (int i = 0; i < times; ++i) {
        t->note(name);
        co_await wait();
    }
    t->note(name + ".end");
}

runtime::detail::WaitAwaitable nextFrameWait() { return runtime::nextFrame(); }
runtime::detail::WaitAwaitable threeFrames() { return runtime::frames(3); }

TEST_F(RoutineTest, FrameWaitsRunAtOnceThenOncePerWait) {
    host->startRoutine(counting(this, "a", nextFrameWait, 2));
    host->startRoutine(counting(this, "b", threeFrames, 1));
    steps(4);
    // "a" waits one frame twice, so it notes at 0 and 1 and ends at 2; "b" waits three frames once
    // and ends at 3. The fourth step must add nothing.
    EXPECT_EQ(trace, (Trace{"a@0", "b@0", "a@1", "a.end@2", "b.end@3"}));
    EXPECT_EQ(Guard::alive, 0);
    EXPECT_EQ(engine.routines().count(), 0u);
}

Routine waitScaled(RoutineTest* t, double s) {
    co_await runtime::seconds(s);
    t->note("scaled");
}

Routine waitReal(RoutineTest* t, double s) {
    co_await runtime::realSeconds(s);
    t->note("real");
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
    engine.time().setTimeScale(0.0);
    host->startRoutine(waitScaled(this, 0.5));
    host->startRoutine(waitReal(this, 0.5));
    steps(20);
    EXPECT_EQ(trace, (Trace{"real@5"}));  // five steps of 0.1 s
    engine.time().setTimeScale(2.0);
    steps(3);
    // The 20 frozen steps add nothing to the 0.5 s wait; then 0.2, 0.4 and 0.6 s pass it on the
    // third step, frame 23.
    EXPECT_EQ(trace, (Trace{"real@5", "scaled@23"}));  // 0.2 s of game time per step
}

TEST_F(RoutineTest, PausedApplicationHoldsScaledWaits) {
    host->startRoutine(waitScaled(this, 0.3));
    engine.setApplicationPaused(true);
    steps(10);
    EXPECT_TRUE(trace.empty());
    engine.setApplicationPaused(false);
    steps(3);
    // Ten paused steps still advance the frame count but not the wait, so three more steps of 0.1
    // s end it at frame 13.
    EXPECT_EQ(trace, (Trace{"scaled@13"}));
}

struct FakeOperation : runtime::AsyncOperation {
    bool done = false;
    bool isDone() const override { return done; }
};

Routine waitOperation(RoutineTest* t, const FakeOperation* op) {
    co_await runtime::until(*op);
    t->note("loaded");
}

Routine waitCondition(RoutineTest* t, const int* counter) {
    // Captures the pointer, so the wait sees the test's later change to the counter, which has to
    // outlive the wait.
    co_await runtime::until([counter] { return *counter >= 2; });
    t->note("condition");
}

TEST_F(RoutineTest, UntilConditionAndUntilOperation) {
    FakeOperation op;
    int counter = 0;
    host->startRoutine(waitOperation(this, &op));
    host->startRoutine(waitCondition(this, &counter));
    steps(3);
    EXPECT_TRUE(trace.empty());
    counter = 2;
    op.done = true;
    steps(1);
    EXPECT_EQ(trace, (Trace{"loaded@4", "condition@4"}));
}

// Its loop has no exit, so the guard count can drop only when something outside destroys the
// frame.
Routine forever(RoutineTest* t, std::string name) {
    Guard g;
    for (;;) {
        t->note(name);
        co_await runtime::nextFrame();
    }
}

TEST_F(RoutineTest, StopsWithItsHandleOrItsHost) {
    enum class Ender { Handle, DestroyObject, DestroyImmediate, DestroyComponent, DeactivateParent };
    for (Ender ender : {Ender::Handle, Ender::DestroyObject, Ender::DestroyImmediate, Ender::DestroyComponent,
                        Ender::DeactivateParent}) {
        SCOPED_TRACE(static_cast<int>(ender));
        trace.clear();
        GameObject* parent = engine.scene().createObject("parent");
        GameObject* o = parent->createChild("o");
        auto* h = o->addComponent<RoutineHost>();
        RoutineHandle handle = h->startRoutine(forever(this, "r"));
        steps(1);
        EXPECT_EQ(Guard::alive, 1);
        switch (ender) {
            case Ender::Handle: handle.stop(); break;
            case Ender::DestroyObject: o->destroy(); break;  // this frame still runs it
            case Ender::DestroyImmediate: o->destroyImmediate(); break;
            case Ender::DestroyComponent: h->destroyImmediate(); break;
            case Ender::DeactivateParent: parent->setActive(false); break;
        }
        // The trace holds two notes here, one from the start and one from the step. A deferred
        // destroy() allows one more, so 3 are expected, while the other endings must stay at 2.
        const std::size_t before = trace.size() + (ender == Ender::DestroyObject ? 1 : 0);
        steps(3);
        EXPECT_EQ(trace.size(), before);
        EXPECT_FALSE(handle.running());
        EXPECT_EQ(Guard::alive, 0);  // its frame, with its locals, is gone
        if (ender == Ender::DeactivateParent) {
            parent->setActive(true);  // coming back does not bring the routine back
            steps(2);
            EXPECT_EQ(trace.size(), before);
        }
        parent->destroyImmediate();
    }
}

TEST_F(RoutineTest, DisablingTheHostComponentKeepsItsRoutines) {
    RoutineHandle handle = host->startRoutine(forever(this, "r"));
    host->setEnabled(false);
    steps(2);
    EXPECT_EQ(trace, (Trace{"r@0", "r@1", "r@2"}));
    EXPECT_TRUE(handle.running());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    object->setActive(false);
    RoutineHandle handle = host->startRoutine(forever(this, "r"));
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Guard::alive, 0);
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("host"), std::string::npos);
}

Routine child(RoutineTest* t) {
    t->note("child");
    co_await runtime::frames(2);
    t->note("child.end");
}

Routine parentRoutine(RoutineTest* t, RoutineHost* h) {
    t->note("parent");
    co_await h->startRoutine(child(t));
    t->note("parent.end");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesAfterItEnds) {
    host->startRoutine(parentRoutine(this, host));
    steps(4);
    // The child's first slice runs inside startRoutine, before the parent suspends, hence child@0.
    // The child ends at frame 2 and the parent resumes one step later, at 3.
    EXPECT_EQ(trace, (Trace{"parent@0", "child@0", "child.end@2", "parent.end@3"}));
}

// Takes a pointer because the first slice runs before startRoutine has returned the handle; *self
// refers to this routine only after the first wait.
Routine selfStopping(RoutineTest* t, RoutineHandle* self) {
    Guard g;
    t->note("once");
    co_await runtime::nextFrame();
    self->stop();
    t->note("finishes its slice");
    co_await runtime::nextFrame();
    t->note("never");
}

TEST_F(RoutineTest, StoppingItselfEndsAtTheNextWait) {
    RoutineHandle handle;
    handle = host->startRoutine(selfStopping(this, &handle));
    steps(3);
    EXPECT_EQ(trace, (Trace{"once@0", "finishes its slice@1"}));
    EXPECT_EQ(Guard::alive, 0);
}

Routine throwing(RoutineTest* t) {
    Guard g;
    t->note("before");
    co_await runtime::nextFrame();
    throw std::runtime_error("bad data");
}

Routine destroyingItsHost(RoutineTest* t, GameObject* o) {
    Guard g;
    co_await runtime::nextFrame();
    // Destroys the host while its own routine is executing. The frame, which holds t, must last
    // until the next wait for the following note to work.
    o->destroyImmediate();
    t->note("still in its slice");
    co_await runtime::nextFrame();
    t->note("never");
}

TEST_F(RoutineTest, ThrowingOrKillingItsHostEndsOnlyThatRoutine) {
    host->startRoutine(throwing(this));
    host->startRoutine(forever(this, "other"));
    GameObject* doomed = engine.scene().createObject("doomed");
    doomed->addComponent<RoutineHost>()->startRoutine(destroyingItsHost(this, doomed));
    steps(2);
    // In frame 1 the first routine throws, yet "other" and the doomed object's routine still get
    // their turn, in start order. Losing a host is not an error, so only the exception is logged.
    EXPECT_EQ(trace, (Trace{"before@0", "other@0", "other@1", "still in its slice@1", "other@2"}));
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("bad data"), std::string::npos);
    EXPECT_NE(errors.lines()[0].find("host"), std::string::npos);
    EXPECT_EQ(Guard::alive, 1);  // only "other"
}

Routine starter(RoutineTest* t, RoutineHost* h) {
    co_await runtime::nextFrame();
    h->startRoutine(forever(t, "late"));
}

TEST_F(RoutineTest, RoutineStartedDuringTheStepRunsAtOnceThenNextFrame) {
    host->startRoutine(starter(this, host));
    steps(2);
    // The new routine runs inside the step that starts it and must not be resumed again in that
    // same step, which would give a second late@1.
    EXPECT_EQ(trace, (Trace{"late@1", "late@2"}));
}

}  // namespace

namespace {

Routine badCondition(RoutineTest* t) {
    Guard g;
    // The return type is spelled out because a lambda that only throws would deduce void, which
    // cannot serve as a condition.
    co_await runtime::until([]() -> bool { throw std::runtime_error("condition broke"); });
    t->note("never");
}

TEST_F(RoutineTest, AThrowingWaitConditionStopsItsRoutineWithAnError) {
    RoutineHandle h = host->startRoutine(badCondition(this));
    steps(3);
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Guard::alive, 0);
    // One line after three steps shows that the failed condition is not tried again.
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("condition broke"), std::string::npos);
}

}  // namespace
