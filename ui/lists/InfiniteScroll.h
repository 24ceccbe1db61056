#pragma once
// Endless vertical list: as many row views as fit the window plus two, built from one template
// and moved from one end of the list to the other as the user scrolls; the owner's fill
// callback redraws a view for its new row. It sits on the object of a ScrollRect and drives
// that scroll view's content panel ("Viewport/Content").
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/ScrollRect.h"

#include <functional>
#include <vector>

namespace sudoku {

class InfiniteScroll : public runtime::Cloneable<InfiniteScroll> {
public:
    using FillCallback = std::function<void(int row, runtime::GameObject* view)>;

    static constexpr float kGlideSpeed = 15000.0f;  // units per second of an animated move

    void Init(int count, float layerHeight, FillCallback setLayerInfo, runtime::GameObject* templ = nullptr,
              float padding = 0.0f, float paddingTop = 0.0f, int startIndex = 0);
    void SetContentPos(int index, bool animate);
    void SetContentPosOffset(float offset, bool animate);
    void StopMovement();
    void Dispose();
    void UpdateViewPortHeight();
    void StopScrollViewMove() {}
    void ReStoreScrollViewMove() {}

    // The template used when Init is given none.
    void setItem(runtime::GameObject* item) { item_ = runtime::Handle<runtime::GameObject>(item); }

    int realItemCount() const { return realItemCount_; }
    int indexBase() const { return indexBase_; }
    int allItemCount() const { return allItemCount_; }
    float viewHeight() const { return viewHeight_; }
    bool moving() const { return moving_; }
    float riseTime() const { return riseTime_; }
    // The live views in row order: view k shows row indexBase() + k.
    std::vector<runtime::GameObject*> liveViews() const;
    std::size_t pooledCount() const { return itemPool_.size(); }
    // Every view this list ever made (live and pooled), for owners counting objects.
    int createdCount() const { return created_; }
    // Content offset as the recycling sees it (grows towards later rows).
    float contentOffset() const;

    void remapReferences(const runtime::CloneMap& map) override;

protected:
    void update() override;
    void onDestroy() override;

private:
    void StartGlide(float target);
    void OnScrollChanged();
    void Rebase(int base);
    bool RecycleOnce(bool towardsLater);
    runtime::GameObject* TakeView(int position);
    void PlaceView(runtime::GameObject* view, int row) const;
    void setItemCount(int count);
    int computeIndexBase(int startIndex) const;
    int neededViews() const;

    runtime::Handle<runtime::ScrollRect> scrollRect_;
    runtime::Handle<runtime::GameObject> item_;
    runtime::Handle<runtime::GameObject> viewport_;
    runtime::Handle<runtime::GameObject> content_;
    float viewHeight_ = 1920.0f;
    float layerHeight_ = 0.0f;
    float padding_ = 0.0f;
    float paddingTop_ = 0.0f;
    int layerInd_ = 0;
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
    float lastY_ = 0.0f;
    float thisY_ = 0.0f;
    int indexBase_ = 0;
    int created_ = 0;
    int listenerId_ = -1;  // the value-changed subscription, made once however often Init runs
};

}  // namespace sudoku
