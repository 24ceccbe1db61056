#pragma once
// Base of the interactive widgets: whether it can be used now (its own interactable flag and
// every canvas group above it), and whether a pointer is over it or pressing it.
#include "runtime/core/Component.h"
#include "runtime/input/EventHandlers.h"

namespace runtime {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool value) { interactable_ = value; }
    // Active, enabled, interactable, and no canvas group above forbids interaction.
    bool isInteractable() const;

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return selected_; }

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onSelect() override { selected_ = true; }
    void onDeselect() override { selected_ = false; }

protected:
    Selectable() = default;
    Selectable(const Selectable& other) : Component(other), interactable_(other.interactable_) {}
    void onDisable() override;

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

// True unless a canvas group on the object or above it (up to one that ignores its parents)
// is not interactable.
bool canvasGroupsAllowInteraction(const GameObject* object);

}  // namespace runtime
