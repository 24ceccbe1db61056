// Cold start: from the program's first object to the first interactive main page, headless
// with offscreen rendering, for a returning player (the agreement stored, the tutorial done: the
// loading page goes straight to the start-up queue). Each round starts from a fresh data folder.
// Then frames on that main page at 540 x 960: one where nothing moves, and one drawn whole.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/StartedGame.h"

extern char** environ;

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

// The same start in its own process, as a player meets it: the `sudoku` program from its first
// instruction (loading its libraries, starting SDL, opening fonts, reading pictures: nothing
// warm from an earlier round) through as many frames as the start above needed to reach the
// main page, then out. CPU is the child's user and system time; wall time is the child's life.
void BM_ProcessStartToMainPage(benchmark::State& state) {
    int frames = 0;
    {
        StartedGame probe("sudoku-bench-process-probe");
        frames = probe.start();
    }
    const auto root = std::filesystem::temp_directory_path() / "sudoku-bench-process";
    double cpuMs = 0, wallMs = 0;
    long rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::FreshReturningPlayerFolder(root);
        const std::string framesArg = std::to_string(frames), dirArg = root.string();
        std::vector<std::string> args = {SUDOKU_GAME_BINARY, "--headless", "--frames", framesArg, "--data-dir", dirArg};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const auto started = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, SUDOKU_GAME_BINARY, nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game program");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const auto ended = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game program failed");
            break;
        }
        const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        const double cpu = ms(usage.ru_utime) + ms(usage.ru_stime);
        const double wall = std::chrono::duration<double, std::milli>(ended - started).count();
        cpuMs += cpu;
        wallMs += wall;
        ++rounds;
        state.SetIterationTime(cpu / 1e3);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(root);
    state.counters["frames"] = frames;
    state.counters["cpu_ms"] = rounds ? cpuMs / static_cast<double>(rounds) : 0.0;
    state.counters["wall_ms"] = rounds ? wallMs / static_cast<double>(rounds) : 0.0;
}
BENCHMARK(BM_ProcessStartToMainPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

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
