#pragma once
// One puzzle file: the givens, the solution, the id and the score. The board type is never
// taken from the file: it follows from the length of the givens.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/puzzle/PuzzleTypes.h"

namespace sudoku {

struct SudokuJson {
    std::string q;  // givens, board text, "0" for cells the player fills
    std::string a;  // the complete solution
    std::int32_t i = 0;  // puzzle id
    std::int32_t s = 0;  // score, carried into the saved game
    SudokuType t = SudokuType::Nine;

    // The record's JSON text, members in declaration order.
    std::string ToJsonText() const;
    // Parses a record; none (with a logged error) when the text is not a JSON object with text
    // members "q" and "a". Sets `t` from the length of `q`.
    static std::optional<SudokuJson> FromJsonText(std::string_view text);
};

}  // namespace sudoku
