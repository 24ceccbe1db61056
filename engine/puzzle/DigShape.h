#pragma once
// The hole layouts of the bank: Random lets every cell go on its own; each Symmetry_k is a
// group of board symmetries, and a layout digs whole orbits so the holes keep that symmetry.
//   1 half-turn            4 both mirrors          7 both diagonals
//   2 top-bottom mirror    5 main diagonal         8 quarter-turn
//   3 left-right mirror    6 anti-diagonal         9 all eight symmetries of the square
#include <vector>

#include "engine/puzzle/PuzzleTypes.h"

namespace sudoku {

// The orbits of the layout on an N x N board: a partition of the cell indexes, each orbit
// ascending, orbits ordered by their first cell.
std::vector<std::vector<int>> OrbitsOf(DigPattern pattern, int N);

// Whether a set of holes (true = empty) keeps the layout's symmetry.
bool HolesFitPattern(const std::vector<bool>& holes, DigPattern pattern, int N);

}  // namespace sudoku
