// The test driver playing real templates: taps land where a finger would, drags scroll and
// never click, the back key arrives, texts and pixels can be read.
#include "runtime/core/GameObject.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "tests/support/Driver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace runtime;
using testsupport::Driver;
using testsupport::Harness;

namespace {

class DriverTest : public ::testing::Test {
protected:
    DriverTest() { Screen::setSize(1000, 1000); }
    ~DriverTest() override { Screen::reset(); }
    Harness harness;
    Driver driver{harness, SUDOKU_TEST_DATA_DIR};
};

}  // namespace

TEST_F(DriverTest, TapsAButtonByPathAndReadsTheTextItChanged) {
    ASSERT_NE(driver.instantiate("UI/HitTest"), nullptr);
    driver.step();
    auto* open = driver.find("HitTest/Main/Open")->getComponent<Button>();
    auto* label = driver.find("HitTest/Main/Open/Label")->getComponent<Text>();
    int clicks = 0;
    open->onClick.addListener([&] {
        ++clicks;
        label->setText("Opened");
    });
    EXPECT_EQ(driver.text("HitTest/Main/Open"), "Open");
    ASSERT_TRUE(driver.tap("HitTest/Main/Open"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(driver.text("HitTest/Main/Open"), "Opened");
}

TEST_F(DriverTest, ATapOnACoveredOrMissingObjectFailsAndSendsNothing) {
    ASSERT_NE(driver.instantiate("UI/HitTest"), nullptr);
    driver.step();
    // The centre of Front lies under the overlay's badge.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(driver.tap("HitTest/Main/Front")), "lands on HitTest/Overlay/Badge");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(driver.tap("HitTest/Main/Nope")), "no such object");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(driver.tap("HitTest/Main/Hidden")), "not active");
    EXPECT_EQ(driver.events().touchCount(), 0);
}

TEST_F(DriverTest, DraggingAListScrollsItWithoutClickingItsRows) {
    ASSERT_NE(driver.instantiate("UI/ScrollList"), nullptr);
    driver.step();
    int clicked = -1;
    for (int i = 0; i < 20; ++i)
        driver.find("ScrollList/List/Viewport/Content/Row" + std::to_string(i))->getComponent<Button>()->onClick.addListener([&, i] { clicked = i; });
    GameObject* content = driver.find("ScrollList/List/Viewport/Content");
    // Row 1 is under the list's second hundred units from the top: screen y 600..700.
    ASSERT_TRUE(driver.tap("ScrollList/List/Viewport/Content/Row1"));
    EXPECT_EQ(clicked, 1);
    clicked = -1;

    driver.drag({500, 650}, {500, 950}, 10);  // flick upwards
    EXPECT_EQ(clicked, -1);
    const float afterDrag = content->rectTransform().anchoredPosition().y;
    EXPECT_GT(afterDrag, 250.0f);
    auto* scroll = driver.find("ScrollList/List")->getComponent<ScrollRect>();
    ASSERT_TRUE(driver.waitUntil([&] { return scroll->velocity() == Vec2{}; }, 10.0, "the list to stop"));
    EXPECT_GE(content->rectTransform().anchoredPosition().y, afterDrag);
    EXPECT_LE(content->rectTransform().anchoredPosition().y, 1400.0f + 1e-3f);

    // Rows scrolled out through the top are clipped by the mask; rows scrolled in take taps.
    EXPECT_NE(driver.objectUnder("ScrollList/List/Viewport/Content/Row0"), driver.find("ScrollList/List/Viewport/Content/Row0"));
    const int firstVisible = static_cast<int>(content->rectTransform().anchoredPosition().y / 100.0f) + 1;
    ASSERT_TRUE(driver.tap("ScrollList/List/Viewport/Content/Row" + std::to_string(firstVisible)));
    EXPECT_EQ(clicked, firstVisible);
}

TEST_F(DriverTest, TheBackKeyArrivesInItsFrame) {
    class BackWatcher : public Component {
    public:
        int backs = 0;

    protected:
        void update() override {
            if (EventSystem::current()->backPressed()) ++backs;
        }
    };
    auto* watcher = harness.scene().createObject("Watcher")->addComponent<BackWatcher>();
    driver.pressBack();
    driver.step(3);
    EXPECT_EQ(watcher->backs, 1);
}

TEST_F(DriverTest, PixelsAndScreenshotsShowTheTemplate) {
    ASSERT_NE(driver.instantiate("UI/HitTest"), nullptr);
    driver.step();
    auto badge = driver.pixel(500, 540);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->toHtml(), "#FF0000FF");
    // The banner of the canvas without a raycaster draws over the badge but takes no touch.
    EXPECT_EQ(driver.pixel(500, 500)->toHtml(), "#FFFFFFFF");
    EXPECT_EQ(driver.events().objectAt({500, 500})->name(), "Badge");
    auto back = driver.pixel(30, 30);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toHtml(), "#202020FF");
    testsupport::TempDir dir;
    ASSERT_TRUE(driver.screenshot(dir / "shot.png"));
    EXPECT_GT(std::filesystem::file_size(dir / "shot.png"), 100u);
}

TEST_F(DriverTest, APinchShowsTwoTouchesMovingApart) {
    class PinchWatcher : public Component {
    public:
        std::vector<float> distances;

    protected:
        void update() override {
            EventSystem* es = EventSystem::current();
            if (es->touchCount() == 2) distances.push_back((es->touch(1).position - es->touch(0).position).length());
        }
    };
    auto* watcher = harness.scene().createObject("Watcher")->addComponent<PinchWatcher>();
    driver.pinch({500, 500}, 100, 300, 4);
    driver.step();
    // Down, four moves, and the frame of the lift (both still counted there).
    EXPECT_EQ(watcher->distances, (std::vector<float>{100, 150, 200, 250, 300, 300}));
    EXPECT_EQ(driver.events().touchCount(), 0);
}

TEST_F(DriverTest, ATwoFingerTapClicksWithTwoTouchesOnScreen) {
    ASSERT_NE(driver.instantiate("UI/HitTest"), nullptr);
    driver.step();
    std::vector<int> touchesAtClick;
    driver.find("HitTest/Main/Open")->getComponent<Button>()->onClick.addListener(
        [&] { touchesAtClick.push_back(EventSystem::current()->touchCount()); });
    auto at = *driver.screenCentre("HitTest/Main/Open");
    driver.pressFingers({at, at + Vec2(10, 0)});
    driver.releaseFingers({at, at + Vec2(10, 0)});
    // Game code that ignores multi-finger taps reads the touch count at the click.
    EXPECT_EQ(touchesAtClick, (std::vector<int>{2, 2}));
}
