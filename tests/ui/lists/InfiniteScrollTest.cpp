// What only the vertical endless list does: it grows its run of views when its window grows.
// The behaviour it shares with the other endless lists is checked in EndlessListsTest.
#include "tests/ui/lists/EndlessListFixture.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

using testlists::EndlessFixture;
using testlists::Kind;

TEST(InfiniteScroll, TallerWindowGainsViewsAtOnceAndRepeatedInitListensOnce) {
    EndlessFixture f(Kind::Vertical);
    auto* list = static_cast<InfiniteScroll*>(f.list);
    f.init(1000);
    f.h.step(1);
    f.s.root->rectTransform().setSizeDelta({1080, 1300});
    f.scrollTo(10);  // any scroll event
    f.h.step(2);
    EXPECT_FLOAT_EQ(list->viewHeight(), 1300);
    EXPECT_EQ(list->realItemCount(), 15);
    EXPECT_EQ(list->liveViews().size(), 15u);
    f.expectCovered(1000);

    // A second Init reuses the views; a jump over three rows recycles exactly those three.
    f.init(1000);
    f.h.step(1);
    const int before = f.rows.fills;
    f.scrollTo(450);  // rows 0..2 are over a row above
    f.h.step(1);
    EXPECT_EQ(list->createdCount(), 15);
    EXPECT_EQ(f.rows.fills - before, 3);
    EXPECT_EQ(list->indexBase(), 3);
}

TEST(InfiniteScroll, ShorterWindowKeepsItsViewsAndTallerOneAfterScrollingCoversIt) {
    EndlessFixture f(Kind::Vertical);
    auto* list = static_cast<InfiniteScroll*>(f.list);
    f.init(1000);
    f.h.step(1);
    f.s.root->rectTransform().setSizeDelta({1080, 600});
    f.scrollTo(5000);
    f.h.step(2);
    EXPECT_EQ(list->realItemCount(), 12);  // never fewer views
    f.expectCovered(1000);
    // Far down the list the window grows: the new views join the run where the user is.
    f.s.root->rectTransform().setSizeDelta({1080, 1600});
    f.scrollTo(5030);
    f.h.step(2);
    EXPECT_EQ(list->realItemCount(), 18);
    f.expectCovered(1000);
}

}  // namespace
}  // namespace sudoku
