#pragma once
// What a pointer event tells its handler: where the pointer is, where it was pressed, how far
// it moved since the last event, and which objects it presses, drags and hovers.
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"

namespace runtime {

class GameObject;
class Graphic;

// One hit of a raycast, topmost first in a list.
struct RaycastResult {
    Handle<GameObject> gameObject;  // the object holding the graphic that was hit
    Handle<Graphic> graphic;
    int sortOrder = 0;    // sort order of the canvas the graphic draws in
    int drawIndex = 0;    // position in draw order over all canvases (larger draws later, on top)
    Vec2 screenPosition;

    bool valid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    int pointerId = 0;      // 0 is the mouse, fingers count from 1
    Vec2 position;          // current screen position
    Vec2 delta;             // movement since the previous event of this pointer
    Vec2 pressPosition;     // where the current press began
    Vec2 scrollDelta;       // wheel movement (scroll events only)
    double pressTime = 0.0; // real seconds at the press
    int clickCount = 0;     // successive clicks within a short time

    bool pressed = false;            // the pointer is down
    bool dragging = false;           // a drag has begun (moved past the threshold)
    bool eligibleForClick = false;   // release may still click: no drag took the press
    bool useDragThreshold = true;    // a potential-drag handler may clear this to drag at once

    Handle<GameObject> pointerEnter;     // the object the pointer is over (its hit object)
    Handle<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Handle<GameObject> rawPointerPress;  // what was hit at the press, handler or not
    Handle<GameObject> pointerDrag;      // the object that takes the drag
    Handle<GameObject> pointerClick;     // the object that would take a click at release
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // A handler that sets this tells a widget which forwards the event (or a parent looking at
    // it) that the event has been dealt with.
    bool used = false;
    void use() { used = true; }
};

}  // namespace runtime
