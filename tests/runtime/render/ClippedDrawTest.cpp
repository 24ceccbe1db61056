// A draw clipped to a rectangle must give, inside it, the pixels the unclipped draw gives there,
// and leave every pixel outside it alone, whenever no part that measureGeometry names inexact
// crosses the rectangle's edge. Fills, copies pixel for pixel and copies of one-colour texels
// must not be named inexact (partial redraws rely on them being clipped freely).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/Renderer.h"

namespace {

// Size of each offscreen target. The shapes and clips below are placed by hand to fit it, so
// changing it means revisiting both.
constexpr int kW = 120, kH = 90;

// Builds a texture whose neighbouring texels differ strongly, so a sample taken one texel off
// shows up as a wrong pixel. The lower right quarter is one flat colour, for the cases where the
// choice of texel cannot matter.
std::shared_ptr<runtime::Texture> picture(int w, int h, bool smooth, bool opaque) {
    auto tex = runtime::Texture::create(w, h, "pattern");
    tex->setSmooth(smooth);
    SDL_Surface* s = tex->surface();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Green switches between 20 and 220 like a chessboard.
            Uint8 r = static_cast<Uint8>((x * 53 + y * 7) % 256), g = static_cast<Uint8>(((x ^ y) & 1) * 200 + 20);
            // The condition groups as (opaque || (x + y) % 3) ? 255 : 120, so without opaque every
            // third diagonal is partly see-through.
            Uint8 b = static_cast<Uint8>((y * 31) % 256), a = opaque || (x + y) % 3 ? 255 : 120;
            // A block of one colour in the lower right quarter.
            if (x >= w / 2 && y >= h / 2) r = 30, g = 160, b = 90, a = opaque ? 255 : 200;
            // Rows are stepped by pitch, in bytes, since a row may be padded; within a row a pixel
            // is one Uint32, so the surface must have 32 bits per pixel.
            reinterpret_cast<Uint32*>(static_cast<char*>(s->pixels) + y * s->pitch)[x] = SDL_MapRGBA(s->format, r, g, b, a);
        }
    // The pixels were written straight into the surface, so the texture has to be told once the
    // last one is in place.
    tex->markDirty();
    return tex;
}

// Collects the vertices and indices of a single drawGeometry call. Shapes are appended, so one
// draw can mix several kinds.
struct Draw {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Upright quad over [x0, x1) x [y0, y1) showing texels [u0, u1) x [v0, v1) of a w x h picture.
    void quad(float x0, float y0, float x1, float y1, SDL_Color c, int w = 1, int h = 1, float u0 = 0, float v0 = 0,
              float u1 = 1, float v1 = 1) {
        // Indices count from the first vertex of this shape. A second quad starts at 4 and adds 4,
        // 5, 6 and 4, 6, 7, two triangles sharing a diagonal.
        const int base = static_cast<int>(vertices.size());
        // Texels become the 0 to 1 range of the whole picture: texel 10 of a picture 20 wide is
        // 0.5.
        const float fu0 = u0 / w, fu1 = u1 / w, fv0 = v0 / h, fv1 = v1 / h;
        vertices.insert(vertices.end(), {{{x0, y0}, c, {fu0, fv0}}, {{x1, y0}, c, {fu1, fv0}}, {{x1, y1}, c, {fu1, fv1}},
                                         {{x0, y1}, c, {fu0, fv1}}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    void triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color col) {
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{a, col, {0, 0}}, {b, col, {1, 0}}, {c, col, {0.5f, 1}}});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
};

// The same busy background on both pictures.
void background(runtime::Renderer& r) {
    // Opaque stripes, 10 pixels wide in every 20, lie over a clear colour. See-through draws blend
    // with them, so a pixel that is blended twice or not at all differs from the expected one.
    r.clear(runtime::Color(0.1f, 0.2f, 0.3f, 1));
    Draw d;
    for (int k = 0; k < 6; ++k)
        d.quad(k * 20.0f, 0, k * 20.0f + 10, kH, {static_cast<Uint8>(40 * k), 200, static_cast<Uint8>(250 - 30 * k), 255});
    r.drawGeometry(nullptr, d.vertices.data(), static_cast<int>(d.vertices.size()), d.indices.data(),
                   static_cast<int>(d.indices.size()));
}

// True also when the edges coincide, because a part that ends exactly at the clip's edge is not
// cut by it.
bool inside(const SDL_Rect& in, const SDL_Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

struct Case {
    const char* name;
    // Appends the shapes to the given Draw as a side effect and returns the texture to draw them
    // with.
    std::function<std::shared_ptr<runtime::Texture>(Draw&)> make;  // the texture (null: plain)
    bool exact;                                                     // nothing named inexact
};

// Draws each case once whole and once per clip, then compares pixel by pixel: inside the clip with
// the whole draw, outside it with the bare background.
TEST(ClippedDraw, ClippedDrawsEqualWholeDrawsWhereNoInexactPartCrossesTheClip) {
    const SDL_Color white{255, 255, 255, 255}, tint{250, 120, 60, 170};
    const std::vector<Case> cases = {
        {"opaque fill between pixels", [](Draw& d) { d.quad(10.3f, 5.6f, 97.2f, 70.4f, {200, 30, 90, 255}); return nullptr; }, true},
        {"see-through fills", [](Draw& d) {
             d.quad(3.5f, 3.5f, 80.5f, 60.5f, {20, 30, 200, 120});
             d.quad(40.2f, 20.7f, 117.7f, 88.1f, {250, 250, 0, 77});
             return nullptr;
         }, true},
        {"picture pixel for pixel", [&](Draw& d) {
             // A target of 26 x 22 pixels at whole coordinates for 26 x 22 texels, so each pixel
             // takes exactly one texel. The tinted copy below keeps that size and must count as
             // exact too.
             d.quad(17, 9, 17 + 26, 9 + 22, white, 26, 22, 0, 0, 26, 22);
             d.quad(50, 40, 76, 62, tint, 26, 22, 0, 0, 26, 22);
             return picture(26, 22, true, false);
         }, true},
        {"one-colour texels grown, smooth", [&](Draw& d) {
             // Texels 10 to 20 by 8 to 16 of a 20 x 16 picture are exactly the flat quarter made
             // by picture(), so any sample gives the same colour however far it is stretched.
             d.quad(5.2f, 4.7f, 111.3f, 83.6f, tint, 20, 16, 10, 8, 20, 16);
             return picture(20, 16, true, false);
         }, true},
        {"one-colour texels grown, sharp and opaque", [&](Draw& d) {
             d.quad(8, 6, 104, 79, white, 20, 16, 10, 8, 20, 16);
             return picture(20, 16, false, true);
         }, true},
        {"patterned picture grown, smooth", [&](Draw& d) {
             d.quad(6.4f, 3.3f, 109.1f, 85.2f, white, 13, 11, 0, 0, 13, 11);
             return picture(13, 11, true, false);
         }, true},  // smooth copies are stretched whole, then cut
        {"patterned opaque picture grown, sharp", [&](Draw& d) {
             // 13 texels spread over 89 pixels, about 6.8 each, so texel borders fall between
             // pixels. With sharp texels and a pattern this is the upright copy that must be named
             // inexact.
             d.quad(12, 4, 101, 81, white, 13, 11, 0, 0, 13, 11);
             return picture(13, 11, false, true);
         }, false},
        {"patterned picture shrunk", [&](Draw& d) {
             d.quad(30, 20, 60, 45, tint, 64, 48, 0, 0, 64, 48);
             return picture(64, 48, true, false);
         }, true},
        {"plain triangles", [](Draw& d) {
             d.triangle({4.3f, 80.1f}, {60.6f, 3.2f}, {115.5f, 70.7f}, {90, 200, 40, 200});
             d.triangle({10, 10}, {50, 15}, {20, 60}, {255, 0, 0, 255});
             return nullptr;
         }, true},
        {"plain gradient quads and a turned plain quad", [](Draw& d) {
             // The first quad fills the target with a different colour at each corner. The second
             // is turned and see-through, so its colours and alpha both vary across slanted edges.
             d.vertices = {{{0, 0}, {250, 20, 20, 255}, {0, 0}},    {{120, 0}, {20, 250, 20, 255}, {0, 0}},
                           {{120, 90}, {20, 20, 250, 255}, {0, 0}}, {{0, 90}, {250, 250, 20, 255}, {0, 0}},
                           {{30.3f, 10.6f}, {0, 0, 0, 90}, {0, 0}}, {{90.7f, 20.2f}, {255, 255, 255, 200}, {0, 0}},
                           {{80.1f, 80.9f}, {0, 0, 0, 90}, {0, 0}}, {{20.4f, 70.5f}, {255, 255, 255, 200}, {0, 0}}};
             d.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
             return nullptr;
         }, true},
        {"a turned picture", [&](Draw& d) {
             const SDL_Color c = white;
             // The corners are turned while the texture coordinates stay those of an upright
             // picture, so texel rows run at a slant across the pixels.
             d.vertices = {{{60, 2}, c, {0, 0}}, {{116, 40}, c, {1, 0}}, {{62, 88}, c, {1, 1}}, {{5, 45}, c, {0, 1}}};
             d.indices = {0, 1, 2, 0, 2, 3};
             return picture(13, 11, true, false);
         }, false},
        {"fills, copies and triangles in one draw", [&](Draw& d) {
             // Exact and inexact parts share one index list, so they have to be told apart within
             // a single call. The last quad stretches 13 x 11 patterned texels to 40 x 18 with
             // sharp sampling.
             d.quad(2, 2, 30, 24, white, 26, 22, 0, 0, 26, 22);
             d.quad(33, 2, 59, 24, white, 26, 22, 0, 0, 26, 22);
             d.quad(62.5f, 30.5f, 118.5f, 88.5f, tint, 26, 22, 13, 11, 26, 22);
             d.triangle({5, 85}, {40, 40}, {55, 86}, white);
             d.quad(70, 2, 110, 20, white, 26, 22, 0, 0, 13, 11);
             return picture(26, 22, false, false);
         }, false},
    };
    // Halves, inner boxes, the whole target, a column one pixel wide and a strip two pixels high.
    // The narrow ones cut through shapes close to their edges, where rounding differences would
    // show.
    const std::vector<SDL_Rect> clips = {{0, 0, 60, 90},   {37, 21, 31, 29}, {5, 50, 110, 13}, {61, 0, 59, 90},
                                         {0, 0, kW, kH},   {1, 1, 118, 88},  {44, 0, 1, 90},   {0, 33, 120, 2}};
    int compared = 0;
    for (const Case& c : cases) {
        Draw d;
        auto tex = c.make(d);
        auto whole = runtime::Renderer::createOffscreen(kW, kH);
        background(*whole);
        std::vector<SDL_Rect> inexact;
        // Measured with the same texture, vertices and indices as the draw below, so the
        // rectangles in inexact describe that very draw.
        whole->measureGeometry(tex.get(), d.vertices.data(), static_cast<int>(d.vertices.size()), d.indices.data(),
                               static_cast<int>(d.indices.size()), inexact);
        EXPECT_EQ(inexact.empty(), c.exact) << c.name;
        whole->drawGeometry(tex.get(), d.vertices.data(), static_cast<int>(d.vertices.size()), d.indices.data(),
                            static_cast<int>(d.indices.size()));
        // The test owns the surfaces that readPixels returns and frees them itself: a and under
        // after the last clip, b after each comparison.
        SDL_Surface* a = whole->readPixels();
        auto bare = runtime::Renderer::createOffscreen(kW, kH);
        background(*bare);
        // What must remain outside a clip: the same background without the case's shapes.
        SDL_Surface* under = bare->readPixels();
        for (const SDL_Rect& clip : clips) {
            bool fits = true;
            for (const SDL_Rect& part : inexact)
                if (SDL_HasIntersection(&part, &clip) && !inside(part, clip)) fits = false;
            // A clip is passed over only if it cuts through an inexact part. Parts wholly inside
            // it or not touching it are no obstacle, so inexact cases still contribute
            // comparisons.
            if (!fits) continue;
            ++compared;
            auto cut = runtime::Renderer::createOffscreen(kW, kH);
            background(*cut);
            // Set after the background is drawn; otherwise the background would be cut as well and
            // the pixels outside could not match under.
            cut->setClip(clip);
            cut->drawGeometry(tex.get(), d.vertices.data(), static_cast<int>(d.vertices.size()), d.indices.data(),
                              static_cast<int>(d.indices.size()));
            SDL_Surface* b = cut->readPixels();
            int wrongInside = 0, touchedOutside = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const SDL_Point p{x, y};
                    const SDL_Surface* expect = SDL_PointInRect(&p, &clip) ? a : under;
                    // Compares the four bytes of a pixel without tolerance, so a difference of one
                    // step in one channel counts. Each surface is indexed with its own pitch.
                    if (std::memcmp(static_cast<const char*>(expect->pixels) + y * expect->pitch + x * 4,
                                    static_cast<char*>(b->pixels) + y * b->pitch + x * 4, 4) != 0)
                        ++(expect == a ? wrongInside : touchedOutside);
                }
            // Mismatches are summed and reported once per clip, as a bad draw could otherwise fail
            // up to 120 x 90 = 10,800 times.
            EXPECT_EQ(wrongInside, 0) << c.name << ", clip " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
            EXPECT_EQ(touchedOutside, 0) << c.name << ", clip " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
            SDL_FreeSurface(b);
        }
        SDL_FreeSurface(a);
        SDL_FreeSurface(under);
    }
    // The nine cases marked exact give 9 x 8 = 72 comparisons by themselves, so falling to 50
    // means that clips are being skipped where they should not be.
    EXPECT_GT(compared, 50);  // most clips of most cases were compared, not passed over
}

}  // namespace
