/*
 * Tests single tweens on a manager stepped by hand, so that expected values can be worked out by
 * plain arithmetic. Box plays the animated object: its value is read and written through
 * callbacks, its address is the key for kill, complete and rewind, and a flag ends its existence.
 * A test makes a tween, sets it up by chained calls, calls update() with a scaled and an unscaled
 * step, and then looks at the value, the callback counts and whether the tween is still active. In
 * the tests built on a table, each case has its own manager so that nothing carries over.
 */
#include "runtime/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using runtime::Ease;
using runtime::LoopType;
using runtime::TweenManager;

// A float the tweens animate, with a switch that "destroys" it.
struct Box {
    float value = 0.0f;
    // Counts setter calls, which tells a tween that has stopped from one that keeps writing the
    // same value.
    int writes = 0;
    bool alive = true;
    runtime::TweenTarget target() {
        // The address is the target's identity and the lambda holds it too, so a Box must stay in
        // place while its tweens exist.
        return {this, [this] { return alive; }};
    }
};

struct TweenFixture : ::testing::Test {
    TweenManager manager;
    Box box;

    // Linear, so that a share of the time is the same share of the way. The manager holds the
    // tween too, so a caller may drop the returned pointer and it still runs.
    runtime::TweenerPtr<float> tweenBox(float end, float seconds) {
        auto t = manager.to<float>([this] { return box.value; },
                                   [this](const float& v) {
                                       box.value = v;
                                       ++box.writes;
                                   },
                                   end, seconds, box.target());
        t->setEase(Ease::Linear);
        return t;
    }
    void run(float seconds, float step = 0.1f) {
        // Adding 0.1 repeatedly isn't exact; the margin keeps a sum slightly below seconds from
        // giving an extra step.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) manager.update(step, step);
    }
};

TEST_F(TweenFixture, LinearTweenReachesItsEndExactlyAndCompletesOnce) {
    box.value = 2.0f;
    int completes = 0, kills = 0;
    auto t = tweenBox(10.0f, 1.0f);
    t->onComplete([&] { ++completes; }).onKill([&] { ++kills; });
    manager.update(0.25f, 0.25f);
    // A quarter of the way from 2 to 10 is 2 + 0.25 x 8 = 4.
    EXPECT_FLOAT_EQ(box.value, 4.0f);
    manager.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 8.0f);
    // A long frame jumps past the end: the value lands on the end, not beyond.
    manager.update(3.0f, 3.0f);
    EXPECT_EQ(box.value, 10.0f);
    EXPECT_EQ(completes, 1);
    // onKill also runs after a normal completion, when the tween is removed.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(manager.activeCount(), 0);
    const int writes = box.writes;
    run(1.0f);
    // A finished tween must let go of the value: not even the end is written again.
    EXPECT_EQ(box.writes, writes);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayHasPassed) {
    int starts = 0;
    auto t = tweenBox(10.0f, 1.0f);
    t->setDelay(0.5f).onStart([&] { ++starts; });
    manager.update(0.4f, 0.4f);
    EXPECT_EQ(box.writes, 0);
    EXPECT_EQ(starts, 0);
    box.value = 6.0f;  // moved by someone else while the tween waits
    manager.update(0.2f, 0.2f);  // 0.1 s past the delay
    EXPECT_EQ(starts, 1);
    // The start is the 6 found when the delay ended: 6 + 0.1 x (10 - 6) = 6.4. A start read on
    // creation would give 1.
    EXPECT_NEAR(box.value, 6.4f, 1e-5f);
    run(1.0f);
    EXPECT_EQ(box.value, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenFixture, LoopsRestartYoyoAndIncrementalWithTheirCounts) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> expected;  // value after each 0.5 s step of a 1 s tween 0 -> 10
        int stepCompletes;
    };
    // Incremental starts a loop where the one before ended, so three loops reach 30. Yoyo ends on
    // 0 after an even count and on 10 after an odd one; with a single loop there is no way back.
    // The last entry of a row is a step taken after the end, which must not move the value.
    const Case cases[] = {
        {"restart x2", 2, LoopType::Restart, {5, 0, 5, 10, 10}, 2},
        {"yoyo x2", 2, LoopType::Yoyo, {5, 10, 5, 0, 0}, 2},
        {"yoyo x3", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}, 3},
        {"incremental x3", 3, LoopType::Incremental, {5, 10, 15, 20, 25, 30, 30}, 3},
        {"once", 1, LoopType::Yoyo, {5, 10, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager local;
        float value = 0.0f;
        int stepCompletes = 0, completes = 0;
        auto t = local.to<float>([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f);
        t->setEase(Ease::Linear).setLoops(c.loops, c.type);
        t->onStepComplete([&] { ++stepCompletes; }).onComplete([&] { ++completes; });
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            local.update(0.5f, 0.5f);
            EXPECT_NEAR(value, c.expected[i], 1e-4f) << "step " << i;
        }
        EXPECT_EQ(stepCompletes, c.stepCompletes);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(local.activeCount(), 0);
    }
}

TEST_F(TweenFixture, InfiniteLoopsNeverComplete) {
    int completes = 0, stepCompletes = 0;
    auto t = tweenBox(1.0f, 0.5f);
    t->setLoops(-1, LoopType::Yoyo).onComplete([&] { ++completes; }).onStepComplete([&] { ++stepCompletes; });
    // 100 s of 0.5 s legs are 200 loops, and steps of 0.25 add up without rounding error.
    run(100.0f, 0.25f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(stepCompletes, 200);
    EXPECT_TRUE(t->isPlaying());
    EXPECT_NEAR(box.value, 0.0f, 1e-4f);  // an even number of legs has run
    // Completing a tween without end stops it at the end of the loop it is in.
    manager.update(0.25f, 0.25f);
    t->complete();
    EXPECT_EQ(completes, 1);
    // 200 legs are done, so the current one runs from 0 to 1 and its end is 1. The completion
    // callback runs although the loops had no end.
    EXPECT_EQ(box.value, 1.0f);
    EXPECT_FALSE(t->isActive());
}

TEST_F(TweenFixture, KillByTargetStopsWithoutCompletion) {
    Box other;
    int completes = 0, kills = 0;
    auto t = tweenBox(10.0f, 1.0f);
    t->onComplete([&] { ++completes; }).onKill([&] { ++kills; });
    auto second = tweenBox(10.0f, 2.0f);  // same target
    auto unrelated = manager.to<float>([&] { return other.value; }, [&](const float& v) { other.value = v; }, 4.0f,
                                       1.0f, other.target());
    unrelated->setEase(Ease::Linear);
    manager.update(0.5f, 0.5f);
    const float stoppedAt = box.value;
    // Both tweens of the box are counted; the one on the other box isn't and goes on to its 4.
    EXPECT_EQ(manager.kill(&box), 2);
    run(2.0f);
    EXPECT_EQ(box.value, stoppedAt);
    EXPECT_EQ(completes, 0);
    // Two tweens were killed, but t alone had onKill set.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t->isActive());
    EXPECT_FALSE(second->isActive());
    EXPECT_EQ(other.value, 4.0f);
    EXPECT_FALSE(manager.isTweening(&box));
    // Kill with completion: the target jumps to the end and the completion runs.
    auto third = tweenBox(20.0f, 1.0f);
    third->onComplete([&] { ++completes; });
    // third has not been stepped yet, and its end is still written.
    EXPECT_EQ(manager.kill(&box, true), 1);
    EXPECT_EQ(box.value, 20.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, CompleteJumpsToTheEndAndFiresCompletion) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        bool withCallbacks;
        float end;
        int completes;
    };
    // The end depends on the loops: yoyo twice is back on 0, and incremental twice makes 2 x 10 =
    // 20.
    const Case cases[] = {
        {"plain", 1, LoopType::Restart, true, 10.0f, 1},
        {"yoyo x2 ends on start", 2, LoopType::Yoyo, true, 0.0f, 1},
        {"incremental x2", 2, LoopType::Incremental, true, 20.0f, 1},
        {"without callbacks", 1, LoopType::Restart, false, 10.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager local;
        float value = 0.0f;
        int completes = 0;
        auto t = local.to<float>([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f);
        t->setLoops(c.loops, c.type).setDelay(0.3f).onComplete([&] { ++completes; });
        // 0.5 s is past the 0.3 s delay, so complete() acts on a tween that is under way in its
        // first loop.
        local.update(0.5f, 0.5f);
        t->complete(c.withCallbacks);
        EXPECT_NEAR(value, c.end, 1e-5f);
        EXPECT_EQ(completes, c.completes);
        EXPECT_FALSE(t->isActive());
        // A further step must neither repeat the completion nor deliver one that was held back.
        local.update(0.5f, 0.5f);
        EXPECT_EQ(completes, c.completes);
    }
    // A tween completed before its first step still lands on its end.
    auto t = tweenBox(3.0f, 1.0f);
    int done = 0;
    t->onComplete([&] { ++done; });
    EXPECT_EQ(manager.complete(&box), 1);
    EXPECT_EQ(box.value, 3.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, RewindReturnsToTheStartAndWaitsForPlay) {
    box.value = 1.0f;
    int rewinds = 0;
    auto t = tweenBox(5.0f, 1.0f);
    // Turning auto-kill off keeps the tween after it completes, so that restart() below can run it
    // again.
    t->setDelay(0.2f).setAutoKill(false).onRewind([&] { ++rewinds; });
    run(0.7f);
    // 0.2 s go to the delay, which leaves half of the second: 1 + 0.5 x 4 = 3.
    EXPECT_NEAR(box.value, 3.0f, 1e-4f);
    EXPECT_EQ(manager.rewind(&box), 1);
    EXPECT_EQ(box.value, 1.0f);
    EXPECT_EQ(rewinds, 1);
    run(1.0f);
    EXPECT_EQ(box.value, 1.0f);  // paused
    t->play();
    run(0.2f);  // the delay runs again
    EXPECT_EQ(box.value, 1.0f);
    run(1.0f);
    EXPECT_EQ(box.value, 5.0f);
    EXPECT_TRUE(t->isComplete());
    EXPECT_TRUE(t->isActive());  // kept for another rewind
    t->restart();
    // The delay counts again after restart(), so 0.7 s gives the same 3 as the first time.
    run(0.7f);
    EXPECT_NEAR(box.value, 3.0f, 1e-4f);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTimeScaleIsZero) {
    Box other;
    auto scaled = tweenBox(10.0f, 1.0f);
    auto unscaled = manager.to<float>([&] { return other.value; }, [&](const float& v) { other.value = v; }, 10.0f,
                                      1.0f, other.target());
    unscaled->setEase(Ease::Linear).setUnscaled(true);
    // update() takes the scaled step first and the unscaled step second.
    for (int i = 0; i < 5; ++i) manager.update(0.0f, 0.1f);  // time scale 0
    EXPECT_EQ(box.value, 0.0f);
    EXPECT_NEAR(other.value, 5.0f, 1e-4f);
    // A tween's own time scale multiplies its time.
    scaled->setTimeScale(2.0f);
    manager.update(0.25f, 0.25f);
    // 0.25 s at double speed is half of the second, so the value is 5, with nothing gained from
    // the frozen steps.
    EXPECT_NEAR(box.value, 5.0f, 1e-4f);
}

TEST_F(TweenFixture, DestroyedTargetSilentlyEndsItsTweens) {
    int callbacks = 0;
    auto t = tweenBox(10.0f, 1.0f);
    t->onComplete([&] { ++callbacks; }).onKill([&] { ++callbacks; }).onUpdate([&] { ++callbacks; });
    manager.update(0.5f, 0.5f);
    // One counter serves three callbacks. This single update must stay the last count once the
    // target is gone.
    EXPECT_EQ(callbacks, 1);
    const int writes = box.writes;
    box.alive = false;
    run(2.0f);
    EXPECT_EQ(box.writes, writes);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TweenFixture, RelativeAndFromTweens) {
    box.value = 3.0f;
    // With setRelative() the 2 is a distance and not an end: 3 + 2 = 5.
    tweenBox(2.0f, 1.0f)->setRelative();
    run(1.0f);
    EXPECT_EQ(box.value, 5.0f);
    // From: jumps to the given value at once, then runs to where the target was.
    auto from = tweenBox(100.0f, 1.0f);
    from->from();
    EXPECT_EQ(box.value, 100.0f);
    run(0.5f);
    // Halfway from 100 back to 5 is 52.5.
    EXPECT_NEAR(box.value, 52.5f, 1e-3f);
    run(0.5f);
    EXPECT_EQ(box.value, 5.0f);
    auto fromValue = tweenBox(0.0f, 1.0f);
    // The start becomes -5 and the end is the 5 the box held before; the 0 given on creation plays
    // no part.
    fromValue->from(-5.0f);
    EXPECT_EQ(box.value, -5.0f);
    fromValue->complete();
    EXPECT_EQ(box.value, 5.0f);
}

TEST_F(TweenFixture, ZeroDurationCompletesOnItsFirstStep) {
    int completes = 0;
    tweenBox(7.0f, 0.0f)->onComplete([&] { ++completes; });
    // Making a tween writes nothing, even when it has no duration; the value changes in update().
    EXPECT_EQ(box.value, 0.0f);
    manager.update(0.016f, 0.016f);
    EXPECT_EQ(box.value, 7.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TweenFixture, CallbacksMayCreateAndKillTweensWhileTheManagerSteps) {
    Box other;
    std::vector<std::string> log;
    auto first = tweenBox(1.0f, 0.5f);
    first->onComplete([&] {
        log.push_back("first done");
        // A follow-up tween created from a callback starts on the next step.
        manager.to<float>([&] { return other.value; }, [&](const float& v) { other.value = v; }, 1.0f, 0.5f,
                          other.target())
            ->setEase(Ease::Linear)
            .onComplete([&] { log.push_back("follow-up done"); });
        manager.kill(&box);  // killing its own (already finished) target's tweens is harmless
    });
    auto self = tweenBox(5.0f, 10.0f);
    // self is captured by reference because a copy of the shared pointer, held in the tween's own
    // callback, would keep the tween alive through itself.
    self->onUpdate([&] {
        if (box.value > 0.0f) self->kill();  // a tween may kill itself from its own update
    });
    run(0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"first done"});
    // The follow-up was made in the step that finished first and must not move within it.
    EXPECT_EQ(other.value, 0.0f);
    run(0.5f);
    // Five more steps of 0.1 s fill the follow-up's own 0.5 s.
    EXPECT_EQ(other.value, 1.0f);
    EXPECT_EQ((std::vector<std::string>{"first done", "follow-up done"}), log);
    EXPECT_FALSE(self->isActive());
    self.reset();
}

TEST_F(TweenFixture, EaseShapesTheValueAndCustomCurvesAreUsed) {
    auto t = tweenBox(10.0f, 1.0f);
    t->setEase(Ease::InQuad);
    manager.update(0.5f, 0.5f);
    // InQuad squares the progress: 0.5 x 0.5 = 0.25 of 10.
    EXPECT_NEAR(box.value, 2.5f, 1e-4f);
    // Two tweens writing one box would mix their results, so this one has to go before the next is
    // made.
    t->kill();
    box.value = 0.0f;
    auto custom = tweenBox(10.0f, 1.0f);
    // The curve jumps from 0 to 1 at half time, so 0.4 s still gives 0 and 0.6 s gives 10.
    custom->setEase([](float u) { return u < 0.5f ? 0.0f : 1.0f; });
    manager.update(0.4f, 0.4f);
    EXPECT_EQ(box.value, 0.0f);
    manager.update(0.2f, 0.2f);
    EXPECT_EQ(box.value, 10.0f);
}

TEST_F(TweenFixture, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    manager.delayedCall(0.35f, [&] { ++calls; });
    run(0.3f);
    EXPECT_EQ(calls, 0);
    // 0.3 s was short of the 0.35; this step brings 0.4 s and passes it.
    run(0.1f);
    EXPECT_EQ(calls, 1);
    run(1.0f);
    EXPECT_EQ(calls, 1);
    // An unscaled one runs while the game is frozen.
    manager.delayedCall(0.2f, [&] { ++calls; }, true);
    // Scaled time gets 0 while unscaled time reaches 0.3 s, past the 0.2 s of the call.
    for (int i = 0; i < 3; ++i) manager.update(0.0f, 0.1f);
    EXPECT_EQ(calls, 2);
}

}  // namespace
