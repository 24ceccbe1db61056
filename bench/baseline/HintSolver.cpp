// Frozen copy of the technique solvers before the grader's speed-up, kept only so the solver
// benchmark and tests run the old and the new code side by side; the game never links it.
#include "bench/baseline/HintSolver.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <string>

namespace sudoku::baseline {

HintSolver::HintSolver() {
    Allocate();
}

HintSolver& HintSolver::Shared() {
    static HintSolver solver;
    return solver;
}

void HintSolver::Allocate() {
    ClearUnits();
    baseNotesSet.fill(0);
    prefilledFlag.fill(0);
    toFillSet.Clear();
    sudoku = liveBoard_.data();
    answer = liveAnswer_.data();
}

bool HintSolver::BindBoard(const HintBoardSource& game, std::span<DigitSet* const> noteSets) {
    if (noteSets.size() != 81 || std::any_of(noteSets.begin(), noteSets.end(), [](DigitSet* s) { return s == nullptr; })) {
        runtime::logError("hint solver: a 9x9 board needs 81 note sets, got {}", noteSets.size());
        return false;
    }
    CurGame = &game;
    for (int k = 0; k < 81; ++k) boundNotes[k] = noteSets[k];
    return true;
}

void HintSolver::ResetState() {
    prefilledFlag.fill(0);
    ResetUnits();
}

void HintSolver::LoadPuzzle() {
    if (!CurGame) throw SolverError("hint solver has no board bound");
    for (int k = 0; k < 81; ++k) {
        liveBoard_[k] = CurGame->ShownDigit(k);
        liveAnswer_[k] = CurGame->AnswerDigit(k);
        // The searches index by digit, so a board they cannot read is refused whole.
        if (liveBoard_[k] < 0 || liveBoard_[k] > 9 || liveAnswer_[k] < 1 || liveAnswer_[k] > 9 ||
            (boundNotes[k]->Mask() & ~0x3FEu) != 0) {
            throw SolverError("hint solver: cell " + std::to_string(k) + " holds a digit or note outside 1..9");
        }
    }
    ResetState();
    for (int k = 0; k < 81; ++k) {
        prefilledFlag[k] = CurGame->IsGiven(k) ? 1 : 0;
        const int shown = liveBoard_[k];
        // A wrong digit counts as an empty cell for the bookkeeping, while the board shows it.
        if (shown != 0 && shown == liveAnswer_[k]) MarkPlaced(RowOf(k), ColOf(k), shown);
        else toFillSet.Add(k);
    }
}

bool HintSolver::ApplyNextTechnique(int from, int to) {
    from = std::max(from, 1);
    to = std::min(to, static_cast<int>(kTechniqueSequence.size()));
    for (int p = from; p <= to; ++p)
        if (RunTechnique(kTechniqueSequence[p - 1]) > 0) return true;
    return false;
}

bool HintSolver::FindHint(int from, int to, std::shared_ptr<HintOperation>& hint) {
    LoadPuzzle();
    if (!ApplyNextTechnique(from, to)) return false;
    hint = hintOperate;
    return true;
}

}  // namespace sudoku::baseline
