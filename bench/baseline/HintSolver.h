#pragma once
// Frozen copy of the technique solvers before the grader's speed-up, kept only so the solver
// benchmark and tests run the old and the new code side by side; the game never links it.
// Finds the next hint on the live 9x9 board. Its working candidates are the player's own
// note sets, bound once per game; it runs the same technique searches as the grading
// solver, changes nothing on the board and returns a hint record.
#include "bench/baseline/TechniqueCore.h"
#include "engine/solver/HintSolver.h"

#include <array>
#include <memory>
#include <span>

namespace sudoku::baseline {

// The game's board reader is shared with the current hint solver.
using sudoku::HintBoardSource;

class HintSolver : public TechniqueCore<true> {
public:
    HintSolver();

    // The game's hint solver.
    static HintSolver& Shared();

    void Allocate();

    // Binds the game and the note sets shown in its 81 cells (row-major). Both must outlive
    // the binding. A list that is not 81 cells long is refused with a logged error and the
    // earlier binding stays.
    bool BindBoard(const HintBoardSource& game, std::span<DigitSet* const> noteSets);
    bool IsBound() const { return CurGame != nullptr; }

    // Searches sequence positions from..to on the board as it is now; on success hint is the
    // new record. On failure hint is left as it was.
    bool FindHint(int from, int to, std::shared_ptr<HintOperation>& hint);

    // One pass over positions from..to (after LoadPuzzle); true when a technique found a step.
    bool ApplyNextTechnique(int from, int to);

    void ResetState();
    // Rebuilds the bookkeeping from the live board.
    void LoadPuzzle();

    const std::shared_ptr<HintOperation>& LastHint() const { return hintOperate; }
    int PrefilledFlag(int cell) const { return prefilledFlag[cell]; }

private:
    const HintBoardSource* CurGame = nullptr;
    std::array<int, 81> liveBoard_{};
    std::array<int, 81> liveAnswer_{};
};

}  // namespace sudoku::baseline
