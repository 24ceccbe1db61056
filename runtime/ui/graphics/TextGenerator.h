#pragma once
// Lays text out in a rectangle and builds its mesh: one quad per character (4 vertices, 2
// triangles), markup and line feeds excepted, in the order the characters stand in the text.
// Blank characters get a quad of zero size at their place, so the k-th quad of a line is
// always its k-th character (letter-spacing effects rely on this).
//
// Markup (when richText is on): <b>, <i>, <color=#rrggbb[aa]> or <color=name>, <size=N> and
// their closing tags. A tag that does not parse, or a closing tag with nothing open, shows
// as text.
//
// Lines end where the line breaking rules of the interface's language allow (LineBreaks.h);
// best fit shrinks a text before it ends a line inside a word. Lines start on whole pixels.
//
// Scripts: each character takes the named font when it has the glyph, else the font of its
// script. Arabic and Hebrew run right to left; words of scripts that need shaping (Arabic,
// Hebrew, Thai, Devanagari) are shaped whole and cut into per-character quads.
#include <string>
#include <vector>

#include "runtime/assets/FontLibrary.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Color.h"
#include "runtime/ui/graphics/MeshBuilder.h"

namespace runtime {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    std::string font;
    int fontSize = 14;
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Color color = Color::white();
    // Screen pixels per local unit: glyphs are drawn at fontSize * scale pixels, sharp.
    float scale = 1.0f;
    Rect rect{0, 0, 100, 100};  // local rectangle
};

class TextGenerator {
public:
    // Fills builder (cleared first) with the quads of text. Returns false when the glyph atlas
    // was rebuilt meanwhile and the caller should build once more.
    bool populate(const std::string& text, const TextSettings& settings, MeshBuilder& builder);

    // After populate: the size used (best fit may pick less than fontSize) and how many lines.
    int fontSizeUsed() const { return sizeUsed_; }
    int lineCount() const { return lines_; }
    // The characters of each line shown, markup removed, trailing blanks kept (tests, logs).
    const std::vector<std::string>& lineTexts() const { return lineTexts_; }

    // Width of the text on one line per paragraph, and height when wrapped at the settings'
    // rectangle width, both at fontSize and in local units.
    static float preferredWidth(const std::string& text, const TextSettings& settings);
    static float preferredHeight(const std::string& text, const TextSettings& settings);

private:
    int sizeUsed_ = 0;
    int lines_ = 0;
    std::vector<std::string> lineTexts_;
};

// Markup removed, for tests and logs.
std::string stripMarkup(const std::string& text);

}  // namespace runtime
