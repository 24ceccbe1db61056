// Frame cost of the engine with components that do nothing: what the frame loop itself costs
// per 1,000 idle components, flat and in a deep tree, and with idle routines.
#include "runtime/core/Engine.h"
#include "runtime/routine/RoutineHost.h"

#include <benchmark/benchmark.h>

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
    for (auto _ : state) engine.step();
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
    for (auto _ : state) engine.step();
}
BENCHMARK(BM_FrameIdleRoutines)->Arg(1000);

}  // namespace
