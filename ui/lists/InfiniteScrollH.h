#pragma once
// Endless horizontal list: the columns of InfiniteScroll laid left to right. Its gap counts
// when it works out how many views the window needs, and scrolling to a column by index stops
// at the last full page, so the window never shows empty space after the last column.
#include "ui/lists/EndlessList.h"

namespace sudoku {

class InfiniteScrollH : public runtime::Cloneable<InfiniteScrollH, EndlessList> {
public:
    static constexpr float kGlideSpeed = 6000.0f;  // units per second of an animated move

    InfiniteScrollH() : Cloneable(ListAxis::Horizontal, kGlideSpeed, 1080.0f) {}

    void Init(int count, float layerWidth, FillCallback setLayerInfo, runtime::GameObject* templ = nullptr,
              float padding = 0.0f, float paddingLeft = 0.0f, int startIndex = 0);

    float viewWidth() const { return viewSize_; }

protected:
    int NeededViews() const override;
    float IndexTarget(int index) const override;
};

}  // namespace sudoku
