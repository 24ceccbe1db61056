/*
 * Checks the easing curves by sampling them as functions of elapsed time and duration. GetEase
 * turns an EaseType or a plain int into a callable, and the tests compare its results with exact
 * end values, a table of reference numbers and the highest and lowest points found by a scan.
 * Durations other than 1 are used throughout the first two tests, since a curve must depend on
 * time divided by duration and not on time alone. The last test calls the overloads with explicit
 * shape parameters directly and ties them back to the default forms.
 */
#include "ui/animation/EaseCurves.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>

namespace {

using sudoku::EaseCurves;
using sudoku::EaseType;

// Curves are numbered 0 to 30 and the loop below casts those ints to EaseType. Adding a curve
// means raising this count and adding a row to kReferences, or the size check in the reference
// test stops it.
constexpr int kCurveCount = 31;

// Reference values at u = 0.1, 0.3, 0.5, 0.7, 0.9, from the textbook forms of each curve
// (symmetric in-out halves, 1 - (1 - u)^n for the outs, the usual bounce segments).
struct Reference {
    // Each row names its curve, so the order of the rows does not matter to the comparison.
    EaseType type;
    std::array<double, 5> values;
};
// For example InOutQuad at 0.3 is 2 * 0.3 * 0.3 = 0.18, and at 0.7 it mirrors that as 1 - 0.18 =
// 0.82. OutQuart at 0.1 is 1 - 0.9^4 = 0.3439. Values below 0 or above 1 in the Elastic and Back
// rows are intended overshoot.
const Reference kReferences[] = {
        {EaseType::Linear, {0.1, 0.3, 0.5, 0.7, 0.9}},
        {EaseType::InQuad, {0.01, 0.09, 0.25, 0.49, 0.81}},
        {EaseType::OutQuad, {0.19, 0.51, 0.75, 0.91, 0.99}},
        {EaseType::InOutQuad, {0.02, 0.18, 0.5, 0.82, 0.98}},
        {EaseType::InCubic, {0.001, 0.027, 0.125, 0.343, 0.729}},
        {EaseType::OutCubic, {0.271, 0.657, 0.875, 0.973, 0.999}},
        {EaseType::InOutCubic, {0.004, 0.108, 0.5, 0.892, 0.996}},
        {EaseType::InQuart, {0.0001, 0.0081, 0.0625, 0.2401, 0.6561}},
        {EaseType::OutQuart, {0.3439, 0.7599, 0.9375, 0.9919, 0.9999}},
        {EaseType::InOutQuart, {0.0008, 0.0648, 0.5, 0.9352, 0.9992}},
        {EaseType::InQuint, {1e-05, 0.00243, 0.03125, 0.16807, 0.59049}},
        {EaseType::OutQuint, {0.40951, 0.83193, 0.96875, 0.99757, 0.99999}},
        {EaseType::InOutQuint, {0.00016, 0.03888, 0.5, 0.96112, 0.99984}},
        {EaseType::InSine, {0.0123116594, 0.108993476, 0.292893219, 0.5460095, 0.843565535}},
        {EaseType::OutSine, {0.156434465, 0.4539905, 0.707106781, 0.891006524, 0.987688341}},
        {EaseType::InOutSine, {0.0244717419, 0.206107374, 0.5, 0.793892626, 0.975528258}},
        {EaseType::InExpo, {0.001953125, 0.0078125, 0.03125, 0.125, 0.5}},
        {EaseType::OutExpo, {0.5, 0.875, 0.96875, 0.9921875, 0.998046875}},
        {EaseType::InOutExpo, {0.001953125, 0.03125, 0.5, 0.96875, 0.998046875}},
        {EaseType::InCircle, {0.00501256289, 0.0460607986, 0.133974596, 0.285857157, 0.564110106}},
        {EaseType::OutCircle, {0.435889894, 0.714142843, 0.866025404, 0.953939201, 0.994987437}},
        {EaseType::InOutCircle, {0.0101020514, 0.1, 0.5, 0.9, 0.989897949}},
        {EaseType::InElastic, {0.001953125, -0.00390625, -0.015625, 0.125, -0.25}},
        {EaseType::OutElastic, {1.25, 0.875, 1.015625, 1.00390625, 0.998046875}},
        {EaseType::InOutElastic, {0.000339156597, 0.0239388888, 0.5, 0.976061111, 0.999660843}},
        {EaseType::InBack, {-0.01431422, -0.08019954, -0.0876975, 0.09286774, 0.59117202}},
        {EaseType::OutBack, {0.40882798, 0.90713226, 1.0876975, 1.08019954, 1.01431422}},
        {EaseType::InOutBack, {-0.037518552, -0.078833484, 0.5, 1.07883348, 1.03751855}},
        {EaseType::InBounce, {0.011875, 0.069375, 0.234375, 0.319375, 0.924375}},
        {EaseType::OutBounce, {0.075625, 0.680625, 0.765625, 0.930625, 0.988125}},
        {EaseType::InOutBounce, {0.03, 0.045, 0.5, 0.955, 0.97}},
};

TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kCurveCount; ++i) {
        SCOPED_TRACE(i);
        // The end of the curve is at time d, not at 1, so 0.35 and 2.5 catch a curve that forgets
        // to divide by the duration.
        for (float d : {1.0f, 0.35f, 2.5f}) {
            auto ease = EaseCurves::GetEase(static_cast<EaseType>(i));
            EXPECT_NEAR(ease(0.0f, d), 0.0f, 1e-6f) << "d " << d;
            EXPECT_NEAR(ease(d, d), 1.0f, 1e-6f) << "d " << d;
        }
    }
    // The curves with end tests give the ends exactly.
    for (EaseType t : {EaseType::InExpo, EaseType::OutExpo, EaseType::InOutExpo, EaseType::InElastic,
                       EaseType::OutElastic, EaseType::InOutElastic})
        for (float d : {1.0f, 0.3f, 7.0f}) {
            // Exact equality matters here because the bare formula misses the ends: 2^(10 * (u -
            // 1)) at u = 0 is 2^-10, about 0.00098, and not 0.
            EXPECT_EQ(EaseCurves::GetEase(t)(0.0f, d), 0.0f);
            EXPECT_EQ(EaseCurves::GetEase(t)(d, d), 1.0f);
        }
}

TEST(EaseCurves, MatchReferenceValuesAtChosenPointsForAnyDuration) {
    // ASSERT rather than EXPECT: with a row missing, the loop below would pass without having
    // looked at that curve.
    ASSERT_EQ(std::size(kReferences), static_cast<std::size_t>(kCurveCount));
    const double points[] = {0.1, 0.3, 0.5, 0.7, 0.9};
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(static_cast<int>(r.type));
        for (float d : {1.0f, 2.5f}) {
            auto ease = EaseCurves::GetEase(r.type);
            // The points are fractions of the duration, so with d = 2.5 the point 0.3 is asked for
            // as time 0.75 and must give the same value as with d = 1.
            for (int i = 0; i < 5; ++i)
                EXPECT_NEAR(ease(static_cast<float>(points[i] * d), d), r.values[i], 3e-5) << "u " << points[i] << " d " << d;
        }
    }
}

TEST(EaseCurves, ValuesOutsideTheTableGiveLinear) {
    // 31 is the first number past the last curve and -1 the one before the first. 0 is in the list
    // as well and gives the linear curve too.
    for (int type : {31, -1, 0, 1000}) {
        SCOPED_TRACE(type);
        auto ease = EaseCurves::GetEase(type);
        EXPECT_FLOAT_EQ(ease(0.3f, 1.0f), 0.3f);
        // Time 1 of 4 is a quarter of the way, which tells time / duration apart from time itself.
        EXPECT_FLOAT_EQ(ease(1.0f, 4.0f), 0.25f);
    }
    // 30 is the last valid number, so the fallback to linear must not start one too early.
    EXPECT_FLOAT_EQ(EaseCurves::GetEase(30)(0.3f, 1.0f), EaseCurves::InOutBounce(0.3f, 1.0f));
}

// Scans the curve at 1001 evenly spaced points over a duration of 1 and returns its highest or
// lowest value, with the position in where. The resolution is 0.001, which is why callers compare
// positions with a tolerance.
float extreme(EaseType type, bool highest, float& where) {
    auto ease = EaseCurves::GetEase(type);
    // The start value lies far outside any curve's range, so the first sample always replaces it
    // and where is always set.
    float best = highest ? -1e9f : 1e9f;
    for (int i = 0; i <= 1000; ++i) {
        const float u = i / 1000.0f;
        const float v = ease(u, 1.0f);
        // The strict comparison keeps the first of several equal extremes.
        if (highest ? v > best : v < best) {
            best = v;
            where = u;
        }
    }
    return best;
}

TEST(EaseCurves, BackOvershootsAndElasticSwingsToBothSides) {
    float at = 0;
    // With the usual overshoot of 1.70158 the peak lies where the slope is zero, at u = 1 - 2 *
    // 1.70158 / (3 * 2.70158), about 0.58, and is about 1.1 high.
    EXPECT_NEAR(extreme(EaseType::OutBack, true, at), 1.1f, 0.002f);
    EXPECT_NEAR(at, 0.58f, 0.01f);
    // InBack is OutBack turned around, so its dip is as deep as the other's overshoot and sits at
    // 1 - 0.58 = 0.42.
    EXPECT_NEAR(extreme(EaseType::InBack, false, at), -0.1f, 0.002f);
    EXPECT_NEAR(at, 0.42f, 0.01f);
    // In swings about its start, Out about its end, InOut about both.
    EXPECT_LT(extreme(EaseType::InElastic, false, at), -0.3f);
    EXPECT_GT(extreme(EaseType::InElastic, true, at), 0.05f);
    EXPECT_GT(extreme(EaseType::OutElastic, true, at), 1.3f);
    EXPECT_LT(extreme(EaseType::OutElastic, false, at), 0.95f);
    EXPECT_GT(extreme(EaseType::InOutElastic, true, at), 1.1f);
    EXPECT_LT(extreme(EaseType::InOutElastic, false, at), -0.1f);
    // Half way falls in the second bounce segment: 7.5625 * (0.5 - 6/11)^2 + 0.75 = 0.015625 +
    // 0.75.
    EXPECT_NEAR(EaseCurves::OutBounce(0.5f, 1.0f), 0.765625f, 1e-6f);
}

TEST(EaseCurves, ShapeParametersAndTheExtraForms) {
    // The default shapes through the explicit overloads.
    for (float u : {0.2f, 0.5f, 0.8f}) {
        EXPECT_FLOAT_EQ(EaseCurves::OutBack(u, 1.0f, 1.70158f), EaseCurves::OutBack(u, 1.0f));
        EXPECT_FLOAT_EQ(EaseCurves::InOutBack(u, 1.0f, 1.70158f), EaseCurves::InOutBack(u, 1.0f));
        // An amplitude of 0.5 must give the same curve as the default form; it does not halve the
        // swing.
        EXPECT_NEAR(EaseCurves::OutElastic(u, 1.0f, 0.5f, 0.3f), EaseCurves::OutElastic(u, 1.0f), 1e-6f);
        // 2u - u^2 is 1 - (1 - u)^2 multiplied out, so this form also has to agree with OutQuad on
        // the next line.
        EXPECT_FLOAT_EQ(EaseCurves::QuadOutPoly(u, 1.0f), 2 * u - u * u);
        EXPECT_NEAR(EaseCurves::QuadOutPoly(u, 1.0f), EaseCurves::OutQuad(u, 1.0f), 1e-6f);
        EXPECT_NEAR(EaseCurves::QuadInPoly(u, 1.0f), EaseCurves::InQuad(u, 1.0f), 1e-6f);
    }
    // No overshoot with s = 0: OutBack becomes OutCubic.
    EXPECT_NEAR(EaseCurves::OutBack(0.4f, 1.0f, 0.0f), EaseCurves::OutCubic(0.4f, 1.0f), 1e-6f);
    // A larger amplitude swings further; the ends stay.
    float wide = 0, plain = 0;
    // Both loops of the curve are measured above the end value 1, hence the subtraction. The
    // maxima start at 0, so samples below 1 do not count.
    for (int i = 1; i < 1000; ++i) {
        const float u = i / 1000.0f;
        wide = std::max(wide, EaseCurves::OutElastic(u, 1.0f, 2.0f, 0.3f) - 1.0f);
        plain = std::max(plain, EaseCurves::OutElastic(u, 1.0f) - 1.0f);
    }
    EXPECT_GT(wide, plain * 1.5f);  // the first overshoot
    // The end tests come before the shape: even with amplitude 3 and period 0.5 the ends are
    // exactly 1 and 0.
    EXPECT_EQ(EaseCurves::InOutElastic(2.0f, 2.0f, 3.0f, 0.5f), 1.0f);
    EXPECT_EQ(EaseCurves::InElastic(0.0f, 2.0f, 3.0f, 0.5f), 0.0f);
    // PowerArc rises from 0 to 1 over the duration.
    EXPECT_FLOAT_EQ(EaseCurves::PowerArc(0.0f, 2.0f, 2.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EaseCurves::PowerArc(2.0f, 2.0f, 2.0f, 1.0f), 1.0f);
    // Time 1 of 2 is half way: 1 - 0.5^2 = 0.75, and 0.75 squared is 0.5625.
    EXPECT_FLOAT_EQ(EaseCurves::PowerArc(1.0f, 2.0f, 2.0f, 2.0f), 0.5625f);
}

}  // namespace
