// Cost of one frame of the interface: layout of the canvases, mesh rebuilds and drawing onto
// the offscreen surface, for a panel of 300 graphics of which 256 are texts (a 16 x 16 board
// of cells with digits and note grids), when everything changed and when nothing did.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"

namespace {

using namespace runtime;

// Builds the panel that the benchmarks below share: 1 background, 1 board, 16 boxes, 26 buttons
// and 256 texts, 300 graphics in all. graphics holds plain pointers to components that live in the
// engine's scene, so they are valid only while engine is. The member order matters: scene refers
// to the renderer and is destroyed before it, and the engine goes last.
struct Panel {
    std::unique_ptr<Engine> engine;
    std::vector<Graphic*> graphics;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SceneRenderer> scene;

    Panel() {
        log::setQuiet(true);
        // The same size as the offscreen surface created at the end of the constructor; change the
        // two together.
        Screen::setSize(540, 960);
        engine = std::make_unique<Engine>();
        GameObject* root = engine->scene().createObject("UIRoot");
        root->addComponent<Canvas>();
        root->addComponent<CanvasScaler>();
        auto add = [&](GameObject* o) -> GameObject* { return o; };
        GameObject* bg = add(engine->scene().createObject("Bg", root));
        // Anchors in opposite corners with a zero size delta stretch the background over its whole
        // parent.
        bg->rectTransform().setAnchors({0, 0}, {1, 1});
        bg->rectTransform().setSizeDelta({0, 0});
        graphics.push_back(bg->addComponent<Image>());
        GameObject* board = engine->scene().createObject("Board", root);
        board->rectTransform().setSizeDelta({1024, 1024});
        graphics.push_back(board->addComponent<Image>());
        // 16 boxes and 26 buttons: 42 more images, 44 in all.
        for (int i = 0; i < 16; ++i) {
            GameObject* box = engine->scene().createObject("Box" + std::to_string(i), board);
            box->rectTransform().setAnchors({0, 1}, {0, 1});
            box->rectTransform().setPivot({0, 1});
            // The anchor is the top left corner, so rows go down with negative y. Box 6 is column
            // 2, row 1, at (512, -256). i / 4 is an integer division and must stay one, or the
            // rows would slant. The size of 254 leaves a gap of 2 between boxes.
            box->rectTransform().setAnchoredPosition({(i % 4) * 256.0f, -(i / 4) * 256.0f});
            box->rectTransform().setSizeDelta({254, 254});
            auto* img = box->addComponent<Image>();
            img->setColor(Color::fromBytes(240, 240, 250));
            graphics.push_back(img);
        }
        for (int i = 0; i < 26; ++i) {
            GameObject* btn = engine->scene().createObject("Btn" + std::to_string(i), root);
            // Two rows of 13: button 14 is column 1, row 1, at (-420, -790).
            btn->rectTransform().setAnchoredPosition({-500.0f + (i % 13) * 80.0f, -700.0f - (i / 13) * 90.0f});
            btn->rectTransform().setSizeDelta({70, 80});
            auto* img = btn->addComponent<Image>();
            img->setType(Image::Type::Filled);
            // Runs from 0.25 for the first button to 0.75 for the last, so no two buttons share a
            // fill and none is empty or full.
            img->setFillAmount(0.25f + 0.02f * i);
            graphics.push_back(img);
        }
        for (int i = 0; i < 256; ++i) {
            GameObject* cell = engine->scene().createObject("Cell" + std::to_string(i), board);
            cell->rectTransform().setAnchors({0, 1}, {0, 1});
            cell->rectTransform().setPivot({0, 1});
            // 16 cells of 64 units span the board's 1024 exactly. Cell 35 is column 3, row 2, at
            // (192, -128).
            cell->rectTransform().setAnchoredPosition({(i % 16) * 64.0f, -(i / 16) * 64.0f});
            cell->rectTransform().setSizeDelta({64, 64});
            auto* t = cell->addComponent<Text>();
            t->setAlignment(TextAnchor::MiddleCenter);
            t->setColor(Color::fromBytes(40, 40, 40));
            // Every third cell, 86 of the 256, gets a four-line note grid in a small font; the
            // other 170 get one large character. The text meshes therefore differ in both glyph
            // count and glyph size.
            if (i % 3 == 0) {
                t->setFontSize(14);
                t->setText("1 2 3 4\n5 6 7 8\n9 A B C\nD E F G");
            } else {
                t->setFontSize(40);
                // The index wraps every 16 cells: cell 17 takes index 1, the character 2.
                t->setText(std::string(1, "123456789ABCDEFG"[i % 16]));
            }
            graphics.push_back(t);
        }
        renderer = Renderer::createOffscreen(540, 960);
        scene = std::make_unique<SceneRenderer>(*renderer);
        scene->render(engine->scene());  // warm the glyph atlas
    }
};

// The graphics have to be marked again in each iteration, because a rendered frame leaves them
// clean, as BM_FrameUnchanged checks. The marking itself is part of the measured time.
void BM_FrameAllChanged(benchmark::State& state) {
    Panel panel;
    for (auto _ : state) {
        for (Graphic* g : panel.graphics) g->setVerticesDirty();
        panel.scene->render(panel.engine->scene());
        benchmark::DoNotOptimize(panel.renderer->triangles());
    }
    state.counters["graphics"] = static_cast<double>(panel.graphics.size());
    // Taken after the loop, so this is the count of the last frame alone, not a sum.
    state.counters["rebuilds"] = static_cast<double>(panel.scene->lastRebuilds());
    state.counters["drawCalls"] = panel.renderer->drawCalls();
}
BENCHMARK(BM_FrameAllChanged)->Unit(benchmark::kMillisecond);

// Measures the frame with nothing marked dirty and also checks it: the rebuilds of all timed
// frames are added up, so a single rebuild in any of them turns the result into an error.
void BM_FrameUnchanged(benchmark::State& state) {
    Panel panel;
    // A second render after the one in the constructor, so that work left over from the first
    // frame is not counted as a rebuild.
    panel.scene->render(panel.engine->scene());
    long long rebuilds = 0;
    for (auto _ : state) {
        panel.scene->render(panel.engine->scene());
        rebuilds += panel.scene->lastRebuilds();
        benchmark::DoNotOptimize(panel.renderer->triangles());
    }
    if (rebuilds != 0) state.SkipWithError("a frame without changes rebuilt meshes");
    state.counters["rebuilds"] = static_cast<double>(rebuilds);
    state.counters["drawCalls"] = panel.renderer->drawCalls();
}
BENCHMARK(BM_FrameUnchanged)->Unit(benchmark::kMillisecond);

// Layout and meshes alone (draw list and rebuilds, no drawing): where the CPU goes apart
// from filling pixels.
void BM_MeshRebuildOnly(benchmark::State& state) {
    Panel panel;
    // Declared outside the loop, so the same vector is handed to every build.
    std::vector<DrawItem> items;
    for (auto _ : state) {
        for (Graphic* g : panel.graphics) g->setVerticesDirty();
        DrawList::build(panel.engine->scene(), items);
        // No renderer runs here, so the loop asks each listed graphic for its mesh itself;
        // DoNotOptimize keeps the compiler from dropping the access.
        for (auto& item : items) benchmark::DoNotOptimize(item.graphic->mesh().vertices.data());
    }
}
BENCHMARK(BM_MeshRebuildOnly)->Unit(benchmark::kMillisecond);

}  // namespace
