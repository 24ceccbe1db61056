#pragma once
// Grades a puzzle the way a person solves it: loads the givens, applies the first technique
// in sequence that makes a step, again and again, and records which techniques were needed.
// Works for 6x6, 9x9 and 16x16 boards. One object holds one run's state; the game shares
// one (Shared()), tools make one per thread.
#include "engine/puzzle/PuzzleEvaluation.h"
#include "engine/solver/TechniqueCore.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace sudoku {

class TechniqueSolver : public TechniqueCore<false> {
public:
    TechniqueSolver();

    // The game's solver.
    static TechniqueSolver& Shared();

    // Sets the board shape and gives the solver fresh containers for it.
    void SetGeometry(int n, int rowSquare, int colSquare);
    void SetGeometry(const BoardGeometry& geometry) { SetGeometry(geometry.N, geometry.ROW_SQUARE, geometry.COL_SQUARE); }
    const BoardGeometry& Geometry() const { return geometry_; }
    void Allocate(int n);

    // Grades sudoku (N x N row-major, 0 = empty; filled in place) against answer, trying the
    // techniques at sequence positions from..to. The geometry must be set first. Throws
    // SolverError when the givens disagree with each other.
    PuzzleEvaluation Evaluate(std::span<int> sudoku, std::span<const int> answer, bool showRecord, int from, int to);

    // Evaluate in three parts, for callers that watch every step: load and create the
    // evaluation, then ApplyNextTechnique(NextStartPosition(from), to, ...) until it fails,
    // then finish.
    PuzzleEvaluation BeginEvaluation(std::span<int> sudoku, std::span<const int> answer, bool showRecord);
    int NextStartPosition(int from) const { return maxMethodSeq < 12 ? from : 9; }
    void FinishEvaluation(PuzzleEvaluation& evaluation);

    // One pass over positions from..to; true when a technique made a step.
    bool ApplyNextTechnique(int from, int to, PuzzleEvaluation& evaluation);
    // (single cells, distinct answer digits of those cells).
    std::pair<int, int> CountSingles();

    void ResetState();
    void LoadPuzzle(std::span<int> grid);
    // Sets the answer the placement techniques write; for tests and tools that drive single
    // techniques after LoadPuzzle.
    void SetAnswer(std::span<const int> answerGrid) { answer = answerGrid.data(); }

    // The lines of the techniques run since the last BeginEvaluation; FinishEvaluation hands
    // them over to the evaluation.
    const std::vector<std::string>& GetSolutionInfo() const { return SolutionInfo; }
    void SetSolutionInfo(std::vector<std::string> lines) { SolutionInfo = std::move(lines); }
    int RestCount() const { return restCount; }
    int MaxMethodSeq() const { return maxMethodSeq; }
    const DigitMap& NumCountDic() const { return numCountDic; }
    int PrefilledFlag(int cell) const { return prefilledFlag[cell]; }
    // Working candidates of a cell, for tests that set up pencil-mark positions.
    DigitSet& MutableAdvancedNotes(int cell) {
        notesEditedOutside_ = true;
        return ownNotes[cell];
    }
    void TraceIndent(int depth) const;
    void SetShowRecord(bool on) { SHOW_RECORD = on; }
    // Whether grading writes the solution lines (on by default); callers that never read
    // them turn them off and save formatting a line per step.
    void SetKeepSolutionLines(bool keep) { keepLines_ = keep; }
    using TechniqueCore::FillCell;

private:
    bool notesEditedOutside_ = false;
};

}  // namespace sudoku
