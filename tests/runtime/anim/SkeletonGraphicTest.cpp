/*
 * Plays skeleton animations on an object that has an Image and checks how they change its
 * position, scale and colour. The fixture gives the object rest values that differ from the
 * defaults, so the tests can tell whether an animation adds to them, multiplies them or replaces
 * them. Tracks are set through the skeleton's animation state, and the engine's frames of 0.125 s
 * move them on.
 */
#include "runtime/anim/SkeletonGraphic.h"

#include "runtime/core/Engine.h"
#include "runtime/io/DataPaths.h"
#include "runtime/ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using runtime::GameObject;
using runtime::SkeletonGraphic;

struct SkeletonFixture : ::testing::Test {
    runtime::Engine engine;
    std::filesystem::path saved;
    GameObject* plant = nullptr;
    runtime::Image* image = nullptr;
    SkeletonGraphic* skeleton = nullptr;

    // The data folder must be switched before the skeleton is loaded by its relative path.
    // Position, scale and tint are set before the skeleton is added; they are the rest pose that
    // setToSetupPose() returns to.
    void SetUp() override {
        saved = runtime::DataPaths::current().dataFolder();
        runtime::DataPaths::current().setDataFolder(SUDOKU_TEST_DATA_DIR);
        plant = engine.scene().createObject("p01_0");
        plant->rectTransform().setAnchoredPosition({100, 200});
        plant->rectTransform().setLocalScale({2, 2, 1});
        image = plant->addComponent<runtime::Image>();
        image->setColor({1, 0.5f, 1, 1});
        skeleton = plant->addComponent<SkeletonGraphic>();
        ASSERT_TRUE(skeleton->loadSkeletonData("Anim/Skeletons/TestPlant"));
    }
    // GoogleTest runs this even after a failed assertion, so the process-wide data folder is put
    // back for later tests.
    void TearDown() override { runtime::DataPaths::current().setDataFolder(saved); }
    void frames(int n, double seconds = 0.125) {
        for (int i = 0; i < n; ++i) engine.step(seconds);
    }
    // What a plant view does on a tap: a one-shot tap animation, then the idle loop.
    void tap() {
        // With two tracks in use the tap does nothing. Otherwise the tap replaces what plays on
        // track 0, and the idle loop is queued behind it.
        if (skeleton->animationState().trackCount() < 2) {
            skeleton->animationState().setAnimation(0, "dianji", false);
            skeleton->animationState().addAnimation(0, "bide", true, 0.0f);
        }
    }
};

TEST_F(SkeletonFixture, TapAnimationMovesThePictureThenTheIdleLoopTakesOver) {
    int hits = 0;
    skeleton->animationState().onEvent = [&](runtime::TrackEntry&, const runtime::AnimationEvent& e) {
        // The comparison counts as 1 for a hit and as 0 for any other event.
        hits += e.function == "hit";
    };
    tap();
    frames(2);  // 0.25 s: the squash at its deepest, half transparent
    // The animation's scale multiplies the rest scale of 2: 1.5 times gives 3 across, and 0.5
    // times gives 1 down.
    EXPECT_FLOAT_EQ(plant->rectTransform().localScale().x, 3.0f);
    EXPECT_FLOAT_EQ(plant->rectTransform().localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);  // the rest colour stays under the tint
    EXPECT_EQ(hits, 1);
    frames(4);  // 0.75 s: bide is 0.25 s in
    ASSERT_TRUE(skeleton->animationState().current(0));
    EXPECT_EQ(skeleton->animationState().current(0)->animationName(), "bide");
    EXPECT_FLOAT_EQ(plant->rectTransform().localScale().x, 2.0f);
    // The animation's offset is added to the rest position: 200 and 4 at 0.25 s into bide.
    EXPECT_FLOAT_EQ(plant->rectTransform().anchoredPosition().y, 204.0f);
    EXPECT_FLOAT_EQ(plant->rectTransform().localRotation().z, 0.0f);
    frames(8);  // a whole loop later: the same pose
    EXPECT_FLOAT_EQ(plant->rectTransform().anchoredPosition().y, 204.0f);
    EXPECT_EQ(hits, 1);
    // Clearing the tracks and showing the setup pose puts the picture back at rest.
    skeleton->animationState().clearTracks();
    // No frame runs before the checks, so the rest values must be back as soon as these calls
    // return.
    skeleton->setToSetupPose();
    EXPECT_EQ(plant->rectTransform().anchoredPosition(), runtime::Vec2(100, 200));
    EXPECT_EQ(plant->rectTransform().localScale(), runtime::Vec3(2, 2, 1));
    EXPECT_EQ(image->color(), runtime::Color(1, 0.5f, 1, 1));
}

TEST_F(SkeletonFixture, StartingAnimationPlaysOnEnableAndCopiesStartAfresh) {
    // The object is already active after SetUp, so it is switched off and on again to make the
    // starting animation begin.
    plant->setActive(false);
    skeleton->setStartingAnimation("bide", true);
    plant->setActive(true);
    ASSERT_TRUE(skeleton->animationState().current(0));
    frames(4);
    // 0.5 s into bide the offset is 8.
    EXPECT_FLOAT_EQ(plant->rectTransform().anchoredPosition().y, 208.0f);
    GameObject* copy = engine.scene().instantiate(*plant);
    auto* copied = copy->getComponent<SkeletonGraphic>();
    ASSERT_TRUE(copied);
    // The copy uses the same skeleton data but has its own animation state: its track is at 0
    // while the original is 0.5 s in.
    EXPECT_EQ(copied->skeletonData(), skeleton->skeletonData());
    ASSERT_TRUE(copied->animationState().current(0));
    EXPECT_FLOAT_EQ(copied->animationState().current(0)->trackTime(), 0.0f);
    // A tap while two tracks are in use is ignored by the plant; track count tells it.
    skeleton->animationState().setAnimation(1, "dianji", false);
    EXPECT_EQ(skeleton->animationState().trackCount(), 2);
    // If this tap were not ignored, track 0 would now play dianji.
    tap();
    EXPECT_EQ(skeleton->animationState().current(0)->animationName(), "bide");
}

TEST_F(SkeletonFixture, UnscaledAndFrozenSkeletons) {
    skeleton->animationState().setAnimation(0, "bide", true);
    engine.time().setTimeScale(0.0);
    frames(2);
    EXPECT_FLOAT_EQ(plant->rectTransform().anchoredPosition().y, 200.0f);
    skeleton->setUnscaledTime(true);
    // With the game still frozen, 0.25 s of real time brings the offset of 4.
    frames(2);
    EXPECT_FLOAT_EQ(plant->rectTransform().anchoredPosition().y, 204.0f);
    // Freezing stops the skeleton even while it runs on unscaled time.
    skeleton->setFreeze(true);
    frames(2);
    EXPECT_FLOAT_EQ(plant->rectTransform().anchoredPosition().y, 204.0f);
    EXPECT_FALSE(skeleton->loadSkeletonData("Anim/Skeletons/Missing"));
    EXPECT_TRUE(skeleton->skeletonData());  // the old data stays
}

}  // namespace
