#pragma once
// Graphic: a component that draws. It builds a vertex mesh in its rectangle's local space
// (relative to the pivot; uv0 in texture space, v growing downwards) when something it depends on changed, lets the mesh effects on its
// object rewrite it, and hands it to the renderer. A frame in which nothing changed reuses
// the mesh as it is.
//
// Hit testing reads raycastTarget and rect(); the canvas and canvas groups above the graphic
// decide draw order, opacity and whether it can be hit (see DrawList).
#include <memory>

#include "runtime/core/Component.h"
#include "runtime/render/Color.h"
#include "runtime/ui/graphics/Material.h"
#include "runtime/ui/graphics/MeshBuilder.h"

namespace runtime {

class Canvas;
class Texture;

class Graphic : public Component {
public:
    DrawRole drawRole() const override { return DrawRole::Graphic; }
    const Color& color() const { return color_; }
    void setColor(const Color& color);
    // The colour's alpha alone (what fades change).
    float alpha() const { return color_.a; }
    void setAlpha(float alpha);

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // Null means the default material.
    Material* material() const { return material_.get(); }
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material);

    // The texture the mesh samples; null draws plain colour.
    virtual Texture* mainTexture() const { return nullptr; }
    // The nearest canvas at or above this object.
    Canvas* canvas() const;

    // Ask for a new mesh before the next draw.
    void setVerticesDirty() { dirty_ = true; }
    void setMaterialDirty() { dirty_ = true; }
    void setAllDirty() { dirty_ = true; }
    bool meshDirty() const { return dirty_; }
    // The mesh to draw, rebuilt first when dirty or when the rectangle changed.
    const Mesh& mesh();
    // How many times the mesh was rebuilt (tests and benchmarks).
    int rebuildCount() const { return rebuilds_; }
    // Process-wide count of mesh rebuilds.
    static long long totalRebuilds();
    // Names the mesh last built: no two builds, of this graphic or any other, share one.
    long long meshStamp() const { return stamp_; }

    // A graphic whose mesh lies on whole screen pixels counted from one local point when drawn
    // at a given scale (text, whose glyph pictures must meet the pixels one to one) names that
    // point and scale; the renderer then moves the mesh so the point falls on a pixel.
    virtual bool pixelGrid(Vec2& origin, float& scale) const {
        (void)origin;
        (void)scale;
        return false;
    }

    // Whether a point in world space (screen pixels, origin lower-left) falls inside the
    // rectangle. Graphics that draw nothing still answer (a touch area).
    virtual bool containsWorldPoint(Vec2 world) const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    // Builds the mesh; the default is the rectangle in the graphic's colour.
    virtual void populateMesh(MeshBuilder& builder);
    // Extra reasons to rebuild that a subclass watches (e.g. the canvas scale for text).
    virtual bool needsRebuild() const { return false; }
    // Called right before populateMesh.
    virtual void prepareRebuild() {}

    void onEnable() override { dirty_ = true; }
    void onDisable() override { dirty_ = true; }

    // A quad over r, corners in order lower-left, upper-left, upper-right, lower-right, with
    // the texture coordinates of the lower-left and upper-right corners.
    static void addRectQuad(MeshBuilder& builder, const Rect& r, const Color& color, Vec2 uvLowerLeft,
                            Vec2 uvUpperRight);

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    bool dirty_ = true;
    Rect builtRect_{};
    Mesh mesh_;
    int rebuilds_ = 0;
    long long stamp_ = 0;
};

}  // namespace runtime
