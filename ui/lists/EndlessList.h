#pragma once
// What the endless lists share: a run of row views made from one template, as many as fit the
// window plus two, that follows the scroll view's content; a view that has left the window far
// enough moves to the other end of the run and the owner's fill callback redraws it for its new
// row. The lists differ in their axis, in how many views they keep and in a few details of
// their animated moves (InfiniteScroll, InfiniteScrollH, InfiniteDoubleContentScroll_HV).
//
// Fill callback contract: it gets the row (0 ... count - 1) and the view, and must set all the
// view shows, because a view is refilled for another row whenever it is recycled. It is never
// called for rows at or beyond the count, and the list never says that a view went out of sight.
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/ScrollRect.h"

#include <functional>
#include <vector>

namespace sudoku {

class EndlessList : public runtime::Component {
public:
    using FillCallback = std::function<void(int row, runtime::GameObject* view)>;
    using MovementType = runtime::ScrollRect::MovementType;

    // Scrolls so that this row (column) comes first.
    void SetContentPos(int index, bool animate);
    // Scrolls to a content position on the list's axis.
    void SetContentPosOffset(float offset, bool animate);
    void StopMovement();
    // Destroys the live views; pooled views stay for a later Init.
    virtual void Dispose();

    // The template used when Init is given none.
    void setItem(runtime::GameObject* item) { item_ = runtime::Handle<runtime::GameObject>(item); }

    int realItemCount() const { return realItemCount_; }
    int indexBase() const { return indexBase_; }
    int allItemCount() const { return allItemCount_; }
    bool moving() const { return moving_; }
    float riseTime() const { return riseTime_; }
    float glideSpeed() const { return glideSpeed_; }
    // The live views in row order: view k shows row indexBase() + k.
    std::vector<runtime::GameObject*> liveViews() const;
    std::size_t pooledCount() const { return itemPool_.size(); }
    // Every view this list ever made (live and pooled), for owners counting objects.
    int createdCount() const { return created_; }
    // Content position as the recycling sees it; it falls while the user moves to later rows.
    float contentOffset() const;
    // The content panel the list drives now.
    runtime::GameObject* contentPanel() const { return content_.get(); }

    void remapReferences(const runtime::CloneMap& map) override;

protected:
    enum class ListAxis { Vertical, Horizontal };
    EndlessList(ListAxis axis, float glideSpeed, float viewSize) : axis_(axis), glideSpeed_(glideSpeed), viewSize_(viewSize) {}

    void update() override;
    void onDestroy() override;

    // ---- Steps of Init, in order ----
    // Stores the sizes and the callback; false when there is no callback (the list stays empty).
    bool StoreSizes(int count, float layerSize, FillCallback fill, float padding, float lead);
    // How many views the window needs, capped at the row count.
    virtual int NeededViews() const;
    int ComputeIndexBase(int startIndex) const;
    // Grows or shrinks the live run to realItemCount views (from the pool, else from the
    // template) and places view k at row indexBase + k.
    void BuildViews(runtime::GameObject* templ);
    // Sizes the content for `count` rows and fills every view whose row is below the count.
    void setItemCount(int count);
    // Listens to the scroll view's value-changed event, once however often Init runs.
    void Subscribe();

    // Where SetContentPos(index) scrolls to.
    virtual float IndexTarget(int index) const;
    // The movement mode after an animated move ends at `end`; `before` is the mode it had.
    virtual MovementType AfterGlide(float end, MovementType before) const;
    // Called at every scroll event before the views follow.
    virtual void BeforeScroll() {}
    // Where a pooled view goes before it is used again.
    virtual void Adopt(runtime::GameObject* view);

    runtime::GameObject* TakeView(int position);
    void PlaceView(runtime::GameObject* view, int row) const;
    void Rebase(int base);
    void OnScrollChanged();
    bool RecycleOnce(bool towardsLater);
    void StartGlide(float target);
    float ScrollSize() const;  // the own rectangle's size on the axis
    float AlongAxis(runtime::Vec2 v) const { return axis_ == ListAxis::Vertical ? v.y : v.x; }

    ListAxis axis_;
    float glideSpeed_;
    runtime::Handle<runtime::ScrollRect> scrollRect_;
    runtime::Handle<runtime::GameObject> item_;
    runtime::Handle<runtime::GameObject> content_;
    float viewSize_;           // window height (width for the horizontal list)
    float layerSize_ = 0.0f;   // row height (column width)
    float padding_ = 0.0f;     // gap between two rows
    float paddingLead_ = 0.0f; // space before the first row
    int allItemCount_ = 0;
    int realItemCount_ = 0;
    std::vector<runtime::Handle<runtime::GameObject>> listItem_;
    std::vector<runtime::Handle<runtime::GameObject>> itemPool_;
    FillCallback setLayerInfo_;
    float riseTime_ = 0.0f;
    bool moving_ = false;
    double moveStartTime_ = 0.0;
    runtime::Vec2 contentStartPos_;
    runtime::Vec2 contentEndPos_;
    MovementType modeBeforeGlide_ = MovementType::Elastic;
    float lastPos_ = 0.0f;
    float thisPos_ = 0.0f;
    int indexBase_ = 0;
    int created_ = 0;
    int listenerId_ = -1;
};

}  // namespace sudoku
