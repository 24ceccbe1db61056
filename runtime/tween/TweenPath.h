#pragma once
// A path through points, walked at constant speed: the fraction of the way is the fraction
// of the path's length. Linear paths run straight from point to point; Catmull-Rom paths
// run through every point on a smooth curve, measured in `resolution` pieces per span.
#include "runtime/core/Vector.h"

#include <vector>

namespace runtime {

enum class PathType { Linear, CatmullRom };
// How the walker would face along the path. Objects here only move along it; the mode is
// kept for callers that pass one.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vec3> points, PathType type, int resolution = 10);

    // The point at `fraction` of the length (clamped to [0, 1]).
    Vec3 pointAt(float fraction) const;
    float length() const { return total_; }
    const std::vector<Vec3>& points() const { return points_; }

    static Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

private:
    std::vector<Vec3> points_;     // as given
    std::vector<Vec3> samples_;    // the polyline walked
    std::vector<float> distance_;  // length along the polyline up to each sample
    float total_ = 0.0f;
};

}  // namespace runtime
