/*
 * Owns the running routines and resumes each one when its recorded wait is over. start() takes
 * over a coroutine frame and runs it to its first wait; step() then polls the list once per frame
 * through ready() and resume(). A routine that ends or is stopped goes through release(), which
 * destroys the frame but leaves its entry in the list. compact() removes such entries once no step
 * is walking the list.
 */
#include "runtime/routine/RoutineScheduler.h"

#include "runtime/core/Component.h"
#include "runtime/core/Scene.h"
#include "runtime/log/Log.h"
#include "runtime/time/Time.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace runtime {

namespace {
// Waits measured in time allow for the rounding of summed frame steps (60 steps of 1/60
// must make a second).
constexpr double kTimeSlack = 1e-9;
}

// Marking each state stopped makes a later stop() through a surviving handle do nothing, so the
// handle does not reach for this scheduler. A running frame is not destroyed, since only a
// suspended coroutine may be.
RoutineScheduler::~RoutineScheduler() {
    for (auto& s : routines_) {
        s->stopped = true;
        if (s->coroutine && !s->running) {
            s->coroutine.destroy();
            s->coroutine = {};
        }
    }
}

RoutineHandle RoutineScheduler::start(Component& host, Routine routine) {
    auto h = routine.release();
    if (!h) return {};
    auto st = std::make_shared<detail::RoutineState>();
    st->coroutine = h;
    st->scheduler = this;
    st->host = &host;
    st->hostName = host.gameObject() ? host.gameObject()->path() : std::string();
    h.promise().state = st.get();
    // Listed and counted before the first run, so that stopAll() called from inside the routine
    // already finds it; release() takes the count back.
    routines_.push_back(st);
    ++host.routineCount_;
    resume(st);
    return RoutineHandle(st);
}

bool RoutineScheduler::ready(detail::RoutineState& s) const {
    using detail::WaitKind;
    const std::int64_t frame = time_->frameCount();
    // Holds for all kinds of wait, so even seconds(0) or a condition that is already true waits
    // for a later frame.
    if (frame <= s.waitFrame) return false;
    switch (s.wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Frames:
            // frames(3) awaited in frame 10 is ready in frame 13.
            return frame >= s.waitFrame + s.wait.frames;
        case WaitKind::ScaledSeconds:
            return time_->time() + kTimeSlack >= s.deadline;
        case WaitKind::RealSeconds:
            return time_->realtimeSinceStartup() + kTimeSlack >= s.deadline;
        case WaitKind::Until: {
            if (!s.wait.predicate) return true;
            try {
                return s.wait.predicate();
            } catch (const std::exception& e) {
                logError("Exception in the wait condition of a routine on \"{}\": {}", s.hostName, e.what());
            } catch (...) {
                logError("Unknown exception in the wait condition of a routine on \"{}\"", s.hostName);
            }
            // A condition that throws ends its routine, otherwise it would throw and be logged
            // again each frame. step() checks done() again for this case.
            const_cast<RoutineScheduler*>(this)->stop(s);
            return false;
        }
        case WaitKind::Async:
            return !s.wait.operation || s.wait.operation->isDone();
        case WaitKind::Routine:
            return !s.wait.routine || s.wait.routine->done();
    }
    return true;
}

void RoutineScheduler::resume(const std::shared_ptr<detail::RoutineState>& s) {
    Scene* scene = s->host && s->host->gameObject() ? &s->host->gameObject()->scene() : nullptr;
    if (scene) scene->beginDispatch();
    // While this is set, stop() only marks the state; the frame is on the call stack and is
    // released below, after control has come back.
    s->running = true;
    s->coroutine.resume();  // exceptions end in promise_type::unhandled_exception
    s->running = false;
    if (s->finished || s->stopped) release(*s);
    if (scene) scene->endDispatch();
}

void RoutineScheduler::release(detail::RoutineState& s) {
    if (s.coroutine) {
        s.coroutine.destroy();
        s.coroutine = {};
    }
    if (s.host) {
        --s.host->routineCount_;
        s.host = nullptr;
    }
    // Drops the predicate and the reference to an awaited routine, which handles to this state
    // would otherwise keep alive.
    s.wait = {};
    holes_ = true;
}

void RoutineScheduler::step() {
    ++stepping_;
    // The count is taken once, so routines appended during the step lie beyond it. Entries are not
    // erased meanwhile, which keeps the indices valid.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::shared_ptr<detail::RoutineState>& ref = routines_[i];
        if (!ref->coroutine || ref->done() || ref->running) continue;
        if (!ready(*ref)) continue;
        if (ref->done()) continue;  // its wait condition failed
        // A copy: starting routines from inside may grow the list under us.
        std::shared_ptr<detail::RoutineState> s = ref;
        resume(s);
    }
    --stepping_;
    compact();
}

void RoutineScheduler::stop(detail::RoutineState& s) {
    // Nothing is left to do once the routine is over and its frame destroyed.
    if (s.done() && !s.coroutine) return;
    s.stopped = true;
    if (!s.running) release(s);
}

void RoutineScheduler::stopAll(Component& host) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        detail::RoutineState& s = *routines_[i];
        if (s.host == &host && !s.done()) stop(s);
    }
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return static_cast<bool>(s->coroutine); }));
}

double RoutineScheduler::secondsUntilDue() const {
    using detail::WaitKind;
    double due = std::numeric_limits<double>::infinity();
    for (const auto& s : routines_) {
        if (!s->coroutine || s->done()) continue;
        double in = 0.0;
        switch (s->wait.kind) {
            case WaitKind::ScaledSeconds: {
                // Game time left is turned into real time: deadline 12 at time 10 with scale 0.5
                // gives 4 seconds.
                const double scale = time_->timeScale();
                in = scale > 0.0 ? (s->deadline - time_->time()) / scale : std::numeric_limits<double>::infinity();
                break;
            }
            case WaitKind::RealSeconds: in = s->deadline - time_->realtimeSinceStartup(); break;
            case WaitKind::Routine:
                // The awaited routine's own wait says when; once it is over this one goes on.
                in = !s->wait.routine || s->wait.routine->done() ? 0.0 : std::numeric_limits<double>::infinity();
                break;
            default: in = 0.0; break;
        }
        due = std::min(due, std::max(0.0, in));
        if (due <= 0.0) break;
    }
    return due;
}

void RoutineScheduler::compact() {
    // Erasing during a step would shift entries under its index, so the holes wait for the
    // outermost step to end.
    if (!holes_ || stepping_ > 0) return;
    std::erase_if(routines_, [](const auto& s) { return !s->coroutine; });
    holes_ = false;
}

}  // namespace runtime
