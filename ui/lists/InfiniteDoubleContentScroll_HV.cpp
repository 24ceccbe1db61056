#include "ui/lists/InfiniteDoubleContentScroll_HV.h"

#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "ui/framework/MgrInput.h"

#include <algorithm>

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;

void InfiniteDoubleContentScroll_HV::Init(int direction, int count, float layerHeight, FillCallback setLayerInfo,
                                          GameObject* templ, float padding, float paddingTop, int startIndex) {
    if (!found_) {
        scrollRect_ = Handle<runtime::ScrollRect>(getComponent<runtime::ScrollRect>());
        content1_ = Handle<GameObject>(gameObject()->find("Viewport/Content1"));
        content2_ = Handle<GameObject>(gameObject()->find("Viewport/Content2"));
        found_ = true;
    }
    GameObject* viewport = gameObject()->find("Viewport");
    if (!viewport || !content1_ || !content2_) {
        runtime::logError("InfiniteDoubleContentScroll_HV {}: needs Viewport/Content1 and Viewport/Content2",
                          gameObject()->path());
        return;
    }
    const auto vp = viewport->rectTransform().rect();
    viewSize_ = vp.height;
    viewWidth_ = vp.width + (viewWidth_ - content1_->rectTransform().rect().width) * 0.5f;
    // However the panels are sized, the outgoing one must leave the window entirely.
    viewWidth_ = std::max(viewWidth_, vp.width);
    if (!StoreSizes(count, layerHeight, std::move(setLayerInfo), padding, paddingTop)) return;
    realItemCount_ = NeededViews();
    indexBase_ = ComputeIndexBase(startIndex);
    SwapContents();
    BuildViews(templ);
    setItemCount(allItemCount_);
    SetContentPos(startIndex, false);
    Subscribe();
    SlideIn(direction);
}

void InfiniteDoubleContentScroll_HV::SwapContents() {
    // A glide of the old panel must not go on moving it, nor leave the scroll view unbounded.
    if (moving_ && scrollRect_) scrollRect_->movementType = modeBeforeGlide_;
    moving_ = false;
    GameObject* next = content_.get() == content1_.get() ? content2_.get() : content1_.get();
    if (content_) {
        lastContent_ = content_;
        std::swap(listItem_, lastListItem_);
    } else {
        lastContent_ = Handle<GameObject>(next == content1_.get() ? content2_.get() : content1_.get());
    }
    content_ = Handle<GameObject>(next);
    if (scrollRect_) {
        scrollRect_->stopMovement();
        scrollRect_->setContent(next);
    }
}

void InfiniteDoubleContentScroll_HV::Adopt(GameObject* view) {
    // Local position, rotation and scale stay as they were.
    if (content_ && view->parent() != content_.get()) view->setParent(content_.get(), false);
}

void InfiniteDoubleContentScroll_HV::SlideIn(int direction) {
    GameObject* cur = content_.get();
    GameObject* last = lastContent_.get();
    runtime::tweens::kill(&cur->rectTransform());
    runtime::tweens::kill(&last->rectTransform());
    // A slide cut short by this one hands its block over instead of leaving it raised.
    if (!sliding_) MgrInput::BlockInput(true);
    sliding_ = true;
    auto& crt = cur->rectTransform();
    auto& lrt = last->rectTransform();
    if (direction == 0) {
        crt.setAnchoredPosition({0.0f, crt.anchoredPosition().y});
        lrt.setAnchoredPosition({viewWidth_, lrt.anchoredPosition().y});
        EndSlide();
        return;
    }
    const float side = direction > 0 ? 1.0f : -1.0f;
    crt.setAnchoredPosition({side * viewWidth_, crt.anchoredPosition().y});
    // On real time: a game paused mid-slide must not keep input blocked.
    runtime::tweens::anchorPosX(*last, -side * viewWidth_, kSlideTime)->setUnscaled(true);
    Handle<InfiniteDoubleContentScroll_HV> self(this);
    runtime::tweens::anchorPosX(*cur, 0.0f, kSlideTime)->setUnscaled(true).onKill([self] {
        // Also when the tween is cut short: the block must never stay raised.
        if (self) self->EndSlide();
    });
}

void InfiniteDoubleContentScroll_HV::EndSlide() {
    if (!sliding_) return;
    sliding_ = false;
    MgrInput::BlockInput(false);
}

void InfiniteDoubleContentScroll_HV::Dispose() {
    EndlessList::Dispose();
    for (auto& h : lastListItem_)
        if (h) h->destroy();
    lastListItem_.clear();
}

void InfiniteDoubleContentScroll_HV::onDestroy() {
    EndSlide();
    EndlessList::onDestroy();
}

void InfiniteDoubleContentScroll_HV::remapReferences(const runtime::CloneMap& map) {
    EndlessList::remapReferences(map);
    content1_ = map.remap(content1_);
    content2_ = map.remap(content2_);
    lastContent_ = map.remap(lastContent_);
    lastListItem_.clear();
    sliding_ = false;
}

}  // namespace sudoku
