#pragma once
// When a window's next frame runs. While the picture changes, or something asks for the next
// frame, frames follow the target rate. When a frame drew nothing and nothing is due within a
// frame, the loop rests: it waits for input or for the earliest due moment, whichever comes
// first, and with nothing due at all for input alone, so a still page costs no wake-ups. The
// frame after a rest counts the whole rest (Time::countRest), so game time keeps pace with
// real time. Input ends a rest early, but frames never come faster than the target rate.
#include <limits>

namespace runtime {

struct FramePlan {
    double pacedAt = 0.0;      // the earliest start of the next frame (the target rate)
    double restUntil = 0.0;    // waiting for input lasts up to here (infinity: until input);
                               // equal to pacedAt when busy
    bool resting() const { return restUntil > pacedAt; }
};

class FramePacer {
public:
    // now: seconds on a steady clock, when the frame just run has ended. frameStarted: when it
    // began. drew: it changed the picture. due: Engine::secondsUntilDue.
    FramePlan plan(double frameStarted, double now, int targetFps, bool drew, double due);

private:
    double nextFrame_ = -std::numeric_limits<double>::infinity();
};

}  // namespace runtime
