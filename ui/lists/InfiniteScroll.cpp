#include "ui/lists/InfiniteScroll.h"

#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"

#include <algorithm>
#include <cmath>

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;
using runtime::Vec2;

namespace {
float heightOf(const GameObject* o) { return o ? o->rectTransform().rect().height : 0.0f; }
}  // namespace

std::vector<GameObject*> InfiniteScroll::liveViews() const {
    std::vector<GameObject*> out;
    for (const auto& h : listItem_)
        if (h) out.push_back(h.get());
    return out;
}

int InfiniteScroll::neededViews() const {
    if (layerHeight_ <= 0.0f) return allItemCount_;
    const int fit = static_cast<int>(std::ceil(viewHeight_ / layerHeight_)) + 2;
    return std::min(fit, allItemCount_);
}

int InfiniteScroll::computeIndexBase(int startIndex) const {
    // One row above the requested one stays as a buffer.
    if (startIndex <= 0) return 0;
    return std::max(0, std::min(startIndex - 1, allItemCount_ - realItemCount_));
}

void InfiniteScroll::Init(int count, float layerHeight, FillCallback setLayerInfo, GameObject* templ, float padding,
                          float paddingTop, int startIndex) {
    scrollRect_ = Handle<runtime::ScrollRect>(getComponent<runtime::ScrollRect>());
    viewport_ = Handle<GameObject>(gameObject()->find("Viewport"));
    content_ = Handle<GameObject>(gameObject()->find("Viewport/Content"));
    if (!content_) {
        runtime::logError("InfiniteScroll {}: no Viewport/Content", gameObject()->path());
        return;
    }
    viewHeight_ = heightOf(viewport_.get());
    allItemCount_ = std::max(0, count);
    layerHeight_ = layerHeight;
    padding_ = padding;
    paddingTop_ = paddingTop;
    layerInd_ = startIndex;
    setLayerInfo_ = std::move(setLayerInfo);
    if (!setLayerInfo_) return;

    realItemCount_ = neededViews();
    indexBase_ = computeIndexBase(startIndex);
    if (templ) item_ = Handle<GameObject>(templ);
    if (item_) {
        while (static_cast<int>(listItem_.size()) < realItemCount_) listItem_.push_back(Handle<GameObject>(TakeView(static_cast<int>(listItem_.size()))));
        while (static_cast<int>(listItem_.size()) > realItemCount_) {
            Handle<GameObject> spare = listItem_.back();
            listItem_.pop_back();
            if (spare) spare->setActive(false);
            itemPool_.push_back(spare);
        }
        for (int k = 0; k < static_cast<int>(listItem_.size()); ++k)
            if (listItem_[k]) PlaceView(listItem_[k].get(), indexBase_ + k);
    } else {
        realItemCount_ = 0;
    }
    setItemCount(allItemCount_);
    SetContentPos(startIndex, false);
    if (scrollRect_ && listenerId_ < 0)
        listenerId_ = scrollRect_->onValueChanged.addListener([this](Vec2) { OnScrollChanged(); });
}

GameObject* InfiniteScroll::TakeView(int position) {
    while (!itemPool_.empty()) {
        Handle<GameObject> view = itemPool_.front();
        itemPool_.erase(itemPool_.begin());
        if (!view) continue;
        view->setActive(true);
        return view.get();
    }
    GameObject* view = item_->clone(content_.get());
    view->setName(item_->name() + std::to_string(position));
    view->setActive(true);
    ++created_;
    return view;
}

void InfiniteScroll::PlaceView(GameObject* view, int row) const {
    auto& rt = view->rectTransform();
    const float y = -(paddingTop_ + (layerHeight_ + padding_) * static_cast<float>(row) + (1.0f - rt.pivot().y) * layerHeight_);
    rt.setAnchoredPosition({rt.anchoredPosition().x, y});
}

void InfiniteScroll::setItemCount(int count) {
    allItemCount_ = count;
    auto& crt = content_->rectTransform();
    const float n = static_cast<float>(count);
    const float height = count > 0 ? paddingTop_ + layerHeight_ * n + padding_ * (n - 1.0f) : paddingTop_;
    crt.setSizeDelta({0.0f, height});
    for (int k = 0; k < static_cast<int>(listItem_.size()); ++k) {
        GameObject* view = listItem_[k].get();
        if (!view) continue;
        const int row = indexBase_ + k;
        if (row < count) {
            setLayerInfo_(row, view);
            view->setActive(true);
        } else {
            view->setActive(false);
        }
    }
}

float InfiniteScroll::contentOffset() const {
    if (!content_) return 0.0f;
    const auto& crt = content_->rectTransform();
    return -(crt.anchoredPosition().y + (1.0f - crt.pivot().y + crt.anchorMin().y) * heightOf(gameObject()));
}

void InfiniteScroll::SetContentPos(int index, bool animate) {
    SetContentPosOffset((layerHeight_ + padding_) * static_cast<float>(index), animate);
    lastY_ = contentOffset();
}

void InfiniteScroll::SetContentPosOffset(float offset, bool animate) {
    StopMovement();
    if (animate) {
        StartGlide(offset);
    } else if (content_) {
        content_->rectTransform().setAnchoredPosition({0.0f, offset});
    }
}

void InfiniteScroll::StopMovement() {
    if (scrollRect_) scrollRect_->stopMovement();
}

void InfiniteScroll::StartGlide(float target) {
    if (!content_) return;
    const Vec2 current = content_->rectTransform().anchoredPosition();
    const float d = std::fabs(current.y - target);
    if (d <= 0.5f) return;
    moving_ = true;
    moveStartTime_ = engine().time().realtimeSinceStartup();
    contentStartPos_ = current;
    contentEndPos_ = {0.0f, target};
    riseTime_ = d / kGlideSpeed;
    if (scrollRect_) scrollRect_->movementType = runtime::ScrollRect::MovementType::Unrestricted;
}

void InfiniteScroll::update() {
    if (!moving_ || !content_) return;
    // Real time, so that a slowed or paused game does not slow the list down.
    const double elapsed = std::min(engine().time().realtimeSinceStartup() - moveStartTime_, static_cast<double>(riseTime_));
    const float t = riseTime_ > 0.0f ? static_cast<float>(elapsed) / riseTime_ : 1.0f;
    const Vec2 pos = contentStartPos_ + (contentEndPos_ - contentStartPos_) * t;
    content_->rectTransform().setAnchoredPosition(t >= 1.0f ? contentEndPos_ : pos);
    if (t >= 1.0f) {
        moving_ = false;
        if (scrollRect_)
            scrollRect_->movementType = contentEndPos_.y <= 0.0f ? runtime::ScrollRect::MovementType::Clamped
                                                                : runtime::ScrollRect::MovementType::Elastic;
    }
}

bool InfiniteScroll::RecycleOnce(bool towardsLater) {
    const float h = layerHeight_;
    if (towardsLater) {
        GameObject* first = listItem_.front().get();
        if (!first || indexBase_ >= allItemCount_ - realItemCount_) return false;
        const auto& rt = first->rectTransform();
        const float v = rt.anchoredPosition().y;
        if (!(v - rt.pivot().y * h - thisY_ > h + viewHeight_ + padding_)) return false;
        Handle<GameObject> moved = listItem_.front();
        listItem_.erase(listItem_.begin());
        listItem_.push_back(moved);
        ++indexBase_;
        const int row = indexBase_ + realItemCount_ - 1;
        PlaceView(first, row);
        setLayerInfo_(row, first);
        first->setActive(true);
        return true;
    }
    GameObject* last = listItem_.back().get();
    if (!last || indexBase_ <= 0) return false;
    const auto& rt = last->rectTransform();
    const float v = rt.anchoredPosition().y;
    if (!(v - (1.0f - rt.pivot().y) * h - thisY_ < -h)) return false;
    Handle<GameObject> moved = listItem_.back();
    listItem_.pop_back();
    listItem_.insert(listItem_.begin(), moved);
    --indexBase_;
    PlaceView(last, indexBase_);
    setLayerInfo_(indexBase_, last);
    last->setActive(true);
    return true;
}

void InfiniteScroll::Rebase(int base) {
    indexBase_ = std::max(0, std::min(base, allItemCount_ - realItemCount_));
    for (int k = 0; k < static_cast<int>(listItem_.size()); ++k) {
        GameObject* view = listItem_[k].get();
        if (!view) continue;
        const int row = indexBase_ + k;
        PlaceView(view, row);
        if (row < allItemCount_) {
            setLayerInfo_(row, view);
            view->setActive(true);
        } else {
            view->setActive(false);
        }
    }
}

void InfiniteScroll::OnScrollChanged() {
    if (listItem_.empty() || !content_) return;
    UpdateViewPortHeight();
    thisY_ = contentOffset();
    const bool towardsLater = lastY_ > thisY_;
    // A fling or a jump can carry the content many rows in one event. One recycled view per
    // event would leave rows blank until later events arrive (and none come once the list
    // rests), so the views follow at once: a run of recycles for a short way, a fresh
    // placement of the whole run for a long one.
    const float pitch = layerHeight_ + padding_;
    if (pitch > 0.0f) {
        const float scrolled = content_->rectTransform().anchoredPosition().y - paddingTop_;
        const int firstVisible = static_cast<int>(std::floor(scrolled / pitch));
        if (std::abs(firstVisible - 1 - indexBase_) > realItemCount_) {
            Rebase(firstVisible - 1);
            lastY_ = thisY_;
            return;
        }
    }
    for (int guard = 0; guard <= realItemCount_ && RecycleOnce(towardsLater); ++guard) {
    }
    lastY_ = thisY_;
}

void InfiniteScroll::UpdateViewPortHeight() {
    const float h = heightOf(viewport_.get());
    if (h == viewHeight_) return;
    viewHeight_ = h;
    const int needed = neededViews();
    if (needed <= realItemCount_ || !item_ || !content_) return;
    realItemCount_ = needed;
    indexBase_ = computeIndexBase(layerInd_);
    // Rows are re-laid from the new base so that the views stay one continuous run.
    while (static_cast<int>(listItem_.size()) < needed) listItem_.push_back(Handle<GameObject>(TakeView(static_cast<int>(listItem_.size()))));
    Rebase(indexBase_);
}

void InfiniteScroll::Dispose() {
    for (auto& h : listItem_)
        if (h) h->destroy();
    listItem_.clear();
}

void InfiniteScroll::onDestroy() {
    if (scrollRect_ && listenerId_ >= 0) scrollRect_->onValueChanged.removeListener(listenerId_);
    listenerId_ = -1;
}

void InfiniteScroll::remapReferences(const runtime::CloneMap& map) {
    scrollRect_ = map.remap(scrollRect_);
    item_ = map.remap(item_);
    viewport_ = map.remap(viewport_);
    content_ = map.remap(content_);
    // A copy starts idle: views and subscriptions belong to the original.
    listItem_.clear();
    itemPool_.clear();
    listenerId_ = -1;
}

}  // namespace sudoku
