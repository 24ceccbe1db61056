// A resting window: the `sudoku` program in its own process with a real window (run this
// benchmark under a display, e.g. `SDL_AUDIODRIVER=dummy xvfb-run -a
// build/ci/bench/bench_window_idle`), left alone after start-up: the CPU its process spends
// over the next thirty seconds and its peak memory (VmHWM). Two starts: a returning player
// resting on the main page, and a new player (only the consents stored) whose first start
// opens the guide game on the play page with its clock running.
//
// SUDOKU_BEFORE_BINARY=<path to an older build of the program> measures that one too, in the
// same run, so a change is seen as before and after on one machine at one time. The older
// program must sit in a build folder that has the resources beside it.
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
constexpr auto kMeasured = std::chrono::seconds(30);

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

// The process's peak resident memory so far, in MiB, from /proc/<pid>/status; -1 when unknown.
double ProcessPeakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    return -1;
}

struct Resting {
    double cpuPercent = -1;
    double peakMiB = -1;
};

// One start of `binary` on a fresh folder at `root`, left alone for the settling time, then
// measured; an empty result when the program could not be started or ended early.
Resting MeasureResting(const std::string& binaryPath, const std::filesystem::path& root, bool returningPlayer) {
    bench::FreshConsentedFolder(root, returningPlayer);
    std::string binary = binaryPath, flag = "--data-dir", dir = root.string();
    std::vector<char*> argv = {binary.data(), flag.data(), dir.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return {};
    std::this_thread::sleep_for(kSettle);
    const double before = ProcessCpuSeconds(child);
    const auto from = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kMeasured);
    const double after = ProcessCpuSeconds(child);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    Resting r;
    r.peakMiB = ProcessPeakMiB(child);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (before < 0 || after < 0) return {};
    r.cpuPercent = 100.0 * (after - before) / wall;
    return r;
}

void RestingWindow(benchmark::State& state, bool returningPlayer) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const auto root = std::filesystem::temp_directory_path() /
                      (returningPlayer ? "sudoku-bench-idle-main" : "sudoku-bench-idle-play");
    const char* beforeBinary = std::getenv("SUDOKU_BEFORE_BINARY");
    Resting now, before;
    for (auto _ : state) {
        if (beforeBinary && *beforeBinary) {
            before = MeasureResting(beforeBinary, root, returningPlayer);
            if (before.cpuPercent < 0) {
                state.SkipWithError("the older program (SUDOKU_BEFORE_BINARY) did not run");
                break;
            }
        }
        now = MeasureResting(SUDOKU_GAME_BINARY, root, returningPlayer);
        if (now.cpuPercent < 0) {
            state.SkipWithError("the game program did not start or ended early");
            break;
        }
        state.SetIterationTime(now.cpuPercent * 0.01 * std::chrono::duration<double>(kMeasured).count());
    }
    std::filesystem::remove_all(root);
    state.counters["cpu_percent_of_a_core"] = now.cpuPercent;
    state.counters["peak_MiB"] = now.peakMiB;
    if (beforeBinary && *beforeBinary) {
        state.counters["before_cpu_percent_of_a_core"] = before.cpuPercent;
        state.counters["before_peak_MiB"] = before.peakMiB;
    }
}

void BM_WindowIdleMainPage(benchmark::State& state) { RestingWindow(state, true); }
BENCHMARK(BM_WindowIdleMainPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_WindowIdlePlayPageClockRunning(benchmark::State& state) { RestingWindow(state, false); }
BENCHMARK(BM_WindowIdlePlayPageClockRunning)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
