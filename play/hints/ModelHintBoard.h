#pragma once
// The hint flow's board over the game model alone: the current game's digits and answer,
// its notes kept in note sets and written into the saved entries, every change one undo step
// and saved at once, a won game finished. Headless play, the hint tests and the benchmarks
// use it; the play page answers with its own cells.
#include <functional>
#include <vector>

#include "play/hints/HintBoard.h"

namespace sudoku {

class SudokuGame;

class ModelHintBoard : public HintBoard {
public:
    // spendHint runs when a fill hint places an answer.
    explicit ModelHintBoard(std::function<void()> spendHint = nullptr);

    // Takes the notes of the current game from its saved entries.
    void Reload();
    void Select(int cell, bool shown = true);
    // Notes as the player would type them (for set-ups); one undo step.
    void SetNotes(int cell, const std::vector<int>& digits) { ReplaceNotes({{cell, digits}}); }

    int Size() const override;
    int Digit(int cell) const override;
    int Answer(int cell) const override;
    bool IsGiven(int cell) const override;
    DigitSet& Notes(int cell) override;
    int SelectedCell() const override;
    bool SelectionShown() const override { return shown_; }

    bool PlaceDigit(int cell, int digit) override;
    bool FillAnswerByHint(int cell) override;
    void EraseCell(int cell) override;
    void ReplaceNotes(const std::vector<std::pair<int, std::vector<int>>>& cells) override;

private:
    SudokuGame* Playable(int cell) const;
    bool Enter(int cell, int digit, bool asGiven);
    void WriteNotes(SudokuGame& game, int cell);
    void AfterChange(SudokuGame& game);

    std::function<void()> spendHint_;
    std::vector<DigitSet> notes_;
    DigitSet none_;
    bool shown_ = true;
};

}  // namespace sudoku
