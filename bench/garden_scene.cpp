// The garden scene in a started game at 540 x 960 (agreement stored, fresh data folder, the
// garden open with some sunshine): entering it from the home page up to the moment it takes
// touches (its frames and CPU), and a frame of the garden resting on screen.
#include <benchmark/benchmark.h>

#include "bench/StartedGame.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"
#include "storage/MgrStatistics.h"

namespace {

using namespace sudoku;
using sudoku::bench::MainPageInteractive;

struct GardenRun {
    sudoku::bench::StartedGame game{"sudoku-bench-garden"};

    GardenRun() {
        game.start();
        // The garden opened by five wins, with sunshine to spend.
        MgrStatisticsCantReset::Instance().GetTotal().winCount = 8;
        MgrGardenModel::Instance().SetSunshine(3);
        for (int n = 0; n < 120; ++n) frame();
    }
    static bool gardenIdle() { return MgrGardenScene::Instance().showing && !MgrInput::block(); }
    void frame() { game.frame(); }
    int enter() {
        MgrGardenScene::Instance().EnterGarden();
        return game.framesUntil(gardenIdle);
    }
    void leave() {
        MgrGardenScene::Instance().LeaveGarden();
        game.framesUntil([] { return !MgrInput::block() && MainPageInteractive(); });
        for (int n = 0; n < 60; ++n) frame();
    }
};

// From the tap on the garden button until the garden takes touches: the cover comes in, the
// panel and the garden's scenery are built, the cover goes out.
void BM_EnterGarden(benchmark::State& state) {
    GardenRun run;
    long frames = 0, rounds = 0;
    for (auto _ : state) {
        frames += run.enter();
        ++rounds;
        state.PauseTiming();
        run.leave();
        state.ResumeTiming();
    }
    state.counters["frames"] = rounds ? static_cast<double>(frames) / static_cast<double>(rounds) : 0.0;
}
BENCHMARK(BM_EnterGarden)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);

// A frame of the garden resting on screen (its idle plants' skeletons keep still).
void BM_GardenIdleFrame(benchmark::State& state) {
    GardenRun run;
    run.enter();
    for (int n = 0; n < 120; ++n) run.frame();
    for (auto _ : state) run.frame();
}
BENCHMARK(BM_GardenIdleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
