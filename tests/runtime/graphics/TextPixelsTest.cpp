// Text drawn on a scaled canvas must look exactly like the same text drawn at its on-screen
// size on an unscaled one: glyphs are made at the size they take on screen and copied pixel for
// pixel, wherever the label stands (also between pixels) and whatever scales the objects above.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/assets/FontLibrary.h"
#include "runtime/assets/GlyphAtlas.h"
#include "runtime/assets/Script.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/runtime/graphics/SceneFixture.h"

namespace {

using graphicstest::Rgba;
using runtime::Color;
using runtime::Text;

// Dots, thin strokes and close pairs: what nearest sampling at the wrong size loses first.
constexpr const char* kSample = "Version 1.36(2) für Süß iíïj :;,.";

class TextPixelsTest : public graphicstest::SceneFixture {
protected:
    struct Ink {
        int x0 = 0, y0 = 0, w = 0, h = 0;
        std::vector<Rgba> pixels;
    };

    Text* label(runtime::GameObject* parent, runtime::Vec2 pos, int fontSize) {
        runtime::GameObject* o = child("Label", parent);
        o->rectTransform().setAnchoredPosition(pos);
        o->rectTransform().setSizeDelta({480, 120});
        auto* t = o->addComponent<Text>();
        t->setFontSize(fontSize);
        t->setColor(Color::black());
        t->setAlignment(runtime::TextAnchor::MiddleCenter);
        t->setHorizontalOverflow(runtime::HorizontalWrapMode::Overflow);
        t->setText(kSample);
        return t;
    }

    // A picture's inked pixels (not white), cut to their bounding box.
    static Ink inkOf(SDL_Surface* p) {
        Ink out;
        auto at = [p](int x, int y) {
            Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const char*>(p->pixels) + y * p->pitch)[x];
            Uint8 r, g, b, a;
            SDL_GetRGBA(v, p->format, &r, &g, &b, &a);
            return Rgba{r, g, b, 255};
        };
        int x0 = p->w, y0 = p->h, x1 = -1, y1 = -1;
        const Rgba white{255, 255, 255, 255};
        for (int y = 0; y < p->h; ++y)
            for (int x = 0; x < p->w; ++x)
                if (!(at(x, y) == white)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) return out;
        out = {x0, y0, x1 - x0 + 1, y1 - y0 + 1, {}};
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) out.pixels.push_back(at(x, y));
        return out;
    }
    Ink ink() { return inkOf(picture.get()); }

    // Renders a few frames: a scale reached by a parent is taken once it holds still.
    Ink drawn() {
        for (int i = 0; i < 3; ++i) {
            engine->step(0.016);
            render(Color::white());
        }
        return ink();
    }

    // The same text at pixelSize on a canvas of scale 1, its rectangle on whole pixels.
    Ink reference(int pixelSize) {
        scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->setScaleFactor(1.0f);
        label(nullptr, {0, 0}, pixelSize);
        return drawn();
    }

    void clearLabels() {
        while (root->childCount() > 0) root->child(root->childCount() - 1)->destroyImmediate();
    }

    // One character as the font library itself draws it at pixelSize, black on white: what
    // the screen must show of it when nothing resamples the picture.
    static Ink fontLibraryGlyph(char32_t ch, int pixelSize) {
        Ink out;
        runtime::FaceChoice face = runtime::FontLibrary::instance().font("").faceFor(ch, runtime::FontStyle::Normal);
        if (!face.face) return out;
        TTF_Font* font = face.face->at(pixelSize, face.synth);
        if (!font) return out;
        SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{0, 0, 0, 255});
        if (!glyph) return out;
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, glyph->w + 4, glyph->h + 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 255));
        SDL_Rect at{2, 2, glyph->w, glyph->h};
        SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyph, nullptr, page, &at);
        SDL_FreeSurface(glyph);
        out = inkOf(page);
        SDL_FreeSurface(page);
        return out;
    }

    // Pixels of two pictures of one size whose grey differs by more than a rounding step.
    static int unlike(const Ink& a, const Ink& b) {
        if (a.w != b.w || a.h != b.h) return -1;
        int n = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            if (std::abs(a.pixels[i].g - b.pixels[i].g) > 8) ++n;
        return n;
    }

    static int differing(const Ink& a, const Ink& b) {
        if (a.w != b.w || a.h != b.h) return -1;
        int n = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            if (!(a.pixels[i] == b.pixels[i])) ++n;
        return n;
    }
};

TEST_F(TextPixelsTest, ALabelOnAScaledCanvasEqualsTheLabelDrawnAtItsOnScreenSize) {
    struct Case {
        const char* name;
        int screenW, screenH;
        float parentScale;
        runtime::Vec2 pos;  // layout units; odd ones fall between pixels
        int onScreenPx;     // 40 units at the canvas scale times the parent's scale
    };
    const std::vector<Case> cases = {
        {"540x960 on whole pixels", 540, 960, 1.0f, {0, 0}, 20},
        {"540x960 between pixels", 540, 960, 1.0f, {37, -53}, 20},
        {"540x960 under a parent scaled 0.8", 540, 960, 0.8f, {11, 5}, 16},
        {"720x1280 at two thirds", 720, 1280, 1.0f, {13, 7}, 27},
        {"1080x1920 at full size", 1080, 1920, 1.0f, {1, 1}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime::Screen::setSize(c.screenW, c.screenH);
        scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        runtime::GameObject* holder = child("Holder");
        holder->rectTransform().setLocalScale({c.parentScale, c.parentScale, 1});
        Text* t = label(holder, c.pos, 40);
        const Ink scaled = drawn();
        ASSERT_GT(scaled.w, 0) << "nothing drawn";
        EXPECT_EQ(t->fontSizeUsedForBestFit(), 40);
        // Each thin or dotted character alone, against the font library's own picture of it.
        for (char32_t ch : std::u32string(U"üïí(6ß:j%")) {
            t->setText(runtime::encodeUtf8(std::u32string(1, ch)));
            const Ink shown = drawn();
            const Ink font = fontLibraryGlyph(ch, c.onScreenPx);
            EXPECT_EQ(unlike(shown, font), 0) << "U+" << std::hex << static_cast<unsigned>(ch) << std::dec
                                             << ": the screen lost or doubled pixels of the glyph";
        }
        clearLabels();
        const Ink direct = reference(c.onScreenPx);
        clearLabels();
        EXPECT_EQ(scaled.w, direct.w);
        EXPECT_EQ(scaled.h, direct.h);
        EXPECT_EQ(differing(scaled, direct), 0) << "pixels differ from the text drawn at " << c.onScreenPx << " px";
    }
}

TEST_F(TextPixelsTest, AResizedScreenRedrawsTheGlyphsAtTheNewSize) {
    runtime::GameObject* holder = child("Holder");
    label(holder, {0, 0}, 40);
    const Ink small = drawn();
    runtime::Screen::setSize(720, 1280);
    const Ink larger = drawn();
    clearLabels();
    const Ink direct = reference(27);
    EXPECT_GT(larger.w, small.w);
    EXPECT_EQ(differing(larger, direct), 0);
}

TEST_F(TextPixelsTest, AGrowingParentStretchesTheMeshAndTheGlyphsAreRemadeOnceItRests) {
    runtime::GameObject* holder = child("Holder");
    holder->rectTransform().setLocalScale({0.8f, 0.8f, 1});
    Text* t = label(holder, {0, 0}, 40);
    drawn();
    const int before = t->rebuildCount();
    // A pop-up growing in: a new scale every frame.
    for (int i = 1; i <= 10; ++i) {
        const float k = 0.8f + 0.02f * static_cast<float>(i);
        holder->rectTransform().setLocalScale({k, k, 1});
        engine->step(0.016);
        render(Color::white());
    }
    EXPECT_EQ(t->rebuildCount(), before) << "glyphs were remade while the scale moved";
    // At rest: remade once at the size it now takes, and then left alone.
    const Ink rested = drawn();
    EXPECT_EQ(t->rebuildCount(), before + 1);
    drawn();
    EXPECT_EQ(t->rebuildCount(), before + 1);
    clearLabels();
    EXPECT_EQ(differing(rested, reference(20)), 0);
}

TEST_F(TextPixelsTest, AHugelyScaledTextKeepsItsGlyphsWithinTheAtlasLimit) {
    runtime::GameObject* holder = child("Holder");
    holder->rectTransform().setLocalScale({60, 60, 1});  // 40 units would be 1200 pixels
    Text* t = label(holder, {0, 0}, 40);
    t->setText("W");
    drawn();
    // The glyph's picture in the atlas: its texture rectangle's height in texels.
    float v0 = 1e9f, v1 = -1e9f;
    for (const auto& v : t->mesh().vertices) v0 = std::min(v0, v.uv0.y), v1 = std::max(v1, v.uv0.y);
    const float texels = (v1 - v0) * static_cast<float>(runtime::GlyphAtlas::instance().size());
    EXPECT_GT(texels, 100.0f);
    EXPECT_LE(texels, 512.0f);
    const Ink shown = ink();
    EXPECT_GT(shown.h, 400) << "the stretched glyph still covers its place on screen";
}

}  // namespace
