#pragma once
// The text form of a board: one character per cell in cell-index order, "0" for an empty cell,
// "1".."9" and then "A".."G" for 10..16. Also the small lookups that go with board types.
#include <string>
#include <string_view>
#include <vector>

#include "engine/puzzle/PuzzleTypes.h"

namespace sudoku {

// The value of one board character: 0 for "0", digits as themselves, letters (either case) as
// their upper-case code - 55. Anything else reads as -1 so callers can reject the text.
int CellValueOf(char c);
// The character of a value 0..16; values outside give "0" after logging.
char CellCharOf(int value);
// The text a value is shown with on the board and the number pad: 0 is "0" when zeroAsDigit,
// else one space; 1..9 their digit; 10..16 the letters "A".."G", or "a".."g" unless upper.
// A value no board holds is logged and shows as a space.
std::string NumToStr(int n, bool zeroAsDigit, bool upper);

// Decodes a whole text into values; false (and the values so far) when a character is illegal.
bool DecodeBoardText(std::string_view text, std::vector<int>& values);
std::string EncodeBoardText(const std::vector<int>& values);

// 36 -> Six, 81 -> Nine, 256 -> Sixteen; any other count is logged and gives Nine.
SudokuType TypeOfCellCount(std::size_t cellCount);
// Side length N of a board type: 16, 6, or 9 for anything else.
int SizeOfType(SudokuType type);
// Box shape of a board type.
int BoxRowsOfType(SudokuType type);
int BoxColumnsOfType(SudokuType type);

// "Easy", "Medium", "Hard", "Expert"; other values are logged and give "Easy".
std::string DifficultyName(Difficulty difficulty);

}  // namespace sudoku
