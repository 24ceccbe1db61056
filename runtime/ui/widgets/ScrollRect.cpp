/*
 * Moves a content object inside a view by changing its anchored position. Drags and wheel steps
 * set the position at once; lateUpdate then springs or coasts the content while no drag is active,
 * or measures the speed of a running drag so that a release can carry on with it. calculateOffset
 * tells how far a proposed move leaves the bounds, and the movement type decides what is done
 * about it. lateUpdate ends with reportIfMoved, which raises onValueChanged on a change and stores
 * the position that the next speed measurement starts from.
 */
#include "runtime/ui/widgets/ScrollRect.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"
#include "runtime/ui/widgets/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {
// Lets one loop body serve both axes. This overload returns a reference, so assigning to at(v, 1)
// writes v.y.
float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float at(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void ScrollRect::setContent(GameObject* content) {
    content_ = Handle<GameObject>(content);
    // Without a previous state the next report only sets a new baseline: swapping the content
    // raises no event and its different position is not taken for drag speed.
    havePrevious_ = false;
}

GameObject* ScrollRect::view() const {
    if (GameObject* v = viewport_.get()) return v;
    return gameObject();
}

Rect ScrollRect::viewBounds() const {
    GameObject* v = view();
    return v ? v->rectTransform().rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    GameObject* c = content_.get();
    GameObject* v = view();
    if (!c || !v) return {};
    // Goes through world space into the view's local space, so that content with its own scale or
    // rotation can still be compared with viewBounds.
    const Affine toView = v->rectTransform().worldToLocal() * c->rectTransform().localToWorld();
    const Rect r = c->rectTransform().rect();
    // The limits start inverted so that the first corner replaces both. All four corners are
    // needed because under rotation each of them can be the outermost one.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 p : {r.min(), Vec2(r.x, r.y + r.height), r.max(), Vec2(r.x + r.width, r.y)}) {
        const Vec2 q = toView.apply(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

// The result is the correction to add on top of delta. With a view of 0..100 and content of
// -50..150, a delta of 70 puts the content at 20..220, so the offset is -20. Disabled axes stay at
// 0.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || !content_) return offset;
    const Rect vb = viewBounds();
    const Rect cb = contentBounds();
    const Vec2 pivot = content_->rectTransform().pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (!axisEnabled(axis)) continue;
        const float lo = at(cb.min(), axis) + at(delta, axis);
        const float hi = at(cb.max(), axis) + at(delta, axis);
        float o = scroll::boundsOffset(lo, hi, at(vb.min(), axis), at(vb.max(), axis), at(pivot, axis));
        // Bounds come through world transforms; rounding must not read as being out of bounds.
        if (std::fabs(o) < 1e-3f) o = 0.0f;
        at(offset, axis) = o;
    }
    return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
    const Rect vb = viewBounds();
    const Rect cb = contentBounds();
    return {scroll::normalizedPosition(cb.x, cb.x + cb.width, vb.x, vb.x + vb.width),
            scroll::normalizedPosition(cb.y, cb.y + cb.height, vb.y, vb.y + vb.height)};
}

void ScrollRect::setNormalizedPosition(Vec2 value) {
    // Each axis reports by itself, so changing both can raise onValueChanged twice, the first time
    // with only x moved.
    setNormalizedAxis(0, value.x);
    setNormalizedAxis(1, value.y);
}

void ScrollRect::setNormalizedAxis(int axis, float value) {
    GameObject* c = content_.get();
    if (!c) return;
    const Rect vb = viewBounds();
    const Rect cb = contentBounds();
    // With a view of 0..100 and content of 0..300, value 0.5 wants the content's min edge at -100,
    // a shift of -100. The value is not limited to 0..1, and a disabled axis is moved too.
    const float shift = scroll::shiftForNormalized(at(cb.min(), axis), at(cb.max(), axis), at(vb.min(), axis), at(vb.max(), axis), value);
    // The shift is in view space; the content's parent is normally the view, so it applies as is.
    Vec2 pos = c->rectTransform().anchoredPosition();
    at(pos, axis) += shift;
    c->rectTransform().setAnchoredPosition(pos);
    // Leftover speed would carry the content away from the requested place in the next lateUpdate.
    at(velocity_, axis) = 0.0f;
    reportIfMoved();
}

void ScrollRect::setContentAnchoredPosition(Vec2 position) {
    GameObject* c = content_.get();
    if (!c) return;
    RectTransform& r = c->rectTransform();
    Vec2 current = r.anchoredPosition();
    // A disabled axis keeps its present coordinate whatever the caller worked out, so callers may
    // pass both.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) r.setAnchoredPosition(position);
}

// Content moved or resized while this was disabled becomes the new baseline instead of being
// reported as a movement.
void ScrollRect::onEnable() { havePrevious_ = false; }

void ScrollRect::onDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content_) return;
    // Both starting points are kept so that onDrag can work from the whole distance travelled.
    // Adding up single steps would lose the part that the bounds or the rubber effect held back.
    pointerStartLocal_ = EventSystem::screenToLocalPoint(*view(), data.position);
    contentStartPosition_ = content_->rectTransform().anchoredPosition();
    dragging_ = true;
    scrolling_ = false;
    dragPointer_ = data.pointerId;
}

void ScrollRect::onDrag(PointerEventData& data) {
    // The pointer of the latest onBeginDrag owns the drag; another finger's moves would be
    // measured from the wrong starting point.
    if (!dragging_ || !isActiveAndEnabled() || !content_ || data.pointerId != dragPointer_) return;
    const Vec2 local = EventSystem::screenToLocalPoint(*view(), data.position);
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vec2 offset = calculateOffset(position - content_->rectTransform().anchoredPosition());
    // This puts the content exactly on the bound; Elastic then gives back a shortened overshoot.
    // Pulled 100 units too far in a 200 unit view, the offset is -100, rubberDelta returns about
    // -43, and the content ends about 43 past the bound.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect vb = viewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (at(offset, axis) != 0.0f) at(position, axis) -= scroll::rubberDelta(at(offset, axis), at(vb.size(), axis));
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& data) {
    if (data.pointerId != dragPointer_) return;
    // The velocity stays as lateUpdate last measured it, which is what lets the content coast
    // after the release.
    dragging_ = false;
    dragPointer_ = -1;
}

void ScrollRect::onScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content_) return;
    Vec2 delta = data.scrollDelta;
    // Wheel away from the user shows what is above: the content moves down.
    delta.y = -delta.y;
    // With one axis enabled, the stronger wheel component drives it, so sideways wheel motion
    // still scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        // delta.y was negated above, so this minus restores the wheel's own sign: a raw y of 1
        // gives an x of 1.
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = -delta.y;
        delta.y = 0;
    }
    Vec2 position = content_->rectTransform().anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is held back here. Elastic may overshoot by the full step, and lateUpdate pulls
    // it back.
    if (movementType == MovementType::Clamped) position += calculateOffset(position - content_->rectTransform().anchoredPosition());
    scrolling_ = true;
    setContentAnchoredPosition(position);
}

void ScrollRect::lateUpdate() {
    GameObject* c = content_.get();
    if (!c) return;
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime());
    const Vec2 offset = calculateOffset({});
    // Content at rest within its bounds needs no step. During a drag the pointer alone decides the
    // position, so spring and inertia stay out of it.
    if (!dragging_ && dt > 0.0f && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->rectTransform().anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (!axisEnabled(axis)) {
                at(velocity_, axis) = 0.0f;
                continue;
            }
            // Out of bounds the spring replaces inertia on this axis and starts from the speed the
            // content already has, so a fling runs into it without a jolt.
            if (movementType == MovementType::Elastic && at(offset, axis) != 0.0f) {
                float speed = at(velocity_, axis);
                const float target = at(position, axis) + at(offset, axis);
                // After a wheel step the spring time is tripled, 0.3 with the default elasticity
                // of 0.1, until a drag or disabling clears the flag.
                const float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
                float next = scroll::springStep(at(position, axis), target, speed, smooth, dt);
                // Close enough to show no difference: settle exactly on the bound. (The speed
                // is not cut to 0 earlier: restarting the spring from rest every frame would
                // crawl over the last pixels.)
                if (std::fabs(next - target) < 0.01f && std::fabs(speed) < scroll::kRestSpeed) {
                    next = target;
                    speed = 0.0f;
                }
                at(position, axis) = next;
                at(velocity_, axis) = speed;
            } else if (inertia) {
                // The speed is reduced before it is applied. At the default rate, 1000 units per
                // second is down to 135 after one second.
                at(velocity_, axis) = scroll::decelerate(at(velocity_, axis), decelerationRate, dt);
                at(position, axis) += at(velocity_, axis) * dt;
            } else {
                at(velocity_, axis) = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The correction is made in the same frame as the move, so coasting content stops on
            // the bound. Clearing the speed of a corrected axis keeps it from pushing against the
            // edge again in the next frame.
            const Vec2 clamp = calculateOffset(position - c->rectTransform().anchoredPosition());
            position += clamp;
            for (int axis = 0; axis < 2; ++axis)
                if (at(clamp, axis) != 0.0f) at(velocity_, axis) = 0.0f;
        }
        setContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        const Vec2 now = c->rectTransform().anchoredPosition();
        // prevPosition_ still holds the last reported place because reportIfMoved runs after this.
        // With no baseline the speed counts as 0.
        const Vec2 fresh = havePrevious_ ? (now - prevPosition_) / dt : Vec2{};
        // Blends the new speed in over several frames so that one uneven frame does not decide the
        // fling. A dt of 0.02 takes a fifth of the difference; from 0.1 on, the new speed replaces
        // the old. Holding still before letting go fades the speed the same way.
        const float k = std::min(1.0f, dt * 10.0f);
        velocity_ = velocity_ + (fresh - velocity_) * k;
    }
    reportIfMoved();
}

void ScrollRect::reportIfMoved() {
    GameObject* c = content_.get();
    if (!c) return;
    const Vec2 pos = c->rectTransform().anchoredPosition();
    const Rect vb = viewBounds();
    const Rect cb = contentBounds();
    // The bounds are compared as well because resizing the view or the content changes the
    // normalized position while the anchored one stays.
    const bool changed = !havePrevious_ || pos != prevPosition_ || vb != prevViewBounds_ || cb != prevContentBounds_;
    const bool first = !havePrevious_;
    // The new state is stored before the event is raised, so a handler that sets the position, and
    // so gets back here, is compared with the current state.
    havePrevious_ = true;
    prevPosition_ = pos;
    prevViewBounds_ = vb;
    prevContentBounds_ = cb;
    // The first sight of the content is where it starts, not a movement.
    if (changed && !first) onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::remapReferences(const CloneMap& map) {
    content_ = map.remap(content_);
    viewport_ = map.remap(viewport_);
}

}  // namespace runtime
