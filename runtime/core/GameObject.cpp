/*
 * Moves nodes around the scene tree, finds them by name or path, and carries active-state changes
 * down to their components. Ownership sits in the list that siblings() picks from parent_, so
 * parent_ and that list have to change together. attach, setActive and setParent bracket their
 * work with beginDispatch and endDispatch, because the hooks they set off may destroy things whose
 * memory must last until the outermost bracket closes. Creation, cloning and destruction are
 * handed on to the Scene.
 */
#include "runtime/core/GameObject.h"

#include "runtime/core/Component.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/log/Log.h"

#include <algorithm>

namespace runtime {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), rect_(*this) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

std::string GameObject::path() const {
    std::string out = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) out = p->name_ + "/" + out;
    return out;
}

// Destroyed components stay in components_ until the scene frees them, so the getComponent
// templates filter them out with this.
bool GameObject::isGone(const Component* c) { return c->destroyed_; }

// The list that owns this object. The answer follows parent_, so take it before parent_ changes to
// get the old list and after to get the new one.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer has to be set first: goLive reads the owner's active flag through it. On an
    // inactive object the component just waits in the list until refreshActive reaches it.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        scene_->beginDispatch();
        scene_->goLive(c);
        scene_->endDispatch();
    }
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A destroyed object only records the flag; no hook runs for it any more.
    if (destroyed_) return;
    scene_->beginDispatch();
    // Under an inactive parent this changes nothing yet. The stored activeSelf_ counts when the
    // parent's own refresh comes down here.
    refreshActive(parentActive());
    scene_->endDispatch();
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyed_;
    // An unchanged result ends the walk, since everything below depends on this object only
    // through this flag.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops and re-checks throughout: a hook may add components or children, or flip
    // this object again; appends are picked up, and a flip ends this pass early.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_ != now) return;
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now) {
            scene_->goLive(c);
        } else {
            // Coroutines are stopped even for a component that is not live, so the two checks stay
            // separate.
            if (c->routineCount_ > 0) scene_->engine().routines().stopAll(*c);
            if (c->live_) scene_->leaveLive(c);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_ != now) return;
        GameObject* child = children_[i].get();
        if (!child->destroyed_) child->refreshActive(activeInHierarchy_);
    }
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || destroyed_) return;
    // isChildOf is true for the object itself, so this also refuses making it its own parent.
    if (parent && parent->isChildOf(this)) {
        logError("Cannot put \"{}\" under its own descendant \"{}\"", path(), parent->path());
        return;
    }
    if (parent && (parent->destroyed_ || parent->scene_ != scene_)) {
        logError("Cannot put \"{}\" under \"{}\": it is destroyed or in another scene", path(), parent->path());
        return;
    }
    // World values are read while the old parent is still in place; after the move they would be
    // computed against the new one.
    const Vec3 worldPos = rect_.position();
    const Vec2 worldScale = rect_.lossyScale();
    const float worldRot = rect_.worldRotationZ();

    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out of the slot before the erase, otherwise erasing it would delete this
    // object in the middle of its own method.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    siblings().push_back(std::move(self));
    RectTransform::sizingChanged();

    if (worldPositionStays) {
        // Divides the new parent's share out of the world values: a world scale of 3 under a
        // parent scale of 2 becomes a local 1.5, and a world turn of 90 under a parent turned 30
        // becomes 60. An axis on which the parent's scale is zero keeps its local scale, as there
        // is nothing to divide by.
        const Vec2 ps = parent_ ? parent_->rect_.lossyScale() : Vec2(1, 1);
        const float pr = parent_ ? parent_->rect_.worldRotationZ() : 0.0f;
        const Vec3 s = rect_.localScale();
        rect_.setLocalScale({ps.x != 0 ? worldScale.x / ps.x : s.x, ps.y != 0 ? worldScale.y / ps.y : s.y, s.z});
        const Vec3 r = rect_.localRotation();
        rect_.setLocalRotation({r.x, r.y, worldRot - pr});
        rect_.setPosition(worldPos);
    }
    scene_->beginDispatch();
    refreshActive(parentActive());
    scene_->endDispatch();
}

int GameObject::siblingIndex() const {
    const auto& list = const_cast<GameObject*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = siblings();
    const int from = siblingIndex();
    if (from < 0) return;
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // Rotating only the span between the two places keeps the others in order. In A B C D, moving
    // index 0 to 2 gives B C A D, and moving index 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    } else if (to < from) {
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    }
}

void GameObject::setAsLastSibling() { setSiblingIndex(static_cast<int>(siblings().size()) - 1); }

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& child : children_)
        if (!child->destroyed_ && child->name_ == name) return child.get();
    return nullptr;
}

// Takes the first match at each level and does not go back to try a later sibling of the same
// name. An empty path gives this object itself.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    std::size_t pos = 0;
    // pos may equal the size, as after the trailing slash in "a/"; substr then gives an empty
    // segment, which is skipped.
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view segment = path.substr(pos, slash - pos);
        if (!segment.empty()) {
            cur = cur->findChild(segment);
            if (!cur) return nullptr;
        }
        pos = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::createChild(std::string name) { return scene_->createObject(std::move(name), this); }

GameObject* GameObject::clone(GameObject* parent) const { return scene_->instantiate(*this, parent); }

// Only queues the object; the teardown happens in Scene::runDestroys.
void GameObject::destroy() { scene_->queueDestroy(this); }

void GameObject::destroyImmediate() { scene_->destroyNow(this); }

}  // namespace runtime
