/*
 * Renders glyphs and shaped runs with SDL_ttf and packs them into one shared texture, caching
 * where each landed. On a cache miss the rendered surface goes to store(), which trims it to its
 * covered pixels, finds room through place() and blits it in. When there is no room, store() tries
 * grow() first and falls back on clear(). Both call the listeners, so a lookup can run listener
 * code before it returns. Pointers to cached entries last until the next clear().
 */
#include "runtime/assets/GlyphAtlas.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/log/Log.h"

namespace runtime {

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// SDL_ttf keeps direction and script on the font itself, so callers put the direction back to left
// to right afterwards; glyph() does not set one.
void prepareShaping(TTF_Font* font, Script script) {
    TTF_SetFontDirection(font, isRightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, scriptTag(script));
}

bool joinsArabic(char32_t c) { return scriptOf(c) == Script::Arabic && c != 0x060C && !(c >= 0x660 && c <= 0x669); }

// Bounding box of the pixels with any coverage; false for a blank picture.
bool coverage(SDL_Surface* s, int& x0, int& y0, int& x1, int& y1) {
    // The box starts inside out: the first covered pixel sets all four sides, and a blank picture
    // leaves x1 at -1.
    x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(s);
    return x1 >= 0;
}

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

const std::shared_ptr<Texture>& GlyphAtlas::texture() {
    if (!texture_) {
        texture_ = Texture::create(size_, size_, "glyph atlas");
        if (texture_) texture_->setSmooth(false);
    }
    return texture_;
}

int GlyphAtlas::addRebuildListener(std::function<void()> listener) {
    int id = nextListener_++;
    listeners_[id] = std::move(listener);
    return id;
}

void GlyphAtlas::removeRebuildListener(int id) { listeners_.erase(id); }

void GlyphAtlas::clear() {
    glyphs_.clear();
    runs_.clear();
    edges_.clear();
    shelfX_ = shelfY_ = 1;
    shelfH_ = 0;
    ++generation_;
    if (texture_) {
        SDL_FillRect(texture_->surface(), nullptr, 0);
        texture_->markDirty();
    }
    // Copy: a listener may remove itself.
    auto listeners = listeners_;
    // Called last, with maps, shelves and pixels already reset, because a listener may ask for
    // glyphs straight away.
    for (auto& [id, listener] : listeners) listener();
}

bool GlyphAtlas::grow() {
    if (size_ >= kSize) return false;
    const int side = std::min(kSize, size_ * 2);
    auto bigger = Texture::create(side, side, "glyph atlas");
    if (!bigger) return false;
    logInfo("glyph atlas grown to {} x {} after {} entries", side, side, glyphCount());
    bigger->setSmooth(false);
    if (texture_) {
        SDL_Surface* old = texture_->surface();
        SDL_SetSurfaceBlendMode(old, SDL_BLENDMODE_NONE);
        // The old picture keeps the top left corner, so stored x and y stay right; only
        // coordinates divided by the side change.
        SDL_Rect where{0, 0, old->w, old->h};
        SDL_BlitSurface(old, nullptr, bigger->surface(), &where);
    }
    bigger->markDirty();
    if (texture_) outgrown_.push_back(texture_);
    texture_ = std::move(bigger);
    size_ = side;
    ++generation_;
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) listener();
    return true;
}

// Shelf packing: pictures go left to right on a shelf as high as its tallest one, a pixel apart.
// With size_ 512 and shelfX_ 480, a picture 40 wide would need 521, so it opens a new shelf at x
// 1, shelfH_ + 1 further down. x and y are set only on success.
bool GlyphAtlas::place(int w, int h, int& x, int& y) {
    if (w + 2 > size_ || h + 2 > size_) return false;
    // The current shelf runs on across a grown texture; a new one starts below.
    if (shelfX_ + w + 1 > size_) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 1;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > size_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

bool GlyphAtlas::store(SDL_Surface* rendered, int penX, int ascent, AtlasGlyph& out) {
    int x0, y0, x1, y1;
    if (!coverage(rendered, x0, y0, x1, y1)) {
        out.w = out.h = 0;
        return true;
    }
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    int ax, ay;
    bool placed = place(w, h, ax, ay);
    while (!placed && grow()) placed = place(w, h, ax, ay);
    if (!placed) {
        // Set while clear() runs the listeners: a glyph request from one of them that finds no
        // room fails here instead of emptying the atlas again.
        if (rebuilding_) return false;
        // Full: start again from empty. Pictures stored so far are gone; the texts that used
        // them rebuild on the listeners' notice.
        logInfo("glyph atlas full after {} entries; rebuilding", glyphCount());
        rebuilding_ = true;
        clear();
        rebuilding_ = false;
        if (!place(w, h, ax, ay)) return false;
    }
    SDL_Rect src{x0, y0, w, h};
    SDL_Rect dst{ax, ay, w, h};
    SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(rendered, &src, texture()->surface(), &dst);
    texture_->markDirty(ax, ay, w, h);
    out.x = ax;
    out.y = ay;
    out.w = w;
    out.h = h;
    // With an ascent of 20 and the first covered row at 5, top is -15: fifteen pixels above the
    // baseline.
    out.left = x0 - penX;
    out.top = y0 - ascent;
    return true;
}

const AtlasGlyph* GlyphAtlas::glyph(FontFace& face, int pixelSize, int synth, char32_t ch) {
    GlyphKey key{face.id(), pixelSize, synth, ch};
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    TTF_Font* font = face.at(pixelSize, synth);
    if (!font) return nullptr;
    texture();
    AtlasGlyph g;
    int minx = 0, maxx, miny, maxy;
    TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &g.advance);
    if (ch == ' ' || ch == 0x3000 || ch == '\t' || ch == 0xA0) {
        return &glyphs_.emplace(key, g).first->second;
    }
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, ch, kWhite);
    if (!rendered) {
        // Cached without a picture, so a glyph that cannot be rendered is not tried again until
        // the next clear().
        return &glyphs_.emplace(key, g).first->second;
    }
    // A negative minx means ink left of the pen: with minx -2 the pen is at column 2, and ink from
    // column 0 gives left -2.
    bool ok = store(rendered, std::max(0, -minx), TTF_FontAscent(font), g);
    SDL_FreeSurface(rendered);
    if (!ok) {
        logError("glyph U+{:04X} at {} px does not fit the glyph atlas", static_cast<unsigned>(ch), pixelSize);
        return nullptr;
    }
    // Inserted only after store(), whose clear() would wipe an entry added earlier.
    return &glyphs_.emplace(key, g).first->second;
}

// Each inner edge is the measured width of the text before it, so kerning and shaping count:
// prefixes of 10 and 18 in a run of 25 give 0, 10, 18, 25. Without a font the edges are all zero,
// and that result is cached too.
const std::vector<int>& GlyphAtlas::runEdges(FontFace& face, int pixelSize, int synth, std::u32string_view text,
                                             Script script) {
    RunKey key{face.id(), pixelSize, synth, std::u32string(text)};
    auto it = edges_.find(key);
    if (it != edges_.end()) return it->second;
    std::vector<int> edges(text.size() + 1, 0);
    TTF_Font* font = face.at(pixelSize, synth);
    if (font) {
        prepareShaping(font, script);
        int total = 0, h = 0;
        std::string full = encodeUtf8(text);
        TTF_SizeUTF8(font, full.c_str(), &total, &h);
        std::string prefix;
        int last = 0;
        for (std::size_t i = 1; i < text.size(); ++i) {
            appendUtf8(prefix, text[i - 1]);
            std::string measured = prefix;
            // The zero-width joiner keeps the last letter in its joined form, as it is drawn
            // inside the whole word, so its measured width matches the picture.
            if (script == Script::Arabic && joinsArabic(text[i - 1]) && joinsArabic(text[i])) {
                appendUtf8(measured, 0x200D);
            }
            int w = 0;
            TTF_SizeUTF8(font, measured.c_str(), &w, &h);
            // Shaping can make a longer prefix measure narrower; after an edge of 18, a width of
            // 17 gives 18 again. This keeps the edges non-decreasing and within total.
            last = std::clamp(w, last, total);
            edges[i] = last;
        }
        edges[text.size()] = total;
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    }
    return edges_.emplace(std::move(key), std::move(edges)).first->second;
}

const AtlasRun* GlyphAtlas::run(FontFace& face, int pixelSize, int synth, std::u32string_view text, Script script) {
    RunKey key{face.id(), pixelSize, synth, std::u32string(text)};
    auto it = runs_.find(key);
    if (it != runs_.end()) return &it->second;
    TTF_Font* font = face.at(pixelSize, synth);
    if (!font || text.empty()) return nullptr;
    texture();
    AtlasRun r;
    // A copy, so a clear() inside store(), which empties edges_, leaves this run's edges intact.
    r.edges = runEdges(face, pixelSize, synth, text, script);
    r.picture.advance = r.edges.back();
    // Needed even after runEdges(), which either restores left to right before returning or, on a
    // cached result, does not touch the font.
    prepareShaping(font, script);
    std::string utf8 = encodeUtf8(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), kWhite);
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    if (!rendered) return &runs_.emplace(std::move(key), std::move(r)).first->second;
    bool ok = store(rendered, 0, TTF_FontAscent(font), r.picture);
    SDL_FreeSurface(rendered);
    if (!ok) {
        logError("a run of {} characters at {} px does not fit the glyph atlas", text.size(), pixelSize);
        return nullptr;
    }
    return &runs_.emplace(std::move(key), std::move(r)).first->second;
}

}  // namespace runtime
