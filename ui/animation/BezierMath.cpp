/*
 * Evaluates a Bezier path as a weighted sum of its points, with the weights built from integer
 * binomials; one template serves both vector types.
 */
#include "ui/animation/BezierMath.h"

#include <cmath>

#include "runtime/log/Log.h"

namespace sudoku {

long long BezierMath::Factorial(int n) {
    long long r = 1;
    for (int k = 2; k <= n; ++k) r *= k;
    return r;
}

long long BezierMath::FallingProduct(int n, int m) {
    long long r = 1;
    for (int k = n; k > m; --k) r *= k;
    return r;
}

long long BezierMath::Binomial(int n, int i) {
    if (i == n) return 1;
    if (i > n) {
        runtime::logError("Error in GetCmn");
        return 0;
    }
    // The factors shared with i! are never multiplied in, which keeps the products small: for n =
    // 4, i = 2 this is (4 x 3) / 2 = 6.
    return FallingProduct(n, i) / Factorial(n - i);
}

namespace {
template <typename V>
V bernstein(const std::vector<V>& points, float f) {
    V sum{};
    if (points.empty()) return sum;
    const int n = static_cast<int>(points.size()) - 1;
    for (int i = 0; i <= n; ++i) {
        // pow(0, 0) is 1, so f = 0 gives exactly the first point and f = 1 exactly the last.
        const float weight = static_cast<float>(BezierMath::Binomial(n, i)) * std::pow(1.0f - f, static_cast<float>(n - i)) *
                             std::pow(f, static_cast<float>(i));
        sum = sum + points[static_cast<std::size_t>(i)] * weight;
    }
    return sum;
}
}  // namespace

runtime::Vec2 BezierMath::BezierPoint(const std::vector<runtime::Vec2>& points, float f) { return bernstein(points, f); }
runtime::Vec3 BezierMath::BezierPoint(const std::vector<runtime::Vec3>& points, float f) { return bernstein(points, f); }

}  // namespace sudoku
