/*
 * Turns a scroll view into a carousel that comes to rest on one page at a time. Init lays out the
 * content grid and records where each page rests; a drag then scrolls freely until EndDrag chooses
 * a page and MoveToPos snaps to it, telling listeners on the way. In infinite mode a few page
 * objects stand for a longer list, with the page at one end moved round to the other.
 * ScrollRectWithCF is a scroll view that shares its drags with a carousel, and gives the movement
 * to one of the two by direction.
 */
#include "ui/lists/CarouselFigure.h"

#include "runtime/core/Scene.h"
#include "runtime/log/Log.h"
#include "runtime/screen/Screen.h"
#include "runtime/tween/Tweens.h"
#include "ui/framework/MgrInput.h"

#include <algorithm>
#include <cmath>

namespace sudoku {

using runtime::GameObject;
using runtime::Vec2;
using runtime::Vec3;

runtime::GridLayoutGroup* CarouselFigure::ContentGrid() const {
    return content() ? content()->getComponent<runtime::GridLayoutGroup>() : nullptr;
}

std::vector<runtime::Toggle*> CarouselFigure::ToggleArr() const {
    if (!toggleGroup_) return {};
    return toggleGroup_->getComponentsInChildren<runtime::Toggle>(true);
}

float CarouselFigure::viewportWidth() const {
    const GameObject* vp = viewport() ? viewport() : gameObject();
    return vp->rectTransform().rect().width;
}

// The content and viewport are read before the plain ScrollRect is destroyed, since they come from
// it. It has to go because the carousel is a ScrollRect too, and both would move the same content.
// A view that already has a carousel gets that one back unchanged.
CarouselFigure* CarouselFigure::OnScrollView(runtime::GameObject* view) {
    if (!view) return nullptr;
    if (auto* existing = view->getComponent<CarouselFigure>()) return existing;
    auto* plain = view->getComponent<runtime::ScrollRect>();
    runtime::GameObject* content = plain ? plain->content() : view->find("Viewport/Content");
    runtime::GameObject* viewport = plain ? plain->viewport() : view->find("Viewport");
    if (plain) plain->destroyImmediate();
    auto* carousel = view->addComponent<CarouselFigure>();
    carousel->setContent(content);
    carousel->setViewport(viewport);
    carousel->horizontal = true;
    carousel->vertical = false;
    carousel->movementType = MovementType::Unrestricted;
    return carousel;
}

void CarouselFigure::Init(int itemCount, int defaultIndex, bool infinite) {
    itemCount_ = std::max(0, itemCount);
    defaultIndex_ = defaultIndex;
    infinite_ = infinite;
    // Sized before the grid check, so after a failed Init each page still has a resting place, at
    // 0.
    fixedPosArr_.assign(static_cast<std::size_t>(itemCount_), 0.0f);
    GameObject* c = content();
    runtime::GridLayoutGroup* grid = ContentGrid();
    if (!c || !grid) {
        runtime::logError("CarouselFigure {}: needs a content with a grid layout", gameObject()->path());
        return;
    }
    const GameObject* vp = viewport() ? viewport() : gameObject();
    const float vpHeight = vp->rectTransform().rect().height;
    auto& crt = c->rectTransform();
    grid->cellSize = {grid->cellSize.x, vpHeight};
    crt.setSizeDelta({crt.sizeDelta().x, vpHeight});

    // Upper-left anchors and pivot, staying where it is on screen.
    const Vec3 world = crt.position();
    crt.setAnchors({0, 1}, {0, 1});
    crt.setPivot({0, 1});
    crt.setPosition(world);

    viewPortWidth_ = viewportWidth();
    // Half the free width goes before the first page and between pages, which centres a page and
    // keeps its neighbours just out of sight. A window of 1080 with cells of 800 gives 140, so
    // pages are 940 apart and the next one starts at 1080.
    const int side = static_cast<int>(viewPortWidth_ - grid->cellSize.x) / 2;
    grid->padding.left = static_cast<float>(side);
    grid->spacing = {static_cast<float>(side), grid->spacing.y};
    totalSpacingX_ = grid->cellSize.x + grid->spacing.x;
    for (int i = 0; i < itemCount_; ++i) fixedPosArr_[static_cast<std::size_t>(i)] = totalSpacingX_ * static_cast<float>(i);
    contentLen_ = totalSpacingX_ * static_cast<float>(itemCount_) + grid->padding.left + grid->padding.right;
    // One page's share of the content length, used below to turn a scroll share into a page
    // number.
    totalSpacingXRate_ = contentLen_ > 0.0f ? totalSpacingX_ / contentLen_ : 0.0f;
    crt.setSizeDelta({contentLen_, crt.sizeDelta().y});
    grid->rebuildNow();

    curPosIndex_ = (defaultIndex >= 0 && defaultIndex < itemCount_) ? defaultIndex : 0;
    if (itemCount_ > 0) crt.setLocalPosition(RestingPos(curPosIndex_));
    switchToggle(curPosIndex_);

    // The id guard keeps a repeated Init from adding a second listener.
    if (listenerId_ < 0)
        listenerId_ = onValueChanged.addListener([this](Vec2 pos) {
            // The cast drops the fraction: with a rate of 0.3, a position of 0.7 is page 2.
            if (totalSpacingXRate_ > 0.0f) tarPosIndex_ = static_cast<int>(pos.x / totalSpacingXRate_);
        });
    InitBound();
}

// Needs viewPortWidth_, so Init calls it after measuring. A window 1080 wide at 0 with its pivot
// in the middle runs from -540 to 540, the range onDrag compares the finger with.
void CarouselFigure::InitBound() {
    const GameObject* vp = viewport() ? viewport() : gameObject();
    const auto& rt = vp->rectTransform();
    viewPortLeft_ = rt.localPosition().x - rt.pivot().x * viewPortWidth_;
    viewPortRight_ = rt.localPosition().x + viewPortWidth_ * (1.0f - rt.pivot().x);
}

// Moves the origin to the middle of the screen: on 1080 by 1920, the point (540, 960) becomes (0,
// 0). The scene's root size stands in when the screen reports none.
Vec2 CarouselFigure::ToCentre(Vec2 screen) const {
    int w = runtime::Screen::width(), h = runtime::Screen::height();
    if (w <= 0 || h <= 0) {
        const Vec2 root = gameObject()->scene().rootSize();
        w = static_cast<int>(root.x);
        h = static_cast<int>(root.y);
    }
    return {screen.x - static_cast<float>(w / 2), screen.y - static_cast<float>(h / 2)};
}

// Content moves left to show later pages, hence the minus: with pages 940 apart, page 2 rests at
// -1880. A page out of range rests at 0, and the height is kept as it is.
Vec3 CarouselFigure::RestingPos(int page) const {
    const float y = content() ? content()->rectTransform().localPosition().y : 0.0f;
    const float x = page >= 0 && page < static_cast<int>(fixedPosArr_.size()) ? fixedPosArr_[static_cast<std::size_t>(page)] : 0.0f;
    return {-x, y, 0.0f};
}

void CarouselFigure::killContentTweens() {
    if (content()) runtime::tweens::kill(&content()->rectTransform());
}

void CarouselFigure::switchToggle(int page) {
    const auto toggles = ToggleArr();
    if (page >= 0 && page < static_cast<int>(toggles.size())) toggles[static_cast<std::size_t>(page)]->setIsOn(true);
}

void CarouselFigure::onBeginDrag(runtime::PointerEventData& data) {
    if (MgrInput::block()) return;
    ScrollRect::onBeginDrag(data);
    draging_ = true;
    killContentTweens();
    // Catching a page in mid-snap kills its tween, so the flag is cleared here rather than left to
    // the tween's end.
    moving_ = false;
    // Taken after the tween is killed, so the drag distance counts from where the finger caught
    // the content.
    startLocalX_ = content() ? content()->rectTransform().localPosition().x : 0.0f;
    OnBeginDragEvent.invoke();
}

void CarouselFigure::onDrag(runtime::PointerEventData& data) {
    if (MgrInput::block()) return;
    const Vec2 p = ToCentre(data.position);
    uiPos_ = {p.x, p.y, 0.0f};
    OnDragingEvent.invoke();
    if (uiPos_.x < viewPortLeft_ || uiPos_.x > viewPortRight_) {
        // The finger left the window: the drag ends here and the page snaps.
        EndDrag(data);
        return;
    }
    if (draging_) ScrollRect::onDrag(data);
}

void CarouselFigure::onEndDrag(runtime::PointerEventData& data) {
    if (MgrInput::block()) return;
    EndDrag(data);
}

void CarouselFigure::EndDrag(runtime::PointerEventData& data) {
    // Leaving the window and lifting the finger both lead here; the second call must not snap
    // again.
    if (!draging_) return;
    ScrollRect::onEndDrag(data);
    draging_ = false;
    const float x = content() ? content()->rectTransform().localPosition().x : 0.0f;
    offset_ = x - startLocalX_;
    int target = curPosIndex_;
    // The tests run from strongest to weakest: another page reached, then distance, then speed.
    // However far the drag went, the target is one page away at most. A positive offset means the
    // content moved right, towards the previous page.
    if (tarPosIndex_ != curPosIndex_) {
        target = curPosIndex_ + (tarPosIndex_ > curPosIndex_ ? 1 : -1);
    } else if (offset_ > CRITICAL_RATE * totalSpacingX_) {
        target = curPosIndex_ - 1;
    } else if (offset_ < -CRITICAL_RATE * totalSpacingX_) {
        target = curPosIndex_ + 1;
    } else if (velocity().x > CRITICAL_VELOCITY) {
        target = curPosIndex_ - 1;
    } else if (velocity().x < -CRITICAL_VELOCITY) {
        target = curPosIndex_ + 1;
    } else {
        // Already at rest, so no snap is needed. Otherwise tarPosIndex_ equals the current page
        // here, and the content slides back to it.
        if (std::fabs(x - RestingPos(curPosIndex_).x) <= 0.01f) return;
        target = tarPosIndex_;
    }
    MoveToPos(target, -1.0f, false);
}

// A negative duration means the usual move time, and zero moves at once. The index is clamped, so
// swiping back from the first page returns to it. With direct set, the infinite list's page
// shuffling is skipped.
void CarouselFigure::MoveToPos(int index, float duration, bool direct) {
    if (duration < 0.0f) duration = moveTime_;
    if (itemCount_ <= 0 || !content()) return;
    index = std::clamp(index, 0, itemCount_ - 1);
    GameObject* c = content();
    auto& crt = c->rectTransform();
    if (infinite_ && !direct) {
        const float s = totalSpacingX_;
        const int ci = curInfiniteItemIndex_;
        if (index < curPosIndex_) {
            // Recycles a page when an item exists two places back and the current one is not the
            // last. With three pages showing items 4, 5 and 6, going back from 5 brings the last
            // page to the front for item 3, and item 4 becomes the middle. Shifting the content
            // one step left hides the reorder, since item 5 stays where it was on screen.
            if (ci >= 2 && ci < infiniteItemCount_ - 1) {
                Vec3 p = crt.localPosition();
                crt.setLocalPosition({p.x - s, p.y, p.z});
                if (GameObject* last = c->child(c->childCount() - 1)) last->setAsFirstSibling();
                if (auto* grid = ContentGrid()) grid->rebuildNow();
                OnInfiniteSetFirst.invoke(true, ci - 2);
                // Both are set to the middle page, so OnContentChanged stays silent below;
                // OnInfiniteChanged reports the new item instead.
                curPosIndex_ = index = itemCount_ / 2;
            }
            curInfiniteItemIndex_ = ci - 1;
            OnInfiniteChanged.invoke(ci - 1);
        } else if (index > curPosIndex_) {
            // The mirror case: from item 5 the first page goes to the back for item 7, and the
            // content shifts right by one step. Near the ends of the list the pages stay put and
            // the current page moves instead.
            if (ci >= 1 && ci < infiniteItemCount_ - 2) {
                Vec3 p = crt.localPosition();
                crt.setLocalPosition({p.x + s, p.y, p.z});
                if (GameObject* first = c->child(0)) first->setAsLastSibling();
                if (auto* grid = ContentGrid()) grid->rebuildNow();
                OnInfiniteSetFirst.invoke(false, ci + 2);
                curPosIndex_ = index = itemCount_ / 2;
            }
            curInfiniteItemIndex_ = ci + 1;
            OnInfiniteChanged.invoke(ci + 1);
        }
    }
    // Raised even when the page does not change, so that a tab indicator dragged a little way also
    // returns.
    OnMoveToIndex.invoke(index, duration);
    // Leftover scroll speed and an older tween would both fight the new move, so they are stopped
    // before it starts.
    stopMovement();
    moving_ = true;
    killContentTweens();
    const int target = index;
    const Vec3 rest = RestingPos(target);
    auto arrive = [this, target] {
        switchToggle(target);
        stopMovement();
        moving_ = false;
    };
    if (duration <= 0.0f) {
        crt.setLocalPosition(rest);
        arrive();
    } else {
        runtime::tweens::localMove(*c, rest, duration)->setEase(MOVE_EASE).onComplete(arrive);
    }
    // Listeners run before curPosIndex_ changes, so they can still read the page being left; keep
    // this order.
    if (target != curPosIndex_) OnContentChanged.invoke(target);
    curPosIndex_ = target;
}

int CarouselFigure::ShowInfiniteItem(int item) {
    if (!infinite_) return -1;
    int page = itemCount_ / 2;
    // The end items use the end pages and the others the middle. With three pages and ten items,
    // item 0 is on page 0, item 9 on page 2 and item 5 on page 1.
    if (item == 0) page = 0;
    else if (infiniteItemCount_ == item + 1) page = itemCount_ - 1;
    MoveToPos(page, 0.0f, true);
    curInfiniteItemIndex_ = item;
    return page;
}

void CarouselFigure::onDestroy() {
    if (listenerId_ >= 0) onValueChanged.removeListener(listenerId_);
    listenerId_ = -1;
}

void CarouselFigure::remapReferences(const runtime::CloneMap& map) {
    ScrollRect::remapReferences(map);
    toggleGroup_ = map.remap(toggleGroup_);
    // Init's listener captures the carousel it was made for, so a clone drops any it holds and
    // resets the id, which lets its own Init add a new one.
    listenerId_ = -1;
    onValueChanged.removeAllListeners();
}

// ---- ScrollRectWithCF ----

void ScrollRectWithCF::ResetPos() {
    if (content()) content()->rectTransform().setAnchoredPosition({0, 0});
    stopMovement();
}

// The direction is not known yet, so both views are told of the start; whichever wins has its
// starting state ready.
void ScrollRectWithCF::onBeginDrag(runtime::PointerEventData& data) {
    startPos_ = data.position;
    moves_ = 0;
    owner_ = Owner::Undecided;
    ScrollRect::onBeginDrag(data);
    if (carouselFigure_) carouselFigure_->onBeginDrag(data);
}

void ScrollRectWithCF::onDrag(runtime::PointerEventData& data) {
    ++moves_;
    if (moves_ == 1) return;  // one movement says too little about the direction
    if (owner_ == Owner::Undecided) {
        const Vec2 d = data.position - startPos_;
        // Measured from the start of the drag and then kept until it ends: (30, 40) scrolls this
        // view, while (40, 30) or a tie goes to the carousel.
        owner_ = std::fabs(d.x) < std::fabs(d.y) ? Owner::Self : Owner::Carousel;
    }
    if (owner_ == Owner::Self) ScrollRect::onDrag(data);
    else if (carouselFigure_) carouselFigure_->onDrag(data);
}

// Both were told of the start, so both must hear the end, or the carousel would stay in its
// dragging state.
void ScrollRectWithCF::onEndDrag(runtime::PointerEventData& data) {
    ScrollRect::onEndDrag(data);
    if (carouselFigure_) carouselFigure_->onEndDrag(data);
    owner_ = Owner::Undecided;
    moves_ = 0;
}

void ScrollRectWithCF::remapReferences(const runtime::CloneMap& map) {
    ScrollRect::remapReferences(map);
    carouselFigure_ = map.remap(carouselFigure_);
}

}  // namespace sudoku
