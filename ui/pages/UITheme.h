#pragma once
#include "ui/theme/ThemeColors.h"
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

// One digit-size button: marked while it is the board's size. Selected, its background takes
// the theme's accent and its text the background colour; otherwise the other way round.
class CtrCellFontSize : public runtime::Component {
public:
    static inline const ThemeColorArray bgSelected{"#2b7eee", "#3a6fc3", "#635b47"};
    static inline const ThemeColorArray numSelected{"#ffffff", "#292033", "#f3e2b6"};
    static const ThemeColorArray& bgUnSelected();
    static const ThemeColorArray& numUnSelected() { return bgSelected; }

    void Init(CellFontSize size);
    CellFontSize Size() const { return size_; }
    void SetUISelected(bool on);
    void ApplyTheme(ThemeId theme);
    bool selected() const { return selected_; }
    // The marker and the selected look together.
    void SetMark(bool on) { SetUISelected(on); }
    bool Marked() const { return selected_; }
    void SetTheme(ThemeId theme) { ApplyTheme(theme); }

private:
    CellFontSize size_ = CellFontSize::Medium;
    bool selected_ = false;
    ThemeId theme_ = ThemeId::Day;
};

class UITheme : public BaseThrowawayUI {
public:
    static constexpr float kShowTime = 0.15f;
    static constexpr float kRowHeight = 370.0f;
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
