/*
 * Holds delayed work against a private clock that advances only in Run, once for each hooked
 * frame, so waiting time stands still while no engine runs frames.
 */
#include "platform/sdk/SdkTimers.h"

#include <utility>

#include "platform/sdk/MainThreadQueue.h"
#include "runtime/core/Engine.h"

namespace sudoku::platform {

SdkTimers::SdkTimers(std::string hookName, std::function<void()> eachFrame)
    : hookName_(std::move(hookName)), eachFrame_(std::move(eachFrame)) {}

void SdkTimers::Attach() {
    MainThreadQueue::EnsureAttached();
    runtime::Engine* engine = runtime::Engine::current();
    // The hook's closure owns the token, so an expired token means the hook is gone. The address
    // alone would not do, since a new engine can be created where the old one was.
    if (!engine || (engine == hooked_ && !hookToken_.expired())) return;
    auto token = std::make_shared<int>(0);
    hookToken_ = token;
    hooked_ = engine;
    engine->addFrameHook(runtime::FramePhase::BeforeUpdate, hookName_, [this, token] { Run(); });
}

void SdkTimers::After(double seconds, std::function<void()> work) {
    Attach();
    timers_.push_back({clock_ + seconds, std::move(work)});
    // Set after this frame's run of the timers: the frame's end must not rest past it.
    if (runtime::Engine* engine = runtime::Engine::current()) engine->wakeWithin(seconds);
}

void SdkTimers::Clear() {
    timers_.clear();
    clock_ = 0.0;
}

void SdkTimers::Run() {
    runtime::Engine* engine = runtime::Engine::current();
    if (!engine) return;
    clock_ += engine->time().unscaledDeltaTime();
    // Due work is moved out before it runs, because it may call After or Clear and change timers_.
    // Work added meanwhile, even with a delay of 0, waits for the next Run.
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->at <= clock_) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : due) t.work();
    if (eachFrame_) eachFrame_();
    // The earliest timer left is a moment a resting window must wake for.
    double next = -1.0;
    for (const Timer& t : timers_)
        if (next < 0.0 || t.at < next) next = t.at;
    if (next >= 0.0) engine->wakeWithin(next - clock_);
}

}  // namespace sudoku::platform
