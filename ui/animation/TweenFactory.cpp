/*
 * Builds each kind of action and hands it to the manager in one call, and ends actions early.
 * Creation constructs the action, which fixes its start value at once, and then queues it; the
 * manager moves queued actions into its running list at the start of its next StepFrame. Removal
 * is queued the same way, so Kill and Complete do not touch the running list and can be called
 * from a completion callback.
 */
#include "ui/animation/TweenFactory.h"

#include "ui/animation/TweenMgr_G.h"

namespace sudoku::Tweening {

namespace {
// An action that takes its start from the target reads it here, not on the first step. Two moves
// made together for one object therefore share a start, unless SetStartFromCurrent(true) is called
// later. A duration of 0 is finished on its first step: it goes straight to SetToEnd and Apply is
// not called.
template <typename A, typename... Args>
std::shared_ptr<A> make(Args&&... args) {
    auto action = std::make_shared<A>(std::forward<Args>(args)...);
    // instance() creates the manager on first use if an engine is running.
    TweenMgr_G::instance().RegistTween(action);
    return action;
}
}  // namespace

std::shared_ptr<MoveAction> TweenFactory::Move(runtime::GameObject& trans, runtime::Vec3 end, float duration) {
    return make<MoveAction>(trans, end, duration);
}
std::shared_ptr<AnchorMoveAction> TweenFactory::AnchorMove(runtime::GameObject& trans, runtime::Vec2 end,
                                                           float duration) {
    return make<AnchorMoveAction>(trans, end, duration);
}
std::shared_ptr<AnchorMoveXAction> TweenFactory::AnchorMoveX(runtime::GameObject& trans, float endX, float duration) {
    return make<AnchorMoveXAction>(trans, endX, duration);
}
std::shared_ptr<ScaleAction> TweenFactory::Scale(runtime::GameObject& trans, runtime::Vec3 end, float duration) {
    return make<ScaleAction>(trans, end, duration);
}
std::shared_ptr<ScaleXAction> TweenFactory::ScaleX(runtime::GameObject& trans, float endX, float duration) {
    return make<ScaleXAction>(trans, endX, duration);
}
// Takes the shorter way round; use RotateZ for full turns or a chosen direction.
std::shared_ptr<RotateAction> TweenFactory::Rotate(runtime::GameObject& trans, runtime::Vec3 endEuler, float duration) {
    return make<RotateAction>(trans, endEuler, duration);
}
std::shared_ptr<RotateZAction> TweenFactory::RotateZ(runtime::GameObject& trans, float endZ, float duration) {
    return make<RotateZAction>(trans, endZ, duration);
}
std::shared_ptr<FillAmountAction> TweenFactory::FillAmount(runtime::Image& image, float end, float duration) {
    return make<FillAmountAction>(image, end, duration);
}
// endAlpha is clamped to 0..1 by the action.
std::shared_ptr<FadeAction> TweenFactory::Fade(runtime::CanvasGroup& group, float endAlpha, float duration) {
    return make<FadeAction>(group, endAlpha, duration);
}
// Each step writes z = 0, so an object at another depth loses it; BezierPath3 keeps depth.
std::shared_ptr<BezierPath2Action> TweenFactory::BezierPath2(runtime::GameObject& trans, runtime::Vec2 start,
                                                             runtime::Vec2 end, std::vector<runtime::Vec2>& controlPoints,
                                                             float duration) {
    return make<BezierPath2Action>(trans, start, end, controlPoints, duration);
}
std::shared_ptr<BezierPath3Action> TweenFactory::BezierPath3(runtime::GameObject& trans, runtime::Vec3 start,
                                                             runtime::Vec3 end, std::vector<runtime::Vec3>& controlPoints,
                                                             float duration) {
    return make<BezierPath3Action>(trans, start, end, controlPoints, duration);
}
std::shared_ptr<Vector2ValueAction> TweenFactory::Vector2Value(BaseHasVector2Action& target, runtime::Vec2 from,
                                                               runtime::Vec2 to, float duration) {
    return make<Vector2ValueAction>(target, from, to, duration);
}
std::shared_ptr<WobbleYAction> TweenFactory::WobbleY(runtime::GameObject& trans, float from, float to, float duration) {
    return make<WobbleYAction>(trans, from, to, duration);
}
std::shared_ptr<DropYAction> TweenFactory::DropY(runtime::GameObject& trans, float from, float to, float duration) {
    return make<DropYAction>(trans, from, to, duration);
}
// Registered like a single action, so Kill and Complete accept a sequence too.
TweenSequencePtr TweenFactory::Sequence(runtime::GameObject& owner) { return make<TweenSequence>(owner); }

void TweenFactory::Kill(const TweenActionPtr& action) {
    // StepFrame adds before it removes, so an action made and killed between two steps is never
    // stepped. Both lists are handled even while the manager is paused.
    if (action) TweenMgr_G::instance().DisregistTween(action);
}

void TweenFactory::Complete(const TweenActionPtr& action) {
    if (!action) return;
    // The end value is written before the callback, which therefore sees the target in its final
    // state.
    action->SetToEnd();
    if (action->onComplete) action->onComplete();
    TweenMgr_G::instance().DisregistTween(action);
}

}  // namespace sudoku::Tweening
