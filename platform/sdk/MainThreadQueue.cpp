#include "platform/sdk/MainThreadQueue.h"

#include <memory>
#include <mutex>
#include <vector>

#include "runtime/app/Presenter.h"
#include "runtime/core/Engine.h"

namespace sudoku::platform {
namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
// Lives as long as the drain hook: the hook's engine ending (next run or test) expires it.
std::weak_ptr<int> hookToken;
const runtime::Engine* hooked = nullptr;

void AttachToRunningEngine() {
    runtime::Engine* engine = runtime::Engine::current();
    if (!engine || (engine == hooked && !hookToken.expired())) return;
    auto token = std::make_shared<int>(0);
    hookToken = token;
    hooked = engine;
    engine->addFrameHook(runtime::FramePhase::BeforeUpdate, "sdk answers", [token] { MainThreadQueue::Drain(); });
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> guard(Lock());
        Queue().push_back(std::move(work));
    }
    // A resting window would otherwise run it only at the next input.
    runtime::Presenter::wakeFromAnyThread();
}

void MainThreadQueue::EnsureAttached() { AttachToRunningEngine(); }

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard<std::mutex> guard(Lock());
        now.swap(Queue());
    }
    for (auto& work : now) work();
    // Posted while draining: the next frame runs it.
    if (Pending() > 0)
        if (runtime::Engine* engine = runtime::Engine::current()) engine->wakeWithin(0.0);
}

std::size_t MainThreadQueue::Pending() {
    std::lock_guard<std::mutex> guard(Lock());
    return Queue().size();
}

}  // namespace sudoku::platform
