#pragma once

namespace sudoku {

// The sizes of the digits on the board; the number indexes the board types' font-size arrays
// and is what settings store.
enum class CellFontSize { Small = 0, Medium = 1, Large = 2 };

}  // namespace sudoku
