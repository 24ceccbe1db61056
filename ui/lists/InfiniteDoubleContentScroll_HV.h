#pragma once
// An endless vertical list with two content panels ("Viewport/Content1" and
// "Viewport/Content2"). Every Init builds the new data set in the panel not in use and slides
// it in sideways while the old one slides out (direction > 0: in from the right, < 0: from the
// left, 0: no slide). Input is blocked while the panels slide.
#include "ui/lists/EndlessList.h"

namespace sudoku {

class InfiniteDoubleContentScroll_HV : public runtime::Cloneable<InfiniteDoubleContentScroll_HV, EndlessList> {
public:
    static constexpr float kGlideSpeed = 15000.0f;
    static constexpr float kSlideTime = 0.5f;

    InfiniteDoubleContentScroll_HV() : Cloneable(ListAxis::Vertical, kGlideSpeed, 1920.0f) {}

    void Init(int direction, int count, float layerHeight, FillCallback setLayerInfo,
              runtime::GameObject* templ = nullptr, float padding = 0.0f, float paddingTop = 0.0f, int startIndex = 0);
    // Destroys the views of both panels.
    void Dispose() override;

    float viewHeight() const { return viewSize_; }
    float viewWidth() const { return viewWidth_; }
    runtime::GameObject* curContent() const { return content_.get(); }
    runtime::GameObject* lastContent() const { return lastContent_.get(); }
    bool sliding() const { return sliding_; }

    void remapReferences(const runtime::CloneMap& map) override;

protected:
    void Adopt(runtime::GameObject* view) override;
    void onDestroy() override;

private:
    void SwapContents();
    void SlideIn(int direction);
    void EndSlide();

    runtime::Handle<runtime::GameObject> content1_;
    runtime::Handle<runtime::GameObject> content2_;
    runtime::Handle<runtime::GameObject> lastContent_;
    // The views of the panel not in use; the live list (listItem_) is the current panel's.
    std::vector<runtime::Handle<runtime::GameObject>> lastListItem_;
    float viewWidth_ = 1920.0f;
    bool found_ = false;
    bool sliding_ = false;  // holds one count of the input block
};

}  // namespace sudoku
