#pragma once
// Steps the routines of one Engine, once per frame after the update phase.
#include "runtime/routine/Routine.h"

#include <memory>
#include <vector>

namespace runtime {

class Component;
class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(&time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once to its first wait. The host must be live-able (in the active
    // hierarchy); Component::startRoutine checks that.
    RoutineHandle start(Component& host, Routine routine);
    // Resumes, in start order, every routine whose wait is over. Routines started during the
    // step wait for the next one.
    void step();
    // Stops every routine of host (host destroyed or deactivated).
    void stopAll(Component& host);
    void stop(detail::RoutineState& state);
    std::size_t count() const;
    // Real seconds until the first waiting routine is due: 0 when one needs the next frame
    // (a frame wait, or a condition or operation that is polled each frame), infinity when
    // none waits. A game-time wait counts through the time scale; frozen game time never
    // comes due by itself.
    double secondsUntilDue() const;

    const Time& time() const { return *time_; }

private:
    bool ready(detail::RoutineState& s) const;
    void resume(const std::shared_ptr<detail::RoutineState>& s);
    void release(detail::RoutineState& s);
    void compact();

    const Time* time_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    bool holes_ = false;
    int stepping_ = 0;
};

}  // namespace runtime
