// Frame cost while a 1,000-row list scrolls at full speed: the content is moved by a large
// step every frame (towards the end, then back), so every frame recycles views (or, for the
// list of row components, moves rows and asks them to refresh). One benchmark per list kind.
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/lists/InfiniteDoubleContentScroll_HV.h"
#include "ui/lists/InfiniteScroll.h"
#include "ui/lists/InfiniteScrollH.h"
#include "ui/lists/InfiniteScroll_Sudoku.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using runtime::GameObject;
using runtime::Vec2;

// Drives four list kinds over the same generated scene and reports how many rows each refreshes
// per frame. A benchmark builds a Scene, adds its list component to the root, initialises it with
// the hidden row template or with rows made beforehand, and gives run() a callback naming the
// panel to move. The refresh total is shared by all benchmarks and never reset, so run() works
// with a difference.
constexpr int kRows = 1000;
constexpr float kRow = 160.0f;
constexpr float kGap = 20.0f;
constexpr float kWindow = 1600.0f;

// Rows refreshed so far (fill callbacks and row refreshes).
long long refreshes = 0;

struct Scene {
    runtime::Engine engine{{1080.0f, 1920.0f}};
    GameObject* root = nullptr;
    GameObject* viewport = nullptr;
    GameObject* row = nullptr;
    runtime::ScrollRect* scroll = nullptr;
    bool vertical = true;

    Scene(bool vert, std::vector<std::string> panels) : vertical(vert) {
        root = engine.scene().createObject("List");
        root->rectTransform().setSizeDelta(vertical ? Vec2{1080, kWindow} : Vec2{kWindow, 600});
        viewport = root->createChild("Viewport");
        viewport->rectTransform().setAnchors({0, 0}, {1, 1});
        viewport->rectTransform().setSizeDelta({0, 0});
        // Each panel spans the viewport across the scroll direction and is pinned to the starting
        // edge: the top for a vertical list, the left for a horizontal one. An offset of zero
        // therefore shows the first row.
        for (const std::string& name : panels) {
            GameObject* c = viewport->createChild(name);
            if (vertical) {
                c->rectTransform().setAnchors({0, 1}, {1, 1});
                c->rectTransform().setPivot({0.5f, 1.0f});
            } else {
                c->rectTransform().setAnchors({0, 0}, {0, 1});
                c->rectTransform().setPivot({0.0f, 0.5f});
            }
        }
        row = engine.scene().createObject("Row");
        const Vec2 anchor = vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
        row->rectTransform().setAnchors(anchor, anchor);
        row->rectTransform().setSizeDelta(vertical ? Vec2{1000, kRow} : Vec2{kRow, 500});
        row->createChild("Label");
        row->createChild("Icon");
        // Only a pattern for the lists to copy, so it stays inactive itself.
        row->setActive(false);
        scroll = root->addComponent<runtime::ScrollRect>();
        scroll->setViewport(viewport);
        // With two panels, the first one is the scroll rect's content.
        scroll->setContent(viewport->child(0));
        scroll->horizontal = !vertical;
        scroll->vertical = vertical;
        // Without inertia the scroll rect adds no drift of its own to the positions set by run().
        scroll->inertia = false;
    }

    // Moves `content` back and forth along the list by `step` a frame while the state runs.
    void run(benchmark::State& state, float step, float end, std::function<GameObject*()> content) {
        // One untimed step takes the first frame's work out of the result. The refresh total is
        // read after it, so rows filled during setup are not counted either.
        engine.step(1.0 / 60.0);
        const long long fillsBefore = refreshes;
        float at = 0.0f, dir = 1.0f;
        for (auto _ : state) {
            at += dir * step;
            // Turning back undoes the overshoot and takes one step the other way. With step 900
            // and end 178400, 178200 goes to 179100, which is too far, and becomes 177300. The
            // position stays within 0 and end as long as a step is no longer than end.
            if (at > end || at < 0.0f) {
                dir = -dir;
                at += 2.0f * dir * step;
            }
            // Scrolling on moves a vertical panel up (positive y) and a horizontal one left
            // (negative x). The panel is asked for anew each frame, so a list that changes its
            // panel is still followed.
            content()->rectTransform().setAnchoredPosition(vertical ? Vec2{0.0f, at} : Vec2{-at, 0.0f});
            engine.step(1.0 / 60.0);
        }
        // A row takes 160 + 20 = 180 units, so a step of 900 passes 5 rows and one of 9000 passes
        // 50.
        state.counters["rows_per_frame"] = step / (kRow + kGap);
        state.counters["refreshes_per_frame"] =
            benchmark::Counter(static_cast<double>(refreshes - fillsBefore), benchmark::Counter::kAvgIterations);
    }
};

long long fills = 0;
// Uses both arguments, so the sum depends on the row and on its view: row 7 with two children adds
// 9.
void fill(int r, GameObject* v) {
    fills += r + static_cast<int>(v->childCount());
    ++refreshes;
}

// The furthest offset: 180 * 1000 - 1600 = 178400, where the window ends with the gap after the
// last row.
constexpr float kEnd = (kRow + kGap) * kRows - kWindow;

void BM_ThousandRowListAtFullSpeed(benchmark::State& state) {
    Scene s(true, {"Content"});
    auto* list = s.root->addComponent<sudoku::InfiniteScroll>();
    list->Init(kRows, kRow, fill, s.row, kGap, 20, 0);
    s.run(state, static_cast<float>(state.range(0)), kEnd, [&] { return list->contentPanel(); });
    benchmark::DoNotOptimize(fills);
    state.counters["views"] = list->realItemCount();
}
BENCHMARK(BM_ThousandRowListAtFullSpeed)->Arg(900)->Arg(9000)->Unit(benchmark::kMicrosecond);

// Rows become columns 160 wide in a window 1600 wide, so kEnd holds along x as well.
void BM_ThousandColumnListAtFullSpeed(benchmark::State& state) {
    Scene s(false, {"Content"});
    auto* list = s.root->addComponent<sudoku::InfiniteScrollH>();
    list->Init(kRows, kRow, fill, s.row, kGap, 20, 0);
    s.run(state, static_cast<float>(state.range(0)), kEnd, [&] { return list->contentPanel(); });
    benchmark::DoNotOptimize(fills);
    state.counters["views"] = list->realItemCount();
}
BENCHMARK(BM_ThousandColumnListAtFullSpeed)->Arg(900)->Arg(9000)->Unit(benchmark::kMicrosecond);

void BM_ThousandRowTwoPanelListAtFullSpeed(benchmark::State& state) {
    Scene s(true, {"Content1", "Content2"});
    auto* list = s.root->addComponent<sudoku::InfiniteDoubleContentScroll_HV>();
    list->Init(0, kRows, kRow, fill, s.row, kGap, 20, 0);
    s.run(state, static_cast<float>(state.range(0)), kEnd, [&] { return list->contentPanel(); });
    benchmark::DoNotOptimize(fills);
    state.counters["views"] = list->realItemCount();
}
BENCHMARK(BM_ThousandRowTwoPanelListAtFullSpeed)->Arg(900)->Arg(9000)->Unit(benchmark::kMicrosecond);

// A row component that refreshes two children, as a row of cups would.
class BenchRow : public runtime::Cloneable<BenchRow>, public sudoku::ScrollRowItem {
public:
    int ItemIndex() const override { return row_; }
    void SetItemIndex(int row) override { row_ = row; }
    // Does the same work as fill(), which keeps the refresh counts comparable between list kinds.
    void SetRow(int row) override {
        row_ = row;
        fills += row + static_cast<int>(gameObject()->childCount());
        ++refreshes;
    }

private:
    int row_ = 0;
};

void BM_ThousandRowComponentListAtFullSpeed(benchmark::State& state) {
    Scene s(true, {"Content"});
    auto* list = s.root->addComponent<sudoku::InfiniteScroll_Sudoku<BenchRow>>();
    list->spacingY = kGap;
    // This list takes ready-made rows, so the benchmark asks how many it needs and builds that
    // many, numbered from 0, before Init.
    const int fixed = list->CalcFixedCount(kRow, kGap, kRows);
    std::vector<BenchRow*> rows;
    for (int k = 0; k < fixed; ++k) {
        GameObject* o = s.row->clone(nullptr);
        // The template is inactive, so its copy has to be switched on.
        o->setActive(true);
        o->rectTransform().setPivot({0.5f, 1});
        auto* r = o->addComponent<BenchRow>();
        r->SetItemIndex(k);
        rows.push_back(r);
    }
    list->Init(kRows, kRow, rows);
    s.run(state, static_cast<float>(state.range(0)), kEnd, [&] { return list->Content(); });
    benchmark::DoNotOptimize(fills);
    state.counters["views"] = fixed;
}
BENCHMARK(BM_ThousandRowComponentListAtFullSpeed)->Arg(900)->Arg(9000)->Unit(benchmark::kMicrosecond);

}  // namespace
