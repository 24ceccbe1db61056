#include "runtime/render/Renderer.h"

#include <SDL_image.h>

#include <filesystem>

#include "runtime/log/Log.h"

namespace runtime {

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->target_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                SDL_PIXELFORMAT_ARGB8888);
    if (!r->target_) {
        logError("offscreen surface {}x{}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->target_);
    if (!r->renderer_) {
        logError("software renderer: {}", SDL_GetError());
        return nullptr;
    }
    r->id_ = renderer_registry::add();
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<Renderer> Renderer::createWindow(const std::string& title, int width, int height,
                                                 bool acceptInvisible) {
    const bool wasInit = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasInit && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("no display: {}", SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (!acceptInvisible && (name == "offscreen" || name == "dummy" || name == "evdev")) {
        logError("no display: only the invisible \"{}\" video driver is available", name);
        if (!wasInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!r->window_) {
        logError("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        logError("cannot make a renderer for the window: {}", SDL_GetError());
        SDL_DestroyWindow(r->window_);
        r->window_ = nullptr;
        return nullptr;
    }
    r->id_ = renderer_registry::add();
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

Renderer::~Renderer() {
    renderer_registry::remove(id_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (target_) SDL_FreeSurface(target_);
}

int Renderer::width() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Renderer::resizeOffscreen(int width, int height) {
    if (!target_ || (target_->w == width && target_->h == height)) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        logError("offscreen surface {}x{}: {}", width, height, SDL_GetError());
        return;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        logError("software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return;
    }
    // Textures belong to the old renderer: a new id makes every texture upload again.
    renderer_registry::remove(id_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    target_ = surface;
    renderer_ = renderer;
    id_ = renderer_registry::add();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::clear(const Color& color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    SDL_RenderClear(renderer_);
    drawCalls_ = 0;
    triangles_ = 0;
}

void Renderer::setClip(const std::optional<SDL_Rect>& rect) {
    if (rect) {
        SDL_RenderSetClipRect(renderer_, &*rect);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void Renderer::drawGeometry(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
    if (vertexCount <= 0 || indexCount < 3) return;
    SDL_Texture* gpu = texture ? texture->gpuTexture(renderer_, id_) : nullptr;
    if (SDL_RenderGeometry(renderer_, gpu, vertices, vertexCount, indices, indexCount) != 0) {
        logError("draw of {} triangles failed: {}", indexCount / 3, SDL_GetError());
        return;
    }
    ++drawCalls_;
    triangles_ += indexCount / 3;
}

void Renderer::present() {
    SDL_RenderPresent(renderer_);
}

SDL_Surface* Renderer::readPixels() const {
    int w = width(), h = height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_RenderFlush(renderer_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        logError("reading the picture back failed: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool Renderer::savePng(const std::string& path) const {
    SDL_Surface* surface = readPixels();
    if (!surface) return false;
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) logError("screenshot {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace runtime
