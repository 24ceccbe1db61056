/*
 * Maps a tween's progress from 0 to 1 onto an eased value. evaluateEase settles both ends itself
 * and passes only the progress strictly between them to curve, which picks the formula in double
 * precision; the helpers above curve hold the shapes that several eases share. Elastic, Back and
 * Flash eases also read EaseParams, where overshoot and period mean different things for each
 * family. A separate name table converts eases to and from text.
 */
#include "runtime/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace runtime {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Four parabolas of the same steepness, each starting and ending at 1 except the first, which
// rises from 0. Since n is d squared, the first reaches exactly 1 at u = 1/d; the next ones dip to
// 0.75, 0.9375 and 0.984375, so the pieces join without a jump.
double outBounce(double u) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (u < 1.0 / d) return n * u * u;
    if (u < 2.0 / d) {
        u -= 1.5 / d;
        return n * u * u + 0.75;
    }
    if (u < 2.5 / d) {
        u -= 2.25 / d;
        return n * u * u + 0.9375;
    }
    u -= 2.625 / d;
    return n * u * u + 0.984375;
}

// Elastic amplitude and phase shift: an amplitude below 1 cannot reach the end value,
// so it is raised to 1 (the phase is then a quarter period).
std::pair<double, double> elasticShape(double amplitude, double period) {
    if (amplitude < 1.0) return {1.0, period / 4.0};
    // Picks the shift at which amplitude times the sine is exactly 1, so that OutElastic starts at
    // 0 and InElastic ends at 1. For amplitude 2 and period 0.3, asin(0.5) is a twelfth of a turn,
    // giving 0.025.
    return {amplitude, period / kTwoPi * std::asin(1.0 / amplitude)};
}

// Multiplies the envelope by a blink. Here overshoot is the number of dips, rounded and at least
// 1, and period is a fade from -1 to 1: positive values make the dips shallower towards the end,
// negative ones make them shallower at the start, and 0 keeps them all full.
double flash(double envelope, double u, const EaseParams& params) {
    const double count = std::max(1.0, std::round(static_cast<double>(params.overshoot.value_or(1.0f))));
    const double fade = std::clamp(static_cast<double>(params.period), -1.0, 1.0);
    // Depth of the blink at u: 1 blinks all the way back to the start.
    const double depth = fade >= 0.0 ? 1.0 - fade * u : 1.0 + fade * (1.0 - u);
    // Is 1 at both ends and 0 in the middle of each blink: with count 2 the dips are at u = 0.25
    // and 0.75.
    const double wave = std::abs(std::cos(kPi * count * u));
    return envelope * (1.0 - depth * (1.0 - wave));
}

// Same values as the InOutQuad case: 0.25 gives 0.125 and 0.75 gives 0.875.
double inOutQuadEnvelope(double u) { return u < 0.5 ? 2.0 * u * u : 1.0 - 2.0 * (1.0 - u) * (1.0 - u); }

// Expects u strictly between 0 and 1. Some formulas miss the ends, and the Circ square roots need
// u within that range.
double curve(Ease ease, double u, const EaseParams& params) {
    switch (ease) {
        case Ease::Unset:
            // kDefaultEase must not itself be Unset, or this would recurse without end.
            return curve(kDefaultEase, u, params);
        case Ease::Linear:
            return u;
        case Ease::InSine:
            return 1.0 - std::cos(u * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(u * kPi / 2.0);
        case Ease::InOutSine:
            return -0.5 * (std::cos(kPi * u) - 1.0);
        case Ease::InQuad:
            return u * u;
        case Ease::OutQuad:
            return -u * (u - 2.0);
        case Ease::InOutQuad: {
            // The InOut cases double u so that each half runs a full curve at half height. For u =
            // 0.75, v goes from 1.5 to 0.5 and the result is 0.875.
            double v = u * 2.0;
            if (v < 1.0) return 0.5 * v * v;
            v -= 1.0;
            return -0.5 * (v * (v - 2.0) - 1.0);
        }
        case Ease::InCubic:
            return u * u * u;
        case Ease::OutCubic: {
            const double w = u - 1.0;
            return w * w * w + 1.0;
        }
        case Ease::InOutCubic: {
            double v = u * 2.0;
            if (v < 1.0) return 0.5 * v * v * v;
            v -= 2.0;
            return 0.5 * (v * v * v + 2.0);
        }
        case Ease::InQuart:
            return u * u * u * u;
        case Ease::OutQuart: {
            const double w = u - 1.0;
            // An even power loses the sign of w, so it is subtracted from 1; the odd powers in
            // OutCubic and OutQuint stay negative and are added.
            return 1.0 - w * w * w * w;
        }
        case Ease::InOutQuart: {
            double v = u * 2.0;
            if (v < 1.0) return 0.5 * v * v * v * v;
            v -= 2.0;
            return -0.5 * (v * v * v * v - 2.0);
        }
        case Ease::InQuint:
            return u * u * u * u * u;
        case Ease::OutQuint: {
            const double w = u - 1.0;
            return w * w * w * w * w + 1.0;
        }
        case Ease::InOutQuint: {
            double v = u * 2.0;
            if (v < 1.0) return 0.5 * v * v * v * v * v;
            v -= 2.0;
            return 0.5 * (v * v * v * v * v + 2.0);
        }
        case Ease::InExpo:
            // Near u = 0 this tends to 2^-10, about 0.001, rather than 0; the end check in
            // evaluateEase supplies the exact 0.
            return std::pow(2.0, 10.0 * (u - 1.0));
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * u);
        case Ease::InOutExpo: {
            const double v = u * 2.0;
            if (v < 1.0) return 0.5 * std::pow(2.0, 10.0 * (v - 1.0));
            return 0.5 * (2.0 - std::pow(2.0, -10.0 * (v - 1.0)));
        }
        case Ease::InCirc:
            // A quarter circle: u = 0.6 gives 1 - 0.8 = 0.2.
            return -(std::sqrt(1.0 - u * u) - 1.0);
        case Ease::OutCirc: {
            const double w = u - 1.0;
            return std::sqrt(1.0 - w * w);
        }
        case Ease::InOutCirc: {
            double v = u * 2.0;
            if (v < 1.0) return -0.5 * (std::sqrt(1.0 - v * v) - 1.0);
            v -= 2.0;
            return 0.5 * (std::sqrt(1.0 - v * v) + 1.0);
        }
        case Ease::InElastic: {
            // A period of 0 or less selects the default. Overshoot serves as the amplitude in the
            // elastic cases.
            const double p = params.period > 0.0f ? params.period : 0.3;
            const auto [a, s] = elasticShape(params.overshoot.value_or(1.0f), p);
            const double w = u - 1.0;
            return -(a * std::pow(2.0, 10.0 * w) * std::sin((w - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            const double p = params.period > 0.0f ? params.period : 0.3;
            const auto [a, s] = elasticShape(params.overshoot.value_or(1.0f), p);
            return a * std::pow(2.0, -10.0 * u) * std::sin((u - s) * kTwoPi / p) + 1.0;
        }
        case Ease::InOutElastic: {
            const double p = params.period > 0.0f ? params.period : 0.45;
            const auto [a, s] = elasticShape(params.overshoot.value_or(1.0f), p);
            // w runs from -1 to 1; both halves give 0.5 at w = 0, so they meet there.
            const double w = u * 2.0 - 1.0;
            const double q = std::sin((w - s) * kTwoPi / p);
            if (w < 0.0) return -0.5 * a * std::pow(2.0, 10.0 * w) * q;
            return 0.5 * a * std::pow(2.0, -10.0 * w) * q + 1.0;
        }
        case Ease::InBack: {
            const double s = params.overshoot.value_or(kBackOvershoot);
            // Stays below 0 until u passes s / (s + 1): with s = 1, u = 0.25 gives -0.03125 and
            // the curve crosses 0 at u = 0.5. An overshoot of 0 leaves a plain cubic.
            return u * u * ((s + 1.0) * u - s);
        }
        case Ease::OutBack: {
            const double s = params.overshoot.value_or(kBackOvershoot);
            const double w = u - 1.0;
            return w * w * ((s + 1.0) * w + s) + 1.0;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which shrinks its overshoot too; the larger s offsets
            // part of that.
            const double s = params.overshoot.value_or(kBackOvershoot) * 1.525;
            double v = u * 2.0;
            if (v < 1.0) return 0.5 * (v * v * ((s + 1.0) * v - s));
            v -= 2.0;
            return 0.5 * (v * v * ((s + 1.0) * v + s) + 2.0);
        }
        case Ease::InBounce:
            // OutBounce turned around in both time and value, so the small bounces come first.
            return 1.0 - outBounce(1.0 - u);
        case Ease::OutBounce:
            return outBounce(u);
        case Ease::InOutBounce:
            if (u < 0.5) return 0.5 * (1.0 - outBounce(1.0 - 2.0 * u));
            return 0.5 * outBounce(2.0 * u - 1.0) + 0.5;
        case Ease::Flash:
            // The envelope and u are passed separately: the Flash variants change how the value
            // rises, while the blinks stay evenly spaced in time.
            return flash(u, u, params);
        case Ease::InFlash:
            return flash(u * u, u, params);
        case Ease::OutFlash:
            return flash(1.0 - (1.0 - u) * (1.0 - u), u, params);
        case Ease::InOutFlash:
            return flash(inOutQuadEnvelope(u), u, params);
    }
    // Reached only for a value outside the enum, which then behaves as Linear.
    return u;
}

// Used in both directions. A new ease needs an entry here and a larger array size; without the
// entry its name cannot be parsed and easeName reports "Unset" for it.
constexpr std::array<std::pair<Ease, std::string_view>, 36> kNames{{
    {Ease::Unset, "Unset"},         {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},     {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},     {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},   {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},   {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},   {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},     {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},     {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},     {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"}, {Ease::Flash, "Flash"},
    {Ease::InFlash, "InFlash"},     {Ease::OutFlash, "OutFlash"},     {Ease::InOutFlash, "InOutFlash"},
}};

}  // namespace

float evaluateEase(Ease ease, float u, const EaseParams& params) {
    // The ends are exact for every curve, so a tween lands on its target value and
    // a yoyo lands back on its start.
    if (!(u > 0.0f)) return 0.0f;
    // Progress past the end, as from a late frame, is held at 1 and not extrapolated.
    if (u >= 1.0f) return 1.0f;
    return static_cast<float>(curve(ease, static_cast<double>(u), params));
}

// The match is exact and case-sensitive: "InQuad" is found, "inquad" gives nothing.
std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& [ease, text] : kNames)
        if (text == name) return ease;
    return std::nullopt;
}

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view easeName(Ease ease) {
    for (const auto& [value, text] : kNames)
        if (value == ease) return text;
    return "Unset";
}

}  // namespace runtime
