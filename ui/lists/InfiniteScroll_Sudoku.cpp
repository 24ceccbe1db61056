/*
 * Recycles a fixed set of row components over a longer list. InitRows lays them out and sizes the
 * content; update then gathers the content's movement and on every second counted frame runs the
 * loop for that direction. itemList_ works as a ring: its order stays fixed, while topPosIndex_
 * and bottomPosIndex_ mark which components are uppermost and lowest, and a loop moves a row by
 * changing its position, its row number and these two marks together.
 */
#include "ui/lists/InfiniteScroll_Sudoku.h"

#include "play/debug/ObjectUtil.h"
#include "runtime/log/Log.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"

#include <cmath>

namespace sudoku {

using runtime::GameObject;
using runtime::Handle;

void RowRecyclingList::awake() { FindParts(); }

void RowRecyclingList::FindParts() {
    // Several entry points call this, so an owner may use CalcFixedCount or Init before awake has
    // run.
    if (scrollView_) return;
    scrollView_ = Handle<runtime::ScrollRect>(getComponent<runtime::ScrollRect>());
    if (!scrollView_) return;
    viewPort_ = Handle<GameObject>(scrollView_->viewport() ? scrollView_->viewport() : gameObject());
    content_ = Handle<GameObject>(scrollView_->content());
}

float RowRecyclingList::MeasureViewPortHeight() const {
    // A window without a height falls back to the list's own rect, then to the cell height of a
    // grid on the parent.
    float h = viewPort_ ? viewPort_->rectTransform().rect().height : 0.0f;
    if (h > 0.0001f) return h;
    h = gameObject()->rectTransform().rect().height;
    if (h > 0.0001f) return h;
    if (const GameObject* parent = gameObject()->parent())
        if (const auto* grid = parent->getComponent<runtime::GridLayoutGroup>()) return grid->cellSize.y;
    return h;
}

int RowRecyclingList::CalcFixedCount(float height, float spacing, int total) {
    FindParts();
    viewPortHeight_ = MeasureViewPortHeight();
    if (height <= 0.0f) return total;
    // A window 1000 high with rows of 100 and the default ADDITIONAL_NUM gives 4 + 10 = 14
    // components, or total if that is smaller. The gaps are left out of the division, which only
    // leads to more spare rows.
    const int b = ADDITIONAL_NUM + static_cast<int>(viewPortHeight_ / height);
    return (height + spacing) * static_cast<float>(total) <= (height + spacing) * static_cast<float>(b) ? total : b;
}

void RowRecyclingList::InitRows(int total, float height, std::vector<Row> rows, const std::function<float()>& extra) {
    FindParts();
    if (!content_) {
        runtime::logError("InfiniteScroll_Sudoku {}: no scroll view with a content panel", gameObject()->path());
        return;
    }
    totalItemCount_ = std::max(0, total);
    itemHeight = height;
    itemList_.clear();
    itemTotalSpacing_ = spacingY + height;
    viewPortHeight_ = MeasureViewPortHeight();
    for (Row& row : rows) {
        ObjectUtil::AttachTo(row.component.get(), content_.get(), true);
        itemList_.push_back(std::move(row));
    }
    fixedItemNum_ = static_cast<int>(itemList_.size());
    topPosIndex_ = 0;
    // With no rows this is -1, which Usable rejects.
    bottomPosIndex_ = fixedItemNum_ - 1;

    auto& crt = content_->rectTransform();
    const float extraHeight = extra ? extra() : 0.0f;
    // The last row has no gap below it: 10 rows of 100 with gaps of 20 make 10 * 120 - 20 = 1180,
    // before the extra is taken off.
    crt.setSizeWithCurrentAnchors(runtime::RectTransform::Axis::Vertical,
                                  itemTotalSpacing_ * static_cast<float>(totalItemCount_) - spacingY - extraHeight);
    // Starting from the present position keeps it from counting as movement at the first update.
    lastY_ = crt.anchoredPosition().y;
    offsetY_ = 0.0f;

    cellX_ = crt.rect().width;
    cellY_ = height;
    spacingX_ = 0.0f;
    spacingY_ = spacingY;
    for (int k = 0; k < fixedItemNum_; ++k) {
        auto& rt = itemList_[k].component->gameObject()->rectTransform();
        rt.setSizeWithCurrentAnchors(runtime::RectTransform::Axis::Horizontal, cellX_);
        rt.setSizeWithCurrentAnchors(runtime::RectTransform::Axis::Vertical, cellY_);
        rt.setAnchoredPosition({0.0f, -static_cast<float>(k) * (cellY_ + spacingY_)});
    }
    frameCount_ = 0;
    inited_ = true;
}

GameObject* RowRecyclingList::RowObject(int k) const { return Usable(k) ? itemList_[k].component->gameObject() : nullptr; }

int RowRecyclingList::RowOf(int k) const { return Usable(k) ? itemList_[k].item->ItemIndex() : -1; }

void RowRecyclingList::StartCheck() {
    checkScroll_ = true;
    frameCount_ = 0;
}

void RowRecyclingList::StopCheck() {
    if (scrollView_) scrollView_->stopMovement();
    checkScroll_ = false;
}

void RowRecyclingList::SetViewPortBound() {
    if (calcViewPort_ || !viewPort_) return;
    const auto& rt = viewPort_->rectTransform();
    // The window's height in world units: its own and every enclosing scale, the interface
    // root's included.
    const float h = rt.lossyScale().y * viewPortHeight_;
    const float y = rt.position().y;
    // With the pivot at 0.5, y at 0 and a world height of 10, the bounds are 5 and -5.
    topBound_ = y + (1.0f - rt.pivot().y) * h;
    bottomBound_ = y - rt.pivot().y * h;
    calcViewPort_ = true;
}

void RowRecyclingList::update() {
    if (!inited_ || !checkScroll_ || !content_) return;
    const float y = content_->rectTransform().anchoredPosition().y;
    // What moved since the last step decides the direction, so a fling that stops on a frame
    // without a step still has its rows recycled at the next one.
    offsetY_ += y - lastY_;
    lastY_ = y;
    if (++frameCount_ % CHECK_PER_FRAME != 0) return;
    SetViewPortBound();
    // Positive movement means the content went up, so rows leave at the top; no movement at all
    // takes the other branch.
    if (offsetY_ > 0.0f) RecycleTopToBottom();
    else RecycleBottomToTop();
    offsetY_ = 0.0f;
}

void RowRecyclingList::RecycleTopToBottom() {
    if (fixedItemNum_ <= 0) return;
    // Each pass moves one row on by one; no list needs more passes than it has rows.
    for (int guard = 0; guard < totalItemCount_; ++guard) {
        if (!Usable(topPosIndex_) || !Usable(bottomPosIndex_)) return;
        Row& top = itemList_[topPosIndex_];
        Row& bottom = itemList_[bottomPosIndex_];
        const runtime::Rect topRect = top.component->gameObject()->rectTransform().worldBounds();
        // y is the rect's lower edge, so the row moves only once it is wholly above the window.
        if (!(topRect.y > topBound_)) return;
        const int next = bottom.item->ItemIndex() + 1;
        if (next >= totalItemCount_) return;
        auto& rt = top.component->gameObject()->rectTransform();
        const runtime::Vec2 below = bottom.component->gameObject()->rectTransform().anchoredPosition();
        rt.setAnchoredPosition({below.x, below.y - itemTotalSpacing_});
        // The next pass reads ItemIndex from this row, now the lowest, so SetRow must have stored
        // the number by the time it returns.
        top.item->SetRow(next);
        // With five components, top 0 and bottom 4 become top 1 and bottom 0. The bottom mark has
        // to take the old top before that moves on.
        bottomPosIndex_ = topPosIndex_;
        topPosIndex_ = (topPosIndex_ + 1) % fixedItemNum_;
    }
}

void RowRecyclingList::RecycleBottomToTop() {
    if (fixedItemNum_ <= 0) return;
    for (int guard = 0; guard < totalItemCount_; ++guard) {
        if (!Usable(topPosIndex_) || !Usable(bottomPosIndex_)) return;
        Row& top = itemList_[topPosIndex_];
        Row& bottom = itemList_[bottomPosIndex_];
        const runtime::Rect bottomRect = bottom.component->gameObject()->rectTransform().worldBounds();
        if (!(bottomRect.y + bottomRect.height < bottomBound_)) return;
        const int previous = top.item->ItemIndex() - 1;
        if (previous < 0) return;
        auto& rt = bottom.component->gameObject()->rectTransform();
        const runtime::Vec2 above = top.component->gameObject()->rectTransform().anchoredPosition();
        rt.setAnchoredPosition({above.x, above.y + itemTotalSpacing_});
        bottom.item->SetRow(previous);
        topPosIndex_ = bottomPosIndex_;
        // Adding fixedItemNum_ - 1 steps back one place without going negative: with five
        // components, 0 becomes 4.
        bottomPosIndex_ = (bottomPosIndex_ + fixedItemNum_ - 1) % fixedItemNum_;
    }
}

void RowRecyclingList::remapReferences(const runtime::CloneMap& map) {
    scrollView_ = map.remap(scrollView_);
    viewPort_ = map.remap(viewPort_);
    content_ = map.remap(content_);
    // A copy starts inert: the rows belong to the original.
    itemList_.clear();
    inited_ = false;
    // Makes the copy measure its own window.
    calcViewPort_ = false;
}

}  // namespace sudoku
