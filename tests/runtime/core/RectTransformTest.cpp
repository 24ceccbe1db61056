/*
 * Builds small object trees in a fresh engine, sets anchors, pivot, offsets, scale and rotation,
 * and compares the resulting rects and points with expected values. Layout is read straight after
 * the setters with no frame stepped in between, so the getters must answer for the current state.
 * The root's lower-left corner is the world origin and y grows upwards. Two helpers compare within
 * a small tolerance and put the case label into the failure message. The last test has no fixed
 * numbers: it computes the same points a second way and compares the two.
 */
#include "runtime/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using runtime::Engine;
using runtime::GameObject;
using runtime::Rect;
using runtime::RectTransform;
using runtime::Vec2;
using runtime::Vec3;

namespace {

// EXPECT rather than ASSERT lets all four fields report, so a failure shows whether the place, the
// size or both are off. The tolerance absorbs float rounding: near 2000, neighbouring floats are
// already about 1.2e-4 apart.
void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    constexpr float eps = 1e-3f;
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.width, want.width, eps) << what;
    EXPECT_NEAR(got.height, want.height, eps) << what;
}

void expectPoint(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// The expected rect is a function of the root size because one set of objects is measured at
// several sizes.
TEST(RectTransform, TopLevelRectsFollowTheRootSize) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        // Expected world bounds for a root of W x H.
        Rect (*expected)(float W, float H);
    };
    // For the top-right corner at 1080 x 1920, the anchor is (1080, 1920) and the position puts
    // the pivot at (1070, 1900). The pivot is the rect's own top-right, so its lower-left is (970,
    // 1850), which is W - 110, H - 70. For the bottom bar, the anchors span the width, so a size
    // delta of -40 gives W - 40, and centring that leaves 20 on each side.
    const Case cases[] = {
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, [](float W, float H) { return Rect{0, 0, W, H}; }},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
         [](float W, float H) { return Rect{W - 110, H - 70, 100, 50}; }},
        {"centre, pivot lower-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100},
         [](float W, float H) { return Rect{W / 2, H / 2, 200, 100}; }},
        {"bottom bar with margins", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-40, 120},
         [](float W, float) { return Rect{20, 30, W - 40, 120}; }},
        {"pivot moves the rect, not the point", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {60, 40},
         [](float W, float H) { return Rect{W / 2 - 60, H / 2, 60, 40}; }},
    };
    Engine engine({1080, 1920});
    std::vector<GameObject*> objects;
    // Objects are stored in table order, since the later loop pairs objects[i] with cases[i] by
    // index alone.
    for (const Case& c : cases) {
        GameObject* o = engine.scene().createObject(c.name);
        RectTransform& rt = o->rectTransform();
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setAnchoredPosition(c.position);
        rt.setSizeDelta(c.sizeDelta);
        objects.push_back(o);
    }
    // Nothing is set on the objects from here on, so a new root size can reach them only through
    // their anchors. The first size repeats the starting one, and the last is wider than tall.
    for (Vec2 root : {Vec2{1080, 1920}, Vec2{720, 1280}, Vec2{1920, 1080}}) {
        engine.scene().setRootSize(root);
        for (std::size_t i = 0; i < objects.size(); ++i)
            expectRect(objects[i]->rectTransform().worldBounds(), cases[i].expected(root.x, root.y),
                       std::string(cases[i].name) + " at " + std::to_string(root.x));
    }
}

TEST(RectTransform, NestedScaleRotationAndPointConversion) {
    Engine engine({1080, 1920});
    GameObject* panel = engine.scene().createObject("panel");
    RectTransform& p = panel->rectTransform();
    p.setAnchors({0, 0}, {0, 0});
    p.setSizeDelta({400, 400});
    p.setAnchoredPosition({300, 400});
    // Scale works around the pivot, here the panel's centre at (300, 400). Half of 400 doubled is
    // 400, so the scaled panel starts at (-100, 0) and is 800 wide.
    p.setLocalScale({2, 2, 1});
    GameObject* inner = panel->createChild("inner");
    RectTransform& c = inner->rectTransform();
    c.setAnchors({0, 0}, {1, 1});
    c.setOffsetMin({10, 10});
    // Insets of 10 on both sides leave 400 - 20 = 380 units, centred on the pivot, so the local
    // rect starts at -190. In the world that doubles: 300 - 380 = -80 and 400 - 380 = 20.
    c.setOffsetMax({-10, -10});

    expectRect(c.rect(), Rect{-190, -190, 380, 380}, "inner local rect");
    expectRect(c.rectInParent(), Rect{-190, -190, 380, 380}, "inner in the panel");
    expectRect(p.rectInParent(), Rect{-100, 0, 800, 800}, "scaled panel at the root");
    expectRect(c.worldBounds(), Rect{-80, 20, 760, 760}, "inner world bounds");
    const auto corners = c.worldCorners();
    expectPoint(corners[0], {-80, 20, 0}, "lower-left");
    expectPoint(corners[1], {-80, 780, 0}, "upper-left");
    expectPoint(corners[2], {680, 780, 0}, "upper-right");
    expectPoint(corners[3], {680, 20, 0}, "lower-right");

    // The local point (10, 0, 5) is first scaled to (20, 0, 5), then turned to (0, 20, 5), then
    // moved by the panel's position to (300, 420, 5). Turning before scaling would look the same
    // here because x and y scale equally.
    p.setLocalRotation({0, 0, 90});
    expectPoint(c.transformPoint({10, 0, 5}), {300, 420, 5}, "quarter turn");
    const Vec3 world{123, 456, 0};
    expectPoint(c.transformPoint(c.inverseTransformPoint(world)), world, "round trip");
    expectRect(c.worldBounds(), Rect{300 - 380, 400 - 380, 760, 760}, "turned square keeps its bounds");
}

TEST(RectTransform, OffsetsAndSizeKeepAnchors) {
    Engine engine({1000, 2000});
    GameObject* o = engine.scene().createObject("o");
    RectTransform& rt = o->rectTransform();
    rt.setAnchors({0, 0}, {1, 1});
    // An off-centre pivot makes the offset setters shift the anchored position by unequal shares
    // of the size change. With a centred pivot, a mix-up of those shares would go unseen.
    rt.setPivot({0.25f, 0.75f});
    rt.setOffsetMin({10, 20});
    // Setting one offset must leave the other edge where it was. The width ends as 1000 - 10 - 30
    // = 960 and the height as 2000 - 20 - 40 = 1940.
    rt.setOffsetMax({-30, -40});
    expectRect(rt.worldBounds(), Rect{10, 20, 960, 1940}, "inset");
    EXPECT_NEAR(rt.offsetMin().x, 10, 1e-4);
    EXPECT_NEAR(rt.offsetMax().y, -40, 1e-4);

    rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(rt.rect().width, 300, 1e-4);
    rt.setAnchors({0, 0}, {1, 0});
    // The anchors now span the full 1000 units, so a width of 300 needs a size delta of 300 - 1000
    // = -700. With both anchors on one point, as above, the size delta is the width itself.
    rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(rt.sizeDelta().x, -700, 1e-4);
    EXPECT_NEAR(rt.rect().width, 300, 1e-4);
}

TEST(RectTransform, LocalPositionIsThePivotInParentSpace) {
    Engine engine({800, 600});
    GameObject* o = engine.scene().createObject("o");
    RectTransform& rt = o->rectTransform();
    rt.setAnchors({0, 0}, {0, 0});
    rt.setLocalPosition({50, 60, 7});
    EXPECT_EQ(rt.anchoredPosition(), Vec2(50, 60));
    rt.setAnchors({1, 1}, {1, 1});
    // The local position is the same as before, but the anchored position is counted from the
    // anchor at (800, 600): 50 - 800 = -750 and 60 - 600 = -540. At a root of 1000 x 700 those
    // offsets give (250, 160), and z takes no part.
    rt.setLocalPosition({50, 60, 7});
    EXPECT_EQ(rt.anchoredPosition(), Vec2(-750, -540));
    expectPoint(rt.position(), {50, 60, 7}, "world");
    // Growing the root keeps the anchored position, so the object moves with its corner.
    engine.scene().setRootSize({1000, 700});
    expectPoint(rt.localPosition(), {250, 160, 7}, "after root change");
}

TEST(RectTransform, ReparentKeepsWorldPlaceOrLocalValues) {
    for (bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "world position stays" : "local values stay");
        Engine engine({1000, 1000});
        GameObject* parent = engine.scene().createObject("parent");
        RectTransform& p = parent->rectTransform();
        p.setAnchoredPosition({100, -50});
        p.setLocalScale({2, 2, 1});
        p.setLocalRotation({0, 0, 90});
        GameObject* item = engine.scene().createObject("item");
        RectTransform& rt = item->rectTransform();
        rt.setAnchoredPosition({30, 40});
        // Taken before the move, because setParent is what may change them. The bounds are kept as
        // well as the position, since a wrong scale or turn would leave the pivot point in place.
        const Vec3 worldBefore = rt.position();
        const Vec2 anchoredBefore = rt.anchoredPosition();
        const Rect boundsBefore = rt.worldBounds();
        item->setParent(parent, stays);
        if (stays) {
            expectPoint(rt.position(), worldBefore, "world position");
            expectRect(rt.worldBounds(), boundsBefore, "world bounds");
        } else {
            // The layout relative to the new parent: what a template placed under a parent wants.
            EXPECT_EQ(rt.anchoredPosition(), anchoredBefore);
            EXPECT_EQ(rt.localScale(), Vec3(1, 1, 1));
        }
    }
}

// World placements are kept between changes: after each kind of change anywhere up the tree
// a deep child's world corners must be what walking the chain of local placements gives.
TEST(RectTransform, KeptWorldPlacementsFollowEveryChangeUpTheTree) {
    Engine engine({1000, 800});
    GameObject* a = engine.scene().createObject("a");
    GameObject* b = engine.scene().createObject("b");
    GameObject* c = engine.scene().createObject("c");
    GameObject* other = engine.scene().createObject("other");
    b->setParent(a, false);
    c->setParent(b, false);
    RectTransform& ra = a->rectTransform();
    RectTransform& rb = b->rectTransform();
    RectTransform& rc = c->rectTransform();
    rb.setAnchors({0, 0}, {1, 1});
    rb.setSizeDelta({-20, -10});
    rc.setAnchors({1, 0}, {1, 0});
    rc.setAnchoredPosition({-5, 7});
    other->rectTransform().setAnchoredPosition({-300, 200});
    other->rectTransform().setLocalScale({0.5f, 2, 1});
    // Starts in the space of c and applies one local placement per level up to the root. The order
    // matters: each step's result is in the parent's space, which is what the next placement
    // expects.
    const auto walked = [&](Vec3 local) {
        Vec3 p = local;
        for (const RectTransform* t = &rc; t; t = t->parent()) p = t->localToParent().apply(p);
        return p;
    };
    // The changes add up, so their order counts. Turning the other object, for instance, affects c
    // only after b has been moved under it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"grandparent moved", [&] { ra.setAnchoredPosition({120, -40}); }},
        {"grandparent scaled", [&] { ra.setLocalScale({1.5f, 0.75f, 1}); }},
        {"grandparent turned", [&] { ra.setLocalRotation({0, 0, 30}); }},
        {"grandparent resized", [&] { ra.setSizeDelta({300, 260}); }},
        {"parent's pivot moved", [&] { rb.setPivot({0, 1}); }},
        {"parent's anchors moved", [&] { rb.setAnchors({0.2f, 0.1f}, {0.9f, 0.8f}); }},
        {"parent placed by its local position", [&] { rb.setLocalPosition({10, 20, 3}); }},
        {"root resized", [&] { engine.scene().setRootSize({640, 1136}); }},
        {"moved under another parent", [&] { b->setParent(other, false); }},
        {"new parent turned", [&] { other->rectTransform().setLocalRotation({0, 0, -45}); }},
    };
    // Reading the world placement before each change gives the change a kept value to invalidate.
    // The rect is read again afterwards, since a change of size, pivot or anchors moves the
    // corners too.
    for (const auto& [what, change] : changes) {
        (void)rc.localToWorld();  // kept from before the change
        change();
        const Rect r = rc.rect();
        for (Vec3 corner : {Vec3(r.x, r.y, 0), Vec3(r.x + r.width, r.y + r.height, 0)})
            expectPoint(rc.transformPoint(corner), walked(corner), what);
    }
}

}  // namespace
