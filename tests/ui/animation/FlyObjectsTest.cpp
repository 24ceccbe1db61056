/*
 * Flies icons and garden suns across a headless scene and checks where the picture goes, when the
 * callback runs and when input is given back. These are separate moments: the callback comes
 * shortly after the picture lands, and the input block in MgrInput is lifted later still. The
 * first tests build a FlyObjectIcon by hand; the last drives the GardenFlyObjects singleton, whose
 * task count and sound guard are shared by its flights. The block, the singletons and the message
 * listeners outlive a single test, so the fixture resets them.
 */
#include "ui/animation/FlyObjects.h"

#include <gtest/gtest.h>

#include "common/MessageCentre.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/support/Harness.h"
#include "ui/animation/TweenMgr_G.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/SingletonBase.h"
#include "ui/theme/GameComponents.h"

namespace {

using namespace sudoku;
using runtime::Vec3;

// The input block is static state, so it is cleared both before and after each test.
struct FlyFixture : ::testing::Test {
    FlyFixture() {
        MgrInput::ResetBlock();
        RegisterGameComponents();
    }
    // This body runs before the member h is destroyed, so the singletons go while the scene still
    // exists.
    ~FlyFixture() override {
        SingletonBase::DestroyAll();
        MgrInput::ResetBlock();
        // The listener added in a test captures that test's local counter by reference and must
        // not stay registered after it.
        GardenMessageCentre::instanve().ClearListeners(MessageId::OnFlySunShineEnd);
    }
    // An icon with its flight: the picture flies between two markers.
    FlyObjectIcon* makeIcon(float interval) {
        // The tree is FlyIcon with the children Flight, Start and End, and the picture below
        // Flight. The components find each other only through the handles set here.
        runtime::GameObject* o = h.scene().createObject("FlyIcon");
        runtime::GameObject* flight = h.scene().createObject("Flight", o);
        runtime::GameObject* picture = h.scene().createObject("Icon", flight);
        picture->addComponent<runtime::Image>();
        auto* path = flight->addComponent<FlyObjectBeizer>();
        path->movePoint = picture->handle();
        path->startPoint = h.scene().createObject("Start", o)->handle();
        path->endPoint = h.scene().createObject("End", o)->handle();
        path->interval = interval;
        // Linear speed keeps the timing in the tests easy to predict.
        path->speedEase = EaseType::Linear;
        path->originScale = 1.5f;
        path->targetScale = 0.5f;
        auto* icon = o->addComponent<FlyObjectIcon>();
        icon->flyIcon = runtime::Handle<FlyObjectBeizer>(path);
        icon->iconImg = runtime::Handle<runtime::Image>(picture->getComponent<runtime::Image>());
        return icon;
    }
    testsupport::Harness h;
};

TEST_F(FlyFixture, ACoinFlightCallsBackAfterItsFlightAndFreesInputLater) {
    FlyObjectIcon* icon = makeIcon(0.5f);
    runtime::GameObject* picture = icon->iconImg->gameObject();
    picture->rectTransform().setLocalRotation({0, 0, 33});
    // A negative value means not called yet; the wait below relies on it.
    double calledAt = -1;
    double start = h.time().time();
    icon->FlyIcon({100, 200, 0}, {700, 1500, 0}, {}, FlyIconType::Coin, [&] { calledAt = h.time().time() - start; });
    EXPECT_TRUE(MgrInput::block());
    h.stepSeconds(0.3);
    // Half way or so along the straight line from start to end, shrinking.
    const Vec3 p = picture->rectTransform().position();
    // On a straight line the slope stays 1300 / 600 however far the flight has come, so this does
    // not depend on the exact frame. The icon must have left x = 100 first, or the division would
    // be by zero.
    EXPECT_NEAR((p.y - 200.0f) / (p.x - 100.0f), 1300.0f / 600.0f, 0.05f);
    EXPECT_LT(picture->rectTransform().localScale().x, 1.5f);
    ASSERT_TRUE(h.runUntil([&] { return calledAt >= 0; }, 120, "callback"));
    // The flight itself takes 0.5 seconds and the callback follows about 0.1 later; the tolerance
    // covers a few frames.
    EXPECT_NEAR(calledAt, 0.6, 0.05);
    EXPECT_EQ(picture->rectTransform().position(), Vec3(700, 1500, 0));
    EXPECT_FLOAT_EQ(picture->rectTransform().localScale().x, 0.5f);
    EXPECT_EQ(picture->rectTransform().localRotation().z, 33.0f);  // no turning asked for
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_TRUE(MgrInput::block());
    // Input stays blocked for a while after the callback: still at 0.5 seconds, free by 0.75.
    h.stepSeconds(0.5);
    EXPECT_TRUE(MgrInput::block());
    h.stepSeconds(0.25);
    EXPECT_FALSE(MgrInput::block());
    EXPECT_FALSE(h.hasError("shopCoin == null"));  // no arrival effects without the property bar
}

TEST_F(FlyFixture, ArrivalAtThePropertyBarWithoutACounterIsLoggedAndTheFlightEnds) {
    FlyObjectIcon* icon = makeIcon(0.2f);
    bool called = false;
    icon->FlyIconToPropertyBar({0, 0, 0}, {10, 10, 0}, {}, FlyIconType::Coin, 25, [&] { called = true; });
    EXPECT_EQ(icon->propertyNum, 25);
    ASSERT_TRUE(h.runUntil([&] { return called; }, 120, "callback"));
    // No property bar is set up here, so arrival finds no counter to raise. That is logged as an
    // error, yet the callback still runs.
    EXPECT_TRUE(h.hasError("shopCoin == null"));

    // A sun arriving tells the garden.
    int sunEnds = 0;
    auto delegate = runtime::Delegate<void()>([&] { ++sunEnds; });
    // Added after the coin has arrived, so just the sun flight can be counted.
    GardenMessageCentre::instanve().AddListener(MessageId::OnFlySunShineEnd, delegate);
    called = false;
    // Lets the coin flight's input block run out before the same icon flies again.
    h.stepSeconds(1.0);
    icon->FlyIconToPropertyBar({0, 0, 0}, {10, 10, 0}, {}, FlyIconType::Sun, 1, [&] { called = true; });
    ASSERT_TRUE(h.runUntil([&] { return called; }, 120, "sun callback"));
    EXPECT_EQ(sunEnds, 1);
    h.stepSeconds(1.0);
    EXPECT_FALSE(MgrInput::block());
}

TEST_F(FlyFixture, AnIconReturnedMidFlightStillFreesInput) {
    FlyObjectIcon* icon = makeIcon(1.0f);
    // The callback may be null.
    icon->FlyIcon({0, 0, 0}, {10, 10, 0}, {}, FlyIconType::Coin, nullptr);
    h.stepSeconds(0.3);
    EXPECT_TRUE(MgrInput::block());
    icon->OnBackToPool();
    // Only 0.6 seconds of the 1 second flight have passed here, so it is the return to the pool
    // that frees input, not the arrival.
    h.stepSeconds(0.3);
    EXPECT_FALSE(MgrInput::block());
}

TEST_F(FlyFixture, GardenFlightsShareTheStartSoundGuardAndLabelTheirAmount) {
    runtime::GameObject* root = h.scene().createObject("CanvasFlyEffect");
    GardenFlyObjects& garden = GardenFlyObjects::Instance();
    ASSERT_TRUE(garden.AttachGardenFlyObjects(root));
    ASSERT_TRUE(garden.sunText);

    // All three garden flights count into this one variable, and the wait at the end needs all of
    // them.
    int done = 0;
    garden.FlyGardenSun({500, 1500}, [&] { ++done; });
    EXPECT_TRUE(garden.justPlayedFlyStartSound);
    EXPECT_EQ(garden.flyTaskCount, 1);
    // The second flight starts half a second after the first, while the sound guard is still set.
    h.stepSeconds(0.5);
    garden.FlySunshine(0.0f, [&] { ++done; }, nullptr, true, 25);
    EXPECT_EQ(garden.sunText->text(), "+25");
    EXPECT_EQ(garden.flyTaskCount, 2);
    // The second start did not play (nor re-arm the guard): it clears one second after the first.
    h.stepSeconds(0.55);
    // This is 1.05 seconds after the first start. Had the second start armed the guard again, it
    // would hold until 1.5.
    EXPECT_FALSE(garden.justPlayedFlyStartSound);
    h.stepSeconds(0.15);
    garden.FlyGardenSun({300, 1200}, [&] { ++done; });
    EXPECT_TRUE(garden.justPlayedFlyStartSound);
    ASSERT_TRUE(h.runUntil([&] { return done == 3; }, 300, "three flights"));
    // The same flyGardenSun object served the first and third flights, so it rests at the third
    // one's target.
    EXPECT_EQ(garden.flyGardenSun->find("Sunshine")->rectTransform().position().xy(), runtime::Vec2(300, 1200));
    // The task count, the input block and the hiding of the sun are settled only some time after
    // the callbacks.
    h.stepSeconds(1.0);
    EXPECT_EQ(garden.flyTaskCount, 0);
    EXPECT_FALSE(MgrInput::block());
    EXPECT_FALSE(garden.flyGardenSun->activeSelf());
}

}  // namespace
