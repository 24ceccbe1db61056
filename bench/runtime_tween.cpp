// Cost of one frame of the tween manager with many tweens running.
#include "runtime/core/Engine.h"
#include "runtime/tween/TweenManager.h"
#include "runtime/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 1,000 float tweens with looping and an eased curve, so none ends while measured.
void BM_Step1000FloatTweens(benchmark::State& state) {
    runtime::TweenManager manager;
    std::vector<float> values(static_cast<std::size_t>(state.range(0)), 0.0f);
    // The getter and setter of each tween hold a reference to one element, so the vector gets its
    // full size first and must not grow while the manager is updated.
    for (float& value : values) {
        manager.to<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 100.0f, 1.0f)
            ->setEase(runtime::Ease::InOutCubic)
            .setLoops(-1, runtime::LoopType::Yoyo);
    }
    for (auto _ : state) {
        // Both time arguments get the same step of a 60th of a second, whatever the real time
        // between iterations.
        manager.update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // An item is one tween moved on by one frame.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Step1000FloatTweens)->Arg(1000);

// 1,000 tweens in 250 looping sequences of four (append, join, insert, callback).
void BM_Step1000TweensInSequences(benchmark::State& state) {
    runtime::TweenManager manager;
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    int calls = 0;
    // The condition i + 3 < count takes whole groups of four only. With 1,000 values the last
    // group starts at 996, which makes 250 sequences; with 6 values, the last two would get no
    // tween.
    for (std::size_t i = 0; i + 3 < count; i += 4) {
        auto seq = manager.sequence();
        // The tweens with k 0 and 2 are appended, k 1 is joined to the first, and k 3 is inserted
        // at 0.25 s, before a tween of 0.5 s could have ended. The looping is set on the sequence
        // and not on its tweens.
        for (std::size_t k = 0; k < 4; ++k) {
            float& value = values[i + k];
            auto t = manager.to<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 10.0f,
                                       0.5f);
            t->setEase(runtime::Ease::OutBack);
            if (k == 0) seq->append(t);
            else if (k == 1) seq->join(t);
            else if (k == 2) seq->append(t);
            else seq->insert(0.25f, t);
        }
        // Holds a reference to calls, which therefore has to live as long as the sequence is
        // updated.
        seq->appendCallback([&calls] { ++calls; });
        seq->setLoops(-1, runtime::LoopType::Restart);
    }
    for (auto _ : state) {
        manager.update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Step1000TweensInSequences)->Arg(1000);

}  // namespace

namespace {

// 1,000 anchored-position tweens on scene objects, reached through handles, as panels use them.
void BM_Step1000TransformTweens(benchmark::State& state) {
    // The main manager is shared by the whole process, so tweens left by other code would be timed
    // too. It is cleared again at the end, while the engine still exists, so that no tween is left
    // pointing at objects of a destroyed scene.
    runtime::TweenManager::main().clear();
    runtime::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        runtime::GameObject* object = engine.scene().createObject("Item");
        runtime::tweens::anchorPos(*object, {100.0f, 200.0f}, 1.0f)
            ->setEase(runtime::Ease::OutCubic)
            .setLoops(-1, runtime::LoopType::Yoyo);
    }
    // Only the manager is updated; the engine takes no step, so no frame work is mixed into the
    // time.
    for (auto _ : state) runtime::TweenManager::main().update(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    runtime::TweenManager::main().clear();
}
BENCHMARK(BM_Step1000TransformTweens)->Arg(1000);

}  // namespace
