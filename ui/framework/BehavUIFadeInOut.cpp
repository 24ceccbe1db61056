/*
 * Moves a control between its rest position and a place one control size away, with an optional
 * fade. Init records the rest position and the parts to fade, and FadeIn and FadeOut both go
 * through Move. There, sign tells whether the control is displaced, and the direction of the call
 * picks the offset and the final alpha.
 */
#include "ui/framework/BehavUIFadeInOut.h"

#include "runtime/core/GameObject.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "ui/framework/UITween.h"

namespace sudoku {

// Call this while the control is at rest: the position read here is where every return move ends.
BehavUIFadeInOut* BehavUIFadeInOut::Init(FadeDirection direction, bool fade) {
    group = runtime::Handle<runtime::CanvasGroup>(gameObject()->getComponent<runtime::CanvasGroup>());
    img = runtime::Handle<runtime::Image>(gameObject()->getComponent<runtime::Image>());
    const runtime::Vec2 anchored = rectTransform().anchoredPosition();
    original = {anchored.x, anchored.y, 0.0f};
    dir = direction;
    doFade = fade;
    return this;
}

void BehavUIFadeInOut::FadeIn(std::function<void()> complete, float seconds) { Move(true, std::move(complete), seconds); }

void BehavUIFadeInOut::FadeOut(std::function<void()> complete, float seconds) { Move(false, std::move(complete), seconds); }

void BehavUIFadeInOut::Move(bool in, std::function<void()> complete, float seconds) {
    auto& rect = rectTransform();
    const float h = rect.rect().height;
    const float w = rect.rect().width;
    const float x = original.x;
    const float y = original.y;
    // The offset is worked out only when leaving rest. With Bottom, h = 100 and y = 40, FadeOut
    // gives 140 and a target of 40 - 140 = -100, one height below zero; the next call goes back to
    // 40.
    if (!sign) {
        switch (dir) {
            case FadeDirection::Bottom:
                offset = {0, in ? (h - y + 50.0f + Save_Bottom_Height) : (h + y), 0};
                break;
            case FadeDirection::Top:
                offset = {0, in ? -(h + y) : -(h - y), 0};
                break;
            case FadeDirection::Left:
                offset = {in ? (w - x) : (w + x), 0, 0};
                break;
            case FadeDirection::Right:
                offset = {in ? -(w + x) : -(w - x), 0, 0};
                break;
        }
        sign = true;
    } else {
        sign = false;
    }
    // A call during a running move first snaps that move to its end.
    runtime::tweens::complete(&rect, true);
    runtime::Vec3 target = original;
    // sign has already been flipped, so true means this call moves away from rest.
    if (sign) target = in ? original + offset : original - offset;
    runtime::tweens::anchorPos(*gameObject(), {target.x, target.y}, seconds)
        ->setEase(runtime::Ease::OutSine)
        .onComplete(std::move(complete));
    if (!doFade) return;
    const float alpha = in ? 1.0f : 0.0f;
    // A canvas group is preferred over the image, and with neither the control just slides.
    // complete hangs on the move, not on the fade.
    if (runtime::CanvasGroup* g = group.get()) UITween::FadeTo(*g, alpha, seconds, runtime::Ease::OutSine);
    else if (runtime::Image* i = img.get()) UITween::FadeTo(*i, alpha, seconds, runtime::Ease::OutSine);
}

}  // namespace sudoku
