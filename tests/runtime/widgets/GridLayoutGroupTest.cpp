/*
 * Checks where a grid layout puts its children, how large a block they form and when a change
 * takes effect. Tests set the layout's options as plain fields, then have it run through
 * rebuildNow, forceRebuildLayoutImmediate or an engine step before they read positions. Positions
 * are compared as y-down corners, so expected values can be worked out from padding, cell size and
 * spacing alone.
 */
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

using namespace runtime;

namespace {

// With these settings neighbouring cells start 110 apart across and 70 apart down, and the first
// starts at (5, 7). The cells vector keeps creation order, which is the index the expectations
// use.
struct Fixture {
    Engine engine{{1000.0f, 1000.0f}};
    GameObject* grid = nullptr;
    GridLayoutGroup* layout = nullptr;
    std::vector<GameObject*> cells;

    explicit Fixture(int count, Vec2 size = {340, 1000}) {
        grid = engine.scene().createObject("Grid");
        grid->rectTransform().setSizeDelta(size);
        layout = grid->addComponent<GridLayoutGroup>();
        layout->cellSize = {100, 50};
        layout->spacing = {10, 20};
        layout->padding = {5, 5, 7, 7};
        for (int i = 0; i < count; ++i) cells.push_back(grid->createChild("C" + std::to_string(i)));
    }
    // Upper-left corner of a cell relative to the grid's upper-left corner (y down).
    Vec2 corner(int i) const {
        const RectTransform& t = cells[static_cast<std::size_t>(i)]->rectTransform();
        // Valid only while the cell is anchored to the grid's upper-left corner. For a 100 x 50
        // cell with a centre pivot at (55, -32): x = 55 - 50 = 5 and y = -(-32 + 25) = 7.
        return {t.anchoredPosition().x - t.sizeDelta().x * t.pivot().x, -(t.anchoredPosition().y + t.sizeDelta().y * (1 - t.pivot().y))};
    }
};

}  // namespace

TEST(GridLayoutGroup, CellsFillRowsFromTheStartCorner) {
    struct Case {
        const char* what;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        std::vector<Vec2> expected;  // corners of cells 0, 1, 3
    } cases[] = {
        // 340 wide: (340 - 10 + 10) / 110 = 3 columns.
        {"flexible rows", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, GridLayoutGroup::Constraint::Flexible, 3,
         {{5, 7}, {115, 7}, {5, 77}}},
        {"from the upper right", GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, GridLayoutGroup::Constraint::Flexible, 3,
         {{225, 7}, {115, 7}, {225, 77}}},
        {"two fixed columns", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, GridLayoutGroup::Constraint::FixedColumnCount, 2,
         {{5, 7}, {115, 7}, {115, 77}}},
        {"columns first, two rows", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, GridLayoutGroup::Constraint::FixedRowCount, 2,
         {{5, 7}, {5, 77}, {115, 77}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(5);
        // The start corner changes the filling order, not the block's place. From the upper right,
        // cell 0 takes the third column at 5 + 2 * 110 = 225, not the 235 that would touch the
        // right padding.
        f.layout->startCorner = c.corner;
        f.layout->startAxis = c.axis;
        f.layout->constraint = c.constraint;
        f.layout->constraintCount = c.count;
        f.layout->rebuildNow();
        EXPECT_EQ(f.corner(0), c.expected[0]);
        EXPECT_EQ(f.corner(1), c.expected[1]);
        EXPECT_EQ(f.corner(3), c.expected[2]);
        EXPECT_EQ(f.cells[0]->rectTransform().sizeDelta(), Vec2(100, 50));
    }
}

TEST(GridLayoutGroup, AlignmentCentresTheBlockAndPreferredSizeHoldsIt) {
    Fixture f(2, {500, 300});
    // Across, 500 - 10 - 210 leaves 280, so x = 5 + 140 = 145. Down, 300 - 14 - 50 leaves 236, so
    // y = 7 + 118 = 125.
    f.layout->childAlignment = GridLayoutGroup::Alignment::MiddleCenter;
    f.layout->rebuildNow();
    // Two cells: 210 wide, 50 tall, centred inside the padding.
    EXPECT_EQ(f.corner(0), Vec2(145, 125));
    // Counts columns in use: four would fit in 500, but there are only two cells.
    EXPECT_EQ(f.layout->columns(), 2);
    EXPECT_EQ(f.layout->rows(), 1);
    EXPECT_EQ(f.layout->preferredSize(), Vec2(220, 64));
}

TEST(GridLayoutGroup, ChildrenAddedOrHiddenAreLaidOutByTheNextFrameOrAtOnceOnRequest) {
    Fixture f(2);
    f.engine.step(1.0 / 60);
    GameObject* late = f.grid->createChild("Late");
    f.cells.push_back(late);
    GridLayoutGroup::forceRebuildLayoutImmediate(*f.grid);
    EXPECT_EQ(f.corner(2), Vec2(225, 7));
    f.cells[0]->setActive(false);  // inactive children take no cell
    f.engine.step(1.0 / 60);
    // Cell 1 moves into the slot cell 0 gave up, and the late child follows from 225 to 115, with
    // no rebuild requested.
    EXPECT_EQ(f.corner(1), Vec2(5, 7));
    EXPECT_EQ(f.corner(2), Vec2(115, 7));
}
