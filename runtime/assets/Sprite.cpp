#include "runtime/assets/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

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

}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, int x, int y, int w, int h, SpriteBorder border)
    : name_(std::move(name)), texture_(std::move(texture)), x_(x), y_(y), w_(w), h_(h), border_(border) {}

float Sprite::u0() const { return texture_ ? static_cast<float>(x_) / texture_->width() : 0.0f; }
float Sprite::u1() const { return texture_ ? static_cast<float>(x_ + w_) / texture_->width() : 1.0f; }
float Sprite::vTop() const { return texture_ ? static_cast<float>(y_) / texture_->height() : 0.0f; }
float Sprite::vBottom() const { return texture_ ? static_cast<float>(y_ + h_) / texture_->height() : 1.0f; }

std::shared_ptr<Texture> loadTextureFile(const std::string& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        logError("picture {} cannot be read: {}", file, IMG_GetError());
        return nullptr;
    }
    return Texture::fromSurface(surface, file);
}

SpriteLibrary& SpriteLibrary::instance() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::SpriteLibrary() : resourceDir_(SUDOKU_RESOURCE_DIR) {}

void SpriteLibrary::setResourceDir(std::string dir) {
    resourceDir_ = std::move(dir);
    clear();
}

void SpriteLibrary::clear() {
    sprites_.clear();
    atlasTextures_.clear();
}

std::shared_ptr<Sprite> SpriteLibrary::loadFile(const std::string& file, const std::string& name) {
    auto texture = loadTextureFile(file);
    if (!texture) return nullptr;
    SpriteBorder border;
    fs::path meta = fs::path(file).replace_extension(".json");
    if (auto j = readJson(meta)) border = readBorder(*j, meta.string());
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
        texture = loadTextureFile((meta.parent_path() / file).string());
        if (!texture) return nullptr;
    }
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
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > texture->width() || y + h > texture->height()) {
        logError("sprite atlas {}: sprite \"{}\" lies outside its {}x{} picture", meta.string(), sprite,
                 texture->width(), texture->height());
        return nullptr;
    }
    return std::make_shared<Sprite>(atlas + "#" + sprite, texture, x, y, w, h, readBorder(entry, meta.string()));
}

std::shared_ptr<Sprite> SpriteLibrary::load(std::string_view path) {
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
