#pragma once
// Makes the framework's actions: each is registered with the manager and returned, so that the
// caller can set its ease and completion in the same frame; the manager steps it from the next.
//
//   auto path = TweenFactory::BezierPath2(*coin, from, to, controls, 0.6f);
//   path->SetEase(EaseType::OutCubic);
//   path->onComplete = [] { ... };
#include <memory>
#include <vector>

#include "ui/animation/TweenAction.h"
#include "ui/animation/TweenSequence.h"

namespace sudoku::Tweening {

struct TweenFactory {
    static std::shared_ptr<MoveAction> Move(runtime::GameObject& trans, runtime::Vec3 end, float duration);
    static std::shared_ptr<AnchorMoveAction> AnchorMove(runtime::GameObject& trans, runtime::Vec2 end, float duration);
    static std::shared_ptr<AnchorMoveXAction> AnchorMoveX(runtime::GameObject& trans, float endX, float duration);
    static std::shared_ptr<ScaleAction> Scale(runtime::GameObject& trans, runtime::Vec3 end, float duration);
    static std::shared_ptr<ScaleXAction> ScaleX(runtime::GameObject& trans, float endX, float duration);
    static std::shared_ptr<RotateAction> Rotate(runtime::GameObject& trans, runtime::Vec3 endEuler, float duration);
    static std::shared_ptr<RotateZAction> RotateZ(runtime::GameObject& trans, float endZ, float duration);
    static std::shared_ptr<FillAmountAction> FillAmount(runtime::Image& image, float end, float duration);
    static std::shared_ptr<FadeAction> Fade(runtime::CanvasGroup& group, float endAlpha, float duration);
    // The control list gets the start at its front and the end at its back.
    static std::shared_ptr<BezierPath2Action> BezierPath2(runtime::GameObject& trans, runtime::Vec2 start,
                                                          runtime::Vec2 end, std::vector<runtime::Vec2>& controlPoints,
                                                          float duration);
    static std::shared_ptr<BezierPath3Action> BezierPath3(runtime::GameObject& trans, runtime::Vec3 start,
                                                          runtime::Vec3 end, std::vector<runtime::Vec3>& controlPoints,
                                                          float duration);
    static std::shared_ptr<Vector2ValueAction> Vector2Value(BaseHasVector2Action& target, runtime::Vec2 from,
                                                            runtime::Vec2 to, float duration);
    static std::shared_ptr<WobbleYAction> WobbleY(runtime::GameObject& trans, float from, float to, float duration);
    static std::shared_ptr<DropYAction> DropY(runtime::GameObject& trans, float from, float to, float duration);
    static TweenSequencePtr Sequence(runtime::GameObject& owner);

    // Stops the action where it is, without its callback.
    static void Kill(const TweenActionPtr& action);
    // Puts it at its end, runs its callback and takes it off the manager.
    static void Complete(const TweenActionPtr& action);
};

}  // namespace sudoku::Tweening
