#pragma once
// GameObject: a named node of the scene tree with a RectTransform and an ordered list of
// components. Objects are made by Scene::createObject / createChild / clone and owned by
// their parent (or the scene for top-level objects); keep a Handle, never a raw pointer,
// across frames.
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Object.h"
#include "runtime/core/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

class Component;
class Engine;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // "Root/Child/Leaf", for logs.
    std::string path() const;

    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    RectTransform& rectTransform() { return rect_; }
    const RectTransform& rectTransform() const { return rect_; }
    Handle<GameObject> handle() { return Handle<GameObject>(this); }

    // ---- Active state ----
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Components below follow the change at once: awake / onEnable or onDisable.
    void setActive(bool active);

    // ---- Tree ----
    GameObject* parent() const { return parent_; }
    // nullptr moves it to the top level. worldPositionStays keeps its world position, rotation
    // and scale; otherwise its local values are kept. Refused (logged) when it would make a cycle.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int index);  // clamped to the valid range
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const GameObject* ancestor) const;  // true for itself too
    // Direct child by name (the first one), inactive included.
    GameObject* findChild(std::string_view name) const;
    // Descendant by relative path "a/b/c", inactive included; empty segments are skipped.
    GameObject* find(std::string_view path) const;
    GameObject* createChild(std::string name);
    // Scene::instantiate of this object: a copy with its components and everything below,
    // under parent (top level for nullptr).
    GameObject* clone(GameObject* parent = nullptr) const;

    // ---- Components ----
    // On an active object the new component wakes at once (awake, onEnable) before this
    // returns; keep a Handle if that may destroy it.
    template <typename T, typename... Args>
    T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(c.get())) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first in sibling order.
    template <typename T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(c.get())) out.push_back(t);
        for (const auto& child : children_) child->getComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        getComponentsInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // This object or the nearest ancestor that has one.
    template <typename T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

    // ---- Destruction ----
    // Destroyed with everything below at the end of the frame; until then it behaves as before.
    void destroy();
    // Destroyed now: onDisable and onDestroy run below it, handles read empty at once.
    void destroyImmediate();
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Component;
    friend class Scene;
    friend class RectTransform;

    GameObject(Scene& scene, std::string name);
    void attach(std::unique_ptr<Component> component);
    static bool isGone(const Component* c);
    std::vector<std::unique_ptr<GameObject>>& siblings();
    // Re-derives activeInHierarchy below this object after a change, running the hooks.
    void refreshActive(bool parentActive);
    bool parentActive() const { return parent_ ? parent_->activeInHierarchy_ : true; }

    Scene* scene_;
    std::string name_;
    RectTransform rect_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true once placed under an active parent
    bool destroyPending_ = false;
    bool destroyed_ = false;
};

template <typename T>
T* Component::getComponent() const {
    return gameObject_ ? gameObject_->getComponent<T>() : nullptr;
}

}  // namespace runtime
