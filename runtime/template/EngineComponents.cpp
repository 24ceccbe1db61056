// The readers of every engine component a template may hold: one entry per type, with the
// properties it understands. Property names follow the components' own member names.
#include "runtime/template/ComponentRegistry.h"

#include <algorithm>
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "runtime/ui/widgets/Slider.h"
#include "runtime/ui/widgets/Toggle.h"
#include "runtime/ui/widgets/ToggleGroup.h"

namespace runtime {

namespace {

void readSelectable(Selectable& s, PropertyReader& r) {
    bool interactable = s.interactable();
    r.read("interactable", interactable);
    s.setInteractable(interactable);
}

void registerWidgets(ComponentRegistry& reg) {
    reg.add<Button>("Button", [](Button& b, PropertyReader& r) { readSelectable(b, r); });

    reg.add<Toggle>("Toggle", [](Toggle& t, PropertyReader& r) {
        readSelectable(t, r);
        if (GameObject* g = r.readObject("graphic")) t.setGraphic(g);
        if (r.has("group")) {
            if (GameObject* g = r.readObject("group")) {
                if (auto* group = g->getComponent<ToggleGroup>()) t.setGroup(group);
                else r.error("group", "names an object without a ToggleGroup");
            }
        }
        bool on = t.isOn();
        r.read("isOn", on);
        t.setIsOnWithoutNotify(on);
    });

    reg.add<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, PropertyReader& r) {
        bool allow = g.allowSwitchOff();
        r.read("allowSwitchOff", allow);
        g.setAllowSwitchOff(allow);
    });

    reg.add<Slider>("Slider", [](Slider& s, PropertyReader& r) {
        readSelectable(s, r);
        float lo = s.minValue(), hi = s.maxValue(), value = s.value();
        bool whole = s.wholeNumbers();
        auto dir = s.direction();
        r.read("minValue", lo);
        r.read("maxValue", hi);
        r.read("wholeNumbers", whole);
        r.read("value", value);
        r.readEnum("direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}, dir);
        s.setMinValue(lo);
        s.setMaxValue(hi);
        s.setWholeNumbers(whole);
        s.setDirection(dir);
        s.setValueWithoutNotify(value);
        if (GameObject* f = r.readObject("fillRect")) s.setFillRect(f);
        if (GameObject* h = r.readObject("handleRect")) s.setHandleRect(h);
    });

    reg.add<ScrollRect>("ScrollRect", [](ScrollRect& s, PropertyReader& r) {
        if (GameObject* c = r.readObject("content")) s.setContent(c);
        if (GameObject* v = r.readObject("viewport")) s.setViewport(v);
        r.read("horizontal", s.horizontal);
        r.read("vertical", s.vertical);
        r.readEnum("movementType", {"Unrestricted", "Elastic", "Clamped"}, s.movementType);
        r.read("elasticity", s.elasticity);
        r.read("inertia", s.inertia);
        r.read("decelerationRate", s.decelerationRate);
        r.read("scrollSensitivity", s.scrollSensitivity);
    });

    reg.add<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, PropertyReader& r) {
        r.read("cellSize", g.cellSize);
        r.read("spacing", g.spacing);
        if (const auto* p = r.raw("padding")) {
            // [left, right, top, bottom]
            if (p->is_array() && p->size() == 4 && std::all_of(p->begin(), p->end(), [](const auto& v) { return v.is_number(); }))
                g.padding = {(*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>(), (*p)[3].get<float>()};
            else
                r.error("padding", "must be [left, right, top, bottom]");
        }
        r.readEnum("startCorner", {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}, g.startCorner);
        r.readEnum("startAxis", {"Horizontal", "Vertical"}, g.startAxis);
        r.readEnum("childAlignment",
                   {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"},
                   g.childAlignment);
        r.readEnum("constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, g.constraint);
        r.read("constraintCount", g.constraintCount);
    });
}

}  // namespace

void registerEngineComponents(ComponentRegistry& registry) { registerWidgets(registry); }

}  // namespace runtime
