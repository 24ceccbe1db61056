#pragma once
// Scene-object helpers: persistent objects, attaching, hiding by scale or by parking off
// screen, fetching or adding a component, and the world bounds of an interface rectangle.
#include <string>

#include "runtime/core/GameObject.h"

namespace sudoku {

struct RectBounds {
    float left = 0, right = 0, bottom = 0, top = 0;
    std::string ToString() const;
};

class ObjectUtil {
public:
    static runtime::GameObject* CreatePersistentObject(const std::string& name);
    template <typename T>
    static T* CreatePersistentObjectWith(const std::string& name) {
        runtime::GameObject* object = CreatePersistentObject(name);
        return object ? object->addComponent<T>() : nullptr;
    }

    // Child of parent at local zero, no rotation, scale one, last among its siblings.
    static bool AttachTo(runtime::GameObject* object, runtime::GameObject* parent);
    static bool AttachTo(runtime::Component* component, runtime::GameObject* parent, bool reset);
    static bool SetActiveSafe(runtime::Component* component, bool active);
    static void SetVisibleByScale(runtime::GameObject* object, bool visible);
    // Hides by moving the object 10000 units to the right; showing puts it back.
    static void SetVisibleByOffset(runtime::GameObject* object, bool visible);

    template <typename T>
    static T* GetOrAddComponent(runtime::GameObject* object) {
        if (!object) return nullptr;
        if (T* found = object->getComponent<T>()) return found;
        return object->addComponent<T>();
    }

    // rootScale: the local scale of the interface root (world units per interface unit).
    static RectBounds GetWorldBounds(const runtime::GameObject& rect, float rootScaleX = 1.0f, float rootScaleY = 1.0f);

    // Drops what is remembered of objects that are gone (and everything, for tests).
    static void Forget(const runtime::GameObject* object);
    static void ForgetAll();
};

}  // namespace sudoku
