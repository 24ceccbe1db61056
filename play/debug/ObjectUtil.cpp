/*
 * Helpers for creating, attaching, hiding and measuring objects. Hiding by offset keeps state
 * between calls: a table remembers where each object stood, so that showing it can put it back.
 */
#include "play/debug/ObjectUtil.h"

#include <fmt/format.h>

#include <map>

#include "runtime/core/Engine.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"

namespace sudoku {

namespace {
struct Parked {
    runtime::Handle<runtime::GameObject> object;
    runtime::Vec3 position;
    // Set once the object has been hidden; an object that was only ever shown has no position to
    // return to.
    bool hasPosition = false;
    bool visible = true;
};
// Keyed by object, with a handle so that an entry of a destroyed object is never matched by a
// new object at the same address.
std::map<const runtime::GameObject*, Parked>& parked() {
    static std::map<const runtime::GameObject*, Parked> all;
    return all;
}
Parked* findParked(runtime::GameObject* object) {
    auto& all = parked();
    auto it = all.find(object);
    if (it == all.end()) return nullptr;
    // The address has been reused or the object is gone, so the old entry must not move the new
    // object.
    if (it->second.object.get() != object) {
        all.erase(it);
        return nullptr;
    }
    return &it->second;
}
}  // namespace

std::string RectBounds::ToString() const { return fmt::format("left:{} right:{} bottom:{} top:{}", left, right, bottom, top); }

runtime::GameObject* ObjectUtil::CreatePersistentObject(const std::string& name) {
    runtime::Engine* engine = runtime::Engine::current();
    if (!engine) return nullptr;
    // One scene for the whole run: every top-level object persists.
    return engine->scene().createObject(name);
}

// Puts the object at the parent's origin, unrotated, at scale 1 and last among its siblings.
bool ObjectUtil::AttachTo(runtime::GameObject* object, runtime::GameObject* parent) {
    if (!object || !parent) return false;
    object->setParent(parent, false);
    auto& rect = object->rectTransform();
    rect.setLocalPosition({0, 0, 0});
    rect.setLocalRotation({0, 0, 0});
    rect.setLocalScale({1, 1, 1});
    object->setAsLastSibling();
    return true;
}

// Unlike the overload above, this one does not change the sibling order itself, and it clears the
// local transform only on reset.
bool ObjectUtil::AttachTo(runtime::Component* component, runtime::GameObject* parent, bool reset) {
    if (!component || !parent) return false;
    runtime::GameObject* object = component->gameObject();
    object->setParent(parent, !reset);
    if (reset) {
        auto& rect = object->rectTransform();
        rect.setLocalPosition({0, 0, 0});
        rect.setLocalRotation({0, 0, 0});
        rect.setLocalScale({1, 1, 1});
    }
    return true;
}

bool ObjectUtil::SetActiveSafe(runtime::Component* component, bool active) {
    if (!component) return false;
    component->gameObject()->setActive(active);
    return true;
}

// Showing sets the scale to 1 whatever it was before, so this suits objects whose normal scale is
// 1.
void ObjectUtil::SetVisibleByScale(runtime::GameObject* object, bool visible) {
    if (!object) return;
    const float s = visible ? 1.0f : 0.0f;
    object->rectTransform().setLocalScale({s, s, s});
}

void ObjectUtil::SetVisibleByOffset(runtime::GameObject* object, bool visible) {
    if (!object) return;
    Parked* entry = findParked(object);
    auto& rect = object->rectTransform();
    if (visible) {
        if (!object->activeSelf()) object->setActive(true);
        // Moves back only an object that is parked now; a second show leaves alone a position set
        // since then.
        if (entry && entry->hasPosition && !entry->visible) rect.setLocalPosition(entry->position);
    } else if (!entry || entry->visible) {
        // Reached only when not yet hidden. An object at x 50 is stored as 50 and moved to 10050;
        // saving again on a second hide would store 10050 as its home.
        Parked& p = parked()[object];
        p.object = object->handle();
        p.position = rect.localPosition();
        p.hasPosition = true;
        auto moved = p.position;
        moved.x += 10000.0f;
        rect.setLocalPosition(moved);
        entry = &p;
    }
    if (!entry) {
        Parked& p = parked()[object];
        p.object = object->handle();
        entry = &p;
    }
    entry->visible = visible;
}

RectBounds ObjectUtil::GetWorldBounds(const runtime::GameObject& object, float rootScaleX, float rootScaleY) {
    const auto& rect = object.rectTransform();
    const runtime::Vec2 pivot = rect.pivot();
    const runtime::Vec3 scale = rect.localScale();
    const runtime::Vec3 position = rect.position();
    runtime::Vec2 size = rect.rect().size();
    // A grid's child is measured by the cell size, whatever its own rect says.
    if (const runtime::GameObject* parent = object.parent())
        if (const auto* grid = parent->getComponent<runtime::GridLayoutGroup>()) size = grid->cellSize;
    // Only the object's own scale is read, so the root scales must cover everything above it. Size
    // 100 at scale 1 and root scale 0.01 gives width 1; with pivot 0.5 at x 3 the edges are 2.5
    // and 3.5.
    const float w = scale.x * size.x * rootScaleX;
    const float h = scale.y * size.y * rootScaleY;
    RectBounds b;
    b.left = position.x - pivot.x * w;
    b.right = position.x + w * (1 - pivot.x);
    b.bottom = position.y - pivot.y * h;
    b.top = position.y + (1 - pivot.y) * h;
    return b;
}

// Drops the saved position without moving the object, so one that is still parked stays where it
// is.
void ObjectUtil::Forget(const runtime::GameObject* object) { parked().erase(object); }
void ObjectUtil::ForgetAll() { parked().clear(); }

}  // namespace sudoku
