#pragma once
// Points on Bezier paths in Bernstein form, and the integer helpers it needs.
#include <vector>

#include "runtime/core/Vector.h"

namespace sudoku {

struct BezierMath {
    // 1 for n <= 0.
    static long long Factorial(int n);
    // n x (n - 1) x ... x (m + 1); 1 when n <= m.
    static long long FallingProduct(int n, int m);
    // n over i; 1 when i == n; for i > n logs "Error in GetCmn" and gives 0. Exact for paths of
    // up to 21 points (64-bit products).
    static long long Binomial(int n, int i);

    // The sum over the points P0..Pn of P_i x Binomial(n, i) x (1 - f)^(n - i) x f^i; f is
    // taken as it is, so eases that overshoot carry the point past the path's end.
    static runtime::Vec2 BezierPoint(const std::vector<runtime::Vec2>& points, float f);
    static runtime::Vec3 BezierPoint(const std::vector<runtime::Vec3>& points, float f);
};

}  // namespace sudoku
