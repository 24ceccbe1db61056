/*
 * Resolves a font name, and then each character, to an SDL_ttf font that can draw it. FontLibrary
 * owns the FontFace objects; Font and the script table only borrow pointers to them. Font::faceFor
 * tries the named files first and goes back to the library for script faces, which are searched
 * for and opened on first need. Results are cached at each level, failures included, so a missing
 * file or glyph costs one search and not one per frame. Borrowed faces stay valid until reset().
 */
#include "runtime/assets/FontLibrary.h"
#include "runtime/io/DataPaths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/log/Log.h"

namespace runtime {

namespace fs = std::filesystem;

namespace {

// TTF_Init counts its calls, so it is made only when the library is not already running.
void ensureTtf() {
    if (!TTF_WasInit() && TTF_Init() != 0) logError("font engine did not start: {}", TTF_GetError());
}

// Unused places are nullptr and are skipped. A script whose bold files are all missing still gets
// bold text, drawn from its regular face with synthetic bold.
struct ScriptFiles {
    Script script;
    std::array<const char*, 3> regular;  // first found wins
    std::array<const char*, 3> bold;
};

// Debian packages fonts-noto-core, fonts-noto-cjk and fonts-dejavu-core.
const std::array<ScriptFiles, 6> kScriptFiles = {{
    {Script::Latin,
     {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      nullptr},
     {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      nullptr}},
    {Script::Arabic,
     {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
      "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
     {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
      "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf", nullptr}},
    {Script::Hebrew,
     {"/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      nullptr},
     {"/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf", nullptr, nullptr}},
    {Script::Thai,
     {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
      "/usr/share/fonts/truetype/noto/NotoLoopedThai-Regular.ttf", nullptr},
     {"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoLoopedThai-Bold.ttf",
      nullptr}},
    {Script::Devanagari,
     {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", nullptr, nullptr},
     {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", nullptr, nullptr}},
    {Script::Cjk,
     {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", nullptr, nullptr},
     {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", nullptr, nullptr}},
}};

// Names templates use for "the ordinary sans-serif": they get the default faces silently.
bool isDefaultAlias(std::string_view name) {
    // Case is ignored but the whole name must match: "Arial" is an alias, "Arial Bold" is not. The
    // answer only silences the log line in font(); a file with an alias name in the Fonts folder
    // is still used.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.empty() || lower == "arial" || lower == "sans" || lower == "default" || lower == "notosans" ||
           lower == "dejavusans" || lower == "legacyruntime";
}

// These scripts have no row of their own in kScriptFiles and share the Latin one. Keys of
// scriptFaces_ go through this mapping, so that Greek and Latin find the same entry.
Script familyScript(Script s) {
    return s == Script::Common || s == Script::Greek || s == Script::Cyrillic ? Script::Latin : s;
}

}  // namespace

// The error_code overloads keep an unreadable folder from throwing. The fallback walks whole
// directory trees, which is why scriptFace caches its outcome.
std::string findSystemFont(const std::string& debianPath) {
    std::error_code ec;
    if (fs::is_regular_file(debianPath, ec)) return debianPath;
    std::string file = fs::path(debianPath).filename().string();
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (it->path().filename() == file) return it->path().string();
        }
    }
    return {};
}

// ---- FontFace ----

FontFace::FontFace(int id, std::string path, int index) : id_(id), path_(std::move(path)), index_(index) {
    // Opening size 16 is the test of the file, and provides() later reuses that same handle.
    valid_ = at(16, kSynthNone) != nullptr;
}

FontFace::~FontFace() {
    // The library is a static object and may be destroyed after TTF_Quit, when closing a font
    // would use a FreeType library that is already shut down.
    if (TTF_WasInit())
        for (auto& [key, font] : sized_) {
            if (font) TTF_CloseFont(font);
        }
    // After the fonts: they read from the mapping until they are closed.
    if (mapped_) munmap(mapped_, mappedSize_);
}

// Only one attempt is made; a failure is remembered and at() then opens by path.
bool FontFace::mapFile() {
    if (mapTried_) return mapped_ != nullptr;
    mapTried_ = true;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // An empty file cannot be mapped, and the upper limit is the largest size that fits the int
    // taken by SDL_RWFromConstMem.
    if (fstat(fd, &st) == 0 && st.st_size > 0 && static_cast<unsigned long long>(st.st_size) <= 0x7fffffffULL) {
        // The mapping stays valid after the descriptor is closed below.
        void* p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            mapped_ = p;
            mappedSize_ = static_cast<std::size_t>(st.st_size);
        }
    }
    ::close(fd);
    return mapped_ != nullptr;
}

// Sizes are clamped before the cache key is made, so 0 shares the entry of 1 and 1500 that of
// 1000. The handle belongs to the face; callers must not close it.
TTF_Font* FontFace::at(int pixelSize, int synth) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    // The style is part of the key because SDL_ttf keeps it in the handle: bold and plain text of
    // one size need separate handles, or each would restyle the other.
    auto key = std::make_pair(pixelSize, synth);
    auto it = sized_.find(key);
    if (it != sized_.end()) return it->second;
    ensureTtf();
    TTF_Font* font = nullptr;
    if (mapFile()) {
        // The 1 passed below lets SDL_ttf close the stream together with the font. The memory
        // behind it is not freed by that and remains the destructor's to unmap.
        if (SDL_RWops* rw = SDL_RWFromConstMem(mapped_, static_cast<int>(mappedSize_)))
            font = TTF_OpenFontIndexRW(rw, 1, pixelSize, index_);
    } else {
        font = TTF_OpenFontIndex(path_.c_str(), pixelSize, index_);
    }
    if (!font) {
        logError("font {} (face {}) cannot be opened: {}", path_, index_, TTF_GetError());
    } else {
        int style = TTF_STYLE_NORMAL;
        if (synth & kSynthBold) style |= TTF_STYLE_BOLD;
        if (synth & kSynthItalic) style |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, style);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A null is stored too, so a size that fails is logged once and not tried again.
    sized_[key] = font;
    return font;
}

// Coverage does not depend on size or style, so one answer per character serves them all. A face
// that did not open provides nothing.
bool FontFace::provides(char32_t ch) {
    auto it = provides_.find(ch);
    if (it != provides_.end()) return it->second;
    TTF_Font* font = at(16, kSynthNone);
    bool yes = font && TTF_GlyphIsProvided32(font, ch) != 0;
    provides_[ch] = yes;
    return yes;
}

FontMetrics FontFace::metrics(int pixelSize) {
    FontMetrics m;
    if (TTF_Font* font = at(pixelSize, kSynthNone)) {
        m.ascent = TTF_FontAscent(font);
        // SDL_ttf gives the descent as a negative number: -4 becomes 4 here.
        m.descent = -TTF_FontDescent(font);
        m.lineSkip = TTF_FontLineSkip(font);
    }
    return m;
}

int FontFace::advance(int pixelSize, int synth, char32_t ch) {
    auto key = std::make_tuple(pixelSize, synth, ch);
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second;
    int adv = 0;
    if (TTF_Font* font = at(pixelSize, synth)) {
        int minx, maxx, miny, maxy;
        // A failed measurement counts as zero width and is cached like any other.
        if (TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    }
    advances_[key] = adv;
    return adv;
}

// ---- Font ----

Font::Font(std::string name, FontFace* regular, FontFace* bold) : name_(std::move(name)), regular_(regular), bold_(bold) {}

// The order decides the look: the named bold file, the named regular face with synthetic bold, the
// script's bold face, then its regular face with synthetic bold. The named font thus wins over a
// real bold of another family. Bold italic with no bold file gives kSynthItalic | kSynthBold,
// which is 3; with one, only kSynthItalic is left.
FaceChoice Font::faceFor(char32_t ch, FontStyle style) const {
    const bool bold = isBold(style);
    const int italic = isItalic(style) ? kSynthItalic : kSynthNone;
    if (bold && bold_ && bold_->provides(ch)) return {bold_, italic};
    if (regular_ && regular_->provides(ch)) return {regular_, italic | (bold ? kSynthBold : 0)};
    FontLibrary& lib = FontLibrary::instance();
    Script script = familyScript(scriptOf(ch));
    if (bold) {
        if (FontFace* f = lib.scriptFace(script, true); f && f->provides(ch)) return {f, italic};
    }
    if (FontFace* f = lib.scriptFace(script, false); f && f->provides(ch)) return {f, italic | (bold ? kSynthBold : 0)};
    // A character of no known script (symbols, emoji): try every script face in turn.
    for (Script s : {Script::Latin, Script::Cjk, Script::Arabic, Script::Thai, Script::Hebrew, Script::Devanagari}) {
        // A character found nowhere passes through the whole list and so opens the regular face of
        // each script, the CJK collection included.
        if (FontFace* f = lib.scriptFace(s, false); f && f->provides(ch)) return {f, italic | (bold ? kSynthBold : 0)};
    }
    // Nothing has it: the default face draws its missing-glyph box.
    FontFace* fallback = regular_ ? regular_ : lib.scriptFace(Script::Latin, false);
    // The face is null when the name matched no file and no Latin font is installed, so callers
    // have to check it.
    return {fallback, italic | (bold ? kSynthBold : 0)};
}

FontMetrics Font::metrics(int pixelSize) const {
    if (regular_) return regular_->metrics(pixelSize);
    // The stand-in keeps the line box of the ordinary interface font the layouts were made
    // with (ascent 0.905, descent 0.212, line 1.149 of the size): the system faces have
    // taller lines, which would push single lines out of rectangles sized for it.
    return {static_cast<int>(std::lround(pixelSize * 0.905)), static_cast<int>(std::lround(pixelSize * 0.212)),
            static_cast<int>(std::lround(pixelSize * 1.149))};
}

// ---- FontLibrary ----

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : resourceDir_(DataPaths::defaultDataFolder().string()) {}

// Clearing fonts_ ends every Font reference handed out before. The faces stay open, keyed by full
// path, so script faces are not affected.
void FontLibrary::setResourceDir(std::string dir) {
    resourceDir_ = std::move(dir);
    fonts_.clear();
}

// Codes are compared exactly; any other code, "en" included, gets index 0.
void FontLibrary::setLanguage(std::string_view code) {
    language_ = std::string(code);
    int index = 0;  // Japanese
    if (code == "zh-CN" || code == "zh" || code == "zh-Hans") index = 2;
    else if (code == "zh-TW" || code == "zh-HK" || code == "zh-Hant") index = 3;
    else if (code == "ko") index = 1;
    if (index == cjkIndex_) return;
    cjkIndex_ = index;
    // Only the table entries go, so the next scriptFace call picks the new index. The old face
    // stays in faces_: pointers to it remain good, and switching back finds it already open.
    scriptFaces_.erase({Script::Cjk, false});
    scriptFaces_.erase({Script::Cjk, true});
}

// Fonts and script entries point into faces_, so all three are emptied together. nextId_ runs on,
// so an id from before is not given to a new face.
void FontLibrary::reset() {
    fonts_.clear();
    scriptFaces_.clear();
    faces_.clear();
}

// An entry holding null counts as well: the search was made and found nothing. A language change
// that picks another CJK face makes this false again for Cjk.
bool FontLibrary::scriptFaceOpened(Script script, bool bold) const {
    return scriptFaces_.count({familyScript(script), bold}) > 0;
}

// Keyed by file and index, so a file reached in two ways is one face: DejaVuSans.ttf can serve
// both Latin and Arabic. A face that failed to open is kept as well, to answer null without trying
// the file again.
FontFace* FontLibrary::openFace(const std::string& path, int index) {
    auto key = std::make_pair(path, index);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second->valid() ? it->second.get() : nullptr;
    auto face = std::make_unique<FontFace>(nextId_++, path, index);
    FontFace* raw = face.get();
    faces_[key] = std::move(face);
    return raw->valid() ? raw : nullptr;
}

FontFace* FontLibrary::scriptFace(Script script, bool bold) {
    script = familyScript(script);
    auto key = std::make_pair(script, bold);
    auto it = scriptFaces_.find(key);
    if (it != scriptFaces_.end()) return it->second;
    FontFace* face = nullptr;
    for (const auto& files : kScriptFiles) {
        if (files.script != script) continue;
        for (const char* candidate : bold ? files.bold : files.regular) {
            if (!candidate) continue;
            std::string path = findSystemFont(candidate);
            if (path.empty()) continue;
            // Only the CJK file is a collection whose index follows the language. A candidate that
            // exists but does not open lets the next one have its turn.
            face = openFace(path, script == Script::Cjk ? cjkIndex_ : 0);
            if (face) break;
        }
    }
    // A missing bold is not an error, since faceFor goes on to the regular face. The null stored
    // below keeps this to one line per script.
    if (!face && !bold) logError("no font installed for script {}", scriptTag(script));
    scriptFaces_[key] = face;
    return face;
}

Font& FontLibrary::font(std::string_view name) {
    // The map compares with std::less<>, so a hit builds no std::string.
    auto it = fonts_.find(name);
    if (it != fonts_.end()) return *it->second;
    // The extension order decides between files of the same name: "Digits.ttf" is taken before
    // "Digits.otf".
    auto findFile = [&](const std::string& stem) -> std::string {
        std::error_code ec;
        for (const char* ext : {".ttf", ".otf", ".ttc", ".TTF", ".OTF"}) {
            fs::path p = fs::path(resourceDir_) / "Fonts" / (stem + ext);
            if (fs::is_regular_file(p, ec)) return p.string();
        }
        return {};
    };
    std::string key(name);
    FontFace* regular = nullptr;
    FontFace* bold = nullptr;
    // The name becomes part of a path, so one with a slash or ".." is not looked up on disk and
    // gets the default faces.
    if (!key.empty() && key.find('/') == std::string::npos && key.find("..") == std::string::npos) {
        if (std::string path = findFile(key); !path.empty()) regular = openFace(path, 0);
        if (regular) {
            // A bold file counts only beside a regular one. Without a regular file both stay null,
            // and faceFor takes regular and bold from the script faces.
            for (const char* suffix : {"-Bold", " Bold", "_Bold"}) {
                if (std::string path = findFile(key + suffix); !path.empty()) {
                    bold = openFace(path, 0);
                    if (bold) break;
                }
            }
        }
    }
    if (!regular && !isDefaultAlias(key)) {
        logError("font \"{}\" not found in {}/Fonts; the default font stands in", key, resourceDir_);
    }
    auto font = std::make_unique<Font>(key, regular, bold);
    Font& ref = *font;
    fonts_.emplace(key, std::move(font));
    return ref;
}

}  // namespace runtime
