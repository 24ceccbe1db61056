/*
 * Shows a cyclic run of data items through a handful of views held in listItem_ from left to
 * right, the front one showing item indexBase_. Scroll events and the ends of glides lead to
 * OnScrollChanged, which takes the direction from the change against lastX_, moves an end view to
 * the other side once it is far enough out, refills it and puts the content back at zero. Init has
 * to build the views first. While moving_ is set by a drag or a programmed turn, TurnNextPage does
 * nothing.
 */
#include "ui/lists/InfiniteLoopScrollH.h"

#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "screen/ScreenAdapter.h"

#include <cmath>

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;
using runtime::Vec2;

// Wraps an index into 0 to allItemCount_ - 1, or gives 0 for an empty list. Negative values are
// raised first because % keeps the sign in C++: with 10 items, -1 becomes 9 and 12 becomes 2.
int InfiniteLoopScrollH::Normalise(int index) const {
    if (allItemCount_ <= 0) return 0;
    while (index < 0) index += allItemCount_;
    return index % allItemCount_;
}

// The halving is an integer division, so one view rests at x 0: three views of width 1080 rest at
// -1080, 0 and 1080. centreItem uses the same half and must stay in step.
float InfiniteLoopScrollH::RestX(int i) const { return static_cast<float>(i - realItemCount_ / 2) * layerWidth_; }

std::vector<GameObject*> InfiniteLoopScrollH::views() const {
    std::vector<GameObject*> out;
    for (const auto& h : listItem_)
        if (h) out.push_back(h.get());
    return out;
}

int InfiniteLoopScrollH::centreItem() const { return Normalise(indexBase_ + realItemCount_ / 2); }

void InfiniteLoopScrollH::Init(int count, float layerWidth, FillCallback setLayerInfo, GameObject* templ, int startIndex) {
    scrollRect_ = Handle<runtime::ScrollRect>(getComponent<runtime::ScrollRect>());
    GameObject* viewport = gameObject()->find("Viewport");
    content_ = Handle<GameObject>(gameObject()->find("Viewport/Content"));
    if (!content_ || !viewport) {
        runtime::logError("InfiniteLoopScrollH {}: no Viewport/Content", gameObject()->path());
        return;
    }
    allItemCount_ = count;
    viewWidth_ = viewport->rectTransform().rect().width;
    layerWidth_ = layerWidth;
    // Remembers whether the scroll view allowed horizontal dragging at the start; SetHorizontal
    // never turns it on where it was off.
    canDrag_ = scrollRect_ ? scrollRect_->horizontal : true;
    setLayerInfo_ = std::move(setLayerInfo);
    if (!setLayerInfo_ || count <= 0 || layerWidth_ <= 0.0f) return;
    // Two views more than fill the window, but no more than there are items: a 1080 window with
    // 1080 pages takes three, or two when count is 2.
    realItemCount_ = std::min(static_cast<int>(std::ceil(viewWidth_ / layerWidth_)) + 2, count);
    indexBase_ = Normalise(startIndex);
    if (templ) item_ = Handle<GameObject>(templ);
    if (item_) {
        for (int i = 0; i < realItemCount_; ++i) {
            GameObject* view = item_->clone(content_.get());
            view->setName(item_->name() + std::to_string(i));
            auto& rt = view->rectTransform();
            rt.setAnchoredPosition({RestX(i), 0.0f});
            listItem_.push_back(Handle<GameObject>(view));
        }
    }
    auto& crt = content_->rectTransform();
    crt.setSizeDelta({layerWidth_ * static_cast<float>(realItemCount_ + 2), crt.sizeDelta().y});
    for (int i = 0; i < static_cast<int>(listItem_.size()); ++i) {
        setLayerInfo_((indexBase_ + i) % count, listItem_[i].get());
        listItem_[i]->setActive(true);
    }
    crt.setAnchoredPosition({0.0f, 0.0f});
    lastX_ = 0.0f;
    // The id check keeps a second Init from subscribing twice. The listener holds a plain this, so
    // onDestroy has to remove it.
    if (scrollRect_ && listenerId_ < 0)
        listenerId_ = scrollRect_->onValueChanged.addListener([this](Vec2) { OnScrollChanged(); });
}

void InfiniteLoopScrollH::OnScrollChanged() {
    if (listItem_.empty() || !content_) return;
    auto& crt = content_->rectTransform();
    thisX_ = crt.anchoredPosition().x;
    // For a window and pages of 1080 the reach is 540 + 1620 = 2160, so the front of three views,
    // resting at -1080, gets there when the content stands at -1080, one full page.
    const float reach = viewWidth_ * 0.5f + layerWidth_ * 1.5f;
    bool moved = false;
    GameObject* tested = nullptr;
    if (thisX_ < lastX_) {
        goRight_ = true;
        tested = listItem_.front().get();
        if (tested && tested->rectTransform().anchoredPosition().x + thisX_ <= -reach) {
            Handle<GameObject> first = listItem_.front();
            listItem_.erase(listItem_.begin());
            listItem_.push_back(first);
            // indexBase_ still has its old value here: views showing 4, 5, 6 get 7, then the base
            // becomes 5. Going back, the base is lowered first, since the moved view shows the new
            // base itself.
            setLayerInfo_((realItemCount_ + indexBase_) % allItemCount_, first.get());
            indexBase_ = Normalise(indexBase_ + 1);
            moved = true;
        }
    } else {
        goRight_ = false;
        tested = listItem_.back().get();
        if (tested && tested->rectTransform().anchoredPosition().x + thisX_ >= reach) {
            Handle<GameObject> last = listItem_.back();
            listItem_.pop_back();
            listItem_.insert(listItem_.begin(), last);
            indexBase_ = Normalise(indexBase_ - 1);
            setLayerInfo_(indexBase_, last.get());
            moved = true;
        }
    }
    if (moved) {
        // After a full page, the new rest places make up for the content's return to zero, so the
        // picture stays put. lastX_ ends at zero too, or the next event would read a false
        // direction.
        for (int i = 0; i < static_cast<int>(listItem_.size()); ++i)
            if (listItem_[i]) listItem_[i]->rectTransform().setAnchoredPosition({RestX(i), 0.0f});
        crt.setAnchoredPosition({0.0f, 0.0f});
        thisX_ = 0.0f;
        if (turnPage) turnPage(indexBase_);
    }
    lastX_ = thisX_;
    if (tested) tested->setActive(true);
}

void InfiniteLoopScrollH::SetHorizontal(bool on) {
    if (scrollRect_) scrollRect_->horizontal = on && canDrag_;
}

void InfiniteLoopScrollH::TurnNextPage(std::function<void()> onComplete, float duration) {
    if (moving_ || !content_) return;
    SetHorizontal(false);
    moving_ = true;
    StopMovement();
    lastX_ = content_->rectTransform().anchoredPosition().x;
    Handle<InfiniteLoopScrollH> self(this);
    // With a window as wide as a page, stopping 0.01 short keeps the glide's own scroll events
    // from turning; the completion sets the exact width and turns. The handle covers the component
    // being destroyed before the glide ends.
    runtime::tweens::anchorPosX(*content_, -(layerWidth_ - 0.01f), duration)->onComplete([self, onComplete] {
        if (!self) return;
        InfiniteLoopScrollH* me = self.get();
        // The exact page width crosses the turning threshold: the next scroll event turns.
        me->content_->rectTransform().setAnchoredPosition({-me->layerWidth_, 0.0f});
        me->OnScrollChanged();
        me->moving_ = false;
        if (onComplete) onComplete();
        me->SetHorizontal(true);
    });
}

void InfiniteLoopScrollH::StopMovement() {
    if (scrollRect_) scrollRect_->stopMovement();
}

void InfiniteLoopScrollH::onBeginDrag(runtime::PointerEventData& data) {
    if (!canDrag_ || !content_) return;
    runtime::tweens::kill(&content_->rectTransform());
    moving_ = true;
    startPos_ = data.position;
}

void InfiniteLoopScrollH::onDrag(runtime::PointerEventData& data) {
    if (!canDrag_) return;
    // One drag moves the content about one page at most.
    const float travelled = std::fabs(data.position.x - startPos_.x) * ScreenAdapter::ActualScreenWidthScale;
    SetHorizontal(travelled < viewWidth_ - 5.0f);
}

void InfiniteLoopScrollH::onEndDrag(runtime::PointerEventData&) {
    if (!canDrag_ || !content_ || !scrollRect_) return;
    StopMovement();
    const float nx = scrollRect_->horizontalNormalizedPosition();
    // Past either end of the scroll range: the drag is settled where it is.
    if (nx < 0.0f || nx > 1.0f) {
        indexBase_ = nx < 0.0f ? 0 : allItemCount_ - 1;
        moving_ = false;
        SetHorizontal(true);
        return;
    }
    const float x = content_->rectTransform().anchoredPosition().x;
    float target = 0.0f;
    // With pages of 1080, a release less than 270 from rest glides back to zero; from 270 on it
    // goes to a full page, on the side given by the last scroll event.
    if (std::fabs(x) >= 0.25f * layerWidth_) target = goRight_ ? -layerWidth_ : layerWidth_;
    Handle<InfiniteLoopScrollH> self(this);
    runtime::tweens::anchorPosX(*content_, target, 0.2f)->onComplete([self] {
        if (!self) return;
        self->OnScrollChanged();
        self->moving_ = false;
        self->SetHorizontal(true);
    });
}

void InfiniteLoopScrollH::Dispose() {
    for (auto& h : listItem_)
        if (h) h->destroy();
    listItem_.clear();
}

void InfiniteLoopScrollH::onDestroy() {
    if (scrollRect_ && listenerId_ >= 0) scrollRect_->onValueChanged.removeListener(listenerId_);
    listenerId_ = -1;
}

void InfiniteLoopScrollH::remapReferences(const runtime::CloneMap& map) {
    scrollRect_ = map.remap(scrollRect_);
    item_ = map.remap(item_);
    content_ = map.remap(content_);
    // A copy starts without views or listener, so its own Init can build and subscribe.
    listItem_.clear();
    listenerId_ = -1;
}

}  // namespace sudoku
