/*
 * Caches a graphic's mesh and rebuilds it on demand. Setters just mark the graphic dirty; the work
 * happens in mesh(), which clears a pooled builder, lets populateMesh fill it, passes it through
 * the enabled mesh effects and copies the result into the cached mesh. Effects mark the graphic
 * beside them dirty when they are switched on or off, so the next mesh() call picks up the change.
 */
#include "runtime/ui/graphics/Graphic.h"

#include <cmath>
#include <exception>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/MeshEffect.h"

namespace runtime {

namespace {
long long gTotalRebuilds = 0;
// Builders reused across rebuilds (one per nesting level, should an effect rebuild another
// graphic while it runs), so a rebuild allocates nothing once warmed up.
std::vector<MeshBuilder>& builderPool() {
    static std::vector<MeshBuilder> pool;
    return pool;
}
int gDepth = 0;
}  // namespace

// The mesh, dirty flag and counters keep their defaults, so a copy starts dirty and builds its own
// mesh. The material is shared with the source, not duplicated.
Graphic::Graphic(const Graphic& other)
    : Component(other), color_(other.color_), raycastTarget_(other.raycastTarget_), material_(other.material_) {}

long long Graphic::totalRebuilds() { return gTotalRebuilds; }

// Colour is baked into the vertices, so a real change costs a rebuild; setting the same colour
// again costs nothing.
void Graphic::setColor(const Color& color) {
    if (color_ == color) return;
    color_ = color;
    dirty_ = true;
}

void Graphic::setAlpha(float alpha) {
    Color c = color_;
    c.a = alpha;
    setColor(c);
}

void Graphic::setMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    dirty_ = true;
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->getComponentInParent<Canvas>() : nullptr; }

const Mesh& Graphic::mesh() {
    Rect r = rectTransform().rect();
    if (!dirty_ && r == builtRect_ && !needsRebuild()) return mesh_;
    auto& pool = builderPool();
    if (static_cast<int>(pool.size()) <= gDepth) pool.resize(gDepth + 1);
    MeshBuilder& builder = pool[gDepth];
    ++gDepth;
    builder.clear();
    // Cleared before the build, so a dirty mark made while it runs survives and triggers another
    // rebuild on the next call.
    dirty_ = false;
    builtRect_ = r;
    try {
        prepareRebuild();
        populateMesh(builder);
    } catch (const std::exception& e) {
        logError("mesh of {} failed: {}", gameObject()->path(), e.what());
        // Drops a half-built mesh. The effects below still run, on an empty builder.
        builder.clear();
    }
    for (MeshEffect* effect : gameObject()->getComponents<MeshEffect>()) {
        if (!effect->isActiveAndEnabled()) continue;
        try {
            effect->modifyMesh(builder);
        } catch (const std::exception& e) {
            logError("mesh effect on {} failed: {}", gameObject()->path(), e.what());
        }
    }
    builder.fillMesh(mesh_);
    --gDepth;
    ++rebuilds_;
    // Stamps come from the process-wide counter and start at 1, so 0 means the mesh was never
    // built.
    stamp_ = ++gTotalRebuilds;
    return mesh_;
}

bool Graphic::containsWorldPoint(Vec2 world) const {
    const RectTransform& rt = rectTransform();
    const Affine toWorld = rt.localToWorld();
    // Scaled to nothing (a panel hidden by scale) covers no point; the inverse of such a map
    // would be taken as the identity and hit-test the rectangle unscaled.
    if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return false;
    // Testing in local space keeps the answer right for rotated rectangles, which a world-space
    // box would overstate.
    Vec2 local = toWorld.inverse().apply(world);
    return rt.rect().contains(local);
}

void Graphic::populateMesh(MeshBuilder& builder) {
    // The lower-left corner gets v = 1 and the upper-right v = 0 because v grows downwards while y
    // grows upwards.
    addRectQuad(builder, rectTransform().rect(), color_, {0, 1}, {1, 0});
}

void Graphic::addRectQuad(MeshBuilder& builder, const Rect& r, const Color& color, Vec2 uvLowerLeft, Vec2 uvUpperRight) {
    const Vec2 a = uvLowerLeft, b = uvUpperRight;
    builder.addQuad(UIVertex::make({r.x, r.y, 0}, color, {a.x, a.y}),
                    UIVertex::make({r.x, r.y + r.height, 0}, color, {a.x, b.y}),
                    UIVertex::make({r.x + r.width, r.y + r.height, 0}, color, {b.x, b.y}),
                    UIVertex::make({r.x + r.width, r.y, 0}, color, {b.x, a.y}));
}

// ---- MeshEffect ----

Graphic* MeshEffect::graphic() const { return gameObject() ? gameObject()->getComponent<Graphic>() : nullptr; }

void MeshEffect::onEnable() {
    if (Graphic* g = graphic()) g->setVerticesDirty();
}

void MeshEffect::onDisable() {
    if (Graphic* g = graphic()) g->setVerticesDirty();
}

}  // namespace runtime
