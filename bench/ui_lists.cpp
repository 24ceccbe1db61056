// Frame cost while a 1,000-row endless list scrolls at full speed: the content is moved by a
// large step every frame (down the list, then back up), so every frame recycles views.
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/lists/InfiniteScroll.h"

#include <benchmark/benchmark.h>

namespace {

using runtime::GameObject;

void BM_ThousandRowListAtFullSpeed(benchmark::State& state) {
    const float stepPerFrame = static_cast<float>(state.range(0));
    runtime::Engine engine({1080.0f, 1920.0f});
    GameObject* root = engine.scene().createObject("List");
    root->rectTransform().setSizeDelta({1080, 1600});
    GameObject* viewport = root->createChild("Viewport");
    viewport->rectTransform().setAnchors({0, 0}, {1, 1});
    viewport->rectTransform().setSizeDelta({0, 0});
    GameObject* content = viewport->createChild("Content");
    content->rectTransform().setAnchors({0, 1}, {1, 1});
    content->rectTransform().setPivot({0.5f, 1.0f});
    GameObject* row = engine.scene().createObject("Row");
    row->rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    row->rectTransform().setSizeDelta({1000, 160});
    row->createChild("Label");
    row->createChild("Icon");
    row->setActive(false);
    auto* scroll = root->addComponent<runtime::ScrollRect>();
    scroll->setViewport(viewport);
    scroll->setContent(content);
    scroll->horizontal = false;
    scroll->inertia = false;
    auto* list = root->addComponent<sudoku::InfiniteScroll>();
    long long fills = 0;
    list->Init(1000, 160, [&](int r, GameObject* v) { fills += r + static_cast<int>(v->childCount()); }, row, 20, 20, 0);
    engine.step(1.0 / 60.0);

    const float end = (160.0f + 20.0f) * 1000.0f - 1600.0f;
    float y = 0.0f, dir = 1.0f;
    for (auto _ : state) {
        y += dir * stepPerFrame;
        if (y > end || y < 0.0f) {
            dir = -dir;
            y += 2.0f * dir * stepPerFrame;
        }
        content->rectTransform().setAnchoredPosition({0.0f, y});
        engine.step(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(fills);
    state.counters["views"] = list->realItemCount();
    state.counters["rows_per_frame"] = stepPerFrame / 180.0f;
}
BENCHMARK(BM_ThousandRowListAtFullSpeed)->Arg(900)->Arg(9000)->Unit(benchmark::kMicrosecond);

}  // namespace
