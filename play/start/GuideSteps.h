#pragma once
// The guided steps of the tutorial game on the play page. The board starts empty; each step
// fills one row, column or box but for one cell and waits for the player to tap that cell or
// give it its digit, with a dark mask over the rest of the board, a pointing hand and a text.
// After the fifth step the Start button reveals the puzzle's givens and the player finishes it
// alone, with mistakes counted again. The overlay lives on the play page's panel.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/routine/Routine.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

class CtrBlock;
class PageCorePlay;

class GuideSteps : public runtime::Component {
public:
    static constexpr const char* TemplatePath = "UI/GuideUI";
    // Seconds over which a cell filled by the guide fades in, during the steps and at Start.
    static constexpr float NUMBER_SHOWTIME_GUIDE = 0.5f;
    static constexpr float NUMBER_SHOWTIME_GUIDE_START = 1.0f;
    enum UnitKind { RowUnit = 0, ColumnUnit = 1, BoxUnit = 2 };

    // Puts the overlay on the page and starts step 1 once the page has settled. preQus holds the
    // tutorial puzzle's givens, one character per cell. False (logged) without the overlay.
    // Begin is Prepare and BoardReady at once, for a board that is already laid out.
    bool Begin(PageCorePlay& page, std::string preQus);
    // Before the tutorial game is shown: the overlay on, the page's bars off, the tutorial's
    // settings, no tips.
    bool Prepare(PageCorePlay& page, std::string preQus);
    // Once its board is laid out: the mask over it, no selection, the pad away, and step 1 after
    // half the page's slide.
    void BoardReady();
    // -1 before the guide starts, 1 to 5 during the steps, 6 once the player plays alone.
    int Step() const { return step_; }
    // The Start button after step 5.
    void OnGuideStartClick();
    // Undoes what the guide changed on the page.
    void EndGuide();
    // The current step's text again (a language change).
    void RefreshText();
    runtime::GameObject* Overlay() const { return overlay_.get(); }
    // A digit entered in the tutorial puzzle after Start: when it clashes with a digit of the
    // cell's row, column or box, a tip at the cell says where; nothing for the right digit.
    void ShowClashTip(CtrBlock& cell, int digit);
    // Another cell of the unit (kind, 0-based unit index) than cellIndex holds digit.
    bool UnitHasNumber(int kind, int unitIndex, int cellIndex, int digit) const;
    static constexpr float CLASH_TIP_TIME = 1.2f;
    void onDestroy() override;

private:
    void StartGuideStep1();
    void GuideStep2();
    void GuideStep3();
    void GuideStep4();
    void GuideStep5();
    // Cells of a unit (kind, number 1..9) in board order.
    std::vector<CtrBlock*> UnitCells(int kind, int number) const;
    void GuideTapCell(int kind, int number, int position, std::function<void()> onClick);
    int GuideFillCell(int kind, int number, int position, std::function<void()> onFilled, bool showFrame);
    void RevealCellSilently(CtrBlock& cell, float seconds);
    void SetGuideText(int step);
    void ApplyGuideMaskColor();
    void ShowGuideFrame(CtrBlock& first, CtrBlock& last);
    void MoveGuideHand(runtime::GameObject& target);
    // The dark mask covers the board but for the hole (in overlay space); none covers all.
    void PlaceMask(const runtime::Rect* hole);
    runtime::Rect LocalBounds(runtime::GameObject& o) const;
    runtime::GameObject* Part(const char* path) const;
    static runtime::Routine StartRoutine(GuideSteps* self, float seconds);

    runtime::Handle<runtime::GameObject> overlay_;
    runtime::Handle<PageCorePlay> page_;
    std::string preQus_;
    int step_ = -1;
    bool ended_ = false;
    std::vector<CtrBlock*> toRevertEventList;
};

}  // namespace sudoku
