// Frame cost of the interface framework: idle managers, and a pop-up opened and closed.
#include <benchmark/benchmark.h>

#include <string>

#include "play/common/SingletonHolder.h"
#include "runtime/core/Engine.h"
#include "runtime/template/Templates.h"
#include "ui/framework/BasePop.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace sudoku;

// Measures what the singleton managers and the pop-up layer add to Engine::step. Both benchmarks
// build their own engine and hook the static SingletonBase ticks into its frame phases, so one
// step drives every registered manager. The managers are process-wide while the engine is local,
// so each benchmark ends with DestroyAll to keep its managers out of the next one.
template <int N>
class IdleManager : public SingletonHolder<IdleManager<N>> {
    friend class SingletonHolder<IdleManager<N>>;
    IdleManager() = default;
};

// The comma fold calls Instance() for each number in turn. Each number makes a distinct class with
// its own singleton, so 0 to 79 give eighty managers, not one shared.
template <int... Ns>
void makeManagers(std::integer_sequence<int, Ns...>) {
    (IdleManager<Ns>::Instance(), ...);
}

void BM_TickEightyIdleManagers(benchmark::State& state) {
    runtime::Engine engine;
    engine.time().setFixedStep(1.0 / 60.0);
    engine.addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
    engine.addFrameHook(runtime::FramePhase::AfterLateUpdate, "late", [] { SingletonBase::LateTickAll(); });
    makeManagers(std::make_integer_sequence<int, 80>{});
    for (auto _ : state) engine.step();
    // Read from the live list before DestroyAll, so it counts what was really registered.
    state.counters["managers"] = static_cast<double>(SingletonBase::listSingle().size());
    SingletonBase::DestroyAll();
}
BENCHMARK(BM_TickEightyIdleManagers);

const char* kPop = R"({"format":1,"name":"BenchPop","rect":{"sizeDelta":[800,600]},
 "children":[{"name":"bg","rect":{"anchorMin":[0,0],"anchorMax":[1,1]},"components":[{"type":"Image","color":"#FFFFFFFF"}]},
             {"name":"Label","components":[{"type":"Text","text":"Pause","fontSize":48}]}]})";

class BenchPop : public BasePop {
public:
    std::string GetTemplatePath() override { return "UI/BenchPop"; }
};

// Frames from asking for the pop-up until input is free again, opening and closing.
void BM_OpenAndClosePopUp(benchmark::State& state) {
    runtime::Engine engine;
    engine.time().setFixedStep(1.0 / 60.0);
    engine.addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
    // Answers for one path only, so UI/UIRoot below must come from another source. The returned id
    // is kept because the template registry outlives this function and the source has to be
    // removed at the end.
    const int source = runtime::Templates::main().addSource([](std::string_view path) -> std::optional<std::string> {
        if (path == "UI/BenchPop") return std::string(kPop);
        return std::nullopt;
    });
    runtime::Templates::main().instantiate("UI/UIRoot", engine.scene());
    UIManager::Instance().Init(nullptr);
    long frames = 0, rounds = 0;
    for (auto _ : state) {
        UIManager::Instance().OpenPop<BenchPop>();
        // The loop steps before it asks, so opening and closing each count at least one frame.
        // Three frames to open and two to close add 5.
        do {
            engine.step();
            ++frames;
        } while (MgrInput::block());
        UIManager::Instance().ClosePop<BenchPop>();
        do {
            engine.step();
            ++frames;
        } while (MgrInput::block());
        ++rounds;
    }
    state.counters["frames_per_open_close"] = rounds ? static_cast<double>(frames) / static_cast<double>(rounds) : 0.0;
    SingletonBase::DestroyAll();
    runtime::Templates::main().removeSource(source);
}
BENCHMARK(BM_OpenAndClosePopUp)->Unit(benchmark::kMicrosecond);

}  // namespace
