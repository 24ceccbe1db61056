// Frame cost of the engine with components that do nothing: what the frame loop itself costs
// per 1,000 idle components, flat and in a deep tree, and with idle routines.
#include "runtime/core/Engine.h"
#include "runtime/routine/RoutineHost.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts heap allocations, so the benchmark can show that idle frames allocate nothing.
namespace {
std::atomic<long long> g_allocations{0};
}

// The replacements pair malloc with free; g++ cannot see that through the inlined calls.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Idle : public runtime::Component {
protected:
    void update() override {}
    void lateUpdate() override {}
};

// state.range(0): components; state.range(1): children per object (1 = one object each).
void BM_FrameIdleComponents(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto perObject = static_cast<int>(state.range(1));
    runtime::Engine engine;
    engine.time().setFixedStep(1.0 / 60);
    runtime::GameObject* root = engine.scene().createObject("root");
    for (int i = 0; i < count / perObject; ++i) {
        runtime::GameObject* o = root->createChild("o");
        for (int k = 0; k < perObject; ++k) o->addComponent<Idle>();
    }
    engine.step();  // the starts
    engine.step();
    const long long before = g_allocations.load();
    for (auto _ : state) engine.step();
    state.counters["allocations_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    // Seconds of frame time per 1,000 components.
    state.counters["per_1000_components"] = benchmark::Counter(
        count / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameIdleComponents)->Args({1000, 1})->Args({10000, 1})->Args({1000, 10});

runtime::Routine idleRoutine() {
    for (;;) co_await runtime::seconds(1000.0);
}

void BM_FrameIdleRoutines(benchmark::State& state) {
    runtime::Engine engine;
    engine.time().setFixedStep(1.0 / 60);
    auto* host = engine.scene().createObject("host")->addComponent<runtime::RoutineHost>();
    for (int i = 0; i < state.range(0); ++i) host->startRoutine(idleRoutine());
    engine.step();
    const long long before = g_allocations.load();
    for (auto _ : state) engine.step();
    state.counters["allocations_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameIdleRoutines)->Arg(1000);

}  // namespace
