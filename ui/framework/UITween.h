#pragma once
// Tween recipes for interface objects: the page slides and the parallax cover of the page
// beneath (the heart of page transitions), and general moves, fades, fills and pulses.
//
// Every page slide keeps its own completion, so slides that overlap each finish properly.
#include <functional>
#include <vector>

#include "runtime/core/Vector.h"
#include "runtime/render/Color.h"
#include "runtime/tween/Sequence.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/TweenPath.h"
#include "runtime/tween/Tweens.h"

namespace runtime {
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
}  // namespace runtime

namespace sudoku {

class UITween {
public:
    static constexpr float MOVE_LEFT_RATE = 0.7f;
    static constexpr runtime::Ease PAGE_MOVE_IN = runtime::Ease::OutCubic;
    static constexpr runtime::Ease PAGE_MOVE_OUT = runtime::Ease::OutCubic;
    static constexpr runtime::Ease PAGE_MOVE_STRETCH = runtime::Ease::OutCubic;
    static constexpr runtime::Ease PAGE_MOVE_SHRINK = runtime::Ease::OutCubic;
    static constexpr runtime::Ease PAGE_MASK = runtime::Ease::OutCubic;

    using Done = std::function<void()>;

    // ---- Page transitions ----
    // Slides a page in from just off the right edge, or out to it; input is blocked meanwhile.
    static runtime::TweenPtr SlidePage(float seconds, runtime::GameObject& panel, bool in, Done complete);
    // Cover (the page drifts left as the mask fades in) or uncover (the reverse).
    static void ParallaxPage(float seconds, runtime::GameObject& panel, runtime::GameObject* mask, bool uncover,
                             bool withSlide, Done complete);
    static void SetMaskVisible(runtime::GameObject* mask, bool visible);

    // ---- Fades, by kind of target ----
    static runtime::TweenPtr FadeTo(runtime::CanvasGroup& group, float alpha, float seconds,
                                    runtime::Ease ease = runtime::Ease::Unset);
    static runtime::TweenPtr FadeTo(runtime::Graphic& graphic, float alpha, float seconds,
                                    runtime::Ease ease = runtime::Ease::Unset);
    static runtime::TweenPtr ColorTo(runtime::Graphic& graphic, runtime::Color color, float seconds);

    // ---- General recipes ----
    static runtime::SequencePtr DropAndBrighten(runtime::GameObject& object, runtime::Image& image, float seconds,
                                                Done callback);
    static runtime::SequencePtr ToastSlide(runtime::GameObject& object, float seconds);
    static runtime::TweenPtr PulseScale(runtime::GameObject& object, float scale, float seconds, int loops,
                                        runtime::LoopType loopType);
    static runtime::TweenPtr RotateLoop(runtime::GameObject& object, runtime::Vec3 angles, float seconds,
                                        runtime::tweens::RotateMode mode, int loops);
    static runtime::SequencePtr FlashImage(runtime::Image& image);
    static runtime::TweenPtr PulseFromCentre(runtime::GameObject& object, float scale, float seconds);
    static void PopInScale(runtime::GameObject& object, bool show, Done complete);
    static void PopInInstant(runtime::GameObject& object, bool show, Done complete);
    static runtime::TweenPtr FillTo(runtime::Image& image, float amount, float seconds, bool restart);
    static runtime::TweenPtr FillToThen(runtime::Image& image, float amount, float seconds, bool restart, Done complete);
    static void KillTweens(runtime::GameObject& object);
    static runtime::TweenPtr MoveByThenSetActive(runtime::GameObject& target, runtime::Vec3 offset, float seconds,
                                                 bool active, runtime::Ease ease);
    static runtime::TweenPtr MoveByLoop(runtime::GameObject& target, runtime::Vec3 offset, float seconds,
                                        runtime::Ease ease, int loops, runtime::LoopType loopType);
    static runtime::SequencePtr StaggerMove(const std::vector<runtime::GameObject*>& objects, runtime::Vec3 position,
                                            float seconds, float stagger);
    static runtime::TweenPtr SlideVertical(runtime::GameObject& object, bool in, float seconds);
    static runtime::TweenPtr MoveBy(runtime::GameObject& object, runtime::Vec3 offset, float seconds);
    static runtime::SequencePtr KingBeeIn(runtime::GameObject& object, bool longFlight);
    static runtime::SequencePtr KingBeeOut(runtime::GameObject& object);
    static runtime::TweenPtr ScaleTo(runtime::GameObject& target, float value, float seconds, runtime::Ease ease);
    static runtime::TweenPtr ScaleXTo(runtime::GameObject& target, float value, float seconds, runtime::Ease ease);
    static runtime::TweenPtr MoveXTo(runtime::GameObject& target, float value, float seconds, runtime::Ease ease);
    static runtime::TweenPtr MoveYTo(runtime::GameObject& target, float value, float seconds, runtime::Ease ease);
    static runtime::SequencePtr ScaleBlink(runtime::Image& image, float opacity, runtime::GameObject& target,
                                           float scale, float seconds);
    static runtime::TweenPtr FollowPath(runtime::GameObject& target, std::vector<runtime::Vec3> points, float seconds,
                                        runtime::PathType type, runtime::PathMode mode);
    static runtime::TweenPtr MoveTo(runtime::GameObject& object, runtime::Vec3 position, float seconds);

    // The height the vertical slide leaves by; the screen figures set it.
    static inline float CanvasHeight = 1920.0f;

private:
    static float TimeScale();
    static void KillAndRewind(runtime::GameObject& object);
    // Whatever tweens the target goes back to its start and stops; then make() gives the new
    // tween, which takes the ease.
    template <typename Make>
    static runtime::TweenPtr Restarted(runtime::GameObject& target, runtime::Ease ease, Make make) {
        KillAndRewind(target);
        auto tween = make();
        tween->setEase(ease);
        return tween;
    }
    static inline runtime::SequencePtr sequence;
    static inline runtime::SequencePtr sequence_bee;
    static inline runtime::SequencePtr sequence_KingBee;
};

}  // namespace sudoku
