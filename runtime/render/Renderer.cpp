#include "runtime/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>

#include "runtime/log/Log.h"
#include "runtime/render/SoftBlend.h"

namespace runtime {

namespace {

// SDL's software rasteriser works in 32-bit integers on positions with one fractional bit:
// twice a triangle's area (four times that in its units) is multiplied by a texel
// coordinate, and edge functions by position differences. Past 2^31 the texel it computes
// lies outside the texture and the read crashes. Triangles that could get there are cut
// along a grid of square cells small enough for the texture; the bounds below keep a
// factor of two in hand.
constexpr double kSafeProduct = 1 << 30;
constexpr float kSafeCoordinate = 4096.0f;  // differences stay far below 2^15 fixed-point units

bool finite(const SDL_FPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

float unitUv(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

bool uvNeedsFix(const SDL_FPoint& t) {
    return !(t.x >= 0.0f && t.x <= 1.0f && t.y >= 0.0f && t.y <= 1.0f);  // also true for NaN
}

// Whether SDL's software path can draw the triangle as it is, with a texture whose larger
// side is texSide (0 for plain colour).
bool softwareSafe(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texSide) {
    for (const SDL_Vertex* v : {&a, &b, &c}) {
        if (std::fabs(v->position.x) > kSafeCoordinate || std::fabs(v->position.y) > kSafeCoordinate) return false;
    }
    if (texSide <= 0) return true;
    const double ex = std::max({a.position.x, b.position.x, c.position.x}) - std::min({a.position.x, b.position.x, c.position.x});
    const double ey = std::max({a.position.y, b.position.y, c.position.y}) - std::min({a.position.y, b.position.y, c.position.y});
    const double cross = std::fabs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                   double(b.position.y - a.position.y) * (c.position.x - a.position.x));
    // Whole-pixel rounding of the corners moves the area by at most about the perimeter.
    return (texSide + 1.0) * 4.0 * (cross + 2.0 * (ex + ey) + 4.0) <= kSafeProduct;
}

// The side of the grid cells for a texture: the largest power of two that keeps any piece of
// a triangle inside one cell within the bounds.
int cellSide(int texSide) {
    int side = 1024;
    while (side > 8 && (texSide + 1.0) * 4.0 * (side + 2.0) * (side + 2.0) > kSafeProduct) side /= 2;
    return side;
}

struct ClipVertex {
    double x, y, u, v, r, g, b, a;
};

ClipVertex toClip(const SDL_Vertex& s) {
    return {s.position.x, s.position.y, unitUv(s.tex_coord.x), unitUv(s.tex_coord.y),
            double(s.color.r), double(s.color.g), double(s.color.b), double(s.color.a)};
}

SDL_Vertex fromClip(const ClipVertex& c) {
    auto byte = [](double v) { return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L)); };
    return {{static_cast<float>(c.x), static_cast<float>(c.y)},
            {byte(c.r), byte(c.g), byte(c.b), byte(c.a)},
            {unitUv(static_cast<float>(c.u)), unitUv(static_cast<float>(c.v))}};
}

// The point where the edge p-q crosses the line axis = at. The edge's ends are taken in a
// fixed order, so two triangles sharing the edge get the very same point (no seams).
ClipVertex crossing(ClipVertex p, ClipVertex q, bool alongX, double at) {
    if (std::tie(q.x, q.y) < std::tie(p.x, p.y)) std::swap(p, q);
    const double from = alongX ? p.x : p.y, to = alongX ? q.x : q.y;
    const double t = (at - from) / (to - from);
    ClipVertex out{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t,
                   p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    (alongX ? out.x : out.y) = at;
    return out;
}

// Keeps the part of a convex polygon on one side of an axis-parallel line.
void clipPolygon(std::vector<ClipVertex>& poly, std::vector<ClipVertex>& scratch, bool alongX, double at, bool keepBelow) {
    scratch.clear();
    auto inside = [&](const ClipVertex& v) { return keepBelow ? (alongX ? v.x : v.y) <= at : (alongX ? v.x : v.y) >= at; };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const ClipVertex& cur = poly[i];
        const ClipVertex& next = poly[(i + 1) % poly.size()];
        const bool in = inside(cur), nextIn = inside(next);
        if (in) scratch.push_back(cur);
        if (in != nextIn) scratch.push_back(crossing(cur, next, alongX, at));
    }
    poly.swap(scratch);
}

bool flat(const SDL_Vertex* v, const int* t) {
    const SDL_FPoint &a = v[t[0]].position, &b = v[t[1]].position, &c = v[t[2]].position;
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) < 1e-6f;
}

// The texture rectangle of an upright quad from its corner coordinates, in whole texels only
// (a copy reads whole texels).
bool wholeTexels(const float us[2], const float vs[2], int texW, int texH, SDL_Rect& src) {
    const float u0 = us[0], u1 = us[1], v0 = vs[0], v1 = vs[1];
    if (!(u1 > u0) || !(v1 > v0)) return false;
    const double sx0 = double(u0) * texW, sx1 = double(u1) * texW, sy0 = double(v0) * texH, sy1 = double(v1) * texH;
    const auto whole = [](double a) { return std::fabs(a - std::round(a)) < 0.01; };
    if (!whole(sx0) || !whole(sx1) || !whole(sy0) || !whole(sy1)) return false;
    src = {static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)),
           static_cast<int>(std::lround(sx1 - sx0)), static_cast<int>(std::lround(sy1 - sy0))};
    return src.w > 0 && src.h > 0;
}

// Two triangles that together cover an upright rectangle (they share its diagonal), whose
// texture rectangle is upright too (u grows with x, v with y), in one colour: what a glyph or
// a simple image is. Fills the screen rectangle, the texture rectangle in whole texels and the
// colour. Without a texture (texW 0) the texture coordinates do not matter and src is left.
bool uprightQuad(const SDL_Vertex* v, const int* t, int texW, int texH, SDL_Rect& dst, SDL_Rect& src, SDL_Color& color) {
    const bool textured = texW > 0;
    const SDL_Vertex* q[6];
    for (int k = 0; k < 6; ++k) q[k] = &v[t[k]];
    const auto sameColor = [](const SDL_Color& a, const SDL_Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    float x0 = q[0]->position.x, x1 = x0, y0 = q[0]->position.y, y1 = y0;
    for (const SDL_Vertex* p : q) {
        if (!sameColor(p->color, q[0]->color)) return false;
        x0 = std::min(x0, p->position.x), x1 = std::max(x1, p->position.x);
        y0 = std::min(y0, p->position.y), y1 = std::max(y1, p->position.y);
    }
    if (!(x1 - x0 > 0.01f && y1 - y0 > 0.01f)) return false;
    constexpr float kEps = 1e-3f;
    float us[2] = {-1, -1}, vs[2] = {-1, -1};
    int cornersOf[2] = {0, 0};
    for (int k = 0; k < 6; ++k) {
        const SDL_Vertex* p = q[k];
        const bool left = std::fabs(p->position.x - x0) < kEps, right = std::fabs(p->position.x - x1) < kEps;
        const bool top = std::fabs(p->position.y - y0) < kEps, bottom = std::fabs(p->position.y - y1) < kEps;
        if (left == right || top == bottom) return false;
        const int corner = 1 << ((left ? 0 : 1) + (top ? 0 : 2));
        if (cornersOf[k / 3] & corner) return false;  // a triangle with two equal corners
        cornersOf[k / 3] |= corner;
        if (!textured) continue;
        // Each texture coordinate must follow one screen axis only.
        float& u = us[left ? 0 : 1];
        float& w = vs[top ? 0 : 1];
        if (u >= 0 && std::fabs(u - p->tex_coord.x) > 1e-6f) return false;
        if (w >= 0 && std::fabs(w - p->tex_coord.y) > 1e-6f) return false;
        u = p->tex_coord.x;
        w = p->tex_coord.y;
    }
    // Both triangles together take all four corners and share exactly two (a diagonal).
    if ((cornersOf[0] | cornersOf[1]) != 0xF) return false;
    const int shared = cornersOf[0] & cornersOf[1];
    if (shared != 0x9 && shared != 0x6) return false;
    if (textured && !wholeTexels(us, vs, texW, texH, src)) return false;
    // Each edge is rounded on its own (not the corner and the size), so pieces that share an
    // edge, like the parts of a sliced picture, meet on the same pixel line: no seam, no overlap.
    // That covers the pixels whose centres lie inside, as triangles do; a piece at least half a
    // pixel wide keeps one pixel (a thin glyph stroke does not vanish).
    const auto edge = [](float a) { return static_cast<int>(std::floor(a + 0.5f)); };
    int ex0 = edge(x0), ex1 = edge(x1), ey0 = edge(y0), ey1 = edge(y1);
    if (ex1 == ex0 && x1 - x0 >= 0.5f) {
        ex0 = edge((x0 + x1) * 0.5f - 0.5f);  // the pixel under the piece's middle
        ex1 = ex0 + 1;
    }
    if (ey1 == ey0 && y1 - y0 >= 0.5f) {
        ey0 = edge((y0 + y1) * 0.5f - 0.5f);
        ey1 = ey0 + 1;
    }
    dst = {ex0, ey0, ex1 - ex0, ey1 - ey0};
    color = q[0]->color;
    return true;
}

// Whether every texel of the rectangle passes the test. Large rectangles are not looked at
// (the look would cost more than the work it saves).
template <class Test>
bool everyTexel(SDL_Surface* s, const SDL_Rect& r, Test&& test) {
    constexpr int kMostTexels = 64 * 64;
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || r.w <= 0 || r.h <= 0 || r.w * r.h > kMostTexels) return false;
    if (r.x < 0 || r.y < 0 || r.x + r.w > s->w || r.y + r.h > s->h) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    const Uint32 first = reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + r.y * s->pitch)[r.x];
    bool all = true;
    for (int y = r.y; all && y < r.y + r.h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch);
        for (int x = r.x; x < r.x + r.w; ++x)
            if (!test(row[x], first)) {
                all = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return all;
}

// Whether every texel of the rectangle is opaque.
bool opaqueTexels(SDL_Surface* s, const SDL_Rect& r) {
    return everyTexel(s, r, [](Uint32 texel, Uint32) { return (texel >> 24) == 0xFF; });
}

// What a draw needs before SDL can take it: triangles left out (an index out of range, a
// position that is not a number), texture coordinates brought into 0..1, or (software) cut
// into pieces small enough for its fixed-point arithmetic.
struct DrawCheck {
    bool broken = false, fixUv = false, cut = false;
};

bool quadsOnly(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount, int texW, int texH);

// texW and texH are the size of the renderer's copy of the texture (0 for plain colour).
DrawCheck checkDraw(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount, bool software,
                    int texW, int texH) {
    const bool textured = texW > 0;
    const int texSide = std::max(texW, texH);
    DrawCheck check;
    for (int t = 0; t + 3 <= indexCount; t += 3) {
        const int ia = indices[t], ib = indices[t + 1], ic = indices[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) {
            check.broken = true;
            continue;
        }
        const SDL_Vertex &a = vertices[ia], &b = vertices[ib], &c = vertices[ic];
        if (!finite(a.position) || !finite(b.position) || !finite(c.position)) {
            check.broken = true;
            continue;
        }
        if (textured && (uvNeedsFix(a.tex_coord) || uvNeedsFix(b.tex_coord) || uvNeedsFix(c.tex_coord))) check.fixUv = true;
        if (software && !check.cut && !softwareSafe(a, b, c, texSide)) check.cut = true;
    }
    // Upright quads go through rectangle copies, which the fixed-point limit does not touch.
    if (check.cut && textured && !check.broken && !check.fixUv &&
        quadsOnly(vertices, vertexCount, indices, indexCount, texW, texH))
        check.cut = false;
    return check;
}

// Whether every texel of the rectangle has one value: a scaled copy of it gives that value
// wherever it lands, however SDL works out the source of a clipped copy.
bool uniformTexels(SDL_Surface* s, const SDL_Rect& r) {
    return everyTexel(s, r, [](Uint32 texel, Uint32 first) { return texel == first; });
}

bool inside(const SDL_Rect& in, const SDL_Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

// How the software path splits a draw: upright quads (a fill or a copy each) and the other
// triangles, in their order. A triangle that does not start a quad is passed on alone and the
// next one is tried as a quad's start; triangles without area are left out.
template <class OnQuad, class OnTriangle>
void walkParts(const SDL_Vertex* vertices, const int* indices, int indexCount, int texW, int texH, OnQuad&& onQuad,
               OnTriangle&& onTriangle) {
    int t = 0;
    for (; t + 6 <= indexCount; t += 6) {
        SDL_Rect dst;
        SDL_Rect src;
        SDL_Color c;
        if (!uprightQuad(vertices, indices + t, texW, texH, dst, src, c)) {
            if (!flat(vertices, indices + t)) onTriangle(indices + t);
            t -= 3;  // the next triangle may start a quad
            continue;
        }
        onQuad(dst, src, c);
    }
    for (; t + 3 <= indexCount; t += 3)
        if (!flat(vertices, indices + t)) onTriangle(indices + t);
}

// A draw made only of upright quads near the origin goes through rectangle copies and fills,
// which have none of the fixed-point limits of SDL's software triangles, so big textures need
// no cutting for it (a full-screen background is such a draw).
bool quadsOnly(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount, int texW, int texH) {
    for (int i = 0; i < vertexCount; ++i)
        if (std::fabs(vertices[i].position.x) > kSafeCoordinate || std::fabs(vertices[i].position.y) > kSafeCoordinate)
            return false;
    bool stray = false;
    walkParts(
        vertices, indices, indexCount, texW, texH, [](const SDL_Rect&, const SDL_Rect&, const SDL_Color&) {},
        [&](const int*) { stray = true; });
    return !stray;
}

// The pixels a triangle may touch, with a pixel to spare for SDL's rounding.
SDL_Rect triangleReach(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    constexpr float kBig = 1e6f;
    const auto lo = [&](float p, float q, float r) { return static_cast<int>(std::floor(std::clamp(std::min({p, q, r}), -kBig, kBig))) - 1; };
    const auto hi = [&](float p, float q, float r) { return static_cast<int>(std::ceil(std::clamp(std::max({p, q, r}), -kBig, kBig))) + 1; };
    const int x0 = lo(a.position.x, b.position.x, c.position.x), x1 = hi(a.position.x, b.position.x, c.position.x);
    const int y0 = lo(a.position.y, b.position.y, c.position.y), y1 = hi(a.position.y, b.position.y, c.position.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether the renderer is GL drawn by a software rasteriser (Mesa's llvmpipe or softpipe and
// the like), as on a machine without a graphics driver.
bool glDrawsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    const std::string name = info.name;
    if (name.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString(kGlRenderer);
    if (!text) return false;
    std::string which(reinterpret_cast<const char*>(text));
    std::transform(which.begin(), which.end(), which.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* soft : {"llvmpipe", "softpipe", "software rasterizer", "swiftshader", "swrast"})
        if (which.find(soft) != std::string::npos) return true;
    return false;
}

// Mesa's switch for drawing GL on the processor.
bool softwareGlAsked() {
    const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return v && *v && std::string_view(v) != "0" && std::string_view(v) != "false";
}

}  // namespace

bool graphicsDevicePresent(const std::filesystem::path& devFolder) {
    std::error_code ec;
    // Kernel graphics drivers give render nodes and cards under dri/; NVIDIA's own driver
    // gives nvidia0 and on.
    for (const auto& entry : std::filesystem::directory_iterator(devFolder / "dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists(devFolder / "nvidia0", ec);
}

WindowSize fitWindowToDisplay(int width, int height, int usableWidth, int usableHeight) {
    // A title bar and frame take about this much of the usable height.
    constexpr int kDecoration = 48;
    WindowSize size{std::max(1, width), std::max(1, height)};
    if (usableWidth <= 0 || usableHeight <= 0) return size;
    const double scale = std::min({1.0, static_cast<double>(usableHeight - kDecoration) / size.height,
                                   static_cast<double>(usableWidth) / size.width});
    if (scale >= 1.0) return size;
    size.width = std::max(1, static_cast<int>(size.width * scale));
    size.height = std::max(1, static_cast<int>(size.height * scale));
    return size;
}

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
    r->software_ = true;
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
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const WindowSize fitted = fitWindowToDisplay(width, height, usable.w, usable.h);
        if (fitted.width != width || fitted.height != height)
            logInfo("window {}x{} instead of {}x{}: the display's usable area is {}x{}", fitted.width, fitted.height,
                    width, height, usable.w, usable.h);
        width = fitted.width;
        height = fitted.height;
    }
    // Hidden until its renderer is chosen: making a GL renderer remakes the system's window,
    // and a shown window would appear, vanish and appear again.
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!r->window_) {
        logError("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    if (!graphicsDevicePresent("/dev") || softwareGlAsked()) {
        // GL could only draw on the processor here. Not even tried: loading the GL driver
        // and its compiler costs some 50 MB that stay with the process.
        logInfo("no graphics device: drawing the window with the software renderer");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r->renderer_ && glDrawsOnTheProcessor(r->renderer_)) {
        // Without a graphics driver GL draws on the processor, whole frames only; SDL's own
        // software renderer does the same work cheaper and keeps the window's picture, so a
        // frame can be drawn in part. The picture then goes to the window as it is, not
        // through GL once more.
        logInfo("the window's GL draws on the processor: drawing with the software renderer");
        SDL_DestroyRenderer(r->renderer_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!r->renderer_) {
            logError("the software renderer cannot draw the window ({}): drawing with GL after all", SDL_GetError());
            r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        }
    }
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        logError("cannot make a renderer for the window: {}", SDL_GetError());
        SDL_DestroyWindow(r->window_);
        r->window_ = nullptr;
        return nullptr;
    }
    r->id_ = renderer_registry::add();
    SDL_RendererInfo info{};
    r->software_ = SDL_GetRendererInfo(r->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    SDL_ShowWindow(r->window_);
    return r;
}

Renderer::~Renderer() {
    renderer_registry::remove(id_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (target_) SDL_FreeSurface(target_);
    if (stretch_) SDL_FreeSurface(stretch_);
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

void Renderer::setViewport(const std::optional<SDL_Rect>& rect) {
    if (rect) SDL_RenderSetViewport(renderer_, &*rect);
    else SDL_RenderSetViewport(renderer_, nullptr);
}

void Renderer::clear(const Color& color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    if (SDL_Surface* s = directPicture()) {
        SDL_RenderFlush(renderer_);
        softFill(s, SDL_Rect{0, 0, s->w, s->h}, SDL_MapRGBA(s->format, color.r8(), color.g8(), color.b8(), color.a8()));
    } else {
        SDL_RenderClear(renderer_);
    }
    drawCalls_ = 0;
    triangles_ = 0;
}

void Renderer::clearRect(const SDL_Rect& rect, const Color& color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    if ((direct_ = directPicture())) {
        SDL_Rect at = rect;
        const SDL_Rect area = directArea(at);
        softFill(direct_, area, SDL_MapRGBA(direct_->format, color.r8(), color.g8(), color.b8(), color.a8()));
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r8(), color.g8(), color.b8(), color.a8());
    if (SDL_RenderFillRect(renderer_, &rect) != 0) logError("rectangle fill failed: {}", SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::setClip(const std::optional<SDL_Rect>& rect) {
    clip_ = rect;
    if (rect) {
        SDL_RenderSetClipRect(renderer_, &*rect);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

int Renderer::maxTextureSize() const {
    SDL_RendererInfo info{};
    int own = 0;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) own = std::max(info.max_texture_width, info.max_texture_height);
    if (textureLimit_ > 0 && (own <= 0 || textureLimit_ < own)) return textureLimit_;
    return own;
}

void Renderer::drawGeometry(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
    if (!vertices || !indices) {
        if (vertexCount > 0 && indexCount > 0 && !reportedBadGeometry_) {
            reportedBadGeometry_ = true;
            logError("draw of triangles without {}: nothing drawn", vertices ? "indices" : "vertices");
        }
        return;
    }
    if (vertexCount <= 0 || indexCount < 3) return;
    indexCount -= indexCount % 3;
    SDL_Texture* gpu = nullptr;
    int texW = 0, texH = 0;
    if (texture) {
        // A texture the renderer refused is left out rather than drawn as plain colour.
        gpu = texture->gpuTexture(renderer_, id_, maxTextureSize());
        if (!gpu) return;
        SDL_QueryTexture(gpu, nullptr, nullptr, &texW, &texH);
    }
    const int texSide = std::max(texW, texH);

    // Most draws are sound and go to SDL as they are; only a draw with a broken or (on the
    // software renderer) an oversized triangle is rebuilt.
    const DrawCheck check = checkDraw(vertices, vertexCount, indices, indexCount, software_, texW, texH);
    const bool broken = check.broken, fixUv = check.fixUv, cut = check.cut;
    if (broken && !reportedBadGeometry_) {
        reportedBadGeometry_ = true;
        logError("draw of {} triangles: some have an index out of range or a position that is not a number; "
                 "they are left out",
                 indexCount / 3);
    }

    const SDL_Vertex* sendVertices = vertices;
    const int* sendIndices = indices;
    int sendVertexCount = vertexCount, sendIndexCount = indexCount;
    if (broken || fixUv || cut) {
        safeVertices_.clear();
        safeIndices_.clear();
        SDL_Rect bounds{0, 0, width(), height()};
        if (SDL_RenderIsClipEnabled(renderer_)) {
            SDL_Rect clip;
            SDL_RenderGetClipRect(renderer_, &clip);
            SDL_IntersectRect(&bounds, &clip, &bounds);
        }
        const int cell = cellSide(texSide);
        std::vector<ClipVertex> poly, scratch;
        for (int t = 0; t < indexCount; t += 3) {
            const int ia = indices[t], ib = indices[t + 1], ic = indices[t + 2];
            if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) continue;
            const SDL_Vertex* tri[3] = {&vertices[ia], &vertices[ib], &vertices[ic]};
            if (!finite(tri[0]->position) || !finite(tri[1]->position) || !finite(tri[2]->position)) continue;
            if (!cut) {
                const int base = static_cast<int>(safeVertices_.size());
                for (const SDL_Vertex* v : tri) {
                    SDL_Vertex copy = *v;
                    copy.tex_coord = {unitUv(v->tex_coord.x), unitUv(v->tex_coord.y)};
                    safeVertices_.push_back(copy);
                }
                for (int k = 0; k < 3; ++k) safeIndices_.push_back(base + k);
                continue;
            }
            // Every triangle of the draw is cut along the same grid (also the small ones, so
            // edges shared with a cut neighbour meet it exactly), within the visible area.
            double x0 = std::min({tri[0]->position.x, tri[1]->position.x, tri[2]->position.x});
            double x1 = std::max({tri[0]->position.x, tri[1]->position.x, tri[2]->position.x});
            double y0 = std::min({tri[0]->position.y, tri[1]->position.y, tri[2]->position.y});
            double y1 = std::max({tri[0]->position.y, tri[1]->position.y, tri[2]->position.y});
            x0 = std::max(x0, double(bounds.x));
            y0 = std::max(y0, double(bounds.y));
            x1 = std::min(x1, double(bounds.x + bounds.w));
            y1 = std::min(y1, double(bounds.y + bounds.h));
            if (x1 <= x0 || y1 <= y0) continue;
            const int cx0 = static_cast<int>(std::floor(x0 / cell)), cx1 = static_cast<int>(std::floor(x1 / cell));
            const int cy0 = static_cast<int>(std::floor(y0 / cell)), cy1 = static_cast<int>(std::floor(y1 / cell));
            for (int cy = cy0; cy <= cy1; ++cy) {
                for (int cx = cx0; cx <= cx1; ++cx) {
                    poly = {toClip(*tri[0]), toClip(*tri[1]), toClip(*tri[2])};
                    clipPolygon(poly, scratch, true, double(cx) * cell, false);
                    if (poly.size() >= 3) clipPolygon(poly, scratch, true, double(cx + 1) * cell, true);
                    if (poly.size() >= 3) clipPolygon(poly, scratch, false, double(cy) * cell, false);
                    if (poly.size() >= 3) clipPolygon(poly, scratch, false, double(cy + 1) * cell, true);
                    if (poly.size() < 3) continue;
                    const int base = static_cast<int>(safeVertices_.size());
                    for (const ClipVertex& v : poly) safeVertices_.push_back(fromClip(v));
                    for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) {
                        safeIndices_.push_back(base);
                        safeIndices_.push_back(base + k);
                        safeIndices_.push_back(base + k + 1);
                    }
                }
            }
        }
        if (safeIndices_.empty()) return;
        sendVertices = safeVertices_.data();
        sendIndices = safeIndices_.data();
        sendVertexCount = static_cast<int>(safeVertices_.size());
        sendIndexCount = static_cast<int>(safeIndices_.size());
    }
    if (software_ && !broken && !fixUv && !cut) {
        // SDL's software triangles pick texels from rounded fixed-point sums and drop or double
        // rows and columns of a picture even when it is drawn pixel for pixel (thin strokes of
        // small text vanish). Upright quads go through its rectangle copy instead, which reads
        // the texels exactly; other triangles still go as triangles, in their order. Plain
        // colour quads go through its rectangle fill: its triangles blend through a scratch
        // surface made, cleared and copied for every draw.
        copyUprightQuads(gpu, texture, vertices, vertexCount, indices, indexCount);
        ++drawCalls_;
        triangles_ += indexCount / 3;
        return;
    }
    if (SDL_RenderGeometry(renderer_, gpu, sendVertices, sendVertexCount, sendIndices, sendIndexCount) != 0) {
        logError("draw of {} triangles failed: {}", sendIndexCount / 3, SDL_GetError());
        return;
    }
    ++drawCalls_;
    triangles_ += indexCount / 3;
}

SDL_Surface* Renderer::directPicture() const {
    if (target_) return target_;
    if (!software_ || !window_) return nullptr;
    // The window's own picture, which SDL's software renderer draws into.
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || (s->format->format != SDL_PIXELFORMAT_ARGB8888 && s->format->format != SDL_PIXELFORMAT_RGB888)) return nullptr;
    return s;
}

void Renderer::copyUprightQuads(SDL_Texture* texture, const Texture* picture, const SDL_Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    direct_ = directPicture();
    // The picture's own pixels, when the renderer's copy has the same size.
    SDL_Surface* pixels = nullptr;
    int texW = 0, texH = 0;
    Uint8 baseR = 255, baseG = 255, baseB = 255, baseA = 255;
    SDL_BlendMode baseBlend = SDL_BLENDMODE_BLEND;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
        SDL_GetTextureColorMod(texture, &baseR, &baseG, &baseB);
        SDL_GetTextureAlphaMod(texture, &baseA);
        SDL_GetTextureBlendMode(texture, &baseBlend);
        if (picture && picture->surface() && picture->width() == texW && picture->height() == texH) pixels = picture->surface();
    }
    // Parts wholly outside the clip draw nothing and are left out. A run of triangles goes to
    // SDL whole or not at all: SDL pairs neighbouring triangles into rectangles, and a run cut
    // short could pair otherwise.
    const bool clipped = clip_.has_value();
    const bool stretchWhole = stretchesWhole(texture, pixels);
    bool runMeetsClip = false;
    bool unblended = false;
    safeIndices_.clear();
    auto flushTriangles = [&] {
        if (safeIndices_.empty()) return;
        if ((!clipped || runMeetsClip) &&
            SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, safeIndices_.data(),
                               static_cast<int>(safeIndices_.size())) != 0)
            logError("draw of {} triangles failed: {}", safeIndices_.size() / 3, SDL_GetError());
        safeIndices_.clear();
        runMeetsClip = false;
    };
    walkParts(
        vertices, indices, indexCount, texW, texH,
        [&](const SDL_Rect& dst, const SDL_Rect& src, const SDL_Color& c) {
            flushTriangles();
            if (dst.w <= 0 || dst.h <= 0) return;  // narrower than half a pixel: covers no pixel centre
            if (clipped && !SDL_HasIntersection(&dst, &*clip_)) return;
            if (!texture) {
                if (c.a == 0) return;
                if (direct_) {
                    SDL_Rect at = dst;
                    const SDL_Rect area = directArea(at);
                    if (c.a == 255) softFill(direct_, area, SDL_MapRGBA(direct_->format, c.r, c.g, c.b, c.a));
                    else softBlendFill(direct_, area, c);
                    return;
                }
                // An opaque fill replaces the pixels, as blending with full alpha does, without
                // the per-pixel blend.
                SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                if (SDL_RenderFillRect(renderer_, &dst) != 0) logError("rectangle fill failed: {}", SDL_GetError());
                return;
            }
            // A tinted or faded copy pixel for pixel is blended here: SDL's own loop for it is
            // slow. Untinted copies pixel for pixel stay with SDL, whose plain copy and blend
            // are fast.
            const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
            if (direct_ && pixels && baseBlend == SDL_BLENDMODE_BLEND) {
                if (tinted && src.w == dst.w && src.h == dst.h) {
                    SDL_Rect at = dst;
                    const SDL_Rect area = directArea(at);
                    softBlendCopy(direct_, area, at, pixels, src, c);
                    return;
                }
                // A smooth scaled copy: SDL stretches the texels onto a scratch picture of the
                // copy's size and blends that. Done the same way here, with SDL's own stretch
                // and blend, the scratch picture is always the whole copy's, so a clipped copy
                // gives the very pixels of the whole one (SDL would work a clipped copy's
                // source out again).
                if (stretchWhole && (src.w != dst.w || src.h != dst.h)) {
                    SDL_Rect at = dst;
                    const SDL_Rect area = directArea(at);
                    if (area.w <= 0 || area.h <= 0) return;
                    if (stretchInto(pixels, src, dst.w, dst.h)) {
                        if (tinted) {
                            softBlendCopy(direct_, area, at, stretch_, SDL_Rect{0, 0, dst.w, dst.h}, c);
                        } else {
                            // Opaque texels replace the pixels under them, as SDL's own
                            // unblended stretch does.
                            const bool opaque = opaqueTexels(pixels, src);
                            SDL_SetSurfaceBlendMode(stretch_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                            SDL_Rect from{area.x - at.x, area.y - at.y, area.w, area.h}, to = area;
                            SDL_Rect kept;
                            SDL_GetClipRect(direct_, &kept);
                            SDL_SetClipRect(direct_, nullptr);
                            if (SDL_BlitSurface(stretch_, &from, direct_, &to) != 0)
                                logError("picture copy failed: {}", SDL_GetError());
                            SDL_SetClipRect(direct_, &kept);
                        }
                        return;
                    }
                }
            }
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            // Opaque texels copied untinted replace the pixels under them, as blending does;
            // without the blend a scaled copy is stretched straight onto the picture instead of
            // through a scratch surface.
            const bool replace = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 &&
                                 baseBlend == SDL_BLENDMODE_BLEND && opaqueTexels(pixels, src);
            if (replace != unblended) {
                SDL_SetTextureBlendMode(texture, replace ? SDL_BLENDMODE_NONE : baseBlend);
                unblended = replace;
            }
            // SDL cuts a clipped scaled copy by working its source out again, and drops a thin
            // cut altogether. A picture of one colour is the same wherever it is cut: its part
            // inside the clip is drawn uncut, from one of its texels.
            if (clipped && (src.w != dst.w || src.h != dst.h) && !inside(dst, *clip_) && uniformTexels(pixels, src)) {
                SDL_Rect part;
                SDL_IntersectRect(&dst, &*clip_, &part);
                const SDL_Rect texel{src.x, src.y, 1, 1};
                if (SDL_RenderCopy(renderer_, texture, &texel, &part) != 0) logError("picture copy failed: {}", SDL_GetError());
                return;
            }
            if (SDL_RenderCopy(renderer_, texture, &src, &dst) != 0) logError("picture copy failed: {}", SDL_GetError());
        },
        [&](const int* tri) {
            safeIndices_.insert(safeIndices_.end(), tri, tri + 3);
            if (clipped && !runMeetsClip) {
                const SDL_Rect reach = triangleReach(vertices[tri[0]], vertices[tri[1]], vertices[tri[2]]);
                runMeetsClip = SDL_HasIntersection(&reach, &*clip_);
            }
        });
    flushTriangles();
    if (texture) {
        SDL_SetTextureColorMod(texture, baseR, baseG, baseB);
        SDL_SetTextureAlphaMod(texture, baseA);
        if (unblended) SDL_SetTextureBlendMode(texture, baseBlend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

bool Renderer::stretchesWhole(SDL_Texture* texture, SDL_Surface* pixels) const {
    if (!texture || !pixels || !direct_) return false;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureScaleMode(texture, &mode);
    SDL_GetTextureBlendMode(texture, &blend);
    return mode != SDL_ScaleModeNearest && blend == SDL_BLENDMODE_BLEND;
}

bool Renderer::stretchInto(SDL_Surface* pixels, const SDL_Rect& src, int w, int h) {
    if (!stretch_ || stretch_->w < w || stretch_->h < h) {
        // Grown to hold every copy so far, so it is not made again for each size.
        const int wide = std::max(w, stretch_ ? stretch_->w : 0), high = std::max(h, stretch_ ? stretch_->h : 0);
        SDL_FreeSurface(stretch_);
        stretch_ = SDL_CreateRGBSurfaceWithFormat(0, wide, high, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!stretch_) return false;
    }
    SDL_Rect from = src, to{0, 0, w, h};
    return SDL_SoftStretchLinear(pixels, &from, stretch_, &to) == 0;
}

SDL_Rect Renderer::directArea(SDL_Rect& dst) {
    // What SDL has queued is drawn first, so the picture is written in draw order.
    SDL_RenderFlush(renderer_);
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer_, &viewport);
    dst.x += viewport.x;
    dst.y += viewport.y;
    return softDrawArea(direct_, dst, viewport, clip_ ? &*clip_ : nullptr);
}

void Renderer::measureGeometry(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, std::vector<SDL_Rect>& inexact) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount < 3) return;
    indexCount -= indexCount % 3;
    SDL_Texture* gpu = nullptr;
    int texW = 0, texH = 0;
    SDL_Surface* pixels = nullptr;
    if (texture) {
        gpu = texture->gpuTexture(renderer_, id_, maxTextureSize());
        if (!gpu) return;  // drawn as nothing
        SDL_QueryTexture(gpu, nullptr, nullptr, &texW, &texH);
        if (texture->surface() && texture->width() == texW && texture->height() == texH) pixels = texture->surface();
    }
    const auto triangle = [&](const int* tri) {
        // Plain triangles: SDL works each pixel's colour out from the corners alone.
        if (!gpu && software_) return;
        const int ia = tri[0], ib = tri[1], ic = tri[2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) return;
        if (!finite(vertices[ia].position) || !finite(vertices[ib].position) || !finite(vertices[ic].position)) return;
        inexact.push_back(triangleReach(vertices[ia], vertices[ib], vertices[ic]));
    };
    direct_ = directPicture();
    const bool direct = stretchesWhole(gpu, pixels);
    const DrawCheck check = checkDraw(vertices, vertexCount, indices, indexCount, software_, texW, texH);
    if (!software_ || check.broken || check.fixUv || check.cut) {
        for (int t = 0; t + 3 <= indexCount; t += 3) triangle(indices + t);
        return;
    }
    walkParts(
        vertices, indices, indexCount, texW, texH,
        [&](const SDL_Rect& dst, const SDL_Rect& src, const SDL_Color&) {
            if (dst.w <= 0 || dst.h <= 0 || !gpu) return;
            if ((src.w == dst.w && src.h == dst.h) || uniformTexels(pixels, src)) return;
            if (direct) return;  // stretched whole, then cut exactly (copyUprightQuads)
            inexact.push_back(dst);
        },
        triangle);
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
