/*
 * Builds the values a routine awaits and records each wait in the routine's state. The factory
 * functions fill a Wait, and await_suspend moves it into the state shared with the scheduler,
 * stamped with the current frame and, for the timed kinds, a deadline. The scheduler polls that
 * state to decide when to resume.
 */
#include "runtime/routine/Routine.h"

#include "runtime/log/Log.h"
#include "runtime/routine/RoutineScheduler.h"
#include "runtime/time/Time.h"

#include <exception>

namespace runtime {

void Routine::promise_type::unhandled_exception() {
    const std::string where = state ? state->hostName : std::string("?");
    try {
        // Rethrows the exception in flight so that the typed handler can read its message. Nothing
        // escapes into the scheduler; the coroutine goes on to its final suspend, which marks it
        // finished.
        throw;
    } catch (const std::exception& e) {
        logError("Exception in routine on \"{}\": {}", where, e.what());
    } catch (...) {
        logError("Unknown exception in routine on \"{}\"", where);
    }
}

void detail::WaitAwaitable::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    s->wait = std::move(wait);
    const Time& t = s->scheduler->time();
    s->waitFrame = t.frameCount();
    // The deadline is absolute, on the clock of its own kind: seconds(0.5) awaited at game time
    // 2.0 gives 2.5.
    if (s->wait.kind == WaitKind::ScaledSeconds) s->deadline = t.time() + s->wait.seconds;
    if (s->wait.kind == WaitKind::RealSeconds) s->deadline = t.realtimeSinceStartup() + s->wait.seconds;
}

void RoutineHandle::stop() {
    if (state_ && !state_->done() && state_->scheduler) state_->scheduler->stop(*state_);
}

namespace {
detail::WaitAwaitable make(detail::WaitKind kind) {
    detail::Wait w;
    w.kind = kind;
    return {std::move(w)};
}
}  // namespace

detail::WaitAwaitable nextFrame() { return make(detail::WaitKind::NextFrame); }

detail::WaitAwaitable frames(int n) {
    auto a = make(detail::WaitKind::Frames);
    a.wait.frames = n < 1 ? 1 : n;
    return a;
}

detail::WaitAwaitable seconds(double s) {
    auto a = make(detail::WaitKind::ScaledSeconds);
    a.wait.seconds = s;
    return a;
}

detail::WaitAwaitable realSeconds(double s) {
    auto a = make(detail::WaitKind::RealSeconds);
    a.wait.seconds = s;
    return a;
}

detail::WaitAwaitable until(std::function<bool()> predicate) {
    auto a = make(detail::WaitKind::Until);
    a.wait.predicate = std::move(predicate);
    return a;
}

detail::WaitAwaitable until(const AsyncOperation& operation) {
    auto a = make(detail::WaitKind::Async);
    a.wait.operation = &operation;
    return a;
}

}  // namespace runtime
