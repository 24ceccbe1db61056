/*
 * Builds tweens for single values of UI components. The public functions differ only in the
 * accessors and end value they hand to one template, which creates the tween in the main manager.
 * The accessors run later, while the tween plays, so they reach the component through a handle and
 * do nothing to one that is gone.
 */
#include "runtime/tween/GraphicTweens.h"

#include "runtime/tween/TweenDriver.h"

#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace runtime::tweens {
namespace {

// A tween of one value of a component, read and written through a handle.
template <typename T, typename C, typename Get, typename Set>
TweenerPtr<T> onComponent(C& component, T end, float seconds, Get get, Set set) {
    Handle<C> handle(&component);
    // Must come before the tween is created: when the engine that drove the main manager is gone,
    // attaching a new one clears that manager, and a tween already made would be cleared with it.
    ensureTweensDriven();
    return TweenManager::main().to<T>([handle, get]() -> T { return handle ? get(*handle) : T{}; },
                                      [handle, set](const T& v) {
                                          if (handle) set(*handle, v);
                                      },
                                      std::move(end), seconds, componentTarget(component));
}

}  // namespace

TweenerPtr<float> fade(Graphic& graphic, float alpha, float seconds) {
    return onComponent<float>(graphic, alpha, seconds, [](Graphic& g) { return g.alpha(); },
                              [](Graphic& g, const float& a) { g.setAlpha(a); });
}

TweenerPtr<float> fade(CanvasGroup& group, float alpha, float seconds) {
    return onComponent<float>(group, alpha, seconds, [](CanvasGroup& g) { return g.alpha(); },
                              [](CanvasGroup& g, const float& a) { g.setAlpha(a); });
}

TweenerPtr<Color> color(Graphic& graphic, Color end, float seconds) {
    return onComponent<Color>(graphic, end, seconds, [](Graphic& g) { return g.color(); },
                              [](Graphic& g, const Color& c) { g.setColor(c); });
}

// The end is limited before the tween is built: with 1.5 it eases to 1 over the full time instead
// of passing 1 partway.
TweenerPtr<float> fillAmount(Image& image, float amount, float seconds) {
    return onComponent<float>(image, std::clamp(amount, 0.0f, 1.0f), seconds,
                              [](Image& i) { return i.fillAmount(); },
                              [](Image& i, const float& v) { i.setFillAmount(v); });
}

// Snapping rounds only what is written, so the interpolation itself stays fractional: 2.4 is
// passed as 2 and 2.5 as 3.
TweenerPtr<float> value(Slider& slider, float end, float seconds, bool snapping) {
    return onComponent<float>(slider, end, seconds, [](Slider& s) { return s.value(); },
                              [snapping](Slider& s, const float& v) { s.setValue(snapping ? std::round(v) : v); });
}

}  // namespace runtime::tweens
