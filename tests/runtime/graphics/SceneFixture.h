#pragma once
// A headless engine with one root canvas ("UIRoot", scaled from the 1080 x 1920 reference),
// an offscreen renderer of the screen's size, and helpers to read drawn pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Material.h"

namespace graphicstest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        runtime::log::setQuiet(true);
        runtime::Screen::reset();
        runtime::Screen::setSize(540, 960);
        engine = std::make_unique<runtime::Engine>();
        root = engine->scene().createObject("UIRoot");
        canvas = root->addComponent<runtime::Canvas>();
        scaler = root->addComponent<runtime::CanvasScaler>();
    }
    ~SceneFixture() override {
        picture.reset();
        engine.reset();
        runtime::Screen::reset();
    }

    runtime::GameObject* child(const std::string& name, runtime::GameObject* parent = nullptr) {
        return engine->scene().createObject(name, parent ? parent : root);
    }

    // A full-size page in the background colour with the pieces every page test draws over:
    // a card between pixels, a turned piece and a see-through one.
    runtime::GameObject* piecesPage(const std::string& name, runtime::Color background) {
        runtime::GameObject* p = child(name);
        p->rectTransform().setSizeDelta({1080, 1920});
        p->addComponent<runtime::Image>()->setColor(background);
        box("Card", {0.3f, 300.7f}, {600.5f, 400.25f}, runtime::Color(0.9f, 0.5f, 0.1f, 1), p);
        runtime::Image* turned = box("Turned", {-200, -300}, {200, 120}, runtime::Color(0.2f, 0.8f, 0.3f, 1), p);
        turned->rectTransform().setLocalRotation({0, 0, 17});
        box("Glass", {250, -250}, {300, 300}, runtime::Color(1, 1, 1, 0.4f), p);
        return p;
    }
    // The black three-pixel outline that the game's texts use.
    static std::shared_ptr<runtime::Material> blackOutline() {
        auto outline = runtime::Material::create("MyUI/OutlineShader");
        outline->setColor("_OutlineColor", runtime::Color::black());
        outline->setFloat("_OutlineWidth", 3);
        return outline;
    }

    // A solid image at an anchored place (units of the 1080 x 1920 layout).
    runtime::Image* box(const std::string& name, runtime::Vec2 pos, runtime::Vec2 size, runtime::Color color,
                        runtime::GameObject* parent = nullptr) {
        runtime::GameObject* o = child(name, parent);
        o->rectTransform().setAnchoredPosition(pos);
        o->rectTransform().setSizeDelta(size);
        auto* img = o->addComponent<runtime::Image>();
        img->setColor(color);
        return img;
    }

    // Draws the scene and keeps the picture for pixel().
    void render(runtime::Color background = runtime::Color::black()) {
        if (!renderer || renderer->width() != runtime::Screen::width() || renderer->height() != runtime::Screen::height())
            renderer = runtime::Renderer::createOffscreen(runtime::Screen::width(), runtime::Screen::height());
        sceneRenderer = std::make_unique<runtime::SceneRenderer>(*renderer);
        sceneRenderer->render(engine->scene(), background);
        picture.reset(renderer->readPixels());
    }

    // Pixel at screen position (x right, y down from the top-left, as in the PNG).
    Rgba pixel(int x, int y) const {
        SDL_Surface* s = picture.get();
        Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch)[x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }

    // Pixels in [x0, x1) x [y0, y1) that differ from the colour.
    int countDiffering(int x0, int y0, int x1, int y1, Rgba from) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!(pixel(x, y) == from)) ++n;
        return n;
    }

    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };

    std::unique_ptr<runtime::Engine> engine;
    runtime::GameObject* root = nullptr;
    runtime::Canvas* canvas = nullptr;
    runtime::CanvasScaler* scaler = nullptr;
    std::unique_ptr<runtime::Renderer> renderer;
    std::unique_ptr<runtime::SceneRenderer> sceneRenderer;
    std::unique_ptr<SDL_Surface, SurfaceFree> picture;
};

}  // namespace graphicstest
