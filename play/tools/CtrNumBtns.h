#pragma once
// The number pad: one button per digit, shown or hidden, with no count (a count of the digits
// still needed would tell a player without answer check whether an entry is right). A tap puts the digit (or, in note mode, the note) into the selected cell; with the
// number-first setting on, holding a button for a quarter of a second chooses its digit, and
// the player then taps cells to place it.
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Color.h"
#include "runtime/routine/Routine.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
struct PointerEventData;
class GameObject;
class Text;
class Image;
}  // namespace runtime

namespace sudoku {

class PageCorePlay;
class CtrNumBtns;
enum class NumBtnsGroupState;

// The bar over a held pad button that shrinks until its digit is chosen first.
class CtrNumberFirstEffect : public runtime::Component {
public:
    void Init();
    void ResetForShow(runtime::GameObject& button, int digit, runtime::Color colour);
    // 0 is the full bar, 1 the shortest.
    void SetRate(float rate);
    void Show(bool on);

private:
    float MIN_W = 8, MIN_H = 8, MAX_W = 140;
    runtime::Handle<runtime::GameObject> line;
    runtime::Handle<runtime::Text> numText;
    bool inited = false;
};

class CtrNumBtn : public runtime::Component {
public:
    // A press shows the hold bar after HOLDDOWN_BOOT_TIME; the bar shrinks over HOLDDOWN_TIME,
    // and at their sum the digit is chosen first. A shorter press is a tap.
    static constexpr float HOLDDOWN_BOOT_TIME = 0.1f;
    static constexpr float HOLDDOWN_TIME = 0.15f;
    static constexpr float SHORT_TAP = HOLDDOWN_BOOT_TIME + HOLDDOWN_TIME;
    // Digit font size, the same in every look, so choosing a digit first never moves a label.
    static constexpr int Normal_SIZE = 100;
    static constexpr int First_SIZE = Normal_SIZE;
    // Digit alpha of the buttons not chosen in number-first mode.
    static constexpr float FIRST_GRAY_ALPHA = 0.3f;

    void InitUI(PageCorePlay& page, int num);
    int Num() const { return num_; }
    void Show(bool on);
    bool Shown() const;
    void SetLook(NumBtnsGroupState state, bool chosen, ThemeId theme);
    // The tutorial's looks: the button it points at takes touches in full colour on a clear
    // ground; the others are faint and take none.
    static constexpr float DIMMED_ALPHA = 0.4f;
    void SetGuide();
    void SetDimmed();
    void PassDragsTo(CtrNumBtns* pad);
    bool draging = false;
    void update() override;

private:
    void HandleClick();
    void SelectAsFirstNum();
    void ForwardDrag(runtime::PointerEventData& data, int phase);
    // The pad outlives its buttons.
    CtrNumBtns* pad_ = nullptr;

    PageCorePlay* page_ = nullptr;
    int num_ = 0;
    bool down_ = false;
    // The press came while the pad's pages slid, and its tap has not been taken yet.
    bool pressedWhileTurning_ = false;
    bool selected_ = false;
    bool effectState = false;
    float total = 0;
    runtime::Handle<runtime::Text> text_;
    runtime::Handle<runtime::Image> bg_;
};

class CtrNumBtns : public runtime::Component {
public:
    void Init(PageCorePlay& page, int digits, runtime::GameObject* buttonTemplate);
    void SetNumBtnsGroupState(NumBtnsGroupState state, int firstNum, ThemeId theme);
    void ShowAllNums();
    CtrNumBtn* Button(int digit) const;
    // The 16-digit pad turns back to its first page at once.
    void ResetNumbtnsPos();
    // The tutorial raises the pad this far above its own place while it points at a digit.
    static constexpr float GUIDE_RAISE = 164.0f;
    void SetGuidePos();
    void SetNormalPos();
    // Only the button of the digit takes touches; QuitGuide gives every button its touches back.
    void SetGuide(int digit);
    void QuitGuide();
    // Present in the layout but drawn at scale 0 while off.
    void SetScaleVisible(bool on);
    int Page() const { return page_; }
    // The pages are sliding from one to the other.
    bool Turning() const { return static_cast<bool>(move_); }
    void MoveToPage(int page, float seconds);
    void PageBeginDrag(const runtime::PointerEventData& data);
    void PageDrag(const runtime::PointerEventData& data);
    void PageEndDrag(const runtime::PointerEventData& data);
    static constexpr float PAGE_MOVE_TIME = 0.3f;
    // Shows the player once that the pad turns: its pages slide over and back a while.
    void StartMove();
    void StopMove();
    bool SwipeHintRunning() const { return static_cast<bool>(cor); }
    const std::vector<CtrNumBtn*>& Buttons() const { return buttons_; }
    // Whether a page (0 or 1) still shows a digit.
    bool PageHasDigit(int page) const;
    // Turns away from a page left without digits when the other page still has some.
    void KeepDigitsInSight();

private:
    std::vector<CtrNumBtn*> buttons_;
    runtime::Vec3 normalLocalPos{};
    bool paged_ = false;
    int page_ = 0;
    float pageWidth_ = 0, dragStartLocal_ = 0, dragStartX_ = 0;
    runtime::Handle<runtime::GameObject> content_, viewport_;
    runtime::RoutineHandle move_;
    runtime::RoutineHandle cor;
    static runtime::Routine SwipeHintRoutine(CtrNumBtns* self);
    std::vector<runtime::Handle<runtime::Image>> dots_;
    ThemeId theme_ = ThemeId::Day;
    void PaintDots();
    int PageToShow(int page) const;
};

}  // namespace sudoku
