#pragma once
// A row of labelled tabs over a carousel: the tabs are the carousel's page toggles, an
// indicator bar slides under the current page's tab (and follows the finger while the
// carousel is dragged), and the row scrolls itself when it holds too many tabs to show. A tab
// that an edge of the strip cuts is drawn faint, so a cut-off name reads as "more this way".
#include "ui/lists/CarouselFigure.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {

class CarouseFigureAddTabs : public runtime::Cloneable<CarouseFigureAddTabs> {
public:
    // Parts, set by the owner before Init.
    runtime::Handle<runtime::ScrollRect> tabScroll;
    runtime::Handle<runtime::GameObject> tabContent;
    runtime::Handle<runtime::GridLayoutGroup> toogleTabGroup;
    runtime::Handle<runtime::GameObject> tabIndicator;

    void Init(CarouselFigure* cf);
    void ApplyTheme(ThemeId theme);

    // Centre of tab i along the row, and the row's width.
    float TabCentre(int i) const;
    float RowWidth() const;
    // Where a snap to page i takes the row and the indicator.
    runtime::Vec2 RowTarget(int page) const;
    runtime::Vec2 IndicatorTarget(int page) const;
    int CurrentPage() const { return cf_ ? cf_->CurPosIndex() : 0; }
    int TableCount() const { return tableCount_; }

    void remapReferences(const runtime::CloneMap& map) override;

    // Whether a faint, cut tab shows at the left or right edge (tabs lie beyond it), and the
    // share of its opacity a tab's label keeps (1 when it shows whole).
    bool FadesLeft() const;
    bool FadesRight() const;
    float EdgeFactor(int tab) const;

protected:
    void onDestroy() override;
    void lateUpdate() override;

private:
    void ColorLabel(int tab, bool selected, ThemeId theme);
    void OnValueChanged(runtime::Vec2 normalized);
    void OnMoveToIndex(int page, float duration);
    void unsubscribe();
    void UpdateFades();

    runtime::Handle<CarouselFigure> cf_;
    float showTableContentWidth_ = 0.0f;
    int tableCount_ = 0;
    int defaultTabIndex_ = 0;
    runtime::Vec2 tabContentV2_, indicatorV2_, indicatorOffset_, indicatorBase_;
    float rate_ = 1.0f;
    float baseRate_ = 0.0f;
    int valueId_ = -1, changedId_ = -1, beginId_ = -1, moveId_ = -1;
    ThemeId theme_{};
    bool themed_ = false;

};

}  // namespace sudoku
