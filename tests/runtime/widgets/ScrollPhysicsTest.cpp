/*
 * Checks the arithmetic behind scrolling as free functions on plain numbers, with no engine or
 * objects. Motion is tested by calling decelerate and springStep once per simulated frame and
 * feeding the result back in. The remaining functions are tested on single values: the give of an
 * overpulled edge, the offset that brings content back, and the conversion between position and
 * the 0 to 1 scale.
 */
#include "runtime/ui/widgets/ScrollPhysics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace scroll = runtime::scroll;

TEST(ScrollPhysics, ReleasedFlingComesToRestAfterTheDistanceItsDecayGives) {
    // v(t) = v0 * r^t travels v0 / ln(1/r) in all; frame stepping must land close to that.
    const float v0 = 3000.0f, rate = 0.135f, dt = 1.0f / 60.0f;
    float v = v0, travelled = 0.0f;
    int frames = 0;
    // Pure decay never reaches zero, so the loop ends only because decelerate returns exactly 0
    // below its rest speed. The frame cap stops it otherwise.
    while (v != 0.0f && frames < 10000) {
        v = scroll::decelerate(v, rate, dt);
        // Using the speed after the decay lands a little short: about 1473 against 3000 / ln(1 /
        // 0.135) = 1498, inside the 3% allowed.
        travelled += v * dt;
        ++frames;
    }
    EXPECT_EQ(v, 0.0f);
    EXPECT_LT(frames, 400);
    EXPECT_NEAR(travelled, v0 / std::log(1.0f / rate), 0.03f * v0 / std::log(1.0f / rate));
}

TEST(ScrollPhysics, DecelerationRateEdges) {
    EXPECT_EQ(scroll::decelerate(500.0f, 0.0f, 1.0f / 60), 0.0f);   // no inertia left
    EXPECT_EQ(scroll::decelerate(500.0f, 1.0f, 1.0f / 60), 500.0f); // never slows
    EXPECT_EQ(scroll::decelerate(-0.5f, 0.5f, 0.0f), 0.0f);         // already below rest speed
    EXPECT_LT(scroll::decelerate(-500.0f, 0.5f, 0.1f), 0.0f);       // keeps its direction
}

TEST(ScrollPhysics, SpringSettlesOnTargetWithoutOvershoot) {
    struct Case {
        float from, target, velocity;
    } cases[] = {{100, 0, 0}, {-250, 0, 0}, {40, 10, 0}, {100, 0, -5000} /* thrown towards the target */};
    for (const Case& c : cases) {
        float x = c.from, v = c.velocity;
        bool crossed = false;
        for (int i = 0; i < 60; ++i) {
            x = scroll::springStep(x, c.target, v, 0.1f, 1.0f / 60);
            // Once set it stays set, so a brief overshoot fails even if x comes back. Which side
            // counts as past the target depends on where the case starts.
            crossed = crossed || (c.from > c.target ? x < c.target - 1e-3f : x > c.target + 1e-3f);
        }
        EXPECT_FALSE(crossed) << c.from;
        EXPECT_NEAR(x, c.target, 0.5f) << c.from;
    }
}

TEST(ScrollPhysics, RubberBandFollowsLessTheFurtherItIsPulledAndStaysWithinOneView) {
    const float view = 800.0f;
    EXPECT_EQ(scroll::rubberDelta(0.0f, view), 0.0f);
    EXPECT_NEAR(scroll::rubberDelta(1.0f, view), 0.55f, 0.01f);
    // The huge first step lets the first comparison pass, as there is no earlier step to compare
    // with.
    float previous = 0.0f, previousStep = 1e9f;
    for (float pull = 50; pull <= 20000; pull += 50) {
        const float d = scroll::rubberDelta(pull, view);
        EXPECT_GT(d, previous);
        // Equal pulls of 50 must add less and less; the small slack absorbs float rounding where
        // the curve flattens.
        EXPECT_LT(d - previous, previousStep + 1e-3f);
        EXPECT_LT(d, view);
        EXPECT_EQ(scroll::rubberDelta(-pull, view), -d);
        previousStep = d - previous;
        previous = d;
    }
    EXPECT_EQ(scroll::rubberDelta(100.0f, 0.0f), 0.0f);
}

TEST(ScrollPhysics, BoundsOffsetBringsContentBackInsideTheView) {
    struct Case {
        const char* what;
        // The expected value is the amount to add to the content. Pivot matters when content is
        // smaller than the view: 1 lines up the max edges (800 - 700 = 100), 0 the min edges (0 -
        // 20 = -20).
        float cMin, cMax, vMin, vMax, pivot, expected;
    } cases[] = {
        {"covers the view", -100, 900, 0, 800, 0.5f, 0},
        {"pulled past the min edge", 50, 1050, 0, 800, 0.5f, -50},
        {"pulled past the max edge", -300, 700, 0, 800, 0.5f, 100},
        {"small content at its place, top pivot", 500, 800, 0, 800, 1.0f, 0},
        {"small content pulled down, top pivot", 400, 700, 0, 800, 1.0f, 100},
        {"small content at its place, bottom pivot", 0, 300, 0, 800, 0.0f, 0},
        {"small content pushed up, bottom pivot", 20, 320, 0, 800, 0.0f, -20},
        {"edges exactly on the view", 0, 800, 0, 800, 0.5f, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(scroll::boundsOffset(c.cMin, c.cMax, c.vMin, c.vMax, c.pivot), c.expected) << c.what;
}

TEST(ScrollPhysics, NormalizedPositionRunsFromMinEdgeToMaxEdgeAndRoundTrips) {
    // Content 2000 long in a view of 800: 1200 of travel.
    EXPECT_FLOAT_EQ(scroll::normalizedPosition(0, 2000, 0, 800), 0.0f);
    EXPECT_FLOAT_EQ(scroll::normalizedPosition(-1200, 800, 0, 800), 1.0f);
    // The min edge lies 300 below the view's, out of 1200 of travel: 300 / 1200 = 0.25.
    EXPECT_FLOAT_EQ(scroll::normalizedPosition(-300, 1700, 0, 800), 0.25f);
    EXPECT_LT(scroll::normalizedPosition(100, 2100, 0, 800), 0.0f);  // overshooting
    for (float value : {0.0f, 0.3f, 0.5f, 1.0f, 1.2f}) {
        // For 0.5 the min edge must reach -600, so from -100 the shift is -500. The value 1.2
        // shows that overshoot is not clamped either way.
        const float shift = scroll::shiftForNormalized(-100, 1900, 0, 800, value);
        EXPECT_NEAR(scroll::normalizedPosition(-100 + shift, 1900 + shift, 0, 800), value, 1e-5f);
    }
    // Content that fits the view has nowhere to scroll to.
    EXPECT_FLOAT_EQ(scroll::normalizedPosition(0, 500, 0, 800), 0.0f);
    // Travel would be 500 - 800 = -300 here, so even a request for the far end gives no shift.
    EXPECT_FLOAT_EQ(scroll::shiftForNormalized(0, 500, 0, 800, 1.0f), 0.0f);
}
