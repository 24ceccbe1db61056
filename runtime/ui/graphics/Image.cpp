/*
 * Builds the mesh of a sprite image: stretched whole, cut into nine parts, repeated as tiles, or
 * partly filled by a straight or turning edge. Setters store a value and mark the graphic dirty;
 * populateMesh later resolves a postponed sprite, fits the rectangle to the sprite's proportions
 * where asked, and hands over to the builder for the type. Cases a builder can't handle, such as a
 * missing sprite, fall back to the plain stretched quad. The sweeping fills clip the rectangle
 * against rays from a centre and emit the remaining polygon as a triangle fan.
 */
#include "runtime/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/core/GameObject.h"

namespace runtime {

namespace {

// Maps positions in the rectangle to texture coordinates of the sprite (or 0..1).
struct UvMap {
    Rect r;
    float u0, u1, vBottom, vTop;
    Vec2 at(Vec2 p) const {
        // A rectangle with no width or height maps to the lower or left edge instead of dividing
        // by zero.
        float tx = r.width != 0 ? (p.x - r.x) / r.width : 0.0f;
        float ty = r.height != 0 ? (p.y - r.y) / r.height : 0.0f;
        return {u0 + (u1 - u0) * tx, vBottom + (vTop - vBottom) * ty};
    }
};

UvMap uvMapFor(const Sprite* sprite, const Rect& r) {
    // Without a sprite the whole 0..1 range is used, with v = 1 at the bottom.
    if (!sprite) return {r, 0, 1, 1, 0};
    return {r, sprite->u0(), sprite->u1(), sprite->vBottom(), sprite->vTop()};
}

// Keeps the part of a convex polygon where f(p) >= 0 (f linear).
template <typename F>
std::vector<Vec2> clipPolygon(const std::vector<Vec2>& poly, F f) {
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float fa = f(a), fb = f(b);
        if (fa >= 0) out.push_back(a);
        // The edge crosses the line, so the crossing point is added. With fa = 3 and fb = -1, t is
        // 0.75, three quarters of the way from a to b. The divisor can't be zero here because the
        // two values lie on different sides of the test.
        if ((fa >= 0) != (fb >= 0)) {
            float t = fa / (fa - fb);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void addFan(MeshBuilder& b, const std::vector<Vec2>& poly, const UvMap& uv, const Color& color) {
    // Clipping may leave nothing or a sliver of one or two points, which has no area to draw. The
    // fan from the first vertex is valid because the clipped polygon stays convex.
    if (poly.size() < 3) return;
    int base = b.vertexCount();
    for (Vec2 p : poly) b.addVertex({p.x, p.y, 0}, color, uv.at(p));
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) b.addTriangle(base, base + i, base + i + 1);
}

}  // namespace

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    // A postponed path leaves sprite_ null, so setting null would look like no change; a pending
    // path therefore always counts as one. Clearing it also stops the old path from replacing the
    // new sprite later.
    const bool wasPending = !pendingSprite_.empty();
    pendingSprite_.clear();
    if (sprite_ == sprite && !wasPending) return;
    sprite_ = std::move(sprite);
    setAllDirty();
}

void Image::setSprite(std::string_view path) {
    // Loading is put off only for a non-empty path on an image that is not active in the
    // hierarchy, and only when the library allows it. Otherwise the sprite is loaded now and goes
    // through the overload above.
    if (path.empty() || (gameObject() && gameObject()->activeInHierarchy()) || !SpriteLibrary::instance().canLoadLater()) {
        setSprite(SpriteLibrary::instance().load(path));
        return;
    }
    pendingSprite_.assign(path);
    sprite_.reset();
    setAllDirty();
}

void Image::loadPending() const {
    if (pendingSprite_.empty()) return;
    const std::string path = std::move(pendingSprite_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly. This comes
    // before the load, so a load that throws is not repeated on the next call.
    pendingSprite_.clear();
    sprite_ = SpriteLibrary::instance().load(path);
}

void Image::setType(Type type) {
    type_ = type;
    setVerticesDirty();
}
void Image::setFillMethod(FillMethod method) {
    fillMethod_ = method;
    setVerticesDirty();
}
void Image::setFillOrigin(int origin) {
    fillOrigin_ = origin;
    setVerticesDirty();
}
void Image::setFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Compared after clamping, so setting 1.5 on an image that is already full causes no rebuild.
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    setVerticesDirty();
}
void Image::setFillClockwise(bool on) {
    fillClockwise_ = on;
    setVerticesDirty();
}
void Image::setFillCenter(bool on) {
    fillCenter_ = on;
    setVerticesDirty();
}
void Image::setPreserveAspect(bool on) {
    preserveAspect_ = on;
    setVerticesDirty();
}

void Image::setNativeSize() {
    // The size must come from the sprite last asked for, so a postponed one is loaded first.
    loadPending();
    if (!sprite_) return;
    rectTransform().setSizeDelta({sprite_->width(), sprite_->height()});
    setVerticesDirty();
}

void Image::populateMesh(MeshBuilder& b) {
    loadPending();
    Rect r = rectTransform().rect();
    // Sliced and tiled images ignore the aspect setting. The height checks keep both ratios free
    // of division by zero.
    if (preserveAspect_ && sprite_ && sprite_->height() > 0 && r.height > 0 && (type_ == Type::Simple || type_ == Type::Filled)) {
        float spriteRatio = sprite_->width() / sprite_->height();
        float rectRatio = r.width / r.height;
        Vec2 pivot = rectTransform().pivot();
        if (spriteRatio > rectRatio) {
            float h = r.width / spriteRatio;
            // The spare space is split by the pivot so the image stays in place around it. A 200 x
            // 100 sprite in a 100 x 100 rectangle gets height 50, and a pivot of 0.5 moves it up
            // by 25.
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    switch (type_) {
        case Type::Simple: simple(b, r); break;
        case Type::Sliced: sliced(b, r); break;
        case Type::Tiled: tiled(b, r); break;
        case Type::Filled: filled(b, r); break;
    }
}

void Image::simple(MeshBuilder& b, Rect r) {
    UvMap uv = uvMapFor(sprite_.get(), r);
    addRectQuad(b, r, color(), {uv.u0, uv.vBottom}, {uv.u1, uv.vTop});
}

void Image::sliced(MeshBuilder& b, Rect r) {
    if (!sprite_ || !sprite_->border().any()) {
        simple(b, r);
        return;
    }
    const SpriteBorder& border = sprite_->border();
    const Texture* tex = sprite_->texture();
    float left = border.left, right = border.right, bottom = border.bottom, top = border.top;
    // Borders wider than the rectangle shrink together so the edges still meet.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 become 20 each, leaving no middle column.
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // Texture cuts use the full borders, not the shrunken ones, so narrow corners show their whole
    // picture squeezed rather than cropped. Bottom is subtracted and top added because v grows
    // downwards.
    const float us[4] = {sprite_->u0(), sprite_->u0() + border.left / tw, sprite_->u1() - border.right / tw, sprite_->u1()};
    const float vs[4] = {sprite_->vBottom(), sprite_->vBottom() - border.bottom / th, sprite_->vTop() + border.top / th,
                         sprite_->vTop()};
    for (int ix = 0; ix < 3; ++ix) {
        for (int iy = 0; iy < 3; ++iy) {
            if (ix == 1 && iy == 1 && !fillCenter_) continue;
            // Parts with no area are skipped, such as the sides of a sprite that has no border
            // there.
            if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
            Rect part{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
            addRectQuad(b, part, color(), {us[ix], vs[iy]}, {us[ix + 1], vs[iy + 1]});
        }
    }
}

void Image::tiled(MeshBuilder& b, Rect r) {
    if (!sprite_ || sprite_->width() <= 0 || sprite_->height() <= 0) {
        simple(b, r);
        return;
    }
    const float tw = sprite_->width(), th = sprite_->height();
    // A pathological rectangle would make millions of tiles; beyond this it stretches.
    if ((r.width / tw) * (r.height / th) > 4096.0f) {
        simple(b, r);
        return;
    }
    for (float y = r.y; y < r.y + r.height; y += th) {
        // The last row and column are cut to what is left, and their texture range is cut by the
        // same share. For a width of 250 and tiles of 100, the third tile is 50 wide and shows the
        // left half of the sprite.
        float h = std::min(th, r.y + r.height - y);
        for (float x = r.x; x < r.x + r.width; x += tw) {
            float w = std::min(tw, r.x + r.width - x);
            float u1 = sprite_->u0() + (sprite_->u1() - sprite_->u0()) * (w / tw);
            float vTop = sprite_->vBottom() + (sprite_->vTop() - sprite_->vBottom()) * (h / th);
            addRectQuad(b, {x, y, w, h}, color(), {sprite_->u0(), sprite_->vBottom()}, {u1, vTop});
        }
    }
}

void Image::filled(MeshBuilder& b, Rect r) {
    if (fillAmount_ <= 0.0f) return;
    UvMap uv = uvMapFor(sprite_.get(), r);
    const float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            // A width of 200 at amount 0.25 gives a part 50 wide, at the left edge, or 150 further
            // right when the origin is 1.
            part.width = r.width * f;
            if (fillOrigin_ == 1) part.x = r.x + r.width - part.width;
        } else {
            part.height = r.height * f;
            if (fillOrigin_ == 1) part.y = r.y + r.height - part.height;
        }
        // Coordinates are taken at the part's corners within the full rectangle, so the fill
        // uncovers the picture instead of squeezing it.
        Vec2 lo = uv.at(part.min()), hi = uv.at(part.max());
        addRectQuad(b, part, color(), lo, hi);
        return;
    }
    // Sweeps: the centre of the sweep, the direction it starts from and its full angle.
    Vec2 centre;
    Vec2 start;
    float span = 0;
    const bool cw = fillClockwise_;
    // Wraps any origin into 0..3 to index the tables below; the second step is needed because %
    // keeps the sign in C++, so -1 becomes 3 and 5 becomes 1.
    const int o = ((fillOrigin_ % 4) + 4) % 4;
    if (fillMethod_ == FillMethod::Radial90) {
        // Origins run clockwise from the lower-left corner. For origin 0, a clockwise sweep starts
        // pointing up and ends pointing right, and a counter-clockwise one does the reverse.
        static const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Clockwise sweeps start along the edge that runs counter-clockwise of the corner.
        static const Vec2 cwStart[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        static const Vec2 ccwStart[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        centre = {r.x + r.width * corners[o].x, r.y + r.height * corners[o].y};
        start = cw ? cwStart[o] : ccwStart[o];
        span = std::numbers::pi_v<float> * 0.5f;
    } else if (fillMethod_ == FillMethod::Radial180) {
        static const Vec2 mids[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const Vec2 cwStart[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        centre = {r.x + r.width * mids[o].x, r.y + r.height * mids[o].y};
        // A half-turn sweep covers the same half-plane in both directions, so the
        // counter-clockwise one starts from the opposite end.
        start = cw ? cwStart[o] : -cwStart[o];
        span = std::numbers::pi_v<float>;
    } else {
        static const Vec2 dirs[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        centre = r.center();
        start = dirs[o];
        span = std::numbers::pi_v<float> * 2.0f;
    }
    const float total = span * f;
    const float sign = cw ? -1.0f : 1.0f;  // clockwise turns are negative in a y-up frame
    auto dir = [&](float t) { return rotate(start, sign * t); };
    std::vector<Vec2> rect = {r.min(), {r.x, r.y + r.height}, r.max(), {r.x + r.width, r.y}};
    // Two half-plane cuts describe a wedge only up to half a turn, so callers must keep bEnd - a
    // within pi.
    auto wedge = [&](float a, float bEnd) {
        Vec2 da = dir(a), db = dir(bEnd);
        // Points past the first ray in the sweep's turning sense, and not yet past the second.
        auto piece = clipPolygon(rect, [&](Vec2 p) { return sign * cross(da, p - centre); });
        piece = clipPolygon(piece, [&](Vec2 p) { return -sign * cross(db, p - centre); });
        addFan(b, piece, uv, color());
    };
    const float pi = std::numbers::pi_v<float>;
    // At a full turn the first and last rays coincide, so the whole rectangle is drawn directly as
    // one quad.
    if (total >= span - 1e-6f && fillMethod_ == FillMethod::Radial360) {
        addRectQuad(b, r, color(), {uv.u0, uv.vBottom}, {uv.u1, uv.vTop});
    } else if (total <= pi) {
        wedge(0, total);
    } else {
        // Split at pi to respect the wedge limit. A clockwise fill of 0.75 from the top draws the
        // right half first, then the lower-left quarter.
        wedge(0, pi);
        wedge(pi, total);
    }
}

}  // namespace runtime
