#pragma once
// Hints on the play page: the page's cells as the hint flow's board, and the board's side of a
// hint display (dim layer and panel, unit frames and masks, the cell to fill blinking its answer,
// reference digits with the ripple over the cells they rule out, supporting and removable notes
// in their colours). Closing the panel restores the board, then applies the step.
#include <memory>
#include <vector>

#include "play/hints/HintBoard.h"
#include "play/hints/HintDisplay.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"
#include "runtime/routine/Routine.h"

namespace sudoku {

class CtrBlock;
class CtrHintKuang;
class CtrHintMask;
class CtrHintPanel;
class HintFlow;
class PageCorePlay;

// The flow's board over the page's cells. Note sets follow the cells' notes; a set keeps the
// order in which its notes came, new ones after the old.
class PageHintBoard : public HintBoard {
public:
    explicit PageHintBoard(PageCorePlay& page) : page_(page) {}
    // Brings the note sets up to the cells' notes (before each search).
    void SyncNotes();

    int Size() const override;
    int Digit(int cell) const override;
    int Answer(int cell) const override;
    bool IsGiven(int cell) const override;
    DigitSet& Notes(int cell) override;
    int SelectedCell() const override;
    bool SelectionShown() const override;

    bool PlaceDigit(int cell, int digit) override;
    bool FillAnswerByHint(int cell) override;
    void EraseCell(int cell) override;
    void ReplaceNotes(const std::vector<std::pair<int, std::vector<int>>>& cells) override;

private:
    CtrBlock* Playable(int cell) const;
    PageCorePlay& page_;
    std::vector<DigitSet> notes_ = std::vector<DigitSet>(256);
    DigitSet none_;
};

// Lives on the page's hint panel; one per page.
class CtrBoardHint : public runtime::Component {
public:
    static constexpr int MASK_COUNT = 6;
    static constexpr int FRAME_COUNT = 2;
    static constexpr float FADE_TIME = 0.3f;

    // The page's hint handler, made with its panel on first use; null without the panel template.
    static CtrBoardHint* For(PageCorePlay& page);

    void OnHintBtnClick();
    // The OK button or the dim layer.
    void EndHintDisplay();

    HintFlow& Flow() { return *flow_; }
    CtrHintPanel* Panel() const { return panel_.get(); }
    PageHintBoard& Board() { return *board_; }
    bool Showing() const;

private:
    void Init(PageCorePlay& page, CtrHintPanel& panel);
    void BeginHintDisplay();
    void Draw(const HintDisplay& d);
    void ShowShape(bool frame, const HintSpan& span);
    void Tint(int cell, runtime::Color colour);
    void TintDigit(int cell, runtime::Color colour);
    void RestoreBoard();
    // The dim layer drawn around the masked spans, so they show undimmed.
    void CutDimLayer();
    void UncutDimLayer();
    static runtime::Routine FadeTints(CtrBoardHint* self);
    static runtime::Routine BlinkAnswer(CtrBoardHint* self, int cell, int digit);
    static runtime::Routine CoverRipple(CtrBoardHint* self, int row, int col, std::vector<int> cells);

    PageCorePlay* page_ = nullptr;
    runtime::Handle<CtrHintPanel> panel_;
    std::unique_ptr<PageHintBoard> board_;
    std::unique_ptr<HintFlow> flow_;
    std::vector<runtime::Handle<CtrHintMask>> masks_;
    std::vector<runtime::Handle<CtrHintKuang>> frames_;
    int maskIndex_ = 0, frameIndex_ = 0;
    bool preShowCurCtrBlock_ = true;
    bool escapeBlockedBefore_ = false;
    std::vector<int> chaCells_;  // cells whose cover mark was shown
    int toFillBlock_ = -1;
    struct Tinted {
        int cell;
        runtime::Color from, to;
    };
    std::vector<Tinted> tints_, digitTints_;
    std::vector<runtime::RoutineHandle> hintCorList;
    std::vector<runtime::Handle<runtime::GameObject>> dimPieces_;
    runtime::Color dimColour_;
    bool dimCut_ = false;
};

// Hands the play page's hint button to the hint flow.
void WireBoardHints();

}  // namespace sudoku
