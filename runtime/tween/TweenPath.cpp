/*
 * Flattens the given points into a polyline with a running length for each sample, then answers
 * pointAt() by searching those lengths. The sampling happens once, in the constructor, so a lookup
 * costs one binary search and a blend of two samples.
 */
#include "runtime/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

float distance(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

Vec3 TweenPath::catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Uniform Catmull-Rom: passes through p1 at t = 0 and p2 at t = 1.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

TweenPath::TweenPath(std::vector<Vec3> points, PathType type, int resolution) : points_(std::move(points)) {
    if (points_.empty()) return;
    // With zero pieces the curve loop would add nothing, and the line after it would overwrite the
    // previous point.
    resolution = std::max(1, resolution);
    samples_.push_back(points_.front());
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        if (type == PathType::Linear) {
            samples_.push_back(points_[i + 1]);
            continue;
        }
        // The ends repeat themselves as the outer control points.
        const Vec3 p0 = points_[i == 0 ? 0 : i - 1];
        const Vec3 p3 = points_[std::min(i + 2, points_.size() - 1)];
        for (int k = 1; k <= resolution; ++k)
            samples_.push_back(catmullRom(p0, points_[i], points_[i + 1], p3,
                                          static_cast<float>(k) / static_cast<float>(resolution)));
        samples_.back() = points_[i + 1];  // exact at every given point
    }
    distance_.assign(samples_.size(), 0.0f);
    for (std::size_t i = 1; i < samples_.size(); ++i)
        distance_[i] = distance_[i - 1] + distance(samples_[i - 1], samples_[i]);
    total_ = distance_.back();
}

Vec3 TweenPath::pointAt(float fraction) const {
    if (samples_.empty()) return {};
    // Written as a negation so that NaN also gives the first point. A total of zero means a single
    // point or only repeated ones.
    if (!(fraction > 0.0f) || total_ <= 0.0f) return samples_.front();
    if (fraction >= 1.0f) return samples_.back();
    const float at = fraction * total_;
    // Finds the first sample farther along than `at`. The first length is 0 and `at` is not
    // negative, so i is at least 1. With lengths 0, 5 and 11, fraction 0.5 gives at = 5.5, i = 2
    // and f = 0.5 / 6, about 0.08.
    const auto it = std::upper_bound(distance_.begin(), distance_.end(), at);
    const std::size_t i = static_cast<std::size_t>(it - distance_.begin());
    if (i >= samples_.size()) return samples_.back();
    const float span = distance_[i] - distance_[i - 1];
    const float f = span > 0.0f ? (at - distance_[i - 1]) / span : 0.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
}

}  // namespace runtime
