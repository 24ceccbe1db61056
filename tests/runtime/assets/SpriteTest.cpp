#include "runtime/assets/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/log/Log.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using runtime::SpriteLibrary;

void writePng(const fs::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A resources folder of its own per test; the library goes back to the shipped one after.
struct Resources {
    testsupport::TempDir dir;
    Resources() { SpriteLibrary::instance().setResourceDir(dir.path().string()); }
    ~Resources() { SpriteLibrary::instance().setResourceDir(SUDOKU_RESOURCE_DIR); }
};

TEST(Sprites, PngWithBordersAndSvgLoadByPath) {
    Resources res;
    writePng(res.dir / "Sprites/Common/btn.png", 30, 20, 255, 0, 0);
    writeText(res.dir / "Sprites/Common/btn.json", R"({"border": [4, 3, 5, 6]})");
    writeText(res.dir / "Sprites/star.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="12"><rect width="16" height="12" fill="#00ff00"/></svg>)");

    auto btn = SpriteLibrary::instance().load("Sprites/Common/btn");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->width(), 30);
    EXPECT_EQ(btn->height(), 20);
    EXPECT_EQ(btn->border(), (runtime::SpriteBorder{4, 3, 5, 6}));
    EXPECT_EQ(SpriteLibrary::instance().load("Sprites/Common/btn"), btn);  // cached

    auto star = SpriteLibrary::instance().load("Sprites/star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->width(), 16);
    EXPECT_EQ(star->height(), 12);
    EXPECT_FALSE(star->border().any());
}

TEST(Sprites, AtlasEntriesAreRectanglesOfOnePicture) {
    Resources res;
    writePng(res.dir / "Atlases/Icons.png", 64, 32, 0, 0, 255);
    writeText(res.dir / "Atlases/Icons.atlas.json", R"({"texture": "Icons.png", "sprites": {
        "coin": {"rect": [0, 0, 32, 32]},
        "gem": {"rect": [32, 8, 16, 24], "border": [2, 2, 2, 2]},
        "outside": {"rect": [60, 0, 16, 16]},
        "broken": {"rect": "everything"}}})");
    auto coin = SpriteLibrary::instance().load("Atlases/Icons#coin");
    auto gem = SpriteLibrary::instance().load("Atlases/Icons#gem");
    ASSERT_TRUE(coin && gem);
    EXPECT_EQ(coin->texture(), gem->texture());
    EXPECT_FLOAT_EQ(gem->u0(), 0.5f);
    EXPECT_FLOAT_EQ(gem->u1(), 0.75f);
    EXPECT_FLOAT_EQ(gem->vTop(), 0.25f);
    EXPECT_FLOAT_EQ(gem->vBottom(), 1.0f);
    EXPECT_EQ(gem->border(), (runtime::SpriteBorder{2, 2, 2, 2}));

    testsupport::ErrorLog log;
    EXPECT_FALSE(SpriteLibrary::instance().load("Atlases/Icons#outside"));
    EXPECT_TRUE(log.contains("outside"));
    EXPECT_FALSE(SpriteLibrary::instance().load("Atlases/Icons#broken"));
    EXPECT_TRUE(log.contains("rect"));
    EXPECT_FALSE(SpriteLibrary::instance().load("Atlases/Icons#absent"));
    EXPECT_TRUE(log.contains("absent"));
}

TEST(Sprites, BadInputGivesNoSpriteAndOneClearError) {
    Resources res;
    writeText(res.dir / "Sprites/corrupt.png", "this is not a picture");
    writePng(res.dir / "Sprites/odd.png", 8, 8, 1, 2, 3);
    writeText(res.dir / "Sprites/odd.json", R"({"border": [1, 2]})");
    writeText(res.dir / "Bad.atlas.json", "{ not json");
    struct Case {
        const char* path;
        const char* mention;
    };
    const Case cases[] = {
        {"Sprites/corrupt", "corrupt"},
        {"Sprites/missing", "missing"},
        {"../outside", "not inside"},
        {"/etc/passwd", "not inside"},
        {"Bad#x", "Bad.atlas.json"},
    };
    for (const Case& c : cases) {
        testsupport::ErrorLog log;
        EXPECT_FALSE(SpriteLibrary::instance().load(c.path)) << c.path;
        EXPECT_TRUE(log.contains(c.mention)) << c.path;
        std::size_t once = log.lines().size();
        SpriteLibrary::instance().load(c.path);
        EXPECT_EQ(log.lines().size(), once) << c.path << ": reported again";
    }
    testsupport::ErrorLog log;
    auto odd = SpriteLibrary::instance().load("Sprites/odd");
    ASSERT_TRUE(odd);  // a bad border keeps the picture, without borders
    EXPECT_FALSE(odd->border().any());
    EXPECT_TRUE(log.contains("border"));
}

}  // namespace
