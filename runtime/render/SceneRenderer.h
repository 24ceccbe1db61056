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

#include "runtime/core/RectTransform.h"
#include "runtime/render/Color.h"
#include "runtime/render/Renderer.h"
#include "runtime/ui/graphics/DrawList.h"

namespace runtime {

class Scene;
class Graphic;
class Material;
struct Mesh;

class SceneRenderer {
public:
    explicit SceneRenderer(Renderer& renderer) : renderer_(&renderer) {}

    // Draws every canvas and leaves presenting to the caller. When nothing visible changed since
    // the last frame it drew on this renderer, the picture there is still right and nothing is
    // drawn: false. Visible changes are a rebuilt mesh, a change of the draw list (graphics
    // shown, hidden or reordered), of a transform, canvas-group alpha, mask, texture pixels,
    // material, clear colour or the screen's size or box.
    //
    // On the software renderer only the screen rectangles those changes touched (each changed
    // graphic where it was and where it is) are drawn again, on the picture kept from the last
    // frame; the result equals a whole drawing pixel for pixel. A part that SDL may draw
    // otherwise when clipped (a scaled copy, a triangle) and that crosses such a rectangle's
    // edge takes its whole rectangle in, until none does. The whole picture is drawn after a
    // change of size, clear colour or renderer, after invalidate(), and when the rectangles
    // would cover most of the screen.
    bool render(Scene& scene, const Color& clearColor = Color::black());
    // The next render() draws everything (the window's picture was lost: exposed, restored).
    void invalidate() { valid_ = false; }
    // Off: every frame that changed something is drawn whole (comparisons, other renderers).
    void setPartialRedraw(bool on) { partial_ = on; }
    // The rectangles the last drawn frame drew again (viewport pixels); empty when it drew the
    // whole picture.
    const std::vector<SDL_Rect>& lastRegions() const { return regions_; }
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
    // What one graphic's pixels depend on besides its mesh's contents.
    struct ItemState {
        const Graphic* graphic = nullptr;
        long long mesh = 0;
        int sortingOrder = 0;
        float alpha = 0;
        float m[6] = {};
        const Texture* texture = nullptr;
        std::uint32_t textureVersion = 0;
        const Material* material = nullptr;
        std::uint32_t materialVersion = 0;
        bool hasClip = false;
        float clip[4] = {};
        bool operator==(const ItemState&) const;
    };
    // What the whole picture depends on.
    struct FrameState {
        int width = 0, height = 0, screenWidth = 0, screenHeight = 0, offsetX = 0;
        bool boxed = false;
        Color clear, backdrop;
        bool operator==(const FrameState&) const = default;
    };
    // One draw call of the frame: a batch of graphics sharing a texture and a clip.
    struct Call {
        Texture* texture = nullptr;
        std::optional<SDL_Rect> clip;
        std::size_t vertexBegin = 0, vertexEnd = 0, indexBegin = 0, indexEnd = 0;
        SDL_Rect reach{};
    };

    void drawItem(const DrawItem& item, const Mesh& mesh, const Affine& world);
    void emit(const Mesh& mesh, const Affine& toWorld, float alpha, const std::optional<Color>& tint, Vec2 offset,
              bool unexpand);
    void flush();
    void describe(std::vector<ItemState>& out) const;
    SDL_Rect reachOf(std::size_t i) const;
    void findChanges();
    void growToExactEdges();
    void drawCall(const Call& call, const std::optional<SDL_Rect>& within);
    void findCovered();

    Renderer* renderer_;
    std::vector<DrawItem> items_;
    std::vector<const Mesh*> meshes_;
    std::vector<Affine> worlds_;  // each item's local-to-world map, worked out once a frame
    // The frame's draw calls and their vertices, made once and drawn into each rectangle.
    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t batchVertex_ = 0, batchIndex_ = 0;
    Texture* batchTexture_ = nullptr;
    std::optional<SDL_Rect> batchClip_;
    float height_ = 0, width_ = 0;
    Vec2 snap_;  // screen shift of the graphic being drawn (see drawItem)
    long long lastRebuilds_ = 0;
    // What the last drawn picture showed: its graphics, where each lay, and the frame.
    std::vector<ItemState> shown_, next_;
    std::vector<SDL_Rect> shownReach_, nextReach_;
    FrameState frameShown_;
    std::uint64_t rendererShown_ = 0;
    bool valid_ = false;
    bool partial_ = true;
    std::vector<SDL_Rect> regions_, inexact_;
    std::vector<char> measured_;
    std::vector<int> order_;
    // Per draw-list item: covered by a later opaque rectangle (not drawn), or such a rectangle
    // itself (drawn in a draw of its own, so it is surely a fill).
    std::vector<char> covered_, cover_;
    bool skipCovered_ = true;
    int lastSkipped_ = 0;
};

}  // namespace runtime
