// Grid placement once into a parent rectangle, and the enlargement of an element on screens
// wider than the reference shape.
#include "ui/util/GridPlacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/CanvasScaler.h"
#include "tests/support/Harness.h"
#include "ui/theme/SafeArea.h"

namespace sudoku {
namespace {

using runtime::GameObject;
using runtime::Vec2;
using Corner = GridPlacer::Corner;
using Axis = GridPlacer::Axis;
using Alignment = GridPlacer::Alignment;

// A scene with an empty parent of the given size and n cells that don't belong to it yet. The
// harness owns the scene, so the object pointers are valid only as long as this struct lives.
struct GridScene {
    testsupport::Harness h;
    GameObject* parent = nullptr;
    std::vector<GameObject*> cells;
    GridScene(Vec2 parentSize, int n) {
        parent = h.scene().createObject("Grid");
        parent->rectTransform().setSizeDelta(parentSize);
        // The cells start under another object, so finding them under the grid afterwards proves
        // that the placement moved them there.
        GameObject* aside = h.scene().createObject("Aside");
        for (int i = 0; i < n; ++i) cells.push_back(aside->createChild("Cell" + std::to_string(i)));
    }
    Vec2 at(int i) const { return cells[static_cast<std::size_t>(i)]->rectTransform().anchoredPosition(); }
};

TEST(GridPlacer, PlacesRowsOrColumnsFromEachCorner) {
    struct Case {
        const char* what;
        Corner corner;
        Axis axis;
        // Positions are cell centres measured from the parent's upper left corner, with y negative
        // downwards. A cell's half size is 50 and the step is 100 + 10, which gives 50, 160 and
        // 270. The starting corner is that of the occupied block, not of the parent: upper right
        // begins at x = 50 + 2 * 110 = 270, although a cell flush with the 340 wide parent would
        // sit at 290.
        std::vector<Vec2> expected;  // objects 0, 1, 2, 3 and 6
    };
    // Seven 100 x 100 cells, spacing 10, in a 340 x 340 parent: three a row (or a column).
    const Case cases[] = {
        {"upper left, rows first", Corner::UpperLeft, Axis::Horizontal, {{50, -50}, {160, -50}, {270, -50}, {50, -160}, {50, -270}}},
        {"lower left puts the first row at the bottom and the seventh top left", Corner::LowerLeft, Axis::Horizontal,
         {{50, -270}, {160, -270}, {270, -270}, {50, -160}, {50, -50}}},
        {"upper right runs leftwards", Corner::UpperRight, Axis::Horizontal, {{270, -50}, {160, -50}, {50, -50}, {270, -160}, {270, -270}}},
        {"lower right", Corner::LowerRight, Axis::Horizontal, {{270, -270}, {160, -270}, {50, -270}, {270, -160}, {270, -50}}},
        {"upper left, columns first", Corner::UpperLeft, Axis::Vertical, {{50, -50}, {50, -160}, {50, -270}, {160, -50}, {270, -50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridScene s({340, 340}, 7);
        EXPECT_EQ(GridPlacer::PlaceInGrid(s.parent, s.cells, {100, 100}, {10, 10}, std::nullopt, c.corner, c.axis,
                                          Alignment::UpperLeft),
                  7);
        // maxCount and targetRect are static and describe the latest call, so they are read before
        // anything else is placed. Three cells need 320 units and four would need 430, hence 3;
        // seven objects then take three rows, the last with a single cell.
        EXPECT_EQ(GridPlacer::maxCount, 3);
        EXPECT_EQ(GridPlacer::targetRect, (std::pair<int, int>{3, 3}));
        // These are the first row or column, then the first object of the second and of the third.
        const int probe[] = {0, 1, 2, 3, 6};
        for (int k = 0; k < 5; ++k) EXPECT_EQ(s.at(probe[k]), c.expected[static_cast<std::size_t>(k)]) << "object " << probe[k];
        for (GameObject* cell : s.cells) {
            EXPECT_EQ(cell->parent(), s.parent);
            // The anchors sit at the parent's upper left whichever corner the grid starts from,
            // which makes positions comparable between cases.
            EXPECT_EQ(cell->rectTransform().anchorMin(), (Vec2{0, 1}));
            EXPECT_EQ(cell->rectTransform().anchorMax(), (Vec2{0, 1}));
            EXPECT_EQ(cell->rectTransform().rect().size(), (Vec2{100, 100}));
        }
    }
}

TEST(GridPlacer, CountsFollowTheParentAndThePadding) {
    struct Case {
        const char* what;
        Vec2 parent;
        int n;
        Axis axis;
        std::optional<runtime::Padding> padding;
        Alignment alignment;
        int maxCount;
        std::pair<int, int> rowsCols;
        // Without padding the first cell is at (50, -50). Left and top padding shift it to (70,
        // -80); right alignment adds the right padding, 70 + 15 = 85, and lower alignment adds the
        // bottom padding, 80 + 5 = 85 downwards.
        Vec2 first;
    };
    const runtime::Padding pad{20, 15, 30, 5};  // left, right, top, bottom
    // The number that fits is (room + spacing) / (cell + spacing), rounded down, as the last cell
    // needs no spacing after it. A width of 430 gives 440 / 110 = 4 and 1000 gives 9. With
    // padding, 365 - 20 - 15 = 330 leaves 340 / 110, so 3. In the vertical case a height of 230
    // gives 2 per column, and five objects fill 2 rows by 3 columns.
    const Case cases[] = {
        {"exactly four fit with the last spacing left out", {430, 200}, 9, Axis::Horizontal, std::nullopt, Alignment::UpperLeft, 4, {3, 4}, {50, -50}},
        {"fewer objects than fit make one short row", {1000, 200}, 2, Axis::Horizontal, std::nullopt, Alignment::UpperLeft, 9, {1, 2}, {50, -50}},
        {"padding narrows the room and shifts the start", {365, 500}, 5, Axis::Horizontal, pad, Alignment::UpperLeft, 3, {2, 3}, {70, -80}},
        {"right alignment adds the right padding", {365, 500}, 5, Axis::Horizontal, pad, Alignment::MiddleRight, 3, {2, 3}, {85, -80}},
        {"lower alignment adds the bottom padding", {365, 500}, 5, Axis::Horizontal, pad, Alignment::LowerCenter, 3, {2, 3}, {70, -85}},
        {"lower right adds both", {365, 500}, 5, Axis::Horizontal, pad, Alignment::LowerRight, 3, {2, 3}, {85, -85}},
        {"columns first count the height", {200, 230}, 5, Axis::Vertical, std::nullopt, Alignment::UpperLeft, 2, {2, 3}, {50, -50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridScene s(c.parent, c.n);
        EXPECT_EQ(GridPlacer::PlaceInGrid(s.parent, s.cells, {100, 100}, {10, 10}, c.padding, Corner::UpperLeft, c.axis, c.alignment), c.n);
        EXPECT_EQ(GridPlacer::maxCount, c.maxCount);
        EXPECT_EQ(GridPlacer::targetRect, c.rowsCols);
        EXPECT_EQ(s.at(0), c.first);
    }
}

TEST(GridPlacer, TooSmallAParentOrNoObjectsPlacesNothing) {
    // The parent is 90 wide and a cell 100, so not even one fits in a row, however much height
    // there is.
    GridScene s({90, 500}, 3);
    GameObject* before = s.cells[0]->parent();
    EXPECT_EQ(GridPlacer::PlaceInGrid(s.parent, s.cells, {100, 100}, {10, 10}, std::nullopt, Corner::UpperLeft,
                                      Axis::Horizontal, Alignment::UpperLeft),
              0);
    EXPECT_EQ(GridPlacer::maxCount, 0);
    // A refused call leaves the objects where they were, under their old parent.
    EXPECT_EQ(s.cells[0]->parent(), before);
    EXPECT_TRUE(s.h.hasError("no room for one"));
    // An empty list and a null parent also return 0, so callers can tell from the count that
    // nothing was placed.
    EXPECT_EQ(GridPlacer::PlaceInGrid(s.parent, {}, {100, 100}, {10, 10}, std::nullopt, Corner::UpperLeft,
                                      Axis::Horizontal, Alignment::UpperLeft),
              0);
    EXPECT_EQ(GridPlacer::PlaceInGrid(nullptr, s.cells, {100, 100}, {10, 10}, std::nullopt, Corner::UpperLeft,
                                      Axis::Horizontal, Alignment::UpperLeft),
              0);
    EXPECT_EQ(GridPlacer::AlignmentOffset(s.parent, Alignment::LowerRight), (Vec2{0, 0}));
}

TEST(CtrRectScale, EnlargesOnlyOnScreensWiderThanTheReference) {
    struct Case {
        const char* what;
        int width, height;
        bool changeScale;
        float factor;
    };
    // The factor is the screen's width-to-height ratio over the reference one: 0.75 / 0.5625. The
    // tall phone would give 0.45 / 0.5625 = 0.8, but the result doesn't drop below 1, so nothing
    // shrinks.
    const float wide = (1536.0f / 2048.0f) / (1080.0f / 1920.0f);  // 1.333...
    const Case cases[] = {
        {"tablet, resized", 1536, 2048, false, wide},
        {"tablet, scaled", 1536, 2048, true, wide},
        {"the reference shape", 1080, 1920, false, 1},
        {"a tall phone", 1080, 2400, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime::Screen::reset();
        runtime::Screen::setSize(c.width, c.height);
        // SafeArea holds on to earlier figures, so it is reset after the screen size is set and
        // before the scene is built.
        SafeArea::Reset();
        testsupport::Harness h;
        GameObject* root = h.scene().createObject("Root");
        root->addComponent<runtime::CanvasScaler>()->setReferenceResolution({1080, 1920});
        GameObject* panel = root->createChild("Panel");
        GameObject* element = panel->createChild("Badge");
        element->rectTransform().setSizeDelta({300, 120});
        auto* scaler = element->addComponent<CtrRectScale>();
        // The flag has to be set before the first step, since that is when the component acts and
        // it does so once.
        scaler->changeScale = c.changeScale;
        h.step(1);
        EXPECT_FLOAT_EQ(scaler->appliedFactor(), c.factor);
        const runtime::Rect r = element->rectTransform().rect();
        const runtime::Vec3 scale = element->rectTransform().localScale();
        // With changeScale the rectangle stays 300 wide and the local scale becomes 1.333; without
        // it the rectangle grows to 400 by 160 and the scale stays 1. At a factor of 1 both ways
        // look the same, so those cases share the second branch.
        if (c.changeScale && c.factor != 1) {
            EXPECT_FLOAT_EQ(r.width, 300);
            EXPECT_FLOAT_EQ(scale.x, c.factor);
            EXPECT_FLOAT_EQ(scale.y, c.factor);
        } else {
            EXPECT_FLOAT_EQ(r.width, 300 * c.factor);
            EXPECT_FLOAT_EQ(r.height, 120 * c.factor);
            EXPECT_FLOAT_EQ(scale.x, 1);
        }
        h.step(2);  // it acts once
        EXPECT_FLOAT_EQ(element->rectTransform().rect().width, r.width);
    }
    // Screen and SafeArea are static, so the last case's tall phone must not carry over into other
    // tests.
    runtime::Screen::reset();
    SafeArea::Reset();
}

}  // namespace
}  // namespace sudoku
