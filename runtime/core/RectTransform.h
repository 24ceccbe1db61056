#pragma once
// RectTransform: the layout of every GameObject, in the parent's space.
//
// The anchors pick a region of the parent rectangle (fractions, 0..1); sizeDelta is how much
// bigger than that region the rectangle is; anchoredPosition places the pivot relative to the
// point of the anchor region the pivot names. A top-level object's parent rectangle is the
// scene's root rectangle (0, 0, width, height), the screen or canvas size the engine was given.
// Layout space: origin lower-left, y up. localPosition, localScale and localRotation (degrees;
// only z turns the rectangle) give the local-to-parent transform about the pivot.
#include "runtime/core/Vector.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace runtime {

class GameObject;

// 2D affine map with a z offset: x' = a x + c y + tx, y' = b x + d y + ty, z' = z + tz.
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f, tz = 0.0f;

    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Direction only (no translation).
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& r) const;  // this after r
    Affine inverse() const;                   // identity-like result for a singular map
    static Affine trs(Vec3 translation, float degreesZ, Vec2 scale);
};

class RectTransform {
public:
    enum class Axis { Horizontal, Vertical };

    explicit RectTransform(GameObject& owner) : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    RectTransform* parent() const;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v) { changeSizing(anchorMin_, v); }
    void setAnchorMax(Vec2 v) { changeSizing(anchorMax_, v); }
    void setAnchors(Vec2 min, Vec2 max) {
        changeSizing(anchorMin_, min);
        changeSizing(anchorMax_, max);
    }
    void setPivot(Vec2 v) { changeSizing(pivot_, v); }
    void setAnchoredPosition(Vec2 v) { changePlacement(anchoredPosition_, v); }
    void setSizeDelta(Vec2 v) { changeSizing(sizeDelta_, v); }

    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const { return anchoredPosition_ - Vec2::scale(sizeDelta_, pivot_); }
    Vec2 offsetMax() const { return anchoredPosition_ + Vec2::scale(sizeDelta_, Vec2(1, 1) - pivot_); }
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Makes the size along one axis this value, keeping anchors and the pivot's place.
    void setSizeWithCurrentAnchors(Axis axis, float size);

    // The pivot's place in the parent's space; z is kept as is.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { changePlacement(localScale_, s); }
    Vec3 localRotation() const { return localRotation_; }  // Euler degrees
    void setLocalRotation(Vec3 degrees) { changePlacement(localRotation_, degrees); }

    // In own local space, relative to the pivot: (-pivot * size, size).
    Rect rect() const;
    // The parent's rect() (or the scene root rectangle) in the parent's local space.
    Rect parentRect() const;
    // This rectangle as the parent sees it: the bounds of its corners in the parent's local
    // space (moved by the local position, turned and scaled).
    Rect rectInParent() const;

    // ---- World space ----
    Affine localToParent() const;
    Affine localToWorld() const;
    Affine worldToLocal() const { return localToWorld().inverse(); }
    Vec3 position() const;  // the pivot in world space
    void setPosition(Vec3 world);
    Vec2 lossyScale() const;
    float worldRotationZ() const;
    Vec3 transformPoint(Vec3 local) const { return localToWorld().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().apply(world); }
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> worldCorners() const;
    // The smallest axis-aligned rectangle holding the world corners.
    Rect worldBounds() const;

    // Every rect() in every scene may have changed: a parent changed, a root size changed.
    static void sizingChanged() {
        sizingGeneration_.fetch_add(1, std::memory_order_relaxed);
        placementChanged();
    }
    // Every world placement may have changed (a position, scale or turn, or any sizing).
    static void placementChanged() { placementGeneration_.fetch_add(1, std::memory_order_relaxed); }

private:
    friend class GameObject;
    friend class Scene;
    // rect() walks up to the root through every parent's rect(), and layout and drawing ask
    // for it many times a frame, so it is kept until any anchor, pivot, size, parent or root
    // size anywhere changes; one generation for all keeps that check cheap and safe.
    void changeSizing(Vec2& field, Vec2 v) {
        if (field.x == v.x && field.y == v.y) return;
        field = v;
        sizingChanged();
    }
    // localToWorld() walks up to the root too and drawing asks for it for every graphic every
    // frame: it is kept the same way, until any placement anywhere changes.
    template <class V>
    void changePlacement(V& field, V v) {
        if (field == v) return;
        field = v;
        placementChanged();
    }
    static inline std::atomic<std::uint64_t> sizingGeneration_{1};
    static inline std::atomic<std::uint64_t> placementGeneration_{1};
    mutable std::uint64_t rectGeneration_ = 0;
    mutable Rect rectCache_{};
    mutable std::uint64_t worldGeneration_ = 0;
    mutable Affine worldCache_{};
    // The anchor region in the parent's local space.
    Rect anchorRect() const;
    // Copies layout values (for clones).
    void copyValuesFrom(const RectTransform& other);

    GameObject* owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
    float localZ_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    Vec3 localRotation_{};
};

}  // namespace runtime
