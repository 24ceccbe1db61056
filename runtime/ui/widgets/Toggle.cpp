/*
 * Keeps a toggle's state, its graphic and its group in step. A change made on a toggle passes
 * through set, which stores the new state, shows or hides the graphic, has the group switch the
 * others off and then raises the event. The group writes its members' state directly instead of
 * calling set, so the rule that holds the last toggle on does not block it. Toggles join on enable
 * and leave on disable or destruction, and the group refers to them through handles that may
 * expire.
 */
#include "runtime/ui/widgets/Toggle.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/ToggleGroup.h"

#include <algorithm>

namespace runtime {

// ---- Toggle ----

void Toggle::setGroup(ToggleGroup* group) {
    // The old group is left before the handle to it is overwritten. A disabled toggle just stores
    // the new group, and onEnable does the joining.
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(this);
    group_ = Handle<ToggleGroup>(group);
    if (group && isActiveAndEnabled()) {
        group->registerToggle(this);
        if (isOn_) group->notifyToggleOn(this);
    }
}

void Toggle::setGraphic(GameObject* graphic) {
    graphic_ = Handle<GameObject>(graphic);
    showGraphic();
}

void Toggle::showGraphic() {
    if (GameObject* g = graphic_.get()) {
        if (g->activeSelf() != isOn_) g->setActive(isOn_);
    }
}

void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* group = group_.get();
    const bool inGroup = group && isActiveAndEnabled();
    // The last toggle on in a group that needs one stays on.
    if (!on && inGroup && !group->allowSwitchOff() && group->activeToggles().size() <= 1) return;
    // Stored before any event goes out, so a listener that sets the same value again meets the
    // early return instead of recursing.
    isOn_ = on;
    showGraphic();
    // The others go off first, so their events come before this toggle's own.
    if (on && inGroup) group->notifyToggleOn(this, notify);
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (!isInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::onEnable() {
    showGraphic();
    if (ToggleGroup* g = group_.get()) {
        g->registerToggle(this);
        // Coming back while on switches the others off without raising their events.
        if (isOn_) g->notifyToggleOn(this, false);
    }
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
}

void Toggle::remapReferences(const CloneMap& map) {
    group_ = map.remap(group_);
    graphic_ = map.remap(graphic_);
}

// ---- ToggleGroup ----

void ToggleGroup::prune() {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [](const Handle<Toggle>& t) { return t.expired(); }),
                   toggles_.end());
}

void ToggleGroup::registerToggle(Toggle* toggle) {
    prune();
    if (!toggle) return;
    for (auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::unregisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Handle<Toggle>& t) { return t.expired() || t.get() == toggle; }),
                   toggles_.end());
}

void ToggleGroup::notifyToggleOn(Toggle* toggle, bool notify) {
    // toggles() returns a separate list, so listeners may join or leave the group during the loop.
    for (Toggle* t : toggles()) {
        if (t == toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->showGraphic();
        if (notify) t->onValueChanged.invoke(false);
    }
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (Toggle* p = t.get()) out.push_back(p);
    return out;
}

bool ToggleGroup::anyTogglesOn() const { return !activeToggles().empty(); }

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    for (Toggle* t : toggles()) {
        if (!t->isOn_) continue;
        t->isOn_ = false;
        t->showGraphic();
        if (notify) t->onValueChanged.invoke(false);
    }
}

void ToggleGroup::ensureValidState() {
    auto all = toggles();
    if (all.empty()) return;
    auto on = activeToggles();
    if (!allowSwitchOff_ && on.empty()) {
        all.front()->setIsOn(true);
        return;
    }
    // The first in joining order wins, and the rest raise their events.
    if (on.size() > 1) notifyToggleOn(on.front());
}

}  // namespace runtime
