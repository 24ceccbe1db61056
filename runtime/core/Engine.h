#pragma once
// Engine: one scene, its time and routines, and the frame loop.
//
// A frame (step) runs these phases in order:
//   1. Input hooks            (the event system reads the input queue)
//   2. BeforeUpdate hooks     (the web client delivers finished requests)
//   3. start + update         of live components (see Scene for the order rules)
//   4. routines               whose waits are over
//   5. late update
//   6. AfterLateUpdate hooks  (the renderer draws)
//   7. end-of-frame destroys
//   8. EndOfFrame hooks       (the key/value store commits the frame's changes)
// Hooks of one phase run in the order they were added. An exception escaping a component,
// a routine or a hook is caught and logged with runtime::logError, and the frame goes on.
//
// Application pause, focus and quit go first to every live component, then to the
// application listeners in the order they were added (so the store commits what the
// components wrote in their pause handlers).
#include "runtime/core/Scene.h"
#include "runtime/core/Vector.h"
#include "runtime/routine/RoutineScheduler.h"
#include "runtime/time/Time.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

enum class FramePhase { Input, BeforeUpdate, AfterLateUpdate, EndOfFrame };

struct ApplicationListener {
    std::function<void(bool paused)> onPause;
    std::function<void(bool focused)> onFocus;
    std::function<void()> onQuit;
};

class Engine {
public:
    // rootSize: the screen or canvas size top-level rectangles lay out in.
    explicit Engine(Vec2 rootSize = {1080.0f, 1920.0f});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The newest engine still alive (for services that are not components).
    static Engine* current();
    // Whether engine is still alive: for services that added hooks to an engine and may
    // outlive it.
    static bool alive(const Engine* engine);

    Scene& scene() { return scene_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }

    // One frame. Without an argument: the fixed step when set, else the real time since the
    // previous step (0 for the first). A step asked for from inside a frame is refused (logged).
    void step();
    void step(double realSeconds);

    int addFrameHook(FramePhase phase, std::string name, std::function<void()> hook);
    void removeFrameHook(int id);
    int addApplicationListener(std::string name, ApplicationListener listener);
    void removeApplicationListener(int id);

    // The host calls these when the OS says so; each change is broadcast once.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    void setApplicationFocused(bool focused);
    bool applicationFocused() const { return focused_; }
    // Broadcasts quit once (later calls do nothing) and marks the engine as quitting.
    void applicationQuit();
    // Game code asks to quit; the host ends the loop after the frame and calls applicationQuit.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // When the next frame is needed, for a window that rests while nothing happens. Code
    // that will change what is seen (or do something) at a known moment without any input
    // says so in every frame it waits: wakeWithin(0) asks for the next frame at the frame
    // rate, wakeWithin(s) for a frame within s real seconds. Asks are gathered per frame.
    void wakeWithin(double seconds);
    // After a step: the earliest moment asked for in it, the routines' waits included, in
    // real seconds from the step's end; infinity when nothing is due.
    double secondsUntilDue() const;

    // Runs f, logging an exception that escapes it as an error of `what`.
    static void guarded(const char* what, const std::string& name, const std::function<void()>& f);

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::string name;
        std::function<void()> fn;
    };
    struct Listener {
        int id;
        std::string name;
        ApplicationListener fn;
    };
    void runHooks(FramePhase phase);
    template <typename F>
    void forListeners(const char* what, F&& f);

    // Declared so that the scene goes first and its components still find the scheduler.
    Time time_;
    RoutineScheduler routines_;
    Scene scene_;
    std::vector<std::unique_ptr<Hook>> hooks_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    int nextId_ = 1;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitBroadcast_ = false;
    bool stepping_ = false;
    double wakeWithin_;
    std::optional<std::chrono::steady_clock::time_point> lastStep_;
};

}  // namespace runtime
