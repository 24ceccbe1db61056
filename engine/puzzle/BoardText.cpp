/*
 * Converts between cell values 0..16 and their one-character text, and looks up sizes, box shapes
 * and names for board types and difficulties. Whole boards pass through the single-character
 * functions, so encoding and then decoding gives back each value from 0 to 16. Bad input is
 * treated differently by direction: decoding stops and returns false, while encoding and the
 * lookups fall back to a default value.
 */
#include "engine/puzzle/BoardText.h"

#include <vector>

#include "runtime/log/Log.h"

namespace sudoku {

int CellValueOf(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // 'A' is 65, so 65 - 55 = 10 and 'G' gives 16; 'H' and later letters fall through to -1.
    if (c >= 'A' && c <= 'G') return c - 55;
    return -1;
}

char CellCharOf(int value) {
    if (value >= 0 && value <= 9) return static_cast<char>('0' + value);
    if (value >= 10 && value <= 16) return static_cast<char>(value + 55);
    runtime::logError("board value out of range: {}", value);
    return '0';
}

std::string NumToStr(int n, bool zeroAsDigit, bool upper) {
    if (n == 0) return zeroAsDigit ? "0" : " ";
    if (n >= 1 && n <= 9) return std::string(1, static_cast<char>('0' + n));
    // 87 is 'a' - 10, so 10 becomes "a" and 16 becomes "g".
    if (n >= 10 && n <= 16) return std::string(1, static_cast<char>(n + (upper ? 55 : 87)));
    runtime::logError("digit text of a value out of range: {}", n);
    return " ";
}

// The length is not checked here: an empty text decodes to an empty list and returns true.
bool DecodeBoardText(std::string_view text, std::vector<int>& values) {
    values.clear();
    values.reserve(text.size());
    for (char c : text) {
        int v = CellValueOf(c);
        if (v < 0) return false;
        values.push_back(v);
    }
    return true;
}

std::string EncodeBoardText(const std::vector<int>& values) {
    std::string text;
    text.reserve(values.size());
    // An out-of-range value is written as '0', so it would read back as an empty cell.
    for (int v : values) text.push_back(CellCharOf(v));
    return text;
}

SudokuType TypeOfCellCount(std::size_t cellCount) {
    switch (cellCount) {
        case 36: return SudokuType::Six;
        case 81: return SudokuType::Nine;
        case 256: return SudokuType::Sixteen;
        default:
            runtime::logError("board text of unexpected length {}; taken as 9x9", cellCount);
            return SudokuType::Nine;
    }
}

int SizeOfType(SudokuType type) {
    switch (type) {
        case SudokuType::Sixteen: return 16;
        case SudokuType::Six: return 6;
        default: return 9;
    }
}

int BoxRowsOfType(SudokuType type) {
    switch (type) {
        case SudokuType::Sixteen: return 4;
        case SudokuType::Six: return 2;
        default: return 3;
    }
}

int BoxColumnsOfType(SudokuType type) {
    // Six shares the default 3 columns; with its 2 rows a box holds 6 cells.
    switch (type) {
        case SudokuType::Sixteen: return 4;
        default: return 3;
    }
}

std::string DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "Easy";
        case Difficulty::Medium: return "Medium";
        case Difficulty::Hard: return "Hard";
        case Difficulty::Expert: return "Expert";
    }
    runtime::logError("unknown difficulty {}", static_cast<int>(difficulty));
    return "Easy";
}

}  // namespace sudoku
