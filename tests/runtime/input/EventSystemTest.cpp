// Gestures as the event system turns them into handler calls. Hits come from a small raycaster
// over object rectangles (in the order the objects were registered: later is on top), so
// these tests look at the gesture rules alone; hit testing of graphics is tested beside the
// graphic raycaster.
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;

namespace {

// Adds a result for each active object whose rectangle holds the point, in registration order and
// unsorted. Putting the topmost first is left to the event system, which has drawIndex to go by.
class RectRaycaster : public Raycaster {
public:
    // Held as handles, so an entry whose object has been destroyed during a test is skipped by the
    // null check in raycast() and never dereferenced.
    std::vector<Handle<GameObject>> objects;  // draw order
    void raycast(Vec2 p, std::vector<RaycastResult>& out) override {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            GameObject* o = objects[i].get();
            if (!o || !o->activeInHierarchy()) continue;
            // rect() is in the object's own space, so the point must be converted first. For the
            // row placed at (0, 100) in a list at the origin, a pointer at (50, 130) becomes (50,
            // 30).
            const Vec2 local = o->rectTransform().inverseTransformPoint(Vec3(p)).xy();
            if (!o->rectTransform().rect().contains(local)) continue;
            RaycastResult r;
            r.gameObject = Handle<GameObject>(o);
            // The index in the list doubles as the draw order, so of two overlapping boxes the one
            // registered later wins, whether or not they are parent and child.
            r.drawIndex = static_cast<int>(i);
            out.push_back(r);
        }
    }
};

using Log = std::vector<std::string>;

// Writes "event:object" for every event it gets.
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
public:
    // The log is borrowed, not owned. Several recorders write to the same one, which is how a test
    // can check the order of events between objects.
    explicit Recorder(Log* log) : log_(log) {}
    void onPointerEnter(PointerEventData&) override { add("enter"); }
    void onPointerExit(PointerEventData&) override { add("exit"); }
    void onPointerDown(PointerEventData&) override { add("down"); }
    void onPointerUp(PointerEventData&) override { add("up"); }
    void onPointerClick(PointerEventData&) override { add("click"); }

protected:
    // Protected so that subclasses can log further events, such as drags, in the same
    // "event:object" form.
    void add(const std::string& what) { log_->push_back(what + ":" + gameObject()->name()); }
    Log* log_;
};

// Handles drags but no presses or clicks, so a press on a child passes it by while a drag starting
// from that child can still find it.
class DragRecorder : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    explicit DragRecorder(Log* log) : log_(log) {}
    void onBeginDrag(PointerEventData& d) override {
        log_->push_back("begin-drag:" + gameObject()->name());
        // Keeps the point where the press began, which differs from where the pointer was when the
        // drag was recognised.
        lastPress = d.pressPosition;
    }
    void onDrag(PointerEventData& d) override {
        log_->push_back("drag:" + gameObject()->name());
        // Sums only the movement delivered through drag events; movement before the drag begins or
        // at the release does not show up here.
        totalDelta += d.delta;
    }
    void onEndDrag(PointerEventData&) override { log_->push_back("end-drag:" + gameObject()->name()); }
    Vec2 totalDelta;
    Vec2 lastPress;

private:
    Log* log_;
};

class SelectRecorder : public Component, public SelectHandler, public DeselectHandler, public UpdateSelectedHandler {
public:
    explicit SelectRecorder(Log* log) : log_(log) {}
    void onSelect() override { log_->push_back("select:" + gameObject()->name()); }
    void onDeselect() override { log_->push_back("deselect:" + gameObject()->name()); }
    // Counted, not logged: this call repeats while the object stays selected, and entries for it
    // would make the exact log comparisons depend on the number of frames.
    void onUpdateSelected() override { ++updates; }
    int updates = 0;

private:
    Log* log_;
};

class EventSystemTest : public ::testing::Test {
protected:
    // The event system takes the queue by constructor, so the queue must be declared before it.
    // Attaching it to the engine is what makes each frame() process the queued input.
    EventSystemTest() : events(queue) {
        events.addRaycaster(&raycaster);
        events.attach(engine);
    }
    // Members are destroyed in reverse order, the event system before the engine, so it has to
    // leave the engine here, while both still exist.
    ~EventSystemTest() override { events.detach(); }

    // A rectangle with its lower-left corner at (x, y), registered on top of the earlier ones.
    GameObject* box(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
        GameObject* o = engine.scene().createObject(name, parent);
        RectTransform& t = o->rectTransform();
        // With anchors and pivot all at the lower-left corner, the anchored position is the offset
        // from the parent's lower-left corner. A label at (10, 10) in a row at (0, 100) therefore
        // starts at (10, 110) on screen.
        t.setAnchors({0, 0}, {0, 0});
        t.setPivot({0, 0});
        t.setSizeDelta({w, h});
        t.setAnchoredPosition({x, y});
        raycaster.objects.emplace_back(o);
        return o;
    }
    void frame() { engine.step(1.0 / 60.0); }
    void push(InputEvent e) { queue.push(std::move(e)); }
    // Press and release go into separate frames, as with a real tap. The default id is the mouse,
    // which stays where it is after the release; a touch id also makes the pointer leave the
    // object when it lifts.
    void tap(float x, float y, int id = kMousePointerId) {
        push(InputEvent::pointerDown(x, y, id));
        frame();
        push(InputEvent::pointerUp(x, y, id));
        frame();
    }

    Engine engine{{1000.0f, 1000.0f}};
    InputQueue queue;
    EventSystem events;
    RectRaycaster raycaster;
    Log log;
};

}  // namespace

TEST_F(EventSystemTest, ATapPressesReleasesAndClicksTheObjectUnderIt) {
    GameObject* button = box("Button", 100, 100, 200, 100);
    button->addComponent<Recorder>(&log);
    box("Elsewhere", 600, 600, 100, 100)->addComponent<Recorder>(&log);

    // Id 1 is a finger, so the exit follows the click as it lifts. The second box proves that an
    // object away from the touch hears nothing.
    tap(150, 150, 1);
    EXPECT_EQ(log, (Log{"enter:Button", "down:Button", "up:Button", "click:Button", "exit:Button"}));
}

// Runs each gesture against a single item covering x 100 to 300 and y 100 to 200. The wobble
// strays at most about 7.3 units from the press and still clicks. In the second case the first
// move of 5 units logs nothing, the move to 40 units both begins the drag and delivers the first
// drag event, and the last move delivers the second.
TEST_F(EventSystemTest, PressReleaseAndDragRules) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;  // after the press at (150, 150)
        Vec2 release;
        Log expected;
    } cases[] = {
        {"a wobble inside the threshold still clicks", {{155, 153}, {156, 154}, {152, 157}}, {152, 157},
         {"down:Item", "up:Item", "click:Item"}},
        {"a drag past the threshold drags and never clicks", {{155, 150}, {190, 150}, {220, 150}}, {220, 150},
         {"down:Item", "begin-drag:Item", "drag:Item", "drag:Item", "up:Item", "end-drag:Item"}},
        {"released off the object: up but no click", {}, {700, 700}, {"down:Item", "up:Item"}},
        {"a drag that comes back over the object still does not click", {{300, 150}, {150, 150}}, {150, 150},
         {"down:Item", "begin-drag:Item", "drag:Item", "drag:Item", "up:Item", "end-drag:Item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own engine, queue and event system, so a press, hover or drag from
        // one case cannot leak into the next. The fixture's members are not used here.
        Engine fresh{{1000.0f, 1000.0f}};
        InputQueue q;
        EventSystem es(q);
        RectRaycaster rc;
        es.addRaycaster(&rc);
        GameObject* item = fresh.scene().createObject("Item");
        item->rectTransform().setAnchors({0, 0}, {0, 0});
        item->rectTransform().setPivot({0, 0});
        item->rectTransform().setSizeDelta({200, 100});
        item->rectTransform().setAnchoredPosition({100, 100});
        rc.objects.emplace_back(item);
        Log l;
        // Mouse: no enter/exit noise from touches lifting; record everything else.
        class Item : public Recorder, public BeginDragHandler, public DragHandler, public EndDragHandler {
        public:
            using Recorder::Recorder;
            // Empty overrides silence what Recorder would log, so the expected lists hold only
            // press, release, click and drag entries.
            void onPointerEnter(PointerEventData&) override {}
            void onPointerExit(PointerEventData&) override {}
            void onBeginDrag(PointerEventData&) override { add("begin-drag"); }
            void onDrag(PointerEventData&) override { add("drag"); }
            void onEndDrag(PointerEventData&) override { add("end-drag"); }
        };
        item->addComponent<Item>(&l);
        q.push(InputEvent::pointerDown(150, 150));
        // This event system is not attached to an engine, so it is driven by hand. Processing
        // after each push gives every move a pass of its own.
        es.process();
        for (Vec2 m : c.moves) {
            q.push(InputEvent::pointerMove(m.x, m.y));
            es.process();
        }
        q.push(InputEvent::pointerUp(c.release.x, c.release.y));
        es.process();
        EXPECT_EQ(l, c.expected);
    }
}

// Shows that press and drag look for their handlers separately. The press lands on the label and
// climbs to the row; the drag climbs further, to the list. Because the list is not the pressed
// object, the row gets its release when the drag begins and no click later.
TEST_F(EventSystemTest, ADragFromAButtonInsideAListGoesToTheListAndReleasesTheButton) {
    GameObject* list = box("List", 0, 0, 500, 800);
    auto* drag = list->addComponent<DragRecorder>(&log);
    GameObject* row = box("Row", 0, 100, 500, 100, list);
    row->addComponent<Recorder>(&log);
    box("Label", 10, 10, 100, 50, row);  // no handlers: the row takes the press

    push(InputEvent::pointerDown(50, 130));
    frame();
    // Five units from the press is still too little for a drag, so this frame adds nothing to the
    // log.
    push(InputEvent::pointerMove(50, 135));
    frame();
    // Now 70 units from the press, the drag starts: begin-drag for the list, release for the row,
    // then the first drag event, in that order.
    push(InputEvent::pointerMove(50, 200));
    frame();
    // The last 60 units arrive with the release itself and produce an end-drag but no drag event.
    // That leaves only the step from 135 to 200 in the total, which is 65.
    push(InputEvent::pointerUp(50, 260));
    frame();
    // The mouse ends above the list but off the row: the row sees it leave.
    const Log expected{"enter:Row", "down:Row", "begin-drag:List", "up:Row", "drag:List", "end-drag:List", "exit:Row"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(drag->lastPress, Vec2(50, 130));
    EXPECT_EQ(drag->totalDelta, Vec2(0, 65));  // each drag event carries the movement since the last event
}

TEST_F(EventSystemTest, EnterAndExitFollowAPressedFingerAcrossObjects) {
    GameObject* a = box("A", 0, 0, 100, 100);
    GameObject* b = box("B", 100, 0, 100, 100);
    a->addComponent<Recorder>(&log);
    b->addComponent<Recorder>(&log);
    // All three events are handled in one frame, in the order they were pushed, so enter and exit
    // are worked out per event and not per frame. The release goes to A, which took the press, and
    // neither box is clicked because the finger lifted over B.
    push(InputEvent::pointerDown(50, 50, 1));
    push(InputEvent::pointerMove(150, 50, 1));
    push(InputEvent::pointerUp(150, 50, 1));
    frame();
    EXPECT_EQ(log, (Log{"enter:A", "down:A", "exit:A", "enter:B", "up:A", "exit:B"}));
}

TEST_F(EventSystemTest, TouchesCountEveryFingerUntilTheEndOfTheFrameItLifts) {
    GameObject* button = box("Button", 0, 0, 1000, 1000);
    // Reads the touch count from inside the click, since the count a handler sees there is what
    // matters to game code and may differ from the count after the frame.
    class CountAtClick : public Component, public PointerClickHandler {
    public:
        std::vector<int> counts;
        void onPointerClick(PointerEventData&) override { counts.push_back(EventSystem::current()->touchCount()); }
    };
    auto* counter = button->addComponent<CountAtClick>();

    push(InputEvent::pointerDown(100, 100, 1));
    push(InputEvent::pointerDown(300, 100, 2));
    frame();
    ASSERT_EQ(events.touchCount(), 2);
    EXPECT_EQ(events.touch(0).position, Vec2(100, 100));
    EXPECT_EQ(events.touch(1).phase, Touch::Phase::Began);

    // Only finger 2 moves, from (300, 100) to (320, 110), so its delta is (20, 10) and finger 1
    // becomes stationary. The move does not cost finger 2 its click, as the button has no drag
    // handler.
    push(InputEvent::pointerMove(320, 110, 2));
    frame();
    EXPECT_EQ(events.touch(1).phase, Touch::Phase::Moved);
    EXPECT_EQ(events.touch(1).deltaPosition, Vec2(20, 10));
    EXPECT_EQ(events.touch(0).phase, Touch::Phase::Stationary);

    push(InputEvent::pointerUp(100, 100, 1));
    frame();
    EXPECT_EQ(events.touchCount(), 2);  // the lifted finger still counts in its frame
    EXPECT_EQ(events.touch(0).phase, Touch::Phase::Ended);
    frame();
    EXPECT_EQ(events.touchCount(), 1);
    push(InputEvent::pointerUp(320, 110, 2));
    // The first frame handles the lift and still counts the finger; the second one drops it.
    frame();
    frame();
    EXPECT_EQ(events.touchCount(), 0);
    // Both fingers clicked (each pressed and lifted over the button); a relay that wants single
    // taps only sees 2 touches at the first click.
    EXPECT_EQ(counter->counts, (std::vector<int>{2, 1}));

    // The mouse is touch 0 while pressed.
    push(InputEvent::pointerDown(10, 10));
    frame();
    ASSERT_EQ(events.touchCount(), 1);
    EXPECT_EQ(events.touch(0).pointerId, kMousePointerId);
}

TEST_F(EventSystemTest, TheWheelStandsInForAPinchWhileItTurns) {
    push(InputEvent::wheel(500, 500, 0, 1));
    frame();
    ASSERT_EQ(events.touchCount(), 2);
    auto distance = [&] { return (events.touch(1).position - events.touch(0).position).length(); };
    const float first = distance();
    EXPECT_NEAR(first, events.pinchStartDistance, 1e-3f);
    push(InputEvent::wheel(500, 500, 0, 2));
    frame();
    EXPECT_GT(distance(), first * 1.2f);
    push(InputEvent::wheel(500, 500, 0, -3));
    frame();
    EXPECT_LT(distance(), first);
    // The pinch has to end by itself once the wheel rests. Two frames beyond the idle limit leave
    // room for the frame in which the touches lift.
    for (int i = 0; i < events.pinchIdleFrames + 2; ++i) frame();
    EXPECT_EQ(events.touchCount(), 0);

    // A real finger down ends the stand-in.
    events.wheelAsPinch = true;
    push(InputEvent::wheel(500, 500, 0, 1));
    frame();
    push(InputEvent::pointerDown(10, 10, 1));
    frame();
    frame();
    EXPECT_EQ(events.touchCount(), 1);
}

TEST_F(EventSystemTest, BackKeyAndKeysCountOnlyInTheFrameTheyWentDown) {
    push(InputEvent::keyDown(kKeyEscape));
    frame();
    EXPECT_TRUE(events.backPressed());
    EXPECT_TRUE(events.keyHeld(kKeyEscape));
    // A frame without new input separates the two kinds of query: the press is over after one
    // frame, while the key stays held until its release arrives.
    frame();
    EXPECT_FALSE(events.backPressed());
    EXPECT_TRUE(events.keyHeld(kKeyEscape));
    push(InputEvent::keyUp(kKeyEscape));
    frame();
    EXPECT_TRUE(events.keyUp(kKeyEscape));
    EXPECT_FALSE(events.keyHeld(kKeyEscape));
}

TEST_F(EventSystemTest, PressingSelectsAndPressingNothingDeselects) {
    GameObject* field = box("Field", 0, 0, 100, 100);
    auto* sel = field->addComponent<SelectRecorder>(&log);
    box("Inner", 10, 10, 20, 20, field);
    tap(15, 15);  // on a child: the field is the nearest selectable
    EXPECT_EQ(events.selected(), field);
    // With the two frames of the tap, three have now run since the press. The check asks for at
    // least 2 updates, so it does not depend on whether the pressing frame counts.
    frame();
    EXPECT_GE(sel->updates, 2);
    tap(600, 600);
    EXPECT_EQ(events.selected(), nullptr);
    // The exact log also shows that the field was selected once, not again at the release.
    EXPECT_EQ(log, (Log{"select:Field", "deselect:Field"}));
}

TEST_F(EventSystemTest, AnObjectDestroyedByItsOwnPressGetsNothingMore) {
    GameObject* button = box("Button", 0, 0, 100, 100);
    class SelfDestruct : public Recorder {
    public:
        using Recorder::Recorder;
        void onPointerDown(PointerEventData&) override {
            // Logged before the destruction, because add() reads the object's name and the
            // component goes away with its object.
            add("down");
            gameObject()->destroyImmediate();
        }
    };
    button->addComponent<SelfDestruct>(&log);
    // The move and the release are queued behind the press in the same frame, so the event system
    // meets them while it still holds a pointer state for the destroyed object. No up, click or
    // exit may follow.
    push(InputEvent::pointerDown(50, 50, 1));
    push(InputEvent::pointerMove(80, 50, 1));
    push(InputEvent::pointerUp(80, 50, 1));
    frame();
    EXPECT_EQ(log, (Log{"enter:Button", "down:Button"}));
}

TEST_F(EventSystemTest, RaycastAllListsTopmostFirstAndAnEventCanBeForwardedBelow) {
    GameObject* board = box("Board", 0, 0, 500, 500);
    GameObject* cell = box("Cell", 100, 100, 50, 50);  // on top of the board, not its child
    board->addComponent<Recorder>(&log);
    // The cell passes its press to whatever is under it.
    class Forwarder : public Component, public PointerDownHandler {
    public:
        void onPointerDown(PointerEventData& data) override {
            for (const RaycastResult& hit : EventSystem::current()->raycastAll(data.position)) {
                // The cell is itself the topmost hit. Without this check it would execute the
                // press on itself and recurse without end.
                if (hit.gameObject.get() == gameObject()) continue;
                // The same event data is handed on to the next object down, and the loop stops
                // there so that only one object gets the forwarded press.
                EventSystem::execute(hit.gameObject.get(), PointerEvent::Down, data);
                break;
            }
        }
    };
    cell->addComponent<Forwarder>();
    // The raycaster reports the board first, as it was registered first; the reversed order here
    // comes from the event system's sorting.
    auto hits = events.raycastAll({120, 120});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), cell);
    EXPECT_EQ(hits[1].gameObject.get(), board);
    EXPECT_EQ(events.objectAt({400, 400}), board);
    EXPECT_EQ(events.objectAt({900, 900}), nullptr);

    push(InputEvent::pointerDown(120, 120));
    frame();
    // The board logs no enter, because the pointer is over the cell and only the press was
    // forwarded.
    EXPECT_EQ(log, (Log{"down:Board"}));
    EXPECT_EQ(EventSystem::handlerFor(cell, PointerEvent::Down), cell);
    // The search climbs through parents, not through what lies underneath. The cell has no click
    // handler and is not a child of the board, so nothing is found.
    EXPECT_EQ(EventSystem::handlerFor(cell, PointerEvent::Click), nullptr);
}

TEST_F(EventSystemTest, ADisabledHandlerIsSkippedAndPointerEventsCanBeSwitchedOff) {
    GameObject* parent = box("Parent", 0, 0, 300, 300);
    GameObject* child = box("Child", 0, 0, 100, 100, parent);
    parent->addComponent<Recorder>(&log);
    // A disabled component counts as absent, so the search climbs on from the child to the
    // parent's recorder.
    child->addComponent<Recorder>(&log)->setEnabled(false);
    tap(50, 50);
    EXPECT_EQ(log, (Log{"enter:Parent", "down:Parent", "up:Parent", "click:Parent"}));
    // The mouse still rests over the parent after the first tap, so the log must be emptied before
    // checking that the second tap sends nothing.
    log.clear();
    events.sendPointerEvents = false;
    tap(50, 50);
    EXPECT_TRUE(log.empty());
}
