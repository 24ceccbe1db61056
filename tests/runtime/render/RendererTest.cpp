#include "runtime/render/Renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "runtime/log/Log.h"
#include "runtime/render/Color.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace {

using runtime::Color;

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

Rgba pixel(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch)[x];
    SDL_UnlockSurface(s);
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Two triangles over [x0, x1) x [y0, y1) in output pixels.
void quad(runtime::Renderer& r, runtime::Texture* tex, float x0, float y0, float x1, float y1, SDL_Color c) {
    SDL_Vertex v[4] = {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}, {{x0, y1}, c, {0, 1}}};
    int idx[6] = {0, 1, 2, 2, 3, 0};
    r.drawGeometry(tex, v, 4, idx, 6);
}

TEST(Renderer, OffscreenDrawsPlainAndTexturedTrianglesWithClipping) {
    auto r = runtime::Renderer::createOffscreen(64, 48);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->hasWindow());
    EXPECT_EQ(r->width(), 64);
    EXPECT_EQ(r->height(), 48);

    // A white texture with half coverage: the vertex colour tints it and alpha blends.
    auto tex = runtime::Texture::create(2, 2, "half");
    SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 255, 255, 255, 128));
    tex->markDirty();

    r->clear(Color::fromBytes(0, 0, 255));
    quad(*r, nullptr, 10, 10, 20, 20, {255, 0, 0, 255});
    quad(*r, tex.get(), 30, 10, 40, 20, {0, 255, 0, 255});
    r->setClip(SDL_Rect{0, 30, 15, 18});
    quad(*r, nullptr, 5, 25, 25, 45, {255, 255, 0, 255});
    r->setClip(std::nullopt);

    SDL_Surface* s = r->readPixels();
    ASSERT_TRUE(s);
    EXPECT_EQ(pixel(s, 15, 15), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(s, 5, 5), (Rgba{0, 0, 255, 255}));
    Rgba blended = pixel(s, 35, 15);
    EXPECT_NEAR(blended.g, 128, 3);
    EXPECT_NEAR(blended.b, 127, 3);
    EXPECT_EQ(blended.r, 0);
    EXPECT_EQ(pixel(s, 10, 35), (Rgba{255, 255, 0, 255}));  // inside the clip
    EXPECT_EQ(pixel(s, 20, 35), (Rgba{0, 0, 255, 255}));    // right of it
    EXPECT_EQ(pixel(s, 10, 27), (Rgba{0, 0, 255, 255}));    // above it
    SDL_FreeSurface(s);
    EXPECT_EQ(r->drawCalls(), 3);
    EXPECT_EQ(r->triangles(), 6);
}

TEST(Renderer, ChangedTexturePixelsReachTheNextDraw) {
    auto r = runtime::Renderer::createOffscreen(8, 8);
    auto tex = runtime::Texture::create(1, 1, "one");
    SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 255, 0, 0, 255));
    tex->markDirty();
    r->clear(Color::black());
    quad(*r, tex.get(), 0, 0, 8, 8, {255, 255, 255, 255});
    SDL_Surface* first = r->readPixels();
    SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 0, 255, 0, 255));
    tex->markDirty();
    r->clear(Color::black());
    quad(*r, tex.get(), 0, 0, 8, 8, {255, 255, 255, 255});
    SDL_Surface* second = r->readPixels();
    EXPECT_EQ(pixel(first, 4, 4), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(second, 4, 4), (Rgba{0, 255, 0, 255}));
    SDL_FreeSurface(first);
    SDL_FreeSurface(second);

    // A change marked by its rectangle reaches the draw too (the glyph atlas works so).
    auto wide = runtime::Texture::create(2, 1, "two");
    SDL_FillRect(wide->surface(), nullptr, SDL_MapRGBA(wide->surface()->format, 255, 0, 0, 255));
    wide->markDirty();
    r->clear(Color::black());
    quad(*r, wide.get(), 0, 0, 8, 8, {255, 255, 255, 255});
    SDL_Rect right{1, 0, 1, 1};
    SDL_FillRect(wide->surface(), &right, SDL_MapRGBA(wide->surface()->format, 0, 0, 255, 255));
    wide->markDirty(1, 0, 1, 1);
    r->clear(Color::black());
    quad(*r, wide.get(), 0, 0, 8, 8, {255, 255, 255, 255});
    SDL_Surface* third = r->readPixels();
    EXPECT_EQ(pixel(third, 1, 4), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(third, 6, 4), (Rgba{0, 0, 255, 255}));
    SDL_FreeSurface(third);
}

TEST(Renderer, TextureOutlivingItsRendererIsSafeAndUploadsToTheNextOne) {
    auto tex = runtime::Texture::create(1, 1, "survivor");
    SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 0, 0, 255, 255));
    tex->markDirty();
    for (int round = 0; round < 2; ++round) {
        auto r = runtime::Renderer::createOffscreen(4, 4);
        r->clear(Color::black());
        quad(*r, tex.get(), 0, 0, 4, 4, {255, 255, 255, 255});
        SDL_Surface* s = r->readPixels();
        EXPECT_EQ(pixel(s, 2, 2), (Rgba{0, 0, 255, 255})) << "round " << round;
        SDL_FreeSurface(s);
    }
    auto r = runtime::Renderer::createOffscreen(4, 4);
    r->resizeOffscreen(6, 5);
    EXPECT_EQ(r->width(), 6);
    r->clear(Color::black());
    quad(*r, tex.get(), 0, 0, 6, 5, {255, 255, 255, 255});
    SDL_Surface* s = r->readPixels();
    EXPECT_EQ(pixel(s, 5, 4), (Rgba{0, 0, 255, 255}));
    SDL_FreeSurface(s);
}

TEST(Renderer, ScreenshotIsAPngWithTheDrawnPixels) {
    testsupport::TempDir dir;
    auto r = runtime::Renderer::createOffscreen(20, 10);
    r->clear(Color::fromBytes(10, 20, 30));
    quad(*r, nullptr, 0, 0, 10, 10, {200, 100, 50, 255});
    const std::string file = (dir / "shots/frame.png").string();
    ASSERT_TRUE(r->savePng(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 20);
    EXPECT_EQ(loaded->h, 10);
    EXPECT_EQ(pixel(loaded, 5, 5), (Rgba{200, 100, 50, 255}));
    EXPECT_EQ(pixel(loaded, 15, 5), (Rgba{10, 20, 30, 255}));
    SDL_FreeSurface(loaded);
}

TEST(Renderer, ScreenshotToAnUnwritablePlaceFailsWithALoggedError) {
    testsupport::TempDir dir;
    std::ofstream(dir / "file") << "x";
    testsupport::ErrorLog log;
    auto r = runtime::Renderer::createOffscreen(4, 4);
    r->clear(Color::black());
    EXPECT_FALSE(r->savePng((dir / "file/inside.png").string()));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find("screenshot"), std::string::npos);
}

TEST(Color, HtmlColourTexts) {
    struct Case {
        const char* text;
        std::optional<Rgba> expected;
    };
    const Case cases[] = {
        {"#ff8745", Rgba{255, 135, 69, 255}},  {"#FF8745", Rgba{255, 135, 69, 255}},
        {"#2b7eee80", Rgba{43, 126, 238, 128}}, {"#fff", Rgba{255, 255, 255, 255}},
        {"#0f08", Rgba{0, 255, 0, 136}},       {"red", Rgba{255, 0, 0, 255}},
        {"Grey", Rgba{128, 128, 128, 255}},    {"#12345", std::nullopt},
        {"#gg0000", std::nullopt},             {"", std::nullopt},
        {"ff0000", std::nullopt},              {"#", std::nullopt},
    };
    for (const Case& c : cases) {
        auto parsed = runtime::parseHtmlColor(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (!parsed) continue;
        EXPECT_EQ((Rgba{parsed->r8(), parsed->g8(), parsed->b8(), parsed->a8()}), *c.expected) << c.text;
    }
    EXPECT_EQ(runtime::parseHtmlColor("#2B7EEE")->toHtml(), "#2B7EEEFF");
}

}  // namespace
