#include "runtime/assets/Sprite.h"
#include "runtime/io/DataPaths.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/log/Log.h"

namespace runtime {

namespace fs = std::filesystem;

namespace {

// Paths in templates are relative to resources/ and may not climb out of it.
bool safeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    fs::path p{std::string(path)};
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<nlohmann::json> readJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        logError("{}: not valid JSON: {}", file.string(), e.what());
        return std::nullopt;
    }
}

SpriteBorder readBorder(const nlohmann::json& j, const std::string& where) {
    SpriteBorder b;
    auto it = j.find("border");
    if (it == j.end()) return b;
    if (!it->is_array() || it->size() != 4 || !std::all_of(it->begin(), it->end(), [](auto& v) { return v.is_number(); })) {
        logError("{}: \"border\" must be four numbers [left, bottom, right, top]", where);
        return b;
    }
    b.left = std::max(0.0f, (*it)[0].get<float>());
    b.bottom = std::max(0.0f, (*it)[1].get<float>());
    b.right = std::max(0.0f, (*it)[2].get<float>());
    b.top = std::max(0.0f, (*it)[3].get<float>());
    return b;
}

// Pictures are kept to this side at most: a bigger one is loaded scaled down, keeping its
// shape. SVG is rasterised at its declared size, so a careless one could ask for gigabytes.
constexpr int kMaxPictureSide = 4096;

// A length of the root element in pixels, read as SDL_image's rasteriser reads it (96 per
// inch; a unit it does not know counts as pixels); nullopt for units relative to something else.
std::optional<double> svgLength(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    double v = std::strtod(start, &end);
    if (end == start || !std::isfinite(v) || v <= 0) return std::nullopt;
    std::string unit(end);
    unit.erase(std::remove_if(unit.begin(), unit.end(), [](unsigned char c) { return std::isspace(c); }), unit.end());
    if (unit.empty() || unit == "px") return v;
    if (unit == "pt") return v * 96.0 / 72.0;
    if (unit == "pc") return v * 16.0;
    if (unit == "in") return v * 96.0;
    if (unit == "cm") return v * 96.0 / 2.54;
    if (unit == "mm") return v * 96.0 / 25.4;
    if (unit == "%" || unit == "em" || unit == "ex") return std::nullopt;
    return v;
}

// The size an SVG declares on its root element (width and height, else the viewBox).
std::optional<std::pair<double, double>> svgDeclaredSize(const std::string& svg) {
    static const std::regex root(R"(<svg[\s>])");
    std::smatch m;
    if (!std::regex_search(svg, m, root)) return std::nullopt;
    const std::size_t begin = static_cast<std::size_t>(m.position(0));
    const std::size_t end = svg.find('>', begin);
    if (end == std::string::npos) return std::nullopt;
    const std::string tag = svg.substr(begin, end - begin);
    // Built once: making a pattern costs far more than matching it against one tag.
    static const std::regex width(R"([\s]width\s*=\s*["']([^"']*)["'])");
    static const std::regex height(R"([\s]height\s*=\s*["']([^"']*)["'])");
    static const std::regex viewBox(R"([\s]viewBox\s*=\s*["']([^"']*)["'])");
    auto attribute = [&](const std::regex& re) -> std::optional<std::string> {
        std::smatch a;
        if (!std::regex_search(tag, a, re)) return std::nullopt;
        return a[1].str();
    };
    std::optional<double> w, h;
    if (auto t = attribute(width)) w = svgLength(*t);
    if (auto t = attribute(height)) h = svgLength(*t);
    if (w && h) return std::pair{*w, *h};
    if (auto box = attribute(viewBox)) {
        std::string text = *box;
        std::replace(text.begin(), text.end(), ',', ' ');
        std::istringstream in(text);
        double x, y, bw, bh;
        if (in >> x >> y >> bw >> bh && bw > 0 && bh > 0) return std::pair{bw, bh};
    }
    return std::nullopt;
}

std::pair<int, int> fitted(double w, double h) {
    const double k = kMaxPictureSide / std::max(w, h);
    return {std::clamp(static_cast<int>(std::lround(w * k)), 1, kMaxPictureSide),
            std::clamp(static_cast<int>(std::lround(h * k)), 1, kMaxPictureSide)};
}

SDL_Surface* fitSurface(SDL_Surface* surface, const std::string& file, double& scale);

// A picture file as a surface no side of which is over kMaxPictureSide; scale says how
// much it was shrunk (1 when not).
SDL_Surface* loadPicture(const std::string& file, double& scale) {
    scale = 1.0;
    SDL_Surface* surface = nullptr;
    std::string ext = fs::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".svg") {
        std::ifstream in(file, std::ios::binary);
        std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto size = svgDeclaredSize(svg);
        if (size && std::max(size->first, size->second) > kMaxPictureSide) {
            auto [w, h] = fitted(size->first, size->second);
            logInfo("picture {}: {}x{} is over the {} pixel limit; loaded at {}x{}", file, std::lround(size->first),
                    std::lround(size->second), kMaxPictureSide, w, h);
            SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
            surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
            if (rw) SDL_RWclose(rw);
            if (!surface) {
                logError("picture {} cannot be read: {}", file, IMG_GetError());
                return nullptr;
            }
            scale = static_cast<double>(surface->w) / size->first;
        } else if (SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
            // From the bytes already read, not from the file a second time.
            surface = IMG_LoadTyped_RW(rw, 1, "SVG");
        }
    }
    if (!surface) surface = IMG_Load(file.c_str());
    if (!surface) {
        logError("picture {} cannot be read: {}", file, IMG_GetError());
        return nullptr;
    }
    return fitSurface(surface, file, scale);
}

SDL_Surface* fitSurface(SDL_Surface* surface, const std::string& file, double& scale) {
    if (surface->w > kMaxPictureSide || surface->h > kMaxPictureSide) {
        auto [w, h] = fitted(surface->w, surface->h);
        logInfo("picture {}: {}x{} is over the {} pixel limit; kept at {}x{}", file, surface->w, surface->h,
                kMaxPictureSide, w, h);
        SDL_Surface* full = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        const int original = surface->w;
        SDL_FreeSurface(surface);
        surface = nullptr;
        if (full && small && SDL_SoftStretchLinear(full, nullptr, small, nullptr) == 0) {
            std::swap(surface, small);
            scale = static_cast<double>(w) / original;
        } else {
            logError("picture {} cannot be scaled down: {}", file, SDL_GetError());
        }
        if (full) SDL_FreeSurface(full);
        if (small) SDL_FreeSurface(small);
    }
    return surface;
}

// A picture held in memory (PNG or SVG, told apart by their contents), fitted like a file's.
SDL_Surface* loadPictureBytes(const Bytes& data, const std::string& name, double& scale) {
    scale = 1.0;
    if (data.empty() || data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        logError("picture {} cannot be read: empty or too large", name);
        return nullptr;
    }
    const std::string_view head(reinterpret_cast<const char*>(data.data()), std::min<std::size_t>(data.size(), 512));
    const bool svg = head.find("<svg") != std::string_view::npos || head.find("<?xml") != std::string_view::npos;
    SDL_Surface* surface = nullptr;
    if (svg) {
        const std::string text(data.begin(), data.end());
        auto size = svgDeclaredSize(text);
        if (!size) {
            // Without a declared size the rasteriser takes the drawing's own extent, which a
            // downloaded picture could make as large as it likes.
            logError("picture {} cannot be read: an SVG picture without a width and height or a viewBox", name);
            return nullptr;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        if (rw && std::max(size->first, size->second) > kMaxPictureSide) {
            auto [w, h] = fitted(size->first, size->second);
            surface = IMG_LoadSizedSVG_RW(rw, w, h);
            if (surface) scale = static_cast<double>(surface->w) / size->first;
        } else if (rw) {
            surface = IMG_LoadTyped_RW(rw, 0, "SVG");
        }
        if (rw) SDL_RWclose(rw);
    } else {
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    }
    if (!surface) {
        logError("picture {} cannot be read: {}", name, IMG_GetError());
        return nullptr;
    }
    return scale == 1.0 ? fitSurface(surface, name, scale) : surface;
}

SpriteBorder scaled(SpriteBorder b, double k) {
    if (k == 1.0) return b;
    const float f = static_cast<float>(k);
    return {b.left * f, b.bottom * f, b.right * f, b.top * f};
}

}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, int x, int y, int w, int h, SpriteBorder border)
    : name_(std::move(name)), texture_(std::move(texture)), x_(x), y_(y), w_(w), h_(h), border_(border) {}

float Sprite::u0() const { return texture_ ? static_cast<float>(x_) / texture_->width() : 0.0f; }
float Sprite::u1() const { return texture_ ? static_cast<float>(x_ + w_) / texture_->width() : 1.0f; }
float Sprite::vTop() const { return texture_ ? static_cast<float>(y_) / texture_->height() : 0.0f; }
float Sprite::vBottom() const { return texture_ ? static_cast<float>(y_ + h_) / texture_->height() : 1.0f; }

std::shared_ptr<Sprite> spriteFromBytes(const Bytes& data, const std::string& name) {
    double scale = 1.0;
    auto texture = Texture::fromSurface(loadPictureBytes(data, name, scale), name);
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(name, texture, 0, 0, texture->width(), texture->height());
}

int SpriteLibrary::addSource(Source source) {
    const int id = nextSource_++;
    sources_.emplace_back(id, std::move(source));
    return id;
}

void SpriteLibrary::removeSource(int id) {
    std::erase_if(sources_, [id](const auto& s) { return s.first == id; });
}

std::shared_ptr<Texture> loadTextureFile(const std::string& file) {
    double scale = 1.0;
    return Texture::fromSurface(loadPicture(file, scale), file);
}

SpriteLibrary& SpriteLibrary::instance() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::SpriteLibrary() : resourceDir_(DataPaths::defaultDataFolder().string()) {}

void SpriteLibrary::setResourceDir(std::string dir) {
    resourceDir_ = std::move(dir);
    clear();
}

void SpriteLibrary::clear() {
    sprites_.clear();
    atlasTextures_.clear();
    atlasScales_.clear();
}

std::shared_ptr<Sprite> SpriteLibrary::loadFile(const std::string& file, const std::string& name) {
    double scale = 1.0;
    auto texture = Texture::fromSurface(loadPicture(file, scale), file);
    if (!texture) return nullptr;
    SpriteBorder border;
    fs::path meta = fs::path(file).replace_extension(".json");
    if (auto j = readJson(meta)) border = scaled(readBorder(*j, meta.string()), scale);
    return std::make_shared<Sprite>(name, texture, 0, 0, texture->width(), texture->height(), border);
}

std::shared_ptr<Sprite> SpriteLibrary::loadAtlasSprite(const std::string& atlas, const std::string& sprite) {
    fs::path meta = fs::path(resourceDir_) / (atlas + ".atlas.json");
    auto j = readJson(meta);
    if (!j || !j->is_object()) {
        logError("sprite atlas {} is missing or unreadable", meta.string());
        return nullptr;
    }
    auto& texture = atlasTextures_[atlas];
    if (!texture) {
        std::string file = j->value("texture", "");
        if (!safeRelative(file)) {
            logError("sprite atlas {}: bad \"texture\" \"{}\"", meta.string(), file);
            return nullptr;
        }
        double scale = 1.0;
        const std::string picture = (meta.parent_path() / file).string();
        texture = Texture::fromSurface(loadPicture(picture, scale), picture);
        if (!texture) return nullptr;
        atlasScales_[atlas] = scale;
    }
    // Rectangles are given on the picture as drawn; a picture shrunk on load shrinks them too.
    const double scale = atlasScales_.count(atlas) ? atlasScales_[atlas] : 1.0;
    auto sprites = j->find("sprites");
    if (sprites == j->end() || !sprites->is_object() || !sprites->contains(sprite)) {
        logError("sprite atlas {} has no sprite \"{}\"", meta.string(), sprite);
        return nullptr;
    }
    const auto& entry = (*sprites)[sprite];
    auto rect = entry.find("rect");
    if (rect == entry.end() || !rect->is_array() || rect->size() != 4 ||
        !std::all_of(rect->begin(), rect->end(), [](auto& v) { return v.is_number_integer(); })) {
        logError("sprite atlas {}: sprite \"{}\" needs \"rect\": [x, y, w, h]", meta.string(), sprite);
        return nullptr;
    }
    int x = (*rect)[0], y = (*rect)[1], w = (*rect)[2], h = (*rect)[3];
    if (scale != 1.0) {
        auto at = [&](int v) { return static_cast<int>(std::lround(v * scale)); };
        const int x1 = at(x + w), y1 = at(y + h);
        x = at(x), y = at(y);
        w = std::max(1, x1 - x), h = std::max(1, y1 - y);
    }
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > texture->width() || y + h > texture->height()) {
        logError("sprite atlas {}: sprite \"{}\" lies outside its {}x{} picture", meta.string(), sprite,
                 texture->width(), texture->height());
        return nullptr;
    }
    return std::make_shared<Sprite>(atlas + "#" + sprite, texture, x, y, w, h, scaled(readBorder(entry, meta.string()), scale));
}

std::shared_ptr<Sprite> SpriteLibrary::load(std::string_view path) {
    // Extra sources (an open bundle's pictures) answer first and are not cached here.
    for (auto it = sources_.rbegin(); it != sources_.rend(); ++it)
        if (auto sprite = it->second(path)) return sprite;
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second;
    std::string key(path);
    std::shared_ptr<Sprite> sprite;
    std::string file = key, entry;
    if (auto hash = key.find('#'); hash != std::string::npos) {
        file = key.substr(0, hash);
        entry = key.substr(hash + 1);
    }
    if (!safeRelative(file)) {
        logError("sprite path \"{}\" is not inside resources/", key);
    } else if (!entry.empty()) {
        sprite = loadAtlasSprite(file, entry);
    } else {
        std::error_code ec;
        bool exists = false;
        for (const char* ext : {".png", ".svg", ""}) {
            fs::path p = fs::path(resourceDir_) / (file + ext);
            if (fs::is_regular_file(p, ec)) {
                exists = true;
                sprite = loadFile(p.string(), key);
                break;
            }
        }
        if (!exists) logError("sprite \"{}\" not found under {}", key, resourceDir_);
    }
    // Failures are remembered too, so a missing picture is reported once.
    sprites_[key] = sprite;
    return sprite;
}

}  // namespace runtime
