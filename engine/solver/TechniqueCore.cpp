// The technique searches of both solver forms.
//
// Sections (as in TechniqueCore.h):
//   2. Bookkeeping: placement, candidate sets, step output
//   3. Singles from placed digits: FullHouse, HatchBox, the line scan of 4, 6 and 8
//   4. Naked and hidden singles, hidden-single cells for CountSingles
//   5. Locked candidates: Pointing, Claiming
//   6. Naked pair and triple
//   7. Hidden pair
//   8. X-Wing
//   9. XY-Wing: both forms, common peers
//  10. Bivalue grave plus one and hidden triple
//  11. Unique and avoidable rectangles
//  12. Dispatch: RunTechnique
#include "engine/solver/TechniqueCore.h"

#include "runtime/log/Log.h"

#include <fmt/format.h>

#include <bit>
#include <cstdio>

namespace sudoku {

// Runs one human solving step at a time on a Sudoku board, in two builds of the same searches.
// RunTechnique picks a search by id; the search walks the empty-cell sets of rows, columns and
// boxes and stops at its first productive match. The grading form (kHint false) then fills a cell
// or drops candidates and records a text line; the hint form leaves digits and candidates alone
// and stores a step record in hintOperate. A placing step takes its digit from answer. MarkPlaced
// and the reset methods keep maps, sets and masks in step, and slot order decides which match
// comes first.
const char* KindName(int kind) {
    switch (kind) {
        case 0: return "Row";
        case 1: return "Col";
        case 2: return "Square";
        default: return "Error";
    }
}

// Builds the lookup tables that depend on the geometry alone, so they are filled once and not per
// puzzle. A box has rs rows and cs columns, which puts rs boxes side by side in a band and cs
// boxes on top of each other in a stack. The loops below swap the two numbers for that reason.
template <bool kHint>
void TechniqueCore<kHint>::BuildUnitCells() {
    const int n = N(), rs = ROW_SQUARE(), cs = COL_SQUARE();
    for (int k = 0; k < n * n; ++k) {
        const int row = k / n, col = k % n;
        cellRow_[k] = static_cast<std::uint8_t>(row);
        cellCol_[k] = static_cast<std::uint8_t>(col);
        // With rs = 2 and cs = 3, cell 22 is row 3, column 4, so its box is 4 / 3 + (3 / 2) * 2 =
        // 3. Going back, box 3 gets top (3 / 2) * 2 = 2 and left (3 % 2) * 3 = 3.
        cellBox_[k] = static_cast<std::uint8_t>(col / cs + (row / rs) * rs);
    }
    for (int b = 0; b < n; ++b) {
        boxGridRow_[b] = static_cast<std::uint8_t>(b / rs);
        boxGridCol_[b] = static_cast<std::uint8_t>(b % rs);
        boxTop_[b] = static_cast<std::uint8_t>((b / rs) * rs);
        boxLeft_[b] = static_cast<std::uint8_t>((b % rs) * cs);
    }
    for (int b = 0; b < n; ++b) {
        const int boxRow = boxGridRow_[b], boxCol = boxGridCol_[b];
        // The peers are kept in cyclic order, starting with the box to the right and then the box
        // below, because HatchBoxByMasks must meet them in the same order as HatchBox does. With 3
        // x 3 boxes, box 4 has band peers 5, 3 and stack peers 7, 1.
        for (int j = 1; j <= rs - 1; ++j) bandPeers_[b][j - 1] = static_cast<std::uint8_t>(BoxAt(boxRow, (boxCol + j) % rs));
        for (int j = 1; j <= cs - 1; ++j) stackPeers_[b][j - 1] = static_cast<std::uint8_t>(BoxAt((boxRow + j) % cs, boxCol));
    }
    stackBoxes_.fill(0);
    bandBoxes_.fill(0);
    for (int boxCol = 0; boxCol < rs; ++boxCol)
        for (int boxRow = 0; boxRow < cs; ++boxRow) stackBoxes_[boxCol] |= 1u << BoxAt(boxRow, boxCol);
    for (int boxRow = 0; boxRow < cs; ++boxRow)
        for (int boxCol = 0; boxCol < rs; ++boxCol) bandBoxes_[boxRow] |= 1u << BoxAt(boxRow, boxCol);
    keepNineMasks_ = !kHint && n == 9 && rs == 3 && cs == 3;
    nineMasks_ = {};
    for (int u = 0; u < n; ++u) {
        const auto [top, left] = BoxOrigin(u);
        for (int i = 0; i < n; ++i) {
            // Position i in a row is its column, in a column its row, and in a box (row - top) *
            // cs + (col - left). The emptyInRow_, emptyInCol_ and emptyInBox_ masks number their
            // bits the same way, so a bit index can be looked up here directly.
            unitCells_[0][u][i] = static_cast<std::uint8_t>(CellIndex(u, i));
            unitCells_[1][u][i] = static_cast<std::uint8_t>(CellIndex(i, u));
            unitCells_[2][u][i] = static_cast<std::uint8_t>(CellIndex(top + i / COL_SQUARE(), left + i % COL_SQUARE()));
        }
    }
}

// U_SET is filled in ascending order, so its slots run 1..N. ResetUnits copies it into empty
// candidate sets, and their starting enumeration order comes from here.
template <bool kHint>
TechniqueCore<kHint>::TechniqueCore() {
    BuildUnitCells();
    for (int d = 1; d <= N(); ++d) U_SET.Add(d);
    a6_8_refRCList.reserve(16);
    SolutionInfo.reserve(256);
}

// ---- 2. Bookkeeping -----------------------------------------------------------------------

template <bool kHint>
void TechniqueCore<kHint>::MarkPlaced(int row, int col, int digit) {
    // Enters a digit into every structure that tracks placements: the digit maps, the sets of
    // missing digits, the sets of empty cells, the masks and the candidates of the cells that see
    // it. It does not touch the placed cell's own entry in sudoku, toFillSet or restCount;
    // FillCell does that around the call.
    const int n = N();
    const int cell = CellIndex(row, col);
    const int box = BoxOf(row, col);
    const std::uint32_t bit = 1u << digit;
    if constexpr (!kHint) {
        int left = 0;
        // numCountDic holds how many more times each digit may be placed. The last placement
        // removes the entry instead of storing 0, so on a 9 x 9 board the ninth 5 drops the key
        // and a tenth finds none and throws.
        if (!numCountDic.TryGet(digit, left)) throw SolverError(fmt::format("digit {} placed more than {} times", digit, n));
        if (left <= 1) numCountDic.Remove(digit);
        else numCountDic.Set(digit, left - 1);
    }
    // The clash test comes before the unit maps and masks are written. It gives a message with the
    // position, where SlotMap::Add would throw on the duplicate key with no hint of the cell.
    if (rowFilledNums[row].ContainsKey(digit) || colFilledNums[col].ContainsKey(digit) ||
        squareFilledNums[box].ContainsKey(digit)) {
        throw SolverError(fmt::format("digit {} at ({},{}) is already placed in its row, column or box", digit, row, col));
    }
    if constexpr (!kHint) {
        const auto [top, left] = BoxOrigin(box);
        rowsWith_[digit] |= 1u << row;
        colsWith_[digit] |= 1u << col;
        boxesWith_[digit] |= 1u << box;
        emptyInRow_[row] &= ~(1u << col);
        emptyInCol_[col] &= ~(1u << row);
        // The bit is the cell's position inside its box. With 3 x 3 boxes, row 4, column 7 lies in
        // box 5 with top 3 and left 6, so the bit is 1 * 3 + 1 = 4.
        emptyInBox_[box] &= ~(1u << ((row - top) * COL_SQUARE() + (col - left)));
        placedRowInBox_[box][digit] = static_cast<std::uint8_t>(row - top);
        placedColInBox_[box][digit] = static_cast<std::uint8_t>(col - left);
    }
    rowFilledNums[row].Add(digit, cell);
    rowtoFillNums[row].Remove(digit);
    // Removing a cell frees its slot in the set, and a later Add would take that slot first. The
    // order of later searches thus depends on the history of removals, not only on which cells are
    // empty.
    rowtoFillNumsIndex[row].Remove(cell);
    colFilledNums[col].Add(digit, cell);
    coltoFillNums[col].Remove(digit);
    coltoFillNumsIndex[col].Remove(cell);
    squareFilledNums[box].Add(digit, cell);
    squaretoFillNums[box].Remove(digit);
    squaretoFillNumsIndex[box].Remove(cell);
    // Only cells that still hold the digit need their set touched.
    auto drop = [&](int k) {
        baseNotesSet[k] &= ~bit;
        // Both forms keep the mask of digits not excluded by placements, but only the grading form
        // owns candidate sets to edit here. NotesChanged is called just for cells whose set really
        // lost the digit.
        if constexpr (!kHint) {
            if (ownNotes[k].Mask() & bit) {
                ownNotes[k].Remove(digit);
                NotesChanged(k);
            }
        }
    };
    if constexpr (!kHint) {
        // Placed cells hold no candidates (the placement clears them), so only the units'
        // empty cells are visited; the box's cells in the row or column have lost it already.
        const int rs = ROW_SQUARE(), cs = COL_SQUARE();
        const auto [top, left] = BoxOrigin(box);
        // lineCells marks the box cells that the row and column sweeps already cover. With 3 x 3
        // boxes and the digit in the box's centre, the row gives bits 3, 4, 5 and the column bits
        // 1, 4, 7, so the box sweep is left with the four corners.
        std::uint32_t lineCells = ((1u << cs) - 1) << ((row - top) * cs);
        for (int i = 0; i < rs; ++i) lineCells |= 1u << (i * cs + (col - left));
        // The placed cell's own bits were cleared from the three masks above, so these sweeps skip
        // it. Its candidates are emptied by ClearCellNotes in FillCell.
        for (std::uint32_t x = emptyInRow_[row]; x != 0; x &= x - 1) drop(CellIndex(row, std::countr_zero(x)));
        for (std::uint32_t x = emptyInCol_[col]; x != 0; x &= x - 1) drop(CellIndex(std::countr_zero(x), col));
        const std::uint8_t* cellOf = unitCells_[2][box].data();
        for (std::uint32_t x = emptyInBox_[box] & ~lineCells; x != 0; x &= x - 1) drop(cellOf[std::countr_zero(x)]);
        return;
    }
    // The hint form reaches this point and walks whole units, filled cells included. Clearing a
    // bit that is already clear has no effect, so no test for empty cells is needed.
    for (int i = 0; i < n; ++i) {
        drop(CellIndex(row, i));
        drop(CellIndex(i, col));
    }
    // The box's cells in the row or column have lost the digit already.
    const auto [top, left] = BoxOrigin(box);
    for (int r = top; r < top + ROW_SQUARE(); ++r) {
        if (r == row) continue;
        for (int c = left; c < left + COL_SQUARE(); ++c) {
            if (c == col) continue;
            drop(CellIndex(r, c));
        }
    }
}

// Leaves a cell without candidates in both views. Searches that count candidates rely on it: a
// filled cell shows 0 and so cannot pass as a single, a pair or a triple member.
template <bool kHint>
void TechniqueCore<kHint>::ClearCellNotes(int row, int col) {
    const int k = CellIndex(row, col);
    baseNotesSet[k] = 0;
    if constexpr (!kHint) {
        ownNotes[k].Clear();
        NotesChanged(k);
    }
}

// The one place in these searches where a digit goes onto the board. In the hint form it does
// nothing, so shared code may call it freely. A digit of 0 or one that the cell already holds is
// ignored, which keeps restCount from being lowered twice for the same cell.
template <bool kHint>
void TechniqueCore<kHint>::FillCell(int row, int col, int digit) {
    if constexpr (kHint) {
        (void)row, (void)col, (void)digit;
    } else {
        const int k = CellIndex(row, col);
        if (digit == 0 || sudoku[k] == digit) return;
        sudoku[k] = digit;
        MarkPlaced(row, col, digit);
        toFillSet.Remove(k);
        // This must follow MarkPlaced, whose sweep no longer visits the cell. Without it the cell
        // would keep its old candidates after being filled.
        ClearCellNotes(row, col);
        --restCount;
    }
}

// Empty-cell sets of every unit, rebuilt in ascending cell order.
template <bool kHint>
void TechniqueCore<kHint>::ResetUnitCells() {
    const int n = N();
    for (int b = 0; b < n; ++b) {
        // Clear also forgets the slot history, so the cells added below take slots 0, 1, 2 and so
        // on. Plain removal of some cells and adding them back would leave a different order and
        // could change which step is found first.
        rowtoFillNumsIndex[b].Clear();
        coltoFillNumsIndex[b].Clear();
        squaretoFillNumsIndex[b].Clear();
        for (int i = 0; i < n; ++i) {
            rowtoFillNumsIndex[b].Add(CellIndex(b, i));
            coltoFillNumsIndex[b].Add(CellIndex(i, b));
        }
        const auto [top, left] = BoxOrigin(b);
        for (int r = top; r < top + ROW_SQUARE(); ++r)
            for (int c = left; c < left + COL_SQUARE(); ++c) squaretoFillNumsIndex[b].Add(CellIndex(r, c));
    }
}

// Sets the masks to an empty board: no line or box holds a digit and all N low bits of each unit
// are set, 0x1FF for N = 9. placedRowInBox_ and placedColInBox_ are left as they are, since
// HatchBoxByMasks reads an entry only where boxesWith_ has the box's bit.
template <bool kHint>
void TechniqueCore<kHint>::ClearPlacedMasks() {
    const std::uint32_t all = (1u << N()) - 1;
    rowsWith_.fill(0);
    colsWith_.fill(0);
    boxesWith_.fill(0);
    emptyInRow_.fill(all);
    emptyInCol_.fill(all);
    emptyInBox_.fill(all);
}

// Empties the units completely, missing digits and empty cells included, and so gives each set a
// fresh slot order. ResetUnits differs in that it refills them for an empty board.
template <bool kHint>
void TechniqueCore<kHint>::ClearUnits() {
    ClearPlacedMasks();
    for (auto& m : rowFilledNums) m.Clear();
    for (auto& m : colFilledNums) m.Clear();
    for (auto& m : squareFilledNums) m.Clear();
    for (auto* family : {&rowtoFillNums, &coltoFillNums, &squaretoFillNums})
        for (auto& s : *family) s.Clear();
    for (auto* family : {&rowtoFillNumsIndex, &coltoFillNumsIndex, &squaretoFillNumsIndex})
        for (auto& s : *family) s.Clear();
}

// Brings the units back to an empty board: no digit placed, each digit missing, all cells empty.
// toFillSet is left empty, and the sudoku array is not touched here, so both are up to the caller.
template <bool kHint>
void TechniqueCore<kHint>::ResetUnits() {
    const int n = N();
    ClearPlacedMasks();
    for (int b = 0; b < n; ++b) {
        rowFilledNums[b].Clear();
        colFilledNums[b].Clear();
        squareFilledNums[b].Clear();
        // UnionWith adds to what is there. An emptied set gets the order 1..N, but a set that
        // still holds digits keeps those in their slots and puts the returning ones into the freed
        // slots, last freed first.
        rowtoFillNums[b].UnionWith(U_SET);
        coltoFillNums[b].UnionWith(U_SET);
        squaretoFillNums[b].UnionWith(U_SET);
        for (int i = 0; i < n; ++i) {
            baseNotesSet[CellIndex(b, i)] |= U_SET.Mask();
            // Every digit added to an empty set in order is U_SET itself, slots included.
            if constexpr (!kHint) {
                DigitSet& notes = ownNotes[CellIndex(b, i)];
                if (notes.Empty()) notes = U_SET;
                else notes.UnionWith(U_SET);
            }
        }
    }
    ResetUnitCells();
    toFillSet.Clear();
    if constexpr (!kHint) AllNotesChanged();
}


// Writes two dashes for each unit of id, so id 3 gives six, with no line break after them.
template <bool kHint>
void TechniqueCore<kHint>::TraceDepth(int id) const {
    // A trace of the step's depth for whoever watches a grading run.
    for (int i = 0; i < 2 * id; ++i) std::fputc('-', stdout);
}

// Creates the step record and hands it to hintOperate, replacing the one before. The reference is
// taken before the pointer is moved and stays good while hintOperate, or a copy of that pointer,
// keeps the step alive. Callers fill in the fields right after the call.
template <bool kHint>
template <typename Step>
Step& TechniqueCore<kHint>::NewHint(int id) {
    auto step = std::make_shared<Step>(id);
    Step& ref = *step;
    hintOperate = std::move(step);
    return ref;
}

// Rows and columns in a hint count from 0. The text lines of the placing steps add 1 to them, so
// the two outputs differ by one for the same cell.
template <bool kHint>
template <typename Step>
Step& TechniqueCore<kHint>::NewFillHint(int id, int r, int c, int digit) {
    Step& h = NewHint<Step>(id);
    h.r = r, h.c = c, h.fillNum = digit;
    return h;
}

// Copies a set in its enumeration order, which is the order a hint record promises to keep.
template <typename Set>
static std::vector<int> ToVector(const Set& set) {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(set.Count()));
    set.ForEach([&](int v) { out.push_back(v); });
    return out;
}

// Answers whether the cell holds the digit as a candidate, and in the grading form also removes
// it. Searches share one code path this way: a true answer means the step is productive in both
// forms. In the hint form nothing changes, so asking twice gives true twice, while the grading
// form gives true only once.
template <bool kHint>
bool TechniqueCore<kHint>::TakeCandidate(int cell, int digit) {
    if constexpr (kHint) return Adv(cell).Contains(digit);
    else {
        if (!Adv(cell).Remove(digit)) return false;
        NotesChanged(cell);
        return true;
    }
}

// Runs one unit search over all rows, then all columns, then all boxes, and stops at the first
// that succeeds. The numbers 0, 1 and 2 passed along are the kinds KindName knows and the hint
// records store.
template <bool kHint>
bool TechniqueCore<kHint>::InRowsColumnsBoxes(bool (TechniqueCore::*search)(const UnitCellSet*, int)) {
    return (this->*search)(rowtoFillNumsIndex.data(), 0) || (this->*search)(coltoFillNumsIndex.data(), 1) ||
           (this->*search)(squaretoFillNumsIndex.data(), 2);
}

// Turns a unit around, from cells with candidates to digits with cells: digitCells_[d - 1] lists
// the places of digit d in the unit's own order. The array is shared scratch that the next call
// overwrites, and it is true only until a candidate of the unit changes.
template <bool kHint>
void TechniqueCore<kHint>::MapDigitsToCells(const UnitCellSet& unit) {
    for (int d = 0; d < N(); ++d) digitCells_[d].Clear();
    unit.ForEach([&](int k) { Adv(k).ForEach([&](int d) { digitCells_[d - 1].Add(k); }); });
}

namespace {

// The value first stored under each key of one unit (at most 16 keys), searched in the
// order they were stored.
struct FirstByKey {
    int keys[16];
    int values[16];
    int count = 0;
    // The value stored earlier under key; -1 after storing value under it.
    int FindOrAdd(int key, int value) {
        // A key stored once keeps its first value. Storing cells 3, 5 and 7 under one key answers
        // -1, 3 and 3, so a third cell is matched with the first and not with the second. As
        // values are cell indices or digits, -1 cannot be mistaken for one.
        for (int i = 0; i < count; ++i)
            if (keys[i] == key) return values[i];
        // There is no bounds test. A caller uses a new object for each unit and offers at most one
        // key per cell or per digit, so 16 places are enough.
        keys[count] = key, values[count] = value, ++count;
        return -1;
    }
};

}  // namespace

// ---- 3. Singles from placed digits ----------------------------------------------------------

template <bool kHint>
int TechniqueCore<kHint>::FullHouse() {
    // Looks for a unit with N - 1 digits placed. For each index i it tries row i, then column i,
    // then box i, so row 0, column 0 and box 0 all come before row 1. Only the first match is
    // used, and the result is 1 or 0.
    const int n = N();
    for (int i = 0; i < n; ++i) {
        int kind = -1;
        const UnitCellSet* unit = nullptr;
        if (rowFilledNums[i].Count() == n - 1) kind = 0, unit = &rowtoFillNumsIndex[i];
        else if (colFilledNums[i].Count() == n - 1) kind = 1, unit = &coltoFillNumsIndex[i];
        else if (squareFilledNums[i].Count() == n - 1) kind = 2, unit = &squaretoFillNumsIndex[i];
        if (!unit) continue;
        // With N - 1 digits placed the unit's empty-cell set holds a single cell, so the first
        // element is the one to fill.
        const int k = FirstOf(*unit);
        const int r = RowOf(k), c = ColOf(k), d = answer[k];
        if constexpr (kHint) {
            auto& h = NewFillHint<FullHouseStep>(1, r, c, d);
            h.rcsType = kind, h.rcs = i;
        } else {
            FillCell(r, c, d);
            Record(1, "A01 ({0},{1}) {2} fill:{3}", r + 1, c + 1, KindName(kind), d);
        }
        return 1;
    }
    return 0;
}

// Returns the cells in the order they were taken out, but not to their old slots. If a, b, c, d
// sit in slots 0 to 3 and a and b are taken out, slot 1 is freed last, so a gets slot 1 and b slot
// 0, and the set then enumerates b, a, c, d. RemoveAndAddBack reproduces this effect for the
// grading form. tempRemoveSet is not cleared here; each scan clears it before use.
template <bool kHint>
void TechniqueCore<kHint>::PutBack(UnitCellSet& unit) {
    tempRemoveSet.ForEach([&](int k) { unit.Add(k); });
}

// The cell must belong to the unit, because PutBack later adds each recorded cell whether or not
// it was there before. Callers ensure this by passing only empty cells of the unit. Taking out the
// same cell twice changes nothing.
template <bool kHint>
void TechniqueCore<kHint>::TakeOut(UnitCellSet& unit, int cell) {
    unit.Remove(cell);
    tempRemoveSet.Add(cell);
}

// Takes one cell out of the box for the digit being tried and, if just one cell is left, makes the
// step there. On false the cell stays out, so exclusions add up from call to call until HatchBox
// puts them all back. A box that had only one empty cell falls to 0 and gives no match.
template <bool kHint>
bool TechniqueCore<kHint>::ExcludeFromBox(int box, int row, int col) {
    const int k = CellIndex(row, col);
    if (sudoku[k] != 0 || tempRemoveSet.Contains(k)) return false;
    UnitCellSet& unit = squaretoFillNumsIndex[box];
    TakeOut(unit, k);
    if (unit.Count() != 1) return false;
    const int found = unit.First();
    // The cells go back before the fill, since they are still empty on the board and FillCell must
    // remove only the filled one from the complete set.
    PutBack(unit);
    const int r = RowOf(found), c = ColOf(found), d = answer[found];
    if constexpr (kHint) {
        auto& h = NewFillHint<BlockHatchStep>(2, r, c, d);
        h.rowSet = ToVector(a2_rowSet);
        h.colSet = ToVector(a2_colSet);
    } else {
        FillCell(r, c, d);
        Record(2, "A02 ({0},{1})  fill:{2}", r + 1, c + 1, d);
    }
    return true;
}

// For each box and each digit it lacks, excludes the rows where the boxes beside it hold the
// digit, then the columns where the boxes above and below hold it, until one empty cell is left.
// The scan below serves the hint form; the grading form gets the same result from masks.
template <bool kHint>
bool TechniqueCore<kHint>::HatchBox() {
    if constexpr (!kHint) return HatchBoxByMasks();
    const int n = N(), rs = ROW_SQUARE(), cs = COL_SQUARE();
    for (int b = 0; b < n; ++b) {
        if (squaretoFillNumsIndex[b].Empty()) continue;
        const auto [boxRow, boxCol] = BoxGridPos(b);
        const auto [top, left] = BoxOrigin(b);
        int digits[16];
        const int nd = squaretoFillNums[b].ToArray(digits);
        for (int di = 0; di < nd; ++di) {
            const int d = digits[di];
            // Starts the digit with no cells excluded. The row and column sets collect the lines
            // used so far, so the hint shows only those met before the match and not ones that
            // would come later.
            tempRemoveSet.Clear();
            if constexpr (kHint) {
                a2_rowSet.Clear();
                a2_colSet.Clear();
            }
            for (int j = 1; j <= rs - 1; ++j) {
                const int g = BoxAt(boxRow, (boxCol + j) % rs);
                int at = 0;
                if (!squareFilledNums[g].TryGet(d, at)) continue;
                const int r = RowOf(at);
                if constexpr (kHint) a2_rowSet.Add(r);
                for (int m = left; m <= left + cs - 1; ++m)
                    if (ExcludeFromBox(b, r, m)) return true;
            }
            for (int j = 1; j <= cs - 1; ++j) {
                const int g = BoxAt((boxRow + j) % cs, boxCol);
                int at = 0;
                if (!squareFilledNums[g].TryGet(d, at)) continue;
                const int col = ColOf(at);
                if constexpr (kHint) a2_colSet.Add(col);
                for (int m = top; m <= top + rs - 1; ++m)
                    if (ExcludeFromBox(b, m, col)) return true;
            }
            // The digit did not lead to a step, so the box's cells return before the next digit is
            // tried. Their slots may have changed places, and that order carries over into later
            // searches.
            PutBack(squaretoFillNumsIndex[b]);
        }
    }
    return false;
}

// The grading form's HatchBox: the same scan in the same order, with the cells excluded so
// far in a mask instead of taken out of the box's empty-cell set one by one and put back.
// Putting back leaves the set's slots changed, so the set gets the net effect at once.
template <bool kHint>
bool TechniqueCore<kHint>::HatchBoxByMasks() {
    const int n = N(), rs = ROW_SQUARE(), cs = COL_SQUARE();
    // Within a box, bit (row - top) x cs + (col - left): a row's cells and a column's cells.
    const std::uint32_t rowBits = (1u << cs) - 1;
    std::uint32_t colBits = 0;
    // Marks the first column of a box: bits 0, 3 and 6 for 3 x 3 boxes. Shifting by a column
    // offset gives the other columns, as shifting rowBits by a row offset times cs gives the other
    // rows.
    for (int i = 0; i < rs; ++i) colBits |= 1u << (i * cs);
    for (int b = 0; b < n; ++b) {
        const std::uint32_t empty = emptyInBox_[b];
        if (empty == 0) continue;
        UnitCellSet& unit = squaretoFillNumsIndex[b];
        const int emptyCells = unit.Count();
        const auto [top, left] = BoxOrigin(b);
        const std::uint8_t* cellOf = unitCells_[2][b].data();
        const std::uint32_t bandRows = (1u << rs) - 1, stackCols = (1u << cs) - 1;
        int digits[16];
        const int nd = squaretoFillNums[b].ToArray(digits);
        for (int di = 0; di < nd; ++di) {
            const int d = digits[di];
            // The digit is missing from this box, so the band's rows and the stack's columns
            // holding it are those of the boxes beside it: every cell they exclude at once.
            const std::uint32_t rowsHit = (rowsWith_[d] >> top) & bandRows;
            const std::uint32_t colsHit = (colsWith_[d] >> left) & stackCols;
            std::uint32_t excluded = 0;
            // Each line bit becomes the box cells on that line. For a 3 x 3 box with top 3, the
            // digit in rows 3 and 5 makes rowsHit binary 101, which excludes bits 0 to 2 and 6 to
            // 8 and leaves the middle row.
            for (std::uint32_t x = rowsHit; x != 0; x &= x - 1) excluded |= rowBits << (std::countr_zero(x) * cs);
            for (std::uint32_t x = colsHit; x != 0; x &= x - 1) excluded |= colBits << std::countr_zero(x);
            excluded &= empty;
            // Nothing found and at most one cell taken out and put back: nothing changes.
            const std::uint32_t rest = empty & ~excluded;
            // The test also accepts rest == 0. Cells go out one at a time and the scan stops as
            // soon as one is left, so if all three empty cells of a box are covered, it still
            // stops after the second. A box with a single empty cell cannot match, as its count
            // goes from 1 to 0.
            const bool leavesOne = emptyCells >= 2 && (rest & (rest - 1)) == 0;
            if (!leavesOne && (excluded & (excluded - 1)) == 0 && emptyCells >= 2) continue;
            int removed[16], m = 0, remaining = emptyCells;
            std::uint32_t gone = 0;
            // Excludes the given cells in ascending order, up to the one that leaves one.
            auto exclude = [&](std::uint32_t cells) {
                // Removing the cells in gone from the mask keeps a cell that lies on both an
                // excluded row and an excluded column from being counted twice. The order in
                // removed matters as well as its content, because it decides which slots the cells
                // get back.
                for (std::uint32_t x = cells & empty & ~gone; x != 0; x &= x - 1) {
                    const int i = std::countr_zero(x);
                    gone |= 1u << i;
                    removed[m++] = cellOf[i];
                    if (--remaining == 1) return true;
                }
                return false;
            };
            bool found = false;
            // Box by box along the band, then along the stack, as the cells are taken out.
            const std::uint32_t holding = boxesWith_[d];
            for (int j = 1; j <= rs - 1 && !found; ++j) {
                const int g = bandPeers_[b][j - 1];
                if (((holding >> g) & 1u) == 0) continue;
                // Band peers share their top row with this box, so the digit's row offset in box g
                // is also the offset to exclude here. Column offsets work the same way for the
                // stack below.
                found = exclude(rowBits << (placedRowInBox_[g][d] * cs));
            }
            for (int j = 1; j <= cs - 1 && !found; ++j) {
                const int g = stackPeers_[b][j - 1];
                if (((holding >> g) & 1u) == 0) continue;
                found = exclude(colBits << placedColInBox_[g][d]);
            }
            // This runs whether or not a match was found, to leave the slots as a full scan would.
            // It comes before FillCell, because the cells in removed must all still be in the set.
            if (m > 0) unit.RemoveAndAddBack(removed, m);
            if (!found) continue;
            // After a match exactly one bit is left here, the cell that the exclusions did not
            // reach.
            const int cell = cellOf[std::countr_zero(empty & ~gone)];
            const int r = RowOf(cell), c = ColOf(cell), digit = answer[cell];
            FillCell(r, c, digit);
            Record(2, "A02 ({0},{1})  fill:{2}", r + 1, c + 1, digit);
            return true;
        }
    }
    return false;
}

// Lists the boxes of the column's stack that already hold the digit in a4TempList and returns how
// many there are. LineScan goes on only if there is one and then reads entry 0. The list is shared
// with BoxesInBandHolding, so the next call to either overwrites it.
template <bool kHint>
int TechniqueCore<kHint>::BoxesInStackHolding(int col, int digit) {
    a4Count = 0;
    const int boxCol = col / COL_SQUARE();
    // A stack has COL_SQUARE boxes, because N rows divided by ROW_SQUARE rows per box gives that
    // number. The band method loops to ROW_SQUARE for the matching reason.
    for (int boxRow = 0; boxRow < COL_SQUARE(); ++boxRow) {
        const int g = BoxAt(boxRow, boxCol);
        if (squareFilledNums[g].ContainsKey(digit)) a4TempList[a4Count++] = g;
    }
    return a4Count;
}

template <bool kHint>
int TechniqueCore<kHint>::BoxesInBandHolding(int row, int digit) {
    a4Count = 0;
    const int boxRow = row / ROW_SQUARE();
    for (int boxCol = 0; boxCol < ROW_SQUARE(); ++boxCol) {
        const int g = BoxAt(boxRow, boxCol);
        if (squareFilledNums[g].ContainsKey(digit)) a4TempList[a4Count++] = g;
    }
    return a4Count;
}

// One scan for techniques 4 (byBox), 6 (byLines) and 8 (both).
template <bool kHint>
bool TechniqueCore<kHint>::LineScan(bool byBox, bool byLines, int id) {
    if constexpr (!kHint) return LineScanByMasks(byBox, byLines, id);
    const int n = N();
    // Digits are the outer loop, so digit 1 is tried on all lines before digit 2, and for each
    // index the column comes before the row. LineScanByMasks must keep this order to find the same
    // step.
    for (int d = 1; d <= n; ++d) {
        for (int i = 0; i < n; ++i) {
            for (int lineKind = 1; lineKind >= 0; --lineKind) {  // column i, then row i
                const bool column = lineKind == 1;
                const DigitMap& filled = column ? colFilledNums[i] : rowFilledNums[i];
                if (filled.ContainsKey(d)) continue;
                UnitCellSet& line = column ? coltoFillNumsIndex[i] : rowtoFillNumsIndex[i];
                tempRemoveSet.Clear();
                if constexpr (kHint) {
                    if (byLines) a6_8_refRCList.clear();
                }
                int g = -1;
                if (byBox) {
                    // With no box or several boxes holding the digit the line is skipped. This
                    // happens before any cell is taken out, so nothing has to be put back.
                    if ((column ? BoxesInStackHolding(i, d) : BoxesInBandHolding(i, d)) != 1) continue;
                    g = a4TempList[0];
                    const auto [top, left] = BoxOrigin(g);
                    if (column) {
                        for (int m = top; m < top + ROW_SQUARE(); ++m)
                            if (sudoku[CellIndex(m, i)] == 0) TakeOut(line, CellIndex(m, i));
                    } else {
                        for (int m = left; m < left + COL_SQUARE(); ++m)
                            if (sudoku[CellIndex(i, m)] == 0) TakeOut(line, CellIndex(i, m));
                    }
                }
                if (byLines) {
                    for (int x = 0; x < n; ++x) {
                        const DigitMap& crossing = column ? rowFilledNums[x] : colFilledNums[x];
                        const int k = column ? CellIndex(x, i) : CellIndex(i, x);
                        // For technique 8 the box may already have taken out this cell. The sets
                        // ignore the second removal, but the crossing line is still listed, so the
                        // hint can name the line that runs through the reference box's own digit.
                        if (crossing.ContainsKey(d) && sudoku[k] == 0) {
                            TakeOut(line, k);
                            if constexpr (kHint) a6_8_refRCList.push_back(x);
                        }
                    }
                }
                // The count is read only after all exclusions, unlike in HatchBox. A line whose
                // cells are all excluded has 0 left and gives no step, while a line with a single
                // empty cell that nothing excludes does match.
                if (line.Count() == 1) {
                    const int found = line.First();
                    PutBack(line);
                    const int r = RowOf(found), c = ColOf(found), digit = answer[found];
                    if constexpr (kHint) {
                        auto fillRef = [&](auto& h) {
                            h.fill_rcType = lineKind;
                            h.fill_rc = i;
                        };
                        auto boxRef = [&](auto& h) {
                            h.refSquare = g;
                            int at = 0;
                            // The reference cell is where box g holds the digit being filled. If
                            // the box has no such entry, the hint gets (0, 0).
                            if (squareFilledNums[g].TryGet(digit, at)) h.ref_r = RowOf(at), h.ref_c = ColOf(at);
                            else h.ref_r = 0, h.ref_c = 0;
                        };
                        auto linesRef = [&](auto& h) {
                            // The crossing lines are of the other kind than the line being filled:
                            // rows (0) for a column, columns (1) for a row.
                            h.refRC_type = column ? 0 : 1;
                            h.refRCList = a6_8_refRCList;
                        };
                        if (id == 4) {
                            auto& h = NewFillHint<LineHatchBlockStep>(4, r, c, digit);
                            fillRef(h);
                            boxRef(h);
                        } else if (id == 6) {
                            auto& h = NewFillHint<LineHatchLinesStep>(6, r, c, digit);
                            fillRef(h);
                            linesRef(h);
                        } else {
                            auto& h = NewFillHint<LineHatchMixedStep>(8, r, c, digit);
                            fillRef(h);
                            boxRef(h);
                            linesRef(h);
                        }
                    } else {
                        FillCell(r, c, digit);
                        if (id == 4) Record(4, "A04 ({0},{1}) ref square{2} fill:{3}", r + 1, c + 1, g, digit);
                        else if (id == 6) Record(6, "A06 ({0},{1}) fill:{2}", r + 1, c + 1, digit);
                        else Record(8, "A08 ({0},{1}) fill:{2}", r + 1, c + 1, digit);
                    }
                    return true;
                }
                // No step on this line, so it gets its cells back before the next one is tried, in
                // the slot order that PutBack leaves.
                PutBack(line);
            }
        }
    }
    return false;
}

// The grading form's line scan: the same lines in the same order, the cells excluded from
// each found by masks of the rows and columns that hold the digit; the line's empty-cell set
// gets at once what taking them out one by one and putting them back leaves in its slots.
template <bool kHint>
bool TechniqueCore<kHint>::LineScanByMasks(bool byBox, bool byLines, int id) {
    const int n = N();
    const std::uint32_t* rowsWith = rowsWith_.data();
    const std::uint32_t* colsWith = colsWith_.data();
    const std::uint32_t allLines = (1u << n) - 1;
    for (int d = 1; d <= n; ++d) {
        // Only lines still missing the digit are scanned, in the same order.
        const std::uint32_t colsLeft = allLines & ~colsWith[d], rowsLeft = allLines & ~rowsWith[d];
        // The loop visits an index if its column or its row lacks the digit, and the test inside
        // skips the one of the two that has it. The order stays digit, index, column before row.
        for (std::uint32_t lines = colsLeft | rowsLeft; lines != 0; lines &= lines - 1) {
            const int i = std::countr_zero(lines);
            for (int lineKind = 1; lineKind >= 0; --lineKind) {  // column i, then row i
                const bool column = lineKind == 1;
                if ((((column ? colsLeft : rowsLeft) >> i) & 1u) == 0) continue;
                const std::uint32_t empty = column ? emptyInCol_[i] : emptyInRow_[i];
                std::uint32_t boxPart = 0;
                int g = -1;
                if (byBox) {
                    // The boxes of the line's stack or band holding the digit: one, or no step.
                    const std::uint32_t holding =
                        boxesWith_[d] & (column ? stackBoxes_[i / COL_SQUARE()] : bandBoxes_[i / ROW_SQUARE()]);
                    // Passes only when a single bit is set. With boxes 1 and 7 of a stack both
                    // holding the digit, two bits remain and the line is skipped, as LineScan does
                    // when the count is not 1.
                    if (holding == 0 || (holding & (holding - 1)) != 0) continue;
                    g = std::countr_zero(holding);
                    const auto [top, left] = BoxOrigin(g);
                    // Selects the line's positions inside box g. For a column and a 3 x 3 box with
                    // top 3 this is binary 111000, that is rows 3 to 5, cut down to the cells that
                    // are still empty.
                    boxPart = empty & (column ? ((1u << ROW_SQUARE()) - 1) << top : ((1u << COL_SQUARE()) - 1) << left);
                }
                // In a column a position is a row number, so rowsWith_ can be used on it directly,
                // and likewise colsWith_ for a row. Cells in boxPart are left out so that none
                // appears twice in removed, which RemoveAndAddBack requires.
                const std::uint32_t linePart = byLines ? empty & (column ? rowsWith[d] : colsWith[d]) & ~boxPart : 0;
                const std::uint32_t gone = boxPart | linePart;
                const std::uint32_t rest = empty & ~gone;
                // Here rest must hold exactly one cell; 0 is no match. This differs from
                // HatchBoxByMasks, because a line loses all its excluded cells before they are
                // counted.
                const bool found = rest != 0 && (rest & (rest - 1)) == 0;
                if (gone == 0 && !found) continue;
                auto cellAt = [&](int pos) { return column ? CellIndex(pos, i) : CellIndex(i, pos); };
                int removed[16], m = 0;
                // The box's cells are listed first and the crossing lines' cells second, each in
                // ascending order, as LineScan takes them out. Another order would give the cells
                // other slots and could change which step a later search finds.
                for (std::uint32_t x = boxPart; x != 0; x &= x - 1) removed[m++] = cellAt(std::countr_zero(x));
                for (std::uint32_t x = linePart; x != 0; x &= x - 1) removed[m++] = cellAt(std::countr_zero(x));
                if (m > 0) (column ? coltoFillNumsIndex[i] : rowtoFillNumsIndex[i]).RemoveAndAddBack(removed, m);
                if (!found) continue;
                const int cell = cellAt(std::countr_zero(rest));
                const int r = RowOf(cell), c = ColOf(cell), digit = answer[cell];
                FillCell(r, c, digit);
                if (id == 4) Record(4, "A04 ({0},{1}) ref square{2} fill:{3}", r + 1, c + 1, g, digit);
                else if (id == 6) Record(6, "A06 ({0},{1}) fill:{2}", r + 1, c + 1, digit);
                else Record(8, "A08 ({0},{1}) fill:{2}", r + 1, c + 1, digit);
                return true;
            }
        }
    }
    return false;
}

template <bool kHint>
bool TechniqueCore<kHint>::LineSingleByBox() {
    return LineScan(true, false, 4);
}
template <bool kHint>
bool TechniqueCore<kHint>::LineSingleByLines() {
    return LineScan(false, true, 6);
}
template <bool kHint>
bool TechniqueCore<kHint>::LineSingleByBoxAndLines() {
    return LineScan(true, true, 8);
}

// ---- 4. Naked and hidden singles ---------------------------------------------------------

template <bool kHint>
bool TechniqueCore<kHint>::FindVisibleSingle(int low, int high, int& row, int& col) {
    // Searches the empty cells, in toFillSet order, for one with a single digit left by placements
    // alone. baseNotesSet ignores what the elimination techniques have removed, so a cell that
    // became single through them is not found here but by NakedSingle.
    int found = -1;
    toFillSet.Any([&](int k) {
        const std::uint32_t base = baseNotesSet[k];
        if (base == 0 || (base & (base - 1)) != 0) return false;
        const int r = RowOf(k), c = ColOf(k);
        // Adds up the filled cells of the three units as a measure of how easy the cell is to see.
        // A filled cell in both the box and the row counts twice. On a 9 x 9 board, 6 in the box,
        // 5 in the row and 4 in the column give 15.
        const int sum = squareFilledNums[BoxOf(r, c)].Count() + rowFilledNums[r].Count() + colFilledNums[c].Count();
        if (sum < low || sum > high) return false;
        found = k;
        return true;
    });
    if (found < 0) return false;
    row = RowOf(found), col = ColOf(found);
    FillCell(row, col, answer[found]);
    return true;
}

// Defines one search method for a range of that sum, with both bounds included. FindVisibleSingle
// has already filled the cell in the grading form when the digit is read, so it is taken from
// answer and not from the candidates, which are gone by then.
#define SUDOKU_VISIBLE_SINGLE(Name, id, low, high, text)                         \
    template <bool kHint>                                                          \
    bool TechniqueCore<kHint>::Name() {                                            \
        int r = 0, c = 0;                                                          \
        if (!FindVisibleSingle(low, high, r, c)) return false;                     \
        const int d = answer[CellIndex(r, c)];                                     \
        if constexpr (kHint) {                                                     \
            NewFillHint<NakedSingleStep>(id, r, c, d);                             \
        } else {                                                                   \
            Record(id, text, r + 1, c + 1, d);                        \
        }                                                                          \
        return true;                                                               \
    }
// The fuller the units, the lower the technique id: sums 15 to 18 are id 3, 11 to 14 id 5 and 8 to
// 10 id 7. The ranges do not overlap, so a cell belongs to at most one of the three at a given
// moment.
SUDOKU_VISIBLE_SINGLE(VisibleSingle15To18, 3, 15, 18, "A03({0},{1})  fill:{2}")
SUDOKU_VISIBLE_SINGLE(VisibleSingle11To14, 5, 11, 14, "A05 ({0},{1})  fill:{2}")
SUDOKU_VISIBLE_SINGLE(VisibleSingle8To10, 7, 8, 10, "A07 ({0},{1})  fill:{2}")
#undef SUDOKU_VISIBLE_SINGLE

template <bool kHint>
bool TechniqueCore<kHint>::NakedSingle() {
    // Takes the first empty cell, in toFillSet order, whose current candidate set has one element.
    // Earlier eliminations count here, as the set comes from Adv and not from baseNotesSet.
    int found = -1;
    toFillSet.Any([&](int k) {
        if (Adv(k).Count() != 1) return false;
        found = k;
        return true;
    });
    if (found < 0) return false;
    const int r = RowOf(found), c = ColOf(found), d = answer[found];
    if constexpr (kHint) {
        NewFillHint<NoteSingleStep>(9, r, c, d);
    } else {
        FillCell(r, c, d);
        Record(9, "A09 ({0},{1}) fill:{2}", r + 1, c + 1, d);
    }
    return true;
}

// Finds the first unit of the family in which some digit has a single place and fills that cell.
// The units are tried by ascending index, and within one unit the slot order of noteBlockIndexDic
// picks among several such digits.
template <bool kHint>
bool TechniqueCore<kHint>::FindHiddenSingle(const UnitCellSet* family, int& row, int& col) {
    const int n = N();
    for (int u = 0; u < n; ++u) {
        // The map ends up holding exactly the digits seen once; skip units that have none.
        if (OnceOnlyDigits(family[u]) == 0) continue;
        // The map holds digits seen once so far, with their cell, and excludeNoteSet those seen
        // more often. Dropping a digit frees its slot for the next new one. With cells {1, 2} and
        // {1, 3}, digit 1 is dropped and 3 takes its slot, so the first entry is 3 although 2 was
        // met earlier. Masks alone could not tell this order.
        noteBlockIndexDic.Clear();
        excludeNoteSet.Clear();
        family[u].ForEach([&](int k) {
            Adv(k).ForEach([&](int d) {
                if (excludeNoteSet.Contains(d)) return;
                if (noteBlockIndexDic.ContainsKey(d)) {
                    excludeNoteSet.Add(d);
                    noteBlockIndexDic.Remove(d);
                } else {
                    noteBlockIndexDic.Add(d, k);
                }
            });
        });
        int digit = 0, cell = 0;
        if (noteBlockIndexDic.First(digit, cell)) {
            row = RowOf(cell), col = ColOf(cell);
            FillCell(row, col, answer[cell]);
            return true;
        }
    }
    return false;
}

template <bool kHint>
bool TechniqueCore<kHint>::HiddenSingleInBoxes() {
    int r = 0, c = 0;
    if (!FindHiddenSingle(squaretoFillNumsIndex.data(), r, c)) return false;
    const int d = answer[CellIndex(r, c)];
    if constexpr (kHint) {
        NewFillHint<HiddenSingleStep>(10, r, c, d).rcsType = 2;
    } else {
        Record(10, "A10 ({0},{1}) fill:{2}", r + 1, c + 1, d);
    }
    return true;
}

template <bool kHint>
bool TechniqueCore<kHint>::HiddenSingleInLines() {
    // All rows are searched before any column. The kind stays 0 for a match in a row and becomes 1
    // only once the rows have given nothing.
    int r = 0, c = 0, kind = 0;
    if (!FindHiddenSingle(rowtoFillNumsIndex.data(), r, c)) {
        if (!FindHiddenSingle(coltoFillNumsIndex.data(), r, c)) return false;
        kind = 1;
    }
    const int d = answer[CellIndex(r, c)];
    if constexpr (kHint) {
        NewFillHint<HiddenSingleStep>(11, r, c, d).rcsType = kind;
    } else {
        Record(11, "A11 ({0},{1}) fill:{2}", r + 1, c + 1, d);
    }
    return true;
}

// Returns a mask with bit d set for each digit that exactly one cell of the unit can take. Cells
// {1, 2} and {1, 3} have masks 0110 and 1010, so twice becomes 0010, once 1110 and the result
// 1100, digits 2 and 3. A third appearance changes nothing, since the bit in twice stays set.
template <bool kHint>
std::uint32_t TechniqueCore<kHint>::OnceOnlyDigits(const UnitCellSet& unit) const {
    std::uint32_t once = 0, twice = 0;
    unit.ForEach([&](int k) {
        const std::uint32_t m = Adv(k).Mask();
        twice |= once & m;
        once |= m;
    });
    return once & ~twice;
}

// A unit adds its cell when exactly one digit has a single place in it. Which digits end in
// the search map does not depend on the visiting order, so masks give the same cells.
template <bool kHint>
void TechniqueCore<kHint>::CollectHiddenSingleCells(const UnitCellSet* family, CellSet& result) {
    const int n = N();
    for (int u = 0; u < n; ++u) {
        const std::uint32_t single = OnceOnlyDigits(family[u]);
        if (single == 0 || (single & (single - 1)) != 0) continue;
        // Stops at the one cell that holds the digit. Cells are added to what result already
        // contains, and a cell reported by several units is kept once.
        family[u].Any([&](int k) {
            if (!(Adv(k).Mask() & single)) return false;
            result.Add(k);
            return true;
        });
    }
}

// ---- 5. Locked candidates ------------------------------------------------------------------

template <bool kHint>
bool TechniqueCore<kHint>::Pointing() {
    const int n = N();
    // Rows and columns where each box holds each candidate, read once: a search that fails
    // changes no candidates, and the first that succeeds ends it.
    std::uint32_t rowsOf[16][17] = {}, colsOf[16][17] = {};
    for (int b = 0; b < n; ++b) {
        // Bit r of rowsOf[b][d] means that box b can take digit d somewhere in row r, and colsOf
        // does the same for columns. A digit is confined to one line of the box when its mask has
        // a single bit.
        squaretoFillNumsIndex[b].ForEach([&](int k) {
            for (std::uint32_t m = Adv(k).Mask(); m != 0; m &= m - 1) {
                const int d = std::countr_zero(m);
                rowsOf[b][d] |= 1u << RowOf(k);
                colsOf[b][d] |= 1u << ColOf(k);
            }
        });
    }
    auto one = [](std::uint32_t m) { return m != 0 && (m & (m - 1)) == 0; };
    // Goes by digit first, then by box, and tries the row before the column. The lowest digit with
    // a productive elimination wins, whatever box it is in.
    for (int d = 1; d <= n; ++d) {
        for (int b = 0; b < n; ++b) {
            const std::uint32_t rows = rowsOf[b][d], cols = colsOf[b][d];
            auto clear = [&](const UnitCellSet& line, bool skipByCol) {
                int count = 0;
                line.ForEach([&](int k) {
                    if (sudoku[k] != 0) return;
                    // Spares the box's own cells. In a row search the skipped columns are those
                    // where the box holds the digit, and the row meets them inside the box only.
                    // The other cells of the box on this line do not hold the digit, so nothing is
                    // lost when they are visited.
                    if (((skipByCol ? cols >> ColOf(k) : rows >> RowOf(k)) & 1u) != 0) return;
                    count += TakeCandidate(k, d);
                });
                return count;
            };
            for (int kind = 0; kind <= 1; ++kind) {
                const std::uint32_t lines = kind == 0 ? rows : cols;
                if (!one(lines)) continue;
                const int line = std::countr_zero(lines);
                // A line counts as a match only if some cell outside the box loses the digit.
                // Otherwise nothing has changed and the loop can go on with the masks read at the
                // start.
                if (clear(kind == 0 ? rowtoFillNumsIndex[line] : coltoFillNumsIndex[line], kind == 0) > 0) {
                    if constexpr (kHint) {
                        auto& h = NewHint<PointingStep>(12);
                        h.refSquareIndex = b, h.toremvoeRCType = kind, h.toremvoeRC = line, h.removeNote = d;
                    } else {
                        Record(12, "B12 ref suqare{0} delete{1}{2} delete note{3}", b, KindName(kind), line, d);
                    }
                    return true;
                }
            }
        }
    }
    return false;
}

// The reverse of Pointing: when all places for a digit in a line lie in one box, the digit goes
// from the rest of that box. The arguments kind and rows describe the same thing and must agree,
// kind 0 with rows true and kind 1 with rows false.
template <bool kHint>
bool TechniqueCore<kHint>::ClaimingInLines(const UnitCellSet* family, int kind, bool rows) {
    const int n = N();
    // Boxes where each line holds each candidate, read once as in Pointing.
    std::uint32_t boxesOf[16][17] = {};
    for (int l = 0; l < n; ++l) {
        family[l].ForEach([&](int k) {
            for (std::uint32_t m = Adv(k).Mask(); m != 0; m &= m - 1) boxesOf[l][std::countr_zero(m)] |= 1u << BoxOfCell(k);
        });
    }
    for (int d = 1; d <= n; ++d) {
        for (int l = 0; l < n; ++l) {
            const std::uint32_t boxes = boxesOf[l][d];
            if (boxes == 0 || (boxes & (boxes - 1)) != 0) continue;
            const int b = std::countr_zero(boxes);
            int count = 0;
            squaretoFillNumsIndex[b].ForEach([&](int k) {
                // Cells on the line itself keep the digit, as one of them must take it. The sets
                // hold only empty cells, so filled ones need no test.
                if ((rows ? RowOf(k) : ColOf(k)) == l) return;
                count += TakeCandidate(k, d);
            });
            if (count > 0) {
                if constexpr (kHint) {
                    auto& h = NewHint<ClaimingStep>(13);
                    h.rcType = kind, h.rc = l, h.toremvoeSquareIndex = b, h.removeNote = d;
                } else {
                    Record(13, "B13 ref{0}{1} exclude suqare{2} delete note{3}", KindName(kind), l, b, d);
                }
                return true;
            }
        }
    }
    return false;
}

template <bool kHint>
bool TechniqueCore<kHint>::Claiming() {
    return ClaimingInLines(rowtoFillNumsIndex.data(), 0, true) || ClaimingInLines(coltoFillNumsIndex.data(), 1, false);
}

// ---- 6. Naked pair and triple ------------------------------------------------------------------

template <bool kHint>
bool TechniqueCore<kHint>::NakedPairInUnits(const UnitCellSet* family, int kind) {
    const int n = N();
    for (int u = 0; u < n; ++u) {
        // The record starts new for each unit, since two cells form a pair only if they share that
        // unit.
        FirstByKey seen;
        int cells[16];
        const int nc = family[u].ToArray(cells);
        for (int ci = 0; ci < nc; ++ci) {
            const int k = cells[ci];
            const DigitSet& set = Adv(k);
            if (set.Count() != 2) continue;
            int pair[2];
            // The two digits are copied out once and then used for every removal in the unit. The
            // cells first and k are skipped below, so their sets stay as they are.
            set.ToArray(pair);
            const int first = seen.FindOrAdd(CandidateSetKey(pair[0], pair[1]), k);
            if (first < 0) continue;
            bool changed = false;
            for (int oi = 0; oi < nc; ++oi) {
                const int o = cells[oi];
                if (o == first || o == k) continue;
                // Both calls are made before their results are combined. Written as one chain of
                // ||, the second digit would stay in a cell that had just lost the first.
                const bool a = TakeCandidate(o, pair[0]);
                const bool b = TakeCandidate(o, pair[1]);
                changed = changed || a || b;
            }
            // A pair with nothing to remove is not a step. No candidate has changed, so the search
            // goes on with the next cell.
            if (!changed) continue;
            if constexpr (kHint) {
                auto& h = NewHint<NakedSubsetStep>(14);
                h.rcsType = kind, h.rcs = u;
                h.refBlockIndexList = {first, k};
                h.noteSet = ToVector(Adv(k));
            } else {
                int digits[2];
                Adv(first).ToArray(digits);
                Record(14, "B14 ref{0} {1} ref({2},{3}),({4},{5}) delete note{6},{7}", KindName(kind), u,
                                       RowOf(first), ColOf(first), RowOf(k), ColOf(k), digits[0], digits[1]);
            }
            return true;
        }
    }
    return false;
}

template <bool kHint>
bool TechniqueCore<kHint>::NakedPair() {
    return InRowsColumnsBoxes(&TechniqueCore::NakedPairInUnits);
}

namespace {

// The triple's digits in the order the search names them: it keeps the union of the cells
// it tries in a set that gains each cell's digits as the cell is tried and loses them as it
// is left, starting empty with each first cell, so the order is that set's after the same
// tries up to (i, j, k). notesOf(cell) gives the cell's candidates.
template <typename NotesOf>
void TripleDigitOrder(NotesOf&& notesOf, const int* list, int nl, int i, int j, int k, int* digits) {
    // counter[d] says how many of the cells now entered hold d. A digit leaves the union only when
    // its count reaches 0, so one shared by two cells survives when one of them is left.
    int counter[17] = {};
    DigitSet unionSet;
    auto enter = [&](int cell) {
        notesOf(cell).ForEach([&](int d) {
            ++counter[d];
            unionSet.Add(d);
        });
    };
    auto leave = [&](int cell) {
        notesOf(cell).ForEach([&](int d) {
            if (--counter[d] == 0) unionSet.Remove(d);
        });
    };
    // The first cell is never left, so its digits keep the first slots and open the result in that
    // cell's order. A third digit brought in by the other cells comes last: {2, 5}, {3, 5}, {2, 3}
    // gives 2, 5, 3.
    enter(list[i]);
    for (int jj = i + 1; jj < nl; ++jj) {
        enter(list[jj]);
        for (int kk = jj + 1; kk < nl; ++kk) {
            enter(list[kk]);
            if (jj == j && kk == k) {
                unionSet.ToArray(digits);
                return;
            }
            leave(list[kk]);
        }
        leave(list[jj]);
    }
}

}  // namespace

template <bool kHint>
bool TechniqueCore<kHint>::NakedTripleInUnits(const UnitCellSet* family, int kind) {
    const int n = N();
    // Clears the two lowest bits and asks whether exactly one remains. Digits 1, 2, 4 are 10110,
    // then 10100, then 10000, which passes. Two digits end at 0 and four leave two bits, so both
    // are refused.
    auto threeDigits = [](std::uint32_t m) {
        m &= m - 1;
        m &= m - 1;
        return m != 0 && (m & (m - 1)) == 0;
    };
    for (int u = 0; u < n; ++u) {
        int cells[16];
        const int nc = family[u].ToArray(cells);
        int list[16], nl = 0;
        std::uint32_t masks[16];
        for (int i = 0; i < nc; ++i) {
            const int cnt = Adv(cells[i]).Count();
            // A member of a triple may hold two or three digits. Cells with one or with more than
            // three are left out, and masks[] runs parallel to list[] so that the triple loop
            // needs no set lookups.
            if (cnt == 2 || cnt == 3) masks[nl] = Adv(cells[i]).Mask(), list[nl++] = cells[i];
        }
        if (nl < 3) continue;
        for (int i = 0; i < nl; ++i) {
            for (int j = i + 1; j < nl; ++j) {
                for (int k = j + 1; k < nl; ++k) {
                    const std::uint32_t three = masks[i] | masks[j] | masks[k];
                    if (!threeDigits(three)) continue;
                    // A triple that takes nothing from the unit's other cells changes nothing.
                    bool changes = false;
                    for (int oi = 0; oi < nc && !changes; ++oi) {
                        const int o = cells[oi];
                        changes = o != list[i] && o != list[j] && o != list[k] && (Adv(o).Mask() & three) != 0;
                    }
                    if (!changes) continue;
                    int digits[3];
                    // This must run before the removals below. It replays the tries over other
                    // listed cells too, and those may be about to lose candidates, which could
                    // change the order.
                    TripleDigitOrder([&](int cell) -> const DigitSet& { return Adv(cell); }, list, nl, i, j, k, digits);
                    for (int oi = 0; oi < nc; ++oi) {
                        const int o = cells[oi];
                        if (o == list[i] || o == list[j] || o == list[k]) continue;
                        for (int d : digits) TakeCandidate(o, d);
                    }
                    if constexpr (kHint) {
                        auto& h = NewHint<NakedSubsetStep>(15);
                        h.rcsType = kind, h.rcs = u;
                        h.refBlockIndexList = {list[i], list[j], list[k]};
                        h.noteSet = {digits[0], digits[1], digits[2]};
                    } else {
                        Record(15, "B15 ref{0} {1} ref({2},{3}),({4},{5}),({6},{7}) delete note{8},{9},{10}", KindName(kind), u,
                               RowOf(list[i]), ColOf(list[i]), RowOf(list[j]), ColOf(list[j]), RowOf(list[k]),
                               ColOf(list[k]), digits[0], digits[1], digits[2]);
                    }
                    return true;
                }
            }
        }
    }
    return false;
}

template <bool kHint>
bool TechniqueCore<kHint>::NakedTriple() {
    return InRowsColumnsBoxes(&TechniqueCore::NakedTripleInUnits);
}

// ---- 7. Hidden pair ---------------------------------------------------------------------------

template <bool kHint>
bool TechniqueCore<kHint>::HiddenPairInUnits(const UnitCellSet* family, int kind) {
    // Looks for two digits whose only places in the unit are the same two cells. It works on the
    // turned-around map: the key is built from the two cells, and the value stored under it is the
    // digit.
    const int n = N();
    auto& digitCells = digitCells_;
    for (int u = 0; u < n; ++u) {
        FirstByKey seen;
        MapDigitsToCells(family[u]);
        for (int d = 1; d <= n; ++d) {
            const UnitCellSet& cells = digitCells[d - 1];
            if (cells.Count() != 2) continue;
            int two[2];
            cells.ToArray(two);
            // e is the lower digit, met earlier with the same two cells, and d the current one.
            // Both cells can hold both digits, so anything else in them can go.
            const int e = seen.FindOrAdd(CandidateSetKey(two[0], two[1]), d);
            if (e < 0) continue;
            bool rewritten = false;
            for (int x : two) {
                // Each of the two cells holds at least d and e, so fewer than three candidates
                // means there is nothing to remove. The pair is a step if at least one of the
                // cells has more.
                if (Adv(x).Count() < 3) continue;
                rewritten = true;
                if constexpr (!kHint) {
                    // The set is rebuilt and not trimmed, so it enumerates d before e. For digits
                    // 3 and 7 it gives 7, 3, and later searches and texts see that order. A cell
                    // that already held only the pair keeps its own order.
                    Adv(x).Clear();
                    Adv(x).Add(d);
                    Adv(x).Add(e);
                    NotesChanged(x);
                }
            }
            if (!rewritten) continue;
            if constexpr (kHint) {
                auto& h = NewHint<HiddenSubsetStep>(16);
                h.rcsType = kind, h.rcs = u;
                h.refBlockList = {two[0], two[1]};
                h.noteSet = {d, e};
            } else {
                int digits[2];
                Adv(two[0]).ToArray(digits);
                Record(16, "B16 ref{0} {1} ref({2},{3}),({4},{5}) rest note{6},{7}", KindName(kind), u,
                                       RowOf(two[0]), ColOf(two[0]), RowOf(two[1]), ColOf(two[1]), digits[0], digits[1]);
            }
            return true;
        }
    }
    return false;
}

template <bool kHint>
bool TechniqueCore<kHint>::HiddenPair() {
    return InRowsColumnsBoxes(&TechniqueCore::HiddenPairInUnits);
}

// ---- 8. X-Wing ---------------------------------------------------------------------------------

template <bool kHint>
bool TechniqueCore<kHint>::HasExactlyTwoCellsWith(const UnitCellSet& cells, int digit) const {
    // Counting stops at the third cell, since from then on the answer can only be no.
    int count = 0;
    cells.Any([&](int k) {
        if (Adv(k).Contains(digit)) ++count;
        return count > 2;
    });
    return count == 2;
}

// Looks for a digit that has exactly two places in each of two base lines, on the same two
// crossing lines, and removes it from the rest of those crossing lines. The base lines are rows if
// rows is true and columns otherwise; the small helpers translate positions so that the search is
// written once.
template <bool kHint>
bool TechniqueCore<kHint>::XWingPass(bool rows) {
    const int n = N();
    auto& base = rows ? rowtoFillNumsIndex : coltoFillNumsIndex;
    auto& cross = rows ? coltoFillNumsIndex : rowtoFillNumsIndex;
    // Cell at (base line, crossing line).
    auto at = [&](int line, int other) { return rows ? CellIndex(line, other) : CellIndex(other, line); };
    auto crossOf = [&](int cell) { return rows ? ColOf(cell) : RowOf(cell); };
    auto baseOf = [&](int cell) { return rows ? RowOf(cell) : ColOf(cell); };
    const int kind = rows ? 0 : 1;
    for (int i = 0; i < n; ++i) {
        int lists[16][16], counts[16] = {};
        // Collects the places of each digit in the first base line in one pass. A unit has at most
        // 16 cells, so the lists cannot overflow.
        base[i].ForEach([&](int k) { Adv(k).ForEach([&](int d) { lists[d - 1][counts[d - 1]++] = k; }); });
        for (int d = 1; d <= n; ++d) {
            if (counts[d - 1] != 2) continue;
            const int x1 = crossOf(lists[d - 1][0]), x2 = crossOf(lists[d - 1][1]);
            // Only later lines are tried as partners, because the pair (i, k) would be found again
            // as (k, i).
            for (int k = i + 1; k < n; ++k) {
                const int p1 = at(k, x1), p2 = at(k, x2);
                // All four corners must be open and hold the digit. With the count of two checked
                // next, the corners in line k are then known to be its only places.
                if (sudoku[p1] != 0 || sudoku[p2] != 0 || !Adv(p1).Contains(d) || !Adv(p2).Contains(d)) continue;
                if (!HasExactlyTwoCellsWith(base[k], d)) continue;
                bool removed = false;
                for (int x : {x1, x2}) {
                    cross[x].ForEach([&](int cell) {
                        const int b = baseOf(cell);
                        if (b == i || b == k) return;
                        // The call stands to the left of || so that it is made for every cell. The
                        // other way round, removal would stop after the first cell that lost the
                        // digit.
                        removed = TakeCandidate(cell, d) || removed;
                    });
                }
                if (!removed) continue;
                if constexpr (kHint) {
                    auto& h = NewHint<XWingStep>(17);
                    h.refRCType = kind;
                    h.refRCList = {i, k};
                    h.removeRCType = 1 - kind;
                    h.removeRCList = {x1, x2};
                    h.toremoveNote = d;
                } else {
                    if (rows) Record(17, "B17 {0}ref{1},{2} ref{3},{4} delete note{5}", KindName(0), i, k, x1, x2, d);
                    else Record(17, "B17 {0}ref{1},{2} ref{3},{4} delete note{5}", KindName(1), x1, x2, i, k, d);
                }
                return true;
            }
        }
    }
    return false;
}

template <bool kHint>
bool TechniqueCore<kHint>::XWing() {
    return XWingPass(true) || XWingPass(false);
}

// ---- 9. XY-Wing --------------------------------------------------------------------------------

template <bool kHint>
bool TechniqueCore<kHint>::SingleCommonDigitWithRest(const DigitSet& a, const DigitSet& b, int& digit, DigitSet& rest) {
    // Succeeds if the two sets share exactly one digit; rest then becomes the digits they do not
    // share. {2, 5} and {5, 8} give digit 5 and rest {2, 8}, which is what the third cell of the
    // wing must hold. Two equal pairs share two digits and fail. On failure digit and rest are
    // left unchanged.
    tempHashSet.CopyFrom(a);
    tempHashSet.IntersectWith(b);
    if (tempHashSet.Count() != 1) return false;
    digit = tempHashSet.First();
    rest.Clear();
    rest.UnionWith(a);
    rest.UnionWith(b);
    rest.Remove(digit);
    return true;
}

// The result is in digit only if true is returned; with several digits in common it has been
// overwritten by the last one.
template <bool kHint>
bool TechniqueCore<kHint>::SingleCommonDigit(const DigitSet& a, const DigitSet& b, int& digit) {
    int count = 0;
    a.ForEach([&](int d) {
        if (b.Contains(d)) ++count, digit = d;
    });
    return count == 1;
}

// Collects the empty cells that share a unit with both given cells and hold the digit. The first
// pass notes the holders around first, leaving out both cells, and the second keeps those that are
// also around second, so second cannot get in either. The order of out follows the units of
// second.
template <bool kHint>
void TechniqueCore<kHint>::CommonPeersWithDigit(int first, int second, int digit, CellSet& out) {
    out.Clear();
    peersScratch.Clear();
    auto units = [&](int cell, auto&& f) {
        rowtoFillNumsIndex[RowOf(cell)].ForEach(f);
        coltoFillNumsIndex[ColOf(cell)].ForEach(f);
        squaretoFillNumsIndex[BoxOfCell(cell)].ForEach(f);
    };
    units(first, [&](int k) {
        if (k != first && k != second && Adv(k).Contains(digit)) peersScratch.Add(k);
    });
    units(second, [&](int k) {
        if (Adv(k).Contains(digit) && peersScratch.Contains(k)) out.Add(k);
    });
}

// Fills out with the cells that see both given cells, whether filled or empty, and returns how
// many of the empty ones hold the digit. For each unit of first the filled cells come before the
// empty ones, which sets the order the hint record shows.
template <bool kHint>
int TechniqueCore<kHint>::CountCommonPeerCandidates(int first, int second, int digit, CellSet& out) {
    out.Clear();
    // Two cells in one box give 0 and an empty out, so XYWingForm2 makes no hint from them.
    if (BoxOfCell(first) == BoxOfCell(second)) return 0;
    auto sees = [&](int k, int cell) {
        return RowOf(k) == RowOf(cell) || ColOf(k) == ColOf(cell) || BoxOfCell(k) == BoxOfCell(cell);
    };
    auto take = [&](int k) {
        if (sees(k, second)) out.Add(k);
    };
    auto takeFilled = [&](const DigitMap& map) { map.ForEach([&](int, int k) { take(k); }); };
    takeFilled(rowFilledNums[RowOf(first)]);
    rowtoFillNumsIndex[RowOf(first)].ForEach(take);
    takeFilled(colFilledNums[ColOf(first)]);
    coltoFillNumsIndex[ColOf(first)].ForEach(take);
    takeFilled(squareFilledNums[BoxOfCell(first)]);
    squaretoFillNumsIndex[BoxOfCell(first)].ForEach(take);
    int count = 0;
    out.ForEach([&](int k) { count += sudoku[k] == 0 && Adv(k).Contains(digit); });
    return count;
}

// The fields both forms fill: pair cells a and b in one line, pincer c, the digit removed.
template <bool kHint>
XYWingStep& TechniqueCore<kHint>::NewXYWingHint(int a, int b, int c, int removed, bool rows) {
    auto& h = NewHint<XYWingStep>(18);
    h.refR1 = RowOf(a), h.refC1 = ColOf(a), h.refR2 = RowOf(b), h.refC2 = ColOf(b);
    h.r = RowOf(c), h.c = ColOf(c);
    h.removeNote = removed;
    h.rcType = rows ? 0 : 1;
    h.rc = rows ? RowOf(a) : ColOf(a);
    // Lists a's two digits first and then the one that only b has: {2, 5} and {5, 8} give 2, 5, 8.
    h.threeNote = ToVector(Adv(a));
    Adv(b).ForEach([&](int d) {
        if (!Adv(a).Contains(d)) h.threeNote.push_back(d);
    });
    return h;
}

template <bool kHint>
void TechniqueCore<kHint>::RecordXYWing(int a, int b, int c, int removed, bool rows) {
    Record(18, "B18 ref({0},{1}) ({2},{3}) ({4},{5}) delete note{6}  ref{7}", RowOf(a), ColOf(a), RowOf(b),
                           ColOf(b), RowOf(c), ColOf(c), removed, KindName(rows ? 0 : 1));
}

// Form 1: pair cells a (first) and b in one line, pincer c, corner cell, digit removed.
template <bool kHint>
bool TechniqueCore<kHint>::XYWingForm1(int a, int b, int c, int corner, int removed, bool rows, int pivot) {
    // This form has one cell to clear, the corner, so one call both tests and removes. Without the
    // digit there the wing has no effect, and the caller tries the next pincer.
    if (!TakeCandidate(corner, removed)) return false;
    if constexpr (kHint) {
        auto& h = NewXYWingHint(a, b, c, removed, rows);
        h.removeBlockIndex = {corner};
        // The cell in the non-pivot pair cell's column and the pincer's row.
        const int nonPivot = pivot == 1 ? b : a;
        h.squareIndex4 = BoxOf(RowOf(c), ColOf(nonPivot));
    } else {
        (void)pivot;
        RecordXYWing(a, b, c, removed, rows);
    }
    return true;
}

// Form 2: pincer c in the pivot's box; the digit goes from the common peers of c and other.
template <bool kHint>
bool TechniqueCore<kHint>::XYWingForm2(int a, int b, int c, int other, int removed, bool rows, int pivot) {
    const int pivotCell = pivot == 1 ? a : b;
    if constexpr (kHint) {
        // The count decides whether there is a step; the list alone does not, because it also
        // contains filled cells and cells without the digit. Apart from the pivot, which belongs
        // to the wing itself, the whole list goes into the record.
        const int count = CountCommonPeerCandidates(c, other, removed, peersOut);
        peersOut.Remove(pivotCell);
        if (count <= 0) return false;
        auto& h = NewXYWingHint(a, b, c, removed, rows);
        h.removeBlockIndex = ToVector(peersOut);
        h.squareIndex4 = BoxOfCell(pivot == 1 ? b : a);
        return true;
    } else {
        // The grading form needs only the cells that really lose the digit, so each cell in
        // peersOut is a holder and an empty set means no step.
        CommonPeersWithDigit(c, other, removed, peersOut);
        peersOut.Remove(pivotCell);
        if (peersOut.Empty()) return false;
        peersOut.ForEach([&](int k) {
            Adv(k).Remove(removed);
            NotesChanged(k);
        });
        RecordXYWing(a, b, c, removed, rows);
        return true;
    }
}

// Searches one kind of line for two cells with two candidates each that share one digit, then for
// a third cell with the other two digits. Either of the pair may be the pivot. The digit common to
// the third cell and the non-pivot cell can go from cells that see both, as one of them must take
// it whichever way the pivot is solved.
template <bool kHint>
bool TechniqueCore<kHint>::XYWingPass(bool rows) {
    const int n = N();
    DigitSet rest;
    for (int line = 0; line < n; ++line) {
        const UnitCellSet& cells = rows ? rowtoFillNumsIndex[line] : coltoFillNumsIndex[line];
        int list[16], nl = 0;
        cells.ForEach([&](int k) {
            if (Adv(k).Count() != 2) return;
            if constexpr (kHint) {
                if (rows && sudoku[k] != 0) return;
            }
            list[nl++] = k;
        });
        for (int i = 0; i < nl; ++i) {
            for (int j = i + 1; j < nl; ++j) {
                const int a = list[i], b = list[j];
                int z = 0;
                if (!SingleCommonDigitWithRest(Adv(a), Adv(b), z, rest)) continue;
                // The pivot's other line: its column in a row pass, its row in a column pass.
                auto otherLine = [&](int cell) -> const UnitCellSet& {
                    return rows ? coltoFillNumsIndex[ColOf(cell)] : rowtoFillNumsIndex[RowOf(cell)];
                };
                auto onLine = [&](int cell) { return (rows ? RowOf(cell) : ColOf(cell)) == line; };
                // Corner seen by the pincer c and the non-pivot pair cell.
                auto cornerOf = [&](int c, int nonPivot) {
                    return rows ? CellIndex(RowOf(c), ColOf(nonPivot)) : CellIndex(RowOf(nonPivot), ColOf(c));
                };
                // Form 1 looks for the pincer on the pivot's other line. Example: a = (0,0) {2,
                // 5}, b = (0,4) {5, 8} and c = (5,0) {2, 8} with pivot a. The common digit of c
                // and b is 8, so corner (5,4) loses 8. Both pivots are tried in this form before
                // form 2 is looked at.
                for (int pivot = 1; pivot <= 2; ++pivot) {
                    const int pv = pivot == 1 ? a : b, other = pivot == 1 ? b : a;
                    int cs[16];
                    const int nc = otherLine(pv).ToArray(cs);
                    for (int ci = 0; ci < nc; ++ci) {
                        const int c = cs[ci];
                        // Cells on the pair's own line are passed over, the pivot included. The
                        // pincer must hold exactly the two digits of rest, in any order.
                        if (onLine(c) || !Adv(c).SameElements(rest)) continue;
                        const int corner = cornerOf(c, other);
                        if (sudoku[corner] != 0) continue;
                        int digit = 0;
                        if (!SingleCommonDigit(Adv(c), Adv(other), digit)) continue;
                        if (XYWingForm1(a, b, c, corner, digit, rows, pivot)) return true;
                    }
                }
                for (int pivot = 1; pivot <= 2; ++pivot) {
                    const int pv = pivot == 1 ? a : b, other = pivot == 1 ? b : a;
                    // When a and b share a box, that box is scanned once only, with a as the
                    // pivot.
                    if (pivot == 2 && BoxOfCell(a) == BoxOfCell(b)) continue;
                    int cs[16];
                    const int nc = squaretoFillNumsIndex[BoxOfCell(pv)].ToArray(cs);
                    for (int ci = 0; ci < nc; ++ci) {
                        const int c = cs[ci];
                        if (onLine(c)) continue;
                        // Cells on the pivot's other line were handled by form 1. What is left are
                        // box cells off both lines, which see the other pair cell through several
                        // cells and not just one corner.
                        if ((rows ? ColOf(c) == ColOf(pv) : RowOf(c) == RowOf(pv))) continue;
                        if (!Adv(c).SameElements(rest)) continue;
                        int digit = 0;
                        if (!SingleCommonDigit(Adv(c), Adv(other), digit)) continue;
                        if (XYWingForm2(a, b, c, other, digit, rows, pivot)) return true;
                    }
                }
            }
        }
    }
    return false;
}

template <bool kHint>
bool TechniqueCore<kHint>::XYWing() {
    return XYWingPass(true) || XYWingPass(false);
}

// ---- 10. Bivalue grave plus one and hidden triple ---------------------------------------------

template <bool kHint>
bool TechniqueCore<kHint>::BivalueGravePlusOne() {
    // Looks for a board where every open cell has two candidates but one, which has three. Then
    // the digit that appears three times in a unit of that cell must go there, since otherwise the
    // grid would be left with pairs only and two ways to finish.
    const int cells = N() * N();
    int special = -1;
    for (int k = 0; k < cells; ++k) {
        if (sudoku[k] != 0) continue;
        const int count = Adv(k).Count();
        if (count == 2) continue;
        // Only the first cell with three candidates is accepted. A second one, or any cell with 0,
        // 1 or more than 3, ends the search at once.
        if (count == 3 && special < 0) {
            special = k;
            continue;
        }
        return false;
    }
    if (special < 0) return false;
    int digits[3];
    Adv(special).ToArray(digits);
    int counter[3] = {0, 0, 0};
    int result = 0;
    squaretoFillNumsIndex[BoxOfCell(special)].Any([&](int k) {
        for (int t = 0; t < 3; ++t) {
            // A digit is counted only where the cell holds it, and the special cell counts itself.
            // With {2, 5, 8} in the special cell and 5 in two other cells of its box, 5 reaches 3
            // and is the result. If no digit does, there is no step.
            if (Adv(k).Contains(digits[t]) && ++counter[t] == 3) {
                result = digits[t];
                return true;
            }
        }
        return false;
    });
    if (result == 0) return false;
    const int r = RowOf(special), c = ColOf(special);
    if (result != answer[special]) {
        // The pattern only holds when the candidates are right; a digit that disagrees with the
        // answer would be a wrong placement, so the step is dropped.
        runtime::logError("BUG+1 at ({},{}) points to {} but the answer is {}; step skipped", r, c, result, answer[special]);
        return false;
    }
    if constexpr (kHint) {
        auto& h = NewHint<BivalueGraveStep>(19);
        h.r = r, h.c = c, h.fillNum = result;
        for (int d : digits)
            if (d != result) h.otherTwoNote.push_back(d);
    } else {
        FillCell(r, c, result);
        Record(19, "A19  [ BUG+1 ] ({0},{1}) fill:{2}", r + 1, c + 1, result);
    }
    return true;
}

// Looks for three digits whose places in a unit cover exactly three cells, and strips those cells
// of everything else. The scratch sets are members, shared by all calls, so they are cleared for
// every triple tried.
template <bool kHint>
bool TechniqueCore<kHint>::HiddenTripleInUnits(const UnitCellSet* family, int kind) {
    const int n = N();
    auto& digitCells = digitCells_;
    UnitCellSet& u3 = tripleCells_;
    DigitSet& t3 = tripleDigits_;
    // A slot is a digit minus 1. Digits with no place or only one are refused along with those
    // that have more than three.
    auto fits = [&](int slot) {
        const int count = digitCells[slot].Count();
        return count == 2 || count == 3;
    };
    for (int u = 0; u < n; ++u) {
        MapDigitsToCells(family[u]);
        for (int i = 0; i <= n - 3; ++i) {
            if (!fits(i)) continue;
            for (int j = i + 1; j <= n - 2; ++j) {
                if (!fits(j)) continue;
                for (int k = j + 1; k <= n - 1; ++k) {
                    if (!fits(k)) continue;
                    u3.Clear();
                    t3.Clear();
                    u3.UnionWith(digitCells[i]);
                    u3.UnionWith(digitCells[j]);
                    u3.UnionWith(digitCells[k]);
                    // Each digit alone has two or three places, but the union can be larger. Only
                    // if all three digits together fit into three cells are those cells reserved
                    // for them.
                    if (u3.Count() != 3) continue;
                    t3.Add(i + 1);
                    t3.Add(j + 1);
                    t3.Add(k + 1);
                    int three[3];
                    u3.ToArray(three);
                    bool productive = false;
                    for (int x : three) {
                        if constexpr (kHint) {
                            productive = productive || Adv(x).Any([&](int d) { return !t3.Contains(d); });
                        } else {
                            const int before = Adv(x).Count();
                            // The intersection is made outside the || so that all three cells are
                            // trimmed, not just the first that changes. If none loses a candidate,
                            // digitCells_ still matches the board and the loop goes on with it.
                            Adv(x).IntersectWith(t3);
                            NotesChanged(x);
                            productive = productive || Adv(x).Count() != before;
                        }
                    }
                    if (!productive) continue;
                    if constexpr (kHint) {
                        auto& h = NewHint<HiddenSubsetStep>(22);
                        h.rcsType = kind, h.rcs = u;
                        h.refBlockList = {three[0], three[1], three[2]};
                        h.noteSet = {i + 1, j + 1, k + 1};
                    } else {
                        Record(22, "B22 {0} {1} ref({2},{3}),({4},{5}),({6},{7}) rest note{8},{9},{10}", KindName(kind),
                                               u, RowOf(three[0]), ColOf(three[0]), RowOf(three[1]), ColOf(three[1]),
                                               RowOf(three[2]), ColOf(three[2]), i + 1, j + 1, k + 1);
                    }
                    return true;
                }
            }
        }
    }
    return false;
}

template <bool kHint>
bool TechniqueCore<kHint>::HiddenTriple() {
    return InRowsColumnsBoxes(&TechniqueCore::HiddenTripleInUnits);
}

// ---- 11. Unique and avoidable rectangles -------------------------------------------------------

template <bool kHint>
bool TechniqueCore<kHint>::UniqueRectangle() {
    // Looks in each row for two cells with the same two candidates as the base of a rectangle. A
    // third cell with that pair is combined with the first one found and not with the second.
    const int n = N();
    for (int row = 0; row < n; ++row) {
        FirstByKey seen;
        int cells[16];
        const int nc = rowtoFillNumsIndex[row].ToArray(cells);
        for (int ci = 0; ci < nc; ++ci) {
            const int k = cells[ci];
            if (Adv(k).Count() != 2) continue;
            int pair[2];
            Adv(k).ToArray(pair);
            const int earlier = seen.FindOrAdd(CandidateSetKey(pair[0], pair[1]), k);
            if (earlier < 0) continue;
            if (UniqueRectangleFrom(row, ColOf(k), row, ColOf(earlier), Adv(k))) return true;
        }
    }
    return false;
}

// Both base cells lie in one row, so rowL and rowE are equal. The search looks for a third corner
// with the same pair in one of their columns and then removes both digits from the fourth corner,
// which would otherwise allow the two digits to be swapped.
template <bool kHint>
bool TechniqueCore<kHint>::UniqueRectangleFrom(int rowL, int colL, int rowE, int colE, const DigitSet& pair) {
    int digits[2];
    pair.ToArray(digits);
    const int later = CellIndex(rowL, colL), earlier = CellIndex(rowE, colE);
    // The third corner is searched first in the later cell's column and then in the earlier one's.
    // The fourth corner lies in the other column, in the third corner's row.
    for (int pass = 0; pass < 2; ++pass) {
        const int qCol = pass == 0 ? colL : colE;
        const int dCol = pass == 0 ? colE : colL;
        int qs[16];
        const int nq = coltoFillNumsIndex[qCol].ToArray(qs);
        for (int qi = 0; qi < nq; ++qi) {
            const int q = qs[qi];
            if (RowOf(q) == rowL) continue;
            // The rectangle must lie in exactly two boxes, or a swap would change what the boxes
            // hold. With base cells (0,0) and (0,3) on 3 x 3 boxes, (1,0) gives boxes 0, 1, 0 and
            // passes, while (4,0) gives three boxes and is skipped.
            if (CountDistinct(BoxOfCell(later), BoxOfCell(earlier), BoxOfCell(q)) != 2) continue;
            if (sudoku[q] != 0 || !Adv(q).SameElements(Adv(later))) continue;
            const int corner = CellIndex(RowOf(q), dCol);
            if (sudoku[corner] != 0) continue;
            // Each digit is taken by its own call, so that both go. The corner counts if it had at
            // least one of them.
            const bool a = TakeCandidate(corner, digits[0]);
            const bool b = TakeCandidate(corner, digits[1]);
            if (!a && !b) continue;
            if constexpr (kHint) {
                auto& h = NewHint<UniqueRectangleStep>(20);
                h.r = RowOf(corner), h.c = ColOf(corner);
                h.refBlockList = {later, earlier, q};
                h.removeNoteSet = {digits[0], digits[1]};
            } else {
                Record(20, "A20 9.1.2  ({0},{1}) removeNote:{2}{3}", RowOf(corner) + 1, ColOf(corner) + 1,
                                       digits[0], digits[1]);
            }
            return true;
        }
    }
    return false;
}

// Like UniqueRectangle, but for cells already solved: it pairs the filled cells of each row that
// are not marked in prefilledFlag. Given cells are left out because their digits are fixed and
// could not be swapped.
template <bool kHint>
bool TechniqueCore<kHint>::AvoidableRectangle() {
    const int n = N();
    for (int row = 0; row < n; ++row) {
        int cells[16], digits[16], nl = 0;
        rowFilledNums[row].ForEach([&](int d, int k) {
            if (prefilledFlag[k] == 0) cells[nl] = k, digits[nl] = d, ++nl;
        });
        for (int p = 0; p < nl; ++p)
            for (int q = p + 1; q < nl; ++q)
                if (AvoidableRectangleFrom(cells[p], cells[q], digits[p], digits[q])) return true;
    }
    return false;
}

// Looks for a solved third corner in the column of one base cell that holds the other cell's
// digit. If (0,0) is 2, (0,3) is 5 and (1,0) is 5, a 2 at (1,3) would make 2 5 over 5 2, which
// could be swapped. So 2 goes from (1,3).
template <bool kHint>
bool TechniqueCore<kHint>::AvoidableRectangleFrom(int first, int second, int d1, int d2) {
    for (int pass = 0; pass < 2; ++pass) {
        const int base = pass == 0 ? first : second;
        const int otherCol = pass == 0 ? ColOf(second) : ColOf(first);
        const int wanted = pass == 0 ? d2 : d1;
        const int removed = pass == 0 ? d1 : d2;
        // A digit sits at most once in a column.
        int t = -1;
        if (!colFilledNums[ColOf(base)].TryGet(wanted, t) || RowOf(t) == RowOf(base)) continue;
        // A given third corner fixes the order of the two digits, so no swap is possible and
        // nothing may be removed.
        if (prefilledFlag[t] != 0) continue;
        if (CountDistinct(BoxOfCell(first), BoxOfCell(second), BoxOfCell(t)) != 2) continue;
        const int corner = CellIndex(RowOf(t), otherCol);
        // The fourth corner must still be open and hold the digit, so that a step always removes
        // something.
        if (sudoku[corner] != 0 || !Adv(corner).Contains(removed)) continue;
        if constexpr (kHint) {
            auto& h = NewHint<AvoidableRectangleStep>(21);
            h.r = RowOf(corner), h.c = ColOf(corner);
            h.refBlockList = {first, second, t};
            h.removeNote = removed;
            h.anotherNumber = removed == d1 ? d2 : d1;
        } else {
            Adv(corner).Remove(removed);
            NotesChanged(corner);
            Record(21, "A21 {0},{1} ref({2},{3}) ({4},{5}) ({6},{7}) removeNote:{8} at({9},{10})", d1, d2,
                                   RowOf(first), ColOf(first), RowOf(second), ColOf(second), RowOf(t), ColOf(t),
                                   removed, RowOf(corner), ColOf(corner));
        }
        return true;
    }
    return false;
}

// ---- 12. Dispatch ------------------------------------------------------------------------------

template <bool kHint>
int TechniqueCore<kHint>::RunTechnique(int id) {
    // Runs a single search and makes at most one step per call; the caller repeats it to go on.
    // The searches answer true or false, which becomes 1 or 0, and an id outside 1 to 22 gives 0.
    switch (id) {
        case 1: {
            const int count = FullHouse();
            return count < 1 ? 0 : count;
        }
        case 2: return HatchBox();
        case 3: return VisibleSingle15To18();
        case 4: return LineSingleByBox();
        case 5: return VisibleSingle11To14();
        case 6: return LineSingleByLines();
        case 7: return VisibleSingle8To10();
        case 8: return LineSingleByBoxAndLines();
        case 9: return NakedSingle();
        case 10: return HiddenSingleInBoxes();
        case 11: return HiddenSingleInLines();
        case 12: return Pointing();
        case 13: return Claiming();
        case 14: return NakedPair();
        case 15: return NakedTriple();
        case 16: return HiddenPair();
        case 17: return XWing();
        case 18: return XYWing();
        case 19: return BivalueGravePlusOne();
        case 20: return UniqueRectangle();
        case 21: return AvoidableRectangle();
        case 22: return HiddenTriple();
        default: return 0;
    }
}

// The member templates are defined in this source file, so both forms are instantiated here for
// the code that links against them.
template class TechniqueCore<false>;
template class TechniqueCore<true>;

}  // namespace sudoku
