#pragma once
// Fonts by name. A text names its font ("Arial", "Digits"); the name is looked up in
// resources/Fonts, then among the system fonts. Whatever the named font lacks is taken, per
// character, from a font chosen for the character's script, so Latin, Cyrillic, Arabic, Thai
// and CJK text all show even when the named font covers only Latin.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "runtime/assets/Script.h"

namespace runtime {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

inline bool isBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
inline bool isItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }

// Style flags SDL_ttf applies itself when the face has no file of that style.
enum SynthStyle : int { kSynthNone = 0, kSynthBold = 1, kSynthItalic = 2 };

struct FontMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below the baseline (positive)
    int lineSkip = 0;  // baseline to baseline
};

// One font file (and face index in a collection), opened at each pixel size it is used at.
// The file is mapped into memory once and every size reads from that mapping, so drawing a
// new glyph reads no file; pages of a large collection (CJK) come in only as glyphs need them.
class FontFace {
public:
    FontFace(int id, std::string path, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int id() const { return id_; }
    const std::string& path() const { return path_; }
    int index() const { return index_; }
    bool valid() const { return valid_; }
    // The face at a pixel size with synthetic style flags; null when it cannot be opened.
    TTF_Font* at(int pixelSize, int synth);
    bool provides(char32_t ch);
    FontMetrics metrics(int pixelSize);
    int advance(int pixelSize, int synth, char32_t ch);
    // How many pixel sizes (with their styles) are open.
    std::size_t openSizes() const { return sized_.size(); }

private:
    // Maps the file on first use; false when it cannot be (sizes are then opened from the file).
    bool mapFile();

    int id_;
    std::string path_;
    int index_;
    bool valid_ = false;
    bool mapTried_ = false;
    void* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
    std::map<std::pair<int, int>, TTF_Font*> sized_;
    std::unordered_map<char32_t, bool> provides_;
    std::map<std::tuple<int, int, char32_t>, int> advances_;
};

// Which face draws a character, and with which synthetic style.
struct FaceChoice {
    FontFace* face = nullptr;
    int synth = kSynthNone;
};

class Font {
public:
    Font(std::string name, FontFace* regular, FontFace* bold);
    const std::string& name() const { return name_; }
    // False when the name matched no file and the default stands in for it.
    bool found() const { return regular_ != nullptr; }
    FaceChoice faceFor(char32_t ch, FontStyle style) const;
    // Line metrics at a size: those of the named face, or the standard line box when the
    // default stands in.
    FontMetrics metrics(int pixelSize) const;

private:
    std::string name_;
    FontFace* regular_;
    FontFace* bold_;
};

class FontLibrary {
public:
    static FontLibrary& instance();

    // Never fails: an unknown name gets the default faces (logged once per name).
    Font& font(std::string_view name);
    // The face used for a script when the named font lacks a character; may be null when no
    // font for it is installed.
    FontFace* scriptFace(Script script, bool bold);
    // Chinese, Japanese and Korean share code points but not glyph shapes: the language code
    // ("ja", "zh-CN", "zh-TW", "ko") picks the face of the CJK collection.
    void setLanguage(std::string_view code);
    // The language last set ("en" before any); line breaking follows it too.
    const std::string& language() const { return language_; }
    // resources/ by default; the named fonts are looked for in <dir>/Fonts.
    void setResourceDir(std::string dir);
    // Drops every font (tests; the glyph atlas must be cleared with it).
    void reset();
    // Whether the face for a script has been looked for yet: faces are opened when a
    // character first needs them, not before.
    bool scriptFaceOpened(Script script, bool bold) const;

private:
    FontLibrary();
    FontFace* openFace(const std::string& path, int index);

    std::string resourceDir_;
    std::string language_ = "en";
    int cjkIndex_ = 0;
    int nextId_ = 1;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
    std::map<std::pair<Script, bool>, FontFace*> scriptFaces_;
};

// A system font file by its Debian path; when that path is missing, the same file name is
// searched for under /usr/share/fonts. Empty when nowhere.
std::string findSystemFont(const std::string& debianPath);

}  // namespace runtime
