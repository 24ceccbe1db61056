// Costs of the interaction layer: hit testing a busy panel, one frame of pointer events, and
// instantiating a template with many objects.
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/log/Log.h"
#include "runtime/screen/Screen.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/widgets/Button.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace runtime;

namespace {

// A 1080 x 1920 canvas holding a 15 x 20 grid of buttons (300 images).
struct Panel {
    // The canvas size given here matches Screen::setSize in the constructor. events is built on
    // queue, so queue has to be declared before it; members are destroyed in reverse order, which
    // lets queue outlive events.
    Engine engine{{1080.0f, 1920.0f}};
    InputQueue queue;
    EventSystem events{queue};
    Panel() {
        Screen::setSize(1080, 1920);
        events.attach(engine);
        GameObject* canvas = engine.scene().createObject("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<GraphicRaycaster>();
        for (int i = 0; i < 300; ++i) {
            GameObject* cell = canvas->createChild("Cell" + std::to_string(i));
            cell->rectTransform().setAnchors({0, 0}, {0, 0});
            cell->rectTransform().setPivot({0, 0});
            cell->rectTransform().setSizeDelta({70, 90});
            // i % 15 is the column and i / 15 the row. Cell 299 lands in column 14, row 19, at
            // (1008, 1824), and ends at (1078, 1914), so the whole grid fits the canvas. The pitch
            // of 72 x 96 against a size of 70 x 90 keeps neighbours from overlapping.
            cell->rectTransform().setAnchoredPosition({static_cast<float>(i % 15) * 72.0f, static_cast<float>(i / 15) * 96.0f});
            cell->addComponent<Image>();
            cell->addComponent<Button>();
        }
        // One frame runs before anything is timed, so the components' first-frame work stays out
        // of the results.
        engine.step(1.0 / 60);
    }
    // The screen size is static state that outlives the panel, so it is put back for the
    // benchmarks that follow.
    ~Panel() {
        events.detach();
        Screen::reset();
    }
};

void BM_RaycastAll300Graphics(benchmark::State& state) {
    Panel p;
    // The centre of the screen: x 540 lies in column 7, which spans 504 to 574.
    for (auto _ : state) benchmark::DoNotOptimize(p.events.raycastAll({540, 960}));
}
BENCHMARK(BM_RaycastAll300Graphics);

void BM_FrameWithADragOver300Graphics(benchmark::State& state) {
    Panel p;
    float y = 900;
    // The press comes once, before the timing, and is never released, so every measured move
    // happens with the pointer held down.
    p.queue.push(InputEvent::pointerDown(540, y, 1));
    p.engine.step(1.0 / 60);
    for (auto _ : state) {
        // y climbs by 7 from 900 to 1502, then returns to 900, so the pointer moves in every frame
        // and none is measured at rest.
        y = y > 1500 ? 900 : y + 7;
        p.queue.push(InputEvent::pointerMove(540, y, 1));
        p.engine.step(1.0 / 60);
    }
}
BENCHMARK(BM_FrameWithADragOver300Graphics);

void BM_InstantiateTemplateOf300Objects(benchmark::State& state) {
    log::setQuiet(true);
    Engine engine{{1080.0f, 1920.0f}};
    Templates templates{std::filesystem::path{"/nonexistent"}};
    std::string rows;
    // Each row is three objects (the row, its label and its icon), so 100 rows and the root make
    // 301. The comma goes before every row but the first, as JSON allows none at the end.
    for (int i = 0; i < 100; ++i)
        rows += std::string(i ? "," : "") + R"({"name": "Row)" + std::to_string(i) +
                R"(", "components": [{"type": "Image", "color": "#336699"}, {"type": "Button"}],
                   "children": [{"name": "Label", "components": [{"type": "Text", "text": "Row", "fontSize": 30}]},
                                {"name": "Icon", "components": [{"type": "Image"}]}]})";
    const std::string text = R"({"components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [)" + rows + "]}";
    // The source captures text by reference, so text has to stay alive for as long as templates
    // are instantiated.
    templates.addSource([&](std::string_view path) -> std::optional<std::string> {
        if (path == "UI/Bench") return text;
        return std::nullopt;
    });
    for (auto _ : state) {
        GameObject* o = templates.instantiate("UI/Bench", engine.scene());
        // Destroying the copy in the same iteration keeps the scene from growing, so the measured
        // time covers both creation and destruction.
        o->destroyImmediate();
    }
}
BENCHMARK(BM_InstantiateTemplateOf300Objects);

}  // namespace
