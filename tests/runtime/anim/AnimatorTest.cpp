/*
 * Drives an Animator on one object of a live Engine and reads the outcome back from that object's
 * local scale. Clips are built from JSON text in which one curve moves localScale.x, so the scale
 * tells which state plays and how far it is. The fixture steps the engine in frames of 0.125 s,
 * which binary floats hold exactly, so the expected values can be worked out by hand. The later
 * tests swap the data folder to load a clip from disk, and call the animator from inside its own
 * event handler.
 */
#include "runtime/anim/Animator.h"

#include "runtime/core/Engine.h"
#include "runtime/io/DataPaths.h"
#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtime::AnimationClip;
using runtime::Animator;
using runtime::GameObject;

// Builds a clip whose localScale.x runs evenly from one value at time 0 to the other at the clip's
// length. The name, wrap and event name are pasted in unescaped, so they must hold no quotes. An
// event, if named, sits at time 0. A parse failure is reported with the whole text, but the null
// clip is still returned.
std::shared_ptr<AnimationClip> scaleClip(const char* name, float length, float from, float to, const char* wrap,
                                         const char* eventName = nullptr) {
    std::string text = std::string(R"({"name": ")") + name + R"(", "length": )" + std::to_string(length) +
                       R"(, "wrap": ")" + wrap + R"(", "curves": [{"property": "localScale.x", "keys": [{"t": 0, "v": )" +
                       std::to_string(from) + R"(}, {"t": )" + std::to_string(length) + R"(, "v": )" +
                       std::to_string(to) + "}]}]";
    if (eventName) text += std::string(R"(, "events": [{"t": 0, "function": ")") + eventName + R"("}])";
    text += "}";
    auto clip = AnimationClip::parse(text, name);
    EXPECT_TRUE(clip) << text;
    return clip;
}

struct AnimatorFixture : ::testing::Test {
    runtime::Engine engine;
    // Initialised from the engine, so it must stay declared after it.
    GameObject* cutscene = engine.scene().createObject("HotStart");
    float scale() const { return cutscene->rectTransform().localScale().x; }
    void frames(int n, double seconds = 0.125) {
        for (int i = 0; i < n; ++i) engine.step(seconds);
    }
};

TEST_F(AnimatorFixture, EntersTheDefaultStateOnEnableAndGoesOnToTheNext) {
    // The object is inactive while states are added, so the default state waits for activation and
    // currentState() stays empty until then.
    cutscene->setActive(false);
    auto* animator = cutscene->addComponent<Animator>();
    animator->addState(0, "adloadingIn", scaleClip("HotStart_In", 0.5f, 0, 1, "once"), "idle");
    animator->addState(0, "idle", scaleClip("HotStart_Idle", 1.0f, 1, 2, "loop"));
    animator->addState(0, "adloadingOut", scaleClip("HotStart_Out", 0.25f, 1, 0, "once"));
    EXPECT_EQ(animator->currentState(), "");
    cutscene->setActive(true);
    EXPECT_EQ(animator->currentState(), "adloadingIn");
    ASSERT_TRUE(animator->currentClipLength(0));
    EXPECT_FLOAT_EQ(*animator->currentClipLength(0), 0.5f);
    // 0.25 s of a 0.5 s clip from 0 to 1 gives 0.5.
    frames(2);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    frames(3);  // 0.625 s: into idle by 0.125 s
    EXPECT_EQ(animator->currentState(), "idle");
    // The time left over from the first clip counts in the next: idle runs from 1 to 2 in 1 s, so
    // 0.125 s into it gives 1.125.
    EXPECT_FLOAT_EQ(scale(), 1.125f);
    EXPECT_FLOAT_EQ(*animator->currentClipLength(0), 1.0f);
    // Play a state from its start, with the length of its clip, and its clip found by name.
    EXPECT_TRUE(animator->hasState(0, "adloadingOut"));
    EXPECT_FALSE(animator->hasState(0, "adloadingGone"));
    EXPECT_FALSE(animator->hasState(1, "idle"));
    ASSERT_TRUE(animator->play("adloadingOut", 0, 0.0f));
    // No frame has run since play(), so play() itself shows the first pose of the new clip.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    ASSERT_TRUE(animator->findClip("HotStart_Out"));
    EXPECT_FLOAT_EQ(animator->findClip("HotStart_Out")->length, 0.25f);
    // 0.5 s is twice this clip's length. The state names no next one, so the animator stays in it
    // and holds the last pose.
    frames(4);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_GE(animator->normalizedTime(0), 1.0f);
    EXPECT_EQ(animator->currentState(), "adloadingOut");
    EXPECT_EQ(animator->clips().size(), 3u);
}

TEST_F(AnimatorFixture, PlayingTheSameStateAgainRestartsItAndEventsFire) {
    auto* animator = cutscene->addComponent<Animator>();
    int begins = 0;
    animator->setEventHandler("Begin", [&](const runtime::AnimationEvent&) { ++begins; });
    animator->addState(0, "pulse", scaleClip("Pulse", 1.0f, 0, 1, "once", "Begin"));
    animator->play("pulse");
    frames(4);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    animator->play("pulse");
    // Had the second play() been ignored, the scale would now be 0.625 instead of 0.125.
    frames(1);
    EXPECT_FLOAT_EQ(scale(), 0.125f);
    // The event at time 0 fires once for each of the two starts.
    EXPECT_EQ(begins, 2);
    animator->play("pulse", 0, 0.5f);
    // A start part way in is also shown at once, before another frame.
    EXPECT_FLOAT_EQ(scale(), 0.5f);
}

TEST_F(AnimatorFixture, RunsOnUnscaledTimeWhenTheGameIsFrozen) {
    auto* animator = cutscene->addComponent<Animator>();
    animator->addState(0, "in", scaleClip("In", 1.0f, 0, 1, "once"));
    animator->play("in");
    engine.time().setTimeScale(0.0);
    frames(2);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    animator->setUnscaledTime(true);
    // Counting begins with the switch: these two frames give 0.25, and the two frozen ones before
    // them are not made up for.
    frames(2);
    EXPECT_FLOAT_EQ(scale(), 0.25f);
}

TEST_F(AnimatorFixture, ControllerFilesAndTheirErrors) {
    std::vector<std::string> errors;
    // The observer writes into the local vector, so it must be removed before the vector goes
    // away.
    const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view line) {
        if (level == runtime::LogLevel::Error) errors.emplace_back(line);
    });
    // The data folder is shared by the whole process, so the old one is kept and put back at the
    // end, where the clip cache is emptied too.
    const auto saved = runtime::DataPaths::current().dataFolder();
    runtime::DataPaths::current().setDataFolder(SUDOKU_TEST_DATA_DIR);
    cutscene->createChild("Icon");  // what the clip animates below the object
    auto* animator = cutscene->addComponent<Animator>();
    // Parsing succeeds although the third state has no name: that state is left out and the others
    // are kept.
    ASSERT_TRUE(animator->parseController(R"({"layers": [{"default": "pop", "states": [
        {"name": "pop", "clip": "Anim/TestPop", "next": "gone"}, {"name": "empty"}, {"clip": "Anim/TestPop"}]}]})",
                                          "Anim/Controllers/Test"));
    EXPECT_EQ(animator->currentState(), "pop");  // enabled already: the default state starts
    EXPECT_TRUE(animator->hasState(0, "empty"));
    EXPECT_EQ(errors.size(), 1u);  // the state without a name
    animator->play("empty");
    EXPECT_FALSE(animator->currentClipLength(0));  // a state without a clip has no length
    EXPECT_FALSE(animator->play("missing"));
    animator->play("pop");
    animator->advance(2.0f);  // ends, and its next state does not exist
    EXPECT_EQ(animator->currentState(), "pop");
    EXPECT_FALSE(animator->parseController("{}", "bad"));
    EXPECT_FALSE(animator->loadController("Anim/Controllers/Missing"));
    EXPECT_EQ(animator->layerCount(), 1);  // a failed load keeps what was there
    // One error came from the nameless state, and at least four more from the failures after it:
    // the unknown state, the missing next state, the bad text and the missing file.
    EXPECT_GE(errors.size(), 5u);
    runtime::DataPaths::current().setDataFolder(saved);
    AnimationClip::clearCache();
    runtime::log::removeObserver(id);
}

}  // namespace

namespace {

TEST_F(AnimatorFixture, EventHandlersMaySwitchStatesButNotReplaceThem) {
    auto* animator = cutscene->addComponent<Animator>();
    animator->addState(0, "in", scaleClip("In", 1.0f, 0, 1, "once", "Begin"));
    animator->addState(0, "out", scaleClip("Out", 1.0f, 1, 0, "once"));
    // Starts false so that the test also fails if the handler does not run at all.
    bool refused = false;
    animator->setEventHandler("Begin", [&](const runtime::AnimationEvent&) {
        // The handler runs in the middle of the animator's own step. There parseController returns
        // false and the state for layer 3 is not added, as the layer count of 1 shows below, while
        // play() takes effect.
        refused = !animator->parseController(R"({"layers": []})", "from an event");
        animator->addState(3, "late", nullptr);
        animator->play("out");
    });
    animator->play("in");
    frames(2);
    EXPECT_TRUE(refused);
    EXPECT_EQ(animator->layerCount(), 1);
    EXPECT_EQ(animator->currentState(), "out");
    EXPECT_FLOAT_EQ(scale(), 0.875f);  // "out" from its start at the first frame, one frame on
}

}  // namespace
