/*
 * Checks the easing curves, which map a tween's progress from 0 to 1 onto a value that may
 * overshoot on the way. Two tables drive the tests: kAllEases lists the eases whose ends and names
 * are checked, and kCurves pairs those with a closed form to the formula they are compared with.
 * Unset and the Flash family have no entry in kCurves; they are covered by tests of their own. The
 * remaining tests fix known values and the effect of the shape parameters.
 */
#include "runtime/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

using runtime::Ease;
using runtime::evaluateEase;

constexpr double kPi = std::numbers::pi;

// Four parabolas of equal steepness, each rising to 1 where the next begins: at x = 1/2.75 the
// first gives 7.5625 / 2.75² = 1. The later ones bottom out at 0.75, 0.9375 and 0.984375, so the
// bounces get smaller. InBounce and InOutBounce below are built from this by mirroring and
// halving.
double bounceOut(double x) {
    const double n = 7.5625, d = 2.75;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) return n * std::pow(x - 1.5 / d, 2) + 0.75;
    if (x < 2.5 / d) return n * std::pow(x - 2.25 / d, 2) + 0.9375;
    return n * std::pow(x - 2.625 / d, 2) + 0.984375;
}

struct Curve {
    Ease ease;
    std::function<double(double)> reference;  // the curve's closed form, written independently
};

// Closed forms in the "polynomial of x" style, so they share no algebra with the
// shifted forms the package evaluates.
const Curve kCurves[] = {
    {Ease::Linear, [](double x) { return x; }},
    {Ease::InSine, [](double x) { return 1 - std::cos(x * kPi / 2); }},
    {Ease::OutSine, [](double x) { return std::sin(x * kPi / 2); }},
    {Ease::InOutSine, [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
    {Ease::InQuad, [](double x) { return x * x; }},
    {Ease::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
    {Ease::InOutQuad, [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {Ease::InCubic, [](double x) { return x * x * x; }},
    {Ease::OutCubic, [](double x) { return 1 - std::pow(1 - x, 3); }},
    {Ease::InOutCubic, [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {Ease::InQuart, [](double x) { return std::pow(x, 4); }},
    {Ease::OutQuart, [](double x) { return 1 - std::pow(1 - x, 4); }},
    {Ease::InOutQuart, [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {Ease::InQuint, [](double x) { return std::pow(x, 5); }},
    {Ease::OutQuint, [](double x) { return 1 - std::pow(1 - x, 5); }},
    {Ease::InOutQuint, [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {Ease::InExpo, [](double x) { return std::pow(2, 10 * x - 10); }},
    {Ease::OutExpo, [](double x) { return 1 - std::pow(2, -10 * x); }},
    {Ease::InOutExpo,
     [](double x) { return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2; }},
    {Ease::InCirc, [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {Ease::OutCirc, [](double x) { return std::sqrt(1 - std::pow(x - 1, 2)); }},
    {Ease::InOutCirc,
     [](double x) {
         // Two half-size copies of the circle arc, the second one mirrored; both give 0.5 at x =
         // 0.5, so the curve has no gap there.
         return x < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * x, 2))) / 2
                        : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    {Ease::InElastic,
     [](double x) { return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * (2 * kPi / 3)); }},
    {Ease::OutElastic, [](double x) { return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * (2 * kPi / 3)) + 1; }},
    {Ease::InOutElastic,
     [](double x) {
         // At x = 0.5 the sine's argument is (10 - 11.125) * c = -π/2, so the sine is -1 and both
         // branches give 0.5. Changing 11.125 or 4.5 alone would break the join.
         const double c = 2 * kPi / 4.5;
         return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c)) / 2
                        : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c)) / 2 + 1;
     }},
    {Ease::InBack, [](double x) { return 2.70158 * x * x * x - 1.70158 * x * x; }},
    {Ease::OutBack, [](double x) { return 1 + 2.70158 * std::pow(x - 1, 3) + 1.70158 * std::pow(x - 1, 2); }},
    {Ease::InOutBack,
     [](double x) {
         // The overshoot is enlarged for the in-out form. It cancels out in the middle: at x = 0.5
         // the first branch is ((c + 1) - c) / 2 and the second (-(c + 1) + c + 2) / 2, both 0.5.
         const double c = 1.70158 * 1.525;
         return x < 0.5 ? (std::pow(2 * x, 2) * ((c + 1) * 2 * x - c)) / 2
                        : (std::pow(2 * x - 2, 2) * ((c + 1) * (x * 2 - 2) + c) + 2) / 2;
     }},
    {Ease::InBounce, [](double x) { return 1 - bounceOut(1 - x); }},
    {Ease::OutBounce, bounceOut},
    {Ease::InOutBounce,
     [](double x) { return x < 0.5 ? (1 - bounceOut(1 - 2 * x)) / 2 : (1 + bounceOut(2 * x - 1)) / 2; }},
};

// Kept by hand: an ease added to the enum is not tested for its ends or its name until it is
// listed here.
const Ease kAllEases[] = {
    Ease::Unset,    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,
    Ease::OutQuad,  Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,
    Ease::OutQuart, Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint,   Ease::InExpo,
    Ease::OutExpo,  Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,    Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBack, Ease::OutBack,    Ease::InOutBack,    Ease::InBounce,
    Ease::OutBounce, Ease::InOutBounce, Ease::Flash,   Ease::InFlash,     Ease::OutFlash,     Ease::InOutFlash,
};

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(std::string(runtime::easeName(ease)));
        // Exact comparison is intended, although some formulas miss their ends: InExpo at 0 would
        // give 2^-10, about 0.001, and OutExpo at 1 would fall short by as much. A finished tween
        // has to land on its target precisely.
        EXPECT_EQ(evaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(ease, 1.0f), 1.0f);
        // Outside the tween's time the curve holds its ends.
        EXPECT_EQ(evaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(evaluateEase(ease, 1.5f), 1.0f);
        // Just inside the ends the value is already close to them (no jump at the end).
        EXPECT_NEAR(evaluateEase(ease, 0.99999f), 1.0f, 0.01f);
    }
}

TEST(Ease, CurvesMatchTheirClosedFormsBetweenTheEnds) {
    for (const Curve& curve : kCurves) {
        SCOPED_TRACE(std::string(runtime::easeName(curve.ease)));
        // Points inside the curve only, since at the ends the exact 0 and 1 replace what some
        // closed forms give. 0.5 is included because the in-out curves change branches there.
        for (double x : {0.05, 0.2, 0.25, 0.4, 0.5, 0.58, 0.7, 0.8, 0.95}) {
            SCOPED_TRACE(x);
            // The reference also gets x rounded to float, so both sides are evaluated at the same
            // point and the tolerance has to cover only the arithmetic.
            EXPECT_NEAR(evaluateEase(curve.ease, static_cast<float>(x)), curve.reference(static_cast<float>(x)), 2e-5);
        }
    }
}

TEST(Ease, KnownValuesAndOvershoots) {
    // 0.5 falls in the second parabola: 7.5625 * (0.5 - 1.5 / 2.75)² is 0.015625, plus 0.75.
    EXPECT_NEAR(evaluateEase(Ease::OutBounce, 0.5f), 0.765625f, 1e-6f);
    EXPECT_NEAR(evaluateEase(Ease::OutBack, 0.58f), 1.1f, 0.01f);
    // InBack is OutBack turned round, so its value at 0.42 is 1 minus OutBack's at 0.58: 1 - 1.1 =
    // -0.1.
    EXPECT_NEAR(evaluateEase(Ease::InBack, 0.42f), -0.1f, 0.01f);
    EXPECT_EQ(evaluateEase(Ease::Unset, 0.3f), evaluateEase(runtime::kDefaultEase, 0.3f));
    // Elastic swings to both sides of its end value.
    float low = 1.0f, high = 0.0f;
    for (int i = 1; i < 100; ++i) {
        const float v = evaluateEase(Ease::OutElastic, static_cast<float>(i) / 100.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GT(high, 1.2f);
    EXPECT_LT(low, 1.0f);
}

// The two parameters mean different things to each family. The first is the overshoot for Back,
// the amplitude for Elastic and the number of blinks for Flash; the second is the period for
// Elastic and the fading for Flash.
TEST(Ease, ShapeParametersChangeBackAndElastic) {
    // Without overshoot InBack is a plain cubic.
    EXPECT_NEAR(evaluateEase(Ease::InBack, 0.5f, {0.0f, 0.0f}), 0.125f, 1e-6f);
    // A larger Elastic amplitude swings further; below 1 it counts as 1.
    const float normal = evaluateEase(Ease::OutElastic, 0.1f);
    EXPECT_GT(evaluateEase(Ease::OutElastic, 0.1f, {2.0f, 0.0f}), normal);
    // The period of 0 passed here has to act as the default one, or the value could not equal
    // normal.
    EXPECT_FLOAT_EQ(evaluateEase(Ease::OutElastic, 0.1f, {0.5f, 0.0f}), normal);
    // A longer period swings fewer times about the end value.
    const auto crossings = [](runtime::EaseParams params) {
        int count = 0;
        // Starts negative because the curve begins at 0, which is 1 below its end value; the first
        // rise past the end then counts as a crossing.
        float last = -1.0f;
        for (int i = 1; i < 400; ++i) {
            const float v = evaluateEase(Ease::OutElastic, static_cast<float>(i) / 400.0f, params) - 1.0f;
            if ((v > 0) != (last > 0)) ++count;
            last = v;
        }
        return count;
    };
    // A period of 1 fits a single swing into the whole tween, which crosses the end value twice.
    EXPECT_EQ(crossings({1.0f, 1.0f}), 2);
    // By the closed form above, the default crosses where 10x - 0.75 is a multiple of 1.5: at
    // 0.075, 0.225 and so on up to 0.975, seven times. The 399 samples lie close enough together
    // to catch each one.
    EXPECT_EQ(crossings({}), 7);
}

TEST(Ease, FlashBlinksBackToTheStartBetweenItsEnds) {
    // Three blinks: the value falls back to 0 at the middle of each.
    for (float u : {1.0f / 6.0f, 0.5f, 5.0f / 6.0f})
        EXPECT_NEAR(evaluateEase(Ease::Flash, u, {3.0f, 0.0f}), 0.0f, 1e-5f) << u;
    // 2/3 is the border between the second and third blink, where the value is back on the
    // envelope; for plain Flash that is the progress itself.
    EXPECT_NEAR(evaluateEase(Ease::Flash, 2.0f / 3.0f, {3.0f, 0.0f}), 2.0f / 3.0f, 1e-5f);
    // Fading blinks do not go all the way back.
    EXPECT_GT(evaluateEase(Ease::Flash, 5.0f / 6.0f, {3.0f, 1.0f}), 0.5f);
    // The envelope shapes the way: accelerating below decelerating.
    EXPECT_LT(evaluateEase(Ease::InFlash, 0.2f, {1.0f, 0.0f}), evaluateEase(Ease::OutFlash, 0.2f, {1.0f, 0.0f}));
}

// The round trip also requires distinct names: if two eases shared one, at least one of them would
// come back as the other.
TEST(Ease, NamesRoundTripAndUnknownNamesAreRejected) {
    for (Ease ease : kAllEases) {
        const auto parsed = runtime::easeFromName(runtime::easeName(ease));
        // Ends the test before an empty optional is dereferenced below.
        ASSERT_TRUE(parsed.has_value()) << runtime::easeName(ease);
        EXPECT_EQ(*parsed, ease);
    }
    // One letter too many must be enough to fail, so a match on the beginning of a name does not
    // count.
    EXPECT_FALSE(runtime::easeFromName("OutCubicc").has_value());
    EXPECT_FALSE(runtime::easeFromName("").has_value());
}

}  // namespace
