#pragma once
// A vertical list of heavy row components. The owner makes a fixed set of row components (as
// many as CalcFixedCount says), each already showing its row (component k shows row k), and
// hands them to Init. The list never makes or destroys a row: every second frame it compares
// the rows' world bounds with the window's, moves rows that left the window at one end to the
// other end and tells them their new row (ScrollRowItem::SetRow), so each row refreshes itself.
// Owners start the checking when their page shows (StartCheck) and stop it when it hides.
// An owner names its row type: InfiniteScroll_Sudoku<SomeRow>; a list of its own may derive from that.
#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "ui/lists/ScrollRowItem.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace sudoku {

class RowRecyclingList : public runtime::Component {
public:
    static constexpr int CHECK_PER_FRAME = 2;

    // Settings, read by Init and CalcFixedCount.
    int ADDITIONAL_NUM = 4;     // rows made beyond the visible ones
    float itemHeight = 100.0f;
    float spacingY = 20.0f;

    // How many row components the owner should make for `total` rows.
    int CalcFixedCount(float itemHeight, float spacing, int total);
    void StartCheck();
    // Stops the scroll view and the recycling (the page is hidden).
    void StopCheck();
    // The window's world bounds; measured the first time only.
    void SetViewPortBound();
    // The two recycling loops; an owner that moved the content itself may call them.
    void RecycleTopToBottom();
    void RecycleBottomToTop();
    float GetSpacingY() const { return spacingY; }

    runtime::ScrollRect* ScrollView() const { return scrollView_.get(); }
    runtime::GameObject* ViewPort() const { return viewPort_.get(); }
    runtime::GameObject* Content() const { return content_.get(); }
    float ViewPortHeight() const { return viewPortHeight_; }
    float CellX() const { return cellX_; }
    float CellY() const { return cellY_; }
    float SpacingX() const { return spacingX_; }
    float SpacingY() const { return spacingY_; }
    bool inited() const { return inited_; }
    bool checkScroll() const { return checkScroll_; }
    int totalItemCount() const { return totalItemCount_; }
    int fixedItemNum() const { return fixedItemNum_; }
    int top_Pos_Index() const { return topPosIndex_; }
    int bottom_Pos_Index() const { return bottomPosIndex_; }
    float top_Bound() const { return topBound_; }
    float bottom_Bound() const { return bottomBound_; }
    // The row shown by the component at position k of the list as given.
    int RowOf(int k) const;

    void remapReferences(const runtime::CloneMap& map) override;

protected:
    struct Row {
        runtime::Handle<runtime::Component> component;
        ScrollRowItem* item = nullptr;  // the same object, valid while the handle is
        bool alive() const { return static_cast<bool>(component); }
    };

    void awake() override;
    void update() override;
    void InitRows(int total, float itemHeight, std::vector<Row> rows, const std::function<float()>& extra);
    runtime::GameObject* RowObject(int k) const;

private:
    void FindParts();
    float MeasureViewPortHeight() const;
    bool Usable(int k) const { return k >= 0 && k < static_cast<int>(itemList_.size()) && itemList_[k].alive(); }

    runtime::Handle<runtime::ScrollRect> scrollView_;
    runtime::Handle<runtime::GameObject> viewPort_;
    runtime::Handle<runtime::GameObject> content_;
    std::vector<Row> itemList_;
    int totalItemCount_ = 0;
    bool inited_ = false;
    bool calcViewPort_ = false;
    float cellX_ = 0, cellY_ = 0, spacingX_ = 0, spacingY_ = 0;
    float viewPortHeight_ = 0.0f;
    int fixedItemNum_ = 0;
    float itemTotalSpacing_ = 0.0f;
    int topPosIndex_ = 0;
    int bottomPosIndex_ = 0;
    float lastY_ = 0.0f;
    float offsetY_ = 0.0f;  // content movement since the last recycling step
    float topBound_ = 0.0f;
    float bottomBound_ = 0.0f;
    bool checkScroll_ = true;
    int frameCount_ = 0;
};

template <typename TRow>
class InfiniteScroll_Sudoku : public runtime::Cloneable<InfiniteScroll_Sudoku<TRow>, RowRecyclingList> {
    static_assert(std::is_base_of_v<runtime::Component, TRow> && std::is_base_of_v<ScrollRowItem, TRow>,
                  "rows are components that implement ScrollRowItem");

public:
    // `extra`, when given, shortens the content by what it returns (the owner's own margin).
    void Init(int total, float height, const std::vector<TRow*>& rows, std::function<float()> extra = {}) {
        std::vector<typename RowRecyclingList::Row> list;
        list.reserve(rows.size());
        for (TRow* row : rows)
            if (row) list.push_back({runtime::Handle<runtime::Component>(static_cast<runtime::Component*>(row)), row});
        this->InitRows(total, height, std::move(list), extra);
    }
    // The component at position k of the list as given (null once it is gone).
    TRow* itemAt(int k) const {
        runtime::GameObject* object = this->RowObject(k);
        return object ? object->getComponent<TRow>() : nullptr;
    }
};

}  // namespace sudoku
