// Hit testing of real graphics built from a template (tests/data/UI/HitTest.json): draw
// order across canvases, raycast targets, canvas groups, masks and raycaster switches.
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"
#include "runtime/input/GraphicRaycaster.h"
#include "runtime/screen/Screen.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;

namespace {

// Instantiates the HitTest page for each test and sends input through the full path from queue to
// event system to graphic raycasters.
class GraphicRaycastTest : public ::testing::Test {
protected:
    GraphicRaycastTest() : events(queue) {
        // The screen size is global state. It is set before the page is built and reset in the
        // destructor, so other tests do not inherit it.
        Screen::setSize(1000, 1000);
        events.attach(engine);
        // A fatal assertion cannot be used in a constructor, so a failed load stays as null here
        // and each test must check page before using it.
        page = templates.instantiate("UI/HitTest", engine.scene());
        engine.step(1.0 / 60);
    }
    ~GraphicRaycastTest() override {
        events.detach();
        Screen::reset();
    }
    // Gives a name even when nothing is hit, so a failed comparison prints readable text and no
    // null is dereferenced.
    std::string topAt(float x, float y) {
        GameObject* o = events.objectAt({x, y});
        return o ? o->name() : "nothing";
    }
    void tap(float x, float y) {
        queue.push(InputEvent::pointerDown(x, y, 1));
        engine.step(1.0 / 60);
        queue.push(InputEvent::pointerUp(x, y, 1));
        engine.step(1.0 / 60);
    }

    Engine engine{{1000.0f, 1000.0f}};
    InputQueue queue;
    EventSystem events;
    Templates templates{SUDOKU_TEST_DATA_DIR};
    GameObject* page = nullptr;
};

}  // namespace

TEST_F(GraphicRaycastTest, TheTopmostTargetUnderThePointerIsHit) {
    ASSERT_NE(page, nullptr);
    struct Case {
        Vec2 at;
        const char* expected;
        const char* why;
    } cases[] = {
        {{500, 500}, "Badge", "a canvas of higher sort order is on top, wherever it is in the tree"},
        {{420, 420}, "Front", "drawn after the background; the glass over it is no raycast target"},
        {{50, 50}, "Back", "only the background there"},
        {{120, 120}, "Back", "a canvas group that does not block raycasts lets touches through"},
        {{200, 200}, "Solid", "a group that ignores its parents blocks again"},
        {{800, 200}, "Wide", "inside its mask"},
        {{650, 200}, "Back", "outside its mask the wide image takes no touch"},
        {{200, 800}, "Back", "inactive objects take no touch"},
        {{500, 490}, "Badge", "the canvas without a raycaster above it takes no touch"},
    };
    for (const Case& c : cases) EXPECT_EQ(topAt(c.at.x, c.at.y), c.expected) << c.why;

    // Lists every target under the point, topmost first. Objects that take no touch are left out
    // altogether, not merely sorted lower.
    auto hits = events.raycastAll({500, 500});
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Badge", "Front", "Back"}));
    EXPECT_EQ(hits[0].sortOrder, 5);
    EXPECT_NE(hits[0].graphic.get(), nullptr);
}

TEST_F(GraphicRaycastTest, SwitchingARaycasterOffLetsTouchesFallToTheCanvasBelow) {
    ASSERT_NE(page, nullptr);
    // Only the raycaster component is disabled; the overlay object stays active, so this isolates
    // the switch from the effect of hiding the canvas.
    page->find("Overlay")->getComponent<GraphicRaycaster>()->setEnabled(false);
    EXPECT_EQ(topAt(500, 500), "Front");
    page->find("Main/Front")->setActive(false);
    EXPECT_EQ(topAt(500, 500), "Back");
}

TEST_F(GraphicRaycastTest, AButtonUnderANonInteractableGroupTakesTheTouchButDoesNotClick) {
    ASSERT_NE(page, nullptr);
    int locked = 0, open = 0;
    page->find("Main/Locked/Button")->getComponent<Button>()->onClick.addListener([&] { ++locked; });
    page->find("Main/Open")->getComponent<Button>()->onClick.addListener([&] { ++open; });
    // The locked button still receives the touch and refuses only the click. Were it skipped by
    // the hit test instead, the tap would reach whatever lies behind it.
    tap(800, 800);
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(topAt(800, 800), "Button");  // it still blocks what is behind it
    // The hit object and the clicked object differ: the ray finds the label, and the click climbs
    // to the button that holds it.
    tap(500, 800);  // on the label: the button above it takes the tap
    EXPECT_EQ(open, 1);
    EXPECT_EQ(topAt(500, 800), "Label");
}
