#pragma once
// The event system: once per frame, before the updates, it takes the queued input events and
// turns them into handler calls on the objects under the pointers.
//
//   down      pointer down on the nearest object upwards from the hit that handles it
//   up        to the object that took the down, wherever the pointer is released
//   click     released over the same click handler that was under the press, unless a drag began
//   enter/exit to every object whose hover state changes as the pointer moves (also while pressed)
//   begin-drag, drag, end-drag, drop
//             a press on a drag handler turns into a drag once the pointer has moved more than
//             dragThreshold pixels from the press position; a drag never clicks
//   scroll    mouse wheel to the nearest scroll handler under the mouse
//   select    the nearest selectable upwards from a press becomes the selected object; it gets
//             update-selected every frame, keys and typed text
//
// Touches: the mouse while pressed is touch 0; each finger is a touch of its own. A touch that
// lifts during a frame still counts until the end of that frame (so a two-finger tap sees two
// touches when its first finger lifts). The mouse wheel can stand in for a two-finger pinch: a
// turn of the wheel with no touch down shows two touches around the mouse whose distance grows
// or shrinks, for as long as the wheel keeps turning.
#include "runtime/input/EventHandlers.h"
#include "runtime/input/InputEvent.h"
#include "runtime/input/Raycaster.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace runtime {

enum class PointerEvent {
    Enter, Exit, Down, Up, Click, InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll,
};

struct Touch {
    int pointerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // since the previous frame
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Engine;

class EventSystem {
public:
    explicit EventSystem(InputQueue& queue = InputQueue::main());
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The one game code talks to; the newest living event system.
    static EventSystem* current();

    // Runs process() in the engine's input phase from now on, and hit tests the graphics of
    // the engine's scene. The event system must be detached (or destroyed) before the engine goes.
    void attach(Engine& engine);
    void detach();
    // The engine it is attached to, or nullptr.
    Engine* engine() const { return engine_; }

    // Handles everything queued since the last call. `realTime` is seconds since start-up
    // (for click counting).
    void process(double realTime = 0.0);

    // ---- Settings ----
    float dragThreshold = 10.0f;  // pixels
    bool wheelAsPinch = true;
    float pinchStartDistance = 200.0f;  // pixels between the two stand-in touches
    float pinchStepPerNotch = 0.1f;     // share the distance grows per wheel notch
    int pinchIdleFrames = 10;           // frames without wheel that end a stand-in pinch
    double multiClickTime = 0.3;        // seconds between clicks that count as one multi-click
    // When false no pointer event reaches any object (the queue is still drained, touches
    // are still tracked); the back key and text still arrive.
    bool sendPointerEvents = true;

    // Pointer positions are screen pixels; the interface lays out in world units. The window
    // sets this mapping when the two differ (a scaled root); identity by default.
    std::function<Vec2(Vec2)> screenToWorld;
    Vec2 toWorld(Vec2 screen) const { return screenToWorld ? screenToWorld(screen) : screen; }
    // The screen point in the local space of an object's rectangle (for drags and sliders).
    Vec2 screenToLocal(const GameObject& object, Vec2 screen) const;
    // Same through the current event system (identity mapping when there is none).
    static Vec2 screenToLocalPoint(const GameObject& object, Vec2 screen);

    // ---- Raycasting ----
    void addRaycaster(Raycaster* raycaster);
    void removeRaycaster(Raycaster* raycaster);
    // Everything under the point, topmost first.
    std::vector<RaycastResult> raycastAll(Vec2 screenPosition) const;
    // The topmost hit's object, or nullptr.
    GameObject* objectAt(Vec2 screenPosition) const;

    // ---- Dispatch (game code that forwards an event to an object below uses these) ----
    // Runs the handler of that kind on every live component of target that has one.
    // Returns whether any did.
    static bool execute(GameObject* target, PointerEvent kind, PointerEventData& data);
    // The target itself or its nearest ancestor that handles kind; nullptr when none.
    static GameObject* handlerFor(GameObject* start, PointerEvent kind);
    // execute() on handlerFor(start): the object that took it, or nullptr.
    static GameObject* executeHierarchy(GameObject* start, PointerEvent kind, PointerEventData& data);

    // ---- Pointers and touches ----
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // 0 <= index < touchCount(), in order of pointer id.
    const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    // The last known position of the mouse or of the latest finger.
    Vec2 pointerPosition() const { return lastPointerPosition_; }
    // Whether any pointer is over an object that takes hits.
    bool isPointerOverObject() const;
    // Live data of a pointer that is down or hovering (nullptr otherwise).
    const PointerEventData* pointerData(int pointerId) const;

    // ---- Keys ----
    bool keyDown(int key) const { return keysDown_.count(key) != 0; }  // went down this frame
    bool keyUp(int key) const { return keysUp_.count(key) != 0; }      // went up this frame
    bool keyHeld(int key) const { return keysHeld_.count(key) != 0; }
    // The back key (Escape) went down this frame.
    bool backPressed() const { return keyDown(kKeyEscape); }
    // Text typed this frame, in order.
    const std::string& typedText() const { return typedText_; }

    // ---- Selection ----
    GameObject* selected() const { return selected_.get(); }
    void setSelected(GameObject* object);

    InputQueue& queue() { return queue_; }
    // Frames processed so far.
    long frame() const { return frame_; }

private:
    PointerEventData& dataFor(int pointerId);
    void handle(const InputEvent& event, double realTime);
    void pointerDown(PointerEventData& data, Vec2 position, double realTime);
    void pointerMove(PointerEventData& data, Vec2 position);
    void pointerUp(PointerEventData& data, Vec2 position, bool cancelled);
    void updateHover(PointerEventData& data, GameObject* newEnter);
    void setTouch(int pointerId, Vec2 position, Touch::Phase phase);
    void raycastInto(PointerEventData& data);
    void wheel(const InputEvent& event);
    void refreshPinch();

    InputQueue& queue_;
    std::vector<Raycaster*> raycasters_;
    std::map<int, PointerEventData> pointers_;
    std::vector<Touch> touches_;  // sorted by pointer id
    std::map<int, Vec2> touchFramePositions_;
    Vec2 lastPointerPosition_;
    std::set<int> keysDown_, keysUp_, keysHeld_;
    std::string typedText_;
    Handle<GameObject> selected_;
    long frame_ = 0;
    // Wheel-as-pinch state: distance between the stand-in touches, frames since the last notch.
    float pinchDistance_ = 0.0f;
    int pinchIdle_ = -1;  // -1: no stand-in pinch
    Vec2 pinchCentre_;
    EventSystem* previous_ = nullptr;
    Engine* engine_ = nullptr;
    int hookId_ = 0;
    std::unique_ptr<Raycaster> graphicRaycast_;
};

}  // namespace runtime
