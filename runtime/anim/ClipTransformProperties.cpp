// Layout properties every object has: its rect transform and its activation.
#include "runtime/anim/ClipProperties.h"
#include "runtime/core/GameObject.h"

namespace runtime::detail {
namespace {

// Makes the read/write pair for one two-number property from a getter and a setter passed as
// member pointers. Both closures hold a handle, not the reference, and look the object up on each
// call. Once the handle yields null, read leaves `out` as it was and write does nothing.
ClipAccess vec2Access(GameObject& target, Vec2 (RectTransform::*get)() const, void (RectTransform::*set)(Vec2)) {
    Handle<GameObject> object(&target);
    ClipAccess access;
    access.read = [object, get](std::array<float, 4>& out) {
        if (GameObject* o = object.get()) {
            const Vec2 v = (o->rectTransform().*get)();
            // The slots a two-number property does not use are set to zero, so nothing from an
            // earlier read stays in the shared four-float array.
            out = {v.x, v.y, 0.0f, 0.0f};
        }
    };
    access.write = [object, set](const std::array<float, 4>& in) {
        if (GameObject* o = object.get()) (o->rectTransform().*set)(Vec2(in[0], in[1]));
    };
    return access;
}

// Works as vec2Access does, with a third number: slot 3 is zeroed on read and ignored on write.
ClipAccess vec3Access(GameObject& target, Vec3 (RectTransform::*get)() const, void (RectTransform::*set)(Vec3)) {
    Handle<GameObject> object(&target);
    ClipAccess access;
    access.read = [object, get](std::array<float, 4>& out) {
        if (GameObject* o = object.get()) {
            const Vec3 v = (o->rectTransform().*get)();
            out = {v.x, v.y, v.z, 0.0f};
        }
    };
    access.write = [object, set](const std::array<float, 4>& in) {
        if (GameObject* o = object.get()) (o->rectTransform().*set)(Vec3(in[0], in[1], in[2]));
    };
    return access;
}

}  // namespace

// The number given with each name must match the slots its accessor uses: 2 with vec2Access, 3
// with vec3Access, 1 for "active", which uses slot 0 alone.
void addTransformClipProperties() {
    registerClipProperty("anchoredPosition", 2, [](GameObject& o) {
        return vec2Access(o, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
    });
    registerClipProperty("sizeDelta", 2, [](GameObject& o) {
        return vec2Access(o, &RectTransform::sizeDelta, &RectTransform::setSizeDelta);
    });
    registerClipProperty("localPosition", 3, [](GameObject& o) {
        return vec3Access(o, &RectTransform::localPosition, &RectTransform::setLocalPosition);
    });
    registerClipProperty("localScale", 3, [](GameObject& o) {
        return vec3Access(o, &RectTransform::localScale, &RectTransform::setLocalScale);
    });
    registerClipProperty("localRotation", 3, [](GameObject& o) {
        return vec3Access(o, &RectTransform::localRotation, &RectTransform::setLocalRotation);
    });
    registerClipProperty("active", 1, [](GameObject& target) {
        Handle<GameObject> object(&target);
        ClipAccess access;
        access.read = [object](std::array<float, 4>& out) {
            if (GameObject* o = object.get()) out[0] = o->activeSelf() ? 1.0f : 0.0f;
        };
        access.write = [object](const std::array<float, 4>& in) {
            GameObject* o = object.get();
            // The switch is carried as a float and flips at one half: 0.49 is off, 0.5 is on. A
            // value sliding from 0 to 1 therefore turns the object on midway.
            const bool on = in[0] >= 0.5f;
            // Only real changes: each one wakes or puts to sleep the whole subtree.
            if (o && o->activeSelf() != on) o->setActive(on);
        };
        return access;
    });
}

}  // namespace runtime::detail
