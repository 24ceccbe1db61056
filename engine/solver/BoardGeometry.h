#pragma once
// Shape of a board: side length N (also the number of digits) and the box shape.
// Boxes are ROW_SQUARE rows by COL_SQUARE columns; a band (row of boxes) holds ROW_SQUARE
// boxes and there are COL_SQUARE bands.
#include <cstddef>
#include <optional>

namespace sudoku {

struct BoardGeometry {
    int N = 9;
    int ROW_SQUARE = 3;
    int COL_SQUARE = 3;

    int GetN() const { return N; }
    int GetROW_SQUARE() const { return ROW_SQUARE; }
    int GetCOL_SQUARE() const { return COL_SQUARE; }
    int CellCount() const { return N * N; }

    static constexpr BoardGeometry Nine() { return {9, 3, 3}; }
    static constexpr BoardGeometry Six() { return {6, 2, 3}; }
    static constexpr BoardGeometry Sixteen() { return {16, 4, 4}; }

    // The shape whose board text has this many cells (36, 81 or 256), none otherwise.
    static std::optional<BoardGeometry> ForCellCount(std::size_t cells) {
        switch (cells) {
            case 36: return Six();
            case 81: return Nine();
            case 256: return Sixteen();
            default: return std::nullopt;
        }
    }

    bool operator==(const BoardGeometry&) const = default;
};

}  // namespace sudoku
