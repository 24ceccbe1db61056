#pragma once

namespace sudoku {

// Sizes of the digits on the board; the numbers are stored in settings and index the
// per-size tables of the board layouts.
enum class CellFontSize { Small = 0, Medium = 1, Large = 2 };

}  // namespace sudoku
