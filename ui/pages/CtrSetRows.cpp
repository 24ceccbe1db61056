/*
 * Settings rows share one base tint for card, icon and label, and add their own parts to it. Init
 * stores or connects the row's callback and appends the row to the caller's theme list, through
 * which SetTheme can later reach it. Child objects are found again by path at each use, so no
 * child pointers are kept.
 */
#include "ui/pages/CtrSetRows.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/graphics/Graphic.h"
#include "ui/text/SmallTextComponents.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

namespace {

// The table's alpha is scaled, not replaced: an entry with alpha 0.8 and a scale of 0.5 is drawn
// at 0.4.
void tint(GameObject* o, const ThemeColorArray& entry, int theme, float alphaScale = 1.0f) {
    auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr;
    if (!g) return;
    runtime::Color c = ThemeColors::Get(entry, static_cast<ThemeId>(theme));
    c.a *= alphaScale;
    g->setColor(c);
}

// The knob rests at its end for the initial value; later changes slide it (ToggleAni).
void placeKnob(GameObject* row, bool on) {
    if (GameObject* knob = row->find("Toggle/Image/Background/Checkmark")) {
        runtime::Vec2 p = knob->rectTransform().anchoredPosition();
        knob->rectTransform().setAnchoredPosition({on ? ToggleAni::ON_POSX : ToggleAni::OFF_POSX, p.y});
    }
}

void themeRowBase(GameObject* row, int theme) {
    const auto& t = ThemeColors::Table();
    tint(row, t.settingItemBG, theme);
    tint(row->find("Icon"), t.settingIcon, theme);
    tint(row->find("Label"), t.settingItemTitle, theme);
}

}  // namespace

void CtrSetRightArrow::Init(ClickEvent callback, ThemeItemList& themeList) {
    clickEvent_ = std::move(callback);
    // Appends without looking for an earlier entry, so call Init once for a given list.
    themeList.emplace_back(this);
}

void CtrSetRightArrow::onPointerClick(runtime::PointerEventData&) {
    if (clickEvent_) clickEvent_(gameObject());
}

void CtrSetRightArrow::SetTheme(int theme) {
    themeRowBase(gameObject(), theme);
    tint(gameObject()->find("rightArrow/Image"), ThemeColors::Table().settingRightArr, theme);
}

runtime::Toggle* CtrSetToggle::Switch() const {
    GameObject* o = gameObject()->find("Toggle");
    return o ? o->getComponent<runtime::Toggle>() : nullptr;
}

void CtrSetToggle::Init(std::function<void(bool)> onChange, bool initial, ThemeItemList& themeList) {
    runtime::Toggle* toggle = Switch();
    if (toggle) {
        toggle->setIsOnWithoutNotify(initial);
        placeKnob(gameObject(), initial);
        // A second Init swaps the old listener for the new one, so one change is not reported
        // twice; -1 means none has been added yet.
        if (listener_ >= 0) toggle->onValueChanged.removeListener(listener_);
        listener_ = toggle->onValueChanged.addListener([onChange](bool on) {
            if (onChange) onChange(on);
        });
    }
    themeList.emplace_back(this);
}

void CtrSetToggle::SetTheme(int theme) {
    themeRowBase(gameObject(), theme);
    runtime::Toggle* toggle = Switch();
    const auto& t = ThemeColors::Table();
    // The track colour follows the switch's state at this moment, and a row without a switch is
    // coloured as off.
    tint(gameObject()->find("Toggle/Image/Background"), toggle && toggle->isOn() ? t.onBGColr : t.offBGColr, theme);
}

void CtrSetToggleInfo::SetTheme(int theme) {
    CtrSetToggle::SetTheme(theme);
    tint(gameObject()->find("Info"), ThemeColors::Table().settingItemTitle, theme, 0.5f);
}

}  // namespace sudoku
