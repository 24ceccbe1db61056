/*
 * Splits a square board into groups of cells that must be dug or kept together for a layout's
 * symmetry. Each layout is a list of coordinate maps, and applying all of them to a cell gives its
 * orbit. The symmetry check builds on the same orbits and asks that each be all holes or all
 * givens.
 */
#include "engine/puzzle/DigShape.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace sudoku {

namespace {

using Map = std::pair<int, int> (*)(int r, int c, int m);

// In these maps m is the last row or column index, N - 1, so m - r counts from the opposite edge.
std::pair<int, int> Identity(int r, int c, int) { return {r, c}; }
std::pair<int, int> HalfTurn(int r, int c, int m) { return {m - r, m - c}; }
std::pair<int, int> MirrorRows(int r, int c, int m) { return {m - r, c}; }
std::pair<int, int> MirrorColumns(int r, int c, int m) { return {r, m - c}; }
std::pair<int, int> MainDiagonal(int r, int c, int) { return {c, r}; }
std::pair<int, int> AntiDiagonal(int r, int c, int m) { return {m - c, m - r}; }
// On a 9x9 board (0,1) goes to (1,8), and ThreeQuarterTurn takes (1,8) back to (0,1).
std::pair<int, int> QuarterTurn(int r, int c, int m) { return {c, m - r}; }
std::pair<int, int> ThreeQuarterTurn(int r, int c, int m) { return {m - c, r}; }

// Each list must be closed: applying two of its maps in turn has to equal another map in it. Both
// mirrors together make a half-turn, so Symmetry_4 lists HalfTurn too. Without it, orbits found
// from different cells could overlap.
std::vector<Map> GroupOf(DigPattern pattern) {
    switch (pattern) {
        case DigPattern::Random: return {Identity};
        case DigPattern::Symmetry_1: return {Identity, HalfTurn};
        case DigPattern::Symmetry_2: return {Identity, MirrorRows};
        case DigPattern::Symmetry_3: return {Identity, MirrorColumns};
        case DigPattern::Symmetry_4: return {Identity, MirrorRows, MirrorColumns, HalfTurn};
        case DigPattern::Symmetry_5: return {Identity, MainDiagonal};
        case DigPattern::Symmetry_6: return {Identity, AntiDiagonal};
        case DigPattern::Symmetry_7: return {Identity, MainDiagonal, AntiDiagonal, HalfTurn};
        case DigPattern::Symmetry_8: return {Identity, QuarterTurn, HalfTurn, ThreeQuarterTurn};
        case DigPattern::Symmetry_9:
            return {Identity, QuarterTurn, HalfTurn, ThreeQuarterTurn, MirrorRows, MirrorColumns, MainDiagonal,
                    AntiDiagonal};
    }
    // A value outside the enum is treated like Random.
    return {Identity};
}

}  // namespace

std::vector<std::vector<int>> OrbitsOf(DigPattern pattern, int N) {
    const auto group = GroupOf(pattern);
    std::vector<bool> seen(static_cast<std::size_t>(N * N), false);
    std::vector<std::vector<int>> orbits;
    for (int cell = 0; cell < N * N; ++cell) {
        // Cells already placed in an orbit are skipped, so each cell lands in exactly one, and the
        // upward scan orders the orbits by their smallest cell.
        if (seen[static_cast<std::size_t>(cell)]) continue;
        std::vector<int> orbit;
        for (Map g : group) {
            auto [r, c] = g(cell / N, cell % N, N - 1);
            const int image = r * N + c;
            // Different maps can send a cell to the same place. Under Symmetry_9 on a 9x9 board,
            // cell 0 gives only 0, 8, 72 and 80, and the centre cell 40 gives just itself.
            if (std::find(orbit.begin(), orbit.end(), image) == orbit.end()) orbit.push_back(image);
        }
        std::sort(orbit.begin(), orbit.end());
        for (int k : orbit) seen[static_cast<std::size_t>(k)] = true;
        orbits.push_back(std::move(orbit));
    }
    return orbits;
}

bool HolesFitPattern(const std::vector<bool>& holes, DigPattern pattern, int N) {
    if (holes.size() != static_cast<std::size_t>(N * N)) return false;
    for (const auto& orbit : OrbitsOf(pattern, N)) {
        // An orbit is never empty, since Identity always adds the starting cell. Comparing the
        // others with its first cell is enough to show that all agree.
        const bool first = holes[static_cast<std::size_t>(orbit.front())];
        for (int k : orbit)
            if (holes[static_cast<std::size_t>(k)] != first) return false;
    }
    return true;
}

}  // namespace sudoku
