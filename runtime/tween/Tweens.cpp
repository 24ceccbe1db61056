/*
 * Builds the ready-made tweens by wrapping a property of an object in a getter and a setter and
 * registering the result with the main manager. Most transform shortcuts pass through
 * onTransform(), and the single-axis ones reach it through onAxis(). Tweens whose start or end
 * depends on the object's state at start time finish their values in a setPrepare() hook, which
 * runs after the getter has been read. The control functions at the end forward to the same
 * manager.
 */
#include "runtime/tween/Tweens.h"

#include "runtime/tween/TweenDriver.h"

#include <cmath>
#include <memory>

namespace runtime::tweens {
namespace {

TweenManager& manager() {
    ensureTweensDriven();
    return TweenManager::main();
}

float snap(float v) { return std::round(v); }

// The angle equal to `to` (modulo full turns) that is nearest to `from`.
float nearest(float from, float to) {
    // fmod keeps the sign of its first argument, so delta lies strictly between -360 and 360 and
    // one correction is enough to bring it within half a turn. For from = 10 and to = 350, delta
    // is 340, then -20, and the result is -10. A difference of exactly 180 keeps its direction.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta;
}

// Runs once the start angles are known and rewrites them, or the end, in place. Turning from 350
// to 10 in Fast mode moves the start to -10, so the object turns 20 degrees forward rather than
// 340 back. FastBeyond360 changes nothing, so 0 to 720 makes two full turns. The add modes turn a
// start of 30 and a given 90 into an end of 120.
void prepareRotation(RotateMode mode, Vec3& start, Vec3& end) {
    switch (mode) {
        case RotateMode::Fast:
            // The start moves to its equal angle nearest the end, so the turn is short and
            // still lands on the angles asked for.
            start = {nearest(end.x, start.x), nearest(end.y, start.y), nearest(end.z, start.z)};
            break;
        case RotateMode::FastBeyond360:
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            end = start + end;
            break;
    }
}

// A transform tween: reads and writes through a handle, so a destroyed object is skipped
// even before the manager notices.
template <typename T, typename Get, typename Set>
TweenerPtr<T> onTransform(GameObject& object, T end, float seconds, Get get, Set set) {
    Handle<GameObject> handle(&object);
    return manager().to<T>([handle, get]() -> T { return handle ? get(handle->rectTransform()) : T{}; },
                           [handle, set](const T& v) {
                               if (handle) set(handle->rectTransform(), v);
                           },
                           std::move(end), seconds, transformTarget(object));
}

// A tween of one axis of a vector property (read with get, written back whole with set),
// rounded to whole units when snapping.
template <typename V, typename Get, typename Set>
TweenerPtr<float> onAxis(GameObject& object, float end, float seconds, float V::*axis, bool snapping, Get get, Set set) {
    return onTransform<float>(
        object, end, seconds, [get, axis](RectTransform& t) { return get(t).*axis; },
        [get, set, axis, snapping](RectTransform& t, const float& v) {
            // Reads the whole vector again at every step and replaces one component, so the other
            // axes keep whatever else has written to them. This lets an x tween and a y tween run
            // on the same object together.
            V p = get(t);
            // Only the written value is rounded. The tween interpolates between its stored start
            // and end and does not read the position back at each step, so rounding errors do not
            // build up.
            p.*axis = snapping ? snap(v) : v;
            set(t, p);
        });
}

Vec3 worldPositionOf(RectTransform& t) { return t.position(); }
void setWorldPosition(RectTransform& t, const Vec3& v) { t.setPosition(v); }
Vec3 localPositionOf(RectTransform& t) { return t.localPosition(); }
void setLocalPosition(RectTransform& t, const Vec3& v) { t.setLocalPosition(v); }
Vec2 anchoredPositionOf(RectTransform& t) { return t.anchoredPosition(); }
void setAnchoredPosition(RectTransform& t, const Vec2& v) { t.setAnchoredPosition(v); }
Vec3 localScaleOf(RectTransform& t) { return t.localScale(); }
void setLocalScale(RectTransform& t, const Vec3& v) { t.setLocalScale(v); }

Vec3 snapXY(const Vec3& v, bool snapping) { return snapping ? Vec3(snap(v.x), snap(v.y), v.z) : v; }

}  // namespace

void ensureDriven() { ensureTweensDriven(); }

SequencePtr sequence() { return manager().sequence(); }

SequencePtr sequence(GameObject& owner) {
    Handle<GameObject> handle(&owner);
    // The object serves as both the key and the owner, so kill(&owner) finds the sequence, while
    // the handle reports when the object is gone.
    return manager().sequence({&owner, [handle] { return static_cast<bool>(handle); }, &owner});
}

SequencePtr delayedCall(float seconds, Tween::Callback callback, bool unscaled) {
    // No target is set, so control by target does not reach this call; keep the returned sequence
    // to cancel it.
    return manager().delayedCall(seconds, std::move(callback), unscaled);
}

TweenTarget transformTarget(GameObject& object) {
    Handle<GameObject> handle(&object);
    return {&object.rectTransform(), [handle] { return static_cast<bool>(handle); }, &object};
}

TweenTarget componentTarget(Component& component) {
    Handle<Component> handle(&component);
    return {&component, [handle] { return static_cast<bool>(handle); }, component.gameObject()};
}

TweenerPtr<Vec3> move(GameObject& object, Vec3 world, float seconds, bool snapping) {
    // Writes all three components at each step, so unlike moveX() and moveY() it overrides other
    // movement of the object while it runs.
    return onTransform<Vec3>(object, world, seconds, worldPositionOf,
                             [snapping](RectTransform& t, const Vec3& v) { t.setPosition(snapXY(v, snapping)); });
}

TweenerPtr<float> moveX(GameObject& object, float worldX, float seconds, bool snapping) {
    return onAxis(object, worldX, seconds, &Vec3::x, snapping, worldPositionOf, setWorldPosition);
}

TweenerPtr<float> moveY(GameObject& object, float worldY, float seconds, bool snapping) {
    return onAxis(object, worldY, seconds, &Vec3::y, snapping, worldPositionOf, setWorldPosition);
}

TweenerPtr<Vec3> localMove(GameObject& object, Vec3 local, float seconds, bool snapping) {
    return onTransform<Vec3>(object, local, seconds, localPositionOf,
                             [snapping](RectTransform& t, const Vec3& v) { t.setLocalPosition(snapXY(v, snapping)); });
}

TweenerPtr<float> localMoveX(GameObject& object, float x, float seconds, bool snapping) {
    return onAxis(object, x, seconds, &Vec3::x, snapping, localPositionOf, setLocalPosition);
}

TweenerPtr<float> localMoveY(GameObject& object, float y, float seconds, bool snapping) {
    return onAxis(object, y, seconds, &Vec3::y, snapping, localPositionOf, setLocalPosition);
}

TweenerPtr<Vec2> anchorPos(GameObject& object, Vec2 anchored, float seconds, bool snapping) {
    return onTransform<Vec2>(object, anchored, seconds, [](RectTransform& t) { return t.anchoredPosition(); },
                             [snapping](RectTransform& t, const Vec2& v) {
                                 t.setAnchoredPosition(snapping ? Vec2(snap(v.x), snap(v.y)) : v);
                             });
}

TweenerPtr<float> anchorPosX(GameObject& object, float x, float seconds, bool snapping) {
    return onAxis(object, x, seconds, &Vec2::x, snapping, anchoredPositionOf, setAnchoredPosition);
}

TweenerPtr<float> anchorPosY(GameObject& object, float y, float seconds, bool snapping) {
    return onAxis(object, y, seconds, &Vec2::y, snapping, anchoredPositionOf, setAnchoredPosition);
}

TweenerPtr<Vec2> sizeDelta(GameObject& object, Vec2 size, float seconds) {
    return onTransform<Vec2>(object, size, seconds, [](RectTransform& t) { return t.sizeDelta(); },
                             [](RectTransform& t, const Vec2& v) { t.setSizeDelta(v); });
}

TweenerPtr<Vec3> blendableLocalMoveBy(GameObject& object, Vec3 offset, float seconds) {
    // The tween runs an offset from 0 to `offset`; each step adds what changed since the last.
    auto applied = std::make_shared<Vec3>();
    Handle<GameObject> handle(&object);
    auto tween = manager().to<Vec3>(
        [applied] { return *applied; },
        [handle, applied](const Vec3& v) {
            if (!handle) return;
            RectTransform& t = handle->rectTransform();
            // `applied` remembers how much of the offset is already in the position. If v goes
            // from 4 to 7, only 3 is added, and changes made by others in between survive. If v
            // falls back, the difference is negative and takes away only this tween's own share.
            t.setLocalPosition(t.localPosition() + (v - *applied));
            *applied = v;
        },
        offset, seconds, transformTarget(object));
    // Starting from zero, with nothing counted as applied, keeps the first step from jumping. The
    // getter, the setter and this hook share `applied`, which is why it lives behind a shared
    // pointer.
    tween->setPrepare([applied](Vec3& start, Vec3&) {
        *applied = Vec3{};
        start = Vec3{};
    });
    return tween;
}

TweenerPtr<float> localPath(GameObject& object, std::vector<Vec3> points, float seconds, PathType type, PathMode,
                            int resolution) {
    // Stays empty until the tween starts, because the first point is not known before then: a
    // delay or a place in a sequence can let the object move in the meantime. The setter shares
    // the pointer and so sees the path once it is filled in.
    auto path = std::make_shared<TweenPath>();
    Handle<GameObject> handle(&object);
    // The tweened value is the fraction of the path's length, not a position, so the ease shapes
    // the speed along the whole path and not within each span.
    auto tween = manager().to<float>(
        [] { return 0.0f; },
        [handle, path](const float& f) {
            if (handle) handle->rectTransform().setLocalPosition(path->pointAt(f));
        },
        1.0f, seconds, transformTarget(object));
    // The path starts where the object is when the tween starts.
    tween->setPrepare([handle, path, points = std::move(points), type, resolution](float& start, float& end) {
        std::vector<Vec3> all;
        all.reserve(points.size() + 1);
        // The current position becomes the first point, so the object does not jump at the start.
        // From (0, 0, 0) through (100, 0, 0) and (100, 50, 0), a linear path is 150 long, and a
        // fraction of 0.5 puts the object at (75, 0, 0).
        all.push_back(handle ? handle->rectTransform().localPosition() : Vec3{});
        all.insert(all.end(), points.begin(), points.end());
        *path = TweenPath(std::move(all), type, resolution);
        // Fixes the run to the whole path, whatever end value was set before the start.
        start = 0.0f;
        end = 1.0f;
    });
    return tween;
}

TweenerPtr<Vec3> scale(GameObject& object, Vec3 value, float seconds) {
    return onTransform<Vec3>(object, value, seconds, localScaleOf, setLocalScale);
}

TweenerPtr<Vec3> scale(GameObject& object, float uniform, float seconds) {
    auto tween = scale(object, Vec3(uniform, uniform, 1.0f), seconds);
    // The 1.0 passed for z is only a filler; the end takes the object's own z when the tween
    // starts, so z does not change. A tweener holds one prepare hook, so a caller that sets
    // another replaces this one.
    tween->setPrepare([](Vec3& start, Vec3& end) { end.z = start.z; });
    return tween;
}

TweenerPtr<float> scaleX(GameObject& object, float x, float seconds) {
    return onAxis(object, x, seconds, &Vec3::x, false, localScaleOf, setLocalScale);
}

TweenerPtr<float> scaleY(GameObject& object, float y, float seconds) {
    return onAxis(object, y, seconds, &Vec3::y, false, localScaleOf, setLocalScale);
}

TweenerPtr<Vec3> localRotate(GameObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    auto tween = onTransform<Vec3>(object, degrees, seconds, [](RectTransform& t) { return t.localRotation(); },
                                   [](RectTransform& t, const Vec3& v) { t.setLocalRotation(v); });
    // The hook has to wait for the start, since both the shortest way and the added angles depend
    // on the rotation the object has then.
    tween->setPrepare([mode](Vec3& start, Vec3& end) { prepareRotation(mode, start, end); });
    return tween;
}

TweenerPtr<Vec3> rotate(GameObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    // World z is the parent's world turn plus the local one.
    const auto parentZ = [](RectTransform& t) {
        RectTransform* parent = t.parent();
        return parent ? parent->worldRotationZ() : 0.0f;
    };
    // The getter adds the parent's turn and the setter subtracts it, so the tween itself works in
    // world degrees. With a parent at 30, a world z of 90 is written as a local 60. The parent is
    // read at every step, so the object stays on its world angle even while the parent turns. An
    // object without a parent uses 0.
    auto tween = onTransform<Vec3>(
        object, degrees, seconds,
        [parentZ](RectTransform& t) {
            Vec3 r = t.localRotation();
            r.z += parentZ(t);
            return r;
        },
        [parentZ](RectTransform& t, const Vec3& v) { t.setLocalRotation({v.x, v.y, v.z - parentZ(t)}); });
    tween->setPrepare([mode](Vec3& start, Vec3& end) { prepareRotation(mode, start, end); });
    return tween;
}

// The counts returned here and below cover top-level tweens only; a sequence counts as one,
// whatever it contains.
int kill(const void* target, bool complete) { return manager().kill(target, complete); }
int complete(const void* target, bool withCallbacks) { return manager().complete(target, withCallbacks); }
int rewind(const void* target) { return manager().rewind(target); }
int pause(const void* target) { return manager().pause(target); }
int play(const void* target) { return manager().play(target); }
bool isTweening(const void* target) { return manager().isTweening(target); }

}  // namespace runtime::tweens
