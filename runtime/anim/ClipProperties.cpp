/*
 * Keeps one table of animatable properties and turns curve names into read and write functions on
 * an object. A name is matched whole first, and then as a property plus a one-letter part. The
 * built-in properties are added on the first registration or lookup, so they need no setup call.
 */
#include "runtime/anim/ClipProperties.h"

#include <memory>
#include <vector>

namespace runtime {
namespace detail {
// Each adds the properties of one layer; called once when the table is first used.
void addTransformClipProperties();
void addGraphicClipProperties();
}  // namespace detail

namespace {

// Each property has its own allocation, so pointers given out by findClipProperty stay good when
// the vector grows.
std::vector<std::unique_ptr<ClipProperty>>& table() {
    static std::vector<std::unique_ptr<ClipProperty>> properties;
    return properties;
}

void ensureBuiltIns() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, because registerClipProperty, through which the graphic
    // properties are added, comes back here and would otherwise recurse without end.
    done = true;
    detail::addTransformClipProperties();
    detail::addGraphicClipProperties();
}

int partIndex(char c) {
    switch (c) {
        case 'x':
        case 'r':
            return 0;
        case 'y':
        case 'g':
            return 1;
        case 'z':
        case 'b':
            return 2;
        case 'w':
        case 'a':
            return 3;
        default:
            return -1;
    }
}

const ClipProperty* exact(std::string_view name) {
    for (const auto& property : table())
        if (property->name == name) return property.get();
    return nullptr;
}

}  // namespace

void registerClipProperty(std::string name, int components, ClipBinder binder) {
    // Built-ins go in first, so a caller's property of the same name replaces the built-in one and
    // is not overwritten by it later.
    ensureBuiltIns();
    components = components < 1 ? 1 : (components > 4 ? 4 : components);
    for (auto& property : table()) {
        if (property->name == name) {
            property->components = components;
            property->bind = std::move(binder);
            return;
        }
    }
    table().push_back(std::make_unique<ClipProperty>(ClipProperty{std::move(name), components, std::move(binder)}));
}

const ClipProperty* findClipProperty(std::string_view curveName, int* part) {
    ensureBuiltIns();
    if (part) *part = -1;
    if (const ClipProperty* whole = exact(curveName)) return whole;
    const auto dot = curveName.rfind('.');
    if (dot == std::string_view::npos || dot + 2 != curveName.size()) return nullptr;
    const ClipProperty* base = exact(curveName.substr(0, dot));
    const int index = partIndex(curveName.back());
    // The part must exist in the property: "color.a" is index 3 of 4 values, but "alpha.g" asks
    // for index 1 of a single value and is refused.
    if (!base || index < 0 || index >= base->components) return nullptr;
    if (part) *part = index;
    return base;
}

int clipCurveComponents(std::string_view curveName) {
    int part = -1;
    const ClipProperty* property = findClipProperty(curveName, &part);
    if (!property) return 0;
    return part >= 0 ? 1 : property->components;
}

ClipAccess bindClipCurve(std::string_view curveName, GameObject& target) {
    int part = -1;
    const ClipProperty* property = findClipProperty(curveName, &part);
    if (!property || !property->bind) return {};
    ClipAccess whole = property->bind(target);
    if (!whole || part < 0) return whole;
    // One part: the curve's single value goes into that slot of the current values.
    ClipAccess one;
    one.read = [read = whole.read, part](std::array<float, 4>& out) {
        std::array<float, 4> all{};
        read(all);
        out = {all[static_cast<std::size_t>(part)], 0.0f, 0.0f, 0.0f};
    };
    // Reading first keeps the other slots: on a colour of (1, 0.5, 0, 1), "color.a" at 0.2 writes
    // (1, 0.5, 0, 0.2).
    one.write = [read = whole.read, write = whole.write, part](const std::array<float, 4>& in) {
        std::array<float, 4> all{};
        read(all);
        all[static_cast<std::size_t>(part)] = in[0];
        write(all);
    };
    return one;
}

}  // namespace runtime
