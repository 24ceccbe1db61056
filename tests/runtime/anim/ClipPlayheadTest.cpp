/*
 * Checks clip playback without an engine: each test starts a ClipPlayhead on a clip, hands it time
 * steps directly, and compares the events that reach the sink and the sample time left behind. The
 * wrap mode decides what happens at the clip's end, so each mode has its own expectations. The
 * last two tests turn to AnimationClip itself: how JSON text becomes sorted keys and events, how
 * curves are sampled between keys, and what is dropped and logged when parts are bad.
 */
#include "runtime/anim/ClipPlayhead.h"

#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtime::AnimationClip;
using runtime::ClipWrap;

// Fills a clip by hand, without the parser and without curves. The events keep the order they are
// given in, so callers list them by rising time.
std::shared_ptr<AnimationClip> clipWithEvents(float length, std::vector<std::pair<float, std::string>> events,
                                              ClipWrap wrap) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->wrap = wrap;
    for (auto& [t, name] : events) clip->events.push_back({t, name});
    return clip;
}

// Collects the names of fired events in order. Every sink points back at this object, so the
// recorder must outlive the sinks; sinks made for separate steps add to the same list.
struct Recorder {
    std::vector<std::string> fired;
    runtime::ClipPlayhead::EventSink sink() {
        return [this](const runtime::AnimationEvent& e) { fired.push_back(e.function); };
    }
};

TEST(ClipPlayhead, EventFiresExactlyOnceAtItsTimeWhateverTheFrameSteps) {
    // Frame steps that land exactly on the event, step over it, or jump past the clip's end.
    const std::vector<std::vector<float>> stepPlans = {
        std::vector<float>(11, 0.1f),           // passes 0.25 between frames
        {0.25f, 0.25f, 0.5f},                    // lands on it
        {2.0f},                                  // one frame past everything
        {0.0f, 0.0f, 0.3f, 0.0f, 1.0f},          // zero-length frames around it
    };
    // Every plan adds up to at least the clip's 1 s, so all three events are due in each,
    // including those exactly at the start and at the end. In the first plan the step from 0.2 to
    // 0.3 crosses the event at 0.25.
    for (const auto& steps : stepPlans) {
        runtime::ClipPlayhead head;
        Recorder r;
        head.start(clipWithEvents(1.0f, {{0.0f, "begin"}, {0.25f, "hit"}, {1.0f, "end"}}, ClipWrap::Once));
        for (float s : steps) head.advance(s, r.sink());
        EXPECT_EQ(r.fired, (std::vector<std::string>{"begin", "hit", "end"})) << steps.size() << " steps";
        EXPECT_FALSE(head.playing());
        EXPECT_FLOAT_EQ(head.sampleTime(), 1.0f);
        // A finished clip takes further time without firing its end event again.
        head.advance(1.0f, r.sink());
        EXPECT_EQ(r.fired.size(), 3u);
    }
}

TEST(ClipPlayhead, LoopsFireTheirEventsOncePerLoop) {
    runtime::ClipPlayhead head;
    Recorder r;
    head.start(clipWithEvents(0.5f, {{0.0f, "a"}, {0.2f, "b"}}, ClipWrap::Loop));
    head.advance(0.1f, r.sink());
    EXPECT_EQ(r.fired, (std::vector<std::string>{"a"}));
    head.advance(1.15f, r.sink());  // 1.25 s: loops start at 0.5 and 1.0, b at 0.2, 0.7 and 1.2
    EXPECT_EQ(r.fired, (std::vector<std::string>{"a", "b", "a", "b", "a", "b"}));
    // 1.25 s is two whole loops of 0.5 s and 0.25 s more. The tolerance allows for rounding in the
    // sums.
    EXPECT_NEAR(head.sampleTime(), 0.25f, 1e-5f);
    EXPECT_TRUE(head.playing());
}

TEST(ClipPlayhead, PingPongFiresEachPassAndTurnsAtTheEnds) {
    runtime::ClipPlayhead head;
    Recorder r;
    head.start(clipWithEvents(1.0f, {{0.25f, "q"}, {1.0f, "turn"}}, ClipWrap::PingPong));
    head.advance(0.5f, r.sink());
    EXPECT_FLOAT_EQ(head.sampleTime(), 0.5f);
    // The playhead goes from 0.5 up to 1.0 and back to 0.5 in one step. The event at the turning
    // point belongs to both passes but fires once.
    head.advance(1.0f, r.sink());  // to the end and back to 0.5
    EXPECT_FLOAT_EQ(head.sampleTime(), 0.5f);
    // After 2 s in all, q has fired at 0.25 on the way up and again at 0.25 on the way down.
    head.advance(0.5f, r.sink());  // back down past q to the start
    EXPECT_EQ(r.fired, (std::vector<std::string>{"q", "turn", "q"}));
    EXPECT_FLOAT_EQ(head.sampleTime(), 0.0f);
}

TEST(ClipPlayhead, ClampForeverHoldsTheEndAndAHandlerCanStopTheStep) {
    runtime::ClipPlayhead head;
    head.start(clipWithEvents(1.0f, {{0.5f, "stop"}, {0.8f, "after"}}, ClipWrap::ClampForever));
    std::vector<std::string> fired;
    head.advance(0.6f, [&](const runtime::AnimationEvent& e) { fired.push_back(e.function); });
    // The time runs to 5.6 s, far past the end. The sample time stays at 1.0, yet the playhead
    // still counts as playing, unlike with ClipWrap::Once.
    head.advance(5.0f, [&](const runtime::AnimationEvent& e) { fired.push_back(e.function); });
    EXPECT_TRUE(head.playing());
    EXPECT_FLOAT_EQ(head.sampleTime(), 1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"stop", "after"}));

    // A handler that stops the playhead ends the step: later events do not fire.
    runtime::ClipPlayhead second;
    fired.clear();
    second.start(clipWithEvents(1.0f, {{0.5f, "stop"}, {0.8f, "after"}}, ClipWrap::Once));
    // Both events lie within this single step, and the handler stops the very playhead that is
    // advancing, so the playhead has to look at its state again after each event.
    second.advance(1.0f, [&](const runtime::AnimationEvent& e) {
        fired.push_back(e.function);
        if (e.function == "stop") second.stop();
    });
    EXPECT_EQ(fired, (std::vector<std::string>{"stop"}));
    EXPECT_FALSE(second.playing());
}

TEST(ClipPlayhead, RewindAndSetTime) {
    runtime::ClipPlayhead head;
    Recorder r;
    head.start(clipWithEvents(1.0f, {{0.0f, "begin"}, {0.5f, "mid"}}, ClipWrap::Loop));
    head.advance(0.7f, r.sink());
    // Without the rewind, 0.1 s more would reach 0.8 and fire nothing.
    head.rewind();
    head.advance(0.1f, r.sink());  // the start events are due again
    EXPECT_EQ(r.fired, (std::vector<std::string>{"begin", "mid", "begin"}));
    head.setTime(2.25f);  // no events for a jump
    // 2.25 s in a looping clip of 1 s is 0.25 s into a loop.
    EXPECT_NEAR(head.sampleTime(), 0.25f, 1e-5f);
    EXPECT_EQ(r.fired.size(), 3u);
    head.setSpeed(2.0f);
    head.advance(0.25f, r.sink());  // 0.5 s of clip: passes mid
    // The last event before this step was "begin", so finding "mid" here proves that it fired
    // anew. The playhead went from 0.25 to 0.75.
    EXPECT_EQ(r.fired.back(), "mid");
    EXPECT_NEAR(head.sampleTime(), 0.75f, 1e-5f);
}

TEST(AnimationClip, ParsesKeysEventsAndWrapAndSamplesBetweenKeys) {
    // The keys of the first curve and the events are out of time order on purpose, since the
    // parser has to sort both.
    const char* text = R"({
      "length": 1.0, "wrap": "loop",
      "curves": [
        {"path": "Icon", "property": "localScale", "keys": [
            {"t": 0.5, "v": [2, 2, 1]}, {"t": 0, "v": [1, 1, 1], "ease": "InQuad"}]},
        {"property": "active", "keys": [{"t": 0, "v": 0, "ease": "Step"}, {"t": 0.4, "v": true}]},
        {"property": "anchoredPosition.y", "keys": [{"t": 0, "v": 10}, {"t": 1, "v": 20}]}
      ],
      "events": [{"t": 0.75, "function": "late", "int": 3}, {"t": 0.25, "function": "early", "string": "s"}]
    })";
    auto clip = AnimationClip::parse(text, "Anim/Pulse");
    ASSERT_TRUE(clip);
    // The clip's name is the last part of the path it was parsed under.
    EXPECT_EQ(clip->name, "Pulse");
    EXPECT_EQ(clip->wrap, ClipWrap::Loop);
    ASSERT_EQ(clip->curves.size(), 3u);
    const auto& scale = clip->curves[0];
    EXPECT_EQ(scale.path, "Icon");
    EXPECT_EQ(scale.components, 3);
    // The ease belongs to the key that a stretch starts from. 0.25 is half way from 0 to 0.5, half
    // squared is 0.25, and from 1 to 2 that gives 1.25.
    EXPECT_FLOAT_EQ(scale.sample(0.25f)[0], 1.25f);  // InQuad halfway: a quarter of the way
    // Times before the first key or after the last take that key's value.
    EXPECT_FLOAT_EQ(scale.sample(-1.0f)[0], 1.0f);
    EXPECT_FLOAT_EQ(scale.sample(0.9f)[0], 2.0f);
    EXPECT_FLOAT_EQ(clip->curves[1].sample(0.39f)[0], 0.0f);  // held until the next key
    // The JSON value true is read as 1.
    EXPECT_FLOAT_EQ(clip->curves[1].sample(0.4f)[0], 1.0f);
    // The suffix .y narrows the property to one component, so its keys are plain numbers.
    EXPECT_EQ(clip->curves[2].components, 1);
    EXPECT_FLOAT_EQ(clip->curves[2].sample(0.5f)[0], 15.0f);
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].function, "early");
    EXPECT_EQ(clip->events[0].stringParameter, "s");
    EXPECT_EQ(clip->events[1].intParameter, 3);
}

TEST(AnimationClip, BadPartsAreLoggedAndLeftOutAndNonClipsGiveNothing) {
    std::vector<std::string> errors;
    const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view line) {
        if (level == runtime::LogLevel::Error) errors.emplace_back(line);
    });
    // Each curve and the first two events hold one fault: an unknown property, two values where
    // three are needed, no keys, an unknown component, an unknown ease, an event without a
    // function and one without a time. That makes the seven errors counted below. The unknown ease
    // is logged but does not cost the curve its place.
    auto clip = AnimationClip::parse(R"({
      "curves": [
        {"property": "wobble", "keys": [{"t": 0, "v": 1}]},
        {"property": "localScale", "keys": [{"t": 0, "v": [1, 2]}]},
        {"property": "sizeDelta", "keys": []},
        {"property": "localScale.q", "keys": [{"t": 0, "v": 1}]},
        {"property": "sizeDelta.x", "keys": [{"t": 0, "v": 1}, {"t": 2, "v": 3, "ease": "Wobbly"}]}
      ],
      "events": [{"t": 1}, {"function": "x"}, {"t": 3, "function": "last"}]
    })", "broken");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->curves.size(), 1u);
    EXPECT_EQ(clip->curves[0].property, "sizeDelta.x");
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_FLOAT_EQ(clip->length, 3.0f);  // no length given: the last key or event
    EXPECT_EQ(errors.size(), 7u);

    errors.clear();
    // Valid JSON that is not an object and JSON that is cut off both give null, with one error
    // each.
    EXPECT_FALSE(AnimationClip::parse("[1, 2]", "array"));
    EXPECT_FALSE(AnimationClip::parse("{\"curves\": [", "cut"));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(AnimationClip::load("Anim/NoSuchClip"));
    // A path that leads up out of the folder gives null, just like a missing clip.
    EXPECT_FALSE(AnimationClip::load("../outside"));
    runtime::log::removeObserver(id);
}

}  // namespace
