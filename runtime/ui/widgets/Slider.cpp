/*
 * Holds a value within two limits and shows it through the anchors of a fill and a handle object.
 * The setters for limits and rounding end in set, which limits the value, updates the visuals and
 * raises onValueChanged if the value differs. Pointer input runs the other way: a place on the
 * track becomes a share from 0 to 1, which is then mapped back onto the range.
 */
#include "runtime/ui/widgets/Slider.h"

#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {
bool reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
int axisOf(Slider::Direction d) { return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1; }
}  // namespace

float Slider::clampValue(float v) const {
    // std::clamp requires lo <= hi, so the limits are put in order first. A minimum of 10 with a
    // maximum of 0 is therefore allowed and simply runs downwards.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    if (v == value_) {
        // The same value can need a new place after a limit changed: 5 sits at 0.5 in 0..10 but at
        // 0.25 in 0..20.
        updateVisuals();
        return;
    }
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    set(value_, true);
}
void Slider::setMaxValue(float v) {
    maxValue_ = v;
    set(value_, true);
}
void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
}
void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::setFillRect(GameObject* fill) {
    fill_ = Handle<GameObject>(fill);
    updateVisuals();
}
void Slider::setHandleRect(GameObject* handle) {
    handle_ = Handle<GameObject>(handle);
    updateVisuals();
}

GameObject* Slider::track() const {
    // The handle's parent comes first because the handle's anchors are shares of it, so a pressed
    // point and the drawn handle agree.
    if (GameObject* h = handle_.get(); h && h->parent()) return h->parent();
    if (GameObject* f = fill_.get(); f && f->parent()) return f->parent();
    return gameObject();
}

void Slider::updateVisuals() {
    const int axis = axisOf(direction_);
    const float t = normalizedValue();
    if (GameObject* f = fill_.get()) {
        RectTransform& r = f->rectTransform();
        Vec2 lo{0, 0}, hi{1, 1};
        // The fill grows from the side where the value starts: with t = 0.3 it spans 0..0.3, or
        // 0.7..1 when reversed. The other axis stays at 0..1.
        if (reversed(direction_)) (axis == 0 ? lo.x : lo.y) = 1.0f - t;
        else (axis == 0 ? hi.x : hi.y) = t;
        r.setAnchors(lo, hi);
    }
    if (GameObject* h = handle_.get()) {
        RectTransform& r = h->rectTransform();
        Vec2 lo{0, 0}, hi{1, 1};
        // Both anchors meet in one point along the axis, so the handle moves with the value
        // without being stretched.
        const float at = reversed(direction_) ? 1.0f - t : t;
        if (axis == 0) lo.x = hi.x = at;
        else lo.y = hi.y = at;
        r.setAnchors(lo, hi);
    }
}

void Slider::updateFromPointer(const PointerEventData& data) {
    GameObject* t = track();
    if (!t) return;
    const Rect rect = t->rectTransform().rect();
    const Vec2 local = EventSystem::screenToLocalPoint(*t, data.position);
    const int axis = axisOf(direction_);
    const float size = axis == 0 ? rect.width : rect.height;
    if (size <= 0.0f) return;
    // Subtracting the rect's own start makes this independent of the pivot. On a track from -100
    // to 100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float share = ((axis == 0 ? local.x - rect.x : local.y - rect.y)) / size;
    share = std::clamp(share, 0.0f, 1.0f);
    if (reversed(direction_)) share = 1.0f - share;
    setNormalizedValue(share);
}

void Slider::onPointerDown(PointerEventData& data) {
    // The base call comes before the test so that the pressed state is tracked even while the
    // slider cannot be used.
    Selectable::onPointerDown(data);
    if (!isInteractable()) return;
    updateFromPointer(data);
}

void Slider::onInitializePotentialDrag(PointerEventData& data) {
    // The handle follows the finger from the first pixel.
    data.useDragThreshold = false;
}

void Slider::onDrag(PointerEventData& data) {
    // Tested on each move, so a slider that is made unusable during a drag stops following.
    if (!isInteractable()) return;
    updateFromPointer(data);
}

void Slider::remapReferences(const CloneMap& map) {
    fill_ = map.remap(fill_);
    handle_ = map.remap(handle_);
}

}  // namespace runtime
