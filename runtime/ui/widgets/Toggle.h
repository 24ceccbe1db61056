#pragma once
// A toggle: a tap flips isOn and raises onValueChanged. In a group, switching one on switches
// the others off, and the one that is on cannot be switched off unless the group allows it.
// The `graphic` object (a checkmark) is shown while on.
#include "runtime/ui/widgets/Selectable.h"
#include "runtime/ui/widgets/WidgetEvent.h"

namespace runtime {

class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable>, public PointerClickHandler {
public:
    WidgetEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    GameObject* graphic() const { return graphic_.get(); }
    void setGraphic(GameObject* graphic);

    void onPointerClick(PointerEventData& data) override;

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Handle<GameObject> graphic_;
};

}  // namespace runtime
