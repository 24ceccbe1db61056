/*
 * Drives AnimationState over a small skeleton parsed from text and checks the order and time of
 * its callbacks, its queueing rules and the pose it writes. The fixture's four listeners write to
 * one log, stamped with a clock that the tests move along with the state. Setting or adding an
 * animation only prepares a track; update moves time and fires the callbacks, and apply then
 * writes the pose. The last test covers the parser alone, with data that is broken in part or as a
 * whole.
 */
#include "runtime/anim/AnimationState.h"

#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using runtime::AnimationState;
using runtime::SkeletonData;

// Curve values are relative to the setup pose: offset and rotation are added to it, scale is
// multiplied with it. The key times and lengths are the source of the numbers expected below, so
// changing one here shifts the logs and poses of several tests.
const char* kPlant = R"({
  "setup": {"offset": [0, 10], "scale": [2, 2], "rotation": 5},
  "animations": {
    "dianji": {"length": 0.6,
               "curves": [{"property": "scale", "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.6, "v": [1.5, 0.5]}]}],
               "events": [{"t": 0.3, "function": "hit"}]},
    "bide": {"length": 1.0,
             "curves": [{"property": "offset.y", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 4}, {"t": 1, "v": 0}]},
                        {"property": "rotation", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 90}]}],
             "events": [{"t": 0.5, "function": "tick"}]},
    "tint": {"length": 0.2, "curves": [{"property": "color.a", "keys": [{"t": 0, "v": 1}, {"t": 0.2, "v": 0}]},
                                       {"property": "rotation", "keys": [{"t": 0, "v": -5}]}]}
  }
})";

struct StateFixture : ::testing::Test {
    std::shared_ptr<const SkeletonData> data = SkeletonData::parse(kPlant, "Anim/Skeletons/Plant");
    AnimationState state{data};
    std::vector<std::string> log;
    float clock = 0.0f;

    void SetUp() override {
        ASSERT_TRUE(data);
        state.onStart = [this](runtime::TrackEntry& e) { note("start " + e.animationName()); };
        state.onComplete = [this](runtime::TrackEntry& e) { note("complete " + e.animationName()); };
        state.onEnd = [this](runtime::TrackEntry& e) { note("end " + e.animationName()); };
        state.onEvent = [this](runtime::TrackEntry&, const runtime::AnimationEvent& ev) { note(ev.function); };
    }
    // Stamps the line with the clock in tenths of a second. Rounding hides the small error that
    // adding 0.1 again and again builds up, so 0.6 s gives "@6".
    void note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(static_cast<int>(std::lround(clock * 10.0f))));
    }
    void run(float seconds, float step = 0.1f) {
        const int steps = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < steps; ++i) {
            // The clock moves first, so a callback fired within update is stamped with the time at
            // which the step ends. That is why a first start reads "@1" and not "@0".
            clock += step;
            state.update(step);
        }
    }
};

TEST_F(StateFixture, QueuedAnimationFollowsTheFirstAndLoops) {
    ASSERT_TRUE(state.setAnimation(0, "dianji", false));
    ASSERT_TRUE(state.addAnimation(0, "bide", true, 0.0f));
    // dianji lasts 0.6 s, so bide starts at 6; its tick at 0.5 s falls on 11 and 21, and its 1 s
    // loops complete on 16 and 26. A looping entry completes once per loop but does not end.
    run(2.7f);
    const std::vector<std::string> expected = {
        "start dianji@1", "hit@3",  "complete dianji@6", "end dianji@6",  "start bide@6",
        "tick@11",        "complete bide@16", "tick@21", "complete bide@26",
    };
    EXPECT_EQ(log, expected);
    ASSERT_TRUE(state.current(0));
    EXPECT_EQ(state.current(0)->animationName(), "bide");
    EXPECT_EQ(state.trackCount(), 1);
}

TEST_F(StateFixture, OneLongUpdateFiresEverythingOnceInOrder) {
    state.setAnimation(0, "dianji", false);
    state.addAnimation(0, "bide", true, 0.0f);
    // Set by hand, because this test calls update directly; all lines therefore carry "@20" and
    // only their order tells the events apart.
    clock = 2.0f;
    state.update(2.0f);  // dianji ends at 0.6; bide runs 1.4 s of its loop
    const std::vector<std::string> expected = {"start dianji@20", "hit@20",       "complete dianji@20",
                                               "end dianji@20",   "start bide@20", "tick@20",
                                               "complete bide@20"};
    EXPECT_EQ(log, expected);
    // The time of a looping entry is not wrapped: 2.0 - 0.6 leaves 1.4 s, which is one full loop
    // and 0.4 s of the next, short of a second tick.
    EXPECT_NEAR(state.current(0)->trackTime(), 1.4f, 1e-4f);
}

TEST_F(StateFixture, QueueDelaysCountFromThePreviousEntry) {
    // Positive delay: from the previous entry's start, cutting it short.
    state.setAnimation(0, "bide", true);
    state.addAnimation(0, "dianji", false, 0.3f);
    run(0.5f);
    EXPECT_EQ(state.current(0)->animationName(), "dianji");
    // dianji took over at 0.3 s, so 0.2 s of the 0.5 s belong to it.
    EXPECT_NEAR(state.current(0)->trackTime(), 0.2f, 1e-4f);
    // Non-positive delay on a looping entry that is under way: the end of its current loop, minus the delay.
    state.setAnimation(1, "bide", true);
    run(1.2f);  // bide on track 1 in its second loop
    auto queued = state.addAnimation(1, "tint", false, -0.1f);
    ASSERT_TRUE(queued);
    // At 1.2 s the current 1 s loop ends at 2.0, and -0.1 brings that to 1.9. The entry holds this
    // worked-out delay, counted from the start of bide, not the -0.1 passed in.
    EXPECT_NEAR(queued->delay(), 1.9f, 1e-4f);
    // On an empty track an added animation starts at once.
    auto direct = state.addAnimation(3, "tint", false, 5.0f);
    // With nothing to wait for, the delay of 5 s is ignored and the entry is current without an
    // update.
    EXPECT_EQ(state.current(3), direct);
}

TEST_F(StateFixture, SetReplacesAndDropsTheQueueAndClearEndsEveryTrack) {
    state.setAnimation(0, "bide", true);
    state.addAnimation(0, "dianji", false);
    run(0.2f);
    state.setAnimation(0, "tint", false);  // bide ends, the queued dianji never plays
    state.setAnimation(2, "bide", true);
    // The count is the highest used track plus one, so the empty track 1 is included; code that
    // walks the tracks must expect an empty current.
    EXPECT_EQ(state.trackCount(), 3);
    EXPECT_FALSE(state.current(1));
    run(2.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "start dianji@4"), 0);
    for (const auto& line : log) EXPECT_EQ(line.find("dianji"), std::string::npos) << line;
    log.clear();
    state.clearTracks();
    EXPECT_EQ(state.trackCount(), 0);
    // clearTracks fires the ends itself, without an update, in track order. tint was over after
    // 0.2 s but had stayed current, as nothing was queued behind it, so its end comes only now.
    EXPECT_EQ(log, (std::vector<std::string>{"end tint@22", "end bide@22"}));
    EXPECT_FALSE(state.current(0));
}

TEST_F(StateFixture, UnknownAnimationIsRefusedAndTheTrackKeepsPlaying) {
    int errors = 0;
    const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view) {
        if (level == runtime::LogLevel::Error) ++errors;
    });
    auto bide = state.setAnimation(0, "bide", true);
    EXPECT_FALSE(state.setAnimation(0, "jump", false));
    EXPECT_FALSE(state.addAnimation(0, "jump", false));
    EXPECT_FALSE(state.setAnimation(-1, "bide", false));
    // One error per refused call: the unknown name when set, the same when added, and the negative
    // track.
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(state.current(0), bide);
    // The observer refers to the local counter, so it must be gone before the test returns.
    runtime::log::removeObserver(id);
}

TEST_F(StateFixture, PoseStartsFromSetupAndHigherTracksWin) {
    runtime::SkeletonPose pose;
    // With no track in use, apply still writes the whole setup pose into the caller's object.
    state.apply(pose);
    EXPECT_EQ(pose, data->setup);
    state.setAnimation(0, "bide", true);
    state.setAnimation(1, "tint", false);
    state.update(0.1f);
    state.apply(pose);
    EXPECT_FLOAT_EQ(pose.offset[0], 0.0f);   // x not keyed: setup
    EXPECT_FLOAT_EQ(pose.offset[1], 10.8f);  // setup 10 + 0.8 of the way to 4 by 0.5 s
    EXPECT_FLOAT_EQ(pose.scale[0], 2.0f);
    // The higher track replaces the value instead of adding to it: setup 5 with -5 gives 0, where
    // bide alone would give 14.
    EXPECT_FLOAT_EQ(pose.rotation, 0.0f);    // tint (track 1) keys rotation -5 over bide's 9
    EXPECT_FLOAT_EQ(pose.color[3], 0.5f);
    // A finished one-shot holds its last frame.
    state.setAnimation(0, "dianji", false);
    state.update(5.0f);
    state.apply(pose);
    // The last keys 1.5 and 0.5 times the setup scale of 2 give 3 and 1.
    EXPECT_FLOAT_EQ(pose.scale[0], 3.0f);
    EXPECT_FLOAT_EQ(pose.scale[1], 1.0f);
    EXPECT_TRUE(state.current(0)->isComplete());
}

TEST_F(StateFixture, CallbacksMaySwitchAnimationsWhileTheStateUpdates) {
    auto entry = state.setAnimation(0, "dianji", false);
    // Replacing the entry from its own completion ends it at once, but tint starts only with the
    // next update: start at 7, and complete at 8 after its 0.2 s.
    entry->onComplete = [this](runtime::TrackEntry&) { state.setAnimation(0, "tint", false); };
    run(1.0f);
    // The entry's own listener runs first, so the state hears of the end before the completion.
    const std::vector<std::string> expected = {"start dianji@1", "hit@3", "end dianji@6", "complete dianji@6",
                                               "start tint@7", "complete tint@8"};
    EXPECT_EQ(log, expected);
}

TEST(SkeletonData, BadDataIsRefusedOrRepairedWithErrors) {
    int errors = 0;
    const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view) {
        if (level == runtime::LogLevel::Error) ++errors;
    });
    EXPECT_FALSE(SkeletonData::parse(R"({"setup": {}})", "no animations"));
    EXPECT_FALSE(SkeletonData::parse("not json", "text"));
    auto data = SkeletonData::parse(R"({"setup": {"scale": [1]},
        "animations": {"a": {"curves": [{"property": "wings", "keys": [{"t": 0, "v": 1}]}]}, "b": 3}})",
                                    "odd");
    ASSERT_TRUE(data);
    // The scale with one number instead of two is not taken over in part; the setup equals a
    // default pose.
    EXPECT_EQ(data->setup, runtime::SkeletonPose{});
    // An animation stays usable when its only curve names an unknown property, while "b", which is
    // no object, is left out.
    EXPECT_TRUE(data->findAnimation("a"));
    EXPECT_FALSE(data->findAnimation("b"));
    // Checked before the load below, so anything that call logs is not part of the five.
    EXPECT_EQ(errors, 5);
    EXPECT_FALSE(SkeletonData::load("Anim/Skeletons/Missing"));
    runtime::log::removeObserver(id);
}

}  // namespace
