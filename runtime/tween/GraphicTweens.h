#pragma once
// Tweens of what graphics and widgets show: fades of an image, a text (any graphic) or a
// canvas group, colours, an image's fill amount and a slider's value. Keyed on the
// component, owned by its object (tweens::kill(&object) reaches them too), and ended
// silently when the component or its object is destroyed.
#include "runtime/render/Color.h"
#include "runtime/tween/Tweens.h"

namespace runtime {

class CanvasGroup;
class Graphic;
class Image;
class Slider;

template <>
struct TweenTraits<Color> {
    static Color lerp(const Color& a, const Color& b, float f) { return runtime::lerp(a, b, f); }
    static Color add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
};

namespace tweens {

// The alpha of an image, a text or any other graphic.
TweenerPtr<float> fade(Graphic& graphic, float alpha, float seconds);
TweenerPtr<float> fade(CanvasGroup& group, float alpha, float seconds);
TweenerPtr<Color> color(Graphic& graphic, Color color, float seconds);
TweenerPtr<float> fillAmount(Image& image, float amount, float seconds);
// The slider's value, raising its value-changed event as a drag would; with snapping only
// whole numbers are passed.
TweenerPtr<float> value(Slider& slider, float value, float seconds, bool snapping = false);

}  // namespace tweens
}  // namespace runtime
