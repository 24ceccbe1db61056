#pragma once
// Easing curves of the tweening package: each maps the elapsed fraction u of a tween
// (0 at its start, 1 at its end) to the fraction of the way from its start value to its
// end value. Every curve gives exactly 0 at u = 0 and exactly 1 at u = 1; in between,
// Back and Elastic overshoot.
#include <optional>
#include <string_view>

namespace runtime {

enum class Ease {
    Unset,  // the package's default ease (OutQuad) is used
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // The value blinks back towards the start `overshoot` times (default 1) on the way to
    // its end; the envelope is linear, accelerating, decelerating or both.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kBackOvershoot = 1.70158f;

// Shape parameters. `overshoot` is the Back overshoot, the Elastic amplitude (values
// below 1 count as 1) or the Flash count; empty gives the curve's default (1.70158,
// 1, 1). `period` is the Elastic period as a fraction of the duration (0 gives 0.3, or
// 0.45 for InOutElastic), or for Flash the fading of the blinks in [-1, 1] (0: every
// blink goes all the way back; 1: they fade out; -1: they grow in).
struct EaseParams {
    std::optional<float> overshoot;
    float period = 0.0f;
};

// The eased fraction at u; u outside [0, 1] is clamped.
float evaluateEase(Ease ease, float u, const EaseParams& params = {});

// Names as written in data files ("OutCubic"); unknown names give std::nullopt.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace runtime
