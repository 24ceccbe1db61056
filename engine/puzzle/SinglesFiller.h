#pragma once
// Completes as much of a 9x9 board as naked and hidden singles allow, writing the solution's
// digits and announcing every filled cell. Used by the fill-everything developer command. One
// static service; its sets are fixed-size and reused, so a fill allocates nothing.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

namespace sudoku {

class SinglesFiller {
public:
    static constexpr int N = 9;
    static constexpr int ROW_SQUARE = 3;  // boxes per row of boxes
    static constexpr int COL_SQUARE = 3;  // boxes per column of boxes
    static constexpr int SQUARE_ROW = 3;  // rows of cells in a box
    static constexpr int SQUARE_COL = 3;  // columns of cells in a box

    using Board = std::array<std::array<int, N>, N>;
    using FillListener = std::function<void(int row, int column)>;

    // Prepares the reused sets; must run once before the first fill.
    static void InitFiller();
    static int AddFillListener(FillListener listener);
    static void RemoveFillListener(int id);
    // Fills the board in place with the solution's digits wherever singles lead, raising the
    // fill event once per filled cell.
    static void FillSingles(Board& board, const Board& solution);

private:
    using DigitSet = std::uint16_t;  // bit d set: digit d
    using CellSet = std::bitset<N * N>;

    struct State;
    static State& state();

    static void Reset();
    static void Place(int digit, int row, int column);
    static void Fill(int row, int column);
    static bool FillNakedSingle();
    static bool FillHiddenSingle(int family);
    static void RaiseFill(int row, int column);
};

}  // namespace sudoku
