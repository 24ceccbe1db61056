/*
 * Runs the shared font library and glyph atlas against real font files and checks the pixels they
 * produce. Text is decoded to code points, the library picks a face for each, and the atlas
 * renders that face's glyphs or shaped runs into one texture whose rectangles the helpers read
 * back. Library and atlas are single instances that keep their state from test to test, so the
 * tests compare with values taken at their own start and put back the listeners and folders they
 * change.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "runtime/assets/FontLibrary.h"
#include "runtime/assets/GlyphAtlas.h"
#include "runtime/assets/Script.h"
#include "runtime/log/Log.h"
#include "tests/support/ErrorLog.h"

namespace {

using runtime::FontLibrary;
using runtime::FontStyle;
using runtime::GlyphAtlas;

// Counts the pixels with non-zero alpha inside the glyph's rectangle. It reads 32-bit pixels with
// alpha in the top byte, and steps rows by pitch because a surface row can be longer than its
// pixels.
int coveredPixels(const runtime::AtlasGlyph& g) {
    SDL_Surface* s = GlyphAtlas::instance().texture()->surface();
    int n = 0;
    SDL_LockSurface(s);
    for (int y = g.y; y < g.y + g.h; ++y)
        for (int x = g.x; x < g.x + g.w; ++x)
            if ((reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch)[x] >> 24) > 0) ++n;
    SDL_UnlockSurface(s);
    return n;
}

TEST(FontLibrary, EachScriptGetsAFaceThatHasItsLetters) {
    struct Case {
        const char* sample;
        const char* expectedFile;  // part of the face's file name
    };
    const Case cases[] = {
        {"Sudoku", "NotoSans-"},       {"Судоку", "NotoSans-"},     {"Ελληνικά", "NotoSans-"},
        {"سودوكو", "Arabic"},          {"ซูโดกุ", "Thai"},            {"数独", "CJK"},
        {"すうどく", "CJK"},            {"스도쿠", "CJK"},             {"Tiếng Việt", "NotoSans-"},
    };
    // One Font serves all the samples, so the file is chosen for each character and not for each
    // font name.
    runtime::Font& font = FontLibrary::instance().font("Arial");
    for (const Case& c : cases) {
        for (char32_t ch : runtime::decodeUtf8(c.sample)) {
            if (ch == ' ') continue;
            runtime::FaceChoice choice = font.faceFor(ch, FontStyle::Normal);
            ASSERT_NE(choice.face, nullptr) << c.sample;
            EXPECT_NE(choice.face->path().find(c.expectedFile), std::string::npos)
                << c.sample << " U+" << std::hex << static_cast<unsigned>(ch) << " got " << choice.face->path();
            // The path shows which file was picked; this shows that the file really has the letter
            // and would not draw an empty box.
            EXPECT_TRUE(choice.face->provides(ch)) << c.sample;
        }
    }
}

TEST(FontLibrary, BoldUsesTheBoldFileAndAnUnknownNameFallsBackOnceLogged) {
    // The log must be listening before the first lookup, since the second lookup of the same name
    // is expected to add nothing.
    testsupport::ErrorLog log;
    runtime::Font& missing = FontLibrary::instance().font("NoSuchFontAnywhere");
    FontLibrary::instance().font("NoSuchFontAnywhere");
    EXPECT_FALSE(missing.found());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("NoSuchFontAnywhere"), std::string::npos);

    // A font that was not found still hands out usable faces. Bold comes from a real bold file and
    // so needs no synthesis, while italic is made by slanting, which the synth flag reports.
    runtime::FaceChoice bold = missing.faceFor('A', FontStyle::Bold);
    ASSERT_NE(bold.face, nullptr);
    EXPECT_NE(bold.face->path().find("Bold"), std::string::npos);
    EXPECT_EQ(bold.synth, runtime::kSynthNone);
    runtime::FaceChoice italic = missing.faceFor('A', FontStyle::Italic);
    EXPECT_EQ(italic.synth, runtime::kSynthItalic);
}

TEST(GlyphAtlas, StoresEachGlyphOnceWithItsInk) {
    runtime::FontFace* face = FontLibrary::instance().scriptFace(runtime::Script::Latin, false);
    ASSERT_NE(face, nullptr);
    GlyphAtlas& atlas = GlyphAtlas::instance();
    const runtime::AtlasGlyph* a = atlas.glyph(*face, 32, runtime::kSynthNone, 'A');
    ASSERT_NE(a, nullptr);
    // A copy, so that the first answer can still be compared after later calls have added to the
    // atlas.
    runtime::AtlasGlyph first = *a;
    EXPECT_GT(first.w, 10);
    EXPECT_GT(first.h, 15);
    EXPECT_LT(first.top, 0);  // above the baseline
    EXPECT_GT(first.advance, 0);
    // Guards against a rectangle of the right size with little or nothing drawn in it: a 20x24
    // picture needs more than 120 covered pixels.
    EXPECT_GT(coveredPixels(first), first.w * first.h / 4);
    const runtime::AtlasGlyph* again = atlas.glyph(*face, 32, runtime::kSynthNone, 'A');
    EXPECT_EQ(again->x, first.x);
    EXPECT_EQ(again->y, first.y);
    // Another size is another picture.
    const runtime::AtlasGlyph* big = atlas.glyph(*face, 64, runtime::kSynthNone, 'A');
    EXPECT_GT(big->h, first.h);
    const runtime::AtlasGlyph* space = atlas.glyph(*face, 32, runtime::kSynthNone, ' ');
    // A space has no picture but still moves the pen, so a width of 0 must not be taken for a
    // failed lookup.
    EXPECT_EQ(space->w, 0);
    EXPECT_GT(space->advance, 0);
}

// Copies the rectangle's raw bytes row by row, 4 bytes a pixel, leaving out what lies beside it.
// Position is not part of the result, so two calls compare the picture alone.
std::string atlasPixels(const runtime::AtlasGlyph& g) {
    SDL_Surface* s = GlyphAtlas::instance().texture()->surface();
    std::string out;
    SDL_LockSurface(s);
    for (int y = g.y; y < g.y + g.h; ++y)
        out.append(static_cast<const char*>(s->pixels) + y * s->pitch + g.x * 4, static_cast<std::size_t>(g.w) * 4);
    SDL_UnlockSurface(s);
    return out;
}

// A texture that no longer holds the next glyph doubles its side: the glyphs stored so far keep
// their places and pictures, and the listeners hear that texture coordinates changed.
TEST(GlyphAtlas, GrowingKeepsEveryPictureWhereItWas) {
    GlyphAtlas& atlas = GlyphAtlas::instance();
    runtime::FontFace* latin = FontLibrary::instance().scriptFace(runtime::Script::Latin, false);
    runtime::FontFace* cjk = FontLibrary::instance().scriptFace(runtime::Script::Cjk, false);
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(cjk, nullptr);
    // Growth is measured from whatever side earlier tests left behind. It has to be below kSize,
    // or there would be no room left to double.
    const int side = atlas.size();
    ASSERT_LT(side, GlyphAtlas::kSize) << "nothing in this program fills the atlas before";
    struct Kept {
        runtime::AtlasGlyph glyph;
        std::string pixels;
    };
    // Rectangle and pixels are both copied before the growth; reading them afterwards would
    // compare the new texture with itself.
    std::vector<Kept> kept;
    for (char32_t ch = 'A'; ch <= 'Z'; ++ch) {
        const runtime::AtlasGlyph* g = atlas.glyph(*latin, 30, runtime::kSynthNone, ch);
        ASSERT_NE(g, nullptr);
        kept.push_back({*g, atlasPixels(*g)});
    }
    int heard = 0;
    const int id = atlas.addRebuildListener([&] { ++heard; });
    const unsigned generation = atlas.generation();
    const int count = atlas.glyphCount();
    // Large glyphs fill the texture quickly, and the loop ends with the first one that makes it
    // grow, so exactly one growth is observed. The bound of 400 characters keeps the loop finite
    // if the atlas never grows; the size check below then fails.
    for (char32_t ch = 0x4E00; atlas.size() == side && ch < 0x4E00 + 400; ++ch)
        ASSERT_NE(atlas.glyph(*cjk, 150, runtime::kSynthNone, ch), nullptr);
    // The listener captures a local by reference, so it must be gone before this test returns: the
    // atlas outlives it.
    atlas.removeRebuildListener(id);
    EXPECT_EQ(atlas.size(), side * 2);
    EXPECT_EQ(atlas.texture()->width(), side * 2);
    EXPECT_EQ(atlas.texture()->height(), side * 2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(atlas.generation(), generation + 1);
    // The glyph that forced the growth is added to the old entries. A count that started over
    // would mean the atlas had been emptied and refilled.
    EXPECT_GT(atlas.glyphCount(), count) << "nothing was dropped";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The same face, size and style as before find the stored entry; index 0 is 'A' again,
        // index 25 is 'Z'.
        const runtime::AtlasGlyph* g = atlas.glyph(*latin, 30, runtime::kSynthNone, static_cast<char32_t>('A' + i));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->x, kept[i].glyph.x);
        EXPECT_EQ(g->y, kept[i].glyph.y);
        EXPECT_EQ(g->w, kept[i].glyph.w);
        EXPECT_EQ(g->h, kept[i].glyph.h);
        // Compared as a plain condition so that a failure prints the letter and not thousands of
        // raw bytes.
        EXPECT_TRUE(atlasPixels(*g) == kept[i].pixels) << static_cast<char>('A' + i);
    }
}

TEST(GlyphAtlas, ClearingNotifiesListenersAndStartsAFreshGeneration) {
    GlyphAtlas& atlas = GlyphAtlas::instance();
    runtime::FontFace* face = FontLibrary::instance().scriptFace(runtime::Script::Latin, false);
    // Puts at least one glyph in the atlas, so the count of 0 after clearing means something even
    // when this test runs alone.
    atlas.glyph(*face, 20, runtime::kSynthNone, 'Q');
    int heard = 0;
    int id = atlas.addRebuildListener([&] { ++heard; });
    unsigned before = atlas.generation();
    atlas.clear();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(atlas.generation(), before + 1);
    EXPECT_EQ(atlas.glyphCount(), 0);
    atlas.removeRebuildListener(id);
    // A second clear with no listener registered: the counter staying at 1 proves the removal took
    // effect.
    atlas.clear();
    EXPECT_EQ(heard, 1);
}

TEST(GlyphAtlas, ShapedRunsCoverEveryCharacterInOrder) {
    struct Case {
        const char* word;
        runtime::Script script;
    };
    const Case cases[] = {{"مرحبا", runtime::Script::Arabic}, {"สวัสดี", runtime::Script::Thai}};
    for (const Case& c : cases) {
        runtime::FontFace* face = FontLibrary::instance().scriptFace(c.script, false);
        ASSERT_NE(face, nullptr) << c.word;
        std::u32string text = runtime::decodeUtf8(c.word);
        const runtime::AtlasRun* run = GlyphAtlas::instance().run(*face, 32, runtime::kSynthNone, text, c.script);
        ASSERT_NE(run, nullptr) << c.word;
        // The edges are the boundaries between characters, one more than there are characters: the
        // Arabic word has 5 code points and so 6 edges, running from 0 to the full advance.
        ASSERT_EQ(run->edges.size(), text.size() + 1) << c.word;
        EXPECT_EQ(run->edges.front(), 0);
        EXPECT_EQ(run->edges.back(), run->picture.advance);
        // Neighbouring edges may be equal, because a mark drawn above or below its letter can add
        // no width of its own.
        for (std::size_t i = 1; i < run->edges.size(); ++i) EXPECT_GE(run->edges[i], run->edges[i - 1]) << c.word;
        EXPECT_GT(run->picture.w, 20) << c.word;
        EXPECT_GT(coveredPixels(run->picture), 50) << c.word;
    }
}

// The bytes of a rendered glyph picture, with its size, to compare two renderings exactly.
std::string glyphPixels(TTF_Font* font, char32_t ch) {
    // A null font or a failed rendering gives an empty string. Two failures would compare equal,
    // which is why the caller also checks that the result is not empty.
    SDL_Surface* s = font ? TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!s) return {};
    // The size goes in front because pictures of different shape can have the same number of
    // bytes, as 2x8 and 4x4 do.
    std::string out = std::to_string(s->w) + "x" + std::to_string(s->h) + ":";
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) out.append(static_cast<const char*>(s->pixels) + y * s->pitch, static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

// Faces read their file through one mapping shared by all sizes: every glyph, its picture and
// its measures are those of the same file opened directly, for each script, size and style.
TEST(FontLibrary, FacesReadThroughTheirMappingDrawWhatTheFileDraws) {
    // One rendering to compare: which face, at what size and synthesis, and the text whose
    // characters are drawn.
    struct Case {
        runtime::Script script;
        bool bold;
        const char* sample;
        int size;
        int synth;
    };
    const Case cases[] = {
        {runtime::Script::Latin, false, "Sudoku 1-9", 24, runtime::kSynthNone},
        {runtime::Script::Latin, true, "New Game", 40, runtime::kSynthNone},
        {runtime::Script::Latin, false, "Italic", 18, runtime::kSynthItalic},
        {runtime::Script::Cjk, false, "数独すうどく", 32, runtime::kSynthNone},
        {runtime::Script::Cjk, false, "新しいゲーム", 20, runtime::kSynthBold},
        {runtime::Script::Arabic, false, "سودوكو", 28, runtime::kSynthNone},
        {runtime::Script::Thai, false, "ซูโดกุ", 26, runtime::kSynthNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        runtime::FontFace* face = FontLibrary::instance().scriptFace(c.script, c.bold);
        ASSERT_NE(face, nullptr);
        TTF_Font* mapped = face->at(c.size, c.synth);
        // The index matters because one font file can hold several faces; opening the first one
        // could compare against a different design.
        TTF_Font* direct = TTF_OpenFontIndex(face->path().c_str(), c.size, face->index());
        ASSERT_NE(mapped, nullptr);
        ASSERT_NE(direct, nullptr);
        // Style and hinting both change the pixels and the measures, so the direct font takes them
        // over before anything is compared.
        TTF_SetFontStyle(direct, TTF_GetFontStyle(mapped));
        TTF_SetFontHinting(direct, TTF_GetFontHinting(mapped));
        EXPECT_EQ(TTF_FontAscent(mapped), TTF_FontAscent(direct));
        EXPECT_EQ(TTF_FontDescent(mapped), TTF_FontDescent(direct));
        EXPECT_EQ(TTF_FontLineSkip(mapped), TTF_FontLineSkip(direct));
        for (char32_t ch : runtime::decodeUtf8(c.sample)) {
            int minx, maxx, miny, maxy, advance = 0;
            TTF_GlyphMetrics32(direct, ch, &minx, &maxx, &miny, &maxy, &advance);
            EXPECT_EQ(face->advance(c.size, c.synth, ch), advance) << "U+" << std::hex << static_cast<unsigned>(ch);
            const std::string a = glyphPixels(mapped, ch), b = glyphPixels(direct, ch);
            EXPECT_FALSE(a.empty());
            EXPECT_TRUE(a == b) << "U+" << std::hex << static_cast<unsigned>(ch);
        }
        // This font was opened here and is closed here. The mapped one belongs to its face, which
        // goes on using it.
        TTF_CloseFont(direct);
    }
}

TEST(Script, CodePointsAndUtf8) {
    EXPECT_EQ(runtime::scriptOf(U'a'), runtime::Script::Latin);
    // Digits are shared between scripts, so they get Common and not the script of the letters
    // around them.
    EXPECT_EQ(runtime::scriptOf(U'7'), runtime::Script::Common);
    EXPECT_EQ(runtime::scriptOf(U'ж'), runtime::Script::Cyrillic);
    EXPECT_EQ(runtime::scriptOf(U'ع'), runtime::Script::Arabic);
    EXPECT_EQ(runtime::scriptOf(U'ก'), runtime::Script::Thai);
    EXPECT_EQ(runtime::scriptOf(U'日'), runtime::Script::Cjk);
    EXPECT_TRUE(runtime::isRightToLeft(runtime::Script::Arabic));
    EXPECT_FALSE(runtime::isRightToLeft(runtime::Script::Thai));
    // Two- and three-byte sequences: C3 A9 gives 3 * 64 + 0x29 = 0xE9.
    EXPECT_EQ(runtime::decodeUtf8("a\xC3\xA9\xE6\x97\xA5"), U"a\u00E9\u65E5");
    // Broken bytes read as replacement characters, the rest survives.
    EXPECT_EQ(runtime::decodeUtf8("a\xFF" "b\xE6\x97"), U"a\uFFFDb\uFFFD\uFFFD");
    EXPECT_EQ(runtime::encodeUtf8(U"\u65E5x\U0001F600"), "\xE6\x97\xA5x\xF0\x9F\x98\x80");
}

}  // namespace

#include <filesystem>

#include "tests/support/TempDir.h"

namespace {

TEST(FontLibrary, NamedFontsComeFromTheResourcesFontsFolderWithTheirBoldFile) {
    testsupport::TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir / "Fonts");
    const std::string regular = runtime::findSystemFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const std::string bold = runtime::findSystemFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    // The skip comes before the library is touched, so there is nothing to put back on this way
    // out.
    if (regular.empty() || bold.empty()) GTEST_SKIP() << "DejaVu fonts are not installed";
    fs::copy_file(regular, dir / "Fonts/Digits.ttf");
    fs::copy_file(bold, dir / "Fonts/Digits-Bold.ttf");
    // The fonts are copied first, so both files are in place when the name is looked up. The bold
    // file is found by its "-Bold" suffix beside the regular one.
    FontLibrary::instance().setResourceDir(dir.path().string());
    runtime::Font& font = FontLibrary::instance().font("Digits");
    EXPECT_TRUE(font.found());
    EXPECT_NE(font.faceFor('7', FontStyle::Normal).face->path().find("Digits.ttf"), std::string::npos);
    EXPECT_NE(font.faceFor('7', FontStyle::Bold).face->path().find("Digits-Bold.ttf"), std::string::npos);
    // What the named font lacks still comes from the script's font.
    EXPECT_NE(font.faceFor(U'数', FontStyle::Normal).face->path().find("CJK"), std::string::npos);
    EXPECT_GT(font.metrics(30).lineSkip, 30);
    // The library is shared by the whole program, so later tests need the shipped folder back.
    FontLibrary::instance().setResourceDir(SUDOKU_RESOURCE_DIR);
}

}  // namespace
