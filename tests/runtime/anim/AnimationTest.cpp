/*
 * Plays the clip Anim/TestPop from the test data folder on a small object tree and checks
 * keyframes, events, starting, stopping and cloning of the Animation component. The fixture owns
 * an engine whose scene holds a root and its child Icon; player adds the component to the root,
 * and frames steps the engine so that the clip moves on. The expected values follow from the clip:
 * the root's scale goes from 0 through 2 at 0.5 s to 1 at 1 s, while Icon rises to 100.
 */
#include "runtime/anim/Animation.h"

#include "runtime/core/Engine.h"
#include "runtime/io/DataPaths.h"
#include "runtime/log/Log.h"
#include "tests/support/ErrorLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using runtime::Animation;
using runtime::AnimationClip;
using runtime::GameObject;

// Takes the events that the clips of its object name "PlayGiftFall".
struct SoundEvents : runtime::Cloneable<SoundEvents>, runtime::AnimationEventReceiver {
    // Returning false means the event was not taken, so a name that nobody else handles is still
    // reported although this component is present.
    int falls = 0;
    bool onAnimationEvent(const runtime::AnimationEvent& event) override {
        if (event.function != "PlayGiftFall") return false;
        ++falls;
        return true;
    }
};

struct AnimationFixture : ::testing::Test {
    runtime::Engine engine;
    GameObject* root = nullptr;
    GameObject* icon = nullptr;
    testsupport::ErrorLog errors;
    std::filesystem::path savedData;

    void SetUp() override {
        // The data folder is shared by the whole process, so it is kept here and put back in
        // TearDown.
        savedData = runtime::DataPaths::current().dataFolder();
        runtime::DataPaths::current().setDataFolder(SUDOKU_TEST_DATA_DIR);
        // Clips are cached across tests; clearing the cache here and again in TearDown keeps a
        // clip read from one data folder from being served for the other.
        AnimationClip::clearCache();
        root = engine.scene().createObject("Cover");
        icon = root->createChild("Icon");
    }
    void TearDown() override {
        runtime::DataPaths::current().setDataFolder(savedData);
        AnimationClip::clearCache();
    }
    // The component goes on the root as it is at that moment: a test about starting on enable must
    // switch the root off before calling this.
    Animation* player(bool autoPlay) {
        auto* anim = root->addComponent<Animation>();
        anim->setPlayAutomatically(autoPlay);
        EXPECT_TRUE(anim->addClip("Anim/TestPop", "PopIn"));
        return anim;
    }
    // A step of 0.125 s has an exact binary value, so four frames are exactly 0.5 s and land on
    // the clip's keys without rounding error.
    void frames(int n, double seconds = 0.125) {
        for (int i = 0; i < n; ++i) engine.step(seconds);
    }
};

TEST_F(AnimationFixture, PlaysKeyframesOnItsObjectAndChildren) {
    Animation* anim = player(false);
    EXPECT_EQ(anim->clip(), "PopIn");  // the first clip becomes the default
    EXPECT_FLOAT_EQ(anim->clipLength("PopIn"), 1.0f);
    ASSERT_TRUE(anim->play("PopIn"));
    EXPECT_TRUE(anim->isPlaying("PopIn"));
    frames(2);  // 0.25 s
    EXPECT_FLOAT_EQ(root->rectTransform().localScale().x, 1.0f);
    EXPECT_FALSE(icon->activeSelf());
    // Icon is switched off by the clip at this point, yet its position is still animated: a
    // quarter of the way to 100.
    EXPECT_FLOAT_EQ(icon->rectTransform().anchoredPosition().y, 25.0f);
    frames(2);  // 0.5 s
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FLOAT_EQ(root->rectTransform().localScale().x, 2.0f);
    frames(10);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(root->rectTransform().localScale().x, 1.0f);  // held at the last key
    EXPECT_FLOAT_EQ(icon->rectTransform().anchoredPosition().y, 100.0f);
    // Rewind puts the objects back at the clip's start.
    anim->rewind();
    EXPECT_FLOAT_EQ(root->rectTransform().localScale().x, 0.0f);
    EXPECT_FALSE(icon->activeSelf());
}

TEST_F(AnimationFixture, EventsReachHandlersByNameExactlyOnceEvenAcrossALongFrame) {
    Animation* anim = player(false);
    auto* sounds = root->addComponent<SoundEvents>();
    std::vector<int> hits;
    anim->setEventHandler("OnHit", [&](const runtime::AnimationEvent& e) { hits.push_back(e.intParameter); });
    anim->play("PopIn");
    anim->advance(3.0f);  // one step far past every event
    // A step of 3 s passes the end of the 1 s clip, which does not loop, so the event comes once
    // and not three times.
    EXPECT_EQ(hits, std::vector<int>{7});
    EXPECT_EQ(sounds->falls, 1);
    // "Nobody" has no handler: one error, not one per play.
    anim->stop();
    anim->play("PopIn");
    frames(12);
    EXPECT_EQ(hits, (std::vector<int>{7, 7}));
    EXPECT_EQ(sounds->falls, 2);
    int nobody = 0;
    // Adds one for each error line that holds the quoted name; two plays have passed the event by
    // now, so a report per play would give 2.
    for (const auto& line : errors.lines()) nobody += line.find("\"Nobody\"") != std::string::npos;
    EXPECT_EQ(nobody, 1);
}

TEST_F(AnimationFixture, PlayAutomaticallyStartsTheDefaultClipOnEnable) {
    // Switched off first, so that adding the component does not enable it; the start then has to
    // come from setActive(true).
    root->setActive(false);
    Animation* anim = player(true);
    EXPECT_FALSE(anim->isPlaying());
    root->setActive(true);
    EXPECT_TRUE(anim->isPlaying("PopIn"));
    frames(4);
    EXPECT_TRUE(icon->activeSelf());
    // Switched off before activation, the object appears standing still.
    root->setActive(false);
    EXPECT_FALSE(anim->isPlaying());
    anim->setPlayAutomatically(false);
    root->setActive(true);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationFixture, StopFreezesAndPlayingAPlayingClipKeepsItRunning) {
    Animation* anim = player(false);
    anim->play("PopIn");
    frames(2);
    anim->play("PopIn");  // already playing: not restarted
    frames(2);
    // Four frames counted from the first play make 0.5 s and a scale of 2. Had the second play
    // restarted the clip, it would stand at 0.25 s with a scale of 1.
    EXPECT_FLOAT_EQ(root->rectTransform().localScale().x, 2.0f);
    anim->stop();
    EXPECT_FALSE(anim->isPlaying());
    frames(2);
    EXPECT_FLOAT_EQ(root->rectTransform().localScale().x, 2.0f);
    anim->play("PopIn");  // from the start again
    frames(1);
    // One frame from the start: 0.125 s of the 0.5 s rise to 2 gives 0.5.
    EXPECT_FLOAT_EQ(root->rectTransform().localScale().x, 0.5f);
    EXPECT_FALSE(anim->play("Missing"));
    // A failed play leaves the running clip alone.
    EXPECT_TRUE(anim->isPlaying("PopIn"));
    EXPECT_FLOAT_EQ(anim->clipLength("Missing"), 0.0f);
}

TEST_F(AnimationFixture, UnscaledPlayerRunsWhileTheGameIsFrozen) {
    Animation* anim = player(false);
    anim->play("PopIn");
    engine.time().setTimeScale(0.0);
    frames(4);
    EXPECT_FLOAT_EQ(root->rectTransform().localScale().x, 0.0f);
    anim->setUnscaledTime(true);
    frames(4);
    // The four frozen frames are not made up for: only the four after the switch count, giving 0.5
    // s and 2. Eight would have reached the end, with a scale of 1.
    EXPECT_FLOAT_EQ(root->rectTransform().localScale().x, 2.0f);
}

TEST_F(AnimationFixture, AHandlerThatHidesTheObjectStopsThePlayer) {
    Animation* anim = player(false);
    anim->setEventHandler("OnHit", [&](const runtime::AnimationEvent&) { root->setActive(false); });
    anim->play("PopIn");
    frames(4);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(anim->isPlaying());
    // Events are raised before the frame's pose is written. The handler hides the root in the
    // second frame, so the scale keeps the 0.5 of the first instead of reaching 1 at 0.25 s.
    EXPECT_FLOAT_EQ(root->rectTransform().localScale().x, 0.5f);  // the frame before the event
}

TEST_F(AnimationFixture, ClipsWithMissingPartsPlayTheRestAndClonesKeepTheClips) {
    // No child is called "Ghost", so that curve has no target; the curve for Icon must work all
    // the same. The clip takes its name from the last part of the path, "Partial".
    auto clip = AnimationClip::parse(R"({"length": 1, "curves": [
        {"path": "Ghost", "property": "localScale", "keys": [{"t": 0, "v": [3, 3, 3]}]},
        {"path": "Icon", "property": "localScale", "keys": [{"t": 0, "v": [4, 4, 4]}]}]})",
                                     "Anim/Partial");
    ASSERT_TRUE(clip);
    auto* anim = root->addComponent<Animation>();
    anim->addClip(clip);
    anim->play("Partial");
    frames(1);
    EXPECT_FLOAT_EQ(icon->rectTransform().localScale().x, 4.0f);
    // Checked before the loads of a missing clip below, so the error comes from playing the
    // partial clip.
    EXPECT_FALSE(errors.lines().empty());
    GameObject* copy = engine.scene().instantiate(*root);
    auto* copied = copy->getComponent<Animation>();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->hasClip("Partial"));
    EXPECT_EQ(copied->clip(), "Partial");
    EXPECT_FALSE(AnimationClip::load("Anim/DoesNotExist"));
    EXPECT_FALSE(anim->addClip("Anim/DoesNotExist", "x"));
    // The failed addClip left no empty entry behind.
    EXPECT_EQ(anim->clipCount(), 1u);
}

}  // namespace
