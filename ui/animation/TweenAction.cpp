/*
 * Computes what the tween actions write to their targets. A constructor stores a handle to the
 * target, the duration and the end value, and fixes the start, which is either read from the
 * target or passed in by the caller. The manager then calls Apply with the eased fraction while
 * time is left and SetToEnd once it has run out, so the last write is the stored end and not a
 * rounded blend. Targets may be destroyed while an action still exists, so the handle is tested
 * before it is written through.
 */
#include "ui/animation/TweenAction.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/util/TypeName.h"
#include "ui/animation/BezierMath.h"

namespace sudoku::Tweening {

using runtime::Vec2;
using runtime::Vec3;

std::string TweenAction::TypeName() const { return runtime::typeNameOf(*this); }

// The clamp holds overshooting fractions at the ends: Lerp(10, 20, 1.2) gives 20. The vector
// versions inherit this, as they blend each component through here.
float Lerp(float a, float b, float f) { return a + (b - a) * std::clamp(f, 0.0f, 1.0f); }
Vec2 Lerp(Vec2 a, Vec2 b, float f) { return {Lerp(a.x, b.x, f), Lerp(a.y, b.y, f)}; }
Vec3 Lerp(Vec3 a, Vec3 b, float f) { return {Lerp(a.x, b.x, f), Lerp(a.y, b.y, f), Lerp(a.z, b.z, f)}; }

namespace {
// Common setup for the actions that do not go through TransformValueAction::Start.
// IsTargetDestroyed reads the self handle, so an action without it would count as destroyed on its
// first step.
template <typename A>
void init(A& action, runtime::Object& self, float duration) {
    action.self = runtime::Handle<runtime::Object>(&self);
    action.interval = duration;
}

}  // namespace

// ---- Moves ----

MoveAction::MoveAction(runtime::GameObject& target, Vec3 end, float duration) {
    // Start reaches the virtual Current() through Capture. That works only from this class's own
    // constructor body; in a base constructor the override would not be in place yet.
    Start(target, end, duration);
}
// Uses Rt() unchecked, like the other Current() methods on transforms: Capture runs after the
// handle is set, and SetStartFromCurrent asks Live() first.
Vec3 MoveAction::Current() const { return Rt()->position(); }
void MoveAction::Apply(float f) {
    if (!Rt()) return;
    const Vec3 p = Lerp(startValue, endValue, f);
    // Moves in whole units, cutting towards zero: 10.7 becomes 10 and -10.7 becomes -10. z keeps
    // its fraction. SetToEnd does not cut, so a fractional end is still reached exactly.
    Rt()->setPosition({std::trunc(p.x), std::trunc(p.y), p.z});
}
void MoveAction::SetToEnd() {
    if (Rt()) Rt()->setPosition(endValue);
}

AnchorMoveAction::AnchorMoveAction(runtime::GameObject& target, Vec2 end, float duration) {
    Start(target, end, duration);
}
Vec2 AnchorMoveAction::Current() const { return Rt()->anchoredPosition(); }
void AnchorMoveAction::Apply(float f) {
    if (!Rt()) return;
    const Vec2 v = Lerp(startValue, endValue, f);
    // Whole units while moving, as in MoveAction; only SetToEnd can leave a fraction.
    Rt()->setAnchoredPosition({std::trunc(v.x), std::trunc(v.y)});
}
void AnchorMoveAction::SetToEnd() {
    if (Rt()) Rt()->setAnchoredPosition(endValue);
}

AnchorMoveXAction::AnchorMoveXAction(runtime::GameObject& target, float end, float duration) {
    Start(target, end, duration);
}
float AnchorMoveXAction::Current() const { return Rt()->anchoredPosition().x; }
void AnchorMoveXAction::Apply(float f) {
    // y is read again on each step, so something else may move it during the tween. x is not cut
    // to whole units here.
    if (Rt()) Rt()->setAnchoredPosition({Lerp(startValue, endValue, f), Rt()->anchoredPosition().y});
}
void AnchorMoveXAction::SetToEnd() {
    if (Rt()) Rt()->setAnchoredPosition({endValue, Rt()->anchoredPosition().y});
}

// ---- Scale ----

ScaleAction::ScaleAction(runtime::GameObject& target, Vec3 end, float duration) {
    Start(target, end, duration);
}
Vec3 ScaleAction::Current() const { return Rt()->localScale(); }
void ScaleAction::Apply(float f) {
    if (Rt()) Rt()->setLocalScale(Lerp(startValue, endValue, f));
}
void ScaleAction::SetToEnd() {
    if (Rt()) Rt()->setLocalScale(endValue);
}

ScaleXAction::ScaleXAction(runtime::GameObject& target, float end, float duration) {
    Start(target, end, duration);
}
float ScaleXAction::Current() const { return Rt()->localScale().x; }
void ScaleXAction::Apply(float f) {
    if (!Rt()) return;
    // y and z are taken from the current scale, not from the start, so changes made to them
    // meanwhile survive.
    const Vec3 s = Rt()->localScale();
    Rt()->setLocalScale({Lerp(startValue, endValue, f), s.y, s.z});
}
void ScaleXAction::SetToEnd() {
    if (!Rt()) return;
    const Vec3 s = Rt()->localScale();
    Rt()->setLocalScale({endValue, s.y, s.z});
}

// ---- Rotation ----
// Euler angles turn about z first, then x, then y.

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Quaternion product: the result turns by b first and then by a, so the order of the arguments
// matters.
Rotation mul(const Rotation& a, const Rotation& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// fmod keeps the sign of its input, hence the added turn for negatives: 450 gives 90, and -90
// gives 270.
float wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    return d;
}

// World angles of a transform: x and y are its own, z adds up the tree.
Vec3 worldEuler(const runtime::RectTransform& rt) {
    const Vec3 local = rt.localRotation();
    return {local.x, local.y, rt.worldRotationZ()};
}
// Inverse of worldEuler: the parent's z is taken off again. A world z of 90 under a parent turned
// by 30 is stored as a local 60.
void setWorldEuler(runtime::RectTransform& rt, Vec3 world) {
    const float parentZ = rt.parent() ? rt.parent()->worldRotationZ() : 0.0f;
    rt.setLocalRotation({world.x, world.y, world.z - parentZ});
}
}  // namespace

Rotation Rotation::FromEuler(Vec3 degrees) {
    const auto axis = [](float deg, int which) {
        // A quaternion holds the half angle: 90 degrees about z gives z = w = 0.707.
        const float h = deg * kDeg * 0.5f;
        Rotation r{0, 0, 0, std::cos(h)};
        (which == 0 ? r.x : which == 1 ? r.y : r.z) = std::sin(h);
        return r;
    };
    // mul applies its right operand first, so this product turns about z, then x, then y. ToEuler
    // assumes the same order; change both together.
    return mul(mul(axis(degrees.y, 1), axis(degrees.x, 0)), axis(degrees.z, 2));
}

Vec3 Rotation::ToEuler() const {
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sx = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    const float ex = std::asin(sx);
    const float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    const float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    return {wrap360(ex / kDeg), wrap360(ey / kDeg), wrap360(ez / kDeg)};
}

// q and -q are the same rotation, so b is negated when the dot product is negative. From 0 to 270
// degrees about z the dot is cos 135 = -0.707, and the halfway point is 315, not 135.
Rotation Rotation::Nlerp(const Rotation& a, const Rotation& b, float f) {
    f = std::clamp(f, 0.0f, 1.0f);
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float sign = dot < 0 ? -1.0f : 1.0f;
    Rotation r{a.x + (sign * b.x - a.x) * f, a.y + (sign * b.y - a.y) * f, a.z + (sign * b.z - a.z) * f,
               a.w + (sign * b.w - a.w) * f};
    const float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    // A zero length cannot be divided by; such a result is returned as it is.
    if (len > 0) {
        r.x /= len;
        r.y /= len;
        r.z /= len;
        r.w /= len;
    }
    return r;
}

// The end is kept as a quaternion, so full turns are lost: an end of 360 degrees about z is the
// same as 0. RotateZAction keeps them.
RotateAction::RotateAction(runtime::GameObject& target, Vec3 endEuler, float duration) {
    Start(target, Rotation::FromEuler(endEuler), duration);
}
Rotation RotateAction::Current() const { return Rotation::FromEuler(worldEuler(*Rt())); }
void RotateAction::Apply(float f) {
    // The angles written come from ToEuler and are wrapped, so a z of -90 is written as 270.
    if (Rt()) setWorldEuler(*Rt(), Rotation::Nlerp(startValue, endValue, f).ToEuler());
}
void RotateAction::SetToEnd() {
    if (Rt()) setWorldEuler(*Rt(), endValue.ToEuler());
}

RotateZAction::RotateZAction(runtime::GameObject& target, float endZ, float duration) {
    Start(target, endZ, duration);
}
float RotateZAction::Current() const { return worldEuler(*Rt()).z; }
void RotateZAction::Apply(float f) {
    if (!Rt()) return;
    const Vec3 e = worldEuler(*Rt());
    // Blends plain degrees without wrapping: 0 to 720 makes two full turns, and 350 to 10 runs
    // backwards through 180.
    setWorldEuler(*Rt(), {e.x, e.y, Lerp(startValue, endValue, f)});
}
void RotateZAction::SetToEnd() {
    if (!Rt()) return;
    const Vec3 e = worldEuler(*Rt());
    setWorldEuler(*Rt(), {e.x, e.y, endValue});
}

// ---- Fill and fade ----

FillAmountAction::FillAmountAction(runtime::Image& target, float end, float duration) {
    init(*this, target, duration);
    // Must be set before Capture, which reads the start value through this handle.
    image = runtime::Handle<runtime::Image>(&target);
    endValue = end;
    Capture();
}
float FillAmountAction::Current() const { return image->fillAmount(); }
void FillAmountAction::Apply(float f) {
    if (image) image->setFillAmount(Lerp(startValue, endValue, f));
}
void FillAmountAction::SetToEnd() {
    if (image) image->setFillAmount(endValue);
}

FadeAction::FadeAction(runtime::CanvasGroup& target, float end, float duration) {
    init(*this, target, duration);
    canvasGroup = runtime::Handle<runtime::CanvasGroup>(&target);
    endValue = std::clamp(end, 0.0f, 1.0f);
    // The start is read straight from the target, since this class has no Capture.
    originValue = startValue = target.alpha();
}
void FadeAction::Apply(float f) {
    if (canvasGroup) canvasGroup->setAlpha(Lerp(startValue, endValue, f));
}
void FadeAction::SetToEnd() {
    if (canvasGroup) canvasGroup->setAlpha(endValue);
}
void FadeAction::SetStartFromCurrent(bool fromCurrent) {
    if (fromCurrent) {
        // With the group gone the old start value stays, and only the flag changes.
        if (canvasGroup) startValue = canvasGroup->alpha();
    } else {
        startValue = originValue;
    }
    isFromCurValueStart = fromCurrent;
}

// ---- Bezier paths ----

namespace {
// A path point as a position (the plane lies at z = 0) and back.
Vec3 asPosition(Vec2 p) { return {p.x, p.y, 0.0f}; }
Vec3 asPosition(Vec3 p) { return p; }
template <typename V>
V fromPosition(Vec3 p) {
    // if constexpr drops the branch whose type would not match V; the plane version loses z here.
    if constexpr (std::is_same_v<V, Vec2>) return p.xy();
    else return p;
}
}  // namespace

template <typename V>
BezierPathAction<V>::BezierPathAction(runtime::GameObject& target, V start, V end, std::vector<V>& controlPoints,
                                      float duration) {
    init(*this, target, duration);
    movePoint = target.handle();
    // With one control point C the list becomes start, C, end. pointList is a copy of that, so
    // later changes to the caller's list do not bend this path.
    controlPoints.insert(controlPoints.begin(), start);
    controlPoints.push_back(end);
    pointList = controlPoints;
    originStartPoint = start;
    endPoint = end;
}
template <typename V>
void BezierPathAction<V>::Apply(float f) {
    if (movePoint) movePoint->rectTransform().setPosition(asPosition(BezierMath::BezierPoint(pointList, f)));
}
template <typename V>
void BezierPathAction<V>::SetToEnd() {
    if (movePoint) movePoint->rectTransform().setPosition(asPosition(endPoint));
}
template <typename V>
void BezierPathAction<V>::SetStartFromCurrent(bool fromCurrent) {
    if (fromCurrent == isFromCurValueStart) return;
    if (fromCurrent) {
        // Only the first point moves; the other points stay, so the curve changes shape. front()
        // is valid because the constructor put at least two points in the list.
        if (movePoint) pointList.front() = fromPosition<V>(movePoint->rectTransform().position());
    } else {
        pointList.front() = originStartPoint;
    }
    isFromCurValueStart = fromCurrent;
}

// The member bodies are in this .cpp, so the two versions used by BezierPath2Action and
// BezierPath3Action are instantiated here. Another point type needs its own line.
template class BezierPathAction<Vec2>;
template class BezierPathAction<Vec3>;

// ---- Values and bounces ----

Vector2ValueAction::Vector2ValueAction(BaseHasVector2Action& target, Vec2 from, Vec2 to, float duration) {
    init(*this, target, duration);
    t = runtime::Handle<BaseHasVector2Action>(&target);
    endValue = to;
    // The target can only be written to, through SetPos, so the start comes from the caller and
    // curValue remembers what was last applied.
    originValue = startValue = curValue = from;
}
void Vector2ValueAction::Apply(float f) {
    const Vec2 v = Lerp(startValue, endValue, f);
    curValue = v;
    if (t) t->SetPos(v);
}
void Vector2ValueAction::SetToEnd() {
    if (t) t->SetPos(endValue);
}
void Vector2ValueAction::SetStartFromCurrent(bool fromCurrent) {
    startValue = fromCurrent ? curValue : originValue;
    isFromCurValueStart = fromCurrent;
}

// Does not move the object: it stays where it is until the first step, even if that is not `from`.
AnchoredYAction::AnchoredYAction(runtime::GameObject& target, float from, float to, float duration) {
    init(*this, target, duration);
    t = target.handle();
    endValue = to;
    originValue = from;
    distance = to - from;
}
void AnchoredYAction::SetToEnd() {
    if (t) SetY(endValue);
}
// Callers test t first. The current x is kept, so a sideways move can run at the same time.
void AnchoredYAction::SetY(float y) {
    runtime::RectTransform& rt = t->rectTransform();
    rt.setAnchoredPosition({rt.anchoredPosition().x, y});
}

WobbleYAction::WobbleYAction(runtime::GameObject& target, float from, float to, float duration)
    : AnchoredYAction(target, from, to, duration), amplitude((to - from) / 5.0f) {}
// From 0 to 100 the amplitude is 20. At f = 0.25 the sine is 1 and the divisor about 0.40, so y is
// about 50 + 25 = 75; at f = 0.5 the sine is 0 and y is 50.
void WobbleYAction::Apply(float f) {
    if (!t) return;
    // At (and, for curves that dip below it, before) the start the quotient is taken as 0:
    // a negative base has no real power.
    const float quotient =
        f > 0.0f ? amplitude * std::sin(2.0f * std::numbers::pi_v<float> * f) / std::pow(f, std::pow(f, 0.3f)) : 0.0f;
    SetY(quotient + originValue + Lerp(0.0f, distance, f));
}

void DropYAction::Apply(float f) {
    // From 100 to 0, f = 0.5 gives 100 - 100 x 0.25 = 75. Nothing is clamped, so a fraction above
    // 1 goes past the end.
    if (t) SetY(originValue + distance * f * f);
}

}  // namespace sudoku::Tweening
