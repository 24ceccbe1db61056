// What the three endless lists share, checked on each: a long list keeps a handful of views
// and shows the right rows however fast it is scrolled, short lists never recycle, a list
// without a fill callback stays empty, start indexes keep a buffer row, animated moves.
#include "tests/ui/lists/EndlessListFixture.h"
#include "ui/framework/MgrInput.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sudoku {
namespace {

using testlists::EndlessFixture;
using testlists::Kind;
using testlists::nameOf;

constexpr Kind kAllKinds[] = {Kind::Vertical, Kind::Horizontal, Kind::Double};

TEST(EndlessLists, ThousandRowsKeepAHandfulOfViewsThroughFastScrollingBothWays) {
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(nameOf(kind));
        EndlessFixture f(kind);
        f.init(1000);
        EXPECT_EQ(f.list->realItemCount(), 12);  // ceil(1000 / 100) + 2
        const runtime::Vec2 size = f.content()->rectTransform().sizeDelta();
        EXPECT_FLOAT_EQ(f.s.vertical ? size.y : size.x, 100000);

        // A hard fling towards the end, then one back, each until the content has come to rest.
        for (float speed : {60000.0f, -60000.0f, 250000.0f, -250000.0f}) {
            f.fling(speed);
            f.h.step(4);
            f.expectCovered(1000);
            ASSERT_TRUE(f.h.runUntil([&] { return std::fabs(f.speed()) < 1.0f; }, 2000, "list at rest"));
            f.h.step(60);  // spring-back at either end
            f.expectCovered(1000);
        }
        EXPECT_EQ(f.list->createdCount(), 12);
        EXPECT_EQ(f.list->liveViews().size(), 12u);

        // Jump to the last page and back: the ends stay covered and indexBase stays in range.
        f.list->SetContentPos(990, false);
        f.h.step(2);
        f.expectCovered(1000);
        EXPECT_LE(f.list->indexBase(), 1000 - 12);
        f.list->SetContentPos(0, false);
        f.h.step(2);
        f.expectCovered(1000);
        EXPECT_EQ(f.list->indexBase(), 0);
    }
}

TEST(EndlessLists, ScrollingRowByRowRecyclesInOrderWithGapsAndPadding) {
    // Small steps, each one scroll event: the run of views follows one or two rows at a time.
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(nameOf(kind));
        EndlessFixture f(kind);
        f.init(300, 0, 20, 50);
        for (float at = 0; at <= 6000; at += 45) {
            f.scrollTo(at);
            f.h.step(1);
            f.expectCovered(300, 20, 50);
        }
        for (float at = 6000; at >= 0; at -= 70) {
            f.scrollTo(at);
            f.h.step(1);
            f.expectCovered(300, 20, 50);
        }
        EXPECT_EQ(f.list->indexBase(), 0);
        EXPECT_EQ(f.list->createdCount(), f.list->realItemCount());
    }
}

TEST(EndlessLists, ShortListMakesOneViewPerRowAndNeverRecycles) {
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(nameOf(kind));
        EndlessFixture f(kind);
        f.init(3);
        EXPECT_EQ(f.list->realItemCount(), 3);
        EXPECT_EQ(f.rows.fills, 3);
        f.fling(5000);
        f.h.step(60);
        f.fling(-5000);
        f.h.step(60);
        EXPECT_EQ(f.list->indexBase(), 0);
        EXPECT_EQ(f.rows.fills, 3);
    }
}

TEST(EndlessLists, WithoutCallbackStaysEmpty) {
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(nameOf(kind));
        EndlessFixture f(kind);
        f.init(50, 0, 0, 0, false);
        EXPECT_EQ(f.list->realItemCount(), 0);
        EXPECT_EQ(f.s.content->childCount(), 0u);
        f.fling(5000);
        f.h.step(10);
        EXPECT_TRUE(f.list->liveViews().empty());
    }
}

TEST(EndlessLists, WithoutTemplateMakesNoViewsAndSaysSo) {
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(nameOf(kind));
        EndlessFixture f(kind);
        f.s.row = nullptr;
        f.init(50);
        EXPECT_TRUE(f.list->liveViews().empty());
        EXPECT_TRUE(f.h.hasError("no row template"));
        f.fling(5000);
        f.h.step(10);  // scrolling an empty list is harmless
        EXPECT_EQ(f.rows.fills, 0);
    }
}

TEST(EndlessLists, StartIndexKeepsOneBufferRowBefore) {
    struct Case {
        Kind kind;
        int start;
        int base;
        float scrolled;
    };
    const Case cases[] = {
        {Kind::Vertical, 0, 0, 0},        {Kind::Vertical, -3, 0, -300},  {Kind::Vertical, 5, 4, 500},
        {Kind::Vertical, 999, 988, 99900},
        {Kind::Double, 5, 4, 500},        {Kind::Double, -3, 0, -300},
        // The horizontal list never scrolls before the first column or past the last full page.
        {Kind::Horizontal, 0, 0, 0},      {Kind::Horizontal, -3, 0, 0},   {Kind::Horizontal, 5, 4, 500},
        {Kind::Horizontal, 999, 988, 99000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + " start " + std::to_string(c.start));
        EndlessFixture f(c.kind);
        f.init(1000, c.start);
        EXPECT_EQ(f.list->indexBase(), c.base);
        EXPECT_FLOAT_EQ(f.scrolled(), c.scrolled);
        f.h.step(2);
        if (c.start >= 0) f.expectCovered(1000);
    }
}

TEST(EndlessLists, AnimatedMovesSkipTinyOnesRunAtTheirSpeedOnRealTime) {
    struct Case {
        Kind kind;
        float target;  // content position on the axis
        float seconds;
        runtime::ScrollRect::MovementType after;
    };
    using M = runtime::ScrollRect::MovementType;
    const Case cases[] = {
        {Kind::Vertical, 1500, 0.1f, M::Elastic},
        {Kind::Vertical, -600, 0.04f, M::Clamped},
        // The two others go back to the mode they had (the scroll view's elastic one).
        {Kind::Double, 1500, 0.1f, M::Elastic},
        {Kind::Horizontal, -1500, 0.25f, M::Clamped},
        {Kind::Horizontal, 600, 0.1f, M::Elastic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + " to " + std::to_string(c.target));
        EndlessFixture f(c.kind);
        f.init(1000);
        f.list->SetContentPosOffset(0.5f, true);
        EXPECT_FALSE(f.list->moving());
        f.list->SetContentPosOffset(c.target, true);
        EXPECT_TRUE(f.list->moving());
        EXPECT_EQ(f.s.scroll->movementType, M::Unrestricted);
        EXPECT_FLOAT_EQ(f.list->riseTime(), c.seconds);
        // Game time stopped: the move still runs on real time.
        f.h.time().setTimeScale(0.0);
        ASSERT_TRUE(f.h.runUntil([&] { return !f.list->moving(); }, 30, "move ends"));
        EXPECT_EQ(f.s.scroll->movementType, c.after);
        // Inside the content's range the move ends exactly on its target with the rows shown;
        // outside it the scroll view takes the content back.
        if ((c.target > 0) == f.s.vertical) {
            const runtime::Vec2 p = f.content()->rectTransform().anchoredPosition();
            EXPECT_FLOAT_EQ(f.s.vertical ? p.y : p.x, c.target);
            f.h.step(2);
            f.expectCovered(1000);
        }
    }
}

TEST(InfiniteScrollH, IndexBeyondTheLastFullPageStopsThere) {
    struct Case {
        int index;
        float scrolled;
    };
    // 1000-wide window, 100-wide cells and 25-wide gaps: 8 columns show, 40 in all, and the
    // content is 4975 long: the last full page starts 3975 in (no gap after the last column).
    for (Case c : {Case{3, 375}, Case{31, 3875}, Case{32, 3975}, Case{39, 3975}, Case{500, 3975}, Case{-2, 0}}) {
        SCOPED_TRACE(c.index);
        EndlessFixture f(Kind::Horizontal);
        f.init(40, 0, 25, 0);
        EXPECT_EQ(f.list->realItemCount(), 10);  // ceil(1000 / 125) + 2: the gap counts
        f.list->SetContentPos(c.index, false);
        EXPECT_FLOAT_EQ(f.scrolled(), c.scrolled);
        f.h.step(2);
        f.expectCovered(40, 25, 0);
        // Animated, the same place.
        f.list->SetContentPos(0, false);
        f.h.step(1);
        f.list->SetContentPos(c.index, true);
        ASSERT_TRUE(f.h.runUntil([&] { return !f.list->moving(); }, 120, "glide"));
        EXPECT_FLOAT_EQ(f.scrolled(), c.scrolled);
        f.h.step(2);
        f.expectCovered(40, 25, 0);
    }
    // A list shorter than its window stays at its start.
    EndlessFixture f(Kind::Horizontal);
    f.init(4);
    f.list->SetContentPos(3, false);
    EXPECT_FLOAT_EQ(f.scrolled(), 0);
}

TEST(InfiniteDoubleContentScroll_HV, DirectionZeroSwapsPanelsAtOnceWithInputFree) {
    MgrInput::ResetBlock();
    EndlessFixture f(Kind::Double);
    auto* list = f.double_();
    f.init(100, 0, 0, 0, true, 0);
    EXPECT_EQ(list->curContent(), f.s.content);
    EXPECT_EQ(f.s.scroll->content(), f.s.content);
    EXPECT_FALSE(MgrInput::block());
    EXPECT_FALSE(list->sliding());
    EXPECT_FLOAT_EQ(f.s.content->rectTransform().anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(f.s.content2->rectTransform().anchoredPosition().x, list->viewWidth());
    EXPECT_GE(list->viewWidth(), 1080);  // the outgoing panel always leaves the window

    f.init(30, 0, 0, 0, true, 0);
    EXPECT_EQ(list->curContent(), f.s.content2);
    EXPECT_EQ(list->lastContent(), f.s.content);
    EXPECT_EQ(f.s.scroll->content(), f.s.content2);
    EXPECT_FALSE(MgrInput::block());
    EXPECT_FLOAT_EQ(f.s.content2->rectTransform().anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(f.s.content->rectTransform().anchoredPosition().x, list->viewWidth());
    f.h.step(2);
    f.expectCovered(30);
    EXPECT_EQ(f.list->createdCount(), 24);  // each panel keeps its own run of 12
}

TEST(InfiniteDoubleContentScroll_HV, NewDataSlidesInWithInputBlockedUntilItArrives) {
    struct Case {
        int direction;
        float from;  // where the new panel starts, in view widths
        float outTo;
    };
    for (Case c : {Case{1, 1, -1}, Case{-1, -1, 1}}) {
        SCOPED_TRACE(c.direction);
        MgrInput::ResetBlock();
        EndlessFixture f(Kind::Double);
        auto* list = f.double_();
        f.init(100, 0, 0, 0, true, 0);
        f.scrollTo(2000);
        f.h.step(1);
        f.init(500, 40, 0, 0, true, c.direction);
        const float w = list->viewWidth();
        EXPECT_TRUE(MgrInput::block());
        EXPECT_FLOAT_EQ(f.s.content2->rectTransform().anchoredPosition().x, c.from * w);
        EXPECT_FLOAT_EQ(f.scrolled(), 4000);  // the new panel is at its start row already
        f.h.time().setTimeScale(0.0);  // paused mid-slide: the slide still ends
        f.h.stepSeconds(0.25);
        EXPECT_TRUE(MgrInput::block());
        const float mid = f.s.content2->rectTransform().anchoredPosition().x;
        EXPECT_LT(std::fabs(mid), w);
        EXPECT_GT(std::fabs(mid), 0);
        ASSERT_TRUE(f.h.runUntil([&] { return !MgrInput::block(); }, 60, "slide ends"));
        EXPECT_FLOAT_EQ(f.s.content2->rectTransform().anchoredPosition().x, 0);
        EXPECT_FLOAT_EQ(f.s.content->rectTransform().anchoredPosition().x, c.outTo * w);
        f.expectCovered(500);

        // Another data set cut into the running slide: one block, released once.
        f.init(10, 0, 0, 0, true, c.direction);
        f.h.stepSeconds(0.1);
        f.init(20, 0, 0, 0, true, -c.direction);
        EXPECT_TRUE(MgrInput::block());
        ASSERT_TRUE(f.h.runUntil([&] { return !MgrInput::block(); }, 60, "second slide ends"));
        EXPECT_EQ(MgrInput::blockTimer(), 0);
        EXPECT_FLOAT_EQ(list->curContent()->rectTransform().anchoredPosition().x, 0);
        f.expectCovered(20);
    }
    MgrInput::ResetBlock();
}

TEST(InfiniteDoubleContentScroll_HV, RepeatedInitListensOnceAndDisposeClearsBothPanels) {
    EndlessFixture f(Kind::Double);
    for (int i = 0; i < 4; ++i) f.init(1000, 0, 0, 0, true, 0);
    f.h.step(1);
    const int before = f.rows.fills;
    f.scrollTo(450);  // three rows are over a row before the window
    f.h.step(1);
    EXPECT_EQ(f.rows.fills - before, 3);
    f.list->Dispose();
    f.h.step(1);
    EXPECT_EQ(f.s.content->childCount(), 0u);
    EXPECT_EQ(f.s.content2->childCount(), 0u);
    f.init(40, 0, 0, 0, true, 0);
    f.h.step(1);
    f.expectCovered(40);
}

}  // namespace
}  // namespace sudoku
