#include "ui/animation/EaseCurves.h"

#include <cmath>

namespace sudoku {

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;
float pow2(float x) { return std::pow(2.0f, x); }
}  // namespace

float EaseCurves::Linear(float t, float d) { return t / d; }
float EaseCurves::InQuad(float t, float d) {
    const float u = t / d;
    return u * u;
}
float EaseCurves::OutQuad(float t, float d) {
    const float u = t / d;
    return -(u * (u - 2.0f));
}
float EaseCurves::InOutQuad(float t, float d) {
    const float v = t / (d * 0.5f);
    if (v < 1.0f) return 0.5f * v * v;
    const float w = v - 1.0f;
    return -0.5f * (w * (w - 2.0f) - 1.0f);
}
float EaseCurves::InCubic(float t, float d) {
    const float u = t / d;
    return u * u * u;
}
float EaseCurves::OutCubic(float t, float d) {
    const float w = t / d - 1.0f;
    return w * w * w + 1.0f;
}
float EaseCurves::InOutCubic(float t, float d) {
    const float v = t / (d * 0.5f);
    if (v < 1.0f) return 0.5f * v * v * v;
    const float w = v - 2.0f;
    return 0.5f * (w * w * w + 2.0f);
}
float EaseCurves::InQuart(float t, float d) {
    const float u = t / d;
    return u * u * u * u;
}
float EaseCurves::OutQuart(float t, float d) {
    const float w = t / d - 1.0f;
    return 1.0f - w * w * w * w;
}
float EaseCurves::InOutQuart(float t, float d) {
    const float v = t / (d * 0.5f);
    if (v < 1.0f) return 0.5f * v * v * v * v;
    const float w = v - 2.0f;
    return -0.5f * (w * w * w * w - 2.0f);
}
float EaseCurves::InQuint(float t, float d) {
    const float u = t / d;
    return u * u * u * u * u;
}
float EaseCurves::OutQuint(float t, float d) {
    const float w = t / d - 1.0f;
    return w * w * w * w * w + 1.0f;
}
float EaseCurves::InOutQuint(float t, float d) {
    const float v = t / (d * 0.5f);
    if (v < 1.0f) return 0.5f * v * v * v * v * v;
    const float w = v - 2.0f;
    return 0.5f * (w * w * w * w * w + 2.0f);
}
float EaseCurves::InSine(float t, float d) { return 1.0f - std::cos(t / d * 1.5707964f); }
float EaseCurves::OutSine(float t, float d) { return std::sin(t / d * kPi * 0.5f); }
float EaseCurves::InOutSine(float t, float d) { return -0.5f * (std::cos(t * kPi / d) - 1.0f); }
float EaseCurves::InExpo(float t, float d) { return t == 0.0f ? 0.0f : pow2(10.0f * (t / d - 1.0f)); }
float EaseCurves::OutExpo(float t, float d) { return t == d ? 1.0f : 1.0f - pow2(t * -10.0f / d); }
float EaseCurves::InOutExpo(float t, float d) {
    if (t == 0.0f) return 0.0f;
    if (t == d) return 1.0f;
    const float v = t / (d * 0.5f);
    if (v < 1.0f) return 0.5f * pow2(10.0f * (v - 1.0f));
    return 0.5f * (2.0f - pow2(-10.0f * (v - 1.0f)));
}
float EaseCurves::InCircle(float t, float d) {
    const float u = t / d;
    return -(std::sqrt(1.0f - u * u) - 1.0f);
}
float EaseCurves::OutCircle(float t, float d) {
    const float w = t / d - 1.0f;
    return std::sqrt(1.0f - w * w);
}
float EaseCurves::InOutCircle(float t, float d) {
    const float v = t / (d * 0.5f);
    if (v < 1.0f) return -0.5f * (std::sqrt(1.0f - v * v) - 1.0f);
    const float w = v - 2.0f;
    return 0.5f * (std::sqrt(1.0f - w * w) + 1.0f);
}

namespace {

// Elastic swings of amplitude a, period p and phase shift s (p and s in time units).
float inElastic(float t, float d, float a, float p, float s) {
    if (t == 0.0f) return 0.0f;
    const float u = t / d;
    if (u == 1.0f) return 1.0f;
    const float w = u - 1.0f;
    return -(a * pow2(10.0f * w) * std::sin((w * d - s) * kTwoPi / p));
}
float outElastic(float t, float d, float a, float p, float s) {
    if (t == 0.0f) return 0.0f;
    const float u = t / d;
    if (u == 1.0f) return 1.0f;
    return a * pow2(-10.0f * u) * std::sin((u * d - s) * kTwoPi / p) + 1.0f;
}
float inOutElastic(float t, float d, float a, float p, float s) {
    if (t == 0.0f) return 0.0f;
    const float v = t / (d * 0.5f);
    if (v == 2.0f) return 1.0f;
    const float w = v - 1.0f;
    const float q = std::sin((w * d - s) * kTwoPi / p);
    if (v < 1.0f) return -0.5f * (a * pow2(10.0f * w) * q);
    return 0.5f * (a * pow2(-10.0f * w) * q) + 1.0f;
}

// An amplitude below 1 cannot reach the end value: it is raised to 1 and the phase is a
// quarter period. Gives the phase shift.
float elasticPhase(float& a, float p) {
    if (1.0f > a) {
        a = 1.0f;
        return p / 4.0f;
    }
    return p / kTwoPi * std::asin(1.0f / a);
}

}  // namespace

float EaseCurves::InElastic(float t, float d) {
    const float p = d * 0.3f;
    return inElastic(t, d, 1.0f, p, p / 4.0f);
}
float EaseCurves::OutElastic(float t, float d) {
    const float p = d * 0.3f;
    return outElastic(t, d, 1.0f, p, p / 4.0f);
}
float EaseCurves::InOutElastic(float t, float d) {
    const float p = d * (0.3f * 1.5f);
    return inOutElastic(t, d, 1.0f, p, p / 4.0f);
}

float EaseCurves::InElastic(float t, float d, float a, float p) {
    const float s = elasticPhase(a, p);
    return inElastic(t, d, a, p, s);
}
float EaseCurves::OutElastic(float t, float d, float a, float p) {
    const float s = elasticPhase(a, p);
    return outElastic(t, d, a, p, s);
}
float EaseCurves::InOutElastic(float t, float d, float a, float p) {
    const float s = elasticPhase(a, p);
    // This form has always given +0 rather than -0 at a zero of the swing.
    return inOutElastic(t, d, a, p, s) + 0.0f;
}

float EaseCurves::InBack(float t, float d) { return InBack(t, d, 1.70158f); }
float EaseCurves::OutBack(float t, float d) { return OutBack(t, d, 1.70158f); }
float EaseCurves::InOutBack(float t, float d) { return InOutBack(t, d, 1.70158f); }
float EaseCurves::InBack(float t, float d, float s) {
    const float u = t / d;
    return u * u * ((s + 1.0f) * u - s);
}
float EaseCurves::OutBack(float t, float d, float s) {
    const float w = t / d - 1.0f;
    return w * w * ((s + 1.0f) * w + s) + 1.0f;
}
float EaseCurves::InOutBack(float t, float d, float s) {
    const float k = s * 1.525f;
    const float v = t / (d * 0.5f);
    if (v < 1.0f) return 0.5f * (v * v * ((k + 1.0f) * v - k));
    const float w = v - 2.0f;
    return 0.5f * (w * w * ((k + 1.0f) * w + k) + 2.0f);
}

float EaseCurves::OutBounce(float t, float d) {
    float u = t / d;
    if (u < 0.36363637f) return 7.5625f * u * u;
    if (u < 0.72727275f) {
        u -= 0.54545456f;
        return 7.5625f * u * u + 0.75f;
    }
    // This bound is compared in double precision.
    if (static_cast<double>(u) < 2.5 / 2.75) {
        u -= 0.8181818f;
        return 7.5625f * u * u + 0.9375f;
    }
    u -= 0.95454544f;
    return 7.5625f * u * u + 0.984375f;
}
float EaseCurves::InBounce(float t, float d) { return 1.0f - OutBounce(d - t, d); }
float EaseCurves::InOutBounce(float t, float d) {
    if (t < d * 0.5f) return 0.5f * (1.0f - OutBounce(d - 2.0f * t, d));
    return 0.5f * OutBounce(2.0f * t - d, d) + 0.5f;
}

float EaseCurves::PowerArc(float t, float d, float a, float b) {
    return std::pow(1.0f - std::pow(std::fabs(t / d - 1.0f), a), b);
}
float EaseCurves::QuadOutPoly(float t, float d) {
    const float u = t / d;
    return 2.0f * u - u * u;
}
float EaseCurves::QuadInPoly(float t, float d) { return InQuad(t, d); }

EaseFunction EaseCurves::GetEase(EaseType type) {
    using F = float (*)(float, float);
    static constexpr F table[] = {
        &Linear,    &InQuad,     &OutQuad,     &InOutQuad,  &InCubic,  &OutCubic,    &InOutCubic, &InQuart,
        &OutQuart,  &InOutQuart, &InQuint,     &OutQuint,   &InOutQuint, &InSine,    &OutSine,    &InOutSine,
        &InExpo,    &OutExpo,    &InOutExpo,   &InCircle,   &OutCircle, &InOutCircle, &InElastic, &OutElastic,
        &InOutElastic, &InBack,  &OutBack,     &InOutBack,  &InBounce, &OutBounce,   &InOutBounce,
    };
    const int i = static_cast<int>(type);
    if (i < 1 || i > 30) return &Linear;
    return table[i];
}

}  // namespace sudoku
