#include "runtime/ui/graphics/TextGenerator.h"

// Sections:
//   1. Markup        characters with their style, colour and size
//   2. Measuring     faces, shaped words and advances
//   3. Lines         greedy filling at the places the line breaking rules allow
//   4. Placing       right-to-left runs, alignment, quads

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "runtime/assets/GlyphAtlas.h"
#include "runtime/assets/Script.h"
#include "runtime/ui/graphics/LineBreaks.h"

namespace runtime {

namespace {

// ---- 1. Markup ----

struct StyledChar {
    char32_t ch;
    bool bold;
    bool italic;
    std::optional<Color> color;
    int size;  // 0: the text's size
};

std::u32string lower(std::u32string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    return s;
}

std::vector<StyledChar> parseMarkup(const std::u32string& s, bool rich) {
    std::vector<StyledChar> out;
    out.reserve(s.size());
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (rich && s[i] == '<') {
            std::size_t close = s.find('>', i + 1);
            std::size_t nextOpen = s.find('<', i + 1);
            if (close != std::u32string::npos && close - i <= 64 && (nextOpen == std::u32string::npos || nextOpen > close)) {
                std::u32string tag = s.substr(i + 1, close - i - 1);
                std::u32string low = lower(tag);
                bool consumed = true;
                if (low == U"b") ++bold;
                else if (low == U"i") ++italic;
                else if (low == U"/b" && bold > 0) --bold;
                else if (low == U"/i" && italic > 0) --italic;
                else if (low == U"/color" && !colors.empty()) colors.pop_back();
                else if (low == U"/size" && !sizes.empty()) sizes.pop_back();
                else if (low.rfind(U"color=", 0) == 0) {
                    std::string value = encodeUtf8(tag.substr(6));
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    if (auto c = parseHtmlColor(value)) colors.push_back(*c);
                    else consumed = false;
                } else if (low.rfind(U"size=", 0) == 0) {
                    std::string value = encodeUtf8(tag.substr(5));
                    int n = 0;
                    bool ok = !value.empty() && value.size() < 5 &&
                              std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
                    if (ok) n = std::stoi(value);
                    if (ok && n > 0) sizes.push_back(n);
                    else consumed = false;
                } else {
                    consumed = false;
                }
                if (consumed) {
                    i = close;
                    continue;
                }
            }
        }
        if (s[i] == '\r') continue;
        out.push_back({s[i], bold > 0, italic > 0, colors.empty() ? std::nullopt : std::optional<Color>(colors.back()),
                       sizes.empty() ? 0 : sizes.back()});
    }
    return out;
}

// ---- 2. Measuring ----

struct LaidChar {
    StyledChar sc;
    int px = 0;
    FaceChoice face;
    Script script = Script::Common;
    int advance = 0;
    float x = 0;  // from the line's left edge, pixels
};

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

bool shapedChar(const LaidChar& c) { return needsShaping(c.script) && !isSpace(c.sc.ch) && c.sc.ch != '\n'; }

constexpr int kMaxShapedWord = 48;

// Marks that sit on the letter before them (Thai vowels and tones above and below, Arabic
// vowel signs, Devanagari signs, general combining marks).
bool combiningMark(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
           (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x0900 && c <= 0x0903) ||
           (c >= 0x093A && c <= 0x094F) || (c >= 0x0300 && c <= 0x036F) || (c >= 0x0591 && c <= 0x05C7);
}

// A word drawn as one shaped picture, or a single character.
struct Unit {
    int begin, end;  // characters [begin, end)
    bool shaped;
};

std::vector<Unit> buildUnits(const std::vector<LaidChar>& chars, int begin, int end) {
    std::vector<Unit> units;
    int i = begin;
    while (i < end) {
        if (!shapedChar(chars[i])) {
            units.push_back({i, i + 1, false});
            ++i;
            continue;
        }
        int j = i + 1;
        // Shaping measures every prefix of a word; a text without spaces (Thai) would make that
        // quadratic in its length, so very long words are shaped in pieces, cut before a letter.
        while (j < end && !(j - i >= kMaxShapedWord && !combiningMark(chars[j].sc.ch)) && shapedChar(chars[j]) &&
               chars[j].face.face == chars[i].face.face &&
               chars[j].face.synth == chars[i].face.synth && chars[j].px == chars[i].px &&
               chars[j].script == chars[i].script && chars[j].sc.color == chars[i].sc.color) {
            ++j;
        }
        units.push_back({i, j, true});
        i = j;
    }
    return units;
}

std::u32string unitText(const std::vector<LaidChar>& chars, const Unit& u) {
    std::u32string t;
    for (int k = u.begin; k < u.end; ++k) t.push_back(chars[k].sc.ch);
    return t;
}

void measureUnits(std::vector<LaidChar>& chars, const std::vector<Unit>& units) {
    GlyphAtlas& atlas = GlyphAtlas::instance();
    for (const Unit& u : units) {
        LaidChar& first = chars[u.begin];
        if (!first.face.face) {
            for (int k = u.begin; k < u.end; ++k) chars[k].advance = 0;
            continue;
        }
        if (u.shaped) {
            const auto& edges = atlas.runEdges(*first.face.face, first.px, first.face.synth, unitText(chars, u), first.script);
            for (int k = u.begin; k < u.end; ++k) chars[k].advance = edges[k - u.begin + 1] - edges[k - u.begin];
        } else if (first.sc.ch == '\n') {
            first.advance = 0;
        } else if (first.sc.ch == '\t') {
            first.advance = 4 * first.face.face->advance(first.px, first.face.synth, ' ');
        } else {
            first.advance = first.face.face->advance(first.px, first.face.synth, first.sc.ch);
        }
    }
}

// ---- 3. Lines ----

struct Line {
    int begin, end;  // characters, the line feed excluded
    std::vector<Unit> units;
    float width = 0;     // without trailing blanks
    float trailing = 0;  // width of the trailing blanks
};

// The places lines may end, asked of the line breaking rules only for a text that needs them
// (most labels fit on their line, and best fit lays a text out many times).
class LazyBreaks {
public:
    explicit LazyBreaks(const std::vector<StyledChar>& styled) : styled_(&styled) {}
    const std::vector<LineBreak>& get() {
        if (!done_) {
            std::u32string text;
            text.reserve(styled_->size());
            for (const StyledChar& c : *styled_) text.push_back(c.ch);
            breaks_ = lineBreaks(text, FontLibrary::instance().language());
            done_ = true;
        }
        return breaks_;
    }

private:
    const std::vector<StyledChar>* styled_;
    std::vector<LineBreak> breaks_;
    bool done_ = false;
};

bool paragraphOverflows(const std::vector<LaidChar>& chars, float maxWidth) {
    float width = 0;
    for (const LaidChar& c : chars) {
        if (c.sc.ch == '\n') {
            width = 0;
            continue;
        }
        if (!isSpace(c.sc.ch) && (width += c.advance) > maxWidth + 0.5f) return true;
        if (isSpace(c.sc.ch)) width += c.advance;
    }
    return false;
}

// Whether a line may end there: inside a Japanese phrase too, so that a line fills to the
// width rather than ending before the first phrase that does not fit whole.
bool mayEnd(LineBreak b) { return b != LineBreak::None; }

std::vector<Line> breakLines(std::vector<LaidChar>& chars, bool wrap, float maxWidth, LazyBreaks& lazy, bool& brokeWord) {
    brokeWord = false;
    std::vector<Line> lines;
    const int n = static_cast<int>(chars.size());
    static const std::vector<LineBreak> none;
    const std::vector<LineBreak>& breaks = wrap && paragraphOverflows(chars, maxWidth) ? lazy.get() : none;
    auto breakAt = [&](int k) { return k < static_cast<int>(breaks.size()) ? breaks[k] : LineBreak::Allowed; };
    int start = 0;
    float width = 0;
    int lastBreak = -1;
    bool endedInPhrase = false;  // the line before this one ended inside a phrase
    // A paragraph's last line [start, end) that is only the tail of a phrase cut by the line
    // before ("デイリーチャレン" / "ジ") reads like a cut word: best fit would rather shrink.
    auto checkTail = [&](int end) {
        if (!endedInPhrase) return;
        bool phraseEnds = false;
        for (int k = start; k + 1 < end; ++k)
            if (breakAt(k) == LineBreak::Allowed) phraseEnds = true;
        if (!phraseEnds) brokeWord = true;
    };
    for (int i = 0; i < n; ++i) {
        if (chars[i].sc.ch == '\n') {
            checkTail(i);
            lines.push_back({start, i, {}, 0, 0});
            start = i + 1;
            width = 0;
            lastBreak = -1;
            endedInPhrase = false;
            continue;
        }
        width += chars[i].advance;
        if (wrap && width > maxWidth + 0.5f && i > start && !isSpace(chars[i].sc.ch)) {
            // The last place the rules allow on this line; mid-word only when the word alone
            // is wider than the line.
            int end = lastBreak >= start ? lastBreak + 1 : i;
            if (end <= start) end = i;
            if (lastBreak < start) brokeWord = true;
            endedInPhrase = lastBreak >= start && breakAt(lastBreak) == LineBreak::InsidePhrase;
            lines.push_back({start, end, {}, 0, 0});
            start = end;
            width = 0;
            for (int k = start; k <= i; ++k) width += chars[k].advance;
            lastBreak = -1;
            for (int k = start; k < i; ++k)
                if (mayEnd(breakAt(k))) lastBreak = k;
        }
        if (mayEnd(breakAt(i))) lastBreak = i;
    }
    checkTail(n);
    lines.push_back({start, n, {}, 0, 0});
    for (Line& line : lines) {
        line.units = buildUnits(chars, line.begin, line.end);
        measureUnits(chars, line.units);  // words cut by a break are shaped as their parts
        float w = 0;
        for (int k = line.begin; k < line.end; ++k) w += chars[k].advance;
        float trailing = 0;
        for (int k = line.end - 1; k >= line.begin && isSpace(chars[k].sc.ch); --k) trailing += chars[k].advance;
        line.width = w - trailing;
        line.trailing = trailing;
    }
    return lines;
}

struct Layout {
    std::vector<LaidChar> chars;
    std::vector<Line> lines;
    FontMetrics metrics;
    float lineHeight = 0;
    float blockHeight = 0;
    float maxWidth = 0;
    bool rtl = false;
    bool brokeWord = false;  // a line had to end inside a word, or a phrase's tail stands alone
};

Layout layOut(const std::vector<StyledChar>& styled, const TextSettings& s, int fontSize, bool wrap, LazyBreaks& breaks) {
    Layout L;
    Font& font = FontLibrary::instance().font(s.font);
    const float scale = s.scale > 0 ? s.scale : 1.0f;
    const int basePx = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    L.chars.reserve(styled.size());
    bool directionKnown = false;
    for (const StyledChar& sc : styled) {
        LaidChar c;
        c.sc = sc;
        c.px = sc.size > 0 ? std::max(1, static_cast<int>(std::lround(sc.size * scale))) : basePx;
        bool bold = sc.bold || isBold(s.style), italic = sc.italic || isItalic(s.style);
        FontStyle style = bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
                               : (italic ? FontStyle::Italic : FontStyle::Normal);
        c.face = font.faceFor(sc.ch == '\n' || sc.ch == '\t' ? U' ' : sc.ch, style);
        c.script = scriptOf(sc.ch);
        if (!directionKnown && c.script != Script::Common) {
            L.rtl = isRightToLeft(c.script);
            directionKnown = true;
        }
        L.chars.push_back(c);
    }
    measureUnits(L.chars, buildUnits(L.chars, 0, static_cast<int>(L.chars.size())));
    L.lines = breakLines(L.chars, wrap, s.rect.width * scale, breaks, L.brokeWord);
    L.metrics = font.metrics(basePx);
    L.lineHeight = L.metrics.lineSkip * s.lineSpacing;
    L.blockHeight = (L.lines.size() - 1) * L.lineHeight + L.metrics.ascent + L.metrics.descent;
    for (const Line& line : L.lines) L.maxWidth = std::max(L.maxWidth, line.width);
    return L;
}

// ---- 4. Placing ----

enum class Dir { L, R, N };

Dir unitDir(const std::vector<LaidChar>& chars, const Unit& u) {
    const LaidChar& c = chars[u.begin];
    if (isRightToLeft(c.script)) return Dir::R;
    if (c.script != Script::Common) return Dir::L;
    if (c.sc.ch >= '0' && c.sc.ch <= '9') return Dir::L;  // numbers read left to right everywhere
    return Dir::N;
}

// The bracket a paired character is drawn as inside right-to-left text, where an opening
// bracket faces the other way; any other character stays itself.
char32_t mirroredInRightToLeft(char32_t c) {
    switch (c) {
        case U'(': return U')';
        case U')': return U'(';
        case U'[': return U']';
        case U']': return U'[';
        case U'{': return U'}';
        case U'}': return U'{';
        case U'<': return U'>';
        case U'>': return U'<';
        case U'\u00AB': return U'\u00BB';
        case U'\u00BB': return U'\u00AB';
        case U'\u2039': return U'\u203A';
        case U'\u203A': return U'\u2039';
        default: return c;
    }
}

// Units of a line in the order they appear from left to right; `rightToLeft` tells for each
// unit whether it reads right to left once the neutrals (spaces, brackets) have taken a side.
std::vector<int> visualOrder(const std::vector<LaidChar>& chars, const std::vector<Unit>& units, bool rtl,
                             std::vector<bool>& rightToLeft) {
    const int n = static_cast<int>(units.size());
    std::vector<Dir> dirs(n);
    for (int i = 0; i < n; ++i) dirs[i] = unitDir(chars, units[i]);
    // A neutral between two runs of one direction takes it; otherwise the paragraph's.
    for (int i = 0; i < n; ++i) {
        if (dirs[i] != Dir::N) continue;
        int j = i;
        while (j < n && dirs[j] == Dir::N) ++j;
        Dir before = i > 0 ? dirs[i - 1] : (rtl ? Dir::R : Dir::L);
        Dir after = j < n ? dirs[j] : (rtl ? Dir::R : Dir::L);
        Dir d = before == after ? before : (rtl ? Dir::R : Dir::L);
        for (int k = i; k < j; ++k) dirs[k] = d;
        i = j - 1;
    }
    rightToLeft.assign(n, false);
    for (int i = 0; i < n; ++i) rightToLeft[i] = dirs[i] == Dir::R;
    std::vector<std::vector<int>> runs;
    for (int i = 0; i < n; ++i) {
        if (runs.empty() || dirs[i] != dirs[runs.back().front()]) runs.push_back({});
        runs.back().push_back(i);
    }
    for (auto& run : runs)
        if (dirs[run.front()] == Dir::R) std::reverse(run.begin(), run.end());
    if (rtl) std::reverse(runs.begin(), runs.end());
    std::vector<int> order;
    order.reserve(n);
    for (auto& run : runs) order.insert(order.end(), run.begin(), run.end());
    return order;
}

struct QuadOut {
    float x0, y0, x1, y1;  // pixels, y down, from the block's top-left
    float u0, v0, u1, v1;  // v0 at y0
};

}  // namespace

std::string stripMarkup(const std::string& text) {
    std::u32string out;
    for (const StyledChar& c : parseMarkup(decodeUtf8(text), true)) out.push_back(c.ch);
    return encodeUtf8(out);
}

bool TextGenerator::populate(const std::string& text, const TextSettings& s, MeshBuilder& builder) {
    builder.clear();
    GlyphAtlas& atlas = GlyphAtlas::instance();
    const unsigned generation = atlas.generation();
    const auto styled = parseMarkup(decodeUtf8(text), s.richText);
    const float scale = s.scale > 0 ? s.scale : 1.0f;
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float rectW = s.rect.width * scale, rectH = s.rect.height * scale;

    LazyBreaks breaks(styled);
    int size = s.fontSize;
    Layout L;
    if (s.bestFit) {
        // The largest size whose layout fits the rectangle without ending a line inside a word
        // (a lone last syllable reads worse than a slightly smaller text); failing that, the
        // largest that fits at all; the smallest when none does.
        const int low = std::max(1, std::min(s.minSize, s.maxSize)), high = std::max(s.minSize, s.maxSize);
        auto search = [&](bool wholeWords) {
            int lo = low, hi = high, best = 0;
            while (lo <= hi) {
                int mid = (lo + hi) / 2;
                Layout trial = layOut(styled, s, mid, wrap, breaks);
                bool fits = trial.blockHeight <= rectH + 0.5f && trial.maxWidth <= rectW + 0.5f &&
                            !(wholeWords && trial.brokeWord);
                if (fits) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            return best;
        };
        size = wrap ? search(true) : 0;
        if (size == 0) size = search(false);
        if (size == 0) size = low;
    }
    L = layOut(styled, s, size, wrap, breaks);
    sizeUsed_ = size;

    // Lines kept: with truncation, those that end inside the rectangle.
    int keep = static_cast<int>(L.lines.size());
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        keep = 0;
        for (std::size_t i = 0; i < L.lines.size(); ++i) {
            float bottom = i * L.lineHeight + L.metrics.ascent + L.metrics.descent;
            if (bottom > rectH + 0.5f) break;
            keep = static_cast<int>(i) + 1;
        }
    }
    lines_ = keep;
    lineTexts_.clear();
    for (int li = 0; li < keep; ++li) {
        std::u32string line;
        for (int k = L.lines[li].begin; k < L.lines[li].end; ++k) line.push_back(L.chars[k].sc.ch);
        lineTexts_.push_back(encodeUtf8(line));
    }
    const float keptHeight = keep > 0 ? (keep - 1) * L.lineHeight + L.metrics.ascent + L.metrics.descent : 0.0f;
    const int a = static_cast<int>(s.alignment);
    const int column = a % 3, row = a / 3;
    // Every line starts and sits on whole pixels from the rectangle's top-left corner, so that
    // once that corner is put on a pixel (see Graphic::pixelGrid) each glyph's texels meet the
    // screen's pixels one to one.
    float top = 0;  // pixels from the rectangle's top to the block's top
    if (row == 1) top = std::round((rectH - keptHeight) * 0.5f);
    else if (row == 2) top = std::round(rectH - keptHeight);

    const float atlasSize = static_cast<float>(atlas.size());
    std::vector<QuadOut> quads(L.chars.size(), QuadOut{0, 0, 0, 0, 0, 0, 0, 0});
    std::vector<bool> placed(L.chars.size(), false);
    for (int li = 0; li < keep; ++li) {
        Line& line = L.lines[li];
        const float baseline = std::round(top + li * L.lineHeight + L.metrics.ascent);
        float offset = 0;
        if (column == 1) offset = std::round((rectW - line.width) * 0.5f);
        else if (column == 2) offset = std::round(rectW - line.width);
        if (L.rtl) offset -= line.trailing;  // trailing blanks of a right-to-left line sit at its left
        float pen = offset;
        std::vector<bool> rightToLeft;
        const std::vector<int> order = visualOrder(L.chars, line.units, L.rtl, rightToLeft);
        for (int ui : order) {
            const Unit& u = line.units[ui];
            LaidChar& first = L.chars[u.begin];
            float unitWidth = 0;
            for (int k = u.begin; k < u.end; ++k) unitWidth += L.chars[k].advance;
            if (!u.shaped) {
                QuadOut q{pen, baseline, pen, baseline, 0, 0, 0, 0};
                const char32_t drawn = rightToLeft[ui] ? mirroredInRightToLeft(first.sc.ch) : first.sc.ch;
                if (first.face.face && !isSpace(first.sc.ch)) {
                    if (const AtlasGlyph* g = atlas.glyph(*first.face.face, first.px, first.face.synth, drawn);
                        g && g->w > 0) {
                        AtlasGlyph copy = *g;
                        q = {pen + copy.left, baseline + copy.top, pen + copy.left + copy.w, baseline + copy.top + copy.h,
                             copy.x / atlasSize, copy.y / atlasSize, (copy.x + copy.w) / atlasSize,
                             (copy.y + copy.h) / atlasSize};
                    }
                }
                quads[u.begin] = q;
                placed[u.begin] = true;
            } else {
                std::u32string word = unitText(L.chars, u);
                const AtlasRun* r = first.face.face ? atlas.run(*first.face.face, first.px, first.face.synth, word, first.script)
                                                    : nullptr;
                AtlasGlyph pic = r ? r->picture : AtlasGlyph{};
                std::vector<int> edges = r ? r->edges : std::vector<int>(word.size() + 1, 0);
                const bool rtlWord = isRightToLeft(first.script);
                const float W = static_cast<float>(edges.back());
                const int count = static_cast<int>(word.size());
                for (int k = 0; k < count; ++k) {
                    float s0 = rtlWord ? W - edges[k + 1] : static_cast<float>(edges[k]);
                    float s1 = rtlWord ? W - edges[k] : static_cast<float>(edges[k + 1]);
                    // The outermost slices take the ink that reaches past the advance.
                    bool leftmost = rtlWord ? k == count - 1 : k == 0;
                    bool rightmost = rtlWord ? k == 0 : k == count - 1;
                    if (leftmost) s0 = std::min<float>(s0, static_cast<float>(pic.left));
                    if (rightmost) s1 = std::max<float>(s1, static_cast<float>(pic.left + pic.w));
                    float a0 = std::max<float>(s0, static_cast<float>(pic.left));
                    float a1 = std::min<float>(s1, static_cast<float>(pic.left + pic.w));
                    QuadOut q{pen + s0, baseline, pen + s0, baseline, 0, 0, 0, 0};
                    if (pic.w > 0 && a1 > a0) {
                        float ux0 = pic.x + (a0 - pic.left), ux1 = pic.x + (a1 - pic.left);
                        q = {pen + a0, baseline + pic.top, pen + a1, baseline + pic.top + pic.h, ux0 / atlasSize,
                             pic.y / atlasSize, ux1 / atlasSize, (pic.y + pic.h) / atlasSize};
                    }
                    quads[u.begin + k] = q;
                    placed[u.begin + k] = true;
                }
            }
            pen += unitWidth;
        }
    }

    // Quads in text order, converted to local units (y up).
    const float left = s.rect.x, rectTop = s.rect.y + s.rect.height;
    for (std::size_t i = 0; i < L.chars.size(); ++i) {
        if (!placed[i]) continue;
        const LaidChar& c = L.chars[i];
        Color color = s.color;
        if (c.sc.color) color = c.sc.color->withAlpha(c.sc.color->a * s.color.a);
        const QuadOut& q = quads[i];
        float x0 = left + q.x0 / scale, x1 = left + q.x1 / scale;
        float yTop = rectTop - q.y0 / scale, yBottom = rectTop - q.y1 / scale;
        builder.addQuad(UIVertex::make({x0, yBottom, 0}, color, {q.u0, q.v1}),
                        UIVertex::make({x0, yTop, 0}, color, {q.u0, q.v0}),
                        UIVertex::make({x1, yTop, 0}, color, {q.u1, q.v0}),
                        UIVertex::make({x1, yBottom, 0}, color, {q.u1, q.v1}));
    }
    return atlas.generation() == generation;
}

float TextGenerator::preferredWidth(const std::string& text, const TextSettings& s) {
    const auto styled = parseMarkup(decodeUtf8(text), s.richText);
    LazyBreaks breaks(styled);
    Layout L = layOut(styled, s, s.fontSize, false, breaks);
    return L.maxWidth / (s.scale > 0 ? s.scale : 1.0f);
}

float TextGenerator::preferredHeight(const std::string& text, const TextSettings& s) {
    const auto styled = parseMarkup(decodeUtf8(text), s.richText);
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    LazyBreaks breaks(styled);
    Layout L = layOut(styled, s, s.fontSize, wrap, breaks);
    return L.blockHeight / (s.scale > 0 ? s.scale : 1.0f);
}

}  // namespace runtime
