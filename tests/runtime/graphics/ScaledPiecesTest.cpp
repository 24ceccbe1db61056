// Pictures made of several pieces (a sliced frame, the glyphs of a label) drawn on canvases whose
// scale is not a whole number, standing between pixels: pieces that share an edge meet on one
// pixel line (no darker or lighter line where they join) and no thin piece vanishes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/assets/Sprite.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/runtime/graphics/SceneFixture.h"

namespace {

using graphicstest::Rgba;
using runtime::Color;
using runtime::Image;

struct Scale {
    const char* name;
    int screenW, screenH;
    runtime::Vec2 pos;  // layout units; odd ones fall between pixels
};

// Screens whose canvas scale is 0.365, 0.3125, 0.6667 and 0.5 (the last as a control).
const std::vector<Scale> kScales = {
    {"394x700", 394, 700, {13, -7}},   {"394x700 elsewhere", 394, 700, {-31, 45}},
    {"338x600", 338, 600, {5, 3}},     {"720x1280", 720, 1280, {7, -11}},
    {"540x960", 540, 960, {1, 1}},
};

class ScaledPiecesTest : public graphicstest::SceneFixture {
protected:
    // A see-through grey picture of one colour with borders of 17, 23, 9 and 31 texels: where two
    // pieces overlapped, a pixel would be blended twice (darker over black); where they left a gap,
    // the black background would show.
    std::shared_ptr<runtime::Sprite> plainSlicedSprite() {
        auto tex = runtime::Texture::create(90, 90, "plain");
        SDL_Surface* s = tex->surface();
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 200, 200, 160));
        tex->markDirty();
        return std::make_shared<runtime::Sprite>("plain", tex, 0, 0, 90, 90, runtime::SpriteBorder{17, 23, 9, 31});
    }

    void drawn(Color background) {
        for (int i = 0; i < 2; ++i) {
            engine->step(0.016);
            render(background);
        }
    }

    // The bounding box of pixels that are not the background.
    SDL_Rect inked(Rgba background) const {
        int x0 = picture->w, y0 = picture->h, x1 = -1, y1 = -1;
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x)
                if (!(pixel(x, y) == background)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
};

TEST_F(ScaledPiecesTest, ASlicedPictureOfOneColourIsOneEvenRectangleAtEveryScale) {
    for (const Scale& c : kScales) {
        for (runtime::Vec2 size : {runtime::Vec2{301, 187}, runtime::Vec2{120, 64}, runtime::Vec2{77, 45}}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", " << size.x << "x" << size.y);
            runtime::Screen::setSize(c.screenW, c.screenH);
            scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            Image* img = box("Frame", c.pos, size, Color::white());
            img->setSprite(plainSlicedSprite());
            img->setType(Image::Type::Sliced);
            drawn(Color::black());
            const SDL_Rect r = inked(Rgba{0, 0, 0, 255});
            ASSERT_GT(r.w, 0) << "nothing drawn";
            const Rgba inside = pixel(r.x + r.w / 2, r.y + r.h / 2);
            // Seams: a pixel unlike both its neighbours across a row or column.
            int seams = 0, uneven = 0;
            for (int y = r.y; y < r.y + r.h; ++y) {
                for (int x = r.x; x < r.x + r.w; ++x) {
                    const Rgba p = pixel(x, y);
                    if (!(p == inside)) ++uneven;
                    const bool acrossX = x > r.x && x + 1 < r.x + r.w && !(p == pixel(x - 1, y)) && !(p == pixel(x + 1, y));
                    const bool acrossY = y > r.y && y + 1 < r.y + r.h && !(p == pixel(x, y - 1)) && !(p == pixel(x, y + 1));
                    if (acrossX || acrossY) ++seams;
                }
            }
            EXPECT_EQ(seams, 0) << "lines where the pieces join";
            EXPECT_EQ(uneven, 0) << "pixels covered twice or not at all inside " << r.w << "x" << r.h;
            img->gameObject()->destroyImmediate();
        }
    }
}

TEST_F(ScaledPiecesTest, EveryGlyphOfASmallLabelHasInkAtEveryScale) {
    // Thin letters and marks at the sizes of captions and small print.
    const std::u32string sample = U"Coming soon il.:;,'!|ıj1";
    for (const Scale& c : kScales) {
        for (int fontSize : {26, 30, 36}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", font size " << fontSize);
            runtime::Screen::setSize(c.screenW, c.screenH);
            scaler->setUiScaleMode(runtime::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            // Under a parent that moves its scale (a card growing in): the glyphs made for one scale
            // are stretched to the next until it rests.
            runtime::GameObject* holder = child("Holder");
            runtime::GameObject* o = child("Label", holder);
            o->rectTransform().setAnchoredPosition(c.pos);
            o->rectTransform().setSizeDelta({600, 120});
            auto* t = o->addComponent<runtime::Text>();
            t->setFontSize(fontSize);
            t->setColor(Color::black());
            t->setAlignment(runtime::TextAnchor::MiddleCenter);
            t->setHorizontalOverflow(runtime::HorizontalWrapMode::Overflow);
            for (char32_t ch : sample) {
                if (ch == U' ') continue;
                t->setText(runtime::encodeUtf8(std::u32string(1, ch)));
                drawn(Color::white());
                EXPECT_GT(inked(Rgba{255, 255, 255, 255}).w, 0)
                    << "U+" << std::hex << static_cast<unsigned>(ch) << std::dec << " left no ink";
            }
            // A row of i's apart: each keeps its stem where it stands between pixels, so the row shows as
            // many columns of ink as it has letters.
            t->setText("i i i i i i i i i i");
            for (int step = 0; step < 8; ++step) {
                SCOPED_TRACE(::testing::Message() << "moved by " << step * 0.37f << " units");
                o->rectTransform().setAnchoredPosition(c.pos + runtime::Vec2{step * 0.37f, step * 0.29f});
                holder->rectTransform().setLocalScale({1, 1, 1});
                drawn(Color::white());
                const float k = 0.9f + 0.03f * static_cast<float>(step);
                holder->rectTransform().setLocalScale({k, k, 1});
                engine->step(0.016);
                render(Color::white());
                const SDL_Rect row = inked(Rgba{255, 255, 255, 255});
                ASSERT_GT(row.w, 0);
                int stems = 0;
                bool inInk = false;
                for (int x = row.x; x < row.x + row.w; ++x) {
                    bool any = false;
                    for (int y = row.y; y < row.y + row.h && !any; ++y) any = pixel(x, y).r < 200;
                    if (any && !inInk) ++stems;
                    inInk = any;
                }
                EXPECT_EQ(stems, 10) << "letters ran together or went missing";
            }
            holder->destroyImmediate();
        }
    }
}

}  // namespace
