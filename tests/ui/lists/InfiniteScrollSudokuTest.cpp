// The recycling list of row components: the owner makes the rows, the list moves them from
// one end to the other by their world bounds every second frame and tells each its new row.
#include "ui/lists/InfiniteScroll_Sudoku.h"

#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace sudoku {
namespace {

using runtime::GameObject;

// A row that remembers what it was told, as the cup room's rows of cups will.
class TestRow : public runtime::Cloneable<TestRow>, public ScrollRowItem {
public:
    int ItemIndex() const override { return row_; }
    void SetItemIndex(int row) override { row_ = row; }
    void SetRow(int row) override {
        row_ = row;
        ++refreshes;
    }
    int refreshes = 0;

private:
    int row_ = 0;
};

// A list type of its own for one kind of row, as an owner such as the cup room makes.
class RowList : public runtime::Cloneable<RowList, InfiniteScroll_Sudoku<TestRow>> {};

// A 1000-unit window; rows 100 high with gaps of 20.
struct RowListScene {
    testsupport::Harness h;
    GameObject* root = nullptr;
    GameObject* content = nullptr;
    runtime::ScrollRect* scroll = nullptr;
    RowList* list = nullptr;
    std::vector<TestRow*> rows;
    int total = 0;

    RowListScene() {
        root = h.scene().createObject("Cups");
        root->rectTransform().setSizeDelta({1080, 1000});
        GameObject* viewport = root->createChild("Viewport");
        viewport->rectTransform().setAnchors({0, 0}, {1, 1});
        viewport->rectTransform().setSizeDelta({0, 0});
        content = viewport->createChild("Content");
        content->rectTransform().setAnchors({0, 1}, {1, 1});
        content->rectTransform().setPivot({0.5f, 1});
        content->rectTransform().setSizeDelta({0, 0});
        scroll = root->addComponent<runtime::ScrollRect>();
        scroll->setViewport(viewport);
        scroll->setContent(content);
        scroll->horizontal = false;
        list = root->addComponent<RowList>();
    }

    // Makes as many rows as the list asks for and hands them over.
    void init(int count, std::function<float()> extra = {}) {
        total = count;
        const int fixed = list->CalcFixedCount(100, list->GetSpacingY(), count);
        for (int k = 0; k < fixed; ++k) {
            GameObject* o = h.scene().createObject("Row" + std::to_string(k));
            o->rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
            o->rectTransform().setPivot({0.5f, 1});
            auto* row = o->addComponent<TestRow>();
            row->SetItemIndex(k);
            rows.push_back(row);
        }
        list->Init(count, 100, rows, std::move(extra));
    }
    float scrolled() const { return content->rectTransform().anchoredPosition().y; }
    int refreshes() const {
        int n = 0;
        for (TestRow* r : rows) n += r->refreshes;
        return n;
    }

    // Each row sits where its row belongs, no row is shown twice, and every row that crosses
    // the window is shown.
    void expectConsistent(bool covered) {
        std::set<int> shown;
        for (TestRow* r : rows) {
            const int row = r->ItemIndex();
            ASSERT_GE(row, 0);
            ASSERT_LT(row, total);
            EXPECT_TRUE(shown.insert(row).second) << "row " << row << " twice";
            EXPECT_FLOAT_EQ(r->gameObject()->rectTransform().anchoredPosition().y, -120.0f * static_cast<float>(row));
            EXPECT_EQ(r->gameObject()->parent(), content);
        }
        if (!covered) return;
        const float s = scrolled();
        const int first = std::max(0, static_cast<int>(std::floor((s - 100) / 120)) + 1);
        const int last = std::min(total - 1, static_cast<int>(std::ceil((s + 1000) / 120)) - 1);
        for (int r = first; r <= last; ++r) EXPECT_TRUE(shown.count(r)) << "row " << r << " missing at " << s;
    }
};

TEST(InfiniteScroll_Sudoku, FixedCountIsTheWindowPlusFourOrTheWholeList) {
    struct Case {
        int total;
        int fixed;
    };
    for (Case c : {Case{3, 3}, Case{14, 14}, Case{15, 14}, Case{30, 14}, Case{1000, 14}}) {
        RowListScene s;
        EXPECT_EQ(s.list->CalcFixedCount(100, 20, c.total), c.fixed) << c.total;
    }
    // A window of no height falls back to the list's own rectangle.
    RowListScene s;
    s.root->find("Viewport")->rectTransform().setSizeDelta({0, -1000});
    EXPECT_EQ(s.list->CalcFixedCount(100, 20, 30), 14);
    EXPECT_FLOAT_EQ(s.list->ViewPortHeight(), 1000);
}

TEST(InfiniteScroll_Sudoku, InitLaysRowsOutAndSizesTheContent) {
    RowListScene s;
    s.init(30, [] { return 50.0f; });
    EXPECT_TRUE(s.list->inited());
    EXPECT_EQ(s.list->fixedItemNum(), 14);
    // 30 rows of 120 less the last gap, less the owner's 50.
    EXPECT_FLOAT_EQ(s.content->rectTransform().rect().height, 120 * 30 - 20 - 50);
    EXPECT_FLOAT_EQ(s.list->CellX(), 1080);
    EXPECT_FLOAT_EQ(s.list->CellY(), 100);
    EXPECT_FLOAT_EQ(s.list->SpacingY(), 20);
    EXPECT_EQ(s.list->top_Pos_Index(), 0);
    EXPECT_EQ(s.list->bottom_Pos_Index(), 13);
    for (TestRow* r : s.rows) EXPECT_EQ(r->gameObject()->rectTransform().rect().size(), (runtime::Vec2{1080, 100}));
    s.expectConsistent(true);
}

TEST(InfiniteScroll_Sudoku, ThousandRowsShowTheRightRowsAfterFastScrollingBothWays) {
    RowListScene s;
    s.init(1000);
    s.h.step(1);
    for (float speed : {20000.0f, -20000.0f, 150000.0f, -150000.0f}) {
        s.scroll->setVelocity({0, speed});
        for (int i = 0; i < 6; ++i) {
            s.h.step(1);
            s.expectConsistent(false);
        }
        ASSERT_TRUE(s.h.runUntil([&] { return std::fabs(s.scroll->velocity().y) < 1.0f; }, 2000, "list at rest"));
        s.h.step(60);  // spring-back at either end, then the checks catch up
        s.expectConsistent(true);
    }
    EXPECT_EQ(s.rows.size(), 14u);
    EXPECT_EQ(s.content->childCount(), 14u);
    // The window's bounds were measured once, at the first check: the window's world edges.
    const runtime::Rect vp = s.root->find("Viewport")->rectTransform().worldBounds();
    EXPECT_FLOAT_EQ(s.list->top_Bound(), vp.y + vp.height);
    EXPECT_FLOAT_EQ(s.list->bottom_Bound(), vp.y);
}

TEST(InfiniteScroll_Sudoku, LoopsStopAtTheFirstAndTheLastRow) {
    RowListScene s;
    s.init(30);
    s.h.step(2);
    // The owner moves the content to the end itself and recycles at once: several rows move
    // in one call, and the loop stops at the last row although the top row is far above.
    s.content->rectTransform().setAnchoredPosition({0, 120 * 30 - 20 - 1000});
    s.list->SetViewPortBound();
    s.list->RecycleTopToBottom();
    s.expectConsistent(true);
    EXPECT_EQ(s.list->RowOf(s.list->bottom_Pos_Index()), 29);
    const int atEnd = s.refreshes();
    s.content->rectTransform().setAnchoredPosition({0, 100000});
    s.list->RecycleTopToBottom();
    EXPECT_EQ(s.refreshes(), atEnd);

    // Back to the top: the other loop stops at row 0 although the bottom row is far below.
    s.content->rectTransform().setAnchoredPosition({0, 0});
    s.list->RecycleBottomToTop();
    s.expectConsistent(true);
    EXPECT_EQ(s.list->RowOf(s.list->top_Pos_Index()), 0);
    const int atTop = s.refreshes();
    s.content->rectTransform().setAnchoredPosition({0, -100000});
    s.list->RecycleBottomToTop();
    EXPECT_EQ(s.refreshes(), atTop);
}

TEST(InfiniteScroll_Sudoku, ARestingListRecyclesNothingAndAStoppedOneCatchesUpWhenStarted) {
    RowListScene s;
    s.init(100);
    s.h.step(20);  // no movement: only the bottom-to-top loop runs, and it finds nothing
    EXPECT_EQ(s.refreshes(), 0);

    s.list->StopCheck();
    EXPECT_FALSE(s.list->checkScroll());
    s.scroll->setVelocity({0, 5000});
    s.list->StopCheck();
    EXPECT_EQ(s.scroll->velocity(), (runtime::Vec2{0, 0}));
    // Moved while hidden: nothing follows until the page shows again.
    s.content->rectTransform().setAnchoredPosition({0, 700});
    s.h.step(10);
    EXPECT_EQ(s.refreshes(), 0);
    s.list->StartCheck();
    s.h.step(1);  // the first frame after starting is skipped
    EXPECT_EQ(s.refreshes(), 0);
    s.h.step(1);
    EXPECT_GT(s.refreshes(), 0);
    s.expectConsistent(true);
}

TEST(InfiniteScroll_Sudoku, AFlingThatStopsBetweenChecksIsStillFollowed) {
    RowListScene s;
    s.init(100);
    s.h.step(2);  // checks run on even frames from here on
    // Each jump lands on a frame without a check; the next frame sees no movement of its own.
    for (float y : {900.0f, 2500.0f, 1300.0f, 4000.0f, 200.0f}) {
        s.content->rectTransform().setAnchoredPosition({0, y});
        s.h.step(4);
        s.expectConsistent(true);
    }
}

}  // namespace
}  // namespace sudoku
