/*
 * Moves, turns and scales the transform of a panel through a stepped engine and checks halfway and
 * final values, and which tweens end when their object is killed by or destroyed. The fixture
 * empties the shared manager, attaches it to its engine and makes one panel of known size. Two
 * tests outside the fixture build engines themselves, to check that the shared manager follows the
 * engine in use and drops the tweens of one that has gone. The last test shows that a tween made
 * during a frame begins to move in the next.
 */
#include "runtime/tween/TweenDriver.h"
#include "runtime/tween/Tweens.h"

#include "runtime/core/Engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using runtime::Ease;
using runtime::GameObject;
using runtime::Vec2;
using runtime::Vec3;
namespace tweens = runtime::tweens;

struct TransformTweens : ::testing::Test {
    runtime::Engine engine;
    GameObject* panel = nullptr;

    void SetUp() override {
        // Empty the manager before attaching it, so that this engine doesn't step tweens from a
        // previous test.
        runtime::TweenManager::main().clear();
        runtime::attachTweens(engine);
        panel = engine.scene().createObject("Panel");
        panel->rectTransform().setSizeDelta({1080.0f, 1920.0f});
    }
    void TearDown() override { runtime::TweenManager::main().clear(); }
    void frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) engine.step(seconds);
    }
    Vec3 local() const { return panel->rectTransform().localPosition(); }
};

TEST_F(TransformTweens, PageSlidesInFromTheRightEdgeAndLandsExactly) {
    // Pivot x 0.5, width 1080: just off the right edge is x = 1080.
    const float off = 1080.0f * (panel->rectTransform().pivot().x + 0.5f);
    panel->rectTransform().setLocalPosition({off, 0.0f, 0.0f});
    int done = 0;
    tweens::localMoveX(*panel, 0.0f, 0.3f)->setEase(Ease::OutCubic).onComplete([&] { ++done; });
    frames(1);
    // After a third of the time OutCubic has covered 1 - (2/3)^3 = 19/27 of the way, which leaves
    // x near 320.
    EXPECT_LT(local().x, off);
    EXPECT_GT(local().x, 0.0f);
    frames(3);
    EXPECT_EQ(local().x, 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tweens::isTweening(panel));
}

TEST_F(TransformTweens, TweensRunOnScaledTimeUnlessIndependent) {
    GameObject* other = engine.scene().createObject("Other");
    tweens::anchorPosY(*panel, 100.0f, 1.0f)->setEase(Ease::Linear);
    tweens::anchorPosY(*other, 100.0f, 1.0f)->setEase(Ease::Linear).setUnscaled();
    // The engine is still stepped by 0.1 s a frame, but scaled time stands still.
    engine.time().setTimeScale(0.0);
    frames(5);
    EXPECT_EQ(panel->rectTransform().anchoredPosition().y, 0.0f);
    EXPECT_NEAR(other->rectTransform().anchoredPosition().y, 50.0f, 1e-3f);
    engine.time().setTimeScale(1.0);
    // The panel's tween lost nothing while frozen: it now runs its first 0.5 s and gets to 50.
    frames(5);
    EXPECT_NEAR(panel->rectTransform().anchoredPosition().y, 50.0f, 1e-3f);
}

TEST_F(TransformTweens, DestroyedObjectSilentlyEndsItsTweens) {
    int callbacks = 0;
    // One counter serves both callbacks, so 0 at the end means that neither completion nor kill
    // was reported.
    tweens::scale(*panel, 2.0f, 1.0f)->onComplete([&] { ++callbacks; }).onKill([&] { ++callbacks; });
    frames(2);
    panel->destroy();
    // Two seconds is longer than the tween, so one that was still running would have completed and
    // been counted.
    frames(20);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(runtime::TweenManager::main().activeCount(), 0);
}

TEST_F(TransformTweens, KillByObjectOrByItsTransform) {
    auto move = tweens::localMoveY(*panel, 50.0f, 1.0f);
    auto spin = tweens::localRotate(*panel, {0, 0, 90}, 1.0f);
    float other = 0.0f;
    // A value tween owned by the panel without being on its transform.
    tweens::to<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f,
                      runtime::TweenTarget{&other, nullptr, panel});
    frames(2);
    // The two transform tweens go. The value tween has another target and just names the panel as
    // its owner, so it takes a kill by the object itself to reach it.
    EXPECT_EQ(tweens::kill(&panel->rectTransform()), 2);
    EXPECT_FALSE(move->isActive());
    EXPECT_FALSE(spin->isActive());
    EXPECT_TRUE(tweens::isTweening(panel));
    EXPECT_EQ(tweens::kill(panel), 1);
    EXPECT_FALSE(tweens::isTweening(panel));

    // A sequence made for the panel is reached through it; its tweens go with it.
    auto seq = tweens::sequence(*panel);
    auto inside = tweens::localMoveY(*panel, 80.0f, 1.0f);
    seq->append(inside);
    auto loose = tweens::sequence();
    loose->append(tweens::scale(*panel, 3.0f, 1.0f));
    frames(1);
    // The sequence counts as one, and its child isn't counted apart. The scale inside loose
    // survives, though it moves the panel, because it belongs to a sequence that wasn't made for
    // the panel.
    EXPECT_EQ(tweens::kill(panel), 1);
    EXPECT_FALSE(seq->isActive());
    EXPECT_FALSE(inside->isActive());
    EXPECT_TRUE(loose->isActive());
}

TEST_F(TransformTweens, RotationModes) {
    // half and end are the z angles expected after 0.5 s and after the full second.
    struct Case {
        const char* name;
        float from, to;
        tweens::RotateMode mode;
        float half, end;
    };
    // 350 to 10 turns +20 through 360, so halfway is 0 once folded; 10 to 350 turns -20 and also
    // meets 0. Axis add turns by the given amount: 30 + 45 = 75 at half time, then 30 + 90 = 120.
    const Case cases[] = {
        {"fast takes the short way", 350.0f, 10.0f, tweens::RotateMode::Fast, 0.0f, 10.0f},
        {"fast the other way", 10.0f, 350.0f, tweens::RotateMode::Fast, 0.0f, 350.0f},
        {"beyond 360 turns fully", 0.0f, 720.0f, tweens::RotateMode::FastBeyond360, 360.0f, 720.0f},
        {"axis add", 30.0f, 90.0f, tweens::RotateMode::LocalAxisAdd, 75.0f, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime::TweenManager::main().clear();
        panel->rectTransform().setLocalRotation({0, 0, c.from});
        tweens::localRotate(*panel, {0, 0, c.to}, 1.0f, c.mode)->setEase(Ease::Linear);
        frames(5);
        const float half = panel->rectTransform().localRotation().z;
        // Angles a full turn apart count as equal here. Adding 720 first lifts small negative
        // angles above 0, since fmod keeps the sign of its first argument.
        EXPECT_NEAR(std::fmod(half + 720.0f, 360.0f), std::fmod(c.half + 720.0f, 360.0f), 1e-3f);
        // Folded, 360 and 0 look the same, so a tween that had not turned at all would pass; the
        // raw angle is compared as well.
        if (c.mode == tweens::RotateMode::FastBeyond360) {
            EXPECT_NEAR(half, c.half, 1e-3f);
        }
        frames(5);
        // The end isn't folded: the first case has to read 10 and not 370.
        EXPECT_NEAR(panel->rectTransform().localRotation().z, c.end, 1e-3f);
    }
    // World rotation: under a parent turned 45 degrees, a world 90 is a local 45.
    GameObject* parent = engine.scene().createObject("Parent");
    parent->rectTransform().setLocalRotation({0, 0, 45});
    GameObject* child = parent->createChild("Child");
    tweens::rotate(*child, {0, 0, 90}, 0.5f);
    frames(6);
    EXPECT_NEAR(child->rectTransform().localRotation().z, 45.0f, 1e-3f);
}

TEST_F(TransformTweens, PathsGoThroughTheirPointsAtConstantSpeed) {
    // The path begins at the current position, which makes the first leg 100 long and the second
    // 300.
    panel->rectTransform().setLocalPosition({0, 0, 0});
    tweens::localPath(*panel, {{100, 0, 0}, {100, 300, 0}}, 1.0f)->setEase(Ease::Linear);
    frames(5);  // half of 400 units: 100 along x, then 100 up
    // A tween that gave both legs equal time would stand at the corner (100, 0) now.
    EXPECT_NEAR(local().x, 100.0f, 1e-2f);
    EXPECT_NEAR(local().y, 100.0f, 1e-2f);
    frames(5);
    EXPECT_EQ(local(), Vec3(100, 300, 0));

    // A smooth path passes through its middle point.
    panel->rectTransform().setLocalPosition({0, 0, 0});
    tweens::localPath(*panel, {{100, 100, 0}, {200, 0, 0}}, 1.0f, runtime::PathType::CatmullRom,
                      runtime::PathMode::TopDown2D, 10)
        ->setEase(Ease::Linear);
    // No frame need hit the middle point exactly, so the smallest distance is kept. The two chords
    // are about 283 long together, which puts 100 samples roughly 3 apart and the nearest one
    // within about 1.5.
    float nearest = 1e9f;
    for (int i = 0; i < 100; ++i) {
        engine.step(0.01);
        const Vec3 p = local();
        nearest = std::min(nearest, std::hypot(p.x - 100.0f, p.y - 100.0f));
    }
    EXPECT_LT(nearest, 2.0f);
    EXPECT_EQ(local(), Vec3(200, 0, 0));
}

TEST_F(TransformTweens, BlendableMovesAddUpWithEachOtherAndWithOtherCode) {
    panel->rectTransform().setLocalPosition({10, 10, 0});
    tweens::blendableLocalMoveBy(*panel, {100, 0, 0}, 1.0f)->setEase(Ease::Linear);
    tweens::blendableLocalMoveBy(*panel, {0, 50, 0}, 0.5f)->setEase(Ease::InQuad);
    frames(5);
    Vec3 p = local();
    panel->rectTransform().setLocalPosition({p.x, p.y + 1000.0f, 0});  // someone else moves it
    frames(5);
    // A blendable move adds its change since the last step instead of writing a position, so the
    // 1000 put in between is kept: x is 10 + 100, y is 10 + 50 + 1000.
    EXPECT_NEAR(local().x, 110.0f, 1e-3f);
    EXPECT_NEAR(local().y, 1060.0f, 1e-3f);
}

TEST_F(TransformTweens, SnappedMovesPassOnlyWholeUnitsAndScaleKeepsDepth) {
    // A depth unlike the other two shows that scaling by a single number sets x and y and leaves
    // z.
    panel->rectTransform().setLocalScale({1, 1, 3});
    tweens::scale(*panel, 2.0f, 0.5f);
    tweens::anchorPos(*panel, {10.7f, -3.9f}, 1.0f, true)->setEase(Ease::Linear);
    for (int i = 0; i < 9; ++i) {
        frames(1);
        const Vec2 a = panel->rectTransform().anchoredPosition();
        EXPECT_EQ(a.x, std::round(a.x));
        EXPECT_EQ(a.y, std::round(a.y));
    }
    frames(2);
    // The targets are rounded as well: 10.7 to 11 and -3.9 to -4.
    EXPECT_EQ(panel->rectTransform().anchoredPosition(), Vec2(11.0f, -4.0f));
    EXPECT_EQ(panel->rectTransform().localScale(), Vec3(2, 2, 3));
}

TEST_F(TransformTweens, SequenceOfTransformTweensKeepsItsOrder) {
    // Toast: in, hold, out.
    auto seq = tweens::sequence();
    // setEase() returns the tween by reference while append() takes a shared pointer, hence
    // shared_from_this().
    seq->append(tweens::localMoveX(*panel, -540.0f, 0.125f)->setEase(Ease::Linear).shared_from_this());
    // The hold lies between 0.125 and 0.875, so the checks at 0.2 s and 0.8 s both find the panel
    // at -540, and the one at 1.1 s finds it past the end.
    seq->appendInterval(0.75f);
    seq->append(tweens::localMoveX(*panel, -1620.0f, 0.125f)->setEase(Ease::Linear).shared_from_this());
    frames(2);
    EXPECT_EQ(local().x, -540.0f);
    frames(6);
    EXPECT_EQ(local().x, -540.0f);
    frames(3);
    EXPECT_EQ(local().x, -1620.0f);
    EXPECT_FALSE(seq->isActive());
}

}  // namespace

namespace {

TEST(TweenDriver, ShortcutsAttachToTheCurrentEngineOnceAndFollowANewEngine) {
    runtime::TweenManager::main().clear();
    // The engine is local to the round, so the second round starts with a new engine after the
    // first was destroyed with its tween half done.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        runtime::Engine engine;
        GameObject* box = engine.scene().createObject("Box");
        tweens::anchorPosX(*box, 100.0f, 1.0f)->setEase(Ease::Linear);
        runtime::attachTweens(engine);  // by hand as well: still stepped once per frame
        for (int i = 0; i < 5; ++i) engine.step(0.1);
        // Stepped twice per frame, the tween would already be at 100.
        EXPECT_NEAR(box->rectTransform().anchoredPosition().x, 50.0f, 1e-3f);
    }
    runtime::TweenManager::main().clear();
}

}  // namespace

namespace {

TEST(TweenDriver, TweensOfAnEngineThatIsGoneDoNotRunInTheNext) {
    runtime::TweenManager::main().clear();
    int calls = 0;
    {
        runtime::Engine first;
        tweens::delayedCall(0.5f, [&] { ++calls; });
        // 0.1 of the 0.5 s has passed when the engine goes, so the call is still waiting.
        first.step(0.1);
    }
    runtime::Engine second;
    GameObject* box = second.scene().createObject("Box");
    tweens::anchorPosX(*box, 10.0f, 0.2f);
    // One second is more than the 0.4 s the old call had left, so it would show up in calls if it
    // had been kept.
    for (int i = 0; i < 10; ++i) second.step(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(box->rectTransform().anchoredPosition().x, 10.0f);
    runtime::TweenManager::main().clear();
}

}  // namespace

namespace {

// Starts a move from its first update, as panel code does.
struct Mover : runtime::Component {
    void update() override {
        // update() runs again in later frames; without the flag it would make another tween each
        // time.
        if (started) return;
        started = true;
        tweens::anchorPosX(*gameObject(), 100.0f, 0.5f)->setEase(Ease::Linear);
    }
    bool started = false;
};

TEST_F(TransformTweens, ATweenMadeDuringAFrameMovesFromTheNextFrame) {
    panel->addComponent<Mover>();
    frames(1);  // the tween is made in this frame's update
    // The 0.1 s of the frame that made the tween isn't credited to it. The next frame gives 0.1 /
    // 0.5 of 100 = 20, and four more fill the 0.5 s.
    EXPECT_EQ(panel->rectTransform().anchoredPosition().x, 0.0f);
    frames(1);
    EXPECT_NEAR(panel->rectTransform().anchoredPosition().x, 20.0f, 1e-3f);
    frames(4);
    EXPECT_EQ(panel->rectTransform().anchoredPosition().x, 100.0f);
}

}  // namespace
