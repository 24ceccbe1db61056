/*
 * Drives a page carousel, its tab strip and vertical lists nested in its pages with hand-made
 * pointer events, and checks where everything comes to rest. CarouselScene builds the objects, and
 * the tests then initialise the carousel first and the strip or inner list after it, since both
 * are handed the carousel. A drag goes either straight to the carousel or to an inner list, which
 * passes sideways drags on; the strip follows the carousel in both cases. Releasing only starts
 * the snap, so the tests step the harness until Moving() is false before they look at the page.
 */
#include "ui/lists/CarouseFigureAddTabs.h"
#include "ui/lists/CarouselFigure.h"

#include "runtime/core/Scene.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Toggle.h"
#include "runtime/ui/widgets/ToggleGroup.h"
#include "tests/support/Harness.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/theme/ThemeColors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sudoku {
namespace {

using runtime::GameObject;
using runtime::PointerEventData;
using runtime::Vec2;

// A carousel window 1080 x 600 in the middle of the screen, its pages 800-wide grid cells,
// and (optionally) a strip of tabs 1080 wide whose cells are `tabCell` wide.
struct CarouselScene {
    // These pointers refer to objects in the scene and are not freed here, so the harness that
    // owns the scene must outlive this struct. The ones from strip to tabs stay null when withTabs
    // is false.
    GameObject* root = nullptr;
    GameObject* content = nullptr;
    CarouselFigure* cf = nullptr;
    GameObject* strip = nullptr;
    GameObject* row = nullptr;
    GameObject* indicator = nullptr;
    CarouseFigureAddTabs* tabs = nullptr;
    std::vector<GameObject*> pages;

    CarouselScene(runtime::Scene& scene, int count, float rightPadding, bool withTabs, float tabCell = 540) {
        root = scene.createObject("Carousel");
        root->rectTransform().setSizeDelta({1080, 600});
        GameObject* viewport = root->createChild("Viewport");
        viewport->rectTransform().setAnchors({0, 0}, {1, 1});
        viewport->rectTransform().setSizeDelta({0, 0});
        // Viewport and content both have their pivot at the top left, so the content's local x is
        // 0 on page 0 and minus the page offset elsewhere. x() and the checks against -940 rely on
        // this.
        viewport->rectTransform().setPivot({0, 1});
        content = viewport->createChild("Content");
        content->rectTransform().setAnchors({0, 1}, {0, 1});
        content->rectTransform().setPivot({0, 1});
        auto* grid = content->addComponent<runtime::GridLayoutGroup>();
        grid->cellSize = {800, 600};
        grid->padding.right = rightPadding;
        for (int i = 0; i < count; ++i) pages.push_back(content->createChild("Page" + std::to_string(i)));
        cf = root->addComponent<CarouselFigure>();
        cf->setViewport(viewport);
        cf->setContent(content);
        cf->vertical = false;
        cf->movementType = runtime::ScrollRect::MovementType::Unrestricted;
        if (!withTabs) return;
        strip = scene.createObject("Strip");
        strip->rectTransform().setSizeDelta({1080, 120});
        GameObject* tabView = strip->createChild("Viewport");
        tabView->rectTransform().setAnchors({0, 0}, {1, 1});
        tabView->rectTransform().setSizeDelta({0, 0});
        row = tabView->createChild("Row");
        row->rectTransform().setAnchors({0, 1}, {0, 1});
        row->rectTransform().setPivot({0, 1});
        auto* rowGrid = row->addComponent<runtime::GridLayoutGroup>();
        rowGrid->cellSize = {tabCell, 120};
        auto* group = row->addComponent<runtime::ToggleGroup>();
        for (int i = 0; i < count; ++i) {
            GameObject* tab = row->createChild("Tab" + std::to_string(i));
            auto* toggle = tab->addComponent<runtime::Toggle>();
            toggle->setGroup(group);
            tab->createChild("Background")->createChild("Text")->addComponent<runtime::Text>();
        }
        indicator = tabView->createChild("Indicator");
        indicator->rectTransform().setAnchors({0, 1}, {0, 1});
        auto* tabScroll = strip->addComponent<runtime::ScrollRect>();
        tabScroll->setViewport(tabView);
        tabScroll->setContent(row);
        cf->setToggleGroup(row);
        tabs = strip->addComponent<CarouseFigureAddTabs>();
        tabs->tabScroll = runtime::Handle<runtime::ScrollRect>(tabScroll);
        tabs->tabContent = runtime::Handle<GameObject>(row);
        tabs->toogleTabGroup = runtime::Handle<runtime::GridLayoutGroup>(rowGrid);
        tabs->tabIndicator = runtime::Handle<GameObject>(indicator);
    }
    float x() const { return content->rectTransform().localPosition().x; }
};

// Drags the carousel by dx over `frames` frames from the screen centre, then lets go.
void dragBy(testsupport::Harness& h, CarouselFigure& cf, float dx, int frames, float startX = 540) {
    PointerEventData d;
    d.position = {startX, 960};
    d.pressPosition = d.position;
    cf.onInitializePotentialDrag(d);
    cf.onBeginDrag(d);
    for (int i = 0; i < frames; ++i) {
        d.delta = {dx / static_cast<float>(frames), 0};
        d.position += d.delta;
        cf.onDrag(d);
        // One step per movement turns the number of frames into speed: -100 over 2 frames is 50
        // units a frame, over 60 frames less than 2.
        h.step(1);
    }
    cf.onEndDrag(d);
}

TEST(CarouselFigure, PagesAreCentredByPaddingAndSpacing) {
    testsupport::Harness h;
    CarouselScene s(h.scene(), 3, 140, false);
    // An 800-wide page in the 1080-wide window leaves (1080 - 800) / 2 = 140 on each side. With
    // 140 as spacing too, pages lie 800 + 140 = 940 apart. Page 1 has its centre at 140 + 940 +
    // 400 = 1480 in the content, and moving the content by -940 brings it to 540.
    s.cf->Init(3, 1, false);
    EXPECT_FLOAT_EQ(s.cf->ContentGrid()->padding.left, 140);
    EXPECT_FLOAT_EQ(s.cf->ContentGrid()->spacing.x, 140);
    EXPECT_FLOAT_EQ(s.cf->TotalSpacingX(), 940);
    EXPECT_EQ(s.cf->FixedPosArr(), (std::vector<float>{0, 940, 1880}));
    EXPECT_EQ(s.cf->CurPosIndex(), 1);
    EXPECT_FLOAT_EQ(s.x(), -940);
    // Page 1's centre is the window's centre.
    EXPECT_NEAR(s.pages[1]->rectTransform().worldBounds().center().x, 540, 0.5f);

    CarouselScene bad(h.scene(), 3, 0, false);
    bad.cf->Init(3, 7, false);  // out of range: page 0
    EXPECT_EQ(bad.cf->CurPosIndex(), 0);
    bad.cf->SetMoveTime(-1);
    EXPECT_FLOAT_EQ(bad.cf->MoveTime(), 0.3f);
}

TEST(CarouselFigure, ReleaseSnapsToAPageByDistanceOrSpeed) {
    struct Case { const char* what; float dx; int frames; int page; };
    // With pages 940 apart, 282 is 0.3 of a page and 470 exactly half, which is already enough to
    // turn. The two -100 drags cover the same distance, so only their speed makes one turn and the
    // other snap back. Dragging right on page 0 has no page to go to and returns to 0.
    const Case cases[] = {
        {"slow 0.3 of a page snaps back", -282, 60, 0},
        {"slow half a page turns", -470, 60, 1},
        {"short fast swipe turns", -100, 2, 1},
        {"short slow drag snaps back", -100, 60, 0},
        {"towards before the first page stays", 300, 60, 0},
    };
    for (const Case& c : cases) {
        testsupport::Harness h;
        CarouselScene s(h.scene(), 2, 0, false);
        s.cf->Init(2, 0, false);
        EXPECT_FLOAT_EQ(s.cf->ContentLen(), 2020) << c.what;
        h.step(1);
        int changed = -1;
        s.cf->OnContentChanged.addListener([&](int p) { changed = p; });
        dragBy(h, *s.cf, c.dx, c.frames);
        EXPECT_FALSE(s.cf->Draging()) << c.what;
        ASSERT_TRUE(h.runUntil([&] { return !s.cf->Moving(); }, 120, c.what));
        EXPECT_EQ(s.cf->CurPosIndex(), c.page) << c.what;
        EXPECT_NEAR(s.x(), -940.0f * static_cast<float>(c.page), 0.01f) << c.what;
        // The listener is called only when the page changes, so after a snap back to page 0 the
        // marker is still -1.
        EXPECT_EQ(changed, c.page == 0 ? -1 : c.page) << c.what;
    }
}

TEST(CarouselFigure, FingerLeavingTheWindowEndsTheDragAndBlockedInputIsIgnored) {
    testsupport::Harness h;
    CarouselScene s(h.scene(), 3, 0, false);
    s.cf->Init(3, 0, false);
    h.step(1);
    // From x 540 leftwards by 600: the finger crosses the window's left edge (x 0).
    dragBy(h, *s.cf, -600, 20);
    // Each movement is -30, so the finger reaches x 0 with the 18th of 20. The carousel must cope
    // with the movements and the end that dragBy still sends afterwards. By then it has gone about
    // 540, more than half of 940, hence page 1.
    EXPECT_FALSE(s.cf->Draging());
    ASSERT_TRUE(h.runUntil([&] { return !s.cf->Moving(); }, 120, "snap"));
    EXPECT_EQ(s.cf->CurPosIndex(), 1);

    // The block is static state: it is reset first to start from a known value, and again at the
    // end so that later tests are not left with blocked input.
    MgrInput::ResetBlock();
    MgrInput::BlockInput(true);
    dragBy(h, *s.cf, -600, 20);
    h.step(30);
    EXPECT_EQ(s.cf->CurPosIndex(), 1);
    EXPECT_NEAR(s.x(), -940, 0.01f);
    MgrInput::ResetBlock();
}

TEST(CarouselFigure, EndlessModeKeepsTheShownMonthOnTheCentrePage) {
    testsupport::Harness h;
    CarouselScene s(h.scene(), 3, 0, false);
    s.cf->Init(3, 2, true);
    s.cf->SetMoveTime(0.32f);
    std::vector<std::pair<bool, int>> fills;
    s.cf->OnInfiniteSetFirst.addListener([&](bool front, int item) { fills.emplace_back(front, item); });
    EXPECT_EQ(s.cf->ShowInfiniteItem(5), 1);  // no run set yet: the centre page
    s.cf->SetInfiniteInfo(12, 5);
    GameObject* last = s.content->child(2);
    // Going from month 5 to the left page shows month 4. To leave room for another step back, the
    // last page is moved to the front and the listener is asked to fill it with month 3. Month 4
    // is then on the centre page, so the page index is 1 and not 0.
    s.cf->MoveToPos(0, -1, false);  // back from month 5
    EXPECT_EQ(s.content->child(0), last);
    EXPECT_EQ(fills, (std::vector<std::pair<bool, int>>{{true, 3}}));
    EXPECT_EQ(s.cf->CurPosIndex(), 1);
    EXPECT_EQ(s.cf->CurInfiniteItemIndex(), 4);
    h.step(40);

    EXPECT_EQ(s.cf->ShowInfiniteItem(1), 1);
    // Month 0 has no month before it, so no page is moved or refilled and the left page itself
    // becomes current. Month 11 is the mirror case at the other end and lands on page 2.
    s.cf->MoveToPos(0, -1, false);  // from month 1 to month 0: no shifting
    EXPECT_EQ(fills.size(), 1u);
    EXPECT_EQ(s.cf->CurPosIndex(), 0);
    EXPECT_EQ(s.cf->CurInfiniteItemIndex(), 0);
    EXPECT_EQ(s.cf->ShowInfiniteItem(11), 2);  // the last of the run: the last page
}

TEST(CarouselTabs, StripFollowsTheCarouselAndTabsTurnIt) {
    testsupport::Harness h;
    UIEnvironment::Reset();
    CarouselScene s(h.scene(), 2, 0, true);
    s.cf->Init(2, 0, false);
    s.tabs->Init(s.cf);
    h.step(1);
    // Two 540-wide tabs fill the 1080 window: the row never moves, only the indicator.
    EXPECT_FLOAT_EQ(s.tabs->RowWidth(), 1080);
    EXPECT_EQ(s.tabs->RowTarget(1), (Vec2{0, 0}));
    const auto& t = ThemeColors::Table();
    auto label = [&](int i) { return s.row->find("Tab" + std::to_string(i) + "/Background/Text")->getComponent<runtime::Text>()->color(); };
    EXPECT_EQ(label(0), ThemeColors::Get(t.sta_tabSelected, ThemeId::Day));
    EXPECT_EQ(label(1), ThemeColors::Get(t.sta_tabNormal, ThemeId::Day));

    // Halfway through a drag from page 0 to page 1, the indicator has gone a quarter of the row.
    s.indicator->rectTransform().setAnchoredPosition({s.tabs->TabCentre(0), -60});
    PointerEventData d;
    d.position = {540, 960};
    s.cf->onInitializePotentialDrag(d);
    s.cf->onBeginDrag(d);
    // 47 movements of -10 make -470, half of the 940 between pages. The tab centres are 540 apart,
    // so the indicator has gone 270, which is 1080 * 0.25.
    for (int i = 0; i < 47; ++i) {
        d.delta = {-10, 0};
        d.position += d.delta;
        s.cf->onDrag(d);
        h.step(1);
    }
    EXPECT_NEAR(s.indicator->rectTransform().anchoredPosition().x - s.tabs->TabCentre(0), 1080 * 0.25f, 1.0f);
    s.cf->onEndDrag(d);
    ASSERT_TRUE(h.runUntil([&] { return !s.cf->Moving(); }, 120, "snap"));
    EXPECT_EQ(s.cf->CurPosIndex(), 1);
    h.step(2);
    EXPECT_NEAR(s.indicator->rectTransform().anchoredPosition().x, s.tabs->TabCentre(1), 0.5f);
    EXPECT_EQ(label(1), ThemeColors::Get(t.sta_tabSelected, ThemeId::Day));
    EXPECT_EQ(label(0), ThemeColors::Get(t.sta_tabNormal, ThemeId::Day));

    // A click on tab 0 turns the carousel back; the tab toggles follow the page.
    PointerEventData click;
    // CarouselScene gives the tabs only a Toggle, so this component can be found only after the
    // Init calls.
    s.row->find("Tab0")->getComponent<CtrCarouselFigureTab>()->onPointerClick(click);
    ASSERT_TRUE(h.runUntil([&] { return !s.cf->Moving(); }, 120, "snap back"));
    EXPECT_EQ(s.cf->CurPosIndex(), 0);
    EXPECT_NEAR(s.x(), 0, 0.01f);
    EXPECT_TRUE(s.row->find("Tab0")->getComponent<runtime::Toggle>()->isOn());

    s.tabs->ApplyTheme(ThemeId::Night);
    EXPECT_EQ(label(0), ThemeColors::Get(t.sta_tabSelected, ThemeId::Night));
    EXPECT_EQ(label(1), ThemeColors::Get(t.sta_tabNormal, ThemeId::Night));
}

TEST(CarouselTabs, SixTabsScrollTheRowOnlyInTheMiddle) {
    testsupport::Harness h;
    CarouselScene s(h.scene(), 6, 0, true, 300);
    s.cf->Init(6, 0, false);
    s.tabs->Init(s.cf);
    // Six tabs of 300 make 1800, so the row can go no further left than 1080 - 1800 = -720.
    // Centring tab 1 (centre 450) would need +90 and open a gap on the left, so its target is 0;
    // tab 4 (centre 1350) would need -810 and stops at -720. Tabs 2 and 3 lie between the limits.
    const float w = s.tabs->RowWidth();  // 1800
    EXPECT_FLOAT_EQ(w, 1800);
    EXPECT_EQ(s.tabs->RowTarget(0), (Vec2{0, 0}));
    EXPECT_EQ(s.tabs->RowTarget(1), (Vec2{0, 0}));
    EXPECT_EQ(s.tabs->RowTarget(4), (Vec2{1080 - w, 0}));
    EXPECT_EQ(s.tabs->RowTarget(5), (Vec2{1080 - w, 0}));
    const float mid2 = s.tabs->RowTarget(2).x, mid3 = s.tabs->RowTarget(3).x;
    EXPECT_LT(mid2, 0);
    EXPECT_LT(mid3, mid2);
    // No step follows before the check, so with 0 as the second argument the row must be in place
    // as soon as the call returns.
    s.cf->MoveToPos(5, 0, false);
    EXPECT_FLOAT_EQ(s.row->rectTransform().anchoredPosition().x, 1080 - w);
}


// A vertical list inside page 0 of a carousel, as on the statistics and help pages.
struct InnerList {
    GameObject* content = nullptr;
    ScrollRectWithCF* list = nullptr;
    InnerList(GameObject* page, CarouselFigure* cf) {
        GameObject* root = page->createChild("Inner");
        root->rectTransform().setAnchors({0, 0}, {1, 1});
        root->rectTransform().setSizeDelta({0, 0});
        GameObject* viewport = root->createChild("Viewport");
        viewport->rectTransform().setAnchors({0, 0}, {1, 1});
        viewport->rectTransform().setSizeDelta({0, 0});
        content = viewport->createChild("Content");
        content->rectTransform().setAnchors({0, 1}, {1, 1});
        content->rectTransform().setPivot({0.5f, 1});
        // The content is as wide as the viewport and 3000 high in a 600-high page, so the list has
        // room to scroll. Its y is 0 at the top and grows as the finger drags up.
        content->rectTransform().setSizeDelta({0, 3000});
        list = root->addComponent<ScrollRectWithCF>();
        list->setViewport(viewport);
        list->setContent(content);
        list->horizontal = false;
        list->Init(cf);
    }
    float y() const { return content->rectTransform().anchoredPosition().y; }
};

// A drag that starts on the inner list: `total` spread over `frames` movement events.
void dragInner(testsupport::Harness& h, ScrollRectWithCF& list, Vec2 total, int frames) {
    // The events go to the list alone, so whatever the carousel does in these tests has reached it
    // through the list.
    PointerEventData d;
    d.position = {540, 960};
    d.pressPosition = d.position;
    list.onInitializePotentialDrag(d);
    list.onBeginDrag(d);
    for (int i = 0; i < frames; ++i) {
        d.delta = total * (1.0f / static_cast<float>(frames));
        d.position += d.delta;
        list.onDrag(d);
        h.step(1);
    }
    list.onEndDrag(d);
}

TEST(ScrollRectWithCF, SidewaysDragsTurnTheCarouselAndUpAndDownOnesScrollTheList) {
    struct Case {
        const char* what;
        Vec2 drag;
        int frames;
        int page;        // where the carousel comes to rest
        bool listMoves;  // the inner list scrolled
    };
    // The larger part of the movement decides, and a tie such as {-470, 470} goes to the carousel.
    // The one that loses does not move at all: the list stays at y 0 on sideways drags, and the
    // carousel at x 0 on upward ones, even with -200 sideways.
    const Case cases[] = {
        {"slow half a page sideways turns on release", {-470, 0}, 60, 1, false},
        {"slow 0.3 of a page sideways snaps back", {-282, 0}, 60, 0, false},
        {"short fast swipe past the critical speed turns", {-100, 0}, 3, 1, false},
        {"short slow swipe snaps back", {-100, 0}, 60, 0, false},
        {"mostly sideways still goes to the carousel", {-470, 200}, 60, 1, false},
        {"exactly 45 degrees goes to the carousel", {-470, 470}, 60, 1, false},
        {"mostly up scrolls the list only", {-200, 400}, 40, 0, true},
        {"straight up scrolls the list only", {0, 600}, 40, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::Harness h;
        CarouselScene s(h.scene(), 2, 0, false);
        s.cf->Init(2, 0, false);
        InnerList inner(s.pages[0], s.cf);
        h.step(1);
        dragInner(h, *inner.list, c.drag, c.frames);
        ASSERT_TRUE(h.runUntil([&] { return !s.cf->Moving(); }, 120, "carousel at rest"));
        h.step(2);
        EXPECT_EQ(s.cf->CurPosIndex(), c.page);
        EXPECT_NEAR(s.x(), -940.0f * static_cast<float>(c.page), 0.01f);
        if (c.listMoves) EXPECT_GT(inner.y(), 100);
        else EXPECT_FLOAT_EQ(inner.y(), 0);
    }
}

TEST(ScrollRectWithCF, TheFirstMovementDecidesNothingAndResetPosPutsTheListBack) {
    testsupport::Harness h;
    CarouselScene s(h.scene(), 2, 0, false);
    s.cf->Init(2, 0, false);
    InnerList inner(s.pages[0], s.cf);
    h.step(1);
    // The first movement is up, the second sideways by more: the carousel takes the drag.
    PointerEventData d;
    d.position = {540, 960};
    inner.list->onInitializePotentialDrag(d);
    inner.list->onBeginDrag(d);
    // Only the position changes here and delta stays zero, so the direction must come from the
    // positions. The first movement, 40 up, moves neither part. The second brings the total to
    // -500 sideways against 40 up, so the carousel takes over, and 500 of 940 is enough to turn
    // the page.
    d.position = {540, 1000};
    inner.list->onDrag(d);
    h.step(1);
    EXPECT_FLOAT_EQ(inner.y(), 0);
    EXPECT_NEAR(s.x(), 0, 0.01f);
    d.position = {40, 1000};
    inner.list->onDrag(d);
    h.step(1);
    EXPECT_LT(s.x(), -400);
    inner.list->onEndDrag(d);
    ASSERT_TRUE(h.runUntil([&] { return !s.cf->Moving(); }, 120, "carousel at rest"));
    EXPECT_EQ(s.cf->CurPosIndex(), 1);

    // The next drag decides afresh.
    s.cf->MoveToPos(0, 0, false);
    dragInner(h, *inner.list, {0, 500}, 20);
    EXPECT_GT(inner.y(), 100);
    // Gives the list a speed to lose: if ResetPos() only moved the content, the remaining velocity
    // would carry it away from the top in the next frames.
    inner.list->setVelocity({0, 3000});
    inner.list->ResetPos();
    EXPECT_FLOAT_EQ(inner.y(), 0);
    EXPECT_EQ(inner.list->velocity(), (Vec2{0, 0}));
}

TEST(ScrollRectWithCF, ASwipeOnTheListDrivesTheTabStrip) {
    testsupport::Harness h;
    UIEnvironment::Reset();
    CarouselScene s(h.scene(), 2, 0, true);
    s.cf->Init(2, 0, false);
    s.tabs->Init(s.cf);
    InnerList inner(s.pages[0], s.cf);
    h.step(1);
    const auto& t = ThemeColors::Table();
    auto label = [&](int i) { return s.row->find("Tab" + std::to_string(i) + "/Background/Text")->getComponent<runtime::Text>()->color(); };
    s.indicator->rectTransform().setAnchoredPosition({s.tabs->TabCentre(0), -60});
    // -120 is only about 0.13 of a page, so it is the speed of 40 units a movement that turns it.
    // The strip gets no events of its own and must follow through the carousel.
    dragInner(h, *inner.list, {-120, 0}, 3);  // fast
    ASSERT_TRUE(h.runUntil([&] { return !s.cf->Moving(); }, 120, "snap"));
    h.step(2);
    EXPECT_EQ(s.cf->CurPosIndex(), 1);
    EXPECT_NEAR(s.indicator->rectTransform().anchoredPosition().x, s.tabs->TabCentre(1), 0.5f);
    EXPECT_EQ(label(1), ThemeColors::Get(t.sta_tabSelected, ThemeId::Day));
    EXPECT_EQ(label(0), ThemeColors::Get(t.sta_tabNormal, ThemeId::Day));
    EXPECT_TRUE(s.row->find("Tab1")->getComponent<runtime::Toggle>()->isOn());
}

}  // namespace
}  // namespace sudoku
