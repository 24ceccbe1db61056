#pragma once
// Easing curves of the in-house tweening framework, in its (elapsed time t, duration d) form.
// Each is the engine's curve of the same name (runtime/tween/Ease.h) at t / d: exactly 0 at
// t = 0 and 1 at t = d, possibly outside [0, 1] in between (Back, Elastic). EaseType keeps the
// numbering that designers' data stores.
#include <functional>

namespace sudoku {

// Numbered in this order (Linear = 0), a family of in, out and in-out curves a line.
enum class EaseType {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCircle, OutCircle, InOutCircle,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

using EaseFunction = std::function<float(float t, float d)>;

struct EaseCurves {
    // The curve of a type; anything outside 1..30 gives Linear.
    static EaseFunction GetEase(EaseType type);
    static EaseFunction GetEase(int type) { return GetEase(static_cast<EaseType>(type)); }

    static float Linear(float t, float d);
    static float InQuad(float t, float d);
    static float OutQuad(float t, float d);
    static float InOutQuad(float t, float d);
    static float InCubic(float t, float d);
    static float OutCubic(float t, float d);
    static float InOutCubic(float t, float d);
    static float InQuart(float t, float d);
    static float OutQuart(float t, float d);
    static float InOutQuart(float t, float d);
    static float InQuint(float t, float d);
    static float OutQuint(float t, float d);
    static float InOutQuint(float t, float d);
    static float InSine(float t, float d);
    static float OutSine(float t, float d);
    static float InOutSine(float t, float d);
    static float InExpo(float t, float d);
    static float OutExpo(float t, float d);
    static float InOutExpo(float t, float d);
    static float InCircle(float t, float d);
    static float OutCircle(float t, float d);
    static float InOutCircle(float t, float d);
    static float InElastic(float t, float d);
    static float OutElastic(float t, float d);
    static float InOutElastic(float t, float d);
    static float InBack(float t, float d);
    static float OutBack(float t, float d);
    static float InOutBack(float t, float d);
    static float InBounce(float t, float d);
    static float OutBounce(float t, float d);
    static float InOutBounce(float t, float d);

    // With explicit shape: amplitude a and period p (Elastic), overshoot s (Back).
    static float InElastic(float t, float d, float a, float p);
    static float OutElastic(float t, float d, float a, float p);
    static float InOutElastic(float t, float d, float a, float p);
    static float InBack(float t, float d, float s);
    static float OutBack(float t, float d, float s);
    static float InOutBack(float t, float d, float s);

    // (1 - |t/d - 1|^a)^b: a two-exponent arc.
    static float PowerArc(float t, float d, float a, float b);
    // OutQuad and InQuad written as 2u - u^2 and u^2.
    static float QuadOutPoly(float t, float d);
    static float QuadInPoly(float t, float d);
};

}  // namespace sudoku
