/*
 * Checks a pager that shows a ring of pages through three views, turning it both by direct calls
 * and by simulated drags. Pager builds the scene and records which item each view was last filled
 * with; centreShown combines that record with the view and content positions to tell which page is
 * in front. The item at indexBase sits left of the centre, so the page in front is the next one,
 * modulo the page count. Turns run over several frames, so the tests step the engine until
 * moving() is false before they check the outcome.
 */
#include "ui/lists/InfiniteLoopScrollH.h"

#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <map>

namespace sudoku {
namespace {

using runtime::GameObject;
using runtime::PointerEventData;

// A pager whose window is exactly one page (1080) wide; the content is centred in it.
struct Pager {
    GameObject* root = nullptr;
    GameObject* content = nullptr;
    runtime::ScrollRect* scroll = nullptr;
    InfiniteLoopScrollH* pager = nullptr;
    // Keyed by view, so refilling a recycled view overwrites its old item and the map holds only
    // the latest one.
    std::map<const GameObject*, int> shown;

    Pager(runtime::Scene& scene, int count, int start) {
        root = scene.createObject("Pager");
        root->rectTransform().setSizeDelta({1080, 800});
        GameObject* viewport = root->createChild("Viewport");
        viewport->rectTransform().setAnchors({0, 0}, {1, 1});
        viewport->rectTransform().setSizeDelta({0, 0});
        content = viewport->createChild("Content");
        content->rectTransform().setSizeDelta({0, 800});
        GameObject* page = scene.createObject("Page");
        page->rectTransform().setSizeDelta({1080, 800});
        page->setActive(false);
        scroll = root->addComponent<runtime::ScrollRect>();
        scroll->setViewport(viewport);
        scroll->setContent(content);
        scroll->vertical = false;
        pager = root->addComponent<InfiniteLoopScrollH>();
        // The callback captures `this`, so a Pager must stay at the address where it was
        // constructed.
        pager->Init(count, 1080, [this](int item, GameObject* v) { shown[v] = item; }, page, start);
    }
    // The item drawn by the view that sits over the window's centre.
    int centreShown() const {
        // A view is centred when its own x and the content's cancel out: a view at 1080 under
        // content at -1080 gives 0. No match, as in the middle of a turn, gives -1.
        for (GameObject* v : pager->views())
            if (std::fabs(v->rectTransform().anchoredPosition().x + content->rectTransform().anchoredPosition().x) < 1.0f)
                return shown.at(v);
        return -1;
    }
};

// Plays a whole drag of `dx` units, split evenly with one engine step per move: 400 over 20 frames
// is 20 units a frame. `frames` must be above zero. Both the scroll view and the pager receive the
// begin, move and end events, as each handles drags itself.
void dragBy(testsupport::Harness& h, Pager& p, float dx, int frames) {
    PointerEventData d;
    d.position = {540, 960};
    d.pressPosition = d.position;
    p.scroll->onInitializePotentialDrag(d);
    p.scroll->onBeginDrag(d);
    p.pager->onBeginDrag(d);
    for (int i = 0; i < frames; ++i) {
        d.delta = {dx / static_cast<float>(frames), 0};
        d.position += d.delta;
        p.pager->onDrag(d);
        p.scroll->onDrag(d);
        h.step(1);
    }
    p.scroll->onEndDrag(d);
    p.pager->onEndDrag(d);
}

TEST(InfiniteLoopScrollH, StartIndexWrapsIntoTheRing) {
    struct Case { int start; int base; };
    // Negative starts count back from the end: -6 in a ring of 5 leaves remainder -1, which
    // becomes 4. The centre then shows (4 + 1) % 5 = 0.
    for (Case c : {Case{-1, 4}, Case{7, 2}, Case{0, 0}, Case{-6, 4}}) {
        testsupport::Harness h;
        Pager p(h.scene(), 5, c.start);
        EXPECT_EQ(p.pager->indexBase(), c.base) << c.start;
        ASSERT_EQ(p.pager->realItemCount(), 3);
        const auto views = p.pager->views();
        EXPECT_FLOAT_EQ(views[0]->rectTransform().anchoredPosition().x, -1080);
        EXPECT_FLOAT_EQ(views[1]->rectTransform().anchoredPosition().x, 0);
        EXPECT_FLOAT_EQ(views[2]->rectTransform().anchoredPosition().x, 1080);
        EXPECT_EQ(p.centreShown(), (c.base + 1) % 5) << c.start;
    }
}

TEST(InfiniteLoopScrollH, TurnsEndlesslyForwardAndIgnoresATurnDuringATurn) {
    testsupport::Harness h;
    Pager p(h.scene(), 4, 0);
    h.step(1);
    std::vector<int> turns;
    p.pager->turnPage = [&](int base) { turns.push_back(base); };
    int completions = 0;
    for (int k = 1; k <= 9; ++k) {
        p.pager->TurnNextPage([&] { ++completions; }, 0.2f);
        // Adding 100 instead of 1 makes a wrongly accepted second turn show up in the final count
        // of 9.
        p.pager->TurnNextPage([&] { completions += 100; }, 0.2f);  // ignored: a turn is running
        ASSERT_TRUE(h.runUntil([&] { return !p.pager->moving(); }, 60, "turn"));
        h.step(1);
        EXPECT_EQ(p.centreShown(), (1 + k) % 4) << "turn " << k;
        // The content is back at 0 after each turn, so its position does not grow however many
        // pages go by.
        EXPECT_FLOAT_EQ(p.content->rectTransform().anchoredPosition().x, 0);
    }
    EXPECT_EQ(completions, 9);
    EXPECT_EQ(turns.size(), 9u);
    // The callback receives the new base: nine turns from 0 in a ring of 4 end at 1, with item 2
    // in the centre.
    EXPECT_EQ(turns.back(), 9 % 4);
    EXPECT_EQ(p.pager->views().size(), 3u);
}

TEST(InfiniteLoopScrollH, DragTurnsAfterAQuarterOfAPageEitherWay) {
    // A quarter page is 270 units, so 216 falls back to item 1 while 324 turns. Dragging left
    // brings the next item, dragging right the previous one.
    struct Case { float dx; int centre; };
    // Starting with item 1 in the centre of a ring of 3.
    for (Case c : {Case{-216, 1}, Case{216, 1}, Case{-324, 2}, Case{324, 0}}) {
        testsupport::Harness h;
        Pager p(h.scene(), 3, 0);
        h.step(1);
        dragBy(h, p, c.dx, 30);
        ASSERT_TRUE(h.runUntil([&] { return !p.pager->moving(); }, 60, "snap"));
        h.step(2);
        EXPECT_EQ(p.centreShown(), c.centre) << c.dx;
        EXPECT_NEAR(p.content->rectTransform().anchoredPosition().x, 0, 0.01f) << c.dx;
    }
    // Backwards round the ring, from item 0 to the last.
    testsupport::Harness h;
    Pager p(h.scene(), 3, 2);  // centre shows 0
    h.step(1);
    dragBy(h, p, 400, 30);
    ASSERT_TRUE(h.runUntil([&] { return !p.pager->moving(); }, 60, "snap"));
    h.step(2);
    EXPECT_EQ(p.centreShown(), 2);
}

TEST(InfiniteLoopScrollH, DragsTurnRoundTheRingEndlesslyBothWays) {
    testsupport::Harness h;
    Pager p(h.scene(), 4, 0);  // item 1 in the centre
    h.step(1);
    std::vector<int> turns;
    p.pager->turnPage = [&](int base) { turns.push_back(base); };
    int centre = 1;
    struct Leg {
        float dx;
        int step;
    };
    // Nine pages back (more than twice round), then thirteen forward.
    for (Leg leg : {Leg{400, -1}, Leg{-400, 1}}) {
        const int pages = leg.step < 0 ? 9 : 13;
        for (int k = 0; k < pages; ++k) {
            dragBy(h, p, leg.dx, 20);
            ASSERT_TRUE(h.runUntil([&] { return !p.pager->moving(); }, 60, "snap"));
            h.step(1);
            // Adding 4 before the remainder keeps a backward step from going negative: from 0, (0
            // - 1 + 4) % 4 = 3.
            centre = (centre + leg.step + 4) % 4;
            EXPECT_EQ(p.centreShown(), centre) << "drag " << k << " by " << leg.dx;
            EXPECT_NEAR(p.content->rectTransform().anchoredPosition().x, 0, 0.01f);
            // The base is one item before the centre; + 3 is that step back in a ring of 4.
            EXPECT_EQ(p.pager->indexBase(), (centre + 3) % 4);
        }
    }
    // 9 + 13 drags, each reported exactly once.
    EXPECT_EQ(turns.size(), 22u);
    EXPECT_EQ(p.pager->views().size(), 3u);
    EXPECT_EQ(p.content->childCount(), 3u);
}

}  // namespace
}  // namespace sudoku
