// The music player's gradual volume change.
#include <gtest/gtest.h>

#include "runtime/core/GameObject.h"
#include "tests/support/Harness.h"
#include "ui/animation/BackgroundAudioSource.h"

namespace sudoku {
namespace {

// Members initialise in the order they are declared: the harness gives the scene, the scene the
// object, the object the component. Keep that order when adding members. Init() runs last, so each
// test starts with au() ready.
struct MusicFixture : ::testing::Test {
    testsupport::Harness h;
    runtime::GameObject* object = h.scene().createObject("music");
    Sound::BackgroundAudioSource* music = object->addComponent<Sound::BackgroundAudioSource>();
    MusicFixture() { music->Init(); }
};

TEST_F(MusicFixture, AChangeToTheVolumeItHasCompletesOnTheNextFrame) {
    music->au()->setVolume(0.5f);
    int done = 0;
    // The target is 0.01 away from the current volume, so the 3 second duration does not apply:
    // one frame sets 0.51 and runs the callback.
    music->DoVolume(0.51f, 3.0f, [&done] { ++done; });
    EXPECT_EQ(done, 0);
    h.step();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(music->au()->volume(), 0.51f);
    EXPECT_FALSE(music->needChangeVolume);
    // Further frames must not run the callback again.
    h.step(3);
    EXPECT_EQ(done, 1);
}

TEST_F(MusicFixture, ZeroDurationSetsTheTargetFirstAndCompletesSecond) {
    int done = 0;
    music->DoVolume(0.2f, 0.0f, [&done] { ++done; });
    // With no duration the work takes two frames: the first writes the volume, the second runs the
    // callback.
    h.step();
    EXPECT_FLOAT_EQ(music->au()->volume(), 0.2f);
    EXPECT_EQ(done, 0);
    h.step();
    EXPECT_EQ(done, 1);
}

TEST_F(MusicFixture, TargetsAreClampedAndReachedWithinTheDuration) {
    struct Row {
        float from, target, expected;
    };
    // Targets of 1.5 and -1 end at the limits 1 and 0; 0.7 is within the range and is reached as
    // given.
    for (const Row row : {Row{0.0f, 1.5f, 1.0f}, Row{1.0f, -1.0f, 0.0f}, Row{0.2f, 0.7f, 0.7f}}) {
        music->au()->setVolume(row.from);
        bool done = false;
        music->DoVolume(row.target, 1.0f, [&done] { done = true; });
        h.step();
        const float first = music->au()->volume();
        // Faster than linear at first, never past the target.
        EXPECT_NE(first, row.from);
        // Together with the first step this passes the full second, and the extra step leaves room
        // for a callback that comes one frame after the volume.
        h.stepSeconds(1.0);
        h.step();
        EXPECT_TRUE(done) << row.target;
        EXPECT_FLOAT_EQ(music->au()->volume(), row.expected) << row.target;
    }
}

TEST_F(MusicFixture, ANewChangeReplacesOneUnderWayAndDropsItsCallback) {
    music->au()->setVolume(0.0f);
    int first = 0, second = 0;
    music->DoVolume(1.0f, 2.0f, [&first] { ++first; });
    // Five frames are far less than the 2 seconds asked for, so the first change is still under
    // way when the second replaces it.
    h.step(5);
    music->DoVolume(0.0f, 0.5f, [&second] { ++second; });
    h.stepSeconds(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(music->au()->volume(), 0.0f);
}

TEST_F(MusicFixture, InitKeepsAnExistingSourceAndLoopsIt) {
    runtime::AudioSource* before = music->au();
    before->setLoop(false);
    // The fixture has already called Init(), so this second call must find the same source, turn
    // looping back on and add no second AudioSource.
    music->Init();
    EXPECT_EQ(music->au(), before);
    EXPECT_TRUE(music->au()->loop());
    EXPECT_EQ(object->getComponents<runtime::AudioSource>().size(), 1u);
}

}  // namespace
}  // namespace sudoku
