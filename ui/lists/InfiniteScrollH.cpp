#include "ui/lists/InfiniteScrollH.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <cmath>

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;

int InfiniteScrollH::NeededViews() const {
    const float pitch = layerSize_ + padding_;
    if (pitch <= 0.0f) return allItemCount_;
    return std::min(static_cast<int>(std::ceil(viewSize_ / pitch)) + 2, allItemCount_);
}

float InfiniteScrollH::IndexTarget(int index) const {
    const float pitch = layerSize_ + padding_;
    const int visible = pitch > 0.0f ? std::min(static_cast<int>(std::ceil(viewSize_ / pitch)), allItemCount_) : allItemCount_;
    // The last page is always full; a list shorter than the window stays at its start.
    const int first = std::max(0, std::min(std::max(0, index), allItemCount_ - visible));
    // Nor does it go past the content's end: the last column has no gap after it, and a
    // clamped scroll view would pull the content back by that gap.
    const float n = static_cast<float>(allItemCount_);
    const float contentLength = allItemCount_ > 0 ? paddingLead_ + layerSize_ * n + padding_ * (n - 1.0f) : paddingLead_;
    return -std::min(pitch * static_cast<float>(first), std::max(0.0f, contentLength - viewSize_));
}

void InfiniteScrollH::Init(int count, float layerWidth, FillCallback setLayerInfo, GameObject* templ, float padding,
                           float paddingLeft, int startIndex) {
    scrollRect_ = Handle<runtime::ScrollRect>(getComponent<runtime::ScrollRect>());
    GameObject* viewport = gameObject()->find("Viewport");
    content_ = Handle<GameObject>(gameObject()->find("Viewport/Content"));
    if (!content_ || !viewport) {
        runtime::logError("InfiniteScrollH {}: no Viewport/Content", gameObject()->path());
        return;
    }
    viewSize_ = viewport->rectTransform().rect().width;
    if (!StoreSizes(count, layerWidth, std::move(setLayerInfo), padding, paddingLeft)) return;
    realItemCount_ = NeededViews();
    indexBase_ = ComputeIndexBase(startIndex);
    BuildViews(templ);
    setItemCount(allItemCount_);
    SetContentPos(startIndex, false);
    Subscribe();
}

}  // namespace sudoku
