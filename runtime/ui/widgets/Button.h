#pragma once
// A button: raises onClick when tapped while interactable.
#include "runtime/ui/widgets/Selectable.h"
#include "runtime/ui/widgets/WidgetEvent.h"

namespace runtime {

class Button : public Cloneable<Button, Selectable>, public PointerClickHandler {
public:
    WidgetEvent<> onClick;

    void onPointerClick(PointerEventData& data) override;
    // Clicks as a tap would (interactable rules apply).
    void press();
};

}  // namespace runtime
