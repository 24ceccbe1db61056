/*
 * Answers whether a widget can be used, tracks the pointer on it, and turns button clicks into
 * onClick. Clicks and calls from code share press, so both meet the same interactable test.
 */
#include "runtime/ui/widgets/Selectable.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/widgets/Button.h"

namespace runtime {

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && canvasGroupsAllowInteraction(gameObject());
}

bool canvasGroupsAllowInteraction(const GameObject* object) {
    // Without an object there is no group to forbid anything, so null counts as allowed.
    return !object || CanvasGroup::effectAt(*object).interactable;
}

void Selectable::onPointerDown(PointerEventData&) { pointerDown_ = true; }
void Selectable::onPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::onPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::onPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::onDisable() {
    // The matching up or exit event may not arrive while disabled, and the widget would come back
    // looking pressed.
    pointerDown_ = false;
    pointerInside_ = false;
}

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::press() {
    if (!isInteractable()) return;
    onClick.invoke();
}

}  // namespace runtime
