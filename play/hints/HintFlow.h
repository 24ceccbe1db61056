#pragma once
// The hint button's flow: which of the three kinds of help a press gives, what the board
// shows for it, and what closing the display does.
//   - a technique hint: the next logical step on the 9x9 board, explained; closing places
//     the digit or removes the notes;
//   - "Smart Notes": the board holds wrong digits or wrong or missing notes and no step needs
//     no notes; the faulty cells are marked and closing clears the digits and repairs notes;
//   - a fill hint: the selected cell takes its answer at once.
// Technique hints need the mistake limit and the hint setting on and a 9x9 board; otherwise
// every hint is a fill hint. A technique or notes hint is paid when it is shown; closing its
// display is the only way out and always applies it.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/solver/HintOperation.h"
#include "play/hints/HintBoard.h"
#include "play/hints/HintDisplay.h"

namespace sudoku {

class HintSolver;

// The seams of the flow to the rest of the game. Unset members fall back to the settings
// (mistake limit, hint setting) or to doing nothing.
struct HintServices {
    std::function<bool()> canUseHint;             // VIP or a hint left
    std::function<void()> useHint;                // spend one hint
    std::function<void()> openPurchase;           // the tool-purchase pop-up for hints
    std::function<void()> stopCompletionEffects;  // a running row/column/box flash ends
    std::function<void()> countFillHint;          // the game's record counts a fill hint
    std::function<bool()> mistakeLimit;
    std::function<bool()> hintSetting;
};

class HintFlow {
public:
    HintFlow(HintBoard& board, HintServices services);
    ~HintFlow();
    HintFlow(const HintFlow&) = delete;
    HintFlow& operator=(const HintFlow&) = delete;

    // The hint button. While a display is open the press is ignored (the dim layer takes
    // every touch then) and the open display is returned.
    const HintDisplay& OnHintBtnClick();
    // The OK button or a touch on the dim layer: the display closes and its step is applied
    // once. False when no display was open.
    bool EndHintDisplay();

    bool Showing() const { return showing_; }
    const HintDisplay& Display() const { return display_; }
    // The record of the technique hint shown last (null for the other kinds).
    const std::shared_ptr<HintOperation>& Step() const { return step_; }

    bool UseTechniqueHints() const;
    // Fills the three lists below; true when all three are empty.
    bool CheckNotesForHint();

    std::vector<int> toClearNumList;                // cells holding a wrong digit
    std::map<int, std::vector<int>> conflictDic;    // cell -> its notes that clash with a peer
    std::vector<int> toReFastNote;                  // empty cells whose notes miss the answer

private:
    bool FindStep(int from, int to);
    void ShowTechnique();
    void ShowSmartNotesHint();
    void GiveFillHint();
    void Present(const HintOperation& step);

    // Marking, in the board's words.
    std::vector<int> UnitCells(int kind, int index) const;
    std::vector<int> Frame(int kind, int index);
    std::vector<int> Mask(int kind, int index);
    void FrameBoard();
    void FillCell(int r, int c, int methodID, int digit);
    void ReferenceDigit(const std::vector<int>& cells, int digit);
    void ReferenceNotes(const std::vector<int>& cells, const std::vector<int>& digits);
    std::vector<int> RemovableNotes(const std::vector<int>& cells, const std::vector<int>& digits);
    void RemoveNotesAction(std::vector<int> cells, std::vector<int> digits);
    void ClearWrongNumbersAction();
    // Every empty cell gets fresh notes when they miss its answer, else loses the notes
    // that a right or given peer rules out; one undo step.
    void FillAllNotes();
    std::vector<int> RightPeerDigits(int cell) const;

    HintBoard& board_;
    HintServices services_;
    std::unique_ptr<HintSolver> solver_;
    struct Source;
    std::unique_ptr<Source> source_;
    bool bound_ = false;

    HintDisplay display_;
    std::shared_ptr<HintOperation> step_;
    std::function<void()> OnHintOkBtnClick;
    bool showing_ = false;
};

}  // namespace sudoku
