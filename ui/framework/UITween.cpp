/*
 * Builds the motions that interface objects go through and, in most recipes, hands the tween or
 * sequence back so that the caller can chain onto it or stop it. Recipes differ in how they treat
 * motion already under way: some rewind and kill it, some just rewind it, and others start from
 * wherever the object stands. Setters and callbacks that touch an object later hold a handle and
 * test it, because a screen can be destroyed while its tween is pending. The bee flights and the
 * scale blink keep their latest sequence in static slots shared by all callers, so starting a new
 * one resets the one before, even on another object.
 */
#include "ui/framework/UITween.h"

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "play/debug/ObjectUtil.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

using runtime::Ease;
using runtime::GameObject;
using runtime::Vec3;
namespace tw = runtime::tweens;

namespace {

// Blends the four channels separately and does not clamp f, so an ease that overshoots 1 would go
// past b. Going from alpha 1 to alpha 0, f = 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
runtime::Color lerpColor(const runtime::Color& a, const runtime::Color& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

// A sequence played before goes back to its start and stops.
void rewindAndKill(const runtime::SequencePtr& sequence) {
    // The static slots are null until their recipe first runs.
    if (!sequence) return;
    sequence->rewind();
    sequence->kill();
}

}  // namespace

// Recipes multiply their seconds by this when they are built. For a tween on scaled time that
// cancels the scale: at scale 2, half a second becomes 1.0 scaled second, which passes in 0.5 real
// seconds. The factor is read once, so a later change of scale does not adjust a running tween.
// With no engine the lengths stay as given.
float UITween::TimeScale() {
    const runtime::Engine* engine = runtime::Engine::current();
    return engine ? static_cast<float>(engine->time().timeScale()) : 1.0f;
}

// The rewind has to come first: once killed, the tweens are no longer there to carry the object
// back to its start.
void UITween::KillAndRewind(GameObject& object) {
    tw::rewind(&object);
    tw::kill(&object);
}

// The off-screen x puts the panel's left edge half a width right of the local origin, whatever the
// pivot. With width 1080 and pivot 0.5, x is 1080 and the left edge is at 1080 - 540 = 540; with
// pivot 0, x is 540 and the edge is again at 540.
runtime::TweenPtr UITween::SlidePage(float seconds, GameObject& panel, bool in, Done complete) {
    auto& rect = panel.rectTransform();
    const float w = rect.rect().width;
    const float p = rect.pivot().x;
    const Vec3 off{w * (p + 0.5f), 0, 0};
    runtime::TweenPtr tween;
    MgrInput::BlockInput(true);
    // Sliding in places the panel off screen before the tween is made, so it starts from there.
    // Sliding out sets no start and leaves from the panel's current position.
    if (in) {
        rect.setLocalPosition(off);
        tween = tw::localMoveX(panel, 0.0f, seconds);
    } else {
        tween = tw::localMove(panel, off, seconds);
    }
    // The block must be released however the slide ends, even if its panel goes first.
    auto released = std::make_shared<bool>(false);
    // Completion and kill both call this, and a finished tween may be killed as well. The shared
    // flag makes each slide undo its own block once, so it cannot lift a block that a later slide
    // has set.
    auto release = [released] {
        if (*released) return;
        *released = true;
        MgrInput::BlockInput(false);
    };
    // The block goes before the caller's callback runs; if that callback starts another slide, the
    // new block is then not undone by this one.
    tween->setEase(PAGE_MOVE_IN).onComplete([release, complete] {
        release();
        if (complete) complete();
    });
    tween->onKill(release);
    return tween;
}

void UITween::SetMaskVisible(GameObject* mask, bool visible) { ObjectUtil::SetVisibleByOffset(mask, visible); }

// The drifted x leaves the panel's right edge at 0.2 of its width from the local origin for any
// pivot. With width 1080 and pivot 0.5, x is -1080 * (1.5 - 0.7 - 0.5) = -324, and the right edge
// is at -324 + 540 = 216. The mask fade and the move are separate tweens of equal length; the
// caller's callback hangs on the move, so it does not depend on there being a mask.
void UITween::ParallaxPage(float seconds, GameObject& panel, GameObject* mask, bool uncover, bool withSlide,
                           Done complete) {
    SetMaskVisible(mask, true);
    auto& rect = panel.rectTransform();
    const float w = rect.rect().width;
    const float p = rect.pivot().x;
    const Vec3 drift{-w * (1.5f - MOVE_LEFT_RATE - p), 0, 0};
    runtime::CanvasGroup* group = mask ? ObjectUtil::GetOrAddComponent<runtime::CanvasGroup>(mask) : nullptr;
    runtime::Handle<GameObject> maskHandle = mask ? mask->handle() : runtime::Handle<GameObject>();
    // The mask is hidden after a cover as well as after an uncover, so it is on show just while
    // the transition lasts.
    auto hideMask = [maskHandle] { SetMaskVisible(maskHandle.get(), false); };
    if (uncover) {
        rect.setLocalPosition(drift);
        if (group) {
            group->setAlpha(1.0f);
            FadeTo(*group, 0.0f, seconds, PAGE_MASK)->onComplete(hideMask);
        }
        tw::localMoveX(panel, withSlide ? 0.0f : drift.x, seconds)->setEase(PAGE_MOVE_STRETCH).onComplete(complete);
    } else {
        rect.setLocalPosition({0, 0, 0});
        if (group) {
            group->setAlpha(0.0f);
            FadeTo(*group, 1.0f, seconds, PAGE_MASK)->onComplete(hideMask);
        }
        // Without a slide the target equals the start, yet the tween still runs its full length,
        // so the callback comes at the same moment as it would with one.
        tw::localMove(panel, withSlide ? drift : Vec3{0, 0, 0}, seconds)->setEase(PAGE_MOVE_SHRINK).onComplete(complete);
    }
}

// The getter and setter look the group up through a handle at each use; if the group has gone,
// reads give 0 and writes are dropped.
runtime::TweenPtr UITween::FadeTo(runtime::CanvasGroup& group, float alpha, float seconds, Ease ease) {
    runtime::Handle<runtime::CanvasGroup> h(&group);
    auto tween = tw::to<float>([h] { return h ? h->alpha() : 0.0f; },
                               [h](float a) {
                                   if (h) h->setAlpha(a);
                               },
                               alpha, seconds, tw::componentTarget(group));
    tween->setEase(ease);
    return tween;
}

runtime::TweenPtr UITween::FadeTo(runtime::Graphic& graphic, float alpha, float seconds, Ease ease) {
    runtime::Handle<runtime::Graphic> h(&graphic);
    auto tween = tw::to<float>([h] { return h ? h->alpha() : 0.0f; },
                               [h](float a) {
                                   if (h) h->setAlpha(a);
                               },
                               alpha, seconds, tw::componentTarget(graphic));
    tween->setEase(ease);
    return tween;
}

// Tweens a fraction from 0 to 1 and blends from a stored starting colour, rather than tweening
// four channels apart.
runtime::TweenPtr UITween::ColorTo(runtime::Graphic& graphic, runtime::Color color, float seconds) {
    runtime::Handle<runtime::Graphic> h(&graphic);
    auto from = std::make_shared<runtime::Color>(graphic.color());
    auto tween = tw::to<float>([] { return 0.0f; },
                               [h, from, color](float f) {
                                   if (h) h->setColor(lerpColor(*from, color, f));
                               },
                               1.0f, seconds, tw::componentTarget(graphic));
    // The starting colour is read again when the tween starts, since it may have waited in a
    // sequence. In FlashImage the second step must fade from the white left by the first, not from
    // the colour the image had when the sequence was built.
    tween->onStart([h, from] {
        if (h) *from = h->color();
    });
    return tween;
}

// The brightening is joined to the drop, so both run together, and the sequence ignores the time
// scale.
runtime::SequencePtr UITween::DropAndBrighten(GameObject& object, runtime::Image& image, float seconds, Done callback) {
    auto seq = tw::sequence();
    seq->append(tw::localMoveY(object, 480.0f, seconds)->setEase(Ease::InQuint).shared_from_this());
    seq->join(ColorTo(image, runtime::Color::white(), seconds));
    seq->onComplete(callback);
    seq->setUnscaled(true);
    return seq;
}

// The time splits into an eighth to move in, three quarters to hold and an eighth to leave: 2
// seconds gives 0.25, 1.5 and 0.25. The exit goes one object width further left, so a width of 300
// ends at x = -840.
runtime::SequencePtr UITween::ToastSlide(GameObject& object, float seconds) {
    const float width = object.rectTransform().rect().width;
    sequence = tw::sequence();
    sequence->append(tw::localMoveX(object, -540.0f, seconds * 0.125f));
    sequence->appendInterval(seconds * 0.75f);
    sequence->append(tw::localMoveX(object, -540.0f - width, seconds * 0.125f));
    return sequence;
}

runtime::TweenPtr UITween::PulseScale(GameObject& object, float scale, float seconds, int loops, runtime::LoopType loopType) {
    auto tween = tw::scale(object, scale, seconds * TimeScale());
    tween->setEase(Ease::InExpo).setLoops(loops, loopType).setUnscaled(true);
    return tween;
}

runtime::TweenPtr UITween::RotateLoop(GameObject& object, Vec3 angles, float seconds, tw::RotateMode mode, int loops) {
    KillAndRewind(object);
    auto tween = tw::localRotate(object, angles, seconds, mode);
    tween->setLoops(loops, runtime::LoopType::Restart).setEase(Ease::OutCirc);
    return tween;
}

runtime::SequencePtr UITween::FlashImage(runtime::Image& image) {
    auto seq = tw::sequence();
    seq->append(ColorTo(image, runtime::Color::white(), 0.15f * TimeScale()));
    seq->append(ColorTo(image, runtime::Color(1, 1, 1, 0), 0.1f * TimeScale()));
    seq->setUnscaled(true);
    return seq;
}

// Scales up and back about the centre of an object that normally hangs by its right edge, 65 units
// in. Changing the pivot alone would shift the object, so the position moves too: at width 200 the
// centre goes to x = -100 - 65 = -165, which keeps the right edge at -65.
runtime::TweenPtr UITween::PulseFromCentre(GameObject& object, float scale, float seconds) {
    auto& rect = object.rectTransform();
    // A pivot already at the centre means an earlier pulse has not restored it; the position is
    // then left as it is, and this pulse's completion restores both.
    if (rect.pivot().x != 0.5f || rect.pivot().y != 0.5f) {
        const auto pos = rect.anchoredPosition();
        rect.setAnchoredPosition({-0.5f * rect.rect().width - 65.0f, pos.y});
        rect.setPivot({0.5f, 0.5f});
    }
    tw::rewind(&object);
    rect.setLocalScale({1, 1, 1});
    runtime::Handle<GameObject> h = object.handle();
    auto tween = tw::scale(object, scale, seconds * TimeScale());
    // Two yoyo loops are one trip up and one back, so the scale is 1 again when the right-hand
    // pivot returns and the object does not jump.
    tween->setEase(Ease::InExpo).setLoops(2, runtime::LoopType::Yoyo).setUnscaled(true).onComplete([h] {
        if (!h) return;
        auto& r = h->rectTransform();
        r.setPivot({1.0f, 0.5f});
        r.setAnchoredPosition({-65.0f, r.anchoredPosition().y});
    });
    return tween;
}

// With show false nothing happens and the callback is not called. Otherwise x and y grow from 0,
// and OutBack carries them a little past 1 before they settle.
void UITween::PopInScale(GameObject& object, bool show, Done complete) {
    if (!show) return;
    object.rectTransform().setLocalScale({0, 0, 1});
    tw::scale(object, 1.0f, 0.5f)->setEase(Ease::OutBack).onComplete(complete);
}

// Has the same parameters as PopInScale, so either can be used in its place; here the callback
// runs before the function returns.
void UITween::PopInInstant(GameObject&, bool show, Done complete) {
    if (show && complete) complete();
}

// With restart, earlier tweens on the image are rewound and killed first; without it, the fill
// sets out from its present amount and they are left alone.
runtime::TweenPtr UITween::FillTo(runtime::Image& image, float amount, float seconds, bool restart) {
    if (restart) {
        tw::rewind(&image);
        tw::kill(&image);
    }
    runtime::Handle<runtime::Image> h(&image);
    auto tween = tw::to<float>([h] { return h ? h->fillAmount() : 0.0f; },
                               [h](float f) {
                                   if (h) h->setFillAmount(f);
                               },
                               amount, seconds, tw::componentTarget(image));
    tween->setEase(Ease::Linear);
    return tween;
}

runtime::TweenPtr UITween::FillToThen(runtime::Image& image, float amount, float seconds, bool restart, Done complete) {
    auto tween = FillTo(image, amount, seconds, restart);
    tween->onComplete(complete);
    return tween;
}

// Stops the tweens without rewinding them first, unlike KillAndRewind.
void UITween::KillTweens(GameObject& object) { tw::kill(&object); }

runtime::TweenPtr UITween::MoveByThenSetActive(GameObject& target, Vec3 offset, float seconds, bool active, Ease ease) {
    runtime::Handle<GameObject> h = target.handle();
    auto tween = tw::blendableLocalMoveBy(target, offset, seconds);
    tween->setEase(ease).onComplete([h, active] {
        if (h) h->setActive(active);
    });
    return tween;
}

runtime::TweenPtr UITween::MoveByLoop(GameObject& target, Vec3 offset, float seconds, Ease ease, int loops,
                                      runtime::LoopType loopType) {
    // This must come before the position is read below, as the target is relative to it. An object
    // looping from x = 0 by 20 and caught at 12 would otherwise head for 32, and creep further
    // with each restart.
    KillAndRewind(target);
    auto tween = tw::localMove(target, target.rectTransform().localPosition() + offset, seconds);
    tween->setEase(ease).setLoops(loops, loopType);
    return tween;
}

// Object i starts at i * stagger. A null entry is skipped but keeps its time slot, so the others'
// timing does not change.
runtime::SequencePtr UITween::StaggerMove(const std::vector<GameObject*>& objects, Vec3 position, float seconds,
                                          float stagger) {
    auto seq = tw::sequence();
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i])
            seq->insert(static_cast<float>(i) * stagger,
                        tw::localMove(*objects[i], position, seconds)->setEase(Ease::InOutQuad).shared_from_this());
    // The empty case is tested because size() - 1 would wrap round on an unsigned zero.
    const float length = objects.empty() ? 0.0f : static_cast<float>(objects.size() - 1) * stagger + seconds;
    // An empty callback stretches short sequences to 0.6 seconds. Three objects with stagger 0.1
    // and 0.25 seconds each take 0.2 + 0.25 = 0.45, so they are padded; an empty list also lasts
    // 0.6.
    if (length < 0.6f) seq->insertCallback(0.6f, [] {});
    return seq;
}

runtime::TweenPtr UITween::SlideVertical(GameObject& object, bool in, float seconds) {
    tw::rewind(&object);
    auto tween = tw::localMoveY(object, in ? 0.0f : -CanvasHeight, seconds * TimeScale());
    tween->setEase(Ease::InQuad);
    return tween;
}

runtime::TweenPtr UITween::MoveBy(GameObject& object, Vec3 offset, float seconds) {
    tw::rewind(&object);
    auto tween = tw::blendableLocalMoveBy(object, offset, seconds * TimeScale());
    tween->setEase(Ease::InQuad);
    return tween;
}

// The long flight enters for 2 seconds, sways the first child for 16 one-second legs and leaves
// for 2 more, 20 seconds in all. The even number of legs brings the child back to where it began.
// With no child the sway is left out.
runtime::SequencePtr UITween::KingBeeIn(GameObject& object, bool longFlight) {
    rewindAndKill(sequence_KingBee);
    GameObject* child = object.child(0);
    if (child) child->setActive(true);
    auto seq = tw::sequence();
    if (longFlight) {
        seq->append(tw::localMoveX(object, 424.5f, 2.0f)->setEase(Ease::InSine).shared_from_this());
        if (child)
            seq->append(tw::blendableLocalMoveBy(*child, {-50, 0, 0}, 1.0f)
                            ->setLoops(16, runtime::LoopType::Yoyo)
                            .shared_from_this());
        seq->append(tw::localMoveX(object, 924.0f, 2.0f)->setEase(Ease::OutSine).shared_from_this());
    } else {
        // The short form arrives almost at once and then sways for so many legs that it does not
        // end in practice; KingBeeOut or another KingBeeIn is what stops it.
        seq->append(tw::localMoveX(object, 424.5f, 0.1f)->setEase(Ease::InSine).shared_from_this());
        if (child)
            seq->append(tw::blendableLocalMoveBy(*child, {-50, 0, 0}, 1.0f)
                            ->setLoops(100000000, runtime::LoopType::Yoyo)
                            .shared_from_this());
    }
    sequence_KingBee = seq;
    return seq;
}

runtime::SequencePtr UITween::KingBeeOut(GameObject& object) {
    rewindAndKill(sequence_KingBee);
    if (GameObject* child = object.child(0)) {
        child->setActive(false);
        // Clears any sway offset, so the next entry starts with the child at its parent's origin.
        child->rectTransform().setLocalPosition({0, 0, 0});
    }
    auto seq = tw::sequence();
    seq->append(tw::blendableLocalMoveBy(object, {500, 0, 0}, 2.0f)->setEase(Ease::OutSine).shared_from_this());
    sequence_KingBee = seq;
    return seq;
}

// The tween is made inside a lambda because Restarted first kills whatever runs on the target; a
// tween built beforehand would be killed with the rest. The three recipes below rely on the same
// order.
runtime::TweenPtr UITween::ScaleTo(GameObject& target, float value, float seconds, Ease ease) {
    return Restarted(target, ease, [&] { return tw::scale(target, value, seconds); });
}

runtime::TweenPtr UITween::ScaleXTo(GameObject& target, float value, float seconds, Ease ease) {
    return Restarted(target, ease, [&] { return tw::scaleX(target, value, seconds); });
}

runtime::TweenPtr UITween::MoveXTo(GameObject& target, float value, float seconds, Ease ease) {
    return Restarted(target, ease, [&] { return tw::localMoveX(target, value, seconds); });
}

runtime::TweenPtr UITween::MoveYTo(GameObject& target, float value, float seconds, Ease ease) {
    return Restarted(target, ease, [&] { return tw::localMoveY(target, value, seconds); });
}

// The fades are inserted at 0 and at seconds, in step with the two scale moves: with 0.3 the image
// reaches its opacity at 0.3, as the target reaches full scale, and both are back at 0.6.
runtime::SequencePtr UITween::ScaleBlink(runtime::Image& image, float opacity, GameObject& target, float scale,
                                         float seconds) {
    rewindAndKill(sequence_bee);
    auto seq = tw::sequence();
    seq->append(tw::scale(target, scale, seconds));
    seq->append(tw::scale(target, 1.0f, seconds));
    seq->insert(0.0f, FadeTo(image, opacity, seconds));
    seq->insert(seconds, FadeTo(image, 0.0f, seconds));
    sequence_bee = seq;
    return seq;
}

runtime::TweenPtr UITween::FollowPath(GameObject& target, std::vector<Vec3> points, float seconds,
                                      runtime::PathType type, runtime::PathMode mode) {
    KillAndRewind(target);
    auto tween = tw::localPath(target, std::move(points), seconds, type, mode, 10);
    tween->setEase(Ease::Linear);
    return tween;
}

// Unlike MoveXTo and MoveYTo, this does not stop or rewind tweens already on the object.
runtime::TweenPtr UITween::MoveTo(GameObject& object, Vec3 position, float seconds) {
    auto tween = tw::localMove(object, position, seconds);
    tween->setEase(Ease::InOutQuad);
    return tween;
}

}  // namespace sudoku
