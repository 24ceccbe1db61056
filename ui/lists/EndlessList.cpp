/*
 * Shows a long list through a short run of row views: a view that leaves one end of the window
 * moves to the other end and is filled for its new row. The central rule is that listItem_[k]
 * shows row indexBase_ + k, so the two change together. Setup runs in order, because each step
 * reads what earlier ones stored: sizes, view count, first row, views, content length. Afterwards
 * OnScrollChanged does the work; a jump calls it directly, while a glide only moves the content in
 * update and leaves it to the scroll event.
 */
#include "ui/lists/EndlessList.h"

#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"

#include <algorithm>
#include <cmath>

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;
using runtime::Vec2;

// Destroyed views are left out, so positions in the result match the run only while all its
// handles are alive.
std::vector<GameObject*> EndlessList::liveViews() const {
    std::vector<GameObject*> out;
    for (const auto& h : listItem_)
        if (h) out.push_back(h.get());
    return out;
}

bool EndlessList::StoreSizes(int count, float layerSize, FillCallback fill, float padding, float lead) {
    allItemCount_ = std::max(0, count);
    layerSize_ = layerSize;
    padding_ = padding;
    paddingLead_ = lead;
    setLayerInfo_ = std::move(fill);
    return static_cast<bool>(setLayerInfo_);
}

// For a window of 1920 and rows of 200, ceil(9.6) + 2 gives 12 views, or 5 if there are only 5
// rows. The gap between rows is not counted. A row size of 0 would divide by zero, so every row
// then gets its own view.
int EndlessList::NeededViews() const {
    if (layerSize_ <= 0.0f) return allItemCount_;
    const int fit = static_cast<int>(std::ceil(viewSize_ / layerSize_)) + 2;
    return std::min(fit, allItemCount_);
}

int EndlessList::ComputeIndexBase(int startIndex) const {
    // One row before the requested one stays as a buffer.
    if (startIndex <= 0) return 0;
    // The upper limit keeps the run's last view on an existing row, so realItemCount_ must be set
    // first. With 100 rows and 12 views, row 50 gives 49, but row 95 gives 88, whose run ends at
    // row 99.
    return std::max(0, std::min(startIndex - 1, allItemCount_ - realItemCount_));
}

void EndlessList::BuildViews(GameObject* templ) {
    if (templ) item_ = Handle<GameObject>(templ);
    if (!item_ || !content_) {
        // Nothing to make views from: only views made before can serve.
        if (!item_) runtime::logError("endless list {}: no row template", gameObject()->path());
        // With the count cut to the views at hand, the growing loop below never reaches TakeView,
        // which uses item_ and content_ unchecked.
        realItemCount_ = std::min(realItemCount_, static_cast<int>(listItem_.size()));
    }
    while (static_cast<int>(listItem_.size()) < realItemCount_)
        listItem_.push_back(Handle<GameObject>(TakeView(static_cast<int>(listItem_.size()))));
    while (static_cast<int>(listItem_.size()) > realItemCount_) {
        Handle<GameObject> spare = listItem_.back();
        listItem_.pop_back();
        if (spare) spare->setActive(false);
        itemPool_.push_back(spare);
    }
    // Views are only placed here; setItemCount fills them afterwards.
    for (int k = 0; k < static_cast<int>(listItem_.size()); ++k)
        if (listItem_[k]) PlaceView(listItem_[k].get(), indexBase_ + k);
}

void EndlessList::Adopt(GameObject*) {}

GameObject* EndlessList::TakeView(int position) {
    while (!itemPool_.empty()) {
        Handle<GameObject> view = itemPool_.front();
        itemPool_.erase(itemPool_.begin());
        // A pooled view may have been destroyed meanwhile; its handle is dropped and the next one
        // tried.
        if (!view) continue;
        Adopt(view.get());
        view->setActive(true);
        return view.get();
    }
    GameObject* view = item_->clone(content_.get());
    // The number is the view's place in the run when it was made, not its row, which changes with
    // recycling.
    view->setName(item_->name() + std::to_string(position));
    view->setActive(true);
    ++created_;
    return view;
}

// Turns a row's leading edge into the position of the view's pivot. With lead 10, size 100, gap 5
// and pivot 0.5, row 2 starts at 220 and is placed at -270 vertically or 270 horizontally.
void EndlessList::PlaceView(GameObject* view, int row) const {
    auto& rt = view->rectTransform();
    const float at = paddingLead_ + (layerSize_ + padding_) * static_cast<float>(row);
    if (axis_ == ListAxis::Vertical)
        rt.setAnchoredPosition({rt.anchoredPosition().x, -(at + (1.0f - rt.pivot().y) * layerSize_)});
    else
        rt.setAnchoredPosition({at + rt.pivot().x * layerSize_, rt.anchoredPosition().y});
}

void EndlessList::setItemCount(int count) {
    allItemCount_ = count;
    if (!content_) return;
    auto& crt = content_->rectTransform();
    const float n = static_cast<float>(count);
    // Gaps lie only between rows: 3 rows of 100 with gap 5 and lead 10 make 320. An empty list is
    // kept apart, as n - 1 would subtract a gap.
    const float length = count > 0 ? paddingLead_ + layerSize_ * n + padding_ * (n - 1.0f) : paddingLead_;
    crt.setSizeDelta(axis_ == ListAxis::Vertical ? Vec2{0.0f, length} : Vec2{length, 0.0f});
    for (int k = 0; k < static_cast<int>(listItem_.size()); ++k) {
        GameObject* view = listItem_[k].get();
        if (!view) continue;
        const int row = indexBase_ + k;
        if (row < count) {
            // The callback is called unchecked, so StoreSizes must have returned true before.
            setLayerInfo_(row, view);
            view->setActive(true);
        } else {
            view->setActive(false);
        }
    }
}

void EndlessList::Subscribe() {
    if (scrollRect_ && listenerId_ < 0)
        listenerId_ = scrollRect_->onValueChanged.addListener([this](Vec2) { OnScrollChanged(); });
}

float EndlessList::ScrollSize() const {
    const auto r = gameObject()->rectTransform().rect();
    return axis_ == ListAxis::Vertical ? r.height : r.width;
}

float EndlessList::contentOffset() const {
    if (!content_) return 0.0f;
    const auto& crt = content_->rectTransform();
    if (axis_ == ListAxis::Vertical)
        return -(crt.anchoredPosition().y + (1.0f - crt.pivot().y + crt.anchorMin().y) * ScrollSize());
    return crt.anchoredPosition().x + (crt.pivot().x + crt.anchorMin().x) * ScrollSize();
}

// The lead is not added, so that much space stays in front of the row: with lead 10 and pitch 105,
// row 2 starts at 220 but the target is 210.
float EndlessList::IndexTarget(int index) const { return (layerSize_ + padding_) * static_cast<float>(index); }

void EndlessList::SetContentPos(int index, bool animate) {
    SetContentPosOffset(IndexTarget(index), animate);
    lastPos_ = contentOffset();
}

void EndlessList::SetContentPosOffset(float offset, bool animate) {
    StopMovement();
    if (animate) {
        StartGlide(offset);
    } else if (content_) {
        auto& crt = content_->rectTransform();
        const Vec2 p = crt.anchoredPosition();
        crt.setAnchoredPosition(axis_ == ListAxis::Vertical ? Vec2{p.x, offset} : Vec2{offset, p.y});
        // The views follow the jump now: the scroll view reports no movement before its first
        // frame, and a report after this call would find the position already taken as known.
        OnScrollChanged();
    }
}

void EndlessList::StopMovement() {
    if (scrollRect_) scrollRect_->stopMovement();
}

EndlessList::MovementType EndlessList::AfterGlide(float end, MovementType before) const {
    return end <= 0.0f ? MovementType::Clamped : before;
}

void EndlessList::StartGlide(float target) {
    if (!content_) return;
    const Vec2 current = content_->rectTransform().anchoredPosition();
    const float d = std::fabs(AlongAxis(current) - target);
    if (d <= 0.5f) return;
    // A glide started during another must not save the mode, which is Unrestricted by then.
    if (!moving_ && scrollRect_) modeBeforeGlide_ = scrollRect_->movementType;
    moving_ = true;
    moveStartTime_ = engine().time().realtimeSinceStartup();
    contentStartPos_ = current;
    contentEndPos_ = axis_ == ListAxis::Vertical ? Vec2{current.x, target} : Vec2{target, current.y};
    // Speed is constant, so time grows with distance: 3000 units at 15000 a second take 0.2
    // seconds.
    riseTime_ = d / glideSpeed_;
    if (scrollRect_) scrollRect_->movementType = MovementType::Unrestricted;
}

void EndlessList::update() {
    if (!moving_ || !content_) return;
    // Real time, so that a slowed or paused game does not slow the list down.
    const double elapsed = std::min(engine().time().realtimeSinceStartup() - moveStartTime_, static_cast<double>(riseTime_));
    // Elapsed time is capped at riseTime_, so t ends at exactly 1 and the last step lands on the
    // stored end position.
    const float t = riseTime_ > 0.0f ? static_cast<float>(elapsed) / riseTime_ : 1.0f;
    auto& crt = content_->rectTransform();
    const Vec2 now = crt.anchoredPosition();
    const float along = t >= 1.0f ? AlongAxis(contentEndPos_)
                                  : AlongAxis(contentStartPos_) + (AlongAxis(contentEndPos_) - AlongAxis(contentStartPos_)) * t;
    // Only the list's axis glides; the other one stays as others (a panel slide) put it.
    crt.setAnchoredPosition(axis_ == ListAxis::Vertical ? Vec2{now.x, along} : Vec2{along, now.y});
    if (t >= 1.0f) {
        moving_ = false;
        if (scrollRect_) scrollRect_->movementType = AfterGlide(AlongAxis(contentEndPos_), modeBeforeGlide_);
    }
}

// Moves at most one view and returns whether it did, so the caller can repeat it until nothing
// more is due.
bool EndlessList::RecycleOnce(bool towardsLater) {
    const float h = layerSize_;
    const bool vertical = axis_ == ListAxis::Vertical;
    if (towardsLater) {
        GameObject* first = listItem_.front().get();
        if (!first || indexBase_ >= allItemCount_ - realItemCount_) return false;
        const auto& rt = first->rectTransform();
        const float v = AlongAxis(rt.anchoredPosition());
        // Vertical example with pivot 0.5, rows of 100, gap 5, a window and own height of 1000,
        // and content anchored and pivoted at its top: row 0 has its lower edge at -100 and
        // thisPos_ is -1000 - y, so it moves once y exceeds 205.
        const bool gone = vertical ? v - rt.pivot().y * h - thisPos_ > h + viewSize_ + padding_
                                   : thisPos_ + v - rt.pivot().x * h < -h;
        if (!gone) return false;
        Handle<GameObject> moved = listItem_.front();
        listItem_.erase(listItem_.begin());
        listItem_.push_back(moved);
        ++indexBase_;
        // indexBase_ has already grown, so this is the row just past the old run.
        const int row = indexBase_ + realItemCount_ - 1;
        PlaceView(first, row);
        setLayerInfo_(row, first);
        first->setActive(true);
        return true;
    }
    GameObject* last = listItem_.back().get();
    if (!last || indexBase_ <= 0) return false;
    const auto& rt = last->rectTransform();
    const float v = AlongAxis(rt.anchoredPosition());
    const bool gone = vertical ? v - (1.0f - rt.pivot().y) * h - thisPos_ < -h
                               : thisPos_ + v + (1.0f - rt.pivot().x) * h > h + viewSize_ + padding_;
    if (!gone) return false;
    Handle<GameObject> moved = listItem_.back();
    listItem_.pop_back();
    listItem_.insert(listItem_.begin(), moved);
    --indexBase_;
    PlaceView(last, indexBase_);
    setLayerInfo_(indexBase_, last);
    last->setActive(true);
    return true;
}

// Every view is refilled, even one whose row does not change. The outer max keeps the base at 0
// when there are fewer rows than views.
void EndlessList::Rebase(int base) {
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

void EndlessList::OnScrollChanged() {
    if (listItem_.empty() || !content_ || !setLayerInfo_) return;
    // Runs before the position is read, so whatever an override changes there is already counted.
    BeforeScroll();
    thisPos_ = contentOffset();
    const bool towardsLater = lastPos_ > thisPos_;
    // A fling or a jump can carry the content many rows in one event. One recycled view per
    // event would leave rows blank until later events arrive (and none come once the list
    // rests), so the views follow at once: a run of recycles for a short way, a fresh
    // placement of the whole run for a long one.
    const float pitch = layerSize_ + padding_;
    if (pitch > 0.0f) {
        const Vec2 p = content_->rectTransform().anchoredPosition();
        const float scrolled = (axis_ == ListAxis::Vertical ? p.y : -p.x) - paddingLead_;
        const int firstVisible = static_cast<int>(std::floor(scrolled / pitch));
        // With 12 views, base 0 and pitch 100, scrolling 5000 makes row 50 the first visible; 49
        // exceeds 12, so the run is rebased to 49. Scrolling 300 gives only 2 and is left to
        // single recycles.
        if (std::abs(firstVisible - 1 - indexBase_) > realItemCount_) {
            Rebase(firstVisible - 1);
            lastPos_ = thisPos_;
            return;
        }
    }
    // The guard bounds the work of one event to realItemCount_ + 1 recycles.
    for (int guard = 0; guard <= realItemCount_ && RecycleOnce(towardsLater); ++guard) {
    }
    lastPos_ = thisPos_;
}

void EndlessList::Dispose() {
    for (auto& h : listItem_)
        if (h) h->destroy();
    // While the run is empty, OnScrollChanged returns at once, so the subscription can stay.
    listItem_.clear();
}

void EndlessList::onDestroy() {
    // The listener holds a bare pointer to this list and must not outlive it.
    if (scrollRect_ && listenerId_ >= 0) scrollRect_->onValueChanged.removeListener(listenerId_);
    listenerId_ = -1;
}

void EndlessList::remapReferences(const runtime::CloneMap& map) {
    scrollRect_ = map.remap(scrollRect_);
    item_ = map.remap(item_);
    content_ = map.remap(content_);
    // A copy starts idle: views and subscriptions belong to the original.
    listItem_.clear();
    itemPool_.clear();
    // With -1 the copy's own Subscribe adds a listener; the original's id would make it skip that.
    listenerId_ = -1;
}

}  // namespace sudoku
