#pragma once
// When a window's next frame runs. While the picture changes, or something asks for the next
// frame, frames follow the target rate. When a frame drew nothing and nothing is due soon, the
// loop rests: it waits for input or for the earliest due moment, whichever comes first, but
// never longer than the longest rest, so that code timing itself by frame lengths stays close
// to real time. A rest also stays under the frame's longest counted length (Time's
// maximumDeltaTime), so the frame after it counts the whole rest and game time keeps pace with
// real time. Input ends a rest early, but frames never come faster than the target rate.
#include <limits>

namespace runtime {

struct FramePlan {
    double pacedAt = 0.0;      // the earliest start of the next frame (the target rate)
    double restUntil = 0.0;    // waiting for input lasts up to here; equal to pacedAt when busy
    bool resting() const { return restUntil > pacedAt; }
};

class FramePacer {
public:
    static constexpr double kLongestRest = 0.25;

    // now: seconds on a steady clock, when the frame just run has ended. frameStarted: when it
    // began. drew: it changed the picture. due: Engine::secondsUntilDue. maxDelta: Time's
    // maximumDeltaTime.
    FramePlan plan(double frameStarted, double now, int targetFps, bool drew, double due, double maxDelta);

private:
    double nextFrame_ = -std::numeric_limits<double>::infinity();
};

}  // namespace runtime
