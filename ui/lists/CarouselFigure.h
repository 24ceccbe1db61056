#pragma once
// A horizontal scroll view that always comes to rest with one page centred. The pages are
// the cells of the grid layout on its content; a drag released past 0.4 of a page, or flung
// faster than 500 units a second, turns one page; anything less snaps back. In the endless
// mode three pages stand for a run of any length (the owner refills the outer pages).
// CtrCarouselFigureTab makes an object a tab that turns the carousel to its page;
// ScrollRectWithCF is a vertical list inside a page that hands sideways drags to the carousel.
#include "runtime/tween/Ease.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "runtime/ui/widgets/Toggle.h"
#include "runtime/ui/widgets/WidgetEvent.h"

#include <vector>

namespace sudoku {

class CarouselFigure : public runtime::Cloneable<CarouselFigure, runtime::ScrollRect> {
public:
    static constexpr float CRITICAL_VELOCITY = 500.0f;
    static constexpr float CRITICAL_RATE = 0.4f;
    static constexpr runtime::Ease MOVE_EASE = runtime::Ease::OutCubic;

    runtime::WidgetEvent<int> OnContentChanged;            // new page, raised before CurPosIndex changes
    runtime::WidgetEvent<int> OnInfiniteChanged;           // data item now on show
    runtime::WidgetEvent<bool, int> OnInfiniteSetFirst;    // (page moved to the front, data item to fill)
    runtime::WidgetEvent<int, float> OnMoveToIndex;        // (target page, seconds)
    runtime::WidgetEvent<> OnBeginDragEvent;
    runtime::WidgetEvent<> OnDragingEvent;
    runtime::WidgetEvent<> OnMoveToItemIndex;

    // The carousel of a template's scroll view: the one it has, or one that takes the place and
    // the parts (content, viewport) of its plain scroll view, sliding sideways only. Null without
    // a view.
    static CarouselFigure* OnScrollView(runtime::GameObject* view);

    // Optional holder of page-indicator toggles (one per page, in order).
    void setToggleGroup(runtime::GameObject* group) { toggleGroup_ = runtime::Handle<runtime::GameObject>(group); }

    void Init(int itemCount, int defaultIndex, bool infinite);
    void MoveToPos(int index, float duration, bool direct);
    void SetMoveTime(float seconds) {
        if (seconds >= 0.0f) moveTime_ = seconds;
    }
    float MoveTime() const { return moveTime_; }
    void SetInfiniteInfo(int count, int current) {
        infiniteItemCount_ = count;
        curInfiniteItemIndex_ = current;
    }
    int ShowInfiniteItem(int item);
    void InitBound();
    // Pointer position relative to the screen centre (integer halves of the screen size).
    runtime::Vec2 ToCentre(runtime::Vec2 screen) const;

    int ItemCount() const { return itemCount_; }
    int DefaultIndex() const { return defaultIndex_; }
    int CurPosIndex() const { return curPosIndex_; }
    int TarPosIndex() const { return tarPosIndex_; }
    bool Draging() const { return draging_; }
    bool Moving() const { return moving_; }
    bool Infinite() const { return infinite_; }
    int CurInfiniteItemIndex() const { return curInfiniteItemIndex_; }
    float TotalSpacingX() const { return totalSpacingX_; }
    float ContentLen() const { return contentLen_; }
    float ViewPortLeft() const { return viewPortLeft_; }
    float ViewPortRight() const { return viewPortRight_; }
    const std::vector<float>& FixedPosArr() const { return fixedPosArr_; }
    std::vector<runtime::Toggle*> ToggleArr() const;
    runtime::GridLayoutGroup* ContentGrid() const;

    void onBeginDrag(runtime::PointerEventData& data) override;
    void onDrag(runtime::PointerEventData& data) override;
    void onEndDrag(runtime::PointerEventData& data) override;
    void remapReferences(const runtime::CloneMap& map) override;

protected:
    void onDestroy() override;

private:
    void EndDrag(runtime::PointerEventData& data);
    runtime::Vec3 RestingPos(int page) const;
    float viewportWidth() const;
    void killContentTweens();
    void switchToggle(int page);

    float moveTime_ = 0.3f;
    bool infinite_ = false;
    int infiniteItemCount_ = -1;
    int curInfiniteItemIndex_ = -1;
    runtime::Handle<runtime::GameObject> toggleGroup_;
    int itemCount_ = 0;
    float contentLen_ = 0.0f;
    float viewPortWidth_ = 0.0f;
    float viewPortLeft_ = 0.0f;
    float viewPortRight_ = 0.0f;
    float totalSpacingX_ = 0.0f;
    float totalSpacingXRate_ = 0.0f;
    std::vector<float> fixedPosArr_;
    int defaultIndex_ = 0;
    int curPosIndex_ = 0;
    int tarPosIndex_ = 0;
    bool draging_ = false;
    bool moving_ = false;
    float startLocalX_ = 0.0f;
    runtime::Vec3 uiPos_;
    float offset_ = 0.0f;
    int listenerId_ = -1;
};

// A page tab: a click turns its carousel to the tab's page.
class CtrCarouselFigureTab : public runtime::Cloneable<CtrCarouselFigureTab>, public runtime::PointerClickHandler {
public:
    void Init(int index, CarouselFigure* cf) {
        index_ = index;
        cf_ = runtime::Handle<CarouselFigure>(cf);
    }
    int Index() const { return index_; }
    void onPointerClick(runtime::PointerEventData&) override {
        if (cf_) cf_->MoveToPos(index_, -1.0f, false);
    }
    void remapReferences(const runtime::CloneMap& map) override { cf_ = map.remap(cf_); }

private:
    int index_ = 0;
    runtime::Handle<CarouselFigure> cf_;
};

// A vertical list inside a carousel page. The second movement of a drag decides once who
// takes it: this list when it went more up or down than sideways, the carousel otherwise.
class ScrollRectWithCF : public runtime::Cloneable<ScrollRectWithCF, runtime::ScrollRect> {
public:
    void Init(CarouselFigure* cf) { carouselFigure_ = runtime::Handle<CarouselFigure>(cf); }
    CarouselFigure* carouselFigure() const { return carouselFigure_.get(); }
    void ResetPos();

    void onBeginDrag(runtime::PointerEventData& data) override;
    void onDrag(runtime::PointerEventData& data) override;
    void onEndDrag(runtime::PointerEventData& data) override;
    void remapReferences(const runtime::CloneMap& map) override;

private:
    enum class Owner { Undecided, Self, Carousel };
    runtime::Handle<CarouselFigure> carouselFigure_;
    runtime::Vec2 startPos_;
    int moves_ = 0;
    Owner owner_ = Owner::Undecided;
};

}  // namespace sudoku
