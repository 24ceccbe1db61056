#pragma once

namespace sudoku {

// The colour themes; the numbers are stored in settings.
enum class ThemeId { Day = 0, Night = 1, Eye = 2 };

}  // namespace sudoku
