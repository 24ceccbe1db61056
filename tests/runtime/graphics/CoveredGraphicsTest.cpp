// Graphics wholly under a later opaque plain rectangle are left out of the drawing: the picture
// must be the same, pixel for pixel, as a drawing of everything, and only what is really hidden
// may be left out.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Material.h"
#include "runtime/ui/graphics/RawImage.h"
#include "runtime/ui/graphics/RectMask2D.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/runtime/graphics/SceneFixture.h"
#include "tests/support/PictureCompare.h"

namespace {

using runtime::Color;

class CoveredGraphicsTest : public graphicstest::SceneFixture {
protected:
    // Draws the scene with and without leaving covered graphics out; the pixels that differ,
    // and how many graphics were left out.
    std::pair<int, int> compare() {
        auto all = runtime::Renderer::createOffscreen(runtime::Screen::width(), runtime::Screen::height());
        runtime::SceneRenderer everything(*all);
        everything.setSkipCovered(false);
        auto some = runtime::Renderer::createOffscreen(runtime::Screen::width(), runtime::Screen::height());
        runtime::SceneRenderer skipping(*some);
        // A few frames, so texts that changed scale have settled their glyphs for both.
        for (int i = 0; i < 3; ++i) {
            engine->step(0.016);
            everything.invalidate();
            everything.render(engine->scene());
            skipping.invalidate();
            skipping.render(engine->scene());
        }
        EXPECT_EQ(everything.lastSkipped(), 0);
        return {testsupport::DifferingPixels(*all, *some), skipping.lastSkipped()};
    }

    // A page: a full-size plain background with pictures, a turned piece, a see-through piece
    // and an outlined text on it.
    runtime::GameObject* page(const std::string& name, Color background) {
        runtime::GameObject* p = piecesPage(name, background);
        box("Dot", {10.5f, -20.25f}, {50, 50}, Color(0.6f, 0.1f, 0.6f, 1), p);
        auto tex = runtime::Texture::create(6, 6, "dots");
        SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 40, 90, 200, 200));
        tex->markDirty();
        runtime::GameObject* raw = child("Raw", p);
        raw->rectTransform().setAnchoredPosition({-300, 600});
        raw->rectTransform().setSizeDelta({130.5f, 99.3f});
        raw->addComponent<runtime::RawImage>()->setTexture(tex);
        runtime::GameObject* labelObject = child("Label", p);
        labelObject->rectTransform().setAnchoredPosition({0, -700});
        labelObject->rectTransform().setSizeDelta({800, 120});
        auto* label = labelObject->addComponent<runtime::Text>();
        label->setFontSize(60);
        label->setText("Under 123");
        label->setMaterial(blackOutline());
        return p;
    }
};

TEST_F(CoveredGraphicsTest, APictureDrawnWithoutCoveredGraphicsEqualsADrawingOfEverything) {
    runtime::GameObject* below = page("Below", Color(0.1f, 0.1f, 0.3f, 1));
    runtime::GameObject* above = page("Above", Color(0.95f, 0.95f, 0.9f, 1));
    runtime::Image* aboveBackground = above->getComponent<runtime::Image>();
    auto* group = above->addComponent<runtime::CanvasGroup>();
    struct Case {
        const char* what;
        std::function<void()> set;
        bool someLeftOut;
    };
    const Case cases[] = {
        {"a page over another", [] {}, true},
        {"the page above slid by a fraction of a pixel",
         [&] { above->rectTransform().setAnchoredPosition({180.37f, -0.5f}); }, true},
        {"slid half off the screen", [&] { above->rectTransform().setAnchoredPosition({-541.3f, 0}); }, true},
        {"the page above is see-through", [&] {
             above->rectTransform().setAnchoredPosition({0, 0});
             aboveBackground->setColor(Color(0.95f, 0.95f, 0.9f, 0.98f));
         }, false},
        {"opaque, but its group fades", [&] {
             aboveBackground->setColor(Color(0.95f, 0.95f, 0.9f, 1));
             group->setAlpha(0.99f);
         }, false},
        {"turned a little", [&] {
             group->setAlpha(1);
             above->rectTransform().setLocalRotation({0, 0, 2});
         }, false},
        {"shrunk to a card in the middle", [&] {
             above->rectTransform().setLocalRotation({0, 0, 0});
             above->rectTransform().setLocalScale({0.45f, 0.37f, 1});
         }, true},
        {"masked to a window", [&] {
             above->rectTransform().setLocalScale({1, 1, 1});
             above->addComponent<runtime::RectMask2D>();
             above->rectTransform().setSizeDelta({700.3f, 900.6f});
         }, true},
        {"the page below on top", [&] { below->setAsLastSibling(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        const auto [differing, leftOut] = compare();
        EXPECT_EQ(differing, 0);
        if (c.someLeftOut) EXPECT_GT(leftOut, 0);
        else EXPECT_EQ(leftOut, 0);
    }
}

}  // namespace
