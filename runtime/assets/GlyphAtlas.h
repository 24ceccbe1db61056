#pragma once
// One texture holding every glyph drawn so far, for all fonts and sizes, so that a text is a
// single mesh on a single texture. Letters of simple scripts are stored one by one; runs of
// scripts that need shaping (Arabic joining, Thai marks) are stored as whole shaped pictures
// together with where each character falls in them.
//
// The texture starts small (most screens need a few hundred glyphs) and doubles its side when
// a glyph no longer fits, keeping every picture where it was; at its largest, when full, it is
// emptied and rebuilt from what is asked next. Listeners hear of both (texts rebuild their
// meshes, whose texture coordinates depend on the side; effects that cache glyph rectangles
// refresh).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "runtime/assets/FontLibrary.h"
#include "runtime/render/Texture.h"

namespace runtime {

// Offsets are pixels from the pen position on the baseline, y growing downwards.
struct AtlasGlyph {
    int x = 0, y = 0, w = 0, h = 0;  // place in the atlas; w or h 0 for blank glyphs
    int left = 0;                     // picture's left edge minus the pen's x
    int top = 0;                      // picture's top minus the baseline (negative above it)
    int advance = 0;
};

// A shaped run: its picture and, per character in text order, the span [edge[i], edge[i+1])
// of the run's width that the character covers (right to left runs count from the right).
struct AtlasRun {
    AtlasGlyph picture;          // advance = width of the whole run
    std::vector<int> edges;      // size = characters + 1, non-decreasing, 0 .. advance
};

class GlyphAtlas {
public:
    static GlyphAtlas& instance();
    static constexpr int kFirstSize = 512;
    static constexpr int kSize = 2048;  // the largest side

    // The texture's side now, kFirstSize .. kSize.
    int size() const { return size_; }

    const std::shared_ptr<Texture>& texture();
    // Null when the glyph cannot be drawn (no face) or does not fit even an empty atlas.
    const AtlasGlyph* glyph(FontFace& face, int pixelSize, int synth, char32_t ch);
    // Measures a run without storing its picture (line breaking and best fit measure often).
    const std::vector<int>& runEdges(FontFace& face, int pixelSize, int synth, std::u32string_view text,
                                     Script script);
    const AtlasRun* run(FontFace& face, int pixelSize, int synth, std::u32string_view text, Script script);

    // Grows by one each time the atlas is emptied.
    unsigned generation() const { return generation_; }
    int addRebuildListener(std::function<void()> listener);
    void removeRebuildListener(int id);
    // Empties the atlas and tells the listeners.
    void clear();
    int glyphCount() const { return static_cast<int>(glyphs_.size() + runs_.size()); }

private:
    GlyphAtlas() = default;
    bool place(int w, int h, int& x, int& y);
    bool grow();
    bool store(SDL_Surface* rendered, int penX, int ascent, AtlasGlyph& out);

    std::shared_ptr<Texture> texture_;
    // Textures outgrown: kept, so that nothing holding one from the frame before it grew is
    // left with a freed picture (at most two, 1.25 MB together).
    std::vector<std::shared_ptr<Texture>> outgrown_;
    unsigned generation_ = 1;
    int size_ = kFirstSize;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    using GlyphKey = std::tuple<int, int, int, char32_t>;
    using RunKey = std::tuple<int, int, int, std::u32string>;
    std::map<GlyphKey, AtlasGlyph> glyphs_;
    std::map<RunKey, AtlasRun> runs_;
    std::map<RunKey, std::vector<int>> edges_;
    std::map<int, std::function<void()>> listeners_;
    int nextListener_ = 1;
    bool rebuilding_ = false;
};

}  // namespace runtime
