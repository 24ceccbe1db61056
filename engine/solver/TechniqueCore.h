#pragma once
// The bookkeeping and the 22 technique searches shared by both solvers. TechniqueCore<false>
// is the grading form: it applies each step to its own candidates and writes a solution
// line. TechniqueCore<true> is the hint form on the live 9x9 board: its working candidates
// are the player's note sets, it changes nothing and builds a hint record instead. Where
// the two forms differ, `if constexpr (kHint)` marks it.
//
// Sections:
//   1. State and geometry
//   2. Bookkeeping: reset, placement, candidate sets
//   3. Singles from placed digits (1, 2, 4, 6, 8)
//   4. Naked and hidden singles (3, 5, 7, 9, 10, 11), CountSingles
//   5. Locked candidates (12, 13)
//   6. Naked pair and triple (14, 15)
//   7. Hidden pair (16)
//   8. X-Wing (17)
//   9. XY-Wing (18)
//  10. Bivalue grave plus one (19) and hidden triple (22)
//  11. Unique and avoidable rectangles (20, 21)
//  12. Dispatch
#include "engine/solver/BoardGeometry.h"
#include "engine/solver/HintOperation.h"
#include "engine/solver/SlotSet.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sudoku {

// Technique ids by sequence position (position p tries kSequence[p - 1]).
inline constexpr std::array<int, 22> kTechniqueSequence = {1,  2,  4,  3,  6,  5,  8,  7,  9,  10, 11,
                                                           12, 13, 14, 15, 20, 16, 17, 19, 21, 18, 22};

// "Row", "Col", "Square" for unit kinds 0, 1, 2; "Error" otherwise.
const char* KindName(int kind);

// The 9x9 board's cells (row-major) by box: box b's i-th cell.
inline constexpr std::array<std::array<std::uint8_t, 9>, 9> kNineBoxCells = [] {
    std::array<std::array<std::uint8_t, 9>, 9> boxes{};
    for (int b = 0; b < 9; ++b)
        for (int i = 0; i < 9; ++i) boxes[b][i] = static_cast<std::uint8_t>((b / 3 * 3 + i / 3) * 9 + b % 3 * 3 + i % 3);
    return boxes;
}();

// The 9x9 board's candidate masks are kept in three layouts, each holding unit u's j-th cell
// at 9 j + u: by columns (the board as it is), by rows (transposed) and by boxes, so that one
// pass down a layout reads eight units side by side. A cell's place in each layout:
inline constexpr auto kNineLayoutPlaces = [] {
    std::array<std::array<std::uint8_t, 81>, 3> at{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            at[0][r * 9 + c] = static_cast<std::uint8_t>(r * 9 + c);
            at[1][r * 9 + c] = static_cast<std::uint8_t>(c * 9 + r);
        }
    for (int b = 0; b < 9; ++b)
        for (int j = 0; j < 9; ++j) at[2][kNineBoxCells[b][j]] = static_cast<std::uint8_t>(j * 9 + b);
    return at;
}();

template <bool kHint>
class TechniqueCore {
public:
    TechniqueCore();

    // ---- 1. State and geometry ------------------------------------------------------------
    int N() const {
        if constexpr (kHint) return 9;
        else return geometry_.N;
    }
    int ROW_SQUARE() const {
        if constexpr (kHint) return 3;
        else return geometry_.ROW_SQUARE;
    }
    int COL_SQUARE() const {
        if constexpr (kHint) return 3;
        else return geometry_.COL_SQUARE;
    }
    // The grading form's side is known only when running: its rows, columns and boxes of
    // cells come from tables rather than divisions, which the searches would do at every step.
    int CellIndex(int row, int col) const { return row * N() + col; }
    int RowOf(int cell) const {
        if constexpr (kHint) return cell / 9;
        else return cellRow_[cell];
    }
    int ColOf(int cell) const {
        if constexpr (kHint) return cell % 9;
        else return cellCol_[cell];
    }
    int BoxOf(int row, int col) const {
        if constexpr (kHint) return col / 3 + (row / 3) * 3;
        else return cellBox_[CellIndex(row, col)];
    }
    int BoxOfCell(int cell) const {
        if constexpr (kHint) return BoxOf(RowOf(cell), ColOf(cell));
        else return cellBox_[cell];
    }
    std::pair<int, int> BoxGridPos(int box) const {
        if constexpr (kHint) return {box / 3, box % 3};
        else return {boxGridRow_[box], boxGridCol_[box]};
    }
    int BoxAt(int boxRow, int boxCol) const { return boxCol + boxRow * ROW_SQUARE(); }
    std::pair<int, int> BoxOrigin(int box) const {
        if constexpr (kHint) return {(box / 3) * 3, (box % 3) * 3};
        else return {boxTop_[box], boxLeft_[box]};
    }
    std::pair<int, int> BoxOriginOf(int row, int col) const { return BoxOrigin(BoxOf(row, col)); }
    std::pair<int, int> BandTop(int box, int col) const { return {BoxOrigin(box).first, col}; }
    std::pair<int, int> StackLeft(int box, int row) const { return {row, BoxOrigin(box).second}; }

    // Read access for tests and tools.
    // Base candidates as a mask (bit d for digit d): only their number is ever read.
    std::uint32_t BaseNotes(int cell) const { return baseNotesSet[cell]; }
    const DigitSet& AdvancedNotes(int cell) const { return Adv(cell); }
    const CellSet& ToFillSet() const { return toFillSet; }
    const UnitCellSet& RowEmptyCells(int u) const { return rowtoFillNumsIndex[u]; }
    const UnitCellSet& ColEmptyCells(int u) const { return coltoFillNumsIndex[u]; }
    const UnitCellSet& BoxEmptyCells(int u) const { return squaretoFillNumsIndex[u]; }
    const DigitMap& RowFilled(int u) const { return rowFilledNums[u]; }
    const DigitMap& ColFilled(int u) const { return colFilledNums[u]; }
    const DigitMap& BoxFilled(int u) const { return squareFilledNums[u]; }
    const DigitSet& RowToFillDigits(int u) const { return rowtoFillNums[u]; }
    const DigitSet& BoxToFillDigits(int u) const { return squaretoFillNums[u]; }
    int Digit(int cell) const { return sudoku[cell]; }

    // ---- 2. Bookkeeping -------------------------------------------------------------------
    void MarkPlaced(int row, int col, int digit);
    void ClearCellNotes(int row, int col);
    int FirstOf(const UnitCellSet& set) const { return set.First(); }

    // Key of a two-element set ({a, b} with a < b gives a x 1,000,000 + b x 1,000); equal
    // sets give equal keys.
    static int CandidateSetKey(int a, int b) { return a < b ? (a * 1000 + b) * 1000 : (b * 1000 + a) * 1000; }

    // Runs the technique with this id; 1 when it made (or, hinting, found) a step.
    int RunTechnique(int id);

    // The 22 techniques, one step each.
    int FullHouse();
    bool HatchBox();
    bool LineSingleByBox();
    bool LineSingleByLines();
    bool LineSingleByBoxAndLines();
    bool VisibleSingle15To18();
    bool VisibleSingle11To14();
    bool VisibleSingle8To10();
    bool NakedSingle();
    bool HiddenSingleInBoxes();
    bool HiddenSingleInLines();
    bool Pointing();
    bool Claiming();
    bool NakedPair();
    bool NakedTriple();
    bool HiddenPair();
    bool XWing();
    bool XYWing();
    bool BivalueGravePlusOne();
    bool UniqueRectangle();
    bool AvoidableRectangle();
    bool HiddenTriple();

protected:
    static constexpr int kMaxN = kHint ? 9 : 16;
    static constexpr int kMaxCells = kMaxN * kMaxN;

    DigitSet& Adv(int cell) {
        if constexpr (kHint) return *boundNotes[cell];
        else return ownNotes[cell];
    }
    const DigitSet& Adv(int cell) const {
        if constexpr (kHint) return *boundNotes[cell];
        else return ownNotes[cell];
    }

    // Bookkeeping of the grading form.
    void FillCell(int row, int col, int digit);
    void ResetUnitCells();
    // Empties the filled maps, missing-digit sets and empty-cell sets of every unit.
    void ClearUnits();
    // Before a board is loaded: every unit with nothing placed, every digit missing and a
    // candidate of every cell, every cell empty.
    void ResetUnits();

    // Helpers of the techniques.
    // Removes the digit from the cell's working candidates (grading form) or only looks
    // whether it is there (hint form, which changes nothing); true when the step takes it.
    bool TakeCandidate(int cell, int digit);
    // Runs a per-unit search over the rows, then the columns, then the boxes, up to the
    // first one that finds a step.
    bool InRowsColumnsBoxes(bool (TechniqueCore::*search)(const UnitCellSet* family, int kind));
    // digitCells_[d - 1] becomes the cells of the unit that hold candidate d.
    void MapDigitsToCells(const UnitCellSet& unit);
    bool ExcludeFromBox(int box, int row, int col);
    void PutBack(UnitCellSet& unit);
    void TakeOut(UnitCellSet& unit, int cell);
    int BoxesInStackHolding(int col, int digit);
    int BoxesInBandHolding(int row, int digit);
    bool LineScan(bool byBox, bool byLines, int id);
    bool LineScanByMasks(bool byBox, bool byLines, int id);
    bool HatchBoxByMasks();
    bool FindVisibleSingle(int low, int high, int& row, int& col);
    bool FindHiddenSingle(const UnitCellSet* family, int& row, int& col);
    void CollectHiddenSingleCells(const UnitCellSet* family, CellSet& result);
    std::uint32_t OnceOnlyDigits(const UnitCellSet& unit) const;
    bool ClaimingInLines(const UnitCellSet* family, int kind, bool rows);
    bool NakedPairInUnits(const UnitCellSet* family, int kind);
    bool NakedTripleInUnits(const UnitCellSet* family, int kind);
    bool HiddenPairInUnits(const UnitCellSet* family, int kind);
    bool XWingPass(bool rows);
    bool XYWingPass(bool rows);
    bool XYWingForm1(int a, int b, int c, int corner, int removed, bool rows, int pivot);
    bool XYWingForm2(int a, int b, int c, int other, int removed, bool rows, int pivot);
    XYWingStep& NewXYWingHint(int a, int b, int c, int removed, bool rows);
    void RecordXYWing(int a, int b, int c, int removed, bool rows);
    bool HasExactlyTwoCellsWith(const UnitCellSet& cells, int digit) const;
    bool SingleCommonDigitWithRest(const DigitSet& a, const DigitSet& b, int& digit, DigitSet& rest);
    bool SingleCommonDigit(const DigitSet& a, const DigitSet& b, int& digit);
    void CommonPeersWithDigit(int first, int second, int digit, CellSet& out);
    int CountCommonPeerCandidates(int first, int second, int digit, CellSet& out);
    bool HiddenTripleInUnits(const UnitCellSet* family, int kind);
    bool UniqueRectangleFrom(int rowL, int colL, int rowE, int colE, const DigitSet& pair);
    bool AvoidableRectangleFrom(int first, int second, int d1, int d2);
    static int CountDistinct(int a, int b, int c) { return 1 + (b != a) + (c != a && c != b); }

    // Step output of the grading form: the depth trace when a run is watched, and the
    // solution line, formatted only when lines are kept. The hint form builds hint records.
    template <typename... Args>
    void Record(int id, fmt::format_string<Args...> text, Args&&... args) {
        if constexpr (!kHint) {
            if (SHOW_RECORD) TraceDepth(id);
            if (keepLines_) SolutionInfo.push_back(fmt::format(text, std::forward<Args>(args)...));
        } else {
            (void)id, (void)text, ((void)args, ...);
        }
    }
    void TraceDepth(int id) const;
    template <typename Step>
    Step& NewHint(int id);
    // A placing hint record with its cell and digit set.
    template <typename Step>
    Step& NewFillHint(int id, int r, int c, int digit);

    // ---- state (names as the bookkeeping describes them) ----
    BoardGeometry geometry_ = BoardGeometry::Nine();
    DigitSet U_SET;
    int* sudoku = nullptr;
    const int* answer = nullptr;
    std::array<int, kMaxCells> prefilledFlag{};
    int restCount = 0;
    std::array<DigitMap, kMaxN> rowFilledNums, colFilledNums, squareFilledNums;
    std::array<DigitSet, kMaxN> rowtoFillNums, coltoFillNums, squaretoFillNums;
    std::array<UnitCellSet, kMaxN> rowtoFillNumsIndex, coltoFillNumsIndex, squaretoFillNumsIndex;
    std::array<std::uint32_t, kMaxCells> baseNotesSet{};
    std::array<DigitSet, kHint ? 1 : kMaxCells> ownNotes;
    std::array<DigitSet*, kHint ? kMaxCells : 1> boundNotes{};
    CellSet toFillSet;
    DigitMap numCountDic;
    CellSet tempRemoveSet;
    std::array<int, kMaxN> a4TempList{};
    int a4Count = 0;
    DigitMap noteBlockIndexDic;
    DigitSet excludeNoteSet;
    DigitSet tempHashSet;
    CellSet singlesScratch, peersScratch, peersOut;
    // Digit-to-cells sets of the hidden subset searches, made once.
    std::array<UnitCellSet, kMaxN> digitCells_;
    UnitCellSet tripleCells_;
    DigitSet tripleDigits_;

    // Cells of each unit by kind (0 row, 1 column, 2 box), in ascending order; the grading
    // form reads candidates through them where a placed cell's empty set makes no difference.
    std::array<std::array<std::array<std::uint8_t, kMaxN>, kMaxN>, 3> unitCells_{};
    // Row, column and box of each cell; box row, box column and first cell of each box.
    std::array<std::uint8_t, kMaxCells> cellRow_{}, cellCol_{}, cellBox_{};
    std::array<std::uint8_t, kMaxN> boxGridRow_{}, boxGridCol_{}, boxTop_{}, boxLeft_{};
    // The boxes of each stack (by box column) and band (by box row), as bits.
    std::array<std::uint32_t, kMaxN> stackBoxes_{}, bandBoxes_{};
    // Each box's neighbours in its band and in its stack, in the order the box hatch visits them.
    std::array<std::array<std::uint8_t, kMaxN>, kMaxN> bandPeers_{}, stackPeers_{};
    void BuildUnitCells();

    // What is placed, as bits, kept by the grading form's placements: for each digit the
    // rows, columns and boxes holding it; for each unit its empty cells (a row's by column,
    // a column's by row, a box's by its cell list's order).
    std::array<std::uint32_t, 17> rowsWith_{}, colsWith_{}, boxesWith_{};
    std::array<std::uint32_t, kMaxN> emptyInRow_{}, emptyInCol_{}, emptyInBox_{};
    // Where each box holds each placed digit (boxesWith_ says which): its row and column
    // within the box.
    std::array<std::array<std::uint8_t, 17>, kMaxN> placedRowInBox_{}, placedColInBox_{};
    void ClearPlacedMasks();

    // The grading form's candidate masks of a 9x9 board with 3x3 boxes in the layouts above
    // (padded to 96 for whole-vector reads), kept by every change of a candidate set so that
    // counting singles reads them as they are.
    std::array<std::array<std::uint16_t, 96>, 3> nineMasks_{};
    bool keepNineMasks_ = false;
    void NotesChanged(int cell) {
        if constexpr (!kHint) {
            if (!keepNineMasks_) return;
            const auto m = static_cast<std::uint16_t>(ownNotes[cell].Mask());
            nineMasks_[0][kNineLayoutPlaces[0][cell]] = m;
            nineMasks_[1][kNineLayoutPlaces[1][cell]] = m;
            nineMasks_[2][kNineLayoutPlaces[2][cell]] = m;
        } else {
            (void)cell;
        }
    }
    // Every cell's masks again, after changes made wholesale.
    void AllNotesChanged() {
        if (!keepNineMasks_) return;
        for (int k = 0; k < 81; ++k) NotesChanged(k);
    }

    // Grading form.
    bool SHOW_RECORD = true;
    bool keepLines_ = true;
    std::vector<std::string> SolutionInfo;
    int maxMethodSeq = 0;

    // Hinting form.
    std::shared_ptr<HintOperation> hintOperate;
    std::vector<int> a6_8_refRCList;
    DigitSet a2_rowSet, a2_colSet;
};

extern template class TechniqueCore<false>;
extern template class TechniqueCore<true>;

}  // namespace sudoku
