#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace runtime;

namespace {

// A 500 x 500 scroll view in the middle of a 1000 x 1000 screen, its content 2000 tall and
// hung from the viewport's top edge (anchored y 0 shows the top; 1500 shows the bottom).
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        view = engine.scene().createObject("Scroll");
        view->rectTransform().setSizeDelta({500, 500});
        GameObject* viewport = view->createChild("Viewport");
        viewport->rectTransform().setAnchors({0, 0}, {1, 1});
        viewport->rectTransform().setSizeDelta({0, 0});
        content = viewport->createChild("Content");
        RectTransform& c = content->rectTransform();
        c.setAnchors({0, 1}, {1, 1});
        c.setPivot({0.5f, 1.0f});
        c.setSizeDelta({0, 2000});
        c.setAnchoredPosition({0, 0});
        scroll = view->addComponent<ScrollRect>();
        scroll->setViewport(viewport);
        scroll->setContent(content);
        scroll->horizontal = false;
        scroll->onValueChanged.addListener([this](Vec2 v) {
            ++changes;
            lastValue = v;
        });
        frame();
    }
    void frame() { engine.step(1.0 / 60.0); }
    float y() const { return content->rectTransform().anchoredPosition().y; }
    // Drags from the view's centre by `step` per frame for `frames` frames, then lets go.
    void drag(Vec2 step, int frames) {
        PointerEventData d;
        d.position = {500, 500};
        d.pressPosition = d.position;
        scroll->onInitializePotentialDrag(d);
        scroll->onBeginDrag(d);
        for (int i = 0; i < frames; ++i) {
            d.delta = step;
            d.position += step;
            scroll->onDrag(d);
            frame();
        }
        scroll->onEndDrag(d);
    }
    int framesUntilRest(int limit = 2000) {
        int n = 0;
        while ((scroll->velocity() != Vec2{} || std::fabs(scroll->normalizedPosition().y - std::clamp(scroll->normalizedPosition().y, 0.0f, 1.0f)) > 0) && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

    Engine engine{{1000.0f, 1000.0f}};
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    int changes = 0;
    Vec2 lastValue;
};

}  // namespace

TEST_F(ScrollRectTest, AFlingKeepsGoingAfterReleaseAndComesToRest) {
    drag({0, 20}, 10);  // 1200 units per second upwards
    const float atRelease = y();
    EXPECT_NEAR(atRelease, 200.0f, 0.01f);
    EXPECT_GT(scroll->velocity().y, 800.0f);
    const int frames = framesUntilRest();
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(scroll->velocity(), Vec2{});
    EXPECT_GT(y(), atRelease + 300.0f);  // inertia carried it on
    EXPECT_LE(y(), 1500.0f + 1e-3f);
    const float rest = y();
    const int before = changes;
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(y(), rest);
    EXPECT_EQ(changes, before);  // nothing moves, nothing is reported
    // Position 0 is the bottom for the vertical axis: content scrolled down from the top reads below 1.
    EXPECT_NEAR(lastValue.y, 1.0f - rest / 1500.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentFollowsLessPastItsBoundAndSpringsBack) {
    drag({0, -30}, 10);  // pulls the top 300 units down, past the top bound
    const float pulled = y();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -300.0f);  // the rubber band gives way less than the finger moved
    EXPECT_GT(scroll->normalizedPosition().y, 1.0f);  // past the top end
    for (int i = 0; i < 60; ++i) frame();  // a second
    EXPECT_NEAR(y(), 0.0f, 1e-3f);
    EXPECT_EQ(scroll->velocity(), Vec2{});
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-5f);
    // At rest: no more movement and no more reports.
    const float rest = y();
    const int before = changes;
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(y(), rest);
    EXPECT_EQ(changes, before);
}

TEST_F(ScrollRectTest, MovementTypesAtTheBounds) {
    // Pulling 300 units down past the top bound, then a second of frames.
    {
        scroll->movementType = ScrollRect::MovementType::Clamped;
        drag({0, -30}, 10);
        EXPECT_EQ(y(), 0.0f);
        for (int i = 0; i < 60; ++i) frame();
        EXPECT_EQ(y(), 0.0f);
    }
    {
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        drag({0, -30}, 10);
        EXPECT_NEAR(y(), -300.0f, 1e-3f);
        for (int i = 0; i < 300; ++i) frame();
        EXPECT_LT(y(), -300.0f);  // inertia, and no bound pulls it back
        EXPECT_EQ(scroll->velocity(), Vec2{});
    }
}

TEST_F(ScrollRectTest, StopMovementEndsAFlingAtOnce) {
    drag({0, 20}, 10);
    frame();
    scroll->stopMovement();
    const float at = y();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(y(), at);
}

TEST_F(ScrollRectTest, NormalizedPositionPlacesTheContentAndOnlyEnabledAxesMove) {
    scroll->setVerticalNormalizedPosition(0.0f);  // the bottom
    EXPECT_NEAR(y(), 1500.0f, 1e-3f);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(y(), 750.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_GT(changes, 0);

    scroll->vertical = false;
    scroll->horizontal = true;
    drag({0, 40}, 5);
    EXPECT_NEAR(y(), 750.0f, 1e-3f);  // vertical movement is ignored
}

TEST_F(ScrollRectTest, ASubclassCanTakeOverTheDrag) {
    // Lists with their own paging derive from the scroll view and wrap its drag handlers.
    class Paged : public ScrollRect {
    public:
        int begins = 0, ends = 0;
        bool frozen = false;
        void onBeginDrag(PointerEventData& d) override {
            ++begins;
            ScrollRect::onBeginDrag(d);
        }
        void onDrag(PointerEventData& d) override {
            if (!frozen) ScrollRect::onDrag(d);
        }
        void onEndDrag(PointerEventData& d) override {
            ++ends;
            ScrollRect::onEndDrag(d);
        }
    };
    auto* paged = view->addComponent<Paged>();
    paged->setViewport(view->find("Viewport"));
    paged->setContent(content);
    paged->horizontal = false;
    scroll->setEnabled(false);
    paged->frozen = true;
    PointerEventData d;
    d.position = {500, 500};
    ScrollRect* asBase = paged;
    asBase->onBeginDrag(d);
    d.position.y += 100;
    asBase->onDrag(d);
    asBase->onEndDrag(d);
    EXPECT_EQ(paged->begins, 1);
    EXPECT_EQ(paged->ends, 1);
    EXPECT_EQ(y(), 0.0f);
}

TEST_F(ScrollRectTest, TheWheelScrollsByItsSensitivityPerNotch) {
    scroll->setVerticalNormalizedPosition(0.5f);  // y 750
    PointerEventData d;
    d.scrollDelta = {0, 2};  // two notches away from the user: towards the top
    scroll->onScroll(d);
    EXPECT_NEAR(y(), 750.0f - 2 * scroll->scrollSensitivity, 1e-3f);
    d.scrollDelta = {0, -1};
    scroll->onScroll(d);
    EXPECT_NEAR(y(), 750.0f - scroll->scrollSensitivity, 1e-3f);

    // Clamped content stops at its end; elastic content overshoots and springs back.
    scroll->setVerticalNormalizedPosition(1.0f);  // the top
    scroll->movementType = ScrollRect::MovementType::Clamped;
    d.scrollDelta = {0, 3};
    scroll->onScroll(d);
    EXPECT_NEAR(y(), 0.0f, 1e-3f);
    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->onScroll(d);
    EXPECT_LT(y(), -1.0f);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_NEAR(y(), 0.0f, 1e-3f);

    // A horizontal-only list turns the wheel into sideways movement.
    scroll->vertical = false;
    scroll->horizontal = true;
    content->rectTransform().setSizeDelta({1000, 2000});  // 1500 wide: 1000 of horizontal travel
    frame();
    const float x0 = content->rectTransform().anchoredPosition().x;
    d.scrollDelta = {0, -1};
    scroll->onScroll(d);
    EXPECT_NEAR(content->rectTransform().anchoredPosition().x, x0 - scroll->scrollSensitivity, 1e-3f);
}
