/*
 * Drives the frame and passes application events to the scene, then to the listeners. A step
 * settles the elapsed time, then runs hooks, updates, routines and destroys in a fixed order.
 * Hooks and listeners share one id counter, run through guarded(), and are cleared rather than
 * erased on removal. Wake requests made during a step are gathered in wakeWithin_ for the host to
 * read afterwards.
 */
#include "runtime/core/Engine.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace runtime {

namespace {
// Live engines, oldest first (main thread only).
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
}  // namespace

Engine::Engine(Vec2 rootSize)
    : time_(), routines_(time_), scene_(*this, rootSize), wakeWithin_(std::numeric_limits<double>::infinity()) {
    liveEngines().push_back(this);
}

Engine::~Engine() {
    // Runs while the engine is still listed, so alive() stays true for code called during the
    // teardown.
    scene_.destroyAll();
    std::erase(liveEngines(), this);
}

Engine* Engine::current() { return liveEngines().empty() ? nullptr : liveEngines().back(); }

bool Engine::alive(const Engine* engine) {
    const auto& all = liveEngines();
    return engine && std::find(all.begin(), all.end(), engine) != all.end();
}

void Engine::guarded(const char* what, const std::string& name, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logError("Exception in {} \"{}\": {}", what, name, e.what());
    } catch (...) {
        logError("Unknown exception in {} \"{}\"", what, name);
    }
}

void Engine::step() {
    double real = 0.0;
    const auto now = std::chrono::steady_clock::now();
    if (lastStep_) real = std::chrono::duration<double>(now - *lastStep_).count();
    lastStep_ = now;
    step(real);
}

void Engine::step(double realSeconds) {
    // A nested step would restart the clock and run hooks and updates inside the outer frame.
    if (stepping_) {
        logError("Engine step asked for inside a frame; refused");
        return;
    }
    stepping_ = true;
    // Infinity means nobody has asked; requests from the previous frame expire here, so waiting
    // code must ask again.
    wakeWithin_ = std::numeric_limits<double>::infinity();
    time_.beginFrame(realSeconds, paused_);
    runHooks(FramePhase::Input);
    runHooks(FramePhase::BeforeUpdate);
    scene_.runUpdate();
    routines_.step();
    scene_.runLateUpdate();
    runHooks(FramePhase::AfterLateUpdate);
    scene_.runDestroys();
    runHooks(FramePhase::EndOfFrame);
    scene_.compactLive();
    stepping_ = false;
}

// The earliest request wins and negatives count as zero: asks of 2.0, 0.5 and 0.8 leave 0.5, and a
// further -1 leaves 0.
void Engine::wakeWithin(double seconds) { wakeWithin_ = std::min(wakeWithin_, std::max(0.0, seconds)); }

double Engine::secondsUntilDue() const { return std::min(wakeWithin_, routines_.secondsUntilDue()); }

void Engine::runHooks(FramePhase phase) {
    // Hooks added during the pass wait for the next frame; removed ones are skipped.
    const std::size_t n = hooks_.size();
    bool removed = false;
    for (std::size_t i = 0; i < n; ++i) {
        // The hook is held by unique_ptr, so this pointer stays valid if the running hook adds
        // others and the vector reallocates.
        Hook* h = hooks_[i].get();
        if (h->phase != phase) continue;
        if (!h->fn) {
            removed = true;
            continue;
        }
        scene_.beginDispatch();
        // guarded() swallows whatever the hook throws, so endDispatch() is still reached and the
        // pair stays balanced.
        guarded("frame hook", h->name, h->fn);
        scene_.endDispatch();
    }
    // Erasing waits until the loop is over, as it would shift the indexes; it drops cleared hooks
    // of every phase.
    if (removed) std::erase_if(hooks_, [](const auto& h) { return !h->fn; });
}

int Engine::addFrameHook(FramePhase phase, std::string name, std::function<void()> hook) {
    const int id = nextId_++;
    hooks_.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(name), std::move(hook)}));
    return id;
}

void Engine::removeFrameHook(int id) {
    // Cleared, not erased: the hook may be running right now; the next pass drops it.
    for (auto& h : hooks_)
        if (h->id == id) h->fn = nullptr;
}

int Engine::addApplicationListener(std::string name, ApplicationListener listener) {
    const int id = nextId_++;
    listeners_.push_back(std::make_unique<Listener>(Listener{id, std::move(name), std::move(listener)}));
    return id;
}

void Engine::removeApplicationListener(int id) {
    // The entry stays in the list with empty callbacks, which the broadcasts test for before
    // calling.
    for (auto& l : listeners_)
        if (l->id == id) l->fn = {};
}

template <typename F>
void Engine::forListeners(const char* what, F&& f) {
    const std::size_t n = listeners_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Listener* l = listeners_[i].get();
        scene_.beginDispatch();
        guarded(what, l->name, [&] { f(l->fn); });
        scene_.endDispatch();
    }
}

void Engine::setApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    // Stored before the broadcast, so handlers read the new state and a repeated call with the
    // same value returns at once.
    paused_ = paused;
    scene_.broadcastPause(paused);
    forListeners("pause listener", [paused](ApplicationListener& l) {
        if (l.onPause) l.onPause(paused);
    });
}

void Engine::setApplicationFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    scene_.broadcastFocus(focused);
    forListeners("focus listener", [focused](ApplicationListener& l) {
        if (l.onFocus) l.onFocus(focused);
    });
}

void Engine::applicationQuit() {
    quitRequested_ = true;
    if (quitBroadcast_) return;
    // Set before broadcasting, so a quit handler that calls back in here does not start a second
    // round.
    quitBroadcast_ = true;
    scene_.broadcastQuit();
    forListeners("quit listener", [](ApplicationListener& l) {
        if (l.onQuit) l.onQuit();
    });
}

}  // namespace runtime
