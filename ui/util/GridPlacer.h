#pragma once
// Two small layout tools. GridPlacer lays a list of objects out once in a grid inside a parent
// rectangle, working out rows and columns from the parent's size as a grid layout would, but
// without staying attached. CtrRectScale enlarges one element on screens that are wider, for
// their height, than the interface's reference resolution.
#include <optional>
#include <utility>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"

namespace sudoku {

class GridPlacer {
public:
    using Corner = runtime::GridLayoutGroup::Corner;
    using Axis = runtime::GridLayoutGroup::Axis;
    using Alignment = runtime::GridLayoutGroup::Alignment;

    // Figures of the last run: targetRect is (rows, columns); maxCount the cells that fit
    // along the fill direction.
    static inline std::pair<int, int> targetRect{0, 0};
    static inline int row = 0;
    static inline int col = 0;
    static inline int maxCount = 0;

    // Moves the objects under the parent (keeping their world position), gives them the cell
    // size and upper-left anchors, and places them cell by cell from the start corner, along
    // rows first (Axis::Horizontal) or columns first. A parent too small for one cell places
    // nothing (logged). Returns how many objects were placed.
    static int PlaceInGrid(runtime::GameObject* parent, const std::vector<runtime::GameObject*>& objects,
                           runtime::Vec2 cellSize, runtime::Vec2 spacing, std::optional<runtime::Padding> padding,
                           Corner startCorner, Axis startAxis, Alignment childAlignment);
    static runtime::Vec2 AlignmentOffset(runtime::GameObject*, Alignment) { return {0.0f, 0.0f}; }
};

class CtrRectScale : public runtime::Cloneable<CtrRectScale> {
public:
    // Scale the element instead of resizing it.
    bool changeScale = false;

    // The factor the element was enlarged by when it started (1 when it was left as it was).
    float appliedFactor() const { return applied_; }

protected:
    void start() override;

private:
    float applied_ = 1.0f;
};

}  // namespace sudoku
