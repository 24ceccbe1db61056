// A resting window: the `sudoku` program in its own process with a real window (run this
// benchmark under a display, e.g. `xvfb-run -a build/ci/bench/bench_window_idle`), left alone
// after start-up, and the CPU its process spends over the next ten seconds. Two starts:
// a returning player resting on the main page, and a new player (only the consents stored) whose
// first start opens the guide game on the play page with its clock running.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/StartedGame.h"

extern char** environ;

namespace {

using namespace sudoku;

constexpr auto kSettle = std::chrono::seconds(6);
constexpr auto kMeasured = std::chrono::seconds(10);

// User plus system time of a live process, in seconds, from /proc/<pid>/stat.
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // The command name is in parentheses and may hold spaces: count fields after its end.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int n = 3; rest >> field; ++n) {
        if (n == 14) utime = std::stoull(field);
        if (n == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void RestingWindow(benchmark::State& state, bool returningPlayer) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const auto root = std::filesystem::temp_directory_path() /
                      (returningPlayer ? "sudoku-bench-idle-main" : "sudoku-bench-idle-play");
    double percent = 0;
    for (auto _ : state) {
        bench::FreshConsentedFolder(root, returningPlayer);
        std::string binary = SUDOKU_GAME_BINARY, flag = "--data-dir", dir = root.string();
        std::vector<char*> argv = {binary.data(), flag.data(), dir.data(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, SUDOKU_GAME_BINARY, nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game program");
            break;
        }
        std::this_thread::sleep_for(kSettle);
        const double before = ProcessCpuSeconds(child);
        const auto from = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kMeasured);
        const double after = ProcessCpuSeconds(child);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        if (before < 0 || after < 0) {
            state.SkipWithError("the game program ended early");
            break;
        }
        percent = 100.0 * (after - before) / wall;
        state.SetIterationTime(after - before);
    }
    std::filesystem::remove_all(root);
    state.counters["cpu_percent_of_a_core"] = percent;
}

void BM_WindowIdleMainPage(benchmark::State& state) { RestingWindow(state, true); }
BENCHMARK(BM_WindowIdleMainPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_WindowIdlePlayPageClockRunning(benchmark::State& state) { RestingWindow(state, false); }
BENCHMARK(BM_WindowIdlePlayPageClockRunning)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
