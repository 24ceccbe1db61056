/*
 * Keeps a map from template type names to entries that create and read components, and searches it
 * by name or by runtime type. The shared engine registry fills itself on the first call to
 * engine(), through registerEngineComponents.
 */
#include "runtime/template/ComponentRegistry.h"

#include "runtime/core/Component.h"
#include "runtime/log/Log.h"

namespace runtime {

void registerEngineComponents(ComponentRegistry& registry);  // EngineComponents.cpp

void ComponentRegistry::put(Entry entry) {
    auto name = entry.name;
    if (entries_.count(name)) logError("component registry: '{}' registered twice; the later one holds", name);
    entries_[name] = std::move(entry);
}

const ComponentRegistry::Entry* ComponentRegistry::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::nameOf(const Component& component) const {
    const std::type_index t(typeid(component));
    // Goes in name order, so a type registered as both "B" and "A" is reported as "A".
    for (const auto& [name, e] : entries_)
        if (e.type == t) return name;
    return {};
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : entries_) out.push_back(name);
    return out;
}

ComponentRegistry& ComponentRegistry::engine() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static ComponentRegistry* registry = [] {
        auto* r = new ComponentRegistry;
        registerEngineComponents(*r);
        return r;
    }();
    return *registry;
}

}  // namespace runtime
