#include "runtime/render/SceneRenderer.h"

#include "runtime/screen/Screen.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Material.h"

namespace runtime {

namespace {

constexpr const char* kOutline = "MyUI/OutlineShader";
constexpr const char* kShadow = "MyUI/ShadowShader";
constexpr const char* kOutlineAndShadow = "MyUI/OutlineAndShadowShader";
constexpr std::size_t kBatchLimit = 1 << 16;

SDL_Color toSdl(const Color& c, float alpha) {
    return {c.r8(), c.g8(), c.b8(), Color(0, 0, 0, c.a * alpha).a8()};
}

bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// Offsets of the copies that make an outline of width w.
void ringOffsets(float w, Vec2 shift, std::vector<Vec2>& out) {
    const float d = w * 0.70710678f;
    const Vec2 ring[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (Vec2 v : ring) out.push_back(v + shift);
}

}  // namespace

bool SceneRenderer::render(Scene& scene, const Color& clearColor) {
    const long long before = Graphic::totalRebuilds();
    // A picture of the Screen's whole window with a narrower screen in it: pillarbox, the
    // interface in the middle and the backdrop beside it.
    const bool boxed = renderer_->width() == Screen::windowWidth() && renderer_->height() == Screen::windowHeight() &&
                       Screen::width() < renderer_->width();
    DrawList::build(scene, items_);
    // Meshes are made (or rebuilt) here, once a frame, so a rebuild counts as a change.
    meshes_.clear();
    for (const DrawItem& item : items_) meshes_.push_back(&item.graphic->mesh());
    lastRebuilds_ = Graphic::totalRebuilds() - before;
    describe(clearColor, boxed, next_);
    if (valid_ && renderer_->id() == rendererShown_ && Graphic::totalRebuilds() == rebuildsShown_ && next_ == shown_)
        return false;

    renderer_->clear(boxed ? Screen::backdrop() : clearColor);
    if (boxed) renderer_->setViewport(SDL_Rect{Screen::offsetX(), 0, Screen::width(), Screen::height()});
    height_ = static_cast<float>(boxed ? Screen::height() : renderer_->height());
    findCovered();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (covered_[i]) continue;
        if (!cover_[i]) {
            drawItem(items_[i], *meshes_[i]);
            continue;
        }
        flush();
        drawItem(items_[i], *meshes_[i]);
        flush();
    }
    flush();
    if (boxed) renderer_->setViewport(std::nullopt);
    shown_.swap(next_);
    rebuildsShown_ = Graphic::totalRebuilds();
    rendererShown_ = renderer_->id();
    valid_ = true;
    return true;
}

// Everything the picture depends on besides the meshes' contents, as numbers to compare.
void SceneRenderer::describe(const Color& clearColor, bool boxed, std::vector<std::uint64_t>& out) const {
    out.clear();
    const auto bits = [](float f) { return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f)); };
    const auto ptr = [](const void* p) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)); };
    const auto colour = [&](const Color& c) {
        out.insert(out.end(), {bits(c.r), bits(c.g), bits(c.b), bits(c.a)});
    };
    out.insert(out.end(), {static_cast<std::uint64_t>(renderer_->width()), static_cast<std::uint64_t>(renderer_->height()),
                           static_cast<std::uint64_t>(Screen::width()), static_cast<std::uint64_t>(Screen::height()),
                           static_cast<std::uint64_t>(Screen::offsetX()), boxed ? 1u : 0u});
    colour(clearColor);
    colour(Screen::backdrop());
    for (const DrawItem& item : items_) {
        const Graphic* g = item.graphic;
        const Affine m = g->rectTransform().localToWorld();
        const Texture* texture = g->mainTexture();
        const Material* material = g->material();
        out.insert(out.end(), {ptr(g), static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.sortingOrder)),
                               bits(item.alpha), bits(m.a), bits(m.b), bits(m.c), bits(m.d), bits(m.tx), bits(m.ty),
                               ptr(texture), texture ? texture->version() : 0u, ptr(material),
                               material ? material->version() : 0u, item.clip ? 1u : 0u});
        if (item.clip) out.insert(out.end(), {bits(item.clip->x), bits(item.clip->y), bits(item.clip->width), bits(item.clip->height)});
    }
}

void SceneRenderer::findCovered() {
    const std::size_t n = items_.size();
    covered_.assign(n, 0);
    cover_.assign(n, 0);
    lastSkipped_ = 0;
    if (!skipCovered_ || !renderer_->software()) return;
    // The biggest opaque rectangles met so far, walking from the top of the picture down: whole
    // pixels they surely replace.
    constexpr std::size_t kCovers = 8;
    struct Cover {
        SDL_Rect rect;
        std::size_t item;
    };
    std::vector<Cover> covers;
    const auto inside = [](const SDL_Rect& in, const SDL_Rect& out) {
        return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
    };
    for (std::size_t i = n; i-- > 0;) {
        const DrawItem& item = items_[i];
        const Mesh& mesh = *meshes_[i];
        if (item.alpha <= 0.0f || mesh.indices.empty() || mesh.vertices.empty()) continue;
        const Graphic* g = item.graphic;
        const Material* material = g->material();
        const std::string* shader = material ? &material->shaderName() : nullptr;
        // Outline and shadow copies reach past the mesh.
        const bool effects = shader && (*shader == kOutline || *shader == kShadow || *shader == kOutlineAndShadow);
        const Affine m = g->rectTransform().localToWorld();
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (const UIVertex& v : mesh.vertices) {
            const Vec2 w = m.apply(v.position.xy());
            x0 = std::min(x0, w.x), x1 = std::max(x1, w.x);
            y0 = std::min(y0, height_ - w.y), y1 = std::max(y1, height_ - w.y);
        }
        if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) continue;
        std::optional<SDL_Rect> clip;
        if (item.clip) {
            const Rect& c = *item.clip;
            const int cx0 = static_cast<int>(std::floor(c.x + 0.5f)), cx1 = static_cast<int>(std::floor(c.x + c.width + 0.5f));
            const int cy0 = static_cast<int>(std::floor(height_ - (c.y + c.height) + 0.5f));
            const int cy1 = static_cast<int>(std::floor(height_ - c.y + 0.5f));
            clip = SDL_Rect{cx0, cy0, std::max(0, cx1 - cx0), std::max(0, cy1 - cy0)};
        }
        Vec2 gridOrigin;
        float gridScale = 0;
        const bool snapped = g->pixelGrid(gridOrigin, gridScale);  // may be drawn up to half a pixel off
        if (!effects && !covers.empty()) {
            // Every pixel it could touch: its triangles, copies and fills stay within the whole
            // pixels around its corners.
            const float big = 1e6f;
            const int spare = snapped ? 1 : 0;
            SDL_Rect reach{static_cast<int>(std::floor(std::max(x0, -big))) - spare,
                           static_cast<int>(std::floor(std::max(y0, -big))) - spare, 0, 0};
            reach.w = static_cast<int>(std::ceil(std::min(x1, big))) + spare - reach.x;
            reach.h = static_cast<int>(std::ceil(std::min(y1, big))) + spare - reach.y;
            if (clip) {
                SDL_Rect cut;
                if (!SDL_IntersectRect(&reach, &*clip, &cut)) cut = SDL_Rect{clip->x, clip->y, 0, 0};
                reach = cut;
            }
            const auto by = std::find_if(covers.begin(), covers.end(), [&](const Cover& c) { return inside(reach, c.rect); });
            if (by != covers.end()) {
                covered_[i] = 1;
                // Only a rectangle that hides something needs a draw of its own.
                cover_[by->item] = 1;
                ++lastSkipped_;
                continue;
            }
        }
        // An opaque cover: one upright quad of one opaque plain colour, drawn as it is, within
        // the bounds the renderer fills.
        if (effects || g->mainTexture() || mesh.vertices.size() != 4 || mesh.indices.size() != 6) continue;
        if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f) continue;
        const SDL_Color first = toSdl(mesh.vertices[0].color, item.alpha);
        if (first.a != 255) continue;
        if (snapped) continue;
        bool plain = true;
        int corner[4] = {0, 0, 0, 0};
        for (std::size_t k = 0; k < 4; ++k) {
            const UIVertex& v = mesh.vertices[k];
            const SDL_Color c = toSdl(v.color, item.alpha);
            plain = plain && c.r == first.r && c.g == first.g && c.b == first.b && c.a == 255;
            const Vec2 w = m.apply(v.position.xy());
            const float sx = w.x, sy = height_ - w.y;
            const bool left = std::fabs(sx - x0) < 1e-3f, right = std::fabs(sx - x1) < 1e-3f;
            const bool top = std::fabs(sy - y0) < 1e-3f, bottom = std::fabs(sy - y1) < 1e-3f;
            plain = plain && left != right && top != bottom;
            corner[k] = 1 << ((left ? 0 : 1) + (top ? 0 : 2));
        }
        // Two triangles over all four corners, sharing a diagonal: the quad the renderer fills.
        int tri[2] = {0, 0};
        for (std::size_t t = 0; plain && t < 6; ++t) {
            const int idx = mesh.indices[t];
            if (idx < 0 || idx > 3 || (tri[t / 3] & corner[idx])) plain = false;
            else tri[t / 3] |= corner[idx];
        }
        const int shared = tri[0] & tri[1];
        plain = plain && (tri[0] | tri[1]) == 0xF && (shared == 0x9 || shared == 0x6);
        constexpr float kFillBound = 4000.0f;
        if (!plain || x0 < -kFillBound || y0 < -kFillBound || x1 > kFillBound || y1 > kFillBound) continue;
        // The pixels lying wholly inside: filled under any rounding of its edges.
        SDL_Rect whole{static_cast<int>(std::ceil(x0)), static_cast<int>(std::ceil(y0)), 0, 0};
        whole.w = static_cast<int>(std::floor(x1)) - whole.x;
        whole.h = static_cast<int>(std::floor(y1)) - whole.y;
        if (clip) {
            SDL_Rect cut;
            if (!SDL_IntersectRect(&whole, &*clip, &cut)) continue;
            whole = cut;
        }
        if (whole.w <= 0 || whole.h <= 0) continue;
        const auto area = [](const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; };
        if (covers.size() < kCovers) {
            covers.push_back({whole, i});
        } else {
            auto smallest = std::min_element(covers.begin(), covers.end(),
                                             [&](const Cover& a, const Cover& b) { return area(a.rect) < area(b.rect); });
            if (area(smallest->rect) < area(whole)) *smallest = {whole, i};
        }
    }
}

void SceneRenderer::flush() {
    if (!indices_.empty()) {
        renderer_->setClip(batchClip_);
        renderer_->drawGeometry(batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                                static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

void SceneRenderer::drawItem(const DrawItem& item, const Mesh& mesh) {
    Graphic* g = item.graphic;
    if (item.alpha <= 0.0f) return;  // its mesh is kept current all the same: showing it costs no rebuild spike
    std::optional<SDL_Rect> clip;
    if (item.clip) {
        const Rect& c = *item.clip;
        if (c.width <= 0 || c.height <= 0) return;
        int x0 = static_cast<int>(std::floor(c.x + 0.5f)), x1 = static_cast<int>(std::floor(c.x + c.width + 0.5f));
        int yTop = static_cast<int>(std::floor(height_ - (c.y + c.height) + 0.5f));
        int yBottom = static_cast<int>(std::floor(height_ - c.y + 0.5f));
        if (x1 <= x0 || yBottom <= yTop) return;
        clip = SDL_Rect{x0, yTop, x1 - x0, yBottom - yTop};
    }
    if (mesh.indices.empty()) return;
    Texture* texture = g->mainTexture();
    if (texture != batchTexture_ || !sameClip(clip, batchClip_) || vertices_.size() > kBatchLimit) {
        flush();
        batchTexture_ = texture;
        batchClip_ = clip;
    }
    const Affine toWorld = g->rectTransform().localToWorld();
    // A mesh laid on whole pixels (text) is drawn with its origin on a pixel when it is drawn at
    // the scale it was made for: nearest sampling then copies each glyph picture exactly instead
    // of dropping or doubling a row or column of it.
    snap_ = {0, 0};
    Vec2 origin;
    float gridScale = 0;
    if (g->pixelGrid(origin, gridScale) && std::fabs(toWorld.b) < 1e-4f && std::fabs(toWorld.c) < 1e-4f &&
        std::fabs(toWorld.a - gridScale) <= 1e-3f * gridScale && std::fabs(toWorld.d - gridScale) <= 1e-3f * gridScale) {
        const Vec2 w = toWorld.apply(origin);
        snap_ = {std::round(w.x) - w.x, std::round(w.y) - w.y};
    }
    const Material* material = g->material();
    const std::string* shader = material ? &material->shaderName() : nullptr;
    if (shader && (*shader == kOutline || *shader == kShadow || *shader == kOutlineAndShadow)) {
        std::vector<Vec2> offsets;
        const float w = material->getFloat("_OutlineWidth");
        if (*shader == kOutlineAndShadow) {
            const float s = material->getFloat("_ShadowWidth");
            offsets.clear();
            ringOffsets(w, {0, -s}, offsets);
            Color shadow = material->color("_ShadowColor", Color::black());
            for (Vec2 o : offsets) emit(mesh, toWorld, item.alpha, shadow, o, true);
        }
        if (*shader == kShadow) {
            emit(mesh, toWorld, item.alpha, material->color("_OutlineColor", Color::black()), {0, -w}, true);
        } else if (w != 0.0f) {
            offsets.clear();
            ringOffsets(w, {0, 0}, offsets);
            Color outline = material->color("_OutlineColor", Color::black());
            for (Vec2 o : offsets) emit(mesh, toWorld, item.alpha, outline, o, true);
        }
        emit(mesh, toWorld, item.alpha, std::nullopt, {0, 0}, true);
        return;
    }
    emit(mesh, toWorld, item.alpha, std::nullopt, {0, 0}, false);
}

// Appends the mesh's triangles to the batch. With unexpand, each triangle that carries a
// glyph rectangle in uv1..uv2 is first shrunk back to that rectangle (an outline effect grew
// it to make room; the margin must not sample the neighbouring glyphs of the atlas).
void SceneRenderer::emit(const Mesh& mesh, const Affine& toWorld, float alpha, const std::optional<Color>& tint,
                         Vec2 offset, bool unexpand) {
    const auto& v = mesh.vertices;
    const int n = static_cast<int>(v.size());
    auto push = [&](Vec2 local, const UIVertex& src) {
        Vec2 w = toWorld.apply(local + offset) + snap_;
        SDL_Vertex out;
        out.position = {w.x, height_ - w.y};
        Color c = tint ? tint->withAlpha(tint->a * src.color.a) : src.color;
        out.color = toSdl(c, alpha);
        // SDL refuses a whole draw call over one coordinate outside 0..1 (it has no wrapping).
        out.tex_coord = {std::clamp(src.uv0.x, 0.0f, 1.0f), std::clamp(src.uv0.y, 0.0f, 1.0f)};
        vertices_.push_back(out);
    };
    if (!unexpand) {
        const int base = static_cast<int>(vertices_.size());
        for (const UIVertex& src : v) push(src.position.xy(), src);
        for (int idx : mesh.indices) indices_.push_back(idx >= 0 && idx < n ? base + idx : base);
        return;
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        int ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
        UIVertex tri[3] = {v[ia], v[ib], v[ic]};
        Vec2 lo = tri[0].uv1, hi = tri[0].uv2;
        if (hi.x > lo.x && hi.y > lo.y) {
            // uv = uv_a + M (p - p_a); solve M from the two edges, then move each vertex so its
            // uv lands inside the rectangle.
            Vec2 e1 = tri[1].position.xy() - tri[0].position.xy(), e2 = tri[2].position.xy() - tri[0].position.xy();
            Vec2 f1 = tri[1].uv0 - tri[0].uv0, f2 = tri[2].uv0 - tri[0].uv0;
            float det = f1.x * f2.y - f2.x * f1.y;
            if (std::fabs(det) > 1e-12f) {
                for (UIVertex& vert : tri) {
                    Vec2 clamped{std::clamp(vert.uv0.x, lo.x, hi.x), std::clamp(vert.uv0.y, lo.y, hi.y)};
                    Vec2 du = clamped - vert.uv0;
                    // p delta = [e1 e2] [f1 f2]^-1 du
                    float a = (du.x * f2.y - f2.x * du.y) / det;
                    float b = (f1.x * du.y - du.x * f1.y) / det;
                    Vec2 dp = e1 * a + e2 * b;
                    vert.position = Vec3(vert.position.xy() + dp, vert.position.z);
                    vert.uv0 = clamped;
                }
            }
        }
        const int base = static_cast<int>(vertices_.size());
        for (const UIVertex& vert : tri) push(vert.position.xy(), vert);
        indices_.push_back(base);
        indices_.push_back(base + 1);
        indices_.push_back(base + 2);
    }
}

}  // namespace runtime
