#pragma once
// Scene: the top-level objects of the tree and the list of live components the frame visits.
//
// Order rules (deterministic, the same every run):
// - A component is live while its object is in the active hierarchy and it is enabled.
//   awake (first time only) and onEnable run the moment it becomes live: when it is added to
//   an active object, or when its object or an ancestor is activated or reparented under an
//   active parent. Activating a subtree goes parent first, children in sibling order,
//   components in the order they were added; each component gets awake then onEnable.
// - Each phase (start + update, late update, application broadcasts) visits the components
//   that were live when the phase began, in the order in which they became live. One that
//   becomes live during a phase joins from the next phase; one that stops being live during a
//   phase is not visited again.
// - start runs within the update phase, right before a component's first update. So a
//   component made during a frame's update, routines or late update gets start and its first
//   update in the next frame, and no late update before that.
// - destroy() takes effect in the end-of-frame destroy step, in the order of the calls; until
//   then the target gets its hooks as before. Destroys asked for during that step are done in
//   the same step. destroyImmediate() takes effect at once.
// - Destroying an object: onDisable on every live component of the subtree, then onDestroy on
//   every component of it that had awake, both parent first in sibling order; its routines
//   stop, and its handles (and those of its components) read empty from then on.
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Vector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class Component;
class Engine;

class Scene {
public:
    Scene(Engine& engine, Vec2 rootSize);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }

    // A new active object under parent (top level for nullptr), placed last among its siblings.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Copies original with its components and children under parent; the copy's name gets
    // "(Clone)" appended. Its components wake when the copy is in the active hierarchy.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);

    std::size_t rootCount() const { return roots_.size(); }
    GameObject* root(std::size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
    // "Root/child/leaf": the first segment names a top-level object; inactive ones included.
    GameObject* find(std::string_view path) const;
    // The first object with this name anywhere in the tree, depth first in sibling order;
    // inactive ones only when asked for.
    GameObject* findObjectByName(std::string_view name, bool includeInactive = false) const;

    // The parent rectangle of top-level objects: (0, 0, width, height).
    Vec2 rootSize() const { return rootSize_; }
    void setRootSize(Vec2 size) {
        rootSize_ = size;
        RectTransform::sizingChanged();
    }
    Rect rootRect() const { return {0.0f, 0.0f, rootSize_.x, rootSize_.y}; }

    // Components live right now (for tests and benchmarks).
    std::size_t liveComponentCount() const { return liveCount_; }

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;

    // Frame phases, run by the Engine.
    void runUpdate();
    void runLateUpdate();
    void runDestroys();
    void broadcastPause(bool paused);
    void broadcastFocus(bool focused);
    void broadcastQuit();
    void destroyAll();

    // Life of components and objects.
    void goLive(Component* c);
    void leaveLive(Component* c);
    void queueDestroy(GameObject* o);
    void queueDestroy(Component* c);
    void destroyNow(GameObject* o);
    void destroyNow(Component* c);
    void disableTree(GameObject* o);
    void destroyHooksTree(GameObject* o);
    void markDestroyedTree(GameObject* o);
    void expireTree(GameObject* o);
    void queue(Object* target);
    void compactLive();
    static GameObject* findIn(GameObject* o, std::string_view name, bool includeInactive);

    // Every hook call goes through here: exceptions are caught and logged, and memory of
    // things destroyed during the call is freed only once no hook is running.
    template <typename F>
    void call(Component* c, const char* hook, F&& f);
    void beginDispatch() { ++dispatchDepth_; }
    void endDispatch();
    void freeDead();

    std::unique_ptr<GameObject> makeObject(std::string name);
    std::unique_ptr<GameObject> copyTree(const GameObject& original, CloneMap& map);

    Engine* engine_;
    Vec2 rootSize_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> live_;  // null where a component left; compacted between frames
    std::size_t liveCount_ = 0;
    bool liveHoles_ = false;
    std::vector<Handle<Object>> pending_;  // destroy() calls of this frame, in order
    // Destroyed but still in the tree until no hook runs (then removed and freed).
    std::vector<GameObject*> deadObjects_;
    std::vector<Component*> deadComponents_;
    int dispatchDepth_ = 0;
    bool tearingDown_ = false;
};

}  // namespace runtime
