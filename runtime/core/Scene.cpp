/*
 * Owns the top-level objects and drives the life of components: waking, per-frame hooks, disabling
 * and destruction. Components that are enabled on active objects sit in live_, which the frame
 * phases walk by index; one that leaves only blanks its slot. Hooks run through call, which
 * contains their exceptions and holds a dispatch level open. Destroyed things are marked and
 * expired at once but freed only when the outermost dispatch ends, so code further up the stack
 * can still use its pointers.
 */
#include "runtime/core/Scene.h"

#include "runtime/core/Component.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"

#include <algorithm>
#include <exception>

namespace runtime {

Scene::Scene(Engine& engine, Vec2 rootSize) : engine_(&engine), rootSize_(rootSize) {}

// Runs the teardown while the members are still whole, because the hooks it triggers reach back
// into the scene.
Scene::~Scene() { destroyAll(); }

// Runs one hook so that a throw is logged and the remaining components still get their turn. The
// open dispatch level also keeps the component and its object in memory for the log lines, even if
// the hook destroyed them.
template <typename F>
void Scene::call(Component* c, const char* hook, F&& f) {
    beginDispatch();
    try {
        f();
    } catch (const std::exception& e) {
        logError("Exception in {}.{} on \"{}\": {}", c->typeName(), hook, c->gameObject_->path(), e.what());
    } catch (...) {
        logError("Unknown exception in {}.{} on \"{}\"", c->typeName(), hook, c->gameObject_->path());
    }
    endDispatch();
}

void Scene::endDispatch() {
    // Nested levels only count down; the outermost one frees, when no hook is left on the stack.
    if (--dispatchDepth_ == 0 && (!deadObjects_.empty() || !deadComponents_.empty())) freeDead();
}

void Scene::freeDead() {
    // Hooks run by the freeing (none should) must not free again underneath us.
    ++dispatchDepth_;
    std::vector<Component*> comps;
    // Swapped into a local list so that anything added to the member during the erasing cannot
    // disturb this loop.
    comps.swap(deadComponents_);
    for (Component* c : comps) {
        GameObject* owner = c->gameObject_;
        if (owner->destroyed_) continue;  // goes with its object
        auto& list = owner->components_;
        list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
    }
    std::vector<GameObject*> objects;
    objects.swap(deadObjects_);
    // A descendant can only stand ahead of its ancestor here: destroying the ancestor marks the
    // whole tree, and destroyNow then turns the descendant away. So a skipped entry is looked at
    // before the erase that frees it with its ancestor.
    for (GameObject* o : objects) {
        bool ancestorDead = false;
        for (GameObject* p = o->parent_; p; p = p->parent_) ancestorDead = ancestorDead || p->destroyed_;
        if (ancestorDead) continue;  // goes with its ancestor
        auto& list = o->siblings();
        list.erase(std::find_if(list.begin(), list.end(), [o](const auto& p) { return p.get() == o; }));
    }
    --dispatchDepth_;
}

std::unique_ptr<GameObject> Scene::makeObject(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    if (parent && (parent->destroyed_ || &parent->scene() != this)) {
        logError("Object \"{}\" made at the top level: its parent \"{}\" is destroyed or in another scene", name,
                 parent->path());
        parent = nullptr;
    }
    auto owned = makeObject(std::move(name));
    GameObject* o = owned.get();
    // Set before siblings() is asked, as it decides which list takes ownership.
    o->parent_ = parent;
    o->siblings().push_back(std::move(owned));
    beginDispatch();
    // The object has no components yet, so this only settles its active flag.
    o->refreshActive(o->parentActive());
    endDispatch();
    return o;
}

// Builds the copy detached and asleep: activeSelf_ is carried over but activeInHierarchy_ stays
// false, so no awake or onEnable runs here. Every copied object and component is entered in the
// map for the later remapping. Destroyed parts are left out.
std::unique_ptr<GameObject> Scene::copyTree(const GameObject& original, CloneMap& map) {
    auto copy = makeObject(original.name_);
    copy->activeSelf_ = original.activeSelf_;
    copy->rect_.copyValuesFrom(original.rect_);
    map.add(&original, copy.get());
    for (const auto& c : original.components_) {
        if (c->destroyed_) continue;
        std::unique_ptr<Component> cc;
        try {
            cc = c->clone();
        } catch (const std::exception& e) {
            logError("Exception copying {} on \"{}\": {}", c->typeName(), original.path(), e.what());
        }
        // Reached both when clone returned null and when it threw; the rest of the object is still
        // copied.
        if (!cc) {
            logError("{} on \"{}\" has no copy; the clone goes without it", c->typeName(), original.path());
            continue;
        }
        cc->gameObject_ = copy.get();
        map.add(c.get(), cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : original.children_) {
        if (child->destroyed_) continue;
        auto cc = copyTree(*child, map);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

GameObject* Scene::instantiate(const GameObject& original, GameObject* parent) {
    if (parent && (parent->destroyed_ || &parent->scene() != this)) {
        logError("Clone of \"{}\" made at the top level: its parent is destroyed or in another scene", original.path());
        parent = nullptr;
    }
    CloneMap map;
    auto owned = copyTree(original, map);
    GameObject* o = owned.get();
    // Only the top object is renamed; those below keep their names, so relative paths still work
    // in the copy.
    o->name_ += "(Clone)";
    beginDispatch();
    // Remap before anything of the copy wakes up.
    struct Walk {
        static void remap(Scene& s, GameObject* g, const CloneMap& m) {
            for (const auto& c : g->components_) s.call(c.get(), "remapReferences", [&] { c->remapReferences(m); });
            for (const auto& ch : g->children_) remap(s, ch.get(), m);
        }
    };
    Walk::remap(*this, o, map);
    o->parent_ = parent;
    // The copy joins the tree only once it is complete, so an object can be cloned under itself
    // without the copying running into its own result.
    o->siblings().push_back(std::move(owned));
    o->refreshActive(o->parentActive());
    endDispatch();
    return o;
}

GameObject* Scene::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        // The first live root with this name decides: if the rest of the path is not under it,
        // later roots of the same name are not tried. "/Root/A/B" looks for the root "Root" and
        // then asks it for "A/B".
        if (r->destroyed_ || r->name_ != first) continue;
        return slash == std::string_view::npos ? r.get() : r->find(path.substr(slash + 1));
    }
    return nullptr;
}

GameObject* Scene::findIn(GameObject* o, std::string_view name, bool includeInactive) {
    if (o->destroyed_) return nullptr;
    // An inactive object rules out its whole subtree, since nothing below it can be active in the
    // hierarchy.
    if (!includeInactive && !o->activeInHierarchy()) return nullptr;
    if (o->name() == name) return o;
    for (std::size_t i = 0; i < o->childCount(); ++i)
        if (GameObject* f = findIn(o->child(i), name, includeInactive)) return f;
    return nullptr;
}

GameObject* Scene::findObjectByName(std::string_view name, bool includeInactive) const {
    for (const auto& r : roots_) {
        if (r->destroyed_) continue;
        if (GameObject* f = findIn(r.get(), name, includeInactive)) return f;
    }
    return nullptr;
}

// ---- Live list ----

void Scene::goLive(Component* c) {
    if (c->destroyed_ || !c->gameObject_->activeInHierarchy_) return;
    // awake runs once in a component's life, even for a disabled component, as enabled_ is looked
    // at only afterwards. The flag is set first so a nested goLive does not run it again.
    if (!c->awoken_) {
        c->awoken_ = true;
        call(c, "awake", [c] { c->awake(); });
        // awake may have destroyed the component or switched its object off.
        if (c->destroyed_ || !c->gameObject_->activeInHierarchy_) return;
    }
    // live_ can already be true here if awake itself led to a nested goLive.
    if (!c->enabled_ || c->live_) return;
    // The slot and flags are complete before onEnable runs, so a hook that disables the component
    // at once finds a valid slot to clear.
    c->live_ = true;
    c->slot_ = static_cast<int>(live_.size());
    live_.push_back(c);
    ++liveCount_;
    call(c, "onEnable", [c] { c->onEnable(); });
}

void Scene::leaveLive(Component* c) {
    if (!c->live_) return;
    // Cleared before the hook, so an onDisable that comes back here does nothing.
    c->live_ = false;
    // Blanked rather than erased: erasing would shift later components under a loop that is
    // walking the list and make their slot_ wrong.
    live_[static_cast<std::size_t>(c->slot_)] = nullptr;
    c->slot_ = -1;
    --liveCount_;
    liveHoles_ = true;
    call(c, "onDisable", [c] { c->onDisable(); });
}

// Closes the gaps in order and renumbers the slots: A, null, C becomes A, C with C at slot 1.
// Entries change index, so this must not run while a phase is walking the list.
void Scene::compactLive() {
    if (!liveHoles_) return;
    std::size_t w = 0;
    for (Component* c : live_) {
        if (!c) continue;
        c->slot_ = static_cast<int>(w);
        live_[w++] = c;
    }
    live_.resize(w);
    liveHoles_ = false;
}

// ---- Frame phases ----

void Scene::runUpdate() {
    // The length is fixed up front, so components going live during this pass are appended beyond
    // it and wait for the next one.
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (!c) continue;
        if (!c->started_) {
            // Set before the call, so a start that throws is not repeated.
            c->started_ = true;
            call(c, "start", [c] { c->start(); });
            // A component that left and came back in its start has a new slot at the end, so
            // comparing the slot catches that case as well.
            if (live_[i] != c) continue;  // left the live list in its start
        }
        call(c, "update", [c] { c->update(); });
    }
}

void Scene::runLateUpdate() {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        // One that went live after this frame's update pass has not started yet, and its start has
        // to come before its first lateUpdate.
        if (c && c->started_) call(c, "lateUpdate", [c] { c->lateUpdate(); });
    }
}

void Scene::broadcastPause(bool paused) {
    // Unlike lateUpdate, these broadcasts also reach live components that have not started.
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]) call(c, "onApplicationPause", [c, paused] { c->onApplicationPause(paused); });
}

void Scene::broadcastFocus(bool focused) {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]) call(c, "onApplicationFocus", [c, focused] { c->onApplicationFocus(focused); });
}

void Scene::broadcastQuit() {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = live_[i]) call(c, "onApplicationQuit", [c] { c->onApplicationQuit(); });
}

// ---- Destruction ----

void Scene::queue(Object* target) {
    pending_.emplace_back(target);
}

void Scene::queueDestroy(GameObject* o) {
    // The pending flag keeps an object from being queued twice.
    if (o->destroyPending_ || o->destroyed_) return;
    o->destroyPending_ = true;
    queue(o);
}

void Scene::queueDestroy(Component* c) {
    if (c->destroyPending_ || c->destroyed_) return;
    c->destroyPending_ = true;
    queue(c);
}

void Scene::runDestroys() {
    beginDispatch();
    // Indexed, because hooks may queue more while this runs; those are destroyed in the same pass.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Object* target = pending_[i].get();
        // The entry reads empty when its target has been destroyed since it was queued, for
        // instance along with its parent.
        if (!target) continue;
        if (auto* o = dynamic_cast<GameObject*>(target))
            destroyNow(o);
        else if (auto* c = dynamic_cast<Component*>(target))
            destroyNow(c);
    }
    pending_.clear();
    endDispatch();
}

// Marks the objects only. Components get their own flag later, one at a time in destroyHooksTree,
// so hooks can still find the ones whose turn has not come.
void Scene::markDestroyedTree(GameObject* o) {
    o->destroyed_ = true;
    for (const auto& ch : o->children_) markDestroyedTree(ch.get());
}

void Scene::disableTree(GameObject* o) {
    if (o->activeInHierarchy_) {
        // Cleared before the hooks, so goLive turns away anything they try to wake on this object.
        o->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->routineCount_ > 0) engine_->routines().stopAll(*c);
            if (c->live_) leaveLive(c);
        }
    }
    // Children are visited even when this object was already inactive, so each level is checked by
    // its own flag.
    for (std::size_t i = 0; i < o->children_.size(); ++i) disableTree(o->children_[i].get());
}

void Scene::destroyHooksTree(GameObject* o) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->routineCount_ > 0) engine_->routines().stopAll(*c);
        if (c->live_) leaveLive(c);  // added by an onDisable above
        // onDestroy is paired with awake: a component that never woke gets neither.
        if (c->awoken_) call(c, "onDestroy", [c] { c->onDestroy(); });
    }
    for (std::size_t i = 0; i < o->children_.size(); ++i) destroyHooksTree(o->children_[i].get());
}

void Scene::expireTree(GameObject* o) {
    o->expireHandles();
    for (const auto& c : o->components_) c->expireHandles();
    for (const auto& ch : o->children_) expireTree(ch.get());
}

void Scene::destroyNow(GameObject* o) {
    if (o->destroyed_) return;
    beginDispatch();
    // The order matters: marking first stops hooks from reparenting or adding children in the
    // dying tree, all onDisable calls for active components come before the first onDestroy, and
    // handles expire last so the hooks can still follow them.
    markDestroyedTree(o);
    disableTree(o);
    destroyHooksTree(o);
    expireTree(o);
    deadObjects_.push_back(o);
    endDispatch();
}

void Scene::destroyNow(Component* c) {
    if (c->destroyed_) return;
    beginDispatch();
    c->destroyed_ = true;
    if (c->routineCount_ > 0) engine_->routines().stopAll(*c);
    if (c->live_) leaveLive(c);
    if (c->awoken_) call(c, "onDestroy", [c] { c->onDestroy(); });
    // After the hooks, so handles to this component still work inside its onDisable and onDestroy.
    c->expireHandles();
    deadComponents_.push_back(c);
    endDispatch();
}

void Scene::destroyAll() {
    // A hook that calls this again during the teardown returns here.
    if (tearingDown_) return;
    tearingDown_ = true;
    // The extra level holds back freeing, so roots_ does not shrink under the index loop; roots
    // created by hooks are appended and destroyed too.
    beginDispatch();
    for (std::size_t i = 0; i < roots_.size(); ++i) destroyNow(roots_[i].get());
    endDispatch();
    roots_.clear();
    live_.clear();
    liveCount_ = 0;
    pending_.clear();
    tearingDown_ = false;
}

}  // namespace runtime
