// A scene renderer that draws on the same picture frame after frame leaves it alone while
// nothing seen changes, and draws again after each kind of change: the result must equal a
// picture drawn whole by a renderer that never saw the scene before.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Material.h"
#include "runtime/ui/graphics/RawImage.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/runtime/graphics/SceneFixture.h"
#include "tests/support/PictureCompare.h"

namespace {

using runtime::Color;

class KeptPictureTest : public graphicstest::SceneFixture {
protected:
    // Pixels of the kept picture unlike a whole drawing of the scene now.
    int staleAgainstWhole() {
        // A new picture and a new renderer are made for each comparison, so nothing remembered
        // from earlier frames can hide a stale part. The engine is not stepped here: both pictures
        // show the same moment.
        auto whole = runtime::Renderer::createOffscreen(runtime::Screen::width(), runtime::Screen::height());
        runtime::SceneRenderer(*whole).render(engine->scene());
        return testsupport::DifferingPixels(*kept, *whole);
    }
    // Steps the engine once, draws on the kept picture and returns whether the renderer drew at
    // all. The first call and a change of screen size make a new picture, and with it a new scene
    // renderer, as the old one was built on the old picture.
    bool frame() {
        engine->step(0.016);
        if (!kept || kept->width() != runtime::Screen::width() || kept->height() != runtime::Screen::height()) {
            kept = runtime::Renderer::createOffscreen(runtime::Screen::width(), runtime::Screen::height());
            keptScene = std::make_unique<runtime::SceneRenderer>(*kept);
        }
        return keptScene->render(engine->scene());
    }

    std::unique_ptr<runtime::Renderer> kept;
    // Declared after the picture it draws on, so it is destroyed first.
    std::unique_ptr<runtime::SceneRenderer> keptScene;
};

TEST_F(KeptPictureTest, EachKindOfVisibleChangeDrawsAgainAndNothingElseDoes) {
    runtime::GameObject* panel = child("Panel");
    auto* group = panel->addComponent<runtime::CanvasGroup>();
    runtime::Image* a = box("A", {-100, 200}, {300, 200}, Color(0.9f, 0.2f, 0.2f, 1), panel);
    // Overlaps the opaque A and lets it show through, so moving B to the back later changes pixels
    // in the shared part.
    runtime::Image* b = box("B", {50, 150}, {300, 200}, Color(0.2f, 0.3f, 0.9f, 0.7f), panel);
    auto tex = runtime::Texture::create(8, 8, "pixels");
    SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 10, 200, 30, 255));
    tex->markDirty();
    runtime::GameObject* rawObject = child("Raw", panel);
    rawObject->rectTransform().setAnchoredPosition({0, -300});
    rawObject->rectTransform().setSizeDelta({160, 160});
    auto* raw = rawObject->addComponent<runtime::RawImage>();
    raw->setTexture(tex);
    runtime::GameObject* labelObject = child("Label", panel);
    labelObject->rectTransform().setAnchoredPosition({0, -600});
    labelObject->rectTransform().setSizeDelta({800, 120});
    auto* label = labelObject->addComponent<runtime::Text>();
    label->setFontSize(60);
    label->setText("Kept 123");
    label->setColor(Color::white());
    auto outline = runtime::Material::create("MyUI/OutlineShader");
    outline->setColor("_OutlineColor", Color::black());
    outline->setFloat("_OutlineWidth", 2);
    label->setMaterial(outline);

    // The first frame has nothing to keep and must draw; the second is the baseline for the cases
    // below.
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame()) << "a frame without changes drew";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up: each case starts from the scene the one before left, so showing B again
    // needs the case that hid it. The screen's size comes last and makes frame() start on a new
    // picture.
    const Case cases[] = {
        {"a picture moves", [&] { a->rectTransform().setAnchoredPosition({-90, 210}); }},
        {"the parent of all moves (no mesh is rebuilt)", [&] { panel->rectTransform().setAnchoredPosition({13, -7}); }},
        {"the parent turns", [&] { panel->rectTransform().setLocalRotation({0, 0, 5}); }},
        {"a colour", [&] { b->setColor(Color(0.1f, 0.8f, 0.4f, 0.7f)); }},
        {"a canvas group's alpha", [&] { group->setAlpha(0.5f); }},
        {"a picture is hidden", [&] { b->gameObject()->setActive(false); }},
        {"it is shown again", [&] { b->gameObject()->setActive(true); }},
        {"the drawing order", [&] { b->gameObject()->setAsFirstSibling(); }},
        {"a texture's pixels", [&] {
             SDL_FillRect(tex->surface(), nullptr, SDL_MapRGBA(tex->surface()->format, 250, 240, 10, 255));
             // The fill writes to the surface directly; markDirty is what tells the texture that
             // its pixels changed.
             tex->markDirty();
         }},
        {"an outline's width", [&] { outline->setFloat("_OutlineWidth", 5); }},
        {"a text", [&] { label->setText("Kept 456"); }},
        {"the screen's size", [&] { runtime::Screen::setSize(720, 1280); }},
    };
    // Each change must draw exactly once. The first comparison shows that the new drawing is
    // complete, and the second that the skipped frame left the picture as it was. Time still moves
    // on by 0.016 in the skipped frame, so passing time alone must not cause a drawing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(frame()) << "not drawn again";
        EXPECT_EQ(staleAgainstWhole(), 0);
        EXPECT_FALSE(frame()) << "drawn again without a change";
        EXPECT_EQ(staleAgainstWhole(), 0);
    }
    // A lost window picture is drawn again whole even though nothing changed.
    keptScene->invalidate();
    // The loop ended on a frame that drew nothing, so this drawing comes from invalidate alone.
    EXPECT_TRUE(frame());
}

}  // namespace
