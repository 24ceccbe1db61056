#include "runtime/assets/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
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

namespace {

// SVG is rasterised at the size it declares, so a careless one could ask for gigabytes (and
// SDL_image's rasteriser does not survive running out); big pictures are loaded at 4096 at
// most, keeping their shape, with their borders and atlas rectangles shrunk alike.
TEST(Sprites, PicturesOverTheSizeLimitLoadScaledDownKeepingTheirShape) {
    Resources res;
    std::vector<std::string> infos;
    int observer = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view text) {
        if (level == runtime::LogLevel::Info) infos.emplace_back(text);
    });
    runtime::log::setQuiet(true);
    testsupport::ErrorLog errors;
    struct Case {
        const char* what;
        std::string svgRoot;  // the root element's attributes
        int w, h;             // the size loaded
    };
    const Case cases[] = {
        {"1080x1920 stays", R"(width="1080" height="1920")", 1080, 1920},
        {"declared size", R"(width="30000" height="60000")", 2048, 4096},
        {"units", R"(width="100in" height="50in")", 4096, 2048},
        {"viewBox only", R"(viewBox="0 0 50000 25000")", 4096, 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        infos.clear();
        const std::string name = "Sprites/big" + std::to_string(&c - cases);
        writeText(res.dir / (name + ".svg"), "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " +
                                                  c.svgRoot + "><rect width=\"1000000\" height=\"1000000\" fill=\"#ff0000\"/></svg>");
        writeText(res.dir / (name + ".json"), R"({"border": [100, 200, 300, 400]})");
        auto sprite = SpriteLibrary::instance().load(name);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->texture()->width(), c.w);
        EXPECT_EQ(sprite->texture()->height(), c.h);
        EXPECT_EQ(sprite->width(), c.w);
        const bool shrunk = c.w != 1080;
        EXPECT_EQ(infos.size(), shrunk ? 1u : 0u);
        if (shrunk) EXPECT_LT(sprite->border().left, 100.0f);
        else EXPECT_EQ(sprite->border(), (runtime::SpriteBorder{100, 200, 300, 400}));
        SDL_Surface* s = sprite->texture()->surface();
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[s->w / 2], s->format, &r, &g, &b, &a);
        EXPECT_EQ(r, 255);
        EXPECT_EQ(a, 255);
    }

    // A raster picture over the limit, in an atlas: the rectangles follow the picture.
    infos.clear();
    writePng(res.dir / "Atlases/Wide.png", 8192, 64, 0, 0, 255);
    writeText(res.dir / "Atlases/Wide.atlas.json", R"({"texture": "Wide.png", "sprites": {
        "right": {"rect": [4096, 0, 4096, 64], "border": [8, 8, 8, 8]}}})");
    auto right = SpriteLibrary::instance().load("Atlases/Wide#right");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->texture()->width(), 4096);
    EXPECT_EQ(right->texture()->height(), 32);
    EXPECT_EQ(right->width(), 2048);
    EXPECT_EQ(right->height(), 32);
    EXPECT_FLOAT_EQ(right->u0(), 0.5f);
    EXPECT_FLOAT_EQ(right->u1(), 1.0f);
    EXPECT_EQ(right->border(), (runtime::SpriteBorder{4, 4, 4, 4}));
    EXPECT_EQ(infos.size(), 1u);
    runtime::log::removeObserver(observer);
    EXPECT_TRUE(errors.lines().empty()) << errors.lines().front();
}

// A picture that came from outside (a bundle, a download) is held to the same limit whatever
// way it words its size: the size is the one SDL_image's own parser reads, and the picture is
// rasterised into no more than the limit, so a root element that reads one way to a quick look
// and another way to the parser gains nothing.
TEST(Sprites, DownloadedSvgPicturesCannotAskForMoreThanTheLimit) {
    runtime::log::setQuiet(true);
    testsupport::ErrorLog errors;
    const std::string drawing = R"(><rect width="1000000" height="1000000" fill="#ff0000"/></svg>)";
    auto bytes = [&](const std::string& before, const std::string& root) {
        const std::string text = before + "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + drawing;
        return runtime::Bytes(text.begin(), text.end());
    };
    struct Case {
        const char* what;
        runtime::Bytes svg;
    };
    const Case cases[] = {
        // A unit the rasteriser does not know counts as pixels there.
        {"odd units", bytes("", R"(width="270" height="48270fecHBox")")},
        {"no size: the drawing's own extent", bytes("", "")},
        {"relative size", bytes("", R"(width="100%")")},
        {"a small root in a comment before the real one", bytes(R"(<!-- <svg width="10" height="10"> -->)", R"(width="40000" height="40000")")},
        {"the size given twice, the last one counting", bytes("", R"(width="10" height="10" width="40000" height="30000")")},
    };
    for (const Case& c : cases) {
        errors.clear();
        auto sprite = runtime::spriteFromBytes(c.svg, c.what);
        ASSERT_TRUE(sprite) << c.what << ": " << (errors.lines().empty() ? "" : errors.lines().front());
        EXPECT_LE(sprite->texture()->height(), 4096) << c.what;
        EXPECT_LE(sprite->texture()->width(), 4096) << c.what;
        EXPECT_GE(std::max(sprite->texture()->width(), sprite->texture()->height()), 1024) << c.what;
        EXPECT_TRUE(errors.lines().empty()) << c.what;
    }
}

// Raster pictures say their size in their header: one declaring more pixels than the limit is
// refused before it is decoded, from memory or from a file, with one error saying why.
TEST(Sprites, RasterPicturesDeclaringTooManyPixelsAreRefusedUndecoded) {
    Resources res;
    runtime::log::setQuiet(true);
    testsupport::ErrorLog errors;
    writePng(res.dir / "Sprites/huge.png", 5000, 5000, 255, 0, 0);
    std::ifstream in(res.dir / "Sprites/huge.png", std::ios::binary);
    const runtime::Bytes huge((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A header alone declaring 30000x30000: were it decoded, it would fail on its missing data.
    runtime::Bytes header(huge.begin(), huge.begin() + 33);
    header[16] = 0, header[17] = 0, header[18] = 0x75, header[19] = 0x30;
    header[20] = 0, header[21] = 0, header[22] = 0x75, header[23] = 0x30;
    EXPECT_FALSE(runtime::spriteFromBytes(huge, "huge.png"));
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("declares 5000x5000"), std::string::npos) << errors.lines()[0];
    errors.clear();
    EXPECT_FALSE(runtime::spriteFromBytes(header, "header.png"));
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("declares 30000x30000"), std::string::npos) << errors.lines()[0];
    errors.clear();
    EXPECT_FALSE(runtime::loadTextureFile((res.dir / "Sprites/huge.png").string()));
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("declares 5000x5000"), std::string::npos) << errors.lines()[0];
    errors.clear();
    EXPECT_FALSE(runtime::textureFromBytes(huge, "huge.png"));
    EXPECT_EQ(errors.lines().size(), 1u);
}

}  // namespace
