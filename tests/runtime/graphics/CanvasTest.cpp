/*
 * Builds canvas scenes on a shared fixture and checks them at three levels: world rects after
 * screen scaling, the ordered draw list, and the rendered pixels. World coordinates of the canvas
 * are screen pixels, while sizes and positions are set in canvas units, so expected values
 * multiply units by the scale factor. DrawList::build gives a snapshot of the scene, so tests
 * build it again after each change. Rendering also counts rebuilt meshes, which shows which
 * changes cost geometry work.
 */
#include <gtest/gtest.h>

#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/DrawList.h"
#include "runtime/ui/graphics/RectMask2D.h"
#include "tests/runtime/graphics/SceneFixture.h"

namespace {

using graphicstest::Rgba;
using runtime::Color;
using runtime::Rect;
using runtime::Screen;
using runtime::Vec2;

class CanvasTest : public graphicstest::SceneFixture {};

// The results are in pixels, so a hundredth is far below anything visible yet leaves room for the
// rounding that scaling adds.
void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

TEST_F(CanvasTest, AnchorsAndPivotsGiveWorldRectsThatFollowTheScreenThroughTheScaler) {
    // Top-right badge: anchored to the corner, pivot on its own top-right corner.
    runtime::GameObject* badge = child("Badge");
    auto& b = badge->rectTransform();
    b.setAnchors({1, 1}, {1, 1});
    b.setPivot({1, 1});
    b.setSizeDelta({100, 50});
    b.setAnchoredPosition({-10, -20});
    // A panel stretched over the canvas with a margin of 20 units.
    runtime::GameObject* panel = child("Panel");
    auto& p = panel->rectTransform();
    p.setAnchors({0, 0}, {1, 1});
    p.setSizeDelta({-40, -40});
    // A centred child of the panel, pivot at its lower-left.
    runtime::GameObject* inner = child("Inner", panel);
    // The anchors stay at the centre. With equal margins, the panel's centre is the screen's
    // centre, so that is where this child's lower-left corner lands.
    inner->rectTransform().setPivot({0, 0});
    inner->rectTransform().setSizeDelta({200, 100});

    struct Case {
        int w, h;
        float match;
        float uiWidth, uiHeight;  // canvas size in units
    };
    // A match of 0 scales by width: 540 / 1080 = 0.5, so 960 pixels are 1920 units. A match of 1
    // scales by height: 2048 / 1920 is about 1.067, so 1536 pixels are 1440 units. In the last row
    // both ratios are 2/3, so blending them changes nothing.
    const Case cases[] = {
        {1080, 1920, 0, 1080, 1920},  // the reference screen
        {540, 960, 0, 1080, 1920},    // same shape, half the pixels
        {1080, 2340, 0, 1080, 2340},  // taller: more room vertically
        {1536, 2048, 1, 1440, 1920},  // a tablet, scaled by height
        {720, 1280, 0.5f, 1080, 1920},
    };
    for (const Case& c : cases) {
        // No frame is stepped between these changes and the reads below, so the layout must
        // already follow the new screen size and match.
        Screen::setSize(c.w, c.h);
        scaler->setMatchWidthOrHeight(c.match);
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        Rect rootRect = root->rectTransform().rect();
        EXPECT_NEAR(rootRect.width, c.uiWidth, 0.01f) << what;
        EXPECT_NEAR(rootRect.height, c.uiHeight, 0.01f) << what;
        const float s = c.w / c.uiWidth;
        EXPECT_NEAR(canvas->scaleFactor(), s, 1e-4f) << what;
        expectRect(root->rectTransform().worldBounds(), {0, 0, float(c.w), float(c.h)}, what + " canvas");
        // The badge reaches 110 units left of and 70 units below the top-right corner. At 540 x
        // 960 the scale is 0.5, which gives a rect at (485, 925) of 50 x 25 pixels.
        expectRect(badge->rectTransform().worldBounds(), {c.w - 110 * s, c.h - 70 * s, 100 * s, 50 * s}, what + " badge");
        expectRect(panel->rectTransform().worldBounds(), {20 * s, 20 * s, c.w - 40 * s, c.h - 40 * s}, what + " panel");
        expectRect(inner->rectTransform().worldBounds(), {c.w * 0.5f, c.h * 0.5f, 200 * s, 100 * s}, what + " inner");
    }
}

TEST_F(CanvasTest, LayersDrawBySortOrderThenHierarchyAndOverrideSortingStartsALayer) {
    runtime::GameObject* pages = child("Pages");
    auto* pageCanvas = pages->addComponent<runtime::Canvas>();
    pageCanvas->setOverrideSorting(true);
    // Pages comes first in the hierarchy but has the highest order, so a list sorted by hierarchy
    // alone would put its box first instead of last.
    pageCanvas->setSortingOrder(25);
    auto* pageBg = box("PageBg", {0, 0}, {100, 100}, Color::white(), pages);
    auto* a = box("A", {0, 0}, {10, 10}, Color::white());
    // A nested canvas without override draws inside the root's layer, in hierarchy order.
    runtime::GameObject* nested = child("Nested");
    auto* nestedCanvas = nested->addComponent<runtime::Canvas>();
    nestedCanvas->setSortingOrder(99);  // ignored: it does not override
    auto* n = box("N", {0, 0}, {10, 10}, Color::white(), nested);
    auto* z = box("Z", {0, 0}, {10, 10}, Color::white());
    runtime::GameObject* mask = child("MaskLayer");
    auto* maskCanvas = mask->addComponent<runtime::Canvas>();
    maskCanvas->setOverrideSorting(true);
    maskCanvas->setSortingOrder(15);
    auto* m = box("M", {0, 0}, {10, 10}, Color::white(), mask);

    auto order = runtime::DrawList::build(engine->scene());
    std::vector<runtime::Graphic*> got;
    for (auto& item : order) got.push_back(item.graphic);
    // A, N and Z share the root's layer at order 0 and keep their hierarchy order. M follows at 15
    // and PageBg at 25.
    std::vector<runtime::Graphic*> want = {a, n, z, m, pageBg};
    EXPECT_EQ(got, want);
    EXPECT_EQ(nestedCanvas->effectiveSortingOrder(), 0);
    EXPECT_EQ(order.back().sortingOrder, 25);

    // Resorting is only a number: the page drops under the mask layer.
    pageCanvas->setSortingOrder(10);
    // The earlier list still has the old order, so it is built again. Now 10 comes before 15, and
    // the last two entries swap.
    order = runtime::DrawList::build(engine->scene());
    EXPECT_EQ(order[3].graphic, pageBg);
    EXPECT_EQ(order[4].graphic, m);

    // Switched-off canvases, inactive objects and disabled graphics draw nothing.
    maskCanvas->setEnabled(false);
    z->setEnabled(false);
    nested->setActive(false);
    order = runtime::DrawList::build(engine->scene());
    got.clear();
    for (auto& item : order) got.push_back(item.graphic);
    // M goes with its canvas, N with its inactive object and Z with its own switch, so one graphic
    // from the root's layer and the page remain.
    want = {a, pageBg};
    EXPECT_EQ(got, want);
}

TEST_F(CanvasTest, CanvasGroupsCombineDownTheTreeUnlessTheyIgnoreTheirParents) {
    runtime::GameObject* outer = child("Outer");
    auto* g1 = outer->addComponent<runtime::CanvasGroup>();
    g1->setAlpha(0.5f);
    g1->setInteractable(false);
    runtime::GameObject* inner = child("Inner", outer);
    auto* g2 = inner->addComponent<runtime::CanvasGroup>();
    g2->setAlpha(0.5f);
    g2->setBlocksRaycasts(false);
    box("Deep", {0, 0}, {10, 10}, Color::white(), inner);
    runtime::GameObject* apart = child("Apart", outer);
    auto* g3 = apart->addComponent<runtime::CanvasGroup>();
    g3->setIgnoreParentGroups(true);
    g3->setAlpha(0.8f);
    box("Free", {0, 0}, {10, 10}, Color::white(), apart);

    auto order = runtime::DrawList::build(engine->scene());
    ASSERT_EQ(order.size(), 2u);
    // Alpha multiplies down the tree, 0.5 * 0.5 = 0.25. The flags need agreement from both groups:
    // the outer one takes away interactable and the inner one blocksRaycasts, so Deep has neither.
    EXPECT_FLOAT_EQ(order[0].alpha, 0.25f);
    EXPECT_FALSE(order[0].interactable);
    EXPECT_FALSE(order[0].blocksRaycasts);
    // Ignoring the parents drops the outer group's alpha and its flag together, so Free keeps its
    // own 0.8 and the defaults.
    EXPECT_FLOAT_EQ(order[1].alpha, 0.8f);
    EXPECT_TRUE(order[1].interactable);
    EXPECT_TRUE(order[1].blocksRaycasts);
    // Asks for the combined effect at one object directly, and it must agree with what the draw
    // list stored for the box below it.
    auto effect = runtime::CanvasGroup::effectAt(*inner);
    EXPECT_FLOAT_EQ(effect.alpha, 0.25f);

    // A disabled group counts for nothing.
    g2->setEnabled(false);
    // With the inner group off, only the outer alpha of 0.5 is left, and raycasts are blocked
    // again because the inner group was the one that had turned that off.
    order = runtime::DrawList::build(engine->scene());
    EXPECT_FLOAT_EQ(order[0].alpha, 0.5f);
    EXPECT_TRUE(order[0].blocksRaycasts);
}

TEST_F(CanvasTest, ScreenshotOfASmallSceneHasTheExpectedColours) {
    // 540 x 960 screen, scale 0.5: units are two per pixel.
    runtime::GameObject* bg = child("Bg");
    bg->rectTransform().setAnchors({0, 0}, {1, 1});
    bg->rectTransform().setSizeDelta({0, 0});
    bg->addComponent<runtime::Image>()->setColor(Color::fromBytes(250, 250, 250));
    box("Blue", {0, 0}, {200, 200}, Color::fromBytes(0, 0, 255));                 // px 220..320, 430..530
    auto* half = box("Half", {300, 0}, {100, 100}, Color::fromBytes(255, 0, 0, 128));  // px 395..445
    runtime::GameObject* top = child("Top");
    auto* topCanvas = top->addComponent<runtime::Canvas>();
    topCanvas->setOverrideSorting(true);
    topCanvas->setSortingOrder(5);
    // Drawn before Blue in the tree, but on a higher layer: it covers Blue's right part.
    top->setAsFirstSibling();
    box("Green", {100, 0}, {100, 100}, Color::fromBytes(0, 200, 0), top);  // px 295..345, 455..505
    runtime::GameObject* faded = child("Faded");
    faded->addComponent<runtime::CanvasGroup>()->setAlpha(0.0f);
    box("Hidden", {0, -600}, {300, 300}, Color::black(), faded);

    render();
    EXPECT_EQ(pixel(10, 10), (Rgba{250, 250, 250, 255}));
    EXPECT_EQ(pixel(230, 440), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixel(300, 480), (Rgba{0, 200, 0, 255}));
    // This point lies right of Blue, which ends at 320, so only Green can colour it. The next one
    // is inside Blue but below or above Green's 455..505 band, so Blue must still show there.
    EXPECT_EQ(pixel(340, 500), (Rgba{0, 200, 0, 255}));
    EXPECT_EQ(pixel(318, 440), (Rgba{0, 0, 255, 255}));
    // The alpha of 128 / 255 is about 0.502. Red becomes 255 * 0.502 + 250 * 0.498, about 252, and
    // green and blue become 250 * 0.498, about 124. The tolerance of 2 covers rounding in the
    // blend.
    Rgba mixed = pixel(420, 480);
    EXPECT_NEAR(mixed.r, 252, 2);
    EXPECT_NEAR(mixed.g, 124, 2);
    EXPECT_NEAR(mixed.b, 124, 2);
    EXPECT_EQ(pixel(270, 780), (Rgba{250, 250, 250, 255}));  // the faded group is invisible
    (void)half;
}

TEST_F(CanvasTest, RectMaskClipsWhatLiesBelowIt) {
    runtime::GameObject* window = child("Window");
    window->rectTransform().setSizeDelta({200, 200});  // px 220..320, 430..530
    window->addComponent<runtime::RectMask2D>();
    // The content is 300 pixels wide and tall, larger than the window on each side, so whatever
    // shows outside the window has escaped the mask.
    auto* content = box("Content", {0, 0}, {600, 600}, Color::fromBytes(255, 0, 0), window);
    render();
    EXPECT_EQ(pixel(270, 480), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(225, 435), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(215, 480), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(325, 480), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(270, 425), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(270, 535), (Rgba{0, 0, 0, 255}));
    // The samples above look only five pixels inside and outside the edges. Counting all pixels
    // that are not black proves the exact area: 200 units at scale 0.5 are 100 pixels each way.
    EXPECT_EQ(countDiffering(0, 0, 540, 960, Rgba{0, 0, 0, 255}), 100 * 100);

    // Nested masks clip to the intersection.
    runtime::GameObject* inner = child("Inner", window);
    inner->rectTransform().setAnchoredPosition({100, 0});
    inner->rectTransform().setSizeDelta({200, 50});
    inner->addComponent<runtime::RectMask2D>();
    // With local values kept, the content is now centred on Inner and still covers it. Inner spans
    // x 270..370 and the window ends at 320, so 50 pixels are left across, and 50 units of height
    // give 25.
    content->gameObject()->setParent(inner, false);
    render();
    EXPECT_EQ(countDiffering(0, 0, 540, 960, Rgba{0, 0, 0, 255}), 50 * 25);
    auto order = runtime::DrawList::build(engine->scene());
    ASSERT_TRUE(order[0].clip.has_value());
    // The clip is stored in screen pixels and is already the intersection of both masks, not the
    // innermost one alone.
    EXPECT_NEAR(order[0].clip->width, 50, 0.01f);
}

TEST_F(CanvasTest, AFrameWithoutChangesRebuildsNoMesh) {
    std::vector<runtime::Image*> images;
    for (int i = 0; i < 20; ++i) images.push_back(box("I" + std::to_string(i), {i * 10.0f, 0}, {8, 8}, Color::white()));
    auto* group = root->addComponent<runtime::CanvasGroup>();
    render();
    // The first frame builds one mesh for each of the 20 images. The second frame must find all of
    // them still valid.
    EXPECT_EQ(sceneRenderer->lastRebuilds(), 20);
    render();
    EXPECT_EQ(sceneRenderer->lastRebuilds(), 0);

    struct Change {
        const char* what;
        std::function<void()> apply;
        long long rebuilds;
    };
    // The third column is the number of meshes the change may rebuild. Alpha, movement and screen
    // size must reach the screen without new geometry, and setting an equal colour counts as no
    // change. The fill case calls two setters, and the reactivate case switches twice, yet each
    // may cost one rebuild only.
    const Change changes[] = {
        {"group alpha", [&] { group->setAlpha(0.5f); }, 0},
        {"same colour", [&] { images[0]->setColor(Color::white()); }, 0},
        {"move", [&] { images[1]->rectTransform().setAnchoredPosition({5, 5}); }, 0},
        {"colour", [&] { images[2]->setColor(Color::black()); }, 1},
        {"size", [&] { images[3]->rectTransform().setSizeDelta({9, 9}); }, 1},
        {"fill", [&] { images[4]->setType(runtime::Image::Type::Filled); images[4]->setFillAmount(0.3f); }, 1},
        {"reactivate", [&] { images[5]->gameObject()->setActive(false); images[5]->gameObject()->setActive(true); }, 1},
        {"screen size", [&] { Screen::setSize(600, 960); }, 0},
    };
    // The changes stay in place for later rows. The second render shows that a change is paid for
    // once, so the next row starts from a count of zero.
    for (const Change& c : changes) {
        c.apply();
        render();
        EXPECT_EQ(sceneRenderer->lastRebuilds(), c.rebuilds) << c.what;
        render();
        EXPECT_EQ(sceneRenderer->lastRebuilds(), 0) << c.what << ", frame after";
    }
}

}  // namespace

namespace {

class RootCanvasTest : public graphicstest::SceneFixture {};

TEST_F(RootCanvasTest, ARootCanvasUnderAPlainParentStillCoversTheScreen) {
    runtime::GameObject* holder = engine->scene().createObject("Holder");
    holder->rectTransform().setAnchoredPosition({123, -45});
    // The uneven scale and the offset would show in the world bounds if the canvas merely
    // inherited its parent's placement; it has to cancel them to start at (0, 0) with the screen's
    // size.
    holder->rectTransform().setLocalScale({2, 3, 1});
    root->setParent(holder, false);
    Screen::setSize(720, 1280);
    runtime::Canvas::updateAllRootLayouts(engine->scene());
    expectRect(root->rectTransform().worldBounds(), {0, 0, 720, 1280}, "canvas");
    // Both 720 / 1080 and 1280 / 1920 are 2/3, so the result is the same whichever side the scaler
    // matches.
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-5f);
}

TEST_F(RootCanvasTest, GraphicsAnswerWhetherAScreenPointIsInsideThem) {
    // 540 x 960 at scale 0.5: a 200 x 100 unit box at the centre is px 220..320 x 455..505.
    runtime::Image* img = box("Hit", {0, 0}, {200, 100}, Color::white());
    runtime::DrawList::build(engine->scene());
    struct Case {
        Vec2 p;
        bool inside;
    };
    // The points on the box lie one pixel inside two opposite corners, and two of the others lie
    // one pixel beyond an edge, so an error of a few pixels flips an answer.
    const Case cases[] = {{{270, 480}, true}, {{221, 456}, true}, {{319, 504}, true},
                          {{219, 480}, false}, {{270, 506}, false}, {{0, 0}, false}};
    for (const Case& c : cases) EXPECT_EQ(img->containsWorldPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    // Turned a quarter: now 100 wide and 200 tall on screen.
    img->rectTransform().setLocalRotation({0, 0, 90});
    // The box now covers px 245..295 x 430..530. Both points change their answer with the turn:
    // (270, 525) was above the flat box, and (310, 480) was inside it.
    EXPECT_TRUE(img->containsWorldPoint({270, 525}));
    EXPECT_FALSE(img->containsWorldPoint({310, 480}));
    // Scaled to nothing (how panels are hidden): no point at all, not even its old centre.
    img->rectTransform().setLocalRotation({0, 0, 0});
    // A zero scale on x or y flattens the box, and its transform can't be inverted to bring the
    // point into local space. Such a box must answer false, also when only one axis is zero.
    for (runtime::Vec3 scale : {runtime::Vec3{0, 0, 0}, runtime::Vec3{0, 1, 1}, runtime::Vec3{1, 0, 1}}) {
        img->rectTransform().setLocalScale(scale);
        for (Vec2 p : {Vec2{270, 480}, Vec2{0, 0}, Vec2{50, 20}}) EXPECT_FALSE(img->containsWorldPoint(p)) << p.x << "," << p.y;
    }
}

}  // namespace
