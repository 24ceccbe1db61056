#include "ui/lists/InfiniteScroll.h"

#include "tests/support/Harness.h"
#include "tests/ui/lists/ListScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace sudoku {
namespace {

using runtime::GameObject;
using testlists::ListScene;

struct Rows {
    std::map<const GameObject*, int> shown;  // what each view was last filled with
    int fills = 0;
    InfiniteScroll::FillCallback callback() {
        return [this](int row, GameObject* view) {
            shown[view] = row;
            ++fills;
        };
    }
};

// Every row that crosses the window is drawn by a live, active view that was filled for it
// and sits at that row's place.
void expectWindowCovered(const ListScene& s, const InfiniteScroll& list, const Rows& rows, float rowH, float gap,
                         int count) {
    const float y = s.content->rectTransform().anchoredPosition().y;  // distance scrolled
    const float window = s.viewport->rectTransform().rect().height;
    const int first = std::max(0, static_cast<int>(std::floor(y / (rowH + gap))));
    const int last = std::min(count - 1, static_cast<int>(std::floor((y + window - 0.01f) / (rowH + gap))));
    std::map<int, const GameObject*> byRow;
    for (GameObject* v : list.liveViews()) {
        auto it = rows.shown.find(v);
        ASSERT_NE(it, rows.shown.end());
        byRow[it->second] = v;
        // placed where its row belongs (pivot at the centre)
        EXPECT_FLOAT_EQ(v->rectTransform().anchoredPosition().y, -((rowH + gap) * it->second + 0.5f * rowH));
    }
    for (int r = first; r <= last; ++r) {
        ASSERT_TRUE(byRow.count(r)) << "row " << r << " has no view at offset " << y;
        EXPECT_TRUE(byRow[r]->activeInHierarchy()) << "row " << r;
    }
}

TEST(InfiniteScroll, ThousandRowsKeepAHandfulOfViewsThroughFastScrollingBothWays) {
    testsupport::Harness h;
    ListScene s = testlists::makeVertical(h.scene(), {1080, 1000}, {1000, 100});
    auto* list = s.root->addComponent<InfiniteScroll>();
    Rows rows;
    list->Init(1000, 100, rows.callback(), s.row, 0, 0, 0);
    EXPECT_EQ(list->realItemCount(), 12);  // ceil(1000 / 100) + 2
    EXPECT_FLOAT_EQ(s.content->rectTransform().sizeDelta().y, 100000);

    // A hard fling down the list, then one back up, each until the content has come to rest.
    for (float speed : {60000.0f, -60000.0f, 250000.0f, -250000.0f}) {
        s.scroll->setVelocity({0, speed});
        h.step(4);
        expectWindowCovered(s, *list, rows, 100, 0, 1000);
        ASSERT_TRUE(h.runUntil([&] { return std::fabs(s.scroll->velocity().y) < 1.0f; }, 2000, "list at rest"));
        h.step(60);  // spring-back at either end
        expectWindowCovered(s, *list, rows, 100, 0, 1000);
    }
    EXPECT_EQ(list->createdCount(), 12);
    EXPECT_EQ(list->liveViews().size(), 12u);
    // Never a row at or beyond the count.
    for (auto& [view, row] : rows.shown) EXPECT_LT(row, 1000);

    // Jump to the last page and back: the ends stay covered and indexBase stays in range.
    list->SetContentPos(990, false);
    h.step(2);
    expectWindowCovered(s, *list, rows, 100, 0, 1000);
    EXPECT_LE(list->indexBase(), 1000 - 12);
    list->SetContentPos(0, false);
    h.step(2);
    expectWindowCovered(s, *list, rows, 100, 0, 1000);
    EXPECT_EQ(list->indexBase(), 0);
}

TEST(InfiniteScroll, ShortListMakesOneViewPerRowAndNeverRecycles) {
    testsupport::Harness h;
    ListScene s = testlists::makeVertical(h.scene(), {1080, 1000}, {1000, 100});
    auto* list = s.root->addComponent<InfiniteScroll>();
    Rows rows;
    list->Init(3, 100, rows.callback(), s.row, 0, 0, 0);
    EXPECT_EQ(list->realItemCount(), 3);
    const int fills = rows.fills;
    EXPECT_EQ(fills, 3);
    s.scroll->setVelocity({0, 5000});
    h.step(60);
    EXPECT_EQ(list->indexBase(), 0);
    EXPECT_EQ(rows.fills, fills);
}

TEST(InfiniteScroll, StartIndexKeepsOneBufferRowAbove) {
    struct Case { int start; int base; float offset; };
    for (Case c : {Case{0, 0, 0}, Case{-3, 0, -300}, Case{5, 4, 500}, Case{999, 1000 - 12, 99900}}) {
        testsupport::Harness h;
        ListScene s = testlists::makeVertical(h.scene(), {1080, 1000}, {1000, 100});
        auto* list = s.root->addComponent<InfiniteScroll>();
        Rows rows;
        list->Init(1000, 100, rows.callback(), s.row, 0, 0, c.start);
        EXPECT_EQ(list->indexBase(), c.base) << "start " << c.start;
        EXPECT_FLOAT_EQ(s.content->rectTransform().anchoredPosition().y, c.offset) << "start " << c.start;
    }
}

TEST(InfiniteScroll, GlideSkipsTinyMovesAndRunsAtItsSpeed) {
    testsupport::Harness h;
    ListScene s = testlists::makeVertical(h.scene(), {1080, 1000}, {1000, 100});
    auto* list = s.root->addComponent<InfiniteScroll>();
    Rows rows;
    list->Init(1000, 100, rows.callback(), s.row, 0, 0, 0);
    list->SetContentPosOffset(0.5f, true);
    EXPECT_FALSE(list->moving());
    list->SetContentPosOffset(1500, true);
    EXPECT_TRUE(list->moving());
    EXPECT_FLOAT_EQ(list->riseTime(), 0.1f);
    // Game time stopped: the glide still runs on real time.
    h.time().setTimeScale(0.0);
    ASSERT_TRUE(h.runUntil([&] { return !list->moving(); }, 30, "glide ends"));
    EXPECT_FLOAT_EQ(s.content->rectTransform().anchoredPosition().y, 1500);
    EXPECT_EQ(s.scroll->movementType, runtime::ScrollRect::MovementType::Elastic);
    h.step(2);
    expectWindowCovered(s, *list, rows, 100, 0, 1000);
}

TEST(InfiniteScroll, TallerWindowGainsViewsAtOnceAndRepeatedInitListensOnce) {
    testsupport::Harness h;
    ListScene s = testlists::makeVertical(h.scene(), {1080, 1000}, {1000, 100});
    auto* list = s.root->addComponent<InfiniteScroll>();
    Rows rows;
    list->Init(1000, 100, rows.callback(), s.row, 0, 0, 0);
    h.step(1);
    s.root->rectTransform().setSizeDelta({1080, 1300});
    s.content->rectTransform().setAnchoredPosition({0, 10});  // any scroll event
    h.step(2);
    EXPECT_EQ(list->realItemCount(), 15);
    EXPECT_EQ(list->liveViews().size(), 15u);
    expectWindowCovered(s, *list, rows, 100, 0, 1000);

    // A second Init reuses the views; a jump over three rows recycles exactly those three.
    list->Init(1000, 100, rows.callback(), s.row, 0, 0, 0);
    h.step(1);
    const int before = rows.fills;
    s.content->rectTransform().setAnchoredPosition({0, 450});  // rows 0..2 are over a row above
    h.step(1);
    EXPECT_EQ(list->createdCount(), 15);
    EXPECT_EQ(rows.fills - before, 3);
    EXPECT_EQ(list->indexBase(), 3);
}

TEST(InfiniteScroll, WithoutCallbackStaysEmpty) {
    testsupport::Harness h;
    ListScene s = testlists::makeVertical(h.scene(), {1080, 1000}, {1000, 100});
    auto* list = s.root->addComponent<InfiniteScroll>();
    list->Init(50, 100, nullptr, s.row, 0, 0, 0);
    EXPECT_EQ(list->realItemCount(), 0);
    EXPECT_EQ(s.content->childCount(), 0u);
    s.scroll->setVelocity({0, 5000});
    h.step(10);
    EXPECT_TRUE(list->liveViews().empty());
}

}  // namespace
}  // namespace sudoku
