#pragma once
// The vocabulary of a puzzle: board types, difficulties, sources, slot states and hole layouts.
// The numbers are part of stored data and of puzzle ids, so they never change.
#include <cstdint>

namespace sudoku {

enum class SudokuType : std::int32_t { Nine = 1, Six = 2, Sixteen = 3 };

enum class Difficulty : std::int32_t { Easy = 1, Medium = 2, Hard = 3, Expert = 4 };

enum class PuzzleSource : std::int32_t { Guide = 1, Freshman = 2, Ordinary = 3, Daily = 4, Activity = 5 };

enum class SaveState : std::int32_t {
    UnStart = 0,
    UnComplete_Normal = 1,
    UnComplete_Fail = 2,
    Complete = 3,
    Complete_UnComplete_Normal = 4,
    Complete_UnComplete_Fail = 5,
};

// The hole layout of a puzzle; the last digit of its id.
enum class DigPattern : std::int32_t {
    Random = 0,
    Symmetry_1 = 1,
    Symmetry_2 = 2,
    Symmetry_3 = 3,
    Symmetry_4 = 4,
    Symmetry_5 = 5,
    Symmetry_6 = 6,
    Symmetry_7 = 7,
    Symmetry_8 = 8,
    Symmetry_9 = 9,
};

}  // namespace sudoku
