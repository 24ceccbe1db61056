/*
 * Fills a board by repeatedly looking for a cell that a single determines and writing the
 * solution's digit there. FillSingles loads the board into candidate sets, then tries naked
 * singles, boxes, rows and columns, starting over after each success. Place removes a digit from
 * the candidates of its row, column and box, which is what uncovers further singles. All of it
 * works on one shared State without locking, so fills must not overlap, and a listener must not
 * start another one.
 */
#include "engine/puzzle/SinglesFiller.h"

#include <bit>

#include "runtime/log/Log.h"

namespace sudoku {

namespace {

constexpr int kFamilyBox = 0;
constexpr int kFamilyRow = 1;
constexpr int kFamilyColumn = 2;

// Boxes are numbered 0 to 8 from left to right, then down: row 4, column 7 gives 3 + 2 = 5.
int BoxOf(int row, int column) { return (row / 3) * 3 + column / 3; }

// The cell of position j (0..8) inside unit i of a family.
int CellOfUnit(int family, int i, int j) {
    // For box 5, position 4 the default case gives row 3 + 1 = 4 and column 6 + 1 = 7, so cell 43.
    // This numbering must agree with BoxOf.
    switch (family) {
        case kFamilyRow: return i * 9 + j;
        case kFamilyColumn: return i + j * 9;
        default: return (3 * (i / 3) + j / 3) * 9 + 3 * (i % 3) + j % 3;
    }
}

}  // namespace

struct SinglesFiller::State {
    bool inited = false;
    // Bits 1 to 9 set, the candidates of an empty cell before any digit is placed.
    DigitSet U_SET = 0;
    // Both boards belong to the caller of FillSingles and are set only while it runs.
    Board* sudoku = nullptr;
    const Board* answer = nullptr;
    // digit -> cell index, -1 when absent
    std::array<std::array<int, N + 1>, N> rowFilledNums{}, colFilledNums{}, squareFilledNums{};
    std::array<DigitSet, N> rowtoFillNums{}, coltoFillNums{}, squaretoFillNums{};
    std::array<CellSet, N> rowtoFillNumsIndex{}, coltoFillNumsIndex{}, squaretoFillNumsIndex{};
    // Indexed by row and column. The searches for singles read advancedNotesSet.
    std::array<std::array<DigitSet, N>, N> baseNotesSet{}, advancedNotesSet{};
    // Cells still to be handled. Both searches skip a cell that is not in here.
    CellSet toFillSet;
    // While a unit is scanned: the one cell found so far for each digit, or -1 when there is none
    // or more than one.
    std::array<int, N + 1> noteBlockIndexDic{};
    DigitSet excludeNoteSet = 0;
    std::vector<std::pair<int, FillListener>> listeners;
    int nextListenerId = 1;
};

SinglesFiller::State& SinglesFiller::state() {
    static State s;
    return s;
}

// Leaves the listeners alone, so running it again does not unsubscribe anyone. It must not run
// during a fill, because it empties the candidates and the cells to fill.
void SinglesFiller::InitFiller() {
    State& s = state();
    s.U_SET = 0;
    for (int d = 1; d <= N; ++d) s.U_SET = static_cast<DigitSet>(s.U_SET | (1u << d));
    for (auto& row : s.baseNotesSet) row.fill(0);
    for (auto& row : s.advancedNotesSet) row.fill(0);
    s.toFillSet.reset();
    s.inited = true;
}

int SinglesFiller::AddFillListener(FillListener listener) {
    State& s = state();
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove
    // a newer listener.
    const int id = s.nextListenerId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void SinglesFiller::RemoveFillListener(int id) {
    auto& listeners = state().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void SinglesFiller::RaiseFill(int row, int column) {
    // A listener may remove itself while being told; tell a copy of the list.
    const auto listeners = state().listeners;
    for (const auto& entry : listeners) {
        // Calling an empty std::function would throw. Because a copy is walked, a listener removed
        // during this round is still told once, and one added during it hears from the next fill
        // on.
        if (entry.second) entry.second(row, column);
    }
}

// Gives every cell all nine candidates, so U_SET must have been built first. No cell is marked for
// filling yet; FillSingles does that while it reads the board.
void SinglesFiller::Reset() {
    State& s = state();
    for (int i = 0; i < N; ++i) {
        s.rowFilledNums[i].fill(-1);
        s.colFilledNums[i].fill(-1);
        s.squareFilledNums[i].fill(-1);
        s.rowtoFillNums[i] = s.U_SET;
        s.coltoFillNums[i] = s.U_SET;
        s.squaretoFillNums[i] = s.U_SET;
        s.rowtoFillNumsIndex[i].reset();
        s.coltoFillNumsIndex[i].reset();
        s.squaretoFillNumsIndex[i].reset();
        for (int j = 0; j < N; ++j) {
            s.rowtoFillNumsIndex[i].set(static_cast<std::size_t>(CellOfUnit(kFamilyRow, i, j)));
            s.coltoFillNumsIndex[i].set(static_cast<std::size_t>(CellOfUnit(kFamilyColumn, i, j)));
            s.squaretoFillNumsIndex[i].set(static_cast<std::size_t>(CellOfUnit(kFamilyBox, i, j)));
            s.baseNotesSet[i][j] = s.U_SET;
            s.advancedNotesSet[i][j] = s.U_SET;
        }
    }
    s.toFillSet.reset();
}

// Expects a digit from 1 to 9. It removes that digit from the cell's whole row, column and box,
// but leaves the cell's other candidates, which the callers clear themselves.
void SinglesFiller::Place(int digit, int row, int column) {
    State& s = state();
    const int box = BoxOf(row, column);
    const int cell = row * N + column;
    s.rowFilledNums[row][digit] = cell;
    s.colFilledNums[column][digit] = cell;
    s.squareFilledNums[box][digit] = cell;
    const auto clear = static_cast<DigitSet>(~(1u << digit));
    s.rowtoFillNums[row] &= clear;
    s.coltoFillNums[column] &= clear;
    s.squaretoFillNums[box] &= clear;
    s.rowtoFillNumsIndex[row].reset(static_cast<std::size_t>(cell));
    s.coltoFillNumsIndex[column].reset(static_cast<std::size_t>(cell));
    s.squaretoFillNumsIndex[box].reset(static_cast<std::size_t>(cell));
    for (int j = 0; j < N; ++j) {
        s.baseNotesSet[row][j] &= clear;
        s.advancedNotesSet[row][j] &= clear;
        s.baseNotesSet[j][column] &= clear;
        s.advancedNotesSet[j][column] &= clear;
        // Walks the nine cells of the box: for box 5, rows 3 to 5 and columns 6 to 8.
        const int br = 3 * (box / 3) + j / 3;
        const int bc = 3 * (box % 3) + j % 3;
        s.baseNotesSet[br][bc] &= clear;
        s.advancedNotesSet[br][bc] &= clear;
    }
}

void SinglesFiller::Fill(int row, int column) {
    State& s = state();
    // The single only decides which cell comes next; the digit itself is taken from the solution.
    const int digit = (*s.answer)[row][column];
    if (digit < 1 || digit > N || (*s.sudoku)[row][column] == digit) {
        // A solution without a digit here would make the same cell the single of every later
        // pass; leave it for good so the fill ends.
        s.baseNotesSet[row][column] = 0;
        s.advancedNotesSet[row][column] = 0;
        s.toFillSet.reset(static_cast<std::size_t>(row * N + column));
        return;
    }
    (*s.sudoku)[row][column] = digit;
    Place(digit, row, column);
    s.baseNotesSet[row][column] = 0;
    s.advancedNotesSet[row][column] = 0;
    // Each successful search takes a cell out of this set, which limits a fill to 81 rounds.
    s.toFillSet.reset(static_cast<std::size_t>(row * N + column));
    // Raised last, so that listeners find the digit on the board and the sets already up to date.
    RaiseFill(row, column);
}

bool SinglesFiller::FillNakedSingle() {
    State& s = state();
    for (int cell = 0; cell < N * N; ++cell) {
        if (!s.toFillSet.test(static_cast<std::size_t>(cell))) continue;
        const int r = cell / N;
        const int c = cell % N;
        // Exactly one candidate left. A cell with none is passed over and may stay empty.
        if (std::popcount(static_cast<unsigned>(s.advancedNotesSet[r][c])) == 1) {
            Fill(r, c);
            return true;
        }
    }
    return false;
}

// Looks in each unit of the family for a digit that fits only one open cell. It stops after one
// fill, since that fill changes the candidates the scan was based on.
bool SinglesFiller::FillHiddenSingle(int family) {
    State& s = state();
    for (int i = 0; i < N; ++i) {
        s.noteBlockIndexDic.fill(-1);
        s.excludeNoteSet = 0;
        for (int j = 0; j < N; ++j) {
            const int cell = CellOfUnit(family, i, j);
            if (!s.toFillSet.test(static_cast<std::size_t>(cell))) continue;
            const DigitSet notes = s.advancedNotesSet[cell / N][cell % N];
            for (int k = 1; k <= N; ++k) {
                if (!(notes & (1u << k))) continue;
                // Without this set a third cell would pass for the only one. If 4 fits cells 3, 5
                // and 7, cell 3 is noted, cell 5 excludes the digit and resets the entry to -1,
                // and cell 7 must not be noted again.
                if (s.excludeNoteSet & (1u << k)) continue;
                if (s.noteBlockIndexDic[k] >= 0) {
                    s.excludeNoteSet = static_cast<DigitSet>(s.excludeNoteSet | (1u << k));
                    s.noteBlockIndexDic[k] = -1;
                } else {
                    s.noteBlockIndexDic[k] = cell;
                }
            }
        }
        for (int k = 1; k <= N; ++k) {
            const int cell = s.noteBlockIndexDic[k];
            if (cell >= 0) {
                Fill(cell / N, cell % N);
                return true;
            }
        }
    }
    return false;
}

// Digits already on the board are kept as they are and not compared with the solution. The cells
// that singles do not reach keep their old value.
void SinglesFiller::FillSingles(Board& board, const Board& solution) {
    State& s = state();
    if (!s.inited) {
        // Being called before the set-up is a programming slip, not a reason to fail the fill.
        runtime::logError("SinglesFiller used before InitFiller; initialising now");
        InitFiller();
    }
    s.sudoku = &board;
    s.answer = &solution;
    Reset();
    for (int cell = 0; cell < N * N; ++cell) {
        const int r = cell / N;
        const int c = cell % N;
        const int d = board[r][c];
        // Any value outside 1 to 9 counts as a hole, not just 0.
        if (d >= 1 && d <= N) {
            Place(d, r, c);
            s.baseNotesSet[r][c] = 0;
            s.advancedNotesSet[r][c] = 0;
        } else {
            s.toFillSet.set(static_cast<std::size_t>(cell));
        }
    }
    // Each success goes back to naked singles. The loop ends only when all four searches fail in a
    // row, which means that no candidate has changed between them.
    for (;;) {
        if (FillNakedSingle()) continue;
        if (FillHiddenSingle(kFamilyBox)) continue;
        if (FillHiddenSingle(kFamilyRow)) continue;
        if (FillHiddenSingle(kFamilyColumn)) continue;
        break;
    }
    s.sudoku = nullptr;
    s.answer = nullptr;
}

}  // namespace sudoku
