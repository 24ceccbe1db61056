#pragma once
// Endless vertical list: as many row views as fit the window plus two, built from one template
// and moved from one end of the list to the other as the user scrolls; the owner's fill
// callback redraws a view for its new row. It sits on the object of a ScrollRect and drives
// that scroll view's content panel ("Viewport/Content"). When its window grows taller it makes
// the extra views at once.
#include "ui/lists/EndlessList.h"

namespace sudoku {

class InfiniteScroll : public runtime::Cloneable<InfiniteScroll, EndlessList> {
public:
    static constexpr float kGlideSpeed = 15000.0f;  // units per second of an animated move

    InfiniteScroll() : Cloneable(ListAxis::Vertical, kGlideSpeed, 1920.0f) {}

    void Init(int count, float layerHeight, FillCallback setLayerInfo, runtime::GameObject* templ = nullptr,
              float padding = 0.0f, float paddingTop = 0.0f, int startIndex = 0);
    void UpdateViewPortHeight();
    void StopScrollViewMove() {}
    void ReStoreScrollViewMove() {}

    float viewHeight() const { return viewSize_; }

    void remapReferences(const runtime::CloneMap& map) override;

protected:
    MovementType AfterGlide(float end, MovementType before) const override;
    void BeforeScroll() override { UpdateViewPortHeight(); }

private:
    runtime::Handle<runtime::GameObject> viewport_;
    int layerInd_ = 0;
};

}  // namespace sudoku
