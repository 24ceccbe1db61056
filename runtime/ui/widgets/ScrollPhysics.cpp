#include "runtime/ui/widgets/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace runtime::scroll {

float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // 1 - 1/(k x + 1) rises like k x near 0 and levels off at 1: the view size is the limit.
    const float k = 0.55f;
    const float share = 1.0f - 1.0f / (std::fabs(overStretch) * k / viewSize + 1.0f);
    return std::copysign(share * viewSize, overStretch);
}

float decelerate(float velocity, float decelerationRate, float dt) {
    const float rate = std::clamp(decelerationRate, 0.0f, 1.0f);
    const float v = velocity * std::pow(rate, std::max(dt, 0.0f));
    return std::fabs(v) < kRestSpeed ? 0.0f : v;
}

float springStep(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    if (smoothTime <= 1e-4f) {
        velocity = 0.0f;
        return target;
    }
    // Exact solution of x'' = -w^2 x - 2 w x' (critical damping) over dt, w = 2 / smoothTime.
    const float w = 2.0f / smoothTime;
    const float x0 = current - target;
    const float decay = std::exp(-w * dt);
    const float c = velocity + w * x0;
    float x = (x0 + c * dt) * decay;
    float v = (velocity - w * c * dt) * decay;
    // A fast initial velocity towards the target could carry it past; stop there instead.
    if ((x0 > 0.0f && x < 0.0f) || (x0 < 0.0f && x > 0.0f)) {
        x = 0.0f;
        v = 0.0f;
    }
    velocity = v;
    return target + x;
}

float boundsOffset(float contentMin, float contentMax, float viewMin, float viewMax, float pivot) {
    const float contentSize = contentMax - contentMin;
    const float viewSize = viewMax - viewMin;
    if (contentSize < viewSize) {
        const float grow = viewSize - contentSize;
        contentMin -= grow * pivot;
        contentMax += grow * (1.0f - pivot);
    }
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0.0f;
}

float normalizedPosition(float contentMin, float contentMax, float viewMin, float viewMax) {
    const float range = (contentMax - contentMin) - (viewMax - viewMin);
    if (range <= 1e-4f) return contentMin >= viewMin - 1e-4f ? 0.0f : 1.0f;
    return (viewMin - contentMin) / range;
}

float shiftForNormalized(float contentMin, float contentMax, float viewMin, float viewMax, float value) {
    const float range = (contentMax - contentMin) - (viewMax - viewMin);
    const float wantedMin = viewMin - value * std::max(range, 0.0f);
    return wantedMin - contentMin;
}

}  // namespace runtime::scroll
