#pragma once
// Draws textured triangle meshes with SDL_RenderGeometry, into a resizable window or into an
// offscreen software surface (headless runs and tests: deterministic pixels), and saves what
// was drawn as PNG. Coordinates are output pixels with the origin at the top-left corner.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/render/Color.h"
#include "runtime/render/Texture.h"

namespace runtime {

// The size to open a window of width x height on a display whose usable area (without panels
// and docks) is usableWidth x usableHeight: as asked when it fits, else shrunk to fit, keeping
// its shape, with room left for the window's title bar.
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};
WindowSize fitWindowToDisplay(int width, int height, int usableWidth, int usableHeight);

// Whether the machine has a graphics device (devFolder: "/dev"). Without one GL can only draw
// on the processor, and a window goes straight to the software renderer.
bool graphicsDevicePresent(const std::filesystem::path& devFolder);

class Renderer {
public:
    // Software renderer on a surface of the given size; needs no display.
    static std::unique_ptr<Renderer> createOffscreen(int width, int height);
    // A resizable window with an accelerated renderer (software if that fails, or when the
    // machine has no graphics device), shown once its renderer is made; null when no
    // window can be opened (logged), so the caller can fall back to offscreen. SDL's own
    // invisible video drivers ("offscreen", "dummy", which it picks when there is no display)
    // count as no display unless acceptInvisible is set.
    static std::unique_ptr<Renderer> createWindow(const std::string& title, int width, int height,
                                                  bool acceptInvisible = false);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool hasWindow() const { return window_ != nullptr; }
    // SDL's software renderer: upright plain quads are rectangle fills (see drawGeometry).
    bool software() const { return software_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // Size of what is drawn, in pixels (follows the window when it is resized).
    int width() const;
    int height() const;
    // Offscreen only: a new surface of this size (the picture is cleared).
    void resizeOffscreen(int width, int height);

    void clear(const Color& color);
    // Replaces the pixels of the rectangle (in the viewport) with the colour, as clear() does
    // for the whole output.
    void clearRect(const SDL_Rect& rect, const Color& color);
    // Draws into this part of the output from now on (coordinates start at its corner) until
    // reset with nullopt; clear() still fills the whole output.
    void setViewport(const std::optional<SDL_Rect>& rect);
    // Limits drawing to the rectangle until reset with nullopt.
    void setClip(const std::optional<SDL_Rect>& rect);
    // The largest texture side the renderer takes (0: no limit). Bigger pictures are drawn from
    // a copy scaled down to fit, keeping their shape.
    int maxTextureSize() const;
    // A lower limit than the renderer's own (tests; devices short of memory). 0 lifts it.
    void limitTextureSize(int side) { textureLimit_ = side; }

    // Triangles (three indices each) of vertices; a null texture draws plain colour. On the
    // software renderer a draw of one upright quad of opaque plain colour, within 4096 pixels of
    // the origin, is a rectangle fill that replaces every pixel whose centre it holds. Triangles
    // with an index out of range or a position that is not a finite number are left out (the
    // first such draw is logged), and a texture the renderer refused draws nothing.
    void drawGeometry(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    // The parts of a draw, as drawGeometry would make them, that a clip rectangle may draw
    // otherwise than a whole draw does inside it: scaled copies of pictures that are not one
    // colour (SDL works the clipped copy's source out again and may shift it by a texel) and
    // textured triangles. Their pixel rectangles go to `inexact`. Fills, copies pixel for pixel,
    // copies of one-colour texels (drawn uncut from one texel when clipped), smooth scaled
    // copies on the offscreen picture (stretched whole, then cut) and plain triangles clip
    // exactly. Off the software renderer every triangle counts as inexact.
    void measureGeometry(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount, std::vector<SDL_Rect>& inexact);
    void present();

    // The pixels drawn so far as an ARGB8888 surface owned by the caller; null on failure.
    SDL_Surface* readPixels() const;
    bool savePng(const std::string& path) const;

    // Counters for tests and benchmarks: draw calls and triangles since the last clear().
    int drawCalls() const { return drawCalls_; }
    // Changes when the picture it draws on is replaced (a resized offscreen surface).
    std::uint64_t id() const { return id_; }
    int triangles() const { return triangles_; }
    // Starts the counters again without clearing (a frame drawn in part).
    void resetCounters() {
        drawCalls_ = 0;
        triangles_ = 0;
    }

private:
    Renderer() = default;
    // The picture blended into directly: where a draw at dst lands, after flushing what SDL has
    // queued, for the blends done here rather than by SDL; dst moves from viewport to
    // picture coordinates.
    SDL_Rect directArea(SDL_Rect& dst);
    // Whether scaled copies of the texture are stretched whole onto a scratch picture and then
    // cut (copyUprightQuads), which clips them exactly: smooth, blended, with its pixels at
    // hand, drawn into the picture blended into directly.
    bool stretchesWhole(SDL_Texture* texture, SDL_Surface* pixels) const;
    // Stretches src's rectangle smoothly onto the top-left w x h of a scratch picture.
    bool stretchInto(SDL_Surface* pixels, const SDL_Rect& src, int w, int h);
    void copyUprightQuads(SDL_Texture* texture, const Texture* picture, const SDL_Vertex* vertices, int vertexCount,
                          const int* indices, int indexCount);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;  // offscreen only
    SDL_Surface* stretch_ = nullptr;  // scratch for smooth scaled copies
    // The picture drawn into, when the game may blend into it itself (offscreen, or the
    // window's picture under the software renderer); looked up for each draw.
    SDL_Surface* direct_ = nullptr;
    SDL_Surface* directPicture() const;
    std::uint64_t id_ = 0;
    int drawCalls_ = 0;
    int triangles_ = 0;
    int textureLimit_ = 0;
    bool software_ = false;
    bool reportedBadGeometry_ = false;
    std::optional<SDL_Rect> clip_;
    std::vector<SDL_Vertex> safeVertices_;
    std::vector<int> safeIndices_;
};

}  // namespace runtime
