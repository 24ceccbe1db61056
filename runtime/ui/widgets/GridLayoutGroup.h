#pragma once
// Lays its active children out in a grid of equal cells: cell size, spacing, padding, the
// corner the first cell takes, whether cells run along rows or columns first, how the block
// of cells aligns when it does not fill the rectangle, and an optional fixed column or row
// count. Children get top-left anchors, the cell size and their cell's position.
//
// The layout is redone in late update whenever something it depends on changed, and at once
// by rebuildNow() (callers that read the children's positions in the same frame use that).
#include "runtime/core/Component.h"
#include "runtime/core/Vector.h"

#include <cstdint>

namespace runtime {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};

class GridLayoutGroup : public Cloneable<GridLayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Alignment childAlignment = Alignment::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Lays the children out now.
    void rebuildNow();
    // Columns and rows the current children take.
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The size that holds every cell with padding (what a fitting parent would give it).
    Vec2 preferredSize() const;

    // Rebuilds every grid in the object and below it, deepest first, so that nested grids
    // are laid out before the grids that hold them.
    static void forceRebuildLayoutImmediate(GameObject& root);

protected:
    void onEnable() override { rebuildNow(); }
    void lateUpdate() override;

private:
    std::uint64_t signature() const;
    int activeChildCount() const;
    int columns_ = 0;
    int rows_ = 0;
    std::uint64_t lastSignature_ = 0;
};

}  // namespace runtime
