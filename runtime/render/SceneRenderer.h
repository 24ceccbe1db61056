#pragma once
// Draws the canvases of a scene onto a Renderer: the draw list in order, each graphic's mesh
// (rebuilt only when it changed) moved to the screen through its transform, tinted by the
// canvas groups above it and clipped by its masks. Consecutive graphics that share a texture
// and a clip go to the renderer in one call.
//
// The outline and shadow shaders are drawn here from the mesh: copies of each glyph, shifted
// around it in the outline colour and below it in the shadow colour, go under the glyph.
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

#include "runtime/render/Color.h"
#include "runtime/render/Renderer.h"
#include "runtime/ui/graphics/DrawList.h"

namespace runtime {

class Scene;
class Graphic;
struct Mesh;
struct Affine;

class SceneRenderer {
public:
    explicit SceneRenderer(Renderer& renderer) : renderer_(&renderer) {}

    // Clears to the colour, draws every canvas, and leaves presenting to the caller. When
    // nothing visible changed since the last frame it drew on this renderer, the picture there
    // is still right and nothing is drawn: false. Visible changes are a rebuilt mesh, a change
    // of the draw list (graphics shown, hidden or reordered), of a transform, canvas-group
    // alpha, mask, texture pixels, material, clear colour or the screen's size or box.
    bool render(Scene& scene, const Color& clearColor = Color::black());
    // The next render() draws everything (the window's picture was lost: exposed, restored).
    void invalidate() { valid_ = false; }
    const std::vector<DrawItem>& drawList() const { return items_; }
    // Mesh rebuilds during the last render().
    long long lastRebuilds() const { return lastRebuilds_; }
    // On the software renderer, graphics wholly under a later opaque plain rectangle (a page's
    // background over the page below it) are not drawn: that rectangle replaces their pixels.
    // Off only to compare against drawings of everything.
    void setSkipCovered(bool on) { skipCovered_ = on; }
    // Graphics left out that way in the last drawn picture.
    int lastSkipped() const { return lastSkipped_; }

private:
    void drawItem(const DrawItem& item, const Mesh& mesh);
    void emit(const Mesh& mesh, const Affine& toWorld, float alpha, const std::optional<Color>& tint, Vec2 offset,
              bool unexpand);
    void flush();
    void describe(const Color& clearColor, bool boxed, std::vector<std::uint64_t>& out) const;
    void findCovered();

    Renderer* renderer_;
    std::vector<DrawItem> items_;
    std::vector<const Mesh*> meshes_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Texture* batchTexture_ = nullptr;
    std::optional<SDL_Rect> batchClip_;
    float height_ = 0;
    Vec2 snap_;  // screen shift of the graphic being drawn (see drawItem)
    long long lastRebuilds_ = 0;
    // What the last drawn picture showed, and the mesh rebuilds counted when it was drawn.
    std::vector<std::uint64_t> shown_, next_;
    long long rebuildsShown_ = -1;
    std::uint64_t rendererShown_ = 0;
    bool valid_ = false;
    // Per draw-list item: covered by a later opaque rectangle (not drawn), or such a rectangle
    // itself (drawn in a draw of its own, so it is surely a fill).
    std::vector<char> covered_, cover_;
    bool skipCovered_ = true;
    int lastSkipped_ = 0;
};

}  // namespace runtime
