#pragma once
// How a game ended; the number goes into analytics and statistics.
#include <cstdint>

namespace sudoku {

enum class GameResult : std::int32_t { Win = 0, Lose_Mistake = 1, Lose_UnComplete = 2 };

}  // namespace sudoku
