/*
 * Adapts the engine's easing curves to functions of elapsed time and duration. The named curves
 * pass through one helper that turns the two times into a fraction and evaluates the engine's
 * curve there; the versions with explicit shape also pack their parameters. GetEase picks a
 * two-argument curve by its stored number. Nothing here keeps state, so the curves can be called
 * in any order.
 */
#include "ui/animation/EaseCurves.h"

#include <cmath>

#include "runtime/tween/Ease.h"

namespace sudoku {

namespace {
// The engine's curves at the fraction t / d of the duration; Elastic periods given in time
// units become fractions of the duration.
float at(runtime::Ease ease, float t, float d, const runtime::EaseParams& params = {}) {
    // The duration d must not be 0, since it divides. The fraction is passed on as it is, without
    // clamping t to the duration here.
    return runtime::evaluateEase(ease, t / d, params);
}
// The period is scaled like the time: with d = 2 and p = 0.6 the engine gets the period 0.3.
runtime::EaseParams elastic(float d, float a, float p) { return {a, p / d}; }
// The overshoot travels in the same first field that holds the amplitude for Elastic; the period
// stays 0.
runtime::EaseParams back(float s) { return {s, 0.0f}; }
}  // namespace

// The two-argument forms from here to InOutBounce leave the shape parameters at the engine's
// defaults.
float EaseCurves::Linear(float t, float d) { return at(runtime::Ease::Linear, t, d); }
float EaseCurves::InQuad(float t, float d) { return at(runtime::Ease::InQuad, t, d); }
float EaseCurves::OutQuad(float t, float d) { return at(runtime::Ease::OutQuad, t, d); }
float EaseCurves::InOutQuad(float t, float d) { return at(runtime::Ease::InOutQuad, t, d); }
float EaseCurves::InCubic(float t, float d) { return at(runtime::Ease::InCubic, t, d); }
float EaseCurves::OutCubic(float t, float d) { return at(runtime::Ease::OutCubic, t, d); }
float EaseCurves::InOutCubic(float t, float d) { return at(runtime::Ease::InOutCubic, t, d); }
float EaseCurves::InQuart(float t, float d) { return at(runtime::Ease::InQuart, t, d); }
float EaseCurves::OutQuart(float t, float d) { return at(runtime::Ease::OutQuart, t, d); }
float EaseCurves::InOutQuart(float t, float d) { return at(runtime::Ease::InOutQuart, t, d); }
float EaseCurves::InQuint(float t, float d) { return at(runtime::Ease::InQuint, t, d); }
float EaseCurves::OutQuint(float t, float d) { return at(runtime::Ease::OutQuint, t, d); }
float EaseCurves::InOutQuint(float t, float d) { return at(runtime::Ease::InOutQuint, t, d); }
float EaseCurves::InSine(float t, float d) { return at(runtime::Ease::InSine, t, d); }
float EaseCurves::OutSine(float t, float d) { return at(runtime::Ease::OutSine, t, d); }
float EaseCurves::InOutSine(float t, float d) { return at(runtime::Ease::InOutSine, t, d); }
float EaseCurves::InExpo(float t, float d) { return at(runtime::Ease::InExpo, t, d); }
float EaseCurves::OutExpo(float t, float d) { return at(runtime::Ease::OutExpo, t, d); }
float EaseCurves::InOutExpo(float t, float d) { return at(runtime::Ease::InOutExpo, t, d); }
float EaseCurves::InCircle(float t, float d) { return at(runtime::Ease::InCirc, t, d); }
float EaseCurves::OutCircle(float t, float d) { return at(runtime::Ease::OutCirc, t, d); }
float EaseCurves::InOutCircle(float t, float d) { return at(runtime::Ease::InOutCirc, t, d); }
float EaseCurves::InElastic(float t, float d) { return at(runtime::Ease::InElastic, t, d); }
float EaseCurves::OutElastic(float t, float d) { return at(runtime::Ease::OutElastic, t, d); }
float EaseCurves::InOutElastic(float t, float d) { return at(runtime::Ease::InOutElastic, t, d); }
float EaseCurves::InBack(float t, float d) { return at(runtime::Ease::InBack, t, d); }
float EaseCurves::OutBack(float t, float d) { return at(runtime::Ease::OutBack, t, d); }
float EaseCurves::InOutBack(float t, float d) { return at(runtime::Ease::InOutBack, t, d); }
float EaseCurves::InBounce(float t, float d) { return at(runtime::Ease::InBounce, t, d); }
float EaseCurves::OutBounce(float t, float d) { return at(runtime::Ease::OutBounce, t, d); }
float EaseCurves::InOutBounce(float t, float d) { return at(runtime::Ease::InOutBounce, t, d); }

// The Elastic overloads take p in the same unit as t and d, so a caller that changes d alone also
// changes how many swings fit in the duration.
float EaseCurves::InElastic(float t, float d, float a, float p) {
    return at(runtime::Ease::InElastic, t, d, elastic(d, a, p));
}
float EaseCurves::OutElastic(float t, float d, float a, float p) {
    return at(runtime::Ease::OutElastic, t, d, elastic(d, a, p));
}
float EaseCurves::InOutElastic(float t, float d, float a, float p) {
    return at(runtime::Ease::InOutElastic, t, d, elastic(d, a, p));
}
float EaseCurves::InBack(float t, float d, float s) { return at(runtime::Ease::InBack, t, d, back(s)); }
float EaseCurves::OutBack(float t, float d, float s) { return at(runtime::Ease::OutBack, t, d, back(s)); }
float EaseCurves::InOutBack(float t, float d, float s) { return at(runtime::Ease::InOutBack, t, d, back(s)); }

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
    // The position in the table is the EaseType number, so the order must match the enum exactly:
    // 5 is OutCubic in both. The pointer type F selects the two-argument overloads of Elastic and
    // Back.
    static constexpr F table[] = {
        &Linear,    &InQuad,     &OutQuad,     &InOutQuad,  &InCubic,  &OutCubic,    &InOutCubic, &InQuart,
        &OutQuart,  &InOutQuart, &InQuint,     &OutQuint,   &InOutQuint, &InSine,    &OutSine,    &InOutSine,
        &InExpo,    &OutExpo,    &InOutExpo,   &InCircle,   &OutCircle, &InOutCircle, &InElastic, &OutElastic,
        &InOutElastic, &InBack,  &OutBack,     &InOutBack,  &InBounce, &OutBounce,   &InOutBounce,
    };
    const int i = static_cast<int>(type);
    // Stored numbers can be out of range, so they are checked before indexing; 0 also leaves here,
    // as Linear. The bound 30 is the last index and must grow with the table.
    if (i < 1 || i > 30) return &Linear;
    return table[i];
}

}  // namespace sudoku
