#pragma once
// Every engine component a template may name: its type name, how to add it to an object, and
// how to read its properties. Game components are not here; the code that owns a panel adds
// them after the template is instantiated.
#include "runtime/template/PropertyReader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace runtime {

class Component;
class GameObject;

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        // Adds the component (or returns the one the object already has, for types an object
        // holds at most once) to the object.
        std::function<Component*(GameObject&)> create;
        std::function<void(Component&, PropertyReader&)> read;
    };

    // Registers T under name; read may be empty for components without properties.
    template <typename T>
    void add(std::string name, std::function<void(T&, PropertyReader&)> read = {}) {
        Entry e;
        e.name = name;
        e.type = typeid(T);
        e.create = [](GameObject& o) -> Component* { return addTo<T>(o); };
        if (read) e.read = [read](Component& c, PropertyReader& r) { read(static_cast<T&>(c), r); };
        put(std::move(e));
    }

    const Entry* find(std::string_view name) const;
    // The registered name of a component's type; empty when it is not registered.
    std::string nameOf(const Component& component) const;
    std::vector<std::string> names() const;

    // Holds every engine component.
    static ComponentRegistry& engine();

private:
    template <typename T>
    static Component* addTo(GameObject& o);
    void put(Entry entry);
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace runtime

#include "runtime/core/GameObject.h"

template <typename T>
runtime::Component* runtime::ComponentRegistry::addTo(GameObject& o) {
    return o.addComponent<T>();
}
