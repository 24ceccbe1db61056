/*
 * Prepares a vertical list and keeps its number of views up with the window's height, on top of
 * what EndlessList provides. Init measures the window before it works out how many views are
 * needed, builds them, then places the content and subscribes. BeforeScroll leads to
 * UpdateViewPortHeight, which adds views when the window has grown enough to need them.
 */
#include "ui/lists/InfiniteScroll.h"

#include "runtime/log/Log.h"

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;

namespace {
// A missing object counts as height 0.
float heightOf(const GameObject* o) { return o ? o->rectTransform().rect().height : 0.0f; }
}  // namespace

void InfiniteScroll::Init(int count, float layerHeight, FillCallback setLayerInfo, GameObject* templ, float padding,
                          float paddingTop, int startIndex) {
    scrollRect_ = Handle<runtime::ScrollRect>(getComponent<runtime::ScrollRect>());
    viewport_ = Handle<GameObject>(gameObject()->find("Viewport"));
    content_ = Handle<GameObject>(gameObject()->find("Viewport/Content"));
    if (!content_) {
        runtime::logError("InfiniteScroll {}: no Viewport/Content", gameObject()->path());
        return;
    }
    viewSize_ = heightOf(viewport_.get());
    layerInd_ = startIndex;
    if (!StoreSizes(count, layerHeight, std::move(setLayerInfo), padding, paddingTop)) return;
    realItemCount_ = NeededViews();
    indexBase_ = ComputeIndexBase(startIndex);
    BuildViews(templ);
    setItemCount(allItemCount_);
    SetContentPos(startIndex, false);
    Subscribe();
}

EndlessList::MovementType InfiniteScroll::AfterGlide(float end, MovementType) const {
    // Only where the glide ends matters: zero or below gives Clamped, above zero Elastic; the
    // movement type from before is ignored.
    return end <= 0.0f ? MovementType::Clamped : MovementType::Elastic;
}

void InfiniteScroll::UpdateViewPortHeight() {
    const float h = heightOf(viewport_.get());
    if (h == viewSize_) return;
    viewSize_ = h;
    const int needed = NeededViews();
    // Views are added here but not taken away: a window that shrinks has its new height stored and
    // keeps the views it has.
    if (needed <= realItemCount_ || !item_ || !content_) return;
    realItemCount_ = needed;
    indexBase_ = ComputeIndexBase(layerInd_);
    // Rows are laid again from the new base so that the views stay one continuous run.
    while (static_cast<int>(listItem_.size()) < needed)
        listItem_.push_back(Handle<GameObject>(TakeView(static_cast<int>(listItem_.size()))));
    Rebase(indexBase_);
}

void InfiniteScroll::remapReferences(const runtime::CloneMap& map) {
    EndlessList::remapReferences(map);
    viewport_ = map.remap(viewport_);
}

}  // namespace sudoku
