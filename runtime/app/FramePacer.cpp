#include "runtime/app/FramePacer.h"

#include <algorithm>

namespace runtime {

FramePlan FramePacer::plan(double frameStarted, double now, int targetFps, bool drew, double due) {
    const double interval = targetFps > 0 ? 1.0 / targetFps : 0.0;
    // Paced from the previous due start, so a steady rate does not drift; a late frame does
    // not try to catch up in a burst.
    nextFrame_ += interval;
    if (nextFrame_ < frameStarted) nextFrame_ = frameStarted + interval;  // after a rest or a stall
    if (nextFrame_ < now) nextFrame_ = now;
    FramePlan p;
    p.pacedAt = nextFrame_;
    p.restUntil = nextFrame_;
    if (drew || due <= interval) return p;
    p.restUntil = std::max(p.pacedAt, frameStarted + due);
    return p;
}

}  // namespace runtime
