#pragma once
// Routines: C++20 coroutines stepped once per frame on a host component.
//
//   runtime::Routine blink(Image* img) {
//       for (;;) { img->setVisible(!img->visible()); co_await runtime::seconds(0.5); }
//   }
//   auto handle = host->startRoutine(blink(img));   // runs to its first co_await at once
//
// Waits: nextFrame(), frames(n), seconds(s) (scaled game time: time scale 0 freezes it),
// realSeconds(s) (real time), until(predicate), until(asyncOperation), and co_await on a
// RoutineHandle (the other routine's end). A routine never resumes in the frame in which it
// suspended. It stops, without running again, when stopped through its handle or when its
// host component is destroyed or its object leaves the active hierarchy.
//
// Lifetime rule of C++ coroutines: parameters are copied into the routine, but a lambda's
// captures are not; write routines as functions or member functions, not capturing lambdas.
#include "runtime/routine/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace runtime {

class Component;
class RoutineScheduler;

namespace detail {

struct RoutineState;

enum class WaitKind { None, NextFrame, Frames, ScaledSeconds, RealSeconds, Until, Async, Routine };

struct Wait {
    WaitKind kind = WaitKind::None;
    std::int64_t frames = 1;  // for Frames: how many frames
    double seconds = 0.0;     // for the two seconds kinds: the length, turned into a deadline
    std::function<bool()> predicate;
    const AsyncOperation* operation = nullptr;
    std::shared_ptr<RoutineState> routine;
};

// Shared by the scheduler and every RoutineHandle of one routine.
struct RoutineState {
    std::coroutine_handle<> coroutine;  // null once the frame is destroyed
    RoutineScheduler* scheduler = nullptr;
    Component* host = nullptr;
    std::string hostName;   // for error lines
    Wait wait;
    std::int64_t waitFrame = 0;  // frame count when the current wait began
    double deadline = 0.0;       // for the seconds kinds
    bool finished = false;  // ran to its end (or threw)
    bool stopped = false;   // stopped from outside
    bool running = false;   // being resumed right now

    bool done() const { return finished || stopped; }
};

}  // namespace detail

// The coroutine type. A Routine does nothing until started on a host; one never started is
// dropped without running.
class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    if (h.promise().state) h.promise().state->finished = true;
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (coroutine_) coroutine_.destroy();
            coroutine_ = std::exchange(other.coroutine_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    bool valid() const { return static_cast<bool>(coroutine_); }
    // Hands the coroutine frame over to the scheduler.
    std::coroutine_handle<promise_type> release() { return std::exchange(coroutine_, nullptr); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : coroutine_(h) {}
    std::coroutine_handle<promise_type> coroutine_;
};

namespace detail {
// One awaitable for every kind of wait; it records what to wait for and always suspends.
struct WaitAwaitable {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// What startRoutine gives back. Empty when the routine could not be started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    // True while the routine has neither ended nor been stopped.
    bool running() const { return state_ && !state_->done(); }
    explicit operator bool() const { return running(); }
    // Stops the routine; it does not run again. Stopping an ended routine does nothing.
    void stop();

    // co_await handle: waits until that routine ends or is stopped.
    detail::WaitAwaitable operator co_await() const {
        detail::Wait w;
        w.kind = detail::WaitKind::Routine;
        w.routine = state_;
        return {std::move(w)};
    }

    bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

// Resumes in the next frame.
detail::WaitAwaitable nextFrame();
// Resumes n frames later (n < 1 counts as 1).
detail::WaitAwaitable frames(int n);
// Resumes once this much scaled game time has passed (frozen while the time scale is 0).
detail::WaitAwaitable seconds(double s);
// Resumes once this much real time has passed, whatever the time scale.
detail::WaitAwaitable realSeconds(double s);
// Resumes in the first later frame in which the predicate holds (checked once per frame).
detail::WaitAwaitable until(std::function<bool()> predicate);
// Resumes in the first later frame in which the operation is done. The caller keeps the
// operation alive meanwhile (usually a local of the routine).
detail::WaitAwaitable until(const AsyncOperation& operation);

}  // namespace runtime
