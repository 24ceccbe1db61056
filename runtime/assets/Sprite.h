#pragma once
// A sprite is a rectangle of a texture with optional slicing borders (the edges that keep
// their size when a sliced image stretches). Sprites come from PNG or SVG files under
// resources/, one per file or many per atlas.
//
//   "Sprites/Common/btn"        resources/Sprites/Common/btn.png (or .svg); borders, when the
//                               picture has them, in resources/Sprites/Common/btn.json:
//                               {"border": [left, bottom, right, top]}
//   "Sprites/Icons#star"        sprite "star" of the atlas resources/Sprites/Icons.atlas.json:
//                               {"texture": "Icons.png",
//                                "sprites": {"star": {"rect": [x, y, w, h], "border": [l, b, r, t]}}}
//                               rect in pixels from the picture's top-left corner.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/render/Texture.h"

namespace runtime {

using Bytes = std::vector<std::uint8_t>;

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;  // pixels
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, int x, int y, int w, int h, SpriteBorder border = {});

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_.get(); }
    const std::shared_ptr<Texture>& sharedTexture() const { return texture_; }
    // Size in pixels, which is also its native size in interface units.
    float width() const { return static_cast<float>(w_); }
    float height() const { return static_cast<float>(h_); }
    const SpriteBorder& border() const { return border_; }
    // Texture coordinates of the rectangle's edges (v grows downwards, as SDL samples).
    float u0() const;
    float u1() const;
    float vTop() const;
    float vBottom() const;

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    int x_, y_, w_, h_;
    SpriteBorder border_;
};

// The sprites of one atlas, in the order its file lists them.
struct SpriteAtlas {
    std::string path;
    std::vector<std::string> names;
    std::vector<std::shared_ptr<Sprite>> sprites;  // null where an entry could not be cut
    // Null for a name the atlas does not have.
    std::shared_ptr<Sprite> sprite(std::string_view name) const;
};

class SpriteLibrary {
public:
    static SpriteLibrary& instance();
    // Null, with a logged error, for a missing or unreadable picture or an unknown atlas entry.
    std::shared_ptr<Sprite> load(std::string_view path);
    // A picture file given by its own path (not under resources/).
    std::shared_ptr<Sprite> loadFile(const std::string& file, const std::string& name);
    void setResourceDir(std::string dir);
    // The whole atlas "Sprites/Icons" (resources/Sprites/Icons.atlas.json); null, without a log
    // line, when there is no such atlas, and null (logged) when its file cannot be read.
    std::shared_ptr<SpriteAtlas> loadAtlas(std::string_view path);
    // Forgets the pictures that nothing outside the library holds any more; they are read again
    // when next asked for. Pictures found missing stay remembered as missing.
    void releaseUnused();
    // A place sprites come from before resources/ (an open bundle): the sprite for a path, or
    // null when the source does not have it. Sources asked newest first.
    using Source = std::function<std::shared_ptr<Sprite>(std::string_view path)>;
    int addSource(Source source);
    void removeSource(int id);
    // Whether a sprite may be loaded later than asked for: only the game's own pictures (an
    // open bundle may be closed by then).
    bool canLoadLater() const { return sources_.empty(); }
    void clear();

private:
    SpriteLibrary();
    std::shared_ptr<Sprite> loadAtlasSprite(const std::string& atlas, const std::string& sprite);

    std::string resourceDir_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<Texture>> atlasTextures_;
    std::map<std::string, double> atlasScales_;  // below 1 for a picture shrunk on load
    std::vector<std::pair<int, Source>> sources_;
    int nextSource_ = 1;
};

// A picture held in memory (PNG, JPEG, GIF, BMP, QOI, WebP or SVG) as a sprite of its own
// texture, or as a texture; null (logged) when it cannot be decoded. Large pictures are fitted
// as for files.
std::shared_ptr<Sprite> spriteFromBytes(const Bytes& data, const std::string& name);
std::shared_ptr<Texture> textureFromBytes(const Bytes& data, const std::string& name);

// Why a picture held in memory would be refused before it is decoded (an unknown format, a
// damaged header, more pixels declared than the limit); nothing when it may be decoded.
std::optional<std::string> pictureHeaderProblem(const Bytes& data);

// A picture file as a texture; null (logged) when it is missing or corrupt. One with a side
// over 4096 pixels is loaded scaled down to fit, keeping its shape (logged); sprites, their
// borders and atlas rectangles shrink with it. A raster picture whose header declares more
// than 4096x4096 pixels in all (or a side over 16384) is refused before it is decoded; an SVG
// is rasterised into at most that, whatever it declares.
std::shared_ptr<Texture> loadTextureFile(const std::string& file);

}  // namespace runtime
