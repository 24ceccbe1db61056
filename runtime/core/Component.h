#pragma once
// Component: the unit of behaviour attached to a GameObject.
//
// Hooks, each called by the engine (never by game code):
//   awake         once, when the component first finds itself in the active hierarchy
//                 (at once if added to an active object, else on first activation)
//   onEnable      each time it becomes active and enabled (right after awake the first time)
//   start         once, right before its first update
//   update        every frame while active and enabled
//   lateUpdate    every frame after all updates and routines, once started
//   onDisable     each time it stops being active and enabled (deactivated, disabled, destroyed)
//   onDestroy     once, when destroyed, if awake ran
//   onApplicationPause(bool) / onApplicationFocus(bool) / onApplicationQuit
//                 broadcast to every active and enabled component
// The order rules for objects made or destroyed during a frame are documented on Scene.
// An exception escaping a hook is caught, logged with the object's path, and the frame goes on.
#include "runtime/core/Handle.h"
#include "runtime/core/Object.h"
#include "runtime/routine/Routine.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace runtime {

class Engine;
class GameObject;
class RectTransform;
class Scene;

// Built while an object tree is cloned: maps every original object and component of the tree
// to its copy, so that a copy's references into its own tree can be pointed at the copies.
class CloneMap {
public:
    void add(const Object* original, Object* copy) { map_[original] = copy; }
    // The copy of target when target was part of the cloned tree; otherwise target itself.
    template <typename T>
    T* remap(T* target) const {
        if (!target) return nullptr;
        auto it = map_.find(static_cast<const Object*>(target));
        return it == map_.end() ? target : static_cast<T*>(static_cast<Object*>(it->second));
    }
    template <typename T>
    Handle<T> remap(const Handle<T>& target) const {
        return Handle<T>(remap(target.get()));
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    RectTransform& rectTransform() const;
    const std::string& name() const;
    Engine& engine() const;
    // The dynamic type's readable name, for logs.
    std::string typeName() const;

    bool enabled() const { return enabled_; }
    // A disabled component gets no update, late update or application broadcasts; it keeps
    // its routines (as routines stop only with the object).
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    template <typename T>
    T* getComponent() const;

    // What drawing needs to know of a component's kind. Asked of every component of every
    // object each frame, a virtual call is far cheaper than type tests that fail.
    enum class DrawRole : unsigned char { None, Canvas, CanvasGroup, RectMask, Graphic };
    virtual DrawRole drawRole() const { return DrawRole::None; }

    // Runs the routine at once up to its first wait, then once per frame. Refused (logged,
    // empty handle) when the object is not in the active hierarchy.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle& handle) { handle.stop(); }
    void stopAllRoutines();

    // Destroyed at the end of the frame; until then it behaves as before.
    void destroy();
    // Destroyed now: onDisable and onDestroy run, handles read empty at once.
    void destroyImmediate();
    bool destroyPending() const { return destroyPending_; }

    // Copies for cloned objects. Components that can be part of a template override this;
    // Cloneable<T> does it by copy construction. A component without a copy is left out of
    // a clone, with a logged error.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    // Called on each copy once the whole tree is cloned, before any hook of the copy runs.
    virtual void remapReferences(const CloneMap&) {}

protected:
    Component() = default;
    // Copies only what a component is made of, not its place in a tree or its life.
    Component(const Component& other) : Object(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not: in the scene's update list
    bool destroyPending_ = false;
    bool destroyed_ = false;  // onDestroy ran; memory goes at the next safe point
    int slot_ = -1;           // index in the scene's update list
    int routineCount_ = 0;
};

// Gives a component a clone() by copy construction:
//   class Spinner : public runtime::Cloneable<Spinner> { ... };
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace runtime

// Component and GameObject use each other; either header gives both.
#include "runtime/core/GameObject.h"
