// Whole frame cost of a page while its 1,000-row list scrolls at full speed: a page built like
// the settings and statistics pages (background, title, a masked scroll view) whose rows are a
// rounded background picture with a label and, when asked, a value. Each frame is what the
// headless program does: poll the presenter, step the engine through all its hook phases, then
// lay out, rebuild the meshes that changed and draw onto the offscreen surface. The content
// moves by a whole number of rows every frame (to the end, then back), so every frame moves
// views from one end of the list to the other and refills them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "HeadlessPlay.h"
#include "runtime/app/Host.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/InputEvent.h"
#include "runtime/log/Log.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/screen/Screen.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/RectMask2D.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/lists/InfiniteScroll.h"

namespace {

using runtime::Color;
using runtime::GameObject;
using runtime::Image;
using runtime::Text;
using runtime::Vec2;

constexpr int kRows = 1000;
constexpr float kRow = 160.0f;
constexpr float kGap = 20.0f;
constexpr float kTitle = 200.0f;

long long refreshes = 0;

GameObject* stretched(GameObject* parent, const std::string& name) {
    GameObject* o = parent->createChild(name);
    o->rectTransform().setAnchors({0, 0}, {1, 1});
    o->rectTransform().setSizeDelta({0, 0});
    return o;
}

// A label across the row from anchor x `from` to `to`, pinned at `from`'s side.
Text* label(GameObject* parent, const std::string& name, int size, runtime::TextAnchor align, float from, float to,
            Vec2 position, Vec2 sizeDelta) {
    GameObject* o = parent->createChild(name);
    o->rectTransform().setAnchors({from, 0.5f}, {to, 0.5f});
    o->rectTransform().setPivot({from, 0.5f});
    o->rectTransform().setAnchoredPosition(position);
    o->rectTransform().setSizeDelta(sizeDelta);
    auto* t = o->addComponent<Text>();
    t->setFontSize(size);
    t->setAlignment(align);
    t->setColor(Color::fromBytes(30, 42, 59));
    t->setRaycastTarget(false);
    return t;
}

struct Page : sudoku::bench::TimedFrames {
    std::filesystem::path dataDir;
    std::unique_ptr<runtime::SdlPresenter> presenter;
    std::unique_ptr<runtime::Host> host;
    sudoku::InfiniteScroll* list = nullptr;
    bool withValue;

    explicit Page(bool value) : withValue(value) {
        dataDir = sudoku::bench::PrepareHeadless("sudoku-bench-pages");
        host = sudoku::bench::MakeHeadlessHost(dataDir);
        presenter = runtime::SdlPresenter::create(true);
        host->setPresenter(presenter.get());

        runtime::Engine& engine = host->engine();
        GameObject* root = engine.scene().createObject("UIRoot");
        root->addComponent<runtime::Canvas>();
        root->addComponent<runtime::CanvasScaler>();
        GameObject* page = stretched(root, "PageList");
        page->addComponent<Image>()->setColor(Color::fromBytes(243, 246, 251));

        GameObject* title = page->createChild("Title");
        title->rectTransform().setAnchors({0, 1}, {1, 1});
        title->rectTransform().setPivot({0.5f, 1});
        title->rectTransform().setSizeDelta({0, kTitle});
        auto* titleText = title->addComponent<Text>();
        titleText->setFontSize(64);
        titleText->setAlignment(runtime::TextAnchor::MiddleCenter);
        titleText->setColor(Color::fromBytes(30, 42, 59));
        titleText->setText("Statistics");

        GameObject* view = page->createChild("Scroll View");
        view->rectTransform().setAnchors({0, 0}, {1, 1});
        view->rectTransform().setPivot({0.5f, 1});
        view->rectTransform().setAnchoredPosition({0, -kTitle});
        view->rectTransform().setSizeDelta({0, -kTitle});
        view->addComponent<Image>()->setColor(Color::fromBytes(0, 0, 0, 0));
        GameObject* viewport = stretched(view, "Viewport");
        viewport->addComponent<runtime::RectMask2D>();
        GameObject* content = viewport->createChild("Content");
        content->rectTransform().setAnchors({0, 1}, {1, 1});
        content->rectTransform().setPivot({0.5f, 1});

        // The row template, kept hidden on the page as the page templates keep theirs.
        GameObject* row = page->createChild("Row");
        row->rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
        row->rectTransform().setSizeDelta({1016, kRow});
        auto* bg = row->addComponent<Image>();
        bg->setSprite("UI/Shell/round");
        bg->setType(Image::Type::Sliced);
        label(row, "Label", 50, runtime::TextAnchor::MiddleLeft, 0, 1, {48, 0}, {-330, 70});
        if (withValue) label(row, "Value", 44, runtime::TextAnchor::MiddleRight, 1, 1, {-48, 0}, {260, 70});
        row->setActive(false);

        auto* scroll = view->addComponent<runtime::ScrollRect>();
        scroll->setViewport(viewport);
        scroll->setContent(content);
        scroll->horizontal = false;
        scroll->vertical = true;
        scroll->inertia = false;

        list = view->addComponent<sudoku::InfiniteScroll>();
        list->Init(kRows, kRow, [this](int r, GameObject* v) { fill(r, v); }, row, kGap, 20, 0);
        // Warm up: the first layout, the sprite and the glyphs of every digit.
        for (int i = 0; i < 3; ++i) frame();
    }

    ~Page() {
        host->setPresenter(nullptr);
        host.reset();
        presenter.reset();
        sudoku::bench::EndHeadless(dataDir);
    }

    void fill(int r, GameObject* v) const {
        v->findChild("Label")->getComponent<Text>()->setText("Level " + std::to_string(r + 1));
        if (withValue) v->findChild("Value")->getComponent<Text>()->setText(std::to_string((r * 37) % 600) + " s");
        ++refreshes;
    }

    void frame() { timeFrame(*presenter, host->engine()); }
    void report(benchmark::State& state, double engineFrom, double drawFrom) const {
        reportSplit(state, engineFrom, drawFrom);
    }
};

void BM_PageWithThousandRowListAtFullSpeed(benchmark::State& state) {
    const int rowsPerFrame = static_cast<int>(state.range(0));
    Page page(state.range(1) == 2);
    const float step = static_cast<float>(rowsPerFrame) * (kRow + kGap);
    const float end = (kRow + kGap) * kRows - page.list->viewHeight();
    const long long before = refreshes;
    const double engineFrom = page.engineSeconds, drawFrom = page.drawSeconds;
    float at = 0.0f, dir = 1.0f;
    for (auto _ : state) {
        at += dir * step;
        if (at > end || at < 0.0f) {
            dir = -dir;
            at += 2.0f * dir * step;
        }
        page.list->contentPanel()->rectTransform().setAnchoredPosition({0.0f, at});
        page.frame();
        benchmark::DoNotOptimize(page.presenter->renderer().triangles());
    }
    page.report(state, engineFrom, drawFrom);
    state.counters["rows_per_frame"] = rowsPerFrame;
    state.counters["labels_per_row"] = static_cast<double>(state.range(1));
    state.counters["views"] = page.list->realItemCount();
    state.counters["refreshes_per_frame"] =
        benchmark::Counter(static_cast<double>(refreshes - before), benchmark::Counter::kAvgIterations);
    state.counters["drawCalls"] = page.presenter->renderer().drawCalls();
}
BENCHMARK(BM_PageWithThousandRowListAtFullSpeed)
    ->ArgNames({"rows", "labels"})
    ->ArgsProduct({{5, 50}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

// The same page standing still: the floor the scrolling frames are measured against.
void BM_PageWithThousandRowListStill(benchmark::State& state) {
    Page page(true);
    const double engineFrom = page.engineSeconds, drawFrom = page.drawSeconds;
    for (auto _ : state) {
        page.frame();
        benchmark::DoNotOptimize(page.presenter->renderer().triangles());
    }
    page.report(state, engineFrom, drawFrom);
    state.counters["views"] = page.list->realItemCount();
    state.counters["drawCalls"] = page.presenter->renderer().drawCalls();
}
BENCHMARK(BM_PageWithThousandRowListStill)->Unit(benchmark::kMillisecond);

}  // namespace
