/*
 * Drives a tween manager by hand, without an engine, and checks where sequences place their
 * children on the timeline and in which order callbacks run. The fixture's tweens write x or y and
 * log their start and end with a time stamp; run() advances the clock and the manager together,
 * and a test then compares the log with an expected list. Later tests cover looping, completing,
 * killing, nesting, jumping to a time and refused calls. The clock isn't reset within a test, so
 * stamps keep growing when a test runs several sequences.
 */
#include "runtime/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtime::Ease;
using runtime::LoopType;
using runtime::TweenManager;

struct SequenceFixture : ::testing::Test {
    TweenManager manager;
    std::vector<std::string> log;
    float clock = 0.0f;  // seconds stepped so far
    float x = 0.0f, y = 0.0f;

    // A linear tween of x or y that notes when it starts and ends.
    runtime::TweenerPtr<float> tween(float& value, float end, float seconds, const std::string& name) {
        // The getter and setter hold value by reference, so the variable must still exist whenever
        // the tween steps.
        auto t = manager.to<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end, seconds);
        t->setEase(Ease::Linear);
        t->onStart([this, name] { log.push_back(name + " start@" + stamp()); });
        t->onComplete([this, name] { log.push_back(name + " end@" + stamp()); });
        return t;
    }
    runtime::Tween::Callback note(const std::string& name) {
        return [this, name] { log.push_back(name + "@" + stamp()); };
    }
    // Hundredths of a second, rounded to the nearest so that log entries compare as plain text:
    // 0.125 gives 12.5 + 0.5 = 13.
    std::string stamp() const { return std::to_string(static_cast<int>(clock * 100.0f + 0.5f)); }
    void run(float seconds, float step = 0.125f) {
        // Steps of 0.125 add up exactly in binary, which keeps the stamps predictable. The small
        // margin stops a sum that falls just short of seconds from causing one more step.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            // The clock moves first, so a callback run inside update() is stamped with the end of
            // its step: something placed at 0 reads 13, not 0.
            clock += step;
            manager.update(step, step);
        }
    }
};

TEST_F(SequenceFixture, AppendInsertAndJoinPlaceTweensOnTheTimeline) {
    auto seq = manager.sequence();
    seq->append(tween(x, 1.0f, 1.0f, "a"));       // 0 - 1
    seq->append(tween(x, 3.0f, 2.0f, "b"));       // 1 - 3
    seq->join(tween(y, 5.0f, 0.5f, "c"));         // 1 - 1.5, with b
    seq->insert(0.5f, tween(y, 1.0f, 0.25f, "d"));  // 0.5 - 0.75
    seq->join(tween(y, 2.0f, 0.25f, "e"));        // at d's start: 0.5
    seq->appendInterval(0.5f);                    // 3 - 3.5
    seq->join(tween(x, 4.0f, 0.25f, "f"));        // with the interval: 3 - 3.25
    seq->appendCallback(note("cb"));              // 3.5
    EXPECT_FLOAT_EQ(seq->duration(), 3.5f);
    int completes = 0;
    seq->onComplete([&] { ++completes; });
    run(4.0f);
    // Apart from a's start, the events fall on step boundaries and show their timeline position.
    // At 100, a ends before b starts, which lets b begin from a's last value.
    const std::vector<std::string> expected = {
        "a start@13", "d start@50", "e start@50", "d end@75", "e end@75", "a end@100",
        "b start@100", "c start@100", "c end@150", "b end@300", "f start@300", "f end@325", "cb@350",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(x, 4.0f);
    // d, e and c write y in turn or together; c ends last, at 1.5, so its 5 stays.
    EXPECT_EQ(y, 5.0f);
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(SequenceFixture, LaterTweensOfOneValueStartFromWhereEarlierOnesEnded) {
    auto seq = manager.sequence();
    seq->append(tween(x, 10.0f, 1.0f, "a")).append(tween(x, 20.0f, 1.0f, "b"));
    run(1.5f);
    // b runs from 10 to 20, so halfway is 15. Had it read its start when it was made, 0 to 20
    // would give 10.
    EXPECT_NEAR(x, 15.0f, 1e-4f);
    // Rewinding goes back through the children in reverse: x is where it began.
    seq->rewind();
    EXPECT_EQ(x, 0.0f);
    seq->play();
    run(2.0f);
    EXPECT_EQ(x, 20.0f);
}

TEST_F(SequenceFixture, PrependMovesEverythingLaterAndCallbacksRunOnceWhenAStepJumpsPastThem) {
    auto seq = manager.sequence();
    seq->append(tween(x, 1.0f, 1.0f, "a"));
    seq->insertCallback(0.5f, note("half"));
    seq->prepend(tween(y, 1.0f, 0.5f, "p"));  // a now runs 0.5 - 1.5, half at 1.0
    // A callback takes no time: it goes in at 0 and the length stays 0.5 + 1 = 1.5.
    seq->prependCallback(note("first"));
    EXPECT_FLOAT_EQ(seq->duration(), 1.5f);
    // run() isn't used here, so the clock is set by hand to make the stamps read 200.
    clock = 2.0f;
    manager.update(2.0f, 2.0f);  // one long frame over the whole timeline
    // Within one frame everything happens in timeline order.
    const std::vector<std::string> expected = {"first@200", "p start@200", "p end@200",
                                               "a start@200", "a end@200", "half@200"};
    // Children run in the order in which they begin: a, placed at 0.5, is carried to its end
    // before the callback at 1.0 gets its turn.
    EXPECT_EQ(log, expected);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
}

TEST_F(SequenceFixture, LoopingSequencesReplayChildrenAndCallbacksEachLoop) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> expected;  // x after each 0.5 s step
        int callbacks;
    };
    // With Restart, the step that ends loop one already shows the start of loop two, so 1.0 s
    // reads 0. With Yoyo it reads 10 and the second loop runs back to 0. The fifth step comes
    // after the end and must change nothing.
    const Case cases[] = {
        {"restart", LoopType::Restart, {5, 0, 5, 10, 10}, 2},
        {"yoyo", LoopType::Yoyo, {5, 10, 5, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager local;
        float value = 0.0f;
        int callbacks = 0, stepCompletes = 0;
        auto t = local.to<float>([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f);
        t->setEase(Ease::Linear);
        auto seq = local.sequence();
        // The mark at 0.25 lies inside a 0.5 s step, so it has to be noticed in passing, once per
        // loop; in the yoyo case the second time is on the way back.
        seq->append(t).insertCallback(0.25f, [&] { ++callbacks; });
        seq->setLoops(2, c.type).onStepComplete([&] { ++stepCompletes; });
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            local.update(0.5f, 0.5f);
            EXPECT_NEAR(value, c.expected[i], 1e-4f) << "step " << i;
        }
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(stepCompletes, 2);
    }
}

TEST_F(SequenceFixture, CompleteAndKillOfASequence) {
    auto seq = manager.sequence();
    seq->append(tween(x, 4.0f, 1.0f, "a")).appendCallback(note("cb")).append(tween(y, 2.0f, 1.0f, "b"));
    run(0.5f);
    seq->complete(false);  // ends without any callback
    EXPECT_EQ(x, 4.0f);
    EXPECT_EQ(y, 2.0f);
    // The lone entry was logged before complete(). a's end, cb and b's notes are left out,
    // although x and y did move to their ends.
    EXPECT_EQ(log, std::vector<std::string>{"a start@13"});

    log.clear();
    x = y = 0.0f;
    auto second = manager.sequence();
    second->append(tween(x, 4.0f, 1.0f, "a")).appendCallback(note("cb")).append(tween(y, 2.0f, 1.0f, "b"));
    run(0.5f);
    second->complete(true);
    // The clock stood at 0.5, so the first step ends at 0.625, stamped 63. The rest runs inside
    // complete() with the clock at 1.0 and shares the stamp 100.
    const std::vector<std::string> withCallbacks = {"a start@63", "a end@100", "cb@100", "b start@100", "b end@100"};
    EXPECT_EQ(log, withCallbacks);

    log.clear();
    x = y = 0.0f;
    auto killed = manager.sequence();
    killed->append(tween(x, 4.0f, 1.0f, "a")).append(tween(y, 2.0f, 1.0f, "b"));
    killed->onComplete(note("done"));
    run(0.5f);
    killed->kill();
    run(2.0f);
    // Killing leaves values where they are: x is halfway to 4, and y is untouched because b had
    // not begun. The log below shows that the completion callback didn't run either.
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"a start@113"});
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(SequenceFixture, ChildrenOfADestroyedTargetAreSkippedAndTheTimelineGoesOn) {
    bool alive = true;
    float gone = 0.0f;
    // The target's first field is the address that kill() is given below; the second is asked
    // whether the target still exists.
    auto doomed = manager.to<float>([&] { return gone; }, [&](const float& v) { gone = v; }, 1.0f, 1.0f,
                                    runtime::TweenTarget{&gone, [&] { return alive; }});
    doomed->setEase(Ease::Linear);
    auto seq = manager.sequence();
    seq->append(doomed).join(tween(x, 1.0f, 1.0f, "a")).appendCallback(note("cb"));
    run(0.5f);
    alive = false;
    // Killing by a child's target leaves the sequence alone: it is not the sequence's target.
    EXPECT_EQ(manager.kill(&gone), 0);
    run(1.0f);
    EXPECT_EQ(gone, 0.5f);
    EXPECT_EQ(x, 1.0f);
    // The tween joined to the skipped child still runs its full second, and cb follows at 1.0.
    EXPECT_EQ(log.back(), "cb@100");
}

TEST_F(SequenceFixture, MisuseIsRefusedWithoutBreakingTheSequence) {
    auto seq = manager.sequence();
    auto a = tween(x, 1.0f, 1.0f, "a");
    seq->append(a);
    seq->append(a);  // twice: refused
    auto other = manager.sequence();
    other->append(a);  // already in a sequence: refused
    seq->append(nullptr);
    EXPECT_EQ(seq->size(), 1u);
    EXPECT_EQ(other->size(), 0u);
    a->kill();  // a child is controlled through its sequence
    EXPECT_TRUE(a->isActive());
    // Had the kill above taken effect, x would not reach 1.
    run(1.0f);
    EXPECT_EQ(x, 1.0f);
    seq->append(tween(y, 1.0f, 1.0f, "late"));  // after the start: refused
    EXPECT_EQ(seq->size(), 1u);
}

}  // namespace

namespace {

TEST_F(SequenceFixture, NestedSequencesAndDelayedChildrenKeepTheirPlaces) {
    auto inner = manager.sequence();
    inner->append(tween(y, 1.0f, 0.5f, "i1")).append(tween(y, 2.0f, 0.5f, "i2"));
    auto delayed = tween(x, 1.0f, 0.5f, "d");
    delayed->setDelay(0.25f);  // takes 0.75 s of the timeline
    auto outer = manager.sequence();
    outer->append(delayed).append(inner).appendCallback(note("done"));
    // 0.25 of delay and 0.5 of movement for d, 1 for inner and nothing for the callback: 1.75.
    EXPECT_FLOAT_EQ(outer->duration(), 1.75f);
    run(2.0f);
    // A child's start is logged once its delay is over, so d reads 25. Inner children are shifted
    // by the place of their sequence: i2, at 0.5 inside, starts at 0.75 + 0.5 = 1.25.
    const std::vector<std::string> expected = {"d start@25", "d end@75",  "i1 start@75", "i1 end@125",
                                               "i2 start@125", "i2 end@175", "done@175"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
}

TEST_F(SequenceFixture, GoToPutsATimelineAtAPointWithoutCallbacks) {
    auto seq = manager.sequence();
    seq->append(tween(x, 10.0f, 1.0f, "a")).appendCallback(note("mid")).append(tween(y, 4.0f, 1.0f, "b"));
    seq->goTo(1.5f);
    EXPECT_EQ(x, 10.0f);
    // 1.5 is half a second into b, so y is half of 4.
    EXPECT_NEAR(y, 2.0f, 1e-4f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seq->isPlaying());  // paused there
    seq->goTo(0.5f, true);  // back, and on from there
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    // Going back past b's place puts y at its start again.
    EXPECT_EQ(y, 0.0f);
    run(0.5f);  // a reaches its end again (it started before, so no second start)
    // goTo() doesn't touch the fixture's clock, so half a second of stepping reads 50 although the
    // timeline stands at 1.0.
    EXPECT_EQ(log, (std::vector<std::string>{"a end@50", "mid@50"}));
}

TEST_F(SequenceFixture, ATweenKilledInTheFrameItWasMadeNeverRuns) {
    int completes = 0;
    auto t = tween(x, 5.0f, 0.5f, "a");
    t->onComplete([&] { ++completes; });
    // No update has run yet, so the kill comes before a value is written or a start logged.
    t->kill();
    run(1.0f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(log.empty());
}

}  // namespace
