#include "runtime/assets/Sprite.h"
#include "runtime/io/DataPaths.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/io/Files.h"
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
// shape.
constexpr int kMaxPictureSide = 4096;
// What a picture may decode to before it is fitted: a file's own header says its size, and one
// over these is refused before it is decoded (a few kilobytes of PNG can declare 30000x30000).
constexpr std::int64_t kMaxDecodedPixels = 4096ll * 4096;
constexpr int kMaxDecodedSide = 16384;
// Picture files are read whole; none of ours comes near this.
constexpr std::uintmax_t kMaxPictureFileBytes = 64ull << 20;

// ---- Allocation bound ----
// SDL_image gives no way to learn an SVG's size as its own parser reads it without rasterising
// it, and other loaders trust their headers as well. While a picture is decoded, SDL's
// allocations on this thread are held to what a picture at the limit needs, so whatever a
// file claims, the surface it asks for cannot be larger.
struct SdlAllocator {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};
SdlAllocator g_sdl;
thread_local std::size_t t_allocationCap = 0;  // 0: no bound
thread_local bool t_allocationRefused = false;

bool overCap(std::size_t bytes) {
    if (t_allocationCap == 0 || bytes <= t_allocationCap) return false;
    t_allocationRefused = true;
    return true;
}
void* SDLCALL boundedMalloc(std::size_t size) { return overCap(size) ? nullptr : g_sdl.malloc(size); }
void* SDLCALL boundedCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) return nullptr;
    return overCap(count * size) ? nullptr : g_sdl.calloc(count, size);
}
void* SDLCALL boundedRealloc(void* block, std::size_t size) {
    return overCap(size) ? nullptr : g_sdl.realloc(block, size);
}
void SDLCALL boundedFree(void* block) { g_sdl.free(block); }

// The wrappers pass everything on to SDL's own functions, so blocks from before they were set
// are freed as before.
void installAllocationBound() {
    static const bool installed = [] {
        SDL_GetMemoryFunctions(&g_sdl.malloc, &g_sdl.calloc, &g_sdl.realloc, &g_sdl.free);
        return SDL_SetMemoryFunctions(boundedMalloc, boundedCalloc, boundedRealloc, boundedFree) == 0;
    }();
    (void)installed;
}

// Bounds SDL's allocations on this thread while it lives.
class AllocationBound {
public:
    explicit AllocationBound(std::size_t bytes) : previous_(t_allocationCap) {
        installAllocationBound();
        t_allocationCap = bytes;
        t_allocationRefused = false;
    }
    ~AllocationBound() { t_allocationCap = previous_; }
    AllocationBound(const AllocationBound&) = delete;
    AllocationBound& operator=(const AllocationBound&) = delete;
    // Whether something asked for more than the bound since it was set.
    bool refused() const { return t_allocationRefused; }

private:
    std::size_t previous_;
};

// A 32-bit surface at the pixel limit, with room for SDL's alignment.
constexpr std::size_t kDecodeBound = static_cast<std::size_t>(kMaxDecodedPixels) * 4 + (256u << 10);

// ---- Declared sizes ----
struct DeclaredSize {
    enum Kind { Unknown, Damaged, Known } kind = Unknown;
    const char* format = "";
    std::int64_t w = 0, h = 0;
};

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t le32(const std::uint8_t* p) {
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}
unsigned be16(const std::uint8_t* p) { return (unsigned(p[0]) << 8) | p[1]; }
unsigned le16(const std::uint8_t* p) { return (unsigned(p[1]) << 8) | p[0]; }

// The size a raster picture's header declares, for the formats SDL_image tells by their
// contents. Unknown for any other (which is not decoded), Damaged when the header is cut short.
DeclaredSize rasterDeclaredSize(const std::uint8_t* p, std::size_t n) {
    auto starts = [&](std::string_view magic, std::size_t at = 0) {
        return n >= at + magic.size() && std::memcmp(p + at, magic.data(), magic.size()) == 0;
    };
    auto known = [](const char* format, std::int64_t w, std::int64_t h) {
        return DeclaredSize{DeclaredSize::Known, format, w, h};
    };
    auto damaged = [](const char* format) { return DeclaredSize{DeclaredSize::Damaged, format}; };
    if (starts("\x89PNG\r\n\x1a\n")) {
        if (n < 24 || !starts("IHDR", 12)) return damaged("PNG");
        return known("PNG", be32(p + 16), be32(p + 20));
    }
    if (starts("GIF87a") || starts("GIF89a")) {
        if (n < 10) return damaged("GIF");
        return known("GIF", le16(p + 6), le16(p + 8));
    }
    if (starts("BM")) {
        if (n < 26) return damaged("BMP");
        const auto w = static_cast<std::int32_t>(le32(p + 18)), h = static_cast<std::int32_t>(le32(p + 22));
        return known("BMP", std::abs(static_cast<std::int64_t>(w)), std::abs(static_cast<std::int64_t>(h)));
    }
    if (starts("qoif")) {
        if (n < 12) return damaged("QOI");
        return known("QOI", be32(p + 4), be32(p + 8));
    }
    if (starts("RIFF") && starts("WEBP", 8)) {
        if (starts("VP8X", 12) && n >= 30)
            return known("WebP", 1 + (p[24] | (p[25] << 8) | (p[26] << 16)), 1 + (p[27] | (p[28] << 8) | (p[29] << 16)));
        if (starts("VP8L", 12) && n >= 25) {
            const std::uint32_t bits = le32(p + 21);
            return known("WebP", 1 + (bits & 0x3fff), 1 + ((bits >> 14) & 0x3fff));
        }
        if (starts("VP8 ", 12) && n >= 30) return known("WebP", le16(p + 26) & 0x3fff, le16(p + 28) & 0x3fff);
        return damaged("WebP");
    }
    if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) {
        // Segments up to the first frame header, which holds the size.
        std::size_t at = 2;
        while (at + 4 <= n) {
            if (p[at] != 0xFF) return damaged("JPEG");
            const std::uint8_t marker = p[at + 1];
            if (marker == 0xFF) {
                ++at;  // fill byte
                continue;
            }
            if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
                at += 2;
                continue;
            }
            if (marker == 0xD9 || marker == 0xDA) break;  // end or scan data before any frame
            const unsigned length = be16(p + at + 2);
            if (length < 2) break;
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                if (at + 9 > n) break;
                return known("JPEG", be16(p + at + 7), be16(p + at + 5));
            }
            at += 2 + length;
        }
        return damaged("JPEG");
    }
    return {};
}

bool looksLikeSvg(const Bytes& data) {
    const std::string_view head(reinterpret_cast<const char*>(data.data()), std::min<std::size_t>(data.size(), 512));
    return head.find("<svg") != std::string_view::npos || head.find("<?xml") != std::string_view::npos;
}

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

// The width an SVG's root element gives (else its viewBox's). Only for shrinking the borders and
// atlas rectangles of one of the game's own pictures that had to be rasterised smaller: what
// is allocated and drawn never depends on it.
std::optional<double> svgDeclaredWidth(const std::string& svg) {
    static const std::regex root(R"(<svg[\s>])");
    std::smatch m;
    if (!std::regex_search(svg, m, root)) return std::nullopt;
    const std::size_t begin = static_cast<std::size_t>(m.position(0));
    const std::size_t end = svg.find('>', begin);
    if (end == std::string::npos) return std::nullopt;
    const std::string tag = svg.substr(begin, end - begin);
    // Built once: making a pattern costs far more than matching it against one tag.
    static const std::regex width(R"([\s]width\s*=\s*["']([^"']*)["'])");
    static const std::regex viewBox(R"([\s]viewBox\s*=\s*["']([^"']*)["'])");
    std::smatch a;
    if (std::regex_search(tag, a, width))
        if (auto w = svgLength(a[1].str())) return w;
    if (std::regex_search(tag, a, viewBox)) {
        std::string text = a[1].str();
        std::replace(text.begin(), text.end(), ',', ' ');
        std::istringstream in(text);
        double x, y, bw;
        if (in >> x >> y >> bw && bw > 0) return bw;
    }
    return std::nullopt;
}

std::pair<int, int> fitted(double w, double h) {
    const double k = kMaxPictureSide / std::max(w, h);
    return {std::clamp(static_cast<int>(std::lround(w * k)), 1, kMaxPictureSide),
            std::clamp(static_cast<int>(std::lround(h * k)), 1, kMaxPictureSide)};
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

// An SVG rasterised by SDL_image at the size its parser reads, or, when that is over the
// limit, fitted to kMaxPictureSide by the same parser.
SDL_Surface* decodeSvg(const Bytes& data, const std::string& name, double& scale) {
    SDL_Surface* surface = nullptr;
    bool tooLarge = false;
    {
        AllocationBound bound(kDecodeBound);
        if (SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())))
            surface = IMG_LoadTyped_RW(rw, 1, "SVG");
        tooLarge = !surface && bound.refused();
    }
    if (surface) return fitSurface(surface, name, scale);
    if (!tooLarge) {
        logError("picture {} cannot be read: {}", log::outside(name), IMG_GetError());
        return nullptr;
    }
    {
        AllocationBound bound(kDecodeBound);
        if (SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()))) {
            surface = IMG_LoadSizedSVG_RW(rw, kMaxPictureSide, kMaxPictureSide);
            SDL_RWclose(rw);
        }
    }
    if (!surface) {
        logError("picture {} cannot be read: {}", log::outside(name), IMG_GetError());
        return nullptr;
    }
    const std::string text(data.begin(), data.end());
    if (auto w = svgDeclaredWidth(text); w && *w > surface->w) scale = surface->w / *w;
    logInfo("picture {}: over the {} pixel limit; loaded at {}x{}", log::outside(name), kMaxPictureSide, surface->w,
            surface->h);
    return surface;
}

// A picture held in memory (PNG, JPEG, GIF, BMP, QOI, WebP or SVG, told apart by their
// contents), fitted to kMaxPictureSide; scale says how much it was shrunk (1 when not).
SDL_Surface* decodePicture(const Bytes& data, const std::string& name, bool svgByName, double& scale) {
    scale = 1.0;
    if (data.empty() || data.size() > kMaxPictureFileBytes) {
        logError("picture {} cannot be read: {}", log::outside(name), data.empty() ? "empty" : "too large");
        return nullptr;
    }
    if (svgByName || looksLikeSvg(data)) return decodeSvg(data, name, scale);
    if (auto problem = pictureHeaderProblem(data)) {
        logError("picture {} cannot be read: {}", log::outside(name), *problem);
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    {
        AllocationBound bound(kDecodeBound);
        if (SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()))) surface = IMG_Load_RW(rw, 1);
    }
    if (!surface) {
        logError("picture {} cannot be read: {}", log::outside(name), IMG_GetError());
        return nullptr;
    }
    return fitSurface(surface, name, scale);
}

// A picture file, fitted like one held in memory.
SDL_Surface* loadPicture(const std::string& file, double& scale) {
    scale = 1.0;
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size > kMaxPictureFileBytes) {
        logError("picture {} cannot be read: {}", file, ec ? ec.message() : "too large");
        return nullptr;
    }
    auto bytes = files::readBytes(file);
    if (!bytes) {
        logError("picture {} cannot be read: {}", file, bytes.error());
        return nullptr;
    }
    std::string ext = fs::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return decodePicture(*bytes, file, ext == ".svg", scale);
}

SpriteBorder scaled(SpriteBorder b, double k) {
    if (k == 1.0) return b;
    const float f = static_cast<float>(k);
    return {b.left * f, b.bottom * f, b.right * f, b.top * f};
}

}  // namespace

std::optional<std::string> pictureHeaderProblem(const Bytes& data) {
    if (data.empty()) return "empty";
    if (looksLikeSvg(data)) return std::nullopt;  // rasterised into a bounded picture
    const DeclaredSize size = rasterDeclaredSize(data.data(), data.size());
    if (size.kind == DeclaredSize::Unknown) return "not a PNG, JPEG, GIF, BMP, QOI, WebP or SVG picture";
    if (size.kind == DeclaredSize::Damaged) return fmt::format("its {} header is damaged", size.format);
    if (size.w <= 0 || size.h <= 0 || size.w > kMaxDecodedSide || size.h > kMaxDecodedSide ||
        size.w * size.h > kMaxDecodedPixels)
        return fmt::format("its {} header declares {}x{} pixels, over the limit of {} in all and {} a side", size.format,
                           size.w, size.h, kMaxDecodedPixels, kMaxDecodedSide);
    return std::nullopt;
}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, int x, int y, int w, int h, SpriteBorder border)
    : name_(std::move(name)), texture_(std::move(texture)), x_(x), y_(y), w_(w), h_(h), border_(border) {}

float Sprite::u0() const { return texture_ ? static_cast<float>(x_) / texture_->width() : 0.0f; }
float Sprite::u1() const { return texture_ ? static_cast<float>(x_ + w_) / texture_->width() : 1.0f; }
float Sprite::vTop() const { return texture_ ? static_cast<float>(y_) / texture_->height() : 0.0f; }
float Sprite::vBottom() const { return texture_ ? static_cast<float>(y_ + h_) / texture_->height() : 1.0f; }

std::shared_ptr<Texture> textureFromBytes(const Bytes& data, const std::string& name) {
    double scale = 1.0;
    return Texture::fromSurface(decodePicture(data, name, false, scale), name);
}

std::shared_ptr<Sprite> spriteFromBytes(const Bytes& data, const std::string& name) {
    auto texture = textureFromBytes(data, name);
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

std::shared_ptr<Sprite> SpriteAtlas::sprite(std::string_view name) const {
    for (std::size_t i = 0; i < names.size() && i < sprites.size(); ++i)
        if (names[i] == name) return sprites[i];
    return nullptr;
}

std::shared_ptr<SpriteAtlas> SpriteLibrary::loadAtlas(std::string_view path) {
    const std::string key(path);
    if (!safeRelative(key)) {
        logError("sprite atlas path \"{}\" is not inside resources/", key);
        return nullptr;
    }
    const fs::path meta = fs::path(resourceDir_) / (key + ".atlas.json");
    std::error_code ec;
    if (!fs::is_regular_file(meta, ec)) return nullptr;
    // Read in its own order (the plain reader sorts the names).
    nlohmann::ordered_json j;
    try {
        std::ifstream in(meta);
        j = nlohmann::ordered_json::parse(in);
    } catch (const std::exception& e) {
        logError("{}: not valid JSON: {}", meta.string(), e.what());
        return nullptr;
    }
    auto sprites = j.is_object() ? j.find("sprites") : j.end();
    if (sprites == j.end() || !sprites->is_object()) {
        logError("sprite atlas {} lists no \"sprites\"", meta.string());
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->path = key;
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        atlas->names.push_back(it.key());
        atlas->sprites.push_back(load(key + "#" + it.key()));
    }
    return atlas;
}

void SpriteLibrary::releaseUnused() {
    for (auto it = sprites_.begin(); it != sprites_.end();)
        it = it->second && it->second.use_count() == 1 ? sprites_.erase(it) : std::next(it);
    for (auto it = atlasTextures_.begin(); it != atlasTextures_.end();) {
        if (it->second.use_count() == 1) {
            atlasScales_.erase(it->first);
            it = atlasTextures_.erase(it);
        } else {
            ++it;
        }
    }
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
