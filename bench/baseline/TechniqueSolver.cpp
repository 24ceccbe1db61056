// Frozen copy of the technique solvers before the grader's speed-up, kept only so the solver
// benchmark and tests run the old and the new code side by side; the game never links it.
#include "bench/baseline/TechniqueSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>

namespace sudoku::baseline {

// Grades one puzzle by working through a fixed sequence of techniques until none finds a step.
// SetGeometry fixes the board shape and clears the containers; Evaluate then loads the grid,
// applies one successful technique per pass and closes the totals. The working state (candidates,
// empty cells, counts left) lives in members that the passes share, so one solver handles one
// grading at a time. The grid and the answer are held by pointer, not copied, and must stay alive
// until FinishEvaluation has run.
TechniqueSolver::TechniqueSolver() {
    Allocate(geometry_.N);
}

TechniqueSolver& TechniqueSolver::Shared() {
    static TechniqueSolver solver;
    return solver;
}

// The shape is checked before anything is stored, so a refused one leaves the earlier geometry in
// place. 9 = 3 x 3 passes, while 9 with 2 x 3 throws because the box would hold only 6 cells.
void TechniqueSolver::SetGeometry(int n, int rowSquare, int colSquare) {
    if (n < 1 || n > 16 || rowSquare < 1 || colSquare < 1 || rowSquare * colSquare != n) {
        throw SolverError("board shape " + std::to_string(n) + " = " + std::to_string(rowSquare) + " x " +
                          std::to_string(colSquare) + " is not supported");
    }
    geometry_ = BoardGeometry{n, rowSquare, colSquare};
    BuildUnitCells();
    Allocate(n);
}

void TechniqueSolver::Allocate(int n) {
    // Every container starts as if newly made, so a grading never depends on the last one.
    ClearUnits();
    for (int k = 0; k < n * n; ++k) {
        baseNotesSet[k] = 0;
        ownNotes[k].Clear();
        prefilledFlag[k] = 0;
    }
    toFillSet.Clear();
    U_SET.Clear();
    for (int d = 1; d <= n; ++d) U_SET.Add(d);
}

void TechniqueSolver::TraceIndent(int depth) const {
    if (!SHOW_RECORD) return;
    for (int i = 0; i < 2 * depth; ++i) std::fputc('-', stdout);
}

// Counts start as for a blank board, n * n cells open and n copies of each digit to place;
// LoadPuzzle then takes the givens off.
void TechniqueSolver::ResetState() {
    const int n = N();
    restCount = n * n;
    numCountDic.Clear();
    for (int k = 0; k < n * n; ++k) prefilledFlag[k] = 0;
    for (int d = 1; d <= n; ++d) numCountDic.Add(d, n);
    ResetUnits();
}

void TechniqueSolver::LoadPuzzle(std::span<int> grid) {
    const int n = N();
    if (static_cast<int>(grid.size()) != n * n) throw SolverError("board has " + std::to_string(grid.size()) + " cells");
    sudoku = grid.data();
    // Must come before the loop, which lowers restCount from its full value: 30 givens on a 9x9
    // board leave 81 - 30 = 51.
    ResetState();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int k = CellIndex(r, c);
            const int d = grid[k];
            if (d != 0) {
                if (d < 0 || d > n) throw SolverError("digit " + std::to_string(d) + " out of range");
                prefilledFlag[k] = 1;
                MarkPlaced(r, c, d);
                ClearCellNotes(r, c);
                --restCount;
            } else {
                toFillSet.Add(k);
            }
        }
    }
}

std::pair<int, int> TechniqueSolver::CountSingles() {
    // Placed cells have no candidates, so whole units can be read through their fixed cell
    // lists; only which cells are singles matters here, not the order they are found in.
    const int n = N();
    std::array<std::uint32_t, kMaxCells> masks;
    for (int k = 0; k < n * n; ++k) masks[k] = ownNotes[k].Mask();
    std::array<bool, kMaxCells> single{};
    int count = 0;
    std::uint32_t digits = 0;
    // A cell can be a single by its own candidates and again in its row, column or box, so the
    // flag keeps it from being counted twice. The digit is taken from the answer.
    auto add = [&](int k) {
        if (single[k]) return;
        single[k] = true;
        ++count;
        digits |= 1u << answer[k];
    };
    toFillSet.ForEach([&](int k) {
        // Clearing the lowest set bit leaves zero only when at most one candidate is present; the
        // second test rules out cells with none.
        if ((masks[k] & (masks[k] - 1)) == 0 && masks[k] != 0) add(k);
    });
    for (int kind = 0; kind < 3; ++kind) {
        for (int u = 0; u < n; ++u) {
            const auto& cells = unitCells_[kind][u];
            std::uint32_t once = 0, twice = 0;
            for (int i = 0; i < n; ++i) {
                const std::uint32_t m = masks[cells[i]];
                // twice has to be updated before once, or each digit would meet itself and look
                // repeated. Cells with {1,2}, {2,3} and {2,3} end with once = {1,2,3} and twice =
                // {2,3}, so 1 is the hidden digit.
                twice |= once & m;
                once |= m;
            }
            const std::uint32_t hidden = once & ~twice;
            // A unit adds a cell here only when exactly one digit has a single place in it; with
            // two or more such digits the unit is passed over.
            if (hidden == 0 || (hidden & (hidden - 1)) != 0) continue;
            for (int i = 0; i < n; ++i)
                if (masks[cells[i]] & hidden) {
                    add(cells[i]);
                    break;
                }
        }
    }
    return {count, std::popcount(digits)};
}

bool TechniqueSolver::ApplyNextTechnique(int from, int to, PuzzleEvaluation& evaluation) {
    const int digitsLeft = numCountDic.Count();
    if (to < from) return false;
    // Holes and digits left are read before a technique runs, so the recorded step describes the
    // board it started from.
    const int holes = toFillSet.Count();
    // Positions count from 1, hence the p - 1 when the sequence is indexed.
    from = std::max(from, 1);
    to = std::min(to, static_cast<int>(kTechniqueSequence.size()));
    // A failed technique changes no contents, so the singles before the successful one are
    // those at the start of the pass.
    std::pair<int, int> singles{-1, -1};
    for (int p = from; p <= to; ++p) {
        if (singles.first < 0) singles = CountSingles();
        const int id = kTechniqueSequence[p - 1];
        const int count = RunTechnique(id);
        if (count > 0) {
            maxMethodSeq = std::max(maxMethodSeq, p);
            evaluation.RecordStep(id, count, singles.first, holes, digitsLeft, singles.second);
            return true;
        }
    }
    return false;
}

PuzzleEvaluation TechniqueSolver::BeginEvaluation(std::span<int> grid, std::span<const int> answerGrid, bool showRecord) {
    const int cells = N() * N();
    if (static_cast<int>(answerGrid.size()) != cells) throw SolverError("answer has " + std::to_string(answerGrid.size()) + " cells");
    // The whole answer is checked before any state changes, since CountSingles later shifts a bit
    // by these digits.
    for (int d : answerGrid)
        if (d < 1 || d > N()) throw SolverError("answer digit " + std::to_string(d) + " out of range");
    maxMethodSeq = 0;
    SHOW_RECORD = showRecord;
    answer = answerGrid.data();
    LoadPuzzle(grid);
    // Needs the loaded puzzle, because the hole count comes from the empty cells LoadPuzzle
    // collected.
    PuzzleEvaluation evaluation(N(), toFillSet.Count());
    SolutionInfo.clear();
    return evaluation;
}

void TechniqueSolver::FinishEvaluation(PuzzleEvaluation& evaluation) {
    evaluation.SetSuccess(restCount == 0);
    const int cells = N() * N();
    const int stillEmpty = static_cast<int>(std::count(sudoku, sudoku + cells, 0));
    // Solved cells are the holes at the start less the zeros still in the caller's grid: 51 holes
    // with 4 zeros left gives 47.
    evaluation.SetCanSolveCount(evaluation.GetHoleCount() - stillEmpty);
    evaluation.AppendSolutionInfo(SolutionInfo);
}

PuzzleEvaluation TechniqueSolver::Evaluate(std::span<int> grid, std::span<const int> answerGrid, bool showRecord,
                                           int from, int to) {
    PuzzleEvaluation evaluation = BeginEvaluation(grid, answerGrid, showRecord);
    // Each pass stops at its first successful technique and the search starts over at the position
    // NextStartPosition gives; a pass without a step ends the grading.
    while (ApplyNextTechnique(NextStartPosition(from), to, evaluation)) {
    }
    FinishEvaluation(evaluation);
    return evaluation;
}

}  // namespace sudoku::baseline
