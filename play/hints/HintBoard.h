#pragma once
// What the hint flow needs of the board it explains: the cells as the player sees them and
// the few changes a hint makes. The play page answers with its cells; ModelHintBoard answers
// with the game model alone, for headless play and measurements.
#include <vector>

#include "engine/solver/SlotSet.h"

namespace sudoku {

class HintBoard {
public:
    virtual ~HintBoard() = default;

    // Side of the board: 6, 9 or 16. Cells are numbered row by row.
    virtual int Size() const = 0;
    // The digit the cell shows (given, right or wrong), 0 when empty.
    virtual int Digit(int cell) const = 0;
    virtual int Answer(int cell) const = 0;
    virtual bool IsGiven(int cell) const = 0;
    // The cell's live note set; the hint solver reads these very sets, so their order of
    // insertion is the one the player made.
    virtual DigitSet& Notes(int cell) = 0;
    // The selected cell, or -1; and whether the selection is shown.
    virtual int SelectedCell() const = 0;
    virtual bool SelectionShown() const = 0;

    // The digit as the player's own entry, the cell selected (one undo step).
    virtual bool PlaceDigit(int cell, int digit) = 0;
    // The answer as a given, as the fill tools place it; spends one hint when it succeeds.
    virtual bool FillAnswerByHint(int cell) = 0;
    // The cell emptied (one undo step).
    virtual void EraseCell(int cell) = 0;
    // New note sets for several empty cells, as one undo step.
    virtual void ReplaceNotes(const std::vector<std::pair<int, std::vector<int>>>& cells) = 0;

    bool IsRight(int cell) const { return !IsGiven(cell) && Digit(cell) != 0 && Digit(cell) == Answer(cell); }
};

}  // namespace sudoku
