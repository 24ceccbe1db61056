#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one once any
// toggle has joined.
#include "runtime/core/Component.h"

#include <vector>

namespace runtime {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // Called by toggles as they join and leave (on enable, disable, setGroup).
    void registerToggle(Toggle* toggle);
    void unregisterToggle(Toggle* toggle);
    // `toggle` has just been switched on: the others go off (raising their events when `notify`).
    void notifyToggleOn(Toggle* toggle, bool notify = true);

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    std::vector<Toggle*> toggles() const;
    // Switches every toggle off, even when switching off is not allowed.
    void setAllTogglesOff(bool notify = true);
    // With switching off not allowed and none on, the first toggle goes on; with more than one
    // on, only the first stays on.
    void ensureValidState();

    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Cloneable(other), allowSwitchOff_(other.allowSwitchOff_) {}

protected:
    void start() override { ensureValidState(); }

private:
    void prune();
    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace runtime
