/*
 * Keeps a picture's pixels in an ARGB8888 surface and makes an SDL texture from them when a
 * renderer first asks, for one renderer at a time. Code that writes pixels must call markDirty
 * afterwards: gpuTexture compares version numbers and uploads only when they differ. On a software
 * renderer a shareable picture drops its own surface and reads and writes the texture's memory
 * instead. Such pictures are listed by renderer, so renderer_registry::remove can hand them their
 * pixels back; it has to run while that renderer's textures still exist.
 */
#include "runtime/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/log/Log.h"

namespace runtime {

namespace {
// Pictures whose pixels are a renderer's copy, by renderer. A picture may be released on
// another thread than the one drawing, hence the lock.
std::mutex sharingLock;
// Made on first use, so it is ready whatever order static objects start in. Hold sharingLock while
// touching it.
std::unordered_map<std::uint64_t, std::unordered_set<Texture*>>& sharing() {
    static std::unordered_map<std::uint64_t, std::unordered_set<Texture*>> map;
    return map;
}
}  // namespace

namespace renderer_registry {
namespace {
std::unordered_set<std::uint64_t>& live() {
    static std::unordered_set<std::uint64_t> set;
    return set;
}
// Ids only count up, so a texture of a renderer that is gone is not mistaken for a newer one's, as
// could happen with a reused address.
std::uint64_t nextId = 1;
}  // namespace
std::uint64_t add() {
    std::uint64_t id = nextId++;
    live().insert(id);
    return id;
}
void remove(std::uint64_t id) {
    // The renderer's copies go with it: pictures reading them take their pixels back first.
    std::vector<Texture*> readers;
    {
        // The list is copied and the lock let go before the loop below: keepOwnPixels takes the
        // same lock, which would deadlock, and erases from the set being walked.
        std::lock_guard lock(sharingLock);
        auto it = sharing().find(id);
        if (it != sharing().end()) readers.assign(it->second.begin(), it->second.end());
    }
    for (Texture* t : readers) t->keepOwnPixels();
    // Comes last: once the id is gone, pictures no longer destroy their gpu_, because SDL frees a
    // renderer's textures together with it.
    live().erase(id);
}
bool alive(std::uint64_t id) { return live().count(id) != 0; }
}  // namespace renderer_registry

// Takes over the surface, which must not be null; fromSurface has checked that and converted the
// format.
Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), width_(surface->w), height_(surface->h), name_(std::move(name)) {}

Texture::~Texture() {
    // Leaves the list first, so that remove does not later call a picture that no longer exists.
    if (shared_) {
        std::lock_guard lock(sharingLock);
        auto it = sharing().find(gpuRenderer_);
        if (it != sharing().end()) it->second.erase(this);
    }
    // A shared picture's surface only points at the renderer's pixels: freeing it frees none.
    if (surface_) SDL_FreeSurface(surface_);
    if (gpu_ && renderer_registry::alive(gpuRenderer_)) SDL_DestroyTexture(gpu_);
}

// Ends sharing by copying the pixels into a surface of its own. The texture stays, and destroying
// it is left to the caller. If no surface can be made, surface_ becomes null and gpuTexture
// returns null from then on.
void Texture::keepOwnPixels() {
    if (!shared_) return;
    {
        std::lock_guard lock(sharingLock);
        auto it = sharing().find(gpuRenderer_);
        if (it != sharing().end()) it->second.erase(this);
    }
    shared_ = false;
    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (own) {
        // Without blending the blit copies colour and alpha as they are; blending would mix them
        // into the blank surface.
        SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface_, nullptr, own, nullptr);
        SDL_SetSurfaceBlendMode(own, SDL_BLENDMODE_NONE);
    } else {
        logError("texture {}: cannot keep its {}x{} pixels: {}", name_, width_, height_, SDL_GetError());
    }
    SDL_FreeSurface(surface_);
    surface_ = own;
}

// Moves the pixels into a streaming texture and points surface_ at them. On failure it returns
// false with surface_ untouched, so the caller can still make an ordinary texture.
bool Texture::shareWithSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_Texture* streaming =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (!streaming) return false;
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Surface* view = nullptr;
    if (SDL_LockTexture(streaming, nullptr, &pixels, &pitch) == 0) {
        // Copied by rows because the two pitches may differ.
        for (int y = 0; y < height_; ++y)
            std::memcpy(static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                        static_cast<const char*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch,
                        static_cast<std::size_t>(width_) * 4);
        // The view is used long after the unlock. That holds for the software renderer, which
        // keeps a texture's pixels in one block of ordinary memory for the texture's life, and not
        // for others.
        view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
        SDL_UnlockTexture(streaming);
    }
    if (!view) {
        SDL_DestroyTexture(streaming);
        return false;
    }
    SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_NONE);
    SDL_FreeSurface(surface_);
    surface_ = view;
    gpu_ = streaming;
    shared_ = true;
    return true;
}

// Takes over the surface in every case: it is kept, or freed after conversion whether that worked
// or not, so the caller must not use it again.
std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    SDL_Surface* converted = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            logError("texture {}: cannot convert pixels: {}", name, SDL_GetError());
            return nullptr;
        }
    }
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    std::shared_ptr<Texture> texture(new Texture(converted, std::move(name)));
    texture->shareable_ = true;
    return texture;
}

std::shared_ptr<Texture> Texture::create(int width, int height, std::string name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        logError("texture {}: cannot make a {}x{} picture: {}", name, width, height, SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(s, nullptr, 0);
    auto texture = fromSurface(s, std::move(name));
    // Pictures made blank keep a surface of their own, and later changes reach the renderer as
    // uploads.
    if (texture) texture->shareable_ = false;
    return texture;
}

// A whole upload outranks any rectangle gathered by the other overload.
void Texture::markDirty() {
    ++version_;
    wholeDirty_ = true;
}

// Grows one rectangle around all changes since the last upload, its far edges exclusive. 5x5 at
// 10,10 and then 4x4 at 30,12 gives x 10 to 34 and y 10 to 16. An empty rectangle means nothing is
// gathered yet, so the first change replaces it.
void Texture::markDirty(int x, int y, int w, int h) {
    ++version_;
    if (dirtyX1_ <= dirtyX0_ || dirtyY1_ <= dirtyY0_) {
        dirtyX0_ = x, dirtyY0_ = y, dirtyX1_ = x + w, dirtyY1_ = y + h;
    } else {
        dirtyX0_ = std::min(dirtyX0_, x), dirtyY0_ = std::min(dirtyY0_, y);
        dirtyX1_ = std::max(dirtyX1_, x + w), dirtyY1_ = std::max(dirtyY1_, y + h);
    }
}

// The texture returned still belongs to this picture: it goes when the picture does or when
// another renderer asks.
SDL_Texture* Texture::gpuTexture(SDL_Renderer* renderer, std::uint64_t rendererId, int maxSide) {
    if (gpu_ && gpuRenderer_ != rendererId) {
        // Must come before the destroy, since a shared surface_ points into that texture's memory.
        keepOwnPixels();
        if (renderer_registry::alive(gpuRenderer_)) SDL_DestroyTexture(gpu_);
        gpu_ = nullptr;
    }
    if (!surface_) return nullptr;
    if (!gpu_) {
        // A refusal is remembered for this renderer and version, so it is not retried and logged
        // at every draw; markDirty allows another try.
        if (refusedRenderer_ == rendererId && refusedVersion_ == version_) return nullptr;
        if (maxSide <= 0) {
            SDL_RendererInfo info{};
            if (SDL_GetRendererInfo(renderer, &info) == 0) maxSide = std::max(info.max_texture_width, info.max_texture_height);
        }
        gpuWidth_ = width_;
        gpuHeight_ = height_;
        if (maxSide > 0 && (width_ > maxSide || height_ > maxSide)) {
            // Scales both sides by one factor: 8192x2048 under a limit of 4096 becomes 4096x1024.
            // The lower clamp keeps a very thin picture at least one pixel wide.
            const double k = static_cast<double>(maxSide) / std::max(width_, height_);
            gpuWidth_ = std::clamp(static_cast<int>(std::lround(width_ * k)), 1, maxSide);
            gpuHeight_ = std::clamp(static_cast<int>(std::lround(height_ * k)), 1, maxSide);
            if (!toldScaled_) {
                toldScaled_ = true;
                logInfo("texture {}: {}x{} is over the renderer's {} pixel limit; drawn from a {}x{} copy", name_, width_,
                        height_, maxSide, gpuWidth_, gpuHeight_);
            }
        }
        SDL_RendererInfo info{};
        const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        const bool scaled = gpuWidth_ != width_ || gpuHeight_ != height_;
        // Sharing needs equal sizes, so a scaled picture gets a texture of its own, as does one
        // whose sharing failed.
        if (!(shareable_ && software && !scaled && shareWithSoftwareRenderer(renderer)))
            gpu_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, gpuWidth_, gpuHeight_);
        if (!gpu_) {
            logError("texture {}: renderer refused it: {}", name_, SDL_GetError());
            refusedRenderer_ = rendererId;
            refusedVersion_ = version_;
            return nullptr;
        }
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(gpu_, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        gpuRenderer_ = rendererId;
        gpuVersion_ = 0;
        // A new texture has no picture yet, so a small rectangle left from earlier changes would
        // not be enough.
        wholeDirty_ = true;
        if (shared_) {
            // The pixels are the renderer's already.
            std::lock_guard lock(sharingLock);
            sharing()[rendererId].insert(this);
            gpuVersion_ = version_;
        }
    }
    if (gpuVersion_ != version_ && shared_) {
        // Written in place: nothing to copy.
        gpuVersion_ = version_;
        wholeDirty_ = false;
        dirtyX0_ = dirtyY0_ = dirtyX1_ = dirtyY1_ = 0;
    }
    if (gpuVersion_ != version_) {
        const bool scaled = gpuWidth_ != width_ || gpuHeight_ != height_;
        // A growing atlas changes a few glyphs at a time: upload just their rectangle.
        int x0 = std::max(0, dirtyX0_), y0 = std::max(0, dirtyY0_);
        // Cut to the picture, because markDirty accepts rectangles that reach past its edges.
        int x1 = std::min(width_, dirtyX1_), y1 = std::min(height_, dirtyY1_);
        if (scaled) {
            // A scaled copy is remade whole, since a changed rectangle need not fall on whole
            // pixels of the smaller picture.
            SDL_Surface* small =
                SDL_CreateRGBSurfaceWithFormat(0, gpuWidth_, gpuHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
            if (small && SDL_SoftStretchLinear(surface_, nullptr, small, nullptr) == 0) {
                SDL_UpdateTexture(gpu_, nullptr, small->pixels, small->pitch);
            } else {
                logError("texture {}: cannot scale it to {}x{}: {}", name_, gpuWidth_, gpuHeight_, SDL_GetError());
            }
            if (small) SDL_FreeSurface(small);
        } else if (wholeDirty_ || x1 <= x0 || y1 <= y0) {
            // Also taken when the version moved but the cut rectangle is empty, so a change is not
            // lost.
            SDL_UpdateTexture(gpu_, nullptr, surface_->pixels, surface_->pitch);
        } else {
            SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
            // Four bytes a pixel; the surface's pitch then leads from each row of the rectangle to
            // the next.
            const char* start = static_cast<const char*>(surface_->pixels) + y0 * surface_->pitch + x0 * 4;
            SDL_UpdateTexture(gpu_, &r, start, surface_->pitch);
        }
        gpuVersion_ = version_;
        wholeDirty_ = false;
        dirtyX0_ = dirtyY0_ = dirtyX1_ = dirtyY1_ = 0;
    }
    return gpu_;
}

}  // namespace runtime
