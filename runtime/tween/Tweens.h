#pragma once
// The tweening package's shortcuts. Every tween here runs on TweenManager::main() (stepped
// by the engine each frame, see TweenDriver.h), targets an object through a handle, and
// ends silently when that object is destroyed. Each returns the tween, for chaining:
//
//   tweens::localMoveX(*panel, 0.0f, 0.3f)->setEase(Ease::OutCubic).onComplete(done);
//
// Transform tweens are keyed on the object's rect transform and owned by its object, so
// kill(&obj.rectTransform()) stops its transform tweens and kill(&obj) every tween on it.
#include "runtime/core/GameObject.h"
#include "runtime/tween/TweenManager.h"
#include "runtime/tween/TweenPath.h"

#include <vector>

namespace runtime::tweens {

// How a rotation reaches its angles.
enum class RotateMode {
    Fast,           // the shortest way round (never more than 180 degrees per axis)
    FastBeyond360,  // straight to the given angles, full turns included
    WorldAxisAdd,   // by the given angles, added to the current ones
    LocalAxisAdd,   // the same (one axis system in a flat interface)
};

// ---- Any value ----
void ensureDriven();  // see TweenDriver.h

template <typename T, typename Get, typename Set>
TweenerPtr<T> to(Get&& getter, Set&& setter, T end, float seconds, TweenTarget target = {}) {
    ensureDriven();
    return TweenManager::main().to<T>(std::forward<Get>(getter), std::forward<Set>(setter), std::move(end), seconds,
                                      std::move(target));
}
// Tweens inside a sequence are driven by it and are not reached by kill-by-target; a
// sequence made for an object is (kill(&object) stops it with everything in it).
SequencePtr sequence();
SequencePtr sequence(GameObject& owner);
SequencePtr delayedCall(float seconds, Tween::Callback callback, bool unscaled = false);

// The target that keys tweens of `object`'s rect transform.
TweenTarget transformTarget(GameObject& object);
// A target for a component (a graphic, a group, a widget), owned by its object.
TweenTarget componentTarget(Component& component);

// ---- Moves ----
// World position of the pivot; with snapping x and y land on whole units while moving.
TweenerPtr<Vec3> move(GameObject& object, Vec3 world, float seconds, bool snapping = false);
TweenerPtr<float> moveX(GameObject& object, float worldX, float seconds, bool snapping = false);
TweenerPtr<float> moveY(GameObject& object, float worldY, float seconds, bool snapping = false);
// Position in the parent's space.
TweenerPtr<Vec3> localMove(GameObject& object, Vec3 local, float seconds, bool snapping = false);
TweenerPtr<float> localMoveX(GameObject& object, float x, float seconds, bool snapping = false);
TweenerPtr<float> localMoveY(GameObject& object, float y, float seconds, bool snapping = false);
// Anchored position of the rect transform.
TweenerPtr<Vec2> anchorPos(GameObject& object, Vec2 anchored, float seconds, bool snapping = false);
TweenerPtr<float> anchorPosX(GameObject& object, float x, float seconds, bool snapping = false);
TweenerPtr<float> anchorPosY(GameObject& object, float y, float seconds, bool snapping = false);
TweenerPtr<Vec2> sizeDelta(GameObject& object, Vec2 size, float seconds);
// Moves the local position by `offset`, adding only its own change each frame so that
// several such moves (and other code) on one object add up.
TweenerPtr<Vec3> blendableLocalMoveBy(GameObject& object, Vec3 offset, float seconds);
// Along a path through `points`, starting from the current local position.
TweenerPtr<float> localPath(GameObject& object, std::vector<Vec3> points, float seconds,
                            PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);

// ---- Scale and rotation ----
TweenerPtr<Vec3> scale(GameObject& object, Vec3 scale, float seconds);
TweenerPtr<Vec3> scale(GameObject& object, float uniform, float seconds);  // z stays
TweenerPtr<float> scaleX(GameObject& object, float x, float seconds);
TweenerPtr<float> scaleY(GameObject& object, float y, float seconds);
// Euler degrees; rotate() turns z in world space (x and y stay local).
TweenerPtr<Vec3> rotate(GameObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
TweenerPtr<Vec3> localRotate(GameObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Fast);

// ---- Control by target ----
// A target is a rect transform, a component or an object (all tweens on it). To put a
// target back where its tweens began and stop them ("kill and rewind"), rewind first.
int kill(const void* target, bool complete = false);
int complete(const void* target, bool withCallbacks = true);
int rewind(const void* target);
int pause(const void* target);
int play(const void* target);
bool isTweening(const void* target);

}  // namespace runtime::tweens
