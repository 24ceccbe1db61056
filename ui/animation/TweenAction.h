#pragma once
// The game's own small tweening framework: one action animates one property of one target
// from a start to an end value over `interval` seconds, shaped by an easing curve, and calls
// `onComplete` at the end. Actions are made by TweenFactory and stepped by TweenMgr_G once per
// frame; a TweenSequence puts several on one timeline.
//
// Lerp below clamps its fraction to [0, 1], so overshooting curves (Back, Elastic) stop at the
// start and end values; Bezier paths take the fraction unclamped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "ui/animation/EaseCurves.h"

namespace runtime {
class CanvasGroup;
class Image;
}  // namespace runtime

namespace sudoku::Tweening {

class TweenAction : public std::enable_shared_from_this<TweenAction> {
public:
    virtual ~TweenAction() = default;

    // Puts the target at the interpolation of start and end by the eased fraction.
    virtual void Apply(float fraction) = 0;
    // Puts the target exactly at the end value.
    virtual void SetToEnd() = 0;
    // true: start from the target's current state; false: from the value captured at creation.
    virtual void SetStartFromCurrent(bool fromCurrent) = 0;

    void Advance(float delta) { curTime += delta; }
    float Evaluate() const { return ease ? ease(curTime, interval) : curTime / interval; }
    TweenAction& SetEase(EaseFunction easeFunction) {
        ease = std::move(easeFunction);
        return *this;
    }
    TweenAction& SetEase(EaseType type) { return SetEase(EaseCurves::GetEase(type)); }
    bool IsFinished() const { return curTime >= interval; }
    void Complete() {
        SetToEnd();
        if (onComplete) onComplete();
    }
    bool IsTargetDestroyed() const { return !self; }
    // The action's type, for logs.
    std::string TypeName() const;

    // The object whose destruction ends the action.
    runtime::Handle<runtime::Object> self;
    float interval = 0;
    float curTime = 0;
    EaseFunction ease;
    std::function<void()> onComplete;
    bool isFromCurValueStart = false;
};

using TweenActionPtr = std::shared_ptr<TweenAction>;

// Clamped linear blends.
float Lerp(float a, float b, float f);
runtime::Vec2 Lerp(runtime::Vec2 a, runtime::Vec2 b, float f);
runtime::Vec3 Lerp(runtime::Vec3 a, runtime::Vec3 b, float f);

// An action on one value of a transform, with its origin, start and end.
template <typename V>
class ValueAction : public TweenAction {
public:
    V endValue{};
    V originValue{};
    V startValue{};

    void SetStartFromCurrent(bool fromCurrent) override {
        if (fromCurrent == isFromCurValueStart) return;
        if (fromCurrent) {
            if (Live()) startValue = Current();
        } else {
            startValue = originValue;
        }
        isFromCurValueStart = fromCurrent;
    }

protected:
    void Capture() {
        originValue = Current();
        startValue = originValue;
    }
    virtual bool Live() const = 0;
    virtual V Current() const = 0;
};

class TransformAction {
public:
    runtime::Handle<runtime::GameObject> trans;

protected:
    runtime::RectTransform* Rt() const { return trans ? &trans->rectTransform() : nullptr; }
};

// A value action on one object's transform, live while the object is.
template <typename V>
class TransformValueAction : public ValueAction<V>, public TransformAction {
protected:
    // Targets the object and takes its current value as origin and start.
    void Start(runtime::GameObject& target, V end, float duration) {
        this->self = runtime::Handle<runtime::Object>(&target);
        this->interval = duration;
        trans = target.handle();
        this->endValue = end;
        this->Capture();
    }
    bool Live() const override { return Rt(); }
};

class MoveAction : public TransformValueAction<runtime::Vec3> {
public:
    MoveAction(runtime::GameObject& target, runtime::Vec3 end, float duration);
    void Apply(float f) override;
    void SetToEnd() override;

protected:
    runtime::Vec3 Current() const override;
};

class AnchorMoveAction : public TransformValueAction<runtime::Vec2> {
public:
    AnchorMoveAction(runtime::GameObject& target, runtime::Vec2 end, float duration);
    void Apply(float f) override;
    void SetToEnd() override;
    runtime::RectTransform* rectTrans() const { return Rt(); }

protected:
    runtime::Vec2 Current() const override;
};

class AnchorMoveXAction : public TransformValueAction<float> {
public:
    AnchorMoveXAction(runtime::GameObject& target, float end, float duration);
    void Apply(float f) override;
    void SetToEnd() override;
    runtime::RectTransform* rectTrans() const { return Rt(); }

protected:
    float Current() const override;
};

class ScaleAction : public TransformValueAction<runtime::Vec3> {
public:
    ScaleAction(runtime::GameObject& target, runtime::Vec3 end, float duration);
    void Apply(float f) override;
    void SetToEnd() override;

protected:
    runtime::Vec3 Current() const override;
};

class ScaleXAction : public TransformValueAction<float> {
public:
    ScaleXAction(runtime::GameObject& target, float end, float duration);
    void Apply(float f) override;
    void SetToEnd() override;

protected:
    float Current() const override;
};

// A rotation as a unit quaternion (x, y, z, w).
struct Rotation {
    float x = 0, y = 0, z = 0, w = 1;
    static Rotation FromEuler(runtime::Vec3 degrees);
    runtime::Vec3 ToEuler() const;
    // Normalised linear interpolation, along the shorter way.
    static Rotation Nlerp(const Rotation& a, const Rotation& b, float f);
};

class RotateAction : public TransformValueAction<Rotation> {
public:
    RotateAction(runtime::GameObject& target, runtime::Vec3 endEuler, float duration);
    void Apply(float f) override;
    void SetToEnd() override;

protected:
    Rotation Current() const override;
};

class RotateZAction : public TransformValueAction<float> {
public:
    RotateZAction(runtime::GameObject& target, float endZ, float duration);
    void Apply(float f) override;
    void SetToEnd() override;

protected:
    float Current() const override;
};

class FillAmountAction : public ValueAction<float> {
public:
    FillAmountAction(runtime::Image& target, float end, float duration);
    void Apply(float f) override;
    void SetToEnd() override;
    runtime::Handle<runtime::Image> image;

protected:
    bool Live() const override { return static_cast<bool>(image); }
    float Current() const override;
};

class FadeAction : public TweenAction {
public:
    FadeAction(runtime::CanvasGroup& target, float end, float duration);
    void Apply(float f) override;
    void SetToEnd() override;
    // Acts on every call: true reads the current alpha, false restores the origin.
    void SetStartFromCurrent(bool fromCurrent) override;
    runtime::Handle<runtime::CanvasGroup> canvasGroup;
    float endValue = 0, originValue = 0, startValue = 0;
};

// A move of the object's position along a Bezier path, in the plane (Vec2, at z = 0) or in
// space (Vec3).
template <typename V>
class BezierPathAction : public TweenAction {
public:
    // Puts start at the front of `controlPoints` and end at its back: the caller's list is
    // changed and must not serve another path.
    BezierPathAction(runtime::GameObject& target, V start, V end, std::vector<V>& controlPoints, float duration);
    void Apply(float f) override;
    void SetToEnd() override;
    void SetStartFromCurrent(bool fromCurrent) override;
    runtime::Handle<runtime::GameObject> movePoint;
    std::vector<V> pointList;
    V originStartPoint, endPoint;
};

class BezierPath2Action : public BezierPathAction<runtime::Vec2> {
public:
    using BezierPathAction::BezierPathAction;
};

class BezierPath3Action : public BezierPathAction<runtime::Vec3> {
public:
    using BezierPathAction::BezierPathAction;
};

// Anything that takes a 2-vector from the framework.
class IVector2Target {
public:
    virtual ~IVector2Target() = default;
    virtual void SetPos(runtime::Vec2 value) = 0;
};

class BaseHasVector2Action : public runtime::Component, public IVector2Target {};

class Vector2ValueAction : public TweenAction {
public:
    Vector2ValueAction(BaseHasVector2Action& target, runtime::Vec2 from, runtime::Vec2 to, float duration);
    void Apply(float f) override;
    void SetToEnd() override;
    // Acts on every call: true starts from the last applied value, false from `from`.
    void SetStartFromCurrent(bool fromCurrent) override;
    runtime::Handle<BaseHasVector2Action> t;
    runtime::Vec2 endValue, originValue, startValue, curValue;
};

// A move of the anchored y from `from` to `to`, shaped by the action itself.
class AnchoredYAction : public TweenAction {
public:
    AnchoredYAction(runtime::GameObject& target, float from, float to, float duration);
    void SetToEnd() override;
    // Only records the choice: the move always starts from its `from`.
    void SetStartFromCurrent(bool fromCurrent) override { isFromCurValueStart = fromCurrent; }
    runtime::Handle<runtime::GameObject> t;
    float endValue = 0, originValue = 0, distance = 0;

protected:
    void SetY(float y);
};

// A wobble of the anchored y towards its end: from + amplitude x sin(2 pi f) / f^(f^0.3) plus
// the distance covered so far.
class WobbleYAction : public AnchoredYAction {
public:
    WobbleYAction(runtime::GameObject& target, float from, float to, float duration);
    void Apply(float f) override;
    float amplitude = 0;
};

// A fall of the anchored y, accelerating: from + distance x f^2.
class DropYAction : public AnchoredYAction {
public:
    using AnchoredYAction::AnchoredYAction;
    void Apply(float f) override;
};

}  // namespace sudoku::Tweening
