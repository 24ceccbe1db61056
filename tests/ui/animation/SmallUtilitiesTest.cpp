/*
 * Covers four small helpers that do not depend on each other: saved preferences, pausing through
 * the time scale, moving a rectangle's anchors, and grid coordinates with a guarded add. The first
 * three need a Harness because they work on engine state, namely its store, its clock and its
 * scene. The grid helpers are plain values and run without one. TimeScaleControl keeps its
 * remembered speed in a static member, so its test has to put that back.
 */
#include "ui/animation/SmallUtilities.h"

#include <gtest/gtest.h>

#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/support/Harness.h"
#include "ui/animation/PrefsStore.h"

namespace {

using namespace sudoku;
using runtime::Vec2;

TEST(PrefsStore, ReadsDefaultsWritesAndDeletesThroughTheEnginesStore) {
    testsupport::Harness h;
    // Nothing hands this store to PrefsStore. The read from store at the end of the test shows
    // that both work on the same data.
    runtime::KeyValueStore store(runtime::KeyValueStore::fileIn(h.persistentDir()));
    EXPECT_FALSE(PrefsStore::HasKey("Probe"));
    EXPECT_EQ(PrefsStore::GetInt("Probe", 7), 7);
    PrefsStore::SetInt("Probe", 3);
    EXPECT_EQ(PrefsStore::GetInt("Probe", 7), 3);
    PrefsStore::SetFloat("Speed", 1.5f);
    EXPECT_EQ(PrefsStore::GetFloat("Speed", 0), 1.5f);
    EXPECT_EQ(PrefsStore::GetString("Name", "none"), "none");
    PrefsStore::SetString("Name", "Ada");
    EXPECT_EQ(PrefsStore::GetString("Name", "none"), "Ada");
    PrefsStore::DeleteKey("Absent");  // nothing there: nothing happens
    PrefsStore::DeleteKey("Probe");
    EXPECT_FALSE(PrefsStore::HasKey("Probe"));
    // After deletion the caller's default counts again, not the old 3 and not 0.
    EXPECT_EQ(PrefsStore::GetInt("Probe", 7), 7);
    PrefsStore::SaveAll();
    EXPECT_TRUE(h.errors().empty());
    // The values are in the store itself, where the rest of the game reads them.
    EXPECT_EQ(store.getString("Name"), "Ada");
}

TEST(TimeScaleControl, PausesAndReturnsToTheRememberedSpeed) {
    testsupport::Harness h;
    h.time().setTimeScale(1.5);
    // Init() remembers the speed the clock has now, 1.5, and Pause(false) returns to it. It
    // therefore has to run after the speed is set.
    TimeScaleControl::Init();
    EXPECT_EQ(TimeScaleControl::scale, 1.5f);
    TimeScaleControl::Pause();
    EXPECT_EQ(h.time().timeScale(), 0.0);
    TimeScaleControl::Pause(false);
    EXPECT_EQ(h.time().timeScale(), 1.5);
    TimeScaleControl::Pause(true);
    // Setting a speed while paused takes effect at once, so it also ends the pause.
    TimeScaleControl::SetScale(2.0f);
    EXPECT_EQ(h.time().timeScale(), 2.0);
    // The remembered speed is static and would otherwise carry over into later tests.
    TimeScaleControl::scale = 0;
    h.time().setTimeScale(1.0);
}

TEST(AnchorRepin, KeepsTheRectangleWhereItIsWhileTheAnchorsMove) {
    testsupport::Harness h;
    runtime::GameObject* parent = h.scene().createObject("Parent");
    // The parent's size gives the anchors their meaning: an anchor span of 0.4 by 0.2 is 320 by
    // 120 units here.
    parent->rectTransform().setSizeDelta({800, 600});
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, sizeDelta, position, pivot, to;
    };
    // The last case is 0.4 * 800 + 10 = 330 wide and 0.2 * 600 + 10 = 130 high, and has its pivot
    // at a corner, so a mistake in the pivot arithmetic would show as a shift.
    const Case cases[] = {
        {"stretched over its parent", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"a corner box to the centre", {0, 0}, {0, 0}, {100, 50}, {60, 40}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"a top strip to the top right", {0, 1}, {1, 1}, {0, 120}, {0, -60}, {0.5f, 0.5f}, {1, 1}},
        {"pivot at a corner", {0.2f, 0.2f}, {0.6f, 0.4f}, {10, 10}, {5, -5}, {0, 0}, {0.3f, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime::GameObject* o = h.scene().createObject("Box", parent);
        runtime::RectTransform& rt = o->rectTransform();
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setSizeDelta(c.sizeDelta);
        rt.setPivot(c.pivot);
        rt.setAnchoredPosition(c.position);
        // World bounds are taken before and after, as they are what must stay the same while
        // anchors, size delta and position all change.
        const runtime::Rect before = rt.worldBounds();
        AnchorRepin::Repin(rt, c.to);
        const runtime::Rect after = rt.worldBounds();
        EXPECT_EQ(rt.anchorMin(), c.to);
        EXPECT_EQ(rt.anchorMax(), c.to);
        EXPECT_NEAR(after.x, before.x, 1e-3f);
        EXPECT_NEAR(after.y, before.y, 1e-3f);
        EXPECT_NEAR(after.width, before.width, 1e-3f);
        EXPECT_NEAR(after.height, before.height, 1e-3f);
        // Once both anchors sit on one point they span nothing, so the size delta has to hold the
        // full size: 800 by 600 for the stretched box, whose delta was 0 by 0.
        EXPECT_NEAR(rt.sizeDelta().x, before.width, 1e-3f);
        EXPECT_NEAR(rt.sizeDelta().y, before.height, 1e-3f);
        o->destroyImmediate();
    }
}

TEST(GridPointAndGridAdd, ParseCompareAndGuardTheirRanges) {
    EXPECT_EQ(GridPoint("4,9"), GridPoint(4, 9));
    EXPECT_EQ(GridPoint(" -3, 12 "), GridPoint(-3, 12));
    // Numbers after the second are ignored.
    EXPECT_EQ(GridPoint("1,2,3"), GridPoint(1, 2));
    EXPECT_NE(GridPoint(4, 9), GridPoint(9, 4));
    runtime::log::setQuiet(true);
    // A part that is not a number becomes 0 by itself; in the next line the valid 5 is kept.
    EXPECT_EQ(GridPoint("seven"), GridPoint(0, 0));
    EXPECT_EQ(GridPoint("5,x"), GridPoint(5, 0));

    std::vector<std::vector<int>> grid(2, std::vector<int>(3, 0));
    struct Case {
        int row, column;
        bool changes;
    };
    // The grid has 2 rows and 3 columns, so {1, 2} is the last valid cell, and {0, 3} and {2, 0}
    // are each one step past an edge.
    const Case cases[] = {{0, 0, true}, {1, 2, true}, {-1, 0, false}, {0, 3, false}, {2, 0, false}, {0, -1, false}};
    for (const Case& c : cases) {
        const auto before = grid;
        auto& same = GridAdd::Add(grid, c.row, c.column, 5);
        // Add changes the grid in place and returns a reference to it, also when the cell is out
        // of range.
        EXPECT_EQ(&same, &grid);
        if (c.changes)
            EXPECT_EQ(grid[c.row][c.column], before[c.row][c.column] + 5);
        else
            EXPECT_EQ(grid, before) << c.row << "," << c.column;
    }
}

}  // namespace
