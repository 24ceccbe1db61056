// A scene renderer that draws only the rectangles a frame changed, on the picture kept from the
// frame before, must give the very picture a whole drawing gives, pixel for pixel, frame after
// frame; and it must really draw in part where it can.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Material.h"
#include "runtime/ui/graphics/RawImage.h"
#include "runtime/ui/graphics/RectMask2D.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/runtime/graphics/SceneFixture.h"
#include "tests/support/PictureCompare.h"

namespace {

using runtime::Color;
using runtime::Vec2;

// A picture of stripes and checks in several colours: any texel shift of a scaled copy shows.
std::shared_ptr<runtime::Texture> patterned(int w, int h, bool smooth) {
    auto tex = runtime::Texture::create(w, h, "pattern");
    tex->setSmooth(smooth);
    SDL_Surface* s = tex->surface();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Uint8 r = static_cast<Uint8>((x * 53 + y * 7) % 256), g = static_cast<Uint8>(((x ^ y) & 1) * 200 + 20);
            const Uint8 b = static_cast<Uint8>((y * 31) % 256), a = static_cast<Uint8>((x + y) % 3 == 0 ? 140 : 255);
            reinterpret_cast<Uint32*>(static_cast<char*>(s->pixels) + y * s->pitch)[x] = SDL_MapRGBA(s->format, r, g, b, a);
        }
    tex->markDirty();
    return tex;
}

class PartialRedrawTest : public graphicstest::SceneFixture {
protected:
    PartialRedrawTest() {
        const int w = runtime::Screen::width(), h = runtime::Screen::height();
        keptPicture = runtime::Renderer::createOffscreen(w, h);
        kept = std::make_unique<runtime::SceneRenderer>(*keptPicture);
        wholePicture = runtime::Renderer::createOffscreen(w, h);
        whole = std::make_unique<runtime::SceneRenderer>(*wholePicture);
        whole->setPartialRedraw(false);
    }

    // One frame drawn both ways; the pixels that differ.
    int frame(Color background = Color::black()) {
        engine->step(0.016);
        for (int settle = 0; settle < 4; ++settle) {
            const bool drew = kept->render(engine->scene(), background);
            if (drew) {
                ++drawn;
                if (!kept->lastRegions().empty()) ++partial;
            }
            whole->invalidate();
            whole->render(engine->scene(), background);
            // A text laid out again at a new scale may add glyphs to the atlas they share
            // while the second picture is drawn: then both draw the settled scene again.
            if (whole->lastRebuilds() == 0) break;
        }
        return differing();
    }

    int differing() const {
        return testsupport::DifferingPixels(*keptPicture, *wholePicture);
    }

    // A page as the game has them: a background, a card, a turned piece, a see-through piece,
    // a scaled picture and outlined text.
    runtime::GameObject* page(const std::string& name, Color background) {
        runtime::GameObject* p = piecesPage(name, background);
        picture("Picture", {-250, 650}, {330.5f, 251.3f}, 13, 11, true, p);
        runtime::Text* label = text("Label", {0, -700}, "Under 123", p);
        label->setMaterial(blackOutline());
        return p;
    }

    // A patterned picture (w x h texels) stretched over the rectangle.
    runtime::RawImage* picture(const std::string& name, Vec2 pos, Vec2 size, int w, int h, bool smooth,
                               runtime::GameObject* parent = nullptr) {
        runtime::GameObject* o = child(name, parent);
        o->rectTransform().setAnchoredPosition(pos);
        o->rectTransform().setSizeDelta(size);
        auto* raw = o->addComponent<runtime::RawImage>();
        raw->setTexture(patterned(w, h, smooth));
        return raw;
    }

    runtime::Text* text(const std::string& name, Vec2 pos, const std::string& s, runtime::GameObject* parent = nullptr) {
        runtime::GameObject* o = child(name, parent);
        o->rectTransform().setAnchoredPosition(pos);
        o->rectTransform().setSizeDelta({800, 120});
        auto* t = o->addComponent<runtime::Text>();
        t->setFontSize(60);
        t->setText(s);
        return t;
    }

    // Runs the steps, each followed by a frame drawn both ways.
    void run(const std::vector<std::pair<std::string, std::function<void()>>>& steps, Color background = Color::black()) {
        EXPECT_EQ(frame(background), 0) << "first frame";
        for (const auto& [what, step] : steps) {
            step();
            EXPECT_EQ(frame(background), 0) << what;
            EXPECT_EQ(frame(background), 0) << what << ", the frame after";
        }
    }

    std::unique_ptr<runtime::Renderer> keptPicture, wholePicture;
    std::unique_ptr<runtime::SceneRenderer> kept, whole;
    int drawn = 0, partial = 0;
};

TEST_F(PartialRedrawTest, APopUpOpeningAndClosingOverAPage) {
    page("Main", Color(0.95f, 0.95f, 0.9f, 1));
    runtime::GameObject* popup = child("PopUp");
    popup->rectTransform().setSizeDelta({700.5f, 500.25f});
    popup->rectTransform().setAnchoredPosition({10.25f, 40.5f});
    auto* group = popup->addComponent<runtime::CanvasGroup>();
    popup->addComponent<runtime::Image>()->setColor(Color(0.2f, 0.2f, 0.3f, 0.95f));
    text("Question", {0, 100}, "Start again?", popup);
    box("Yes", {-150, -150}, {250, 100}, Color(0.1f, 0.7f, 0.3f, 1), popup);
    box("No", {150, -150}, {250, 100}, Color(0.8f, 0.2f, 0.2f, 1), popup);
    popup->setActive(false);
    run({{"opened", [&] { popup->setActive(true); }},
         {"fading in", [&] { group->setAlpha(0.35f); }},
         {"shown", [&] { group->setAlpha(1.0f); }},
         {"grown", [&] { popup->rectTransform().setLocalScale({1.07f, 1.07f, 1}); }},
         {"closed", [&] { popup->setActive(false); }},
         {"opened again", [&] { popup->setActive(true); }}});
    EXPECT_GE(partial, 4) << "of " << drawn << " frames drawn";
}

TEST_F(PartialRedrawTest, AListScrollingUnderItsMask) {
    page("Main", Color(0.9f, 0.92f, 0.95f, 1));
    runtime::GameObject* view = child("View");
    view->rectTransform().setSizeDelta({600, 700});
    view->rectTransform().setAnchoredPosition({0.5f, -100.25f});
    view->addComponent<runtime::RectMask2D>();
    view->addComponent<runtime::Image>()->setColor(Color(1, 1, 1, 1));
    runtime::GameObject* content = child("Content", view);
    content->rectTransform().setSizeDelta({600, 2000});
    for (int i = 0; i < 16; ++i) {
        const float y = 900.0f - i * 120.0f;
        box("Row" + std::to_string(i), {0, y}, {560, 100}, Color(0.2f + 0.04f * i, 0.5f, 0.8f - 0.03f * i, 1), content);
        text("RowText" + std::to_string(i), {0, y}, "Row " + std::to_string(i), content);
        picture("Icon" + std::to_string(i), {-230, y}, {70.3f, 70.3f}, 7, 7, i % 2 == 0, content);
    }
    std::vector<std::pair<std::string, std::function<void()>>> steps;
    for (int k = 1; k <= 8; ++k)
        steps.push_back({"scrolled " + std::to_string(k), [content, k] {
                             content->rectTransform().setAnchoredPosition({0, 37.3f * k});
                         }});
    run(steps);
    EXPECT_GE(partial, 8) << "of " << drawn << " frames drawn";
}

TEST_F(PartialRedrawTest, TweensMovingAndFading) {
    page("Main", Color(0.95f, 0.95f, 0.9f, 1));
    runtime::Image* dot = box("Dot", {-300, -500}, {60.5f, 60.5f}, Color(0.6f, 0.1f, 0.6f, 1));
    runtime::GameObject* badge = child("Badge");
    badge->rectTransform().setAnchoredPosition({300, 500});
    badge->rectTransform().setSizeDelta({150, 150});
    auto* fade = badge->addComponent<runtime::CanvasGroup>();
    badge->addComponent<runtime::RawImage>()->setTexture(patterned(9, 9, false));
    std::vector<std::pair<std::string, std::function<void()>>> steps;
    for (int k = 1; k <= 10; ++k)
        steps.push_back({"step " + std::to_string(k), [=] {
                             dot->rectTransform().setAnchoredPosition({-300 + 23.37f * k, -500 + 51.1f * k});
                             fade->setAlpha(1.0f - 0.09f * k);
                         }});
    run(steps);
    EXPECT_GE(partial, 10) << "of " << drawn << " frames drawn";
}

TEST_F(PartialRedrawTest, ATextChangingAndADigitEnteredInACell) {
    page("Main", Color(0.95f, 0.95f, 0.9f, 1));
    runtime::Text* clock = text("Clock", {300, 850}, "00:59");
    runtime::Image* cell = box("Cell", {-100.5f, 100.5f}, {100, 100}, Color(1, 1, 1, 1));
    runtime::Text* digit = text("Digit", {-100.5f, 100.5f}, "");
    digit->rectTransform().setSizeDelta({100, 100});
    run({{"a second later", [&] { clock->setText("01:00"); }},
         {"a digit entered", [&] {
              digit->setText("7");
              cell->setColor(Color(0.7f, 0.85f, 1, 1));
          }},
         {"a longer text", [&] { clock->setText("1:00:00"); }},
         {"the digit taken back", [&] {
              digit->setText("");
              cell->setColor(Color(1, 1, 1, 1));
          }}});
    EXPECT_GE(partial, 4) << "of " << drawn << " frames drawn";
}

TEST_F(PartialRedrawTest, MaskedTurnedAndScaledGraphicsMoving) {
    page("Main", Color(0.95f, 0.95f, 0.9f, 1));
    runtime::GameObject* window = child("Window");
    window->rectTransform().setSizeDelta({500, 400});
    window->rectTransform().setAnchoredPosition({0, 200});
    window->addComponent<runtime::RectMask2D>();
    runtime::GameObject* pic = picture("Pic", {0, 0}, {260.7f, 190.3f}, 17, 12, true, window)->gameObject();
    runtime::Image* turned = box("Spinner", {200, -400}, {120, 40}, Color(0.1f, 0.3f, 0.9f, 0.8f));
    runtime::GameObject* grow = picture("Grow", {-250, -200}, {90, 90}, 5, 8, false)->gameObject();
    std::vector<std::pair<std::string, std::function<void()>>> steps;
    for (int k = 1; k <= 8; ++k)
        steps.push_back({"step " + std::to_string(k), [=] {
                             pic->rectTransform().setAnchoredPosition({-200 + 57.3f * k, 120 - 31.7f * k});
                             turned->rectTransform().setLocalRotation({0, 0, 11.5f * k});
                             grow->rectTransform().setLocalScale({1 + 0.13f * k, 1 + 0.07f * k, 1});
                         }});
    run(steps);
    EXPECT_GE(partial, 8) << "of " << drawn << " frames drawn";
}

// A big board's worth of cells changing at once (every cell of a row, a column and a box, the
// same digit all over) gives many more changed rectangles than are drawn into: they are
// gathered and merged, over smooth scaled pictures that are tinted, faded and cut.
TEST_F(PartialRedrawTest, ManyCellsChangingAtOnceOverScaledPictures) {
    page("Main", Color(0.95f, 0.95f, 0.9f, 1));
    runtime::RawImage* underPicture = picture("Under", {0, -150}, {900.4f, 700.2f}, 23, 19, true);
    underPicture->setColor(Color(0.9f, 0.95f, 1, 0.8f));
    std::vector<runtime::Image*> cells;
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col)
            cells.push_back(box("Cell" + std::to_string(row * 16 + col), {-480 + col * 64.3f, 480 - row * 61.7f}, {50, 47},
                                Color(1, 1, 1, 0.5f)));
    const auto paint = [&](auto&& pick, Color c) {
        for (int k = 0; k < static_cast<int>(cells.size()); ++k)
            if (pick(k / 16, k % 16)) cells[static_cast<std::size_t>(k)]->setColor(c);
    };
    run({{"a row, a column and a box", [&] {
              paint([](int r, int c) { return r == 5 || c == 9 || (r / 4 == 1 && c / 4 == 2); }, Color(0.7f, 0.85f, 1, 0.9f));
          }},
         {"one digit all over the board", [&] {
              paint([](int r, int c) { return (r * 7 + c * 3) % 16 == 0; }, Color(0.3f, 0.5f, 0.9f, 1));
          }},
         {"twenty cells here and there", [&] {
              paint([](int r, int c) { return (r * 5 + c * 11) % 13 == 0 && r % 3 != 1; }, Color(1, 0.9f, 0.6f, 0.7f));
          }},
         {"the picture under them fading", [&] { underPicture->setColor(Color(0.9f, 0.95f, 1, 0.4f)); }},
         {"all cells back", [&] { paint([](int, int) { return true; }, Color(1, 1, 1, 0.5f)); }}});
    EXPECT_GE(partial, 3) << "of " << drawn << " frames drawn";
}

TEST_F(PartialRedrawTest, ASmallChangeOverAScaledPictureTakesInAllOfThePicture) {
    picture("Picture", {0, 0}, {600.3f, 800.7f}, 31, 29, false);
    runtime::Image* dot = box("Dot", {0, 0}, {20, 20}, Color(1, 0, 0, 1));
    dot->rectTransform().setAnchoredPosition({10.3f, 20.6f});
    EXPECT_EQ(frame(), 0);
    dot->rectTransform().setAnchoredPosition({40.3f, 60.6f});
    EXPECT_EQ(frame(), 0);
    // The picture's copy may not be clipped through: the rectangle drawn holds all of it.
    ASSERT_EQ(kept->lastRegions().size(), 1u);
    const SDL_Rect r = kept->lastRegions()[0];
    const float scale = runtime::Screen::width() / 1080.0f;
    EXPECT_GE(r.w, static_cast<int>(600 * scale));
    EXPECT_GE(r.h, static_cast<int>(800 * scale));
    // A change away from the picture stays small.
    dot->rectTransform().setAnchoredPosition({450, 850});
    EXPECT_EQ(frame(), 0);
    dot->rectTransform().setAnchoredPosition({455, 855});
    EXPECT_EQ(frame(), 0);
    ASSERT_FALSE(kept->lastRegions().empty());
    SDL_Rect all = kept->lastRegions()[0];
    for (const SDL_Rect& piece : kept->lastRegions()) SDL_UnionRect(&all, &piece, &all);
    EXPECT_LT(all.w, 40);
    EXPECT_LT(all.h, 40);
}

TEST_F(PartialRedrawTest, OrderChangesThemeSwitchesAndResizes) {
    runtime::GameObject* main = page("Main", Color(0.95f, 0.95f, 0.9f, 1));
    runtime::Image* a = box("A", {-50, 0}, {300, 300}, Color(0.9f, 0.2f, 0.2f, 0.8f));
    runtime::Image* b = box("B", {50, 50}, {300, 300}, Color(0.2f, 0.3f, 0.9f, 0.7f));
    runtime::Image* c = box("C", {-300, -600}, {100, 100}, Color(0.2f, 0.9f, 0.3f, 1));
    (void)b;
    (void)c;
    Color background = Color::black();
    run({{"A above B", [&] { a->gameObject()->setAsLastSibling(); }},
         {"A below everything on the page", [&] { a->gameObject()->setSiblingIndex(0); }},
         {"the page hidden", [&] { main->setActive(false); }},
         {"the page shown", [&] { main->setActive(true); }}},
        background);
    // A theme: the clear colour and the colours of everything change.
    main->getComponent<runtime::Image>()->setColor(Color(0.1f, 0.1f, 0.15f, 1));
    a->setColor(Color(0.5f, 0.6f, 0.2f, 1));
    background = Color(0.05f, 0.05f, 0.1f, 1);
    EXPECT_EQ(frame(background), 0);
    EXPECT_TRUE(kept->lastRegions().empty()) << "a new clear colour draws everything";
    // A resized screen draws everything on the new picture.
    runtime::Screen::setSize(600, 800);
    keptPicture->resizeOffscreen(600, 800);
    wholePicture->resizeOffscreen(600, 800);
    EXPECT_EQ(frame(background), 0);
    EXPECT_TRUE(kept->lastRegions().empty());
    a->rectTransform().setAnchoredPosition({-40.5f, 10});
    EXPECT_EQ(frame(background), 0);
    EXPECT_FALSE(kept->lastRegions().empty());
}

TEST_F(PartialRedrawTest, AWideWindowWithTheScreenBoxedInItsMiddle) {
    runtime::Screen::setWindowSize(1200, 700);
    runtime::Screen::setBackdrop(Color(0.3f, 0.5f, 0.4f, 1));
    keptPicture->resizeOffscreen(1200, 700);
    wholePicture->resizeOffscreen(1200, 700);
    ASSERT_GT(runtime::Screen::offsetX(), 0);
    page("Main", Color(0.95f, 0.95f, 0.9f, 1));
    runtime::Image* dot = box("Dot", {-300, -500}, {60.5f, 60.5f}, Color(0.6f, 0.1f, 0.6f, 1));
    runtime::Text* clock = text("Clock", {300, 850}, "00:59");
    std::vector<std::pair<std::string, std::function<void()>>> steps;
    for (int k = 1; k <= 4; ++k)
        steps.push_back({"step " + std::to_string(k), [=] {
                             dot->rectTransform().setAnchoredPosition({-300 + 83.37f * k, -500 + 151.1f * k});
                             clock->setText("01:0" + std::to_string(k));
                         }});
    run(steps);
    EXPECT_GE(partial, 4) << "of " << drawn << " frames drawn";
}

}  // namespace
