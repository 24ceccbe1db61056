/*
 * Steps the tween manager frame by frame and checks what its actions do to their targets and when
 * their callbacks run. Actions from TweenFactory register themselves, while a Probe is registered
 * by the fixture and records the calls it receives. The manager advances each registered action by
 * the frame time, calls Apply with the fraction done, and on the last frame calls SetToEnd and
 * then onComplete. A sequence takes its entries over from the manager and drives them on its own
 * timeline. Rotation and BezierMath, the arithmetic beneath, are tested at the end without a
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "runtime/log/Log.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "tests/support/Harness.h"
#include "ui/animation/BezierMath.h"
#include "ui/animation/TweenFactory.h"
#include "ui/animation/TweenMgr_G.h"

namespace {

using namespace sudoku::Tweening;
using runtime::Vec2;
using runtime::Vec3;
using sudoku::BezierMath;
using sudoku::EaseType;

// The harness runs with this same frame length, so a duration of n * kStep ends on the nth frame.
constexpr float kStep = 1.0f / 60.0f;

// Records what the manager asks of it.
struct Probe : TweenAction {
    // The manager follows self to see whether the target still exists; interval is the length in
    // seconds.
    explicit Probe(runtime::Object& owner, float duration) {
        self = runtime::Handle<runtime::Object>(&owner);
        interval = duration;
    }
    // The fraction is after easing; the tests read the list to learn how many frames stepped the
    // action and how far it had come.
    void Apply(float f) override { applied.push_back(f); }
    void SetToEnd() override { ++ended; }
    void SetStartFromCurrent(bool) override {}
    std::vector<float> applied;
    int ended = 0;
};

// h is declared before object and built in the initialiser list, so the scene exists when the
// constructor body creates the target.
struct Fixture : ::testing::Test {
    Fixture() : h(options()) { object = h.scene().createObject("Target"); }
    // Static because it is called while h is still being constructed.
    static testsupport::Harness::Options options() {
        testsupport::Harness::Options o;
        o.frameStep = kStep;
        return o;
    }
    // Registers the probe at once, so it runs by itself unless a sequence takes it over. Without
    // an owner it belongs to the fixture's object.
    std::shared_ptr<Probe> probe(float duration, runtime::Object* owner = nullptr) {
        auto p = std::make_shared<Probe>(owner ? *owner : *object, duration);
        TweenMgr_G::instance().RegistTween(p);
        return p;
    }
    testsupport::Harness h;
    runtime::GameObject* object;
};

TEST_F(Fixture, AnActionMovesFromTheNextFrameAndEndsWithSetToEndNotApply) {
    auto p = probe(3 * kStep);
    int completed = 0;
    p->onComplete = [&] { ++completed; };
    EXPECT_TRUE(p->applied.empty());
    h.step();
    ASSERT_EQ(p->applied.size(), 1u);
    EXPECT_NEAR(p->applied[0], 1.0f / 3.0f, 1e-4f);
    // Six frames in all for a three-frame action: fractions 1/3 and 2/3 are applied, the third
    // frame calls SetToEnd, and the rest must do nothing.
    h.step(5);
    EXPECT_EQ(p->applied.size(), 2u);  // the last frame puts it at its end instead
    EXPECT_EQ(p->ended, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(TweenMgr_G::instance().tweens.empty());
}

TEST_F(Fixture, ZeroLengthKilledTwiceRegisteredAndPausedActions) {
    // Zero length: done on its first frame, never applied.
    auto zero = probe(0.0f);
    int zeroDone = 0;
    zero->onComplete = [&] { ++zeroDone; };
    // Killed in the frame it was made: never stepped, never completed.
    auto killed = TweenFactory::Scale(*object, {2, 2, 2}, 0.1f);
    bool killedDone = false;
    killed->onComplete = [&] { killedDone = true; };
    // The factory has already registered the action, and killing it before the first step has to
    // leave the scale at 1.
    TweenFactory::Kill(killed);
    // Registered twice: advances twice per frame.
    auto twice = probe(10 * kStep);
    // Each registration counts: ten frames long, the action reaches 0.1 and then 0.2 within a
    // single frame.
    TweenMgr_G::instance().RegistTween(twice);
    h.step();
    EXPECT_EQ(zeroDone, 1);
    EXPECT_TRUE(zero->applied.empty());
    EXPECT_EQ(zero->ended, 1);
    EXPECT_FALSE(killedDone);
    EXPECT_EQ(object->rectTransform().localScale(), Vec3(1, 1, 1));
    ASSERT_EQ(twice->applied.size(), 2u);
    EXPECT_NEAR(twice->applied[1], 0.2f, 1e-4f);

    // While paused nothing steps and no callback runs; afterwards it carries on.
    auto paused = probe(2 * kStep);
    int pausedDone = 0;
    paused->onComplete = [&] { ++pausedDone; };
    TweenMgr_G::instance().StopAllTweens();
    // Ten frames would finish this two-frame action several times over if the pause did not hold.
    h.step(10);
    EXPECT_EQ(pausedDone, 0);
    EXPECT_TRUE(paused->applied.empty());
    TweenMgr_G::instance().StartAllTweens();
    // The paused time is not made up for; the action still needs its own two frames.
    h.step(3);
    EXPECT_EQ(pausedDone, 1);
}

TEST_F(Fixture, ADestroyedTargetEndsItsActionSilentlyAndOthersGoOn) {
    runtime::GameObject* doomed = h.scene().createObject("Doomed");
    auto lost = probe(1.0f, doomed);
    auto kept = probe(1.0f);
    bool lostDone = false;
    lost->onComplete = [&] { lostDone = true; };
    h.step();
    // The target goes after one applied step. The manager then has to drop the action without
    // SetToEnd or callback, as both could touch the destroyed object.
    doomed->destroyImmediate();
    // 100 frames are about 1.67 seconds, enough for the surviving 1 second action to finish.
    h.step(100);
    EXPECT_FALSE(lostDone);
    EXPECT_EQ(lost->ended, 0);
    EXPECT_EQ(lost->applied.size(), 1u);
    EXPECT_EQ(kept->ended, 1);
    EXPECT_TRUE(TweenMgr_G::instance().tweens.empty());
}

TEST_F(Fixture, MovesPassWholeUnitsAndLandExactly) {
    object->rectTransform().setPosition({0, 0, 0});
    auto move = TweenFactory::Move(*object, {10.7f, -3.9f, 2.5f}, 0.5f);
    move->SetEase(EaseType::InOutSine);
    bool done = false;
    move->onComplete = [&] { done = true; };
    while (!done) {
        h.step();
        const Vec3 p = object->rectTransform().position();
        // The last frame sets the exact target, 10.7 and -3.9, which is not whole, so the checks
        // below are skipped for it.
        if (done) break;
        // On the way positions are cut towards zero: -3.9 can show as -3 but not as -4.
        EXPECT_EQ(p.x, std::trunc(p.x));
        EXPECT_EQ(p.y, std::trunc(p.y));
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.y, 0.0f);
    }
    const Vec3 p = object->rectTransform().position();
    EXPECT_NEAR(p.x, 10.7f, 1e-3f);
    EXPECT_NEAR(p.y, -3.9f, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 2.5f);

    object->rectTransform().setAnchoredPosition({0, 0});
    TweenFactory::AnchorMove(*object, {5.5f, 7.5f}, 0.2f);
    // Half way through the 0.2 seconds, when the position must still be a whole number.
    h.stepSeconds(0.1);
    const Vec2 a = object->rectTransform().anchoredPosition();
    EXPECT_EQ(a.x, std::trunc(a.x));
    h.stepSeconds(0.2);
    EXPECT_EQ(object->rectTransform().anchoredPosition(), Vec2(5.5f, 7.5f));
}

TEST_F(Fixture, OvershootingEasesAreCutOnValuesButNotOnPaths) {
    auto& group = *object->addComponent<runtime::CanvasGroup>();
    group.setAlpha(0.0f);
    TweenFactory::Fade(group, 1.7f, 0.5f)->SetEase(EaseType::OutBack);  // the end becomes 1
    // OutElastic reaches more than 1.3, which would take the scale from 1 past 2.3 if the fraction
    // were not limited.
    TweenFactory::Scale(*object, {2, 2, 2}, 0.5f)->SetEase(EaseType::OutElastic);
    runtime::GameObject* flyer = h.scene().createObject("Flyer");
    std::vector<Vec2> controls;
    // With no control points the path is a straight line, and OutBack's peak of about 1.1 carries
    // it to x = 110 before it returns to 100.
    TweenFactory::BezierPath2(*flyer, {0, 0}, {100, 0}, controls, 0.5f)->SetEase(EaseType::OutBack);
    float maxAlpha = 0, maxScale = 0, maxX = 0;
    // 40 frames are about 0.67 seconds, so all three half-second actions have ended when the final
    // values are read.
    for (int i = 0; i < 40; ++i) {
        h.step();
        maxAlpha = std::max(maxAlpha, group.alpha());
        maxScale = std::max(maxScale, object->rectTransform().localScale().x);
        maxX = std::max(maxX, flyer->rectTransform().position().x);
    }
    EXPECT_LE(maxAlpha, 1.0f);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_LE(maxScale, 2.0f);
    EXPECT_EQ(object->rectTransform().localScale(), Vec3(2, 2, 2));
    EXPECT_GT(maxX, 105.0f);  // the path follows the curve past its end
    EXPECT_EQ(flyer->rectTransform().position(), Vec3(100, 0, 0));
}

TEST_F(Fixture, BezierPathsChangeTheCallersListAndFollowTheirPoints) {
    std::vector<Vec2> none;
    runtime::GameObject* flyer = h.scene().createObject("Flyer");
    TweenFactory::BezierPath2(*flyer, {10, 20}, {110, 220}, none, 1.0f)->SetEase(EaseType::Linear);
    // The call puts the start and end points into the caller's own vector. Using the same vector
    // for a second path would therefore add to its points.
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none.front(), Vec2(10, 20));
    EXPECT_EQ(none.back(), Vec2(110, 220));
    // Fewer than the 60 frames the path takes, so each check is made in flight. The slope is (220
    // - 20) / (110 - 10) = 2.
    for (int i = 0; i < 50; ++i) {
        h.step();
        const Vec3 p = flyer->rectTransform().position();
        EXPECT_NEAR((p.y - 20.0f) / (p.x - 10.0f), 2.0f, 1e-3f) << "off the straight line at frame " << i;
    }
    // A quadratic path through (0, 100) is at (50, 50) half way.
    std::vector<Vec3> bend{{50, 100, 0}};
    // The first of two frames is exactly half way, where the three points weigh 1/4, 1/2 and 1/4:
    // x = 25 + 25 = 50, y = 50 and z = 4 / 4 = 1.
    auto path = TweenFactory::BezierPath3(*flyer, {0, 0, 0}, {100, 0, 4}, bend, 2 * kStep);
    path->SetEase(EaseType::Linear);
    EXPECT_EQ(bend.size(), 3u);
    h.step();
    EXPECT_NEAR(flyer->rectTransform().position().x, 50.0f, 1e-3f);
    EXPECT_NEAR(flyer->rectTransform().position().y, 50.0f, 1e-3f);
    EXPECT_NEAR(flyer->rectTransform().position().z, 1.0f, 1e-3f);
}

TEST_F(Fixture, SequencesLayOutAppendedJoinedAndInsertedEntries) {
    auto seq = TweenFactory::Sequence(*object);
    auto a = probe(1.0f);
    auto b = probe(2.0f);
    auto c = probe(0.5f);
    // Appended entries follow each other: a runs from 0 to 1 and b from 1 to 3, so the sequence is
    // 3 seconds long.
    seq->Append(a).Append(b);
    EXPECT_FLOAT_EQ(seq->interval, 3.0f);
    EXPECT_FLOAT_EQ(seq->appendList[1]->startTime, 1.0f);
    // A joined entry starts together with the last appended one, here b at 1, and goes into
    // insertList without moving the end.
    seq->Join(c);
    ASSERT_EQ(seq->insertList.size(), 1u);
    EXPECT_FLOAT_EQ(seq->insertList[0]->startTime, 1.0f);
    std::vector<float> calls;
    // A callback takes no time, so it sits at 3 and leaves the length as it is.
    seq->AppendCallback([&] { calls.push_back(3); });
    // An insert past the end makes the sequence longer, from 3 to 4 seconds.
    seq->InsertCallback(4.0f, [&] { calls.push_back(4); });
    EXPECT_FLOAT_EQ(seq->interval, 4.0f);
    // Moves the appended entries back by half a second: a to 0.5, b to 1.5 and the appended
    // callback to 3.5. The callback inserted at 4 keeps its time, as its having run by 4.3 seconds
    // shows below.
    seq->PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(seq->appendList[0]->startTime, 0.5f);
    EXPECT_FLOAT_EQ(seq->appendList[2]->startTime, 3.5f);
    bool done = false;
    seq->onComplete = [&] { done = true; };
    // Only the sequence drives its entries now.
    h.stepSeconds(1.0);
    EXPECT_FALSE(a->applied.empty());
    EXPECT_TRUE(b->applied.empty());
    EXPECT_EQ(a->ended, 0);
    // Now at 1.6 seconds: a ended at 1.5 and b has just begun.
    h.stepSeconds(0.6);
    EXPECT_EQ(a->ended, 1);
    EXPECT_FALSE(b->applied.empty());
    EXPECT_FALSE(c->applied.empty());
    // Now at 3.8 seconds, between the appended callback at 3.5 and the inserted one at 4.
    h.stepSeconds(2.2);
    EXPECT_EQ(b->ended, 1);
    EXPECT_EQ(c->ended, 1);
    EXPECT_EQ(calls, std::vector<float>{3});
    EXPECT_FALSE(done);
    // Now at 4.3 seconds, past the sequence's last entry.
    h.stepSeconds(0.5);
    EXPECT_EQ(calls, (std::vector<float>{3, 4}));
    EXPECT_TRUE(done);
    EXPECT_EQ(a->ended, 1);  // entries complete once

    // Nothing appended: a joined action is dropped and driven by no one.
    auto empty = TweenFactory::Sequence(*object);
    auto dropped = probe(0.1f);
    empty->Join(dropped);
    EXPECT_TRUE(empty->insertList.empty());
    EXPECT_FLOAT_EQ(empty->interval, 0.0f);
    h.stepSeconds(0.5);
    EXPECT_TRUE(dropped->applied.empty());
    EXPECT_EQ(dropped->ended, 0);
}

TEST_F(Fixture, CompletingASequenceRunsItsPendingEntriesThenItsOwnCallback) {
    auto seq = TweenFactory::Sequence(*object);
    std::vector<int> order;
    auto a = probe(1.0f);
    a->onComplete = [&] { order.push_back(1); };
    // Prepend puts its half-second probe in front, so a moves from 0 to 0.5 and becomes
    // appendList[1], and the total is 0.5 + 1.
    seq->Append(a).AppendCallback([&] { order.push_back(2); }).Prepend(probe(0.5f));
    EXPECT_FLOAT_EQ(seq->interval, 1.5f);
    EXPECT_FLOAT_EQ(seq->appendList[1]->startTime, 0.5f);
    seq->onComplete = [&] { order.push_back(3); };
    h.step();
    // Only one frame has passed and a has not begun, yet Complete must finish all that is pending
    // in timeline order before the sequence's own callback.
    TweenFactory::Complete(seq);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // Longer than the whole sequence, to show that no callback comes a second time.
    h.stepSeconds(2.0);
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(Fixture, StartFromCurrentAndRetargeting) {
    object->rectTransform().setLocalScale({1, 1, 1});
    // The scale of 1 is remembered as the original start when the action is made.
    auto scale = TweenFactory::ScaleX(*object, 3.0f, 1.0f);
    scale->SetEase(EaseType::Linear);
    object->rectTransform().setLocalScale({2, 1, 1});
    // True takes the start from the target as it is now, 2; false goes back to the original 1.
    scale->SetStartFromCurrent(true);
    EXPECT_FLOAT_EQ(scale->startValue, 2.0f);
    scale->SetStartFromCurrent(false);
    EXPECT_FLOAT_EQ(scale->startValue, 1.0f);
    // The end can be changed until the action has run; the end value is read as it goes.
    scale->endValue = 5.0f;
    h.stepSeconds(2.0);
    EXPECT_FLOAT_EQ(object->rectTransform().localScale().x, 5.0f);

    // Wobble and drop start from their own origin whatever the mode.
    object->rectTransform().setAnchoredPosition({7, 0});
    auto drop = TweenFactory::DropY(*object, 100.0f, 0.0f, 1.0f);
    drop->SetEase(EaseType::Linear);
    drop->SetStartFromCurrent(true);
    EXPECT_TRUE(drop->isFromCurValueStart);
    h.stepSeconds(0.5);
    // The drop speeds up like a fall: after half the time it has covered 0.5^2 = a quarter of the
    // 100 units. The tolerance allows for about one frame, which is some 1.7 units at that speed.
    EXPECT_NEAR(object->rectTransform().anchoredPosition().y, 100.0f - 100.0f * 0.25f, 2.5f);
    EXPECT_EQ(object->rectTransform().anchoredPosition().x, 7.0f);
    h.stepSeconds(0.6);
    EXPECT_EQ(object->rectTransform().anchoredPosition().y, 0.0f);
}

TEST_F(Fixture, RotationsTurnTheWholeWayAndZAloneLeavesTheOtherAngles) {
    object->rectTransform().setLocalRotation({0, 0, 10});
    TweenFactory::RotateZ(*object, 100.0f, 0.2f);
    h.stepSeconds(0.1);
    const float mid = object->rectTransform().localRotation().z;
    // Strictly between the two angles, so the turn passes through the values in between and does
    // not jump to its end.
    EXPECT_GT(mid, 10.0f);
    EXPECT_LT(mid, 100.0f);
    h.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(object->rectTransform().localRotation().z, 100.0f);

    runtime::GameObject* child = h.scene().createObject("Child", object);
    TweenFactory::Rotate(*child, {0, 0, 130}, 0.2f);  // world angles: the parent's 100 included
    h.stepSeconds(0.3);
    EXPECT_NEAR(child->rectTransform().worldRotationZ(), 130.0f, 1e-3f);
    // World 130 minus the parent's 100 leaves 30 as the child's own angle.
    EXPECT_NEAR(child->rectTransform().localRotation().z, 30.0f, 1e-3f);
}

TEST(Rotation, EulerAnglesSurviveTheRoundTrip) {
    // Angles come back within 0 to 360, so 270 and 350 must not return as -90 and -10.
    const Vec3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {30, 0, 0}, {0, 45, 0}, {20, 40, 60}, {10, 350, 5}};
    for (Vec3 e : cases) {
        const Vec3 back = Rotation::FromEuler(e).ToEuler();
        EXPECT_NEAR(back.x, e.x, 1e-3f);
        EXPECT_NEAR(back.y, e.y, 1e-3f);
        EXPECT_NEAR(back.z, e.z, 1e-3f);
    }
    // Half way, normalising a linear blend gives the same rotation as turning at constant speed.
    // At other fractions the two differ slightly, so 0.5 is the point with a simple exact answer.
    const Rotation half = Rotation::Nlerp(Rotation::FromEuler({0, 0, 0}), Rotation::FromEuler({0, 0, 90}), 0.5f);
    EXPECT_NEAR(half.ToEuler().z, 45.0f, 1e-3f);
}

TEST(BezierMath, BinomialsFactorialsAndTheError) {
    struct Case {
        int n, i;
        long long value;
    };
    const Case cases[] = {{4, 0, 1}, {4, 1, 4}, {4, 2, 6}, {4, 4, 1}, {12, 6, 924}, {12, 0, 1}, {0, 0, 1}};
    for (const Case& c : cases) EXPECT_EQ(BezierMath::Binomial(c.n, c.i), c.value) << c.n << " over " << c.i;
    EXPECT_EQ(BezierMath::Factorial(0), 1);
    // Zero and negative numbers both give 1, the empty product.
    EXPECT_EQ(BezierMath::Factorial(-3), 1);
    EXPECT_EQ(BezierMath::Factorial(5), 120);
    // Multiplies from the first number down to just above the second: 5 * 4 * 3 = 60. When the
    // first is the smaller there is nothing to multiply, and the result is 1.
    EXPECT_EQ(BezierMath::FallingProduct(5, 2), 60);
    EXPECT_EQ(BezierMath::FallingProduct(2, 5), 1);
    std::vector<std::string> errors;
    runtime::log::setQuiet(true);
    // The observer writes to a local vector, so it has to be removed before the test ends.
    const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view text) {
        if (level == runtime::LogLevel::Error) errors.emplace_back(text);
    });
    // Choosing 5 out of 3 gives 0 and logs exactly one error.
    EXPECT_EQ(BezierMath::Binomial(3, 5), 0);
    runtime::log::removeObserver(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Error in GetCmn");
    const std::vector<Vec2> cubic{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    EXPECT_EQ(BezierMath::BezierPoint(cubic, 0.0f), Vec2(0, 0));
    EXPECT_EQ(BezierMath::BezierPoint(cubic, 1.0f), Vec2(100, 0));
    EXPECT_NEAR(BezierMath::BezierPoint(cubic, 0.5f).x, 50.0f, 1e-4f);
    // The four points weigh 1/8, 3/8, 3/8 and 1/8 half way, so y = 37.5 + 37.5 = 75 and x = 37.5 +
    // 12.5 = 50.
    EXPECT_NEAR(BezierMath::BezierPoint(cubic, 0.5f).y, 75.0f, 1e-4f);
}

}  // namespace
