#include "runtime/render/SceneRenderer.h"

#include "runtime/screen/Screen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Material.h"

namespace runtime {

namespace {

// SDL's rectangle tests, inlined: the partial-redraw bookkeeping asks them many thousand
// times a frame, and a call into the library for each one cost more than the tests.
inline bool meets(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
    return std::max(a.x, b.x) < std::min(a.x + a.w, b.x + b.w) && std::max(a.y, b.y) < std::min(a.y + a.h, b.y + b.h);
}
inline SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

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

// The screen pixels of a mask's world rectangle (edges rounded to the nearest pixel line);
// false when it holds none.
bool clipRect(const Rect& c, float height, SDL_Rect& out) {
    if (!(c.width > 0) || !(c.height > 0)) return false;
    const int x0 = static_cast<int>(std::floor(c.x + 0.5f)), x1 = static_cast<int>(std::floor(c.x + c.width + 0.5f));
    const int yTop = static_cast<int>(std::floor(height - (c.y + c.height) + 0.5f));
    const int yBottom = static_cast<int>(std::floor(height - c.y + 0.5f));
    if (x1 <= x0 || yBottom <= yTop) return false;
    out = SDL_Rect{x0, yTop, x1 - x0, yBottom - yTop};
    return true;
}

// Offsets of the copies that make an outline of width w.
void ringOffsets(float w, Vec2 shift, std::vector<Vec2>& out) {
    const float d = w * 0.70710678f;
    const Vec2 ring[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (Vec2 v : ring) out.push_back(v + shift);
}

}  // namespace

bool SceneRenderer::ItemState::operator==(const ItemState& o) const {
    const auto same = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
    if (graphic != o.graphic || mesh != o.mesh || sortingOrder != o.sortingOrder || !same(alpha, o.alpha) ||
        texture != o.texture || textureVersion != o.textureVersion || material != o.material ||
        materialVersion != o.materialVersion || hasClip != o.hasClip)
        return false;
    for (int k = 0; k < 6; ++k)
        if (!same(m[k], o.m[k])) return false;
    for (int k = 0; k < 4; ++k)
        if (!same(clip[k], o.clip[k])) return false;
    return true;
}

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
    height_ = static_cast<float>(boxed ? Screen::height() : renderer_->height());
    width_ = static_cast<float>(boxed ? Screen::width() : renderer_->width());
    const FrameState frame{renderer_->width(), renderer_->height(), Screen::width(), Screen::height(),
                           Screen::offsetX(),  boxed,  clearColor, Screen::backdrop()};
    worlds_.clear();
    for (const DrawItem& item : items_) worlds_.push_back(item.graphic->rectTransform().localToWorld());
    describe(next_);
    const bool sameFrame = valid_ && renderer_->id() == rendererShown_ && frame == frameShown_;
    if (sameFrame && next_ == shown_) return false;

    nextReach_.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) nextReach_[i] = reachOf(i);
    regions_.clear();
    bool whole = !sameFrame || !partial_ || !renderer_->software();
    if (!whole) findChanges();

    // The frame's draw calls, made once, drawn whole or into each rectangle.
    findCovered();
    vertices_.clear();
    indices_.clear();
    calls_.clear();
    batchVertex_ = batchIndex_ = 0;
    batchTexture_ = nullptr;
    batchClip_.reset();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (covered_[i]) continue;
        if (!cover_[i]) {
            drawItem(items_[i], *meshes_[i], worlds_[i]);
            continue;
        }
        flush();
        drawItem(items_[i], *meshes_[i], worlds_[i]);
        flush();
    }
    flush();

    bool drew = true;
    if (!whole) {
        growToExactEdges();
        long long area = 0;
        for (const SDL_Rect& r : regions_) area += static_cast<long long>(r.w) * r.h;
        // Drawing most of the screen in pieces costs more than drawing it once.
        if (area * 10 > static_cast<long long>(width_) * static_cast<long long>(height_) * 6) whole = true;
        else drew = !regions_.empty();
    }
    const Color background = boxed ? Screen::backdrop() : clearColor;
    if (whole) {
        regions_.clear();
        renderer_->clear(background);
        if (boxed) renderer_->setViewport(SDL_Rect{Screen::offsetX(), 0, Screen::width(), Screen::height()});
        for (const Call& call : calls_) drawCall(call, std::nullopt);
    } else if (drew) {
        if (boxed) renderer_->setViewport(SDL_Rect{Screen::offsetX(), 0, Screen::width(), Screen::height()});
        renderer_->resetCounters();
        for (const SDL_Rect& r : regions_) {
            renderer_->clearRect(r, background);
            for (const Call& call : calls_) drawCall(call, r);
        }
    }
    if (boxed && drew) renderer_->setViewport(std::nullopt);
    shown_.swap(next_);
    shownReach_.swap(nextReach_);
    frameShown_ = frame;
    rendererShown_ = renderer_->id();
    valid_ = true;
    return drew;
}

void SceneRenderer::drawCall(const Call& call, const std::optional<SDL_Rect>& within) {
    std::optional<SDL_Rect> clip = call.clip;
    if (within) {
        SDL_Rect cut;
        if (!meets(call.reach, *within)) return;
        if (clip) {
            if (!SDL_IntersectRect(&*clip, &*within, &cut)) return;
            clip = cut;
        } else {
            clip = within;
        }
    }
    renderer_->setClip(clip);
    renderer_->drawGeometry(call.texture, vertices_.data() + call.vertexBegin,
                            static_cast<int>(call.vertexEnd - call.vertexBegin), indices_.data() + call.indexBegin,
                            static_cast<int>(call.indexEnd - call.indexBegin));
}

// Everything one graphic's picture depends on besides its mesh's contents.
void SceneRenderer::describe(std::vector<ItemState>& out) const {
    out.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        const Graphic* g = item.graphic;
        ItemState& s = out[i];
        const Affine& m = worlds_[i];
        s.graphic = g;
        s.mesh = g->meshStamp();
        s.sortingOrder = item.sortingOrder;
        s.alpha = item.alpha;
        const float mv[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
        std::copy(mv, mv + 6, s.m);
        s.texture = g->mainTexture();
        s.textureVersion = s.texture ? s.texture->version() : 0u;
        s.material = g->material();
        s.materialVersion = s.material ? s.material->version() : 0u;
        s.hasClip = item.clip.has_value();
        if (item.clip) {
            s.clip[0] = item.clip->x, s.clip[1] = item.clip->y, s.clip[2] = item.clip->width, s.clip[3] = item.clip->height;
        } else {
            std::fill(s.clip, s.clip + 4, 0.0f);
        }
    }
}

// The pixels a graphic may touch on screen (viewport pixels): its mesh where the transform puts
// it, grown by outline and shadow copies and a pixel for snapping and rounding, cut by its
// mask. Empty when it draws nothing.
SDL_Rect SceneRenderer::reachOf(std::size_t i) const {
    const SDL_Rect none{0, 0, 0, 0};
    const DrawItem& item = items_[i];
    const Mesh& mesh = *meshes_[i];
    if (item.alpha <= 0.0f || mesh.indices.empty() || mesh.vertices.empty()) return none;
    SDL_Rect area{0, 0, static_cast<int>(width_), static_cast<int>(height_)};
    if (item.clip) {
        SDL_Rect clip;
        if (!clipRect(*item.clip, height_, clip) || !SDL_IntersectRect(&area, &clip, &area)) return none;
    }
    const Graphic* g = item.graphic;
    const Affine& m = worlds_[i];
    float spread = 2.0f;
    if (const Material* material = g->material()) {
        const std::string& shader = material->shaderName();
        if (shader == kOutline || shader == kShadow || shader == kOutlineAndShadow) {
            float r = std::fabs(material->getFloat("_OutlineWidth"));
            if (shader == kOutlineAndShadow) r += std::fabs(material->getFloat("_ShadowWidth"));
            if (!std::isfinite(r)) return area;
            spread += r * (std::fabs(m.a) + std::fabs(m.b) + std::fabs(m.c) + std::fabs(m.d));
        }
    }
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const UIVertex& v : mesh.vertices) {
        const Vec2 w = m.apply(v.position.xy());
        if (!std::isfinite(w.x) || !std::isfinite(w.y)) continue;
        x0 = std::min(x0, w.x), x1 = std::max(x1, w.x);
        y0 = std::min(y0, height_ - w.y), y1 = std::max(y1, height_ - w.y);
    }
    if (!(x0 <= x1) || !(y0 <= y1) || !std::isfinite(spread)) return none;
    constexpr float kBig = 1e6f;
    const auto lo = [&](float v) { return static_cast<int>(std::floor(std::clamp(v - spread, -kBig, kBig))); };
    const auto hi = [&](float v) { return static_cast<int>(std::ceil(std::clamp(v + spread, -kBig, kBig))); };
    SDL_Rect reach{lo(x0), lo(y0), 0, 0};
    reach.w = hi(x1) - reach.x;
    reach.h = hi(y1) - reach.y;
    SDL_Rect cut;
    if (!SDL_IntersectRect(&reach, &area, &cut)) return none;
    return cut;
}

// The rectangles this frame must draw again: each changed graphic where it was and where it
// is, graphics that came and went, and graphics whose place in the draw order changed.
void SceneRenderer::findChanges() {
    const auto add = [this](const SDL_Rect& r) {
        if (r.w > 0 && r.h > 0) regions_.push_back(r);
    };
    std::unordered_map<const Graphic*, std::size_t> before;
    before.reserve(shown_.size());
    for (std::size_t i = 0; i < shown_.size(); ++i) before.emplace(shown_[i].graphic, i);
    std::vector<char> matched(shown_.size(), 0);
    std::vector<std::size_t> keptNew;
    order_.clear();
    for (std::size_t j = 0; j < next_.size(); ++j) {
        const auto it = before.find(next_[j].graphic);
        if (it == before.end() || matched[it->second]) {
            add(nextReach_[j]);
            continue;
        }
        const std::size_t i = it->second;
        matched[i] = 1;
        if (!(shown_[i] == next_[j])) {
            add(shownReach_[i]);
            add(nextReach_[j]);
            continue;
        }
        order_.push_back(static_cast<int>(i));
        keptNew.push_back(j);
    }
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (!matched[i]) add(shownReach_[i]);
    // Unchanged graphics keep their pixels where their draw order stayed: the longest run of
    // them still in their old order. The others are drawn again where they were and are.
    std::vector<int> tailOf, prev(order_.size(), -1);
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const auto at = std::lower_bound(tailOf.begin(), tailOf.end(), static_cast<int>(k),
                                         [&](int a, int) { return order_[a] < order_[k]; });
        if (at != tailOf.begin()) prev[k] = *(at - 1);
        if (at == tailOf.end()) tailOf.push_back(static_cast<int>(k));
        else *at = static_cast<int>(k);
    }
    std::vector<char> inOrder(order_.size(), 0);
    for (int k = tailOf.empty() ? -1 : tailOf.back(); k >= 0; k = prev[k]) inOrder[k] = 1;
    for (std::size_t k = 0; k < order_.size(); ++k) {
        if (inOrder[k]) continue;
        add(shownReach_[order_[k]]);
        add(nextReach_[keptNew[k]]);
    }
}

// Makes the rectangles safe to draw into alone: they do not overlap (nothing is drawn twice),
// and no part that a clip may draw otherwise crosses an edge of one; at most a few of them.
void SceneRenderer::growToExactEdges() {
    if (regions_.empty()) return;
    inexact_.clear();
    measured_.assign(calls_.size(), 0);
    const SDL_Rect screen{0, 0, static_cast<int>(width_), static_cast<int>(height_)};
    // The parts of the calls that reach a rectangle (the others cannot cross its edge).
    const auto measureReached = [&] {
        bool more = false;
        for (std::size_t c = 0; c < calls_.size(); ++c) {
            const Call& call = calls_[c];
            if (measured_[c]) continue;
            bool reached = false;
            for (const SDL_Rect& r : regions_) reached = reached || meets(call.reach, r);
            if (!reached) continue;
            measured_[c] = 1;
            const std::size_t from = inexact_.size();
            renderer_->measureGeometry(call.texture, vertices_.data() + call.vertexBegin,
                                       static_cast<int>(call.vertexEnd - call.vertexBegin),
                                       indices_.data() + call.indexBegin,
                                       static_cast<int>(call.indexEnd - call.indexBegin), inexact_);
            // Only the part a draw can touch: inside the screen and its mask.
            SDL_Rect area = screen;
            if (call.clip && !SDL_IntersectRect(&area, &*call.clip, &area)) area = SDL_Rect{0, 0, 0, 0};
            std::size_t keep = from;
            for (std::size_t k = from; k < inexact_.size(); ++k) {
                SDL_Rect cut;
                if (SDL_IntersectRect(&inexact_[k], &area, &cut)) inexact_[keep++] = cut;
            }
            inexact_.resize(keep);
            more = more || keep > from;
        }
        return more;
    };
    constexpr std::size_t kMostRegions = 16;
    constexpr int kMostRounds = 64;
    const auto inside = [](const SDL_Rect& in, const SDL_Rect& out) {
        return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
    };
    const auto area = [](const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; };
    // The pieces of b outside a (they overlap).
    const auto subtract = [](const SDL_Rect& b, const SDL_Rect& a, std::vector<SDL_Rect>& out) {
        SDL_Rect c;
        SDL_IntersectRect(&a, &b, &c);
        if (c.y > b.y) out.push_back({b.x, b.y, b.w, c.y - b.y});
        if (c.y + c.h < b.y + b.h) out.push_back({b.x, c.y + c.h, b.w, b.y + b.h - (c.y + c.h)});
        if (c.x > b.x) out.push_back({b.x, c.y, c.x - b.x, c.h});
        if (c.x + c.w < b.x + b.w) out.push_back({c.x + c.w, c.y, b.x + b.w - (c.x + c.w), c.h});
    };
    // The two rectangles whose union takes in least besides them.
    const auto leastWastefulPair = [&] {
        std::size_t bestA = 0, bestB = 1;
        long long best = 0;
        for (std::size_t a = 0; a < regions_.size(); ++a)
            for (std::size_t b = a + 1; b < regions_.size(); ++b) {
                const long long waste = area(unite(regions_[a], regions_[b])) - area(regions_[a]) - area(regions_[b]);
                if ((a == 0 && b == 1) || waste < best) best = waste, bestA = a, bestB = b;
            }
        return std::pair{bestA, bestB};
    };
    // Many small rectangles (the changed cells of a big board): the two that waste least
    // become one until few are left, before the work below, which costs the cube of their
    // number. Rectangles inside others or overlapping them go first (they waste nothing).
    // Very many are first gathered by where their centres lie on a 4 x 4 grid over the screen,
    // as the search for the best pair costs the cube of their number too.
    constexpr std::size_t kMostToPair = 64;
    if (regions_.size() > kMostToPair) {
        std::array<SDL_Rect, 16> tiles{};
        for (const SDL_Rect& r : regions_) {
            const int col = std::clamp(static_cast<int>((r.x + r.w / 2) * 4 / std::max(1, screen.w)), 0, 3);
            const int row = std::clamp(static_cast<int>((r.y + r.h / 2) * 4 / std::max(1, screen.h)), 0, 3);
            SDL_Rect& tile = tiles[static_cast<std::size_t>(row * 4 + col)];
            tile = unite(tile, r);
        }
        regions_.clear();
        for (const SDL_Rect& tile : tiles)
            if (tile.w > 0 && tile.h > 0) regions_.push_back(tile);
    }
    while (regions_.size() > kMostRegions) {
        const auto [bestA, bestB] = leastWastefulPair();
        regions_[bestA] = unite(regions_[bestA], regions_[bestB]);
        regions_[bestB] = regions_.back();
        regions_.pop_back();
    }
    std::vector<SDL_Rect> pieces;
    bool grew = true;
    for (int round = 0; grew; ++round) {
        if (round == kMostRounds) {
            // Should the rectangles not settle, the whole screen is one that surely does.
            regions_.assign(1, screen);
            return;
        }
        // No two rectangles overlap: the smaller of two that do loses the shared part. Too
        // many, the two that waste least become one, taking in what it then overlaps.
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t a = 0; a < regions_.size() && !changed; ++a)
                for (std::size_t b = a + 1; b < regions_.size() && !changed; ++b) {
                    if (!meets(regions_[a], regions_[b])) continue;
                    const std::size_t big = area(regions_[a]) >= area(regions_[b]) ? a : b, small = a + b - big;
                    pieces.clear();
                    if (!inside(regions_[small], regions_[big])) subtract(regions_[small], regions_[big], pieces);
                    regions_.erase(regions_.begin() + static_cast<long>(small));
                    regions_.insert(regions_.end(), pieces.begin(), pieces.end());
                    changed = true;
                }
            if (!changed && regions_.size() > kMostRegions) {
                const auto [bestA, bestB] = leastWastefulPair();
                SDL_Rect u = unite(regions_[bestA], regions_[bestB]);
                for (bool took = true; took;) {
                    took = false;
                    for (std::size_t k = 0; k < regions_.size(); ++k)
                        if (meets(regions_[k], u) && !inside(regions_[k], u)) {
                            u = unite(u, regions_[k]);
                            took = true;
                        }
                }
                regions_.erase(std::remove_if(regions_.begin(), regions_.end(),
                                              [&](const SDL_Rect& r) { return inside(r, u); }),
                               regions_.end());
                regions_.push_back(u);
                changed = true;
            }
        }
        // A part that may not be cut takes in every rectangle it reaches, as one.
        grew = measureReached();
        for (const SDL_Rect& part : inexact_) {
            bool cut = false;
            for (const SDL_Rect& r : regions_)
                if (meets(part, r) && !inside(part, r)) cut = true;
            if (!cut) continue;
            SDL_Rect u = part;
            for (const SDL_Rect& r : regions_)
                if (meets(part, r)) u = unite(u, r);
            regions_.erase(std::remove_if(regions_.begin(), regions_.end(),
                                          [&](const SDL_Rect& r) { return meets(part, r); }),
                           regions_.end());
            regions_.push_back(u);
            grew = true;
            break;  // the rectangles changed: make them disjoint again first
        }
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
        const Affine& m = worlds_[i];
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
    if (indices_.size() > batchIndex_) {
        Call call{batchTexture_, batchClip_, batchVertex_, vertices_.size(), batchIndex_, indices_.size(), {}};
        // Every pixel the call may touch, with a pixel to spare for rounding.
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (std::size_t k = call.vertexBegin; k < call.vertexEnd; ++k) {
            const SDL_FPoint p = vertices_[k].position;
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (x0 <= x1 && y0 <= y1) {
            constexpr float kBig = 1e6f;
            const int rx = static_cast<int>(std::floor(std::clamp(x0, -kBig, kBig))) - 2;
            const int ry = static_cast<int>(std::floor(std::clamp(y0, -kBig, kBig))) - 2;
            call.reach = SDL_Rect{rx, ry, static_cast<int>(std::ceil(std::clamp(x1, -kBig, kBig))) + 2 - rx,
                                  static_cast<int>(std::ceil(std::clamp(y1, -kBig, kBig))) + 2 - ry};
        }
        calls_.push_back(call);
    } else {
        vertices_.resize(batchVertex_);
    }
    batchVertex_ = vertices_.size();
    batchIndex_ = indices_.size();
}

void SceneRenderer::drawItem(const DrawItem& item, const Mesh& mesh, const Affine& world) {
    Graphic* g = item.graphic;
    if (item.alpha <= 0.0f) return;  // its mesh is kept current all the same: showing it costs no rebuild spike
    std::optional<SDL_Rect> clip;
    if (item.clip) {
        SDL_Rect r;
        if (!clipRect(*item.clip, height_, r)) return;
        clip = r;
    }
    if (mesh.indices.empty()) return;
    Texture* texture = g->mainTexture();
    if (texture != batchTexture_ || !sameClip(clip, batchClip_) || vertices_.size() - batchVertex_ > kBatchLimit) {
        flush();
        batchTexture_ = texture;
        batchClip_ = clip;
    }
    const Affine& toWorld = world;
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
        const int base = static_cast<int>(vertices_.size() - batchVertex_);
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
        const int base = static_cast<int>(vertices_.size() - batchVertex_);
        for (const UIVertex& vert : tri) push(vert.position.xy(), vert);
        indices_.push_back(base);
        indices_.push_back(base + 1);
        indices_.push_back(base + 2);
    }
}

}  // namespace runtime
