#pragma once
// The theme panel: three theme buttons and, when opened from the play page, a row of three
// digit sizes for the board. A choice applies at once to every panel on show.
#include "play/services/CellFontSize.h"
#include "runtime/core/Vector.h"
#include "ui/framework/BaseThrowawayUI.h"

namespace sudoku {

struct UIThemeParam {
    runtime::Vec3 btnPos;           // world position the panel's top edge opens at
    bool showFontChangeUI = false;  // the play page shows the digit-size row
};

// One digit-size button: marked while it is the board's size.
class CtrCellFontSize : public runtime::Component {
public:
    void Init(CellFontSize size) { size_ = size; }
    CellFontSize Size() const { return size_; }
    void SetMark(bool on);
    bool Marked() const { return marked_; }
    void SetTheme(ThemeId theme);

private:
    CellFontSize size_ = CellFontSize::Medium;
    bool marked_ = false;
};

class UITheme : public BaseThrowawayUI {
public:
    static constexpr float kShowTime = 0.15f;
    static constexpr float kRowHeight = 402.0f;
    static constexpr float kNoRowHeight = 222.0f;
    static constexpr float kScreenMargin = 20.0f;
    // Where the panel opens when asked for `at`: centred on the screen, at that height (within it).
    static runtime::Vec3 KeepOnScreen(runtime::Vec3 at, runtime::GameObject& tree);

    std::string GetTemplatePath() override { return "UI/UITheme"; }
    runtime::Image* FindBgImage() override;
    float SHOW_TIME() const override { return kShowTime; }
    float HIDE_TIME() const override { return kShowTime; }
    runtime::GameObject* GetBubbleMask() override;
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    void PlayTransition(bool show, UIAction complete) override;

    void SelectTheme(runtime::GameObject* button, ThemeId theme);
    void SelectFontSize(CtrCellFontSize* button, CellFontSize size);
    void ShowFontSizeRow(bool show);

    runtime::GameObject* dayBtn() const { return dayBtn_.get(); }
    runtime::GameObject* eyeBtn() const { return eyeBtn_.get(); }
    runtime::GameObject* nightBtn() const { return nightBtn_.get(); }
    runtime::GameObject* selectedCircle() const { return selectedCircle_.get(); }
    CtrCellFontSize* curCellFontCtr() const { return curCellFontCtr_.get(); }
    int themeAnimations() const { return themeAnimations_; }

private:
    runtime::GameObject* buttonFor(ThemeId theme) const;
    CtrCellFontSize* sizeButtonFor(int size) const;

    runtime::Handle<runtime::GameObject> dayBtn_, eyeBtn_, nightBtn_, fontChangeBG_, selectedCircle_;
    runtime::Handle<CtrCellFontSize> samllBtn_, mediumBtn_, largeBtn_, curCellFontCtr_;
    runtime::Vec3 StartPos;
    int themeAnimations_ = 0;
};

}  // namespace sudoku
