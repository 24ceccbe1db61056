/*
 * Computes rectangles and transforms from anchors, pivot, size and local placement, resolving each
 * object against its parent up to the scene's root rectangle. Sizes flow down through parentRect,
 * anchorRect and rect; placements flow through localPosition, localToParent and localToWorld. rect
 * and localToWorld keep their last result with the generation it was computed in, and the static
 * counters are shared by all transforms. A write to a layout field therefore has to bump the
 * matching counter, or stale results are returned.
 */
#include "runtime/core/RectTransform.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

// The right-hand map acts first. Moving by 10 times scaling by 2 takes x = 3 to 2 * 3 + 10 = 16.
Affine Affine::operator*(const Affine& r) const {
    Affine o;
    o.a = a * r.a + c * r.b;
    o.b = b * r.a + d * r.b;
    o.c = a * r.c + c * r.d;
    o.d = b * r.c + d * r.d;
    o.tx = a * r.tx + c * r.ty + tx;
    o.ty = b * r.tx + d * r.ty + ty;
    o.tz = r.tz + tz;
    return o;
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A zero scale on either axis flattens the map and leaves no inverse; the identity is returned
    // in place of a division by almost zero.
    if (std::fabs(det) < 1e-12f) return Affine{};
    Affine o;
    o.a = d / det;
    o.b = -b / det;
    o.c = -c / det;
    o.d = a / det;
    // The translation is undone in the already inverted axes. For scale 2 and tx 10, a becomes 0.5
    // and tx -5, so 16 maps back to 3.
    o.tx = -(o.a * tx + o.c * ty);
    o.ty = -(o.b * tx + o.d * ty);
    o.tz = -tz;
    return o;
}

Affine Affine::trs(Vec3 t, float degreesZ, Vec2 s) {
    const float rad = degreesZ * std::numbers::pi_v<float> / 180.0f;
    // Exact values for the quarter turns keep layouts free of rounding noise.
    float cs = std::cos(rad), sn = std::sin(rad);
    // fmod gives zero for negative and larger multiples too, such as -90 or 450.
    if (std::fmod(degreesZ, 90.0f) == 0.0f) {
        cs = std::round(cs);
        sn = std::round(sn);
    }
    Affine m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    m.tz = t.z;
    return m;
}

RectTransform* RectTransform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->rectTransform() : nullptr;
}

// A parent's rectangle is relative to its pivot: 200 by 100 with a centred pivot is (-100, -50,
// 200, 100). The root rectangle is used as the scene gives it.
Rect RectTransform::parentRect() const {
    if (RectTransform* p = parent()) return p->rect();
    return owner_->scene().rootRect();
}

// Anchors 0.25 to 0.75 on both axes of the parent (-100, -50, 200, 100) give the corners (-50,
// -25) and (50, 25). Equal anchors give a region of size zero, so sizeDelta alone is then the
// size.
Rect RectTransform::anchorRect() const {
    const Rect p = parentRect();
    const Vec2 lo = p.min() + Vec2::scale(p.size(), anchorMin_);
    const Vec2 hi = p.min() + Vec2::scale(p.size(), anchorMax_);
    return Rect::fromMinMax(lo, hi);
}

Rect RectTransform::rect() const {
    const std::uint64_t now = sizingGeneration_.load(std::memory_order_relaxed);
    // The stored generation starts at 0 and the counter at 1, so the first call always computes.
    if (rectGeneration_ == now) return rectCache_;
    const Vec2 size = anchorRect().size() + sizeDelta_;
    // With an anchor region of 100 by 50, a sizeDelta of (20, -10) and a centred pivot, the result
    // is (-60, -20, 120, 40).
    rectCache_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectGeneration_ = now;
    return rectCache_;
}

void RectTransform::setOffsetMin(Vec2 v) {
    // Moves the lower-left corner and leaves the upper-right one in place. With size 100, pivot
    // 0.5 and position 0, going from -50 to -30 gives size 80 and position 10, and offsetMax stays
    // at 50.
    const Vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vec2::scale(offset, Vec2(1, 1) - pivot_);
    sizingChanged();
}

void RectTransform::setOffsetMax(Vec2 v) {
    // The mirror case: the pivot moves by its own fraction of the growth, which keeps offsetMin
    // where it was.
    const Vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2::scale(offset, pivot_);
    sizingChanged();
}

// Takes off what the anchors already contribute. For a parent 200 wide with anchors 0 and 1, a
// size of 150 stores a sizeDelta of -50.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const Vec2 parentSize = parentRect().size();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    sizingChanged();
}

Vec3 RectTransform::localPosition() const {
    const Rect a = anchorRect();
    const Vec2 ref = Vec2::lerp(a.min(), a.max(), pivot_);
    return Vec3(ref + anchoredPosition_, localZ_);
}

// Inverts localPosition by storing the distance from the same reference point. Only the placement
// counter moves, so cached rectangles stay valid.
void RectTransform::setLocalPosition(Vec3 p) {
    const Rect a = anchorRect();
    const Vec2 ref = Vec2::lerp(a.min(), a.max(), pivot_);
    changePlacement(anchoredPosition_, p.xy() - ref);
    if (localZ_ != p.z) {
        localZ_ = p.z;
        placementChanged();
    }
}

Affine RectTransform::localToParent() const {
    return Affine::trs(localPosition(), localRotation_.z, localScale_.xy());
}

Affine RectTransform::localToWorld() const {
    const std::uint64_t now = placementGeneration_.load(std::memory_order_relaxed);
    if (worldGeneration_ == now) return worldCache_;
    const Affine local = localToParent();
    // The local map acts first, then the parent's. The recursion refreshes the cache of every
    // ancestor on the way, so siblings asked later in the same generation stop at their parent.
    worldCache_ = parent() ? parent()->localToWorld() * local : local;
    worldGeneration_ = now;
    return worldCache_;
}

// The object's own turn and scale act about the pivot and cannot move it, so the parent's map is
// enough.
Vec3 RectTransform::position() const {
    if (RectTransform* p = parent()) return p->localToWorld().apply(localPosition());
    return localPosition();
}

void RectTransform::setPosition(Vec3 world) {
    if (RectTransform* p = parent())
        setLocalPosition(p->worldToLocal().apply(world));
    else
        setLocalPosition(world);
}

// Multiplies the factors axis by axis; turns between the levels do not enter into it.
Vec2 RectTransform::lossyScale() const {
    Vec2 s = localScale_.xy();
    for (RectTransform* p = parent(); p; p = p->parent()) s = Vec2::scale(s, p->localScale_.xy());
    return s;
}

// A plain sum of degrees, not wrapped: 270 under 180 reads 450.
float RectTransform::worldRotationZ() const {
    float r = localRotation_.z;
    for (RectTransform* p = parent(); p; p = p->parent()) r += p->localRotation_.z;
    return r;
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    const Affine m = localToWorld();
    return {m.apply(Vec3(r.x, r.y)), m.apply(Vec3(r.x, r.y + r.height)),
            m.apply(Vec3(r.x + r.width, r.y + r.height)), m.apply(Vec3(r.x + r.width, r.y))};
}

Rect RectTransform::rectInParent() const {
    const Rect r = rect();
    const Affine m = localToParent();
    const Vec2 c[4] = {m.apply(Vec2(r.x, r.y)), m.apply(Vec2(r.x, r.y + r.height)),
                       m.apply(Vec2(r.x + r.width, r.y + r.height)), m.apply(Vec2(r.x + r.width, r.y))};
    // The corners have to be compared one by one, since a turn can make any of them the lowest. A
    // 100 by 40 rectangle turned 90 degrees at scale 1 gives bounds of 40 by 100.
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

Rect RectTransform::worldBounds() const {
    const auto c = worldCorners();
    Vec2 lo = c[0].xy(), hi = c[0].xy();
    for (const Vec3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

void RectTransform::copyValuesFrom(const RectTransform& o) {
    anchorMin_ = o.anchorMin_;
    anchorMax_ = o.anchorMax_;
    pivot_ = o.pivot_;
    anchoredPosition_ = o.anchoredPosition_;
    sizeDelta_ = o.sizeDelta_;
    localZ_ = o.localZ_;
    localScale_ = o.localScale_;
    localRotation_ = o.localRotation_;
    // The fields were written directly, past changeSizing and changePlacement, so the counters are
    // bumped here. The caches and the owner are not copied.
    sizingChanged();
}

}  // namespace runtime
