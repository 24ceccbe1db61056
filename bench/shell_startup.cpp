// Cold start: from the program's first object to the first interactive main page, headless
// with offscreen rendering, for a returning player (the agreement stored, the tutorial done: the
// loading page goes straight to the start-up queue). Each round starts from a fresh data folder.
// Then frames on that main page at 540 x 960: one where nothing moves, and one drawn whole.
#include <benchmark/benchmark.h>

#include "bench/StartedGame.h"

namespace {

using namespace sudoku;
using sudoku::bench::StartedGame;

void BM_ColdStartToMainPage(benchmark::State& state) {
    auto presenter = runtime::SdlPresenter::create(true);
    long frames = 0, rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<StartedGame>("sudoku-bench-startup", presenter.get());
        state.ResumeTiming();

        frames += game->start();
        ++rounds;

        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = rounds ? static_cast<double>(frames) / static_cast<double>(rounds) : 0.0;
    // At 60 frames a second on a device, the frames stand for this much start-up time.
    state.counters["frames_s_at_60fps"] = rounds ? static_cast<double>(frames) / static_cast<double>(rounds) / 60.0 : 0.0;
}
BENCHMARK(BM_ColdStartToMainPage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(10);

// A started game resting on its main page.
struct MainPageRun {
    StartedGame game{"sudoku-bench-mainpage"};
    MainPageRun() {
        game.start();
        for (int n = 0; n < 120; ++n) game.frame();  // entrance animations end
    }
};

void BM_MainPageIdleFrame(benchmark::State& state) {
    MainPageRun run;
    for (auto _ : state) run.game.frame();
}
BENCHMARK(BM_MainPageIdleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The same frame drawn whole, as after a resize or when the window was uncovered.
void BM_MainPageFullRedraw(benchmark::State& state) {
    MainPageRun run;
    for (auto _ : state) {
        run.game.picture().redrawWhole();
        run.game.frame();
    }
}
BENCHMARK(BM_MainPageFullRedraw)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
