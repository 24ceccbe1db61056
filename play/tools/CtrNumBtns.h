#pragma once
// The number pad: one button per digit with the count of that digit the board still needs.
// A tap puts the digit (or, in note mode, the note) into the selected cell; with the
// number-first setting on, holding a button for a quarter of a second chooses its digit, and
// the player then taps cells to place it.
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
class Text;
class Image;
}  // namespace runtime

namespace sudoku {

class PageCorePlay;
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
    static constexpr float HOLD_START = 0.1f;
    static constexpr float HOLD_LENGTH = 0.15f;
    static constexpr float SHORT_TAP = 0.25f;

    void InitUI(PageCorePlay& page, int num);
    int Num() const { return num_; }
    void Show(bool on);
    bool Shown() const;
    void SetRest(int rest);
    void SetLook(NumBtnsGroupState state, bool chosen, ThemeId theme);
    void update() override;

private:
    void HandleClick();
    void SelectAsFirstNum();

    PageCorePlay* page_ = nullptr;
    int num_ = 0;
    bool down_ = false;
    bool selected_ = false;
    bool effectState = false;
    float total = 0;
    runtime::Handle<runtime::Text> text_, rest_;
    runtime::Handle<runtime::Image> bg_;
};

class CtrNumBtns : public runtime::Component {
public:
    void Init(PageCorePlay& page, int digits, runtime::GameObject* buttonTemplate);
    void SetNumBtnsGroupState(NumBtnsGroupState state, int firstNum, ThemeId theme);
    void ShowAllNums();
    void RefreshRest(const std::vector<int>& rest);
    CtrNumBtn* Button(int digit) const;
    const std::vector<CtrNumBtn*>& Buttons() const { return buttons_; }

private:
    std::vector<CtrNumBtn*> buttons_;
};

}  // namespace sudoku
