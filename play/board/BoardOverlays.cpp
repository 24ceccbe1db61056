/*
 * Plays short frame-by-frame animations on objects laid over the board cells. A public call stops
 * the routine still running, sets the starting look, activates the object and starts a static
 * routine that adds the engine's frame time to t until the duration is used up, then writes the
 * exact end values. Stopping a routine skips its tail, so whatever the tail would have done, such
 * as running the echo's end callback or giving input back, is repeated in the stop paths. Init
 * comes before the first play, as it finds the text or image to animate.
 */
#include "play/board/BoardOverlays.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {

// ---------------------------------------------------------------------------------------------
// Wrong-number echo

void CtrWrongTxt::Init() {
    if (runtime::GameObject* t = gameObject()->find("Text")) numTxt = runtime::Handle<runtime::Text>(t->getComponent<runtime::Text>());
    gameObject()->setActive(false);
}

// Scale, position and active state stay as the stopped echo left them; PlayWrongTxt sets them
// again and HideImmediately hides the object.
void CtrWrongTxt::StopEcho() {
    if (cor) cor.stop();
    playing_ = false;
    // The callback is moved out and the member cleared before the call, so it runs once even if it
    // leads back here.
    if (auto end = std::move(endCallback)) {
        endCallback = nullptr;
        end();
    }
}

// The old echo's end callback runs before the new onStart. When both concern the same cell, the
// new start therefore has the last word on how the cell's digit is shown.
void CtrWrongTxt::PlayWrongTxt(int cellIndex, runtime::Text& cellText, std::function<void()> onStart, std::function<void()> onEnd) {
    StopEcho();
    if (onStart) onStart();
    endCallback = std::move(onEnd);
    curIndex = cellIndex;
    runtime::GameObject* self = gameObject();
    self->setActive(true);
    self->setAsLastSibling();
    // The position goes through world space, so the echo and the cell text need not share a
    // parent. Setting it anew also drops any sideways offset left by an echo stopped in mid-shake.
    self->rectTransform().setPosition(cellText.rectTransform().transformPoint({0, 0, 0}));
    self->rectTransform().setLocalScale({1, 1, 1});
    self->rectTransform().setSizeDelta(cellText.rectTransform().sizeDelta());
    if (runtime::Text* t = numTxt.get()) {
        t->setColor(cellText.color());
        t->setFontSize(cellText.fontSize());
        t->setText(cellText.text());
    }
    playing_ = true;
    cor = startRoutine(Echo(this));
}

// Ends the echo as if it had run out: the end callback still runs, then the object is hidden. With
// no echo playing it just hides.
void CtrWrongTxt::HideImmediately() {
    StopEcho();
    gameObject()->setActive(false);
}

runtime::Routine CtrWrongTxt::Echo(CtrWrongTxt* self) {
    float t = 0;
    auto& rt = self->rectTransform();
    // Read after PlayWrongTxt has placed the object; each shake offset is added to this fixed
    // point, so offsets do not pile up.
    const runtime::Vec2 home = rt.anchoredPosition();
    while (t < ECHO_TIME) {
        const float k = t / ECHO_TIME;
        // Shakes sideways while it swells and settles.
        const float swell = 1.0f + 0.25f * std::sin(k * 3.14159265f);
        rt.setLocalScale({swell, swell, 1});
        // Three full swings that die away. At t = 0.125, k is 0.25: the offset is 8 * sin(1.5 pi)
        // * 0.75 = -6 and the swell about 1.18.
        rt.setAnchoredPosition({home.x + 8.0f * std::sin(k * 6.0f * 3.14159265f) * (1.0f - k), home.y});
        co_await runtime::nextFrame();
        t += static_cast<float>(self->engine().time().deltaTime());
    }
    rt.setLocalScale({1, 1, 1});
    rt.setAnchoredPosition(home);
    // Cleared before the callback runs, so Playing() already answers false inside it.
    self->playing_ = false;
    if (auto end = std::move(self->endCallback)) {
        self->endCallback = nullptr;
        end();
    }
    self->gameObject()->setActive(false);
}

// ---------------------------------------------------------------------------------------------
// Same-number pulse

void CtrSameEffect::Init(float width, float height, runtime::Vec3 worldPosition) {
    runtime::GameObject* self = gameObject();
    self->rectTransform().setSizeDelta({width, height});
    self->rectTransform().setPosition(worldPosition);
    if (runtime::GameObject* k = self->find("Effectkuang")) {
        // Anchors on opposite corners with no extra size stretch the frame to this object's own
        // size, set above.
        k->rectTransform().setAnchors({0, 0}, {1, 1});
        k->rectTransform().setSizeDelta({0, 0});
        sameEffectImg = runtime::Handle<runtime::Image>(k->getComponent<runtime::Image>());
    }
    self->setActive(false);
}

void CtrSameEffect::PlayEffect(runtime::Color colour) {
    if (aniCor) aniCor.stop();
    if (runtime::Image* img = sameEffectImg.get()) img->setColor(colour);
    gameObject()->setActive(true);
    aniCor = startRoutine(Pulse(this));
}

runtime::Routine CtrSameEffect::Pulse(CtrSameEffect* self) {
    auto& rt = self->rectTransform();
    float t = 0;
    while (t < PULSE_TIME) {
        const float k = t / PULSE_TIME;
        // Grows from 0.85 to 1.15 while the alpha falls from 1 to 0. At t = 0.2, k is 0.5, which
        // gives scale 1.0 and alpha 0.5.
        const float s = 0.85f + 0.3f * k;
        rt.setLocalScale({s, s, 1});
        if (runtime::Image* img = self->sameEffectImg.get()) img->setAlpha(1.0f - k);
        co_await runtime::nextFrame();
        t += static_cast<float>(self->engine().time().deltaTime());
    }
    rt.setLocalScale({1, 1, 1});
    self->gameObject()->setActive(false);
}

// ---------------------------------------------------------------------------------------------
// Hint cross

void CtrHintCha::Init() { img = runtime::Handle<runtime::Image>(gameObject()->getComponent<runtime::Image>()); }

void CtrHintCha::FadeIn(float fadeTime, std::function<void()> endAction) {
    if (fade_) fade_.stop();
    // Made transparent before it is activated, or the cross would show during the delay at the
    // start of Fade.
    if (runtime::Image* i = img.get()) i->setAlpha(0.0f);
    gameObject()->setActive(true);
    fade_ = startRoutine(Fade(this, fadeTime, std::move(endAction)));
}

void CtrHintCha::ShowCha(bool on) {
    // Hiding stops the fade, so its endAction does not run. Showing leaves a running fade alone.
    if (!on && fade_) fade_.stop();
    gameObject()->setActive(on);
}

runtime::Routine CtrHintCha::Fade(CtrHintCha* self, float fadeTime, std::function<void()> endAction) {
    co_await runtime::seconds(0.085);
    float t = 0;
    // A fadeTime of 0 skips the loop, so nothing is divided by zero and the cross is fully shown
    // right after the delay.
    while (t < fadeTime) {
        if (runtime::Image* i = self->img.get()) i->setAlpha(t / fadeTime);
        co_await runtime::nextFrame();
        t += static_cast<float>(self->engine().time().deltaTime());
    }
    if (runtime::Image* i = self->img.get()) i->setAlpha(1.0f);
    if (endAction) endAction();
}

// ---------------------------------------------------------------------------------------------
// Hint frame and mask

void CtrHintShape::SetShowMask(runtime::GameObject& firstRect, runtime::GameObject& lastRect, float fadeTime) {
    // fx and fy are fractions of the rectangle measured from its x and y: (0, 1) is the top left
    // and (1, 0) the bottom right.
    auto corner = [](runtime::GameObject& o, float fx, float fy) {
        const runtime::Rect r = o.rectTransform().rect();
        return o.rectTransform().transformPoint({r.x + r.width * fx, r.y + r.height * fy, 0});
    };
    const runtime::Vec3 topLeft = corner(firstRect, 0, 1), bottomRight = corner(lastRect, 1, 0);
    runtime::GameObject* self = gameObject();
    auto& rt = self->rectTransform();
    // World units per own unit, from the parent's scale.
    const runtime::Vec2 scale = self->parent() ? self->parent()->rectTransform().lossyScale() : runtime::Vec2{1, 1};
    const float sx = scale.x > 0 ? scale.x : 1.0f, sy = scale.y > 0 ? scale.y : 1.0f;
    // The corners are in world units but the size is in the parent's units. A span of 300 under a
    // scale of 1.5 gives 200, and a margin of 24 makes it 224, 12 beyond the cells on each side.
    rt.setSizeDelta({(bottomRight.x - topLeft.x) / sx + margin_, (topLeft.y - bottomRight.y) / sy + margin_});
    rt.setPosition({(topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2, topLeft.z});
    auto* group = self->getComponent<runtime::CanvasGroup>();
    if (!group) group = self->addComponent<runtime::CanvasGroup>();
    group->setAlpha(0.0f);
    self->setActive(true);
    if (fade_) fade_.stop();
    // A second call during the fade keeps the hold already taken, so one release is enough for it.
    if (!blocking_) {
        MgrInput::BlockInput(true);
        blocking_ = true;
    }
    fade_ = startRoutine(Fade(this, fadeTime));
}

runtime::Routine CtrHintShape::Fade(CtrHintShape* self, float fadeTime) {
    auto* group = self->getComponent<runtime::CanvasGroup>();
    float t = 0;
    while (t < fadeTime) {
        if (group) group->setAlpha(t / fadeTime);
        co_await runtime::nextFrame();
        t += static_cast<float>(self->engine().time().deltaTime());
    }
    if (group) group->setAlpha(1.0f);
    if (self->blocking_) {
        MgrInput::BlockInput(false);
        self->blocking_ = false;
    }
}

void CtrHintShape::Show(bool on) {
    if (gameObject()->activeSelf() == on) return;
    if (!on) {
        // The stopped routine will not reach its own release, so the input is given back here.
        if (fade_) fade_.stop();
        if (blocking_) {
            MgrInput::BlockInput(false);
            blocking_ = false;
        }
    }
    gameObject()->setActive(on);
}

void CtrHintShape::onDestroy() {
    if (blocking_) MgrInput::BlockInput(false);
    blocking_ = false;
}

void CtrHintShape::SetFrameColor(runtime::Color colour) {
    if (auto* img = gameObject()->getComponent<runtime::Image>()) img->setColor(colour);
}

}  // namespace sudoku
