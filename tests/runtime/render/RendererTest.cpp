#include "runtime/render/Renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <fstream>
#include <limits>
#include <memory>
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

// Pictures drawn texel for texel (glyphs from the atlas) must show every texel once, from a
// large texture too and at any place; a quad's colour tints it; other triangles of the same
// draw (turned, empty) still draw, in their order.
TEST(Renderer, UprightQuadsShowEachTexelExactlyOnceAmongOtherTriangles) {
    auto r = runtime::Renderer::createOffscreen(540, 960);
    constexpr int kSide = 2048;
    auto tex = runtime::Texture::create(kSide, kSide, "texel ids");
    SDL_Surface* t = tex->surface();
    // Each texel names itself: red and green its column, blue its row.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            reinterpret_cast<Uint32*>(static_cast<char*>(t->pixels) + y * t->pitch)[x] =
                SDL_MapRGBA(t->format, static_cast<Uint8>(x & 0xFF), static_cast<Uint8>(x >> 8), static_cast<Uint8>(y & 0xFF), 255);
    tex->markDirty();
    struct Case {
        int tx, ty, w, h;  // texture rectangle
        float x, y;        // where it goes
    };
    const std::vector<Case> cases = {{1897, 186, 25, 9}, {3, 1500, 17, 30}, {1000, 999, 1, 12}, {250, 17, 30, 1}, {1990, 2010, 28, 20}};
    const float S = kSide;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    const SDL_Color white{255, 255, 255, 255};
    for (const Case& c : cases) {
        const int base = static_cast<int>(v.size());
        const float u0 = c.tx / S, v0 = c.ty / S, u1 = (c.tx + c.w) / S, v1 = (c.ty + c.h) / S;
        v.push_back({{c.x, c.y + c.h}, white, {u0, v1}});
        v.push_back({{c.x, c.y}, white, {u0, v0}});
        v.push_back({{c.x + c.w, c.y}, white, {u1, v0}});
        v.push_back({{c.x + c.w, c.y + c.h}, white, {u1, v1}});
        for (int k : {0, 1, 2, 2, 3, 0}) idx.push_back(base + k);
        // A blank's empty quad after each picture.
        const int blank = static_cast<int>(v.size());
        for (int k = 0; k < 4; ++k) v.push_back({{c.x, c.y}, white, {u0, v0}});
        for (int k : {0, 1, 2, 2, 3, 0}) idx.push_back(blank + k);
    }
    // A turned triangle in one plain texel's colour, drawn last, over the first picture's corner.
    const int turned = static_cast<int>(v.size());
    const float tu = 5.5f / S, tv = 7.5f / S;
    v.push_back({{0, 0}, white, {tu, tv}});
    v.push_back({{40, 10}, white, {tu, tv}});
    v.push_back({{10, 40}, white, {tu, tv}});
    for (int k : {0, 1, 2}) idx.push_back(turned + k);
    std::vector<SDL_Vertex> placed = v;
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (int k = 0; k < 8; ++k) {
            placed[i * 8 + k].position.x += 40.0f + 95.0f * static_cast<float>(i);
            placed[i * 8 + k].position.y += 100.0f;
        }
    r->clear(Color::black());
    r->drawGeometry(tex.get(), placed.data(), static_cast<int>(placed.size()), idx.data(), static_cast<int>(idx.size()));
    SDL_Surface* s = r->readPixels();
    ASSERT_TRUE(s);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        int wrong = 0;
        const int px = static_cast<int>(c.x + 40.0f + 95.0f * static_cast<float>(i)), py = static_cast<int>(c.y + 100.0f);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const int tx = c.tx + x, ty = c.ty + y;
                if (!(pixel(s, px + x, py + y) == Rgba{tx & 0xFF, tx >> 8, ty & 0xFF, 255})) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "texels lost or doubled";
    }
    EXPECT_EQ(pixel(s, 12, 12), (Rgba{5, 0, 7, 255})) << "the turned triangle";
    SDL_FreeSurface(s);

    // A tinted quad multiplies the texel by its colour.
    auto one = runtime::Texture::create(4, 4, "grey");
    SDL_FillRect(one->surface(), nullptr, SDL_MapRGBA(one->surface()->format, 200, 200, 200, 255));
    one->markDirty();
    r->clear(Color::black());
    SDL_Vertex q[4] = {{{0, 4}, {255, 128, 0, 255}, {0, 1}}, {{0, 0}, {255, 128, 0, 255}, {0, 0}},
                       {{4, 0}, {255, 128, 0, 255}, {1, 0}}, {{4, 4}, {255, 128, 0, 255}, {1, 1}}};
    int qi[6] = {0, 1, 2, 2, 3, 0};
    r->drawGeometry(one.get(), q, 4, qi, 6);
    s = r->readPixels();
    const Rgba tinted = pixel(s, 2, 2);
    EXPECT_NEAR(tinted.r, 200, 1);
    EXPECT_NEAR(tinted.g, 100, 2);
    EXPECT_EQ(tinted.b, 0);
    SDL_FreeSurface(s);
}

TEST(Renderer, PicturesBetweenPixelsCoverThePixelsWhoseCentresTheyHold) {
    // A one-texel picture (the stem of a small "i") drawn a little over or under one pixel wide,
    // at places between pixels: it keeps exactly one column, the one under its middle.
    auto r = runtime::Renderer::createOffscreen(64, 16);
    auto tex = runtime::Texture::create(1, 4, "stem");
    SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 255, 255, 255, 255));
    tex->markDirty();
    struct Case {
        float x0, x1;
        int column;
    };
    const std::vector<Case> cases = {{10.0f, 10.99999f, 10}, {10.3f, 11.29999f, 10}, {10.6f, 11.5999f, 11},
                                     {10.49f, 11.1f, 10},    {10.7f, 11.4f, 11},     {20.5f, 21.50001f, 21}};
    const SDL_Color white{255, 255, 255, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << ".." << c.x1);
        r->clear(Color::black());
        quad(*r, tex.get(), c.x0, 2.0f, c.x1, 6.0f, white);
        SDL_Surface* s = r->readPixels();
        ASSERT_TRUE(s);
        int lit = 0;
        for (int x = 0; x < 64; ++x) lit += pixel(s, x, 4).r > 0 ? 1 : 0;
        EXPECT_EQ(lit, 1) << "columns lit";
        EXPECT_EQ(pixel(s, c.column, 4), (Rgba{255, 255, 255, 255}));
        SDL_FreeSurface(s);
    }

    // Nine pieces of a see-through picture side by side with edges between pixels: every pixel of
    // the whole is blended exactly once (no darker line where two overlap, no gap).
    const float xs[4] = {3.3f, 9.71f, 40.49f, 47.86f};
    const float ys[4] = {1.2f, 4.65f, 10.5f, 14.93f};
    r->clear(Color::black());
    const SDL_Color grey{255, 255, 255, 128};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) quad(*r, tex.get(), xs[i], ys[j], xs[i + 1], ys[j + 1], grey);
    SDL_Surface* s = r->readPixels();
    ASSERT_TRUE(s);
    const Rgba once = pixel(s, 20, 8);
    int uneven = 0;
    for (int y = 1; y < 15; ++y)
        for (int x = 3; x < 48; ++x)
            if (!(pixel(s, x, y) == once)) ++uneven;
    EXPECT_EQ(uneven, 0);
    EXPECT_EQ(pixel(s, 2, 8), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(s, 48, 8), (Rgba{0, 0, 0, 255}));
    SDL_FreeSurface(s);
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

// A decoded picture drawn by the software renderer reads the renderer's copy of its pixels
// instead of keeping its own; it takes them back before that renderer goes or when another
// renderer draws it, and draws the same everywhere. A picture made to be drawn into keeps its own.
TEST(Renderer, ADecodedPictureKeepsOneCopyOfItsPixelsAndTakesThemBackBeforeItsRendererGoes) {
    // Six colours, in the byte order of a decoder other than the renderer's.
    SDL_Surface* decoded = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_TRUE(decoded);
    const Rgba colours[6] = {{255, 0, 0, 255},   {0, 255, 0, 255},  {0, 0, 255, 255},
                             {255, 255, 0, 255}, {0, 255, 255, 255}, {90, 40, 200, 255}};
    for (int i = 0; i < 6; ++i) {
        SDL_Rect at{i % 3, i / 3, 1, 1};
        SDL_FillRect(decoded, &at, SDL_MapRGBA(decoded->format, colours[i].r, colours[i].g, colours[i].b, colours[i].a));
    }
    auto picture = runtime::Texture::fromSurface(decoded, "decoded");
    ASSERT_TRUE(picture);
    auto read = [](SDL_Surface* s) {
        std::vector<Rgba> out;
        for (int i = 0; i < 6; ++i) out.push_back(pixel(s, i % 3, i / 3));
        return out;
    };
    const std::vector<Rgba> expected(colours, colours + 6);
    auto drawn = [&](runtime::Renderer& r, runtime::Texture& t) {
        r.clear(Color::black());
        quad(r, &t, 0, 0, 3, 2, {255, 255, 255, 255});
        SDL_Surface* s = r.readPixels();
        std::vector<Rgba> out = read(s);
        SDL_FreeSurface(s);
        return out;
    };
    EXPECT_EQ(read(picture->surface()), expected);
    EXPECT_FALSE(picture->sharesRendererPixels());
    {
        auto first = runtime::Renderer::createOffscreen(3, 2);
        EXPECT_EQ(drawn(*first, *picture), expected);
        EXPECT_TRUE(picture->sharesRendererPixels());
        EXPECT_EQ(read(picture->surface()), expected);
        // Another renderer while the first lives, then the first again.
        auto second = runtime::Renderer::createOffscreen(3, 2);
        EXPECT_EQ(drawn(*second, *picture), expected);
        EXPECT_EQ(drawn(*first, *picture), expected);
        second.reset();
        EXPECT_EQ(drawn(*first, *picture), expected);
        // A new offscreen size is a new renderer too.
        first->resizeOffscreen(4, 3);
        EXPECT_FALSE(picture->sharesRendererPixels());
        EXPECT_EQ(read(picture->surface()), expected);
        EXPECT_EQ(drawn(*first, *picture), expected);
        EXPECT_TRUE(picture->sharesRendererPixels());
    }
    EXPECT_FALSE(picture->sharesRendererPixels());
    EXPECT_EQ(read(picture->surface()), expected);
    auto later = runtime::Renderer::createOffscreen(3, 2);
    EXPECT_EQ(drawn(*later, *picture), expected);

    auto canvas = runtime::Texture::create(3, 2, "canvas");
    SDL_BlitSurface(picture->surface(), nullptr, canvas->surface(), nullptr);
    canvas->markDirty();
    EXPECT_EQ(drawn(*later, *canvas), expected);
    EXPECT_FALSE(canvas->sharesRendererPixels());
    // Released while its renderer lives, and the renderer goes after it.
    picture.reset();
    later.reset();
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

// A texture whose left half is red and right half blue, so a sample says which side it came from.
std::shared_ptr<runtime::Texture> halves(int w, int h) {
    auto tex = runtime::Texture::create(w, h, "halves");
    SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(tex->surface(), &left, SDL_MapRGBA(tex->surface()->format, 255, 0, 0, 255));
    SDL_FillRect(tex->surface(), &right, SDL_MapRGBA(tex->surface()->format, 0, 0, 255, 255));
    tex->markDirty();
    return tex;
}

// The quad as the scene renderer sends it: bottom-left, top-left, top-right, bottom-right.
void sceneQuad(runtime::Renderer& r, runtime::Texture* tex, float x0, float y0, float x1, float y1) {
    SDL_Color c{255, 255, 255, 255};
    SDL_Vertex v[4] = {{{x0, y1}, c, {0, 1}}, {{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}};
    int idx[6] = {0, 1, 2, 2, 3, 0};
    r.drawGeometry(tex, v, 4, idx, 6);
}

// The software rasteriser multiplies a texel coordinate by twice the triangle's area in
// 32 bits; a big texture on a big triangle used to read far outside the texture and crash.
TEST(Renderer, BigTexturesOnBigTrianglesDrawTheRightPixels) {
    struct Case {
        const char* what;
        int surfaceW, surfaceH, texW, texH;
        float x0, y0, x1, y1;  // the quad, in output pixels
        // SDL's rasteriser takes whole texels at a triangle's corners, so under a magnification
        // of hundreds of pixels per texel the red-blue edge may move; only "textured" is checked.
        bool exact = true;
    };
    const Case cases[] = {
        {"1080x1920 picture over a 540x960 screen", 540, 960, 1080, 1920, 0, 0, 540, 960},
        {"540x960 picture over a 1080x1920 screen", 1080, 1920, 540, 960, 0, 0, 1080, 1920},
        {"wide strip", 800, 200, 8000, 16, 0, 0, 800, 200},
        {"quad reaching far off the screen", 200, 100, 1024, 1024, -100000, -50000, 100200, 50100, false},
        {"small picture stretched far", 200, 100, 2, 2, -1e7f, -1e7f, 1e7f + 200, 1e7f + 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = runtime::Renderer::createOffscreen(c.surfaceW, c.surfaceH);
        ASSERT_TRUE(r);
        auto tex = halves(c.texW, c.texH);
        r->clear(Color::black());
        sceneQuad(*r, tex.get(), c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(r->drawCalls(), 1);
        SDL_Surface* s = r->readPixels();
        ASSERT_TRUE(s);
        const float mid = (c.x0 + c.x1) / 2;
        for (int y : {0, c.surfaceH / 2, c.surfaceH - 1}) {
            for (int x : {0, c.surfaceW / 4, c.surfaceW / 2 - 3, c.surfaceW / 2 + 3, c.surfaceW - 1}) {
                if (!c.exact) {
                    Rgba got = pixel(s, x, y);
                    EXPECT_TRUE(got == (Rgba{255, 0, 0, 255}) || got == (Rgba{0, 0, 255, 255})) << got << " at " << x << "," << y;
                    continue;
                }
                Rgba want = x + 0.5f < mid ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
                EXPECT_EQ(pixel(s, x, y), want) << "at " << x << "," << y;
            }
        }
        // The pieces of a cut draw meet without gaps.
        int gaps = 0;
        for (int y = 0; y < c.surfaceH; ++y)
            for (int x = 0; x < c.surfaceW; ++x)
                if (pixel(s, x, y) == (Rgba{0, 0, 0, 255})) ++gaps;
        EXPECT_EQ(gaps, 0);
        SDL_FreeSurface(s);
    }
}

// Where cut pieces meet, no pixel may be drawn twice: a see-through picture shows it.
TEST(Renderer, ACutSeeThroughPictureBlendsEveryPixelOnce) {
    auto r = runtime::Renderer::createOffscreen(540, 960);
    auto tex = runtime::Texture::create(1080, 1920, "veil");
    SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 255, 255, 255, 128));
    tex->markDirty();
    r->clear(Color::black());
    sceneQuad(*r, tex.get(), 0, 0, 540, 960);
    SDL_Surface* s = r->readPixels();
    int off = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (std::abs(pixel(s, x, y).g - 128) > 2) ++off;
    EXPECT_EQ(off, 0);
    SDL_FreeSurface(s);
}

TEST(Renderer, BrokenGeometryDrawsTheSoundTrianglesAndIsReportedOnce) {
    testsupport::ErrorLog log;
    auto r = runtime::Renderer::createOffscreen(40, 20);
    auto tex = halves(2, 2);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    SDL_Color w{255, 255, 255, 255};
    // Left square sound; the right square's first triangle has a position that is not a number
    // and its second an index past the end; a third square's uvs are not numbers.
    std::vector<SDL_Vertex> v = {
        {{0, 20}, w, {0, 1}},  {{0, 0}, w, {0, 0}},    {{20, 0}, w, {0, 0}},  {{20, 20}, w, {0, 1}},
        {{20, 20}, w, {1, 1}}, {{nan, 0}, w, {1, 0}},  {{40, 0}, w, {1, 0}},  {{40, 20}, w, {1, 1}},
        {{0, 0}, w, {nan, nan}}, {{inf, 0}, w, {0, 0}},
    };
    std::vector<int> idx = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 99, 0, 8, 2, 0, 9, 2, 1, 2};
    for (int round = 0; round < 3; ++round) {
        r->clear(Color::black());
        r->drawGeometry(tex.get(), v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        r->drawGeometry(tex.get(), v.data(), static_cast<int>(v.size()), nullptr, 6);
        r->drawGeometry(tex.get(), nullptr, 4, idx.data(), 6);
    }
    SDL_Surface* s = r->readPixels();
    EXPECT_EQ(pixel(s, 10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(s, 30, 10), (Rgba{0, 0, 0, 255}));
    SDL_FreeSurface(s);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("triangles")) << (log.lines().empty() ? "" : log.lines().front());
}

TEST(Renderer, ATextureOverTheRenderersLimitIsDrawnFromASmallerCopy) {
    std::vector<std::string> infos;
    int observer = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view text) {
        if (level == runtime::LogLevel::Info) infos.emplace_back(text);
    });
    runtime::log::setQuiet(true);
    testsupport::ErrorLog errors;
    auto r = runtime::Renderer::createOffscreen(64, 32);
    r->limitTextureSize(256);
    EXPECT_EQ(r->maxTextureSize(), 256);
    auto tex = halves(1024, 300);
    for (int round = 0; round < 2; ++round) {
        r->clear(Color::black());
        sceneQuad(*r, tex.get(), 0, 0, 64, 32);
    }
    SDL_Surface* s = r->readPixels();
    EXPECT_EQ(pixel(s, 5, 16), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(s, 58, 16), (Rgba{0, 0, 255, 255}));
    SDL_FreeSurface(s);
    runtime::log::removeObserver(observer);
    EXPECT_TRUE(errors.lines().empty());
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("256x75"), std::string::npos) << infos[0];  // the aspect is kept
    // The picture itself keeps its size: sprites and borders are measured on it.
    EXPECT_EQ(tex->width(), 1024);
    EXPECT_EQ(tex->height(), 300);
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

namespace {

// What SDL's own triangles make of a plain-colour quad, on a software renderer of its own.
SDL_Surface* trianglesOf(int w, int h, const std::optional<SDL_Rect>& clip, float x0, float y0, float x1, float y1,
                         SDL_Color c, SDL_Surface* background) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_BlitSurface(background, nullptr, target, nullptr);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    if (clip) SDL_RenderSetClipRect(r, &*clip);
    SDL_Vertex v[4] = {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}, {{x0, y1}, c, {0, 1}}};
    int idx[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
    return target;
}

}  // namespace

// The pixels a piece between pixel edges covers: those whose centres it holds, and the one under
// its middle when it is at least half a pixel but no whole centre wide.
std::pair<int, int> coveredSpan(float a, float b) {
    const auto edge = [](float v) { return static_cast<int>(std::floor(v + 0.5f)); };
    int from = edge(a), to = edge(b);
    if (from == to && b - a >= 0.5f) {
        from = edge((a + b) * 0.5f - 0.5f);
        to = from + 1;
    }
    return {from, to};
}

// Plain-colour rectangles are filled, not rasterised as triangles. They cover the pixels whose
// centres they hold, like pictures (SDL's own triangles may leave a column of a two-pixel-wide
// piece out), opaque ones take their colour exactly, and see-through ones blend like the
// triangles did (within one step), at edges between pixels and under a clip.
TEST(Renderer, PlainColourRectanglesCoverThePixelsWhoseCentresTheyHoldAndBlendLikeTriangles) {
    const int w = 48, h = 32;
    struct Case {
        float x0, y0, x1, y1;
        SDL_Color colour;
        std::optional<SDL_Rect> clip;
    };
    const Case cases[] = {
        {4.0f, 3.0f, 20.0f, 17.0f, {200, 40, 90, 255}, std::nullopt},
        {4.3f, 3.49f, 20.51f, 17.7f, {200, 40, 90, 255}, std::nullopt},
        {-5.5f, -2.2f, 60.3f, 40.0f, {10, 250, 30, 255}, std::nullopt},  // past every edge
        {4.3f, 3.49f, 20.51f, 17.7f, {255, 255, 255, 128}, std::nullopt},
        {10.2f, 2.5f, 10.9f, 30.5f, {0, 0, 0, 77}, std::nullopt},  // under a pixel wide
        {9.05f, 2.0f, 11.05f, 30.0f, {90, 0, 0, 255}, std::nullopt},  // two pixels wide
        {2.2f, 5.8f, 40.9f, 29.1f, {30, 60, 220, 200}, SDL_Rect{8, 9, 20, 11}},
        {2.2f, 5.8f, 40.9f, 29.1f, {30, 60, 220, 255}, SDL_Rect{8, 9, 20, 11}},
    };
    // A background with every pixel different, so blending shows.
    SDL_Surface* background = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<Uint32*>(static_cast<char*>(background->pixels) + y * background->pitch)[x] =
                SDL_MapRGBA(background->format, static_cast<Uint8>(x * 5), static_cast<Uint8>(y * 7),
                            static_cast<Uint8>((x * y) & 255), 255);
    auto bgTexture = runtime::Texture::create(w, h, "background");
    SDL_BlitSurface(background, nullptr, bgTexture->surface(), nullptr);
    bgTexture->markDirty();

    auto r = runtime::Renderer::createOffscreen(w, h);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << ".." << c.x1 << "," << c.y1 << " alpha "
                                          << int(c.colour.a) << (c.clip ? " clipped" : ""));
        r->clear(Color::black());
        quad(*r, bgTexture.get(), 0, 0, static_cast<float>(w), static_cast<float>(h), {255, 255, 255, 255});
        r->setClip(c.clip);
        quad(*r, nullptr, c.x0, c.y0, c.x1, c.y1, c.colour);
        r->setClip(std::nullopt);
        SDL_Surface* ours = r->readPixels();
        SDL_Surface* theirs = trianglesOf(w, h, c.clip, c.x0, c.y0, c.x1, c.y1, c.colour, background);
        ASSERT_TRUE(ours && theirs);
        const auto [cx0, cx1] = coveredSpan(c.x0, c.x1);
        const auto [cy0, cy1] = coveredSpan(c.y0, c.y1);
        int wrongCoverage = 0, wrongValue = 0, compared = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inClip = !c.clip || (x >= c.clip->x && x < c.clip->x + c.clip->w && y >= c.clip->y &&
                                                y < c.clip->y + c.clip->h);
                const bool covered = inClip && x >= cx0 && x < cx1 && y >= cy0 && y < cy1;
                const Rgba bg = pixel(background, x, y), a = pixel(ours, x, y), b = pixel(theirs, x, y);
                if ((a == bg) == covered) ++wrongCoverage;
                if (!covered || b == bg) continue;
                ++compared;
                const int tolerance = c.colour.a == 255 ? 0 : 1;
                if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance)
                    ++wrongValue;
            }
        EXPECT_EQ(wrongCoverage, 0);
        EXPECT_GT(compared, 0);
        EXPECT_EQ(wrongValue, 0);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
    SDL_FreeSurface(background);
}

// Opaque parts of a picture copied untinted are stretched straight onto the picture instead of
// blended: the pixels must be the very ones the blended copy gives, smooth or sharp, grown or
// shrunk, also next to see-through and differently coloured texels and under a clip.
TEST(Renderer, OpaqueUntintedCopiesGiveTheSamePixelsAsBlendedOnes) {
    const int w = 64, h = 48;
    // A 16 x 16 picture: an opaque 8 x 8 middle of two colours in a see-through, red border.
    auto tex = runtime::Texture::create(16, 16, "sliced");
    SDL_Surface* ts = tex->surface();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool middle = x >= 4 && x < 12 && y >= 4 && y < 12;
            const Uint32 p = middle ? SDL_MapRGBA(ts->format, static_cast<Uint8>(20 * x), 200, static_cast<Uint8>(15 * y), 255)
                                    : SDL_MapRGBA(ts->format, 255, 0, 0, 90);
            reinterpret_cast<Uint32*>(static_cast<char*>(ts->pixels) + y * ts->pitch)[x] = p;
        }
    struct Case {
        float x0, y0, x1, y1;
        bool smooth;
        std::optional<SDL_Rect> clip;
    };
    const Case cases[] = {
        {5.0f, 4.0f, 45.0f, 40.0f, true, std::nullopt},  // grown, smooth
        {5.0f, 4.0f, 45.0f, 40.0f, false, std::nullopt},
        {10.0f, 10.0f, 14.0f, 13.0f, true, std::nullopt},  // shrunk
        {20.0f, 5.0f, 28.0f, 13.0f, true, std::nullopt},   // its own size
        {-9.3f, 30.2f, 30.6f, 70.1f, true, std::nullopt},  // past the picture's edges
        {3.0f, 2.0f, 60.0f, 44.0f, true, SDL_Rect{10, 7, 31, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << "," << c.y0 << ".." << c.x1 << "," << c.y1 << (c.smooth ? " smooth" : " sharp")
                                          << (c.clip ? " clipped" : ""));
        tex->setSmooth(c.smooth);
        tex->markDirty();
        auto r = runtime::Renderer::createOffscreen(w, h);
        r->clear(Color::fromBytes(10, 20, 30));
        r->setClip(c.clip);
        // The middle only (u, v from 4/16 to 12/16), as a sliced picture's centre is drawn.
        SDL_Vertex v[4] = {{{c.x0, c.y0}, {255, 255, 255, 255}, {0.25f, 0.25f}},
                           {{c.x1, c.y0}, {255, 255, 255, 255}, {0.75f, 0.25f}},
                           {{c.x1, c.y1}, {255, 255, 255, 255}, {0.75f, 0.75f}},
                           {{c.x0, c.y1}, {255, 255, 255, 255}, {0.25f, 0.75f}}};
        int idx[6] = {0, 1, 2, 2, 3, 0};
        r->drawGeometry(tex.get(), v, 4, idx, 6);
        r->setClip(std::nullopt);
        SDL_Surface* ours = r->readPixels();

        // The same copy, blended, by SDL on a renderer of its own. A smooth copy is cut from
        // the whole copy (SDL would work a clipped scaled copy's source out again).
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sr = SDL_CreateSoftwareRenderer(target);
        SDL_SetRenderDrawColor(sr, 10, 20, 30, 255);
        SDL_RenderClear(sr);
        SDL_Texture* st = SDL_CreateTextureFromSurface(sr, ts);
        SDL_SetTextureBlendMode(st, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(st, c.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        if (c.clip && !c.smooth) SDL_RenderSetClipRect(sr, &*c.clip);
        const auto edge = [](float a) { return static_cast<int>(std::floor(a + 0.5f)); };
        const SDL_Rect src{4, 4, 8, 8};
        const SDL_Rect dst{edge(c.x0), edge(c.y0), edge(c.x1) - edge(c.x0), edge(c.y1) - edge(c.y0)};
        SDL_RenderCopy(sr, st, &src, &dst);
        SDL_RenderFlush(sr);
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const SDL_Point at{x, y};
                const bool drawn = !c.clip || SDL_PointInRect(&at, &*c.clip);
                differing += !(pixel(ours, x, y) == (drawn ? pixel(target, x, y) : Rgba{10, 20, 30, 255}));
            }
        EXPECT_EQ(differing, 0);
        SDL_DestroyTexture(st);
        SDL_DestroyRenderer(sr);
        SDL_FreeSurface(target);
        SDL_FreeSurface(ours);
    }
}

namespace {

// A picture of random texels: every alpha from see-through to opaque, or opaque only.
std::shared_ptr<runtime::Texture> noisePicture(int w, int h, unsigned seed, bool opaque) {
    auto tex = runtime::Texture::create(w, h, "noise");
    SDL_Surface* s = tex->surface();
    unsigned state = seed;
    const auto next = [&] {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 p = next() & 0xFFFFFF;
            const Uint32 a = opaque ? 255 : (next() % 4 == 0 ? (next() % 2) * 255 : next() & 0xFF);
            reinterpret_cast<Uint32*>(static_cast<char*>(s->pixels) + y * s->pitch)[x] = p | (a << 24);
        }
    tex->markDirty();
    return tex;
}

}  // namespace

// Tinted and faded copies and see-through rectangles are blended by the game itself rather
// than by SDL: the pixels must be SDL's own, on opaque and on see-through pictures, through a
// viewport and a clip, grown and shrunk smoothly, on widths that do not fill whole groups of
// pixels.
TEST(Renderer, TintedCopiesAndSeeThroughFillsBlendExactlyAsSdlDoes) {
    const int w = 61, h = 37;
    const SDL_Rect same{9, 4, 45, 29};
    struct Case {
        const char* name;
        SDL_Color color;
        bool textured;
        bool seeThroughBackground;
        std::optional<SDL_Rect> viewport, clip;
        SDL_Rect at = {9, 4, 45, 29};
    };
    const Case cases[] = {
        {"tinted, opaque", {243, 245, 252, 255}, true, false, std::nullopt, std::nullopt},
        {"faded, untinted", {255, 255, 255, 131}, true, false, std::nullopt, std::nullopt},
        {"tinted and faded", {17, 200, 90, 37}, true, false, std::nullopt, std::nullopt},
        {"black, nearly gone", {0, 0, 0, 1}, true, true, std::nullopt, std::nullopt},
        {"on a see-through picture", {120, 255, 30, 200}, true, true, std::nullopt, std::nullopt},
        {"through a viewport and clip", {200, 100, 250, 180}, true, false, SDL_Rect{7, 3, 40, 30}, SDL_Rect{5, 2, 23, 19}},
        {"grown, tinted and faded", {230, 240, 250, 77}, true, false, std::nullopt, std::nullopt, SDL_Rect{2, 1, 57, 34}},
        {"shrunk, faded", {255, 255, 255, 200}, true, true, std::nullopt, std::nullopt, SDL_Rect{11, 6, 19, 13}},
        {"grown one way, shrunk the other", {90, 255, 255, 255}, true, false, std::nullopt, std::nullopt, SDL_Rect{3, 9, 55, 17}},
        {"scaled inside a clip", {200, 200, 90, 160}, true, false, std::nullopt, SDL_Rect{1, 1, 59, 35}, SDL_Rect{4, 3, 50, 30}},
        {"scaled past the picture's edges", {180, 220, 255, 210}, true, false, std::nullopt, std::nullopt, SDL_Rect{-13, 20, 90, 31}},
        {"see-through fill", {250, 251, 255, 28}, false, false, std::nullopt, std::nullopt},
        {"see-through fill on a see-through picture", {30, 60, 90, 254}, false, true, std::nullopt, std::nullopt},
        {"fill through a viewport and clip", {90, 10, 200, 99}, false, false, SDL_Rect{4, 6, 50, 25}, SDL_Rect{3, 1, 41, 17}},
    };
    auto background = noisePicture(w, h, 7, true);
    auto picture = noisePicture(same.w, same.h, 11, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SDL_Rect& at = c.at;
        const SDL_Color seeThrough{40, 80, 120, 100};
        auto r = runtime::Renderer::createOffscreen(w, h);
        r->clear(Color::fromBytes(seeThrough.r, seeThrough.g, seeThrough.b, seeThrough.a));
        if (!c.seeThroughBackground) quad(*r, background.get(), 0, 0, static_cast<float>(w), static_cast<float>(h), {255, 255, 255, 255});
        r->setViewport(c.viewport);
        r->setClip(c.clip);
        quad(*r, c.textured ? picture.get() : nullptr, float(at.x), float(at.y), float(at.x + at.w), float(at.y + at.h), c.color);
        r->setClip(std::nullopt);
        r->setViewport(std::nullopt);
        SDL_Surface* ours = r->readPixels();

        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, seeThrough.r, seeThrough.g, seeThrough.b, seeThrough.a));
        if (!c.seeThroughBackground) {
            SDL_SetSurfaceBlendMode(background->surface(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(background->surface(), nullptr, target, nullptr);
        }
        SDL_Renderer* sr = SDL_CreateSoftwareRenderer(target);
        if (c.viewport) SDL_RenderSetViewport(sr, &*c.viewport);
        if (c.clip) SDL_RenderSetClipRect(sr, &*c.clip);
        SDL_Texture* st = nullptr;
        if (c.textured) {
            st = SDL_CreateTextureFromSurface(sr, picture->surface());
            SDL_SetTextureBlendMode(st, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(st, SDL_ScaleModeLinear);
            SDL_SetTextureColorMod(st, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(st, c.color.a);
            SDL_RenderCopy(sr, st, nullptr, &at);
        } else {
            SDL_SetRenderDrawBlendMode(sr, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sr, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRect(sr, &at);
        }
        SDL_RenderFlush(sr);
        int differing = 0, changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                differing += !(pixel(ours, x, y) == pixel(target, x, y));
                changed += !(pixel(ours, x, y) == (c.seeThroughBackground ? Rgba{seeThrough.r, seeThrough.g, seeThrough.b, seeThrough.a}
                                                                          : pixel(background->surface(), x, y)));
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(changed, 50);  // the draw did land
        if (st) SDL_DestroyTexture(st);
        SDL_DestroyRenderer(sr);
        SDL_FreeSurface(target);
        SDL_FreeSurface(ours);
    }
}
