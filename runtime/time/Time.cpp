#include "runtime/time/Time.h"

#include "runtime/log/Log.h"

#include <algorithm>

namespace runtime {

void Time::setTimeScale(double scale) {
    if (scale < 0.0) {
        logError("Time scale {} refused; using 0", scale);
        scale = 0.0;
    }
    timeScale_ = scale;
}

void Time::beginFrame(double realSeconds, bool paused) {
    const double real = fixedStep_ > 0.0 ? fixedStep_ : std::max(0.0, realSeconds);
    realDelta_ = real;
    realtime_ += real;
    ++frameCount_;
    // A fixed step is chosen on purpose, so it is not capped; nor is a rest. The rest of the
    // frame is the work, which a stall may have stretched.
    const double rest = fixedStep_ > 0.0 ? 0.0 : std::min(rest_, real);
    rest_ = 0.0;
    const double dt = paused ? 0.0 : fixedStep_ > 0.0 ? real : rest + std::min(real - rest, maximumDeltaTime_);
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;
}

}  // namespace runtime
