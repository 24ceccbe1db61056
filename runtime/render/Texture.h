#pragma once
// A picture in main memory (32-bit ARGB) with a copy on the renderer that draws it. The copy
// is made on first use and refreshed when the pixels changed (the glyph atlas grows while
// texts are built), so pictures can be loaded and edited before any renderer exists.
//
// A decoded picture drawn by the software renderer keeps no second copy: once the
// renderer has its copy, which lies in main memory too, surface() reads that copy. Should
// the renderer go, or another renderer draw the picture, the pixels become the picture's
// own again first. Pictures made to be drawn into (create) always keep their own pixels.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace runtime {

class Texture {
public:
    // Takes ownership of the surface and converts it to ARGB8888; null if it is null or
    // cannot be converted (logged).
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
    // A transparent picture of the given size.
    static std::shared_ptr<Texture> create(int width, int height, std::string name);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    SDL_Surface* surface() const { return surface_; }
    // Call after writing into surface(): the renderer's copy is refreshed before the next draw
    // (only the given rectangle of it, when one is given).
    void markDirty();
    void markDirty(int x, int y, int w, int h);
    // Smooth (linear) sampling when drawn scaled; glyphs, drawn at their own size, stay sharp.
    bool smooth() const { return smooth_; }
    void setSmooth(bool on) { smooth_ = on; }
    std::uint32_t version() const { return version_; }

    // The renderer's copy, made or refreshed as needed; null when the renderer refuses it
    // (logged once, and not asked again until the pixels change). A picture with a side over
    // maxSide (0: the renderer's own limit) is uploaded scaled down to fit, keeping its shape;
    // texture coordinates run 0..1, so it draws the same, only softer.
    SDL_Texture* gpuTexture(SDL_Renderer* renderer, std::uint64_t rendererId, int maxSide = 0);

    // Whether surface() reads the renderer's copy (see above).
    bool sharesRendererPixels() const { return shared_; }
    // Makes the pixels the picture's own again, before the renderer whose copy it reads goes.
    void keepOwnPixels();

private:
    Texture(SDL_Surface* surface, std::string name);
    // Makes the renderer's copy the picture's pixels; false (nothing changed) when it cannot.
    bool shareWithSoftwareRenderer(SDL_Renderer* renderer);

    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    std::uint32_t version_ = 1;
    SDL_Texture* gpu_ = nullptr;
    std::uint64_t gpuRenderer_ = 0;
    std::uint32_t gpuVersion_ = 0;
    int gpuWidth_ = 0, gpuHeight_ = 0;  // smaller than the picture when it was scaled to fit
    std::uint64_t refusedRenderer_ = 0;
    std::uint32_t refusedVersion_ = 0;
    bool toldScaled_ = false;
    bool shareable_ = false;  // decoded pictures, which nothing draws into
    bool shared_ = false;
    bool smooth_ = true;
    bool wholeDirty_ = true;
    int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;  // empty when x1 <= x0
};

// Renderers register here so that a texture outliving its renderer does not free a copy that
// the renderer already freed with itself.
namespace renderer_registry {
std::uint64_t add();
void remove(std::uint64_t id);
bool alive(std::uint64_t id);
}  // namespace renderer_registry

}  // namespace runtime
