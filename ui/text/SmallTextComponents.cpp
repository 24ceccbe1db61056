/*
 * Passes text and colour on to a label's copies, translates a text on waking, and animates a
 * switch. The switch is driven by its toggle: awake finds the parts and subscribes, a value change
 * runs OnToggleChanged, which asks DurationTo how long the rest of the way takes, and onDestroy
 * unsubscribes. Parts are tested before use, so a missing knob or background leaves the other one
 * working.
 */
#include "ui/text/SmallTextComponents.h"

#include <cmath>

#include "common/LocalText.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Toggle.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

// ---- ShadowText ----

std::string ShadowText::text() const { return content ? content->text() : std::string(); }

// Each copy is tested on its own, so a label with only one of them still gets its text.
void ShadowText::setText(const std::string& value) {
    if (runtime::Text* c = content.get()) LocalText::SetText(c, value);
    if (runtime::Text* s = shadow.get()) LocalText::SetText(s, value);
}

runtime::Color ShadowText::color() const { return content ? content->color() : runtime::Color::white(); }

void ShadowText::setColor(const runtime::Color& value) {
    if (runtime::Text* c = content.get()) c->setColor(value);
}

// ---- TextNoBestFit ----

void TextNoBestFit::awake() {
    auto* own = getComponent<runtime::Text>();
    if (!own) {
        runtime::logError("TextNoBestFit on {} has no text", gameObject()->path());
        return;
    }
    // The authored text serves as the language key, so it is read before the translation is put
    // into the same component.
    const std::string key = own->text();
    LocalText::SetTextNoFit(own, key);
}

// ---- ToggleAni ----

void ToggleAni::awake() {
    auto* toggle = getComponent<runtime::Toggle>();
    if (!toggle) {
        runtime::logError("ToggleAni on {} has no switch", gameObject()->path());
        return;
    }
    toggle_ = runtime::Handle<runtime::Toggle>(toggle);
    if (runtime::GameObject* bg = gameObject()->find("Image/Background")) {
        BGImg = runtime::Handle<runtime::Image>(bg->getComponent<runtime::Image>());
        if (runtime::GameObject* knob = bg->findChild("Checkmark")) CheckMark = knob->handle();
    }
    if (!BGImg || !CheckMark) runtime::logError("ToggleAni on {}: no Image/Background/Checkmark", gameObject()->path());
    // The callback holds a handle rather than `this`, so a toggle that fires after this component
    // is gone does nothing.
    runtime::Handle<ToggleAni> self(this);
    listener_ = toggle->onValueChanged.addListener([self](bool on) {
        if (ToggleAni* live = self.get()) live->OnToggleChanged(on);
    });
}

void ToggleAni::onDestroy() {
    if (runtime::Toggle* toggle = toggle_.get()) toggle->onValueChanged.removeListener(listener_);
}

float ToggleAni::DurationTo(bool on) const {
    const runtime::GameObject* knob = CheckMark.get();
    if (!knob) return 0;
    // 70 is the distance between OFF_POSX and ON_POSX. From the far end the slide takes the full
    // 0.2 s; from x = 0 to 35 it takes 35 / 70 * 0.2 = 0.1 s.
    const float x0 = knob->rectTransform().anchoredPosition().x;
    return std::fabs(x0 - (on ? ON_POSX : OFF_POSX)) / 70.0f * MoveTime;
}

void ToggleAni::OnToggleChanged(bool on) {
    const ThemeColors& t = ThemeColors::Table();
    const runtime::Color colour = ThemeColors::Get(on ? t.onBGColr : t.offBGColr, UIEnvironment::CurrentTheme());
    runtime::GameObject* knob = CheckMark.get();
    runtime::Image* bg = BGImg.get();
    const float seconds = DurationTo(on);
    // A reversal part-way starts from where the knob is, for the rest of the way.
    if (knob) runtime::tweens::kill(&knob->rectTransform());
    if (bg) runtime::tweens::kill(bg);
    // Zero means the knob is already in place or missing. The end state is then set directly, so
    // the background still gets its colour without a knob.
    if (seconds <= 0.0f) {
        if (knob) {
            runtime::Vec2 p = knob->rectTransform().anchoredPosition();
            knob->rectTransform().setAnchoredPosition({on ? ON_POSX : OFF_POSX, p.y});
        }
        if (bg) bg->setColor(colour);
        return;
    }
    if (knob) runtime::tweens::anchorPosX(*knob, on ? ON_POSX : OFF_POSX, seconds);
    if (bg) runtime::tweens::color(*bg, colour, seconds);
}

}  // namespace sudoku
