/*
 * Builds input events and queues them in order of arrival. The factories start from a default
 * InputEvent and fill in the fields their type uses, so the rest keep the header's defaults.
 * InputQueue takes no lock, so pushing and draining from different threads needs synchronisation
 * outside it.
 */
#include "runtime/input/InputEvent.h"

#include <SDL2/SDL_keycode.h>

#include <utility>

namespace runtime {

// The header writes these codes as plain numbers; one that differs from SDL's stops the build here
// instead of leaving a key unrecognised at run time.
static_assert(kKeyEscape == SDLK_ESCAPE && kKeyBackspace == SDLK_BACKSPACE &&
              kKeyReturn == SDLK_RETURN && kKeyDelete == SDLK_DELETE && kKeyLeft == SDLK_LEFT &&
              kKeyRight == SDLK_RIGHT && kKeyHome == SDLK_HOME && kKeyEnd == SDLK_END,
              "key codes must match what the presenter copies from SDL");

namespace {
InputEvent pointerEvent(InputEventType type, float x, float y, int pointerId) {
    InputEvent e;
    e.type = type;
    e.pointerId = pointerId;
    e.x = x;
    e.y = y;
    return e;
}
}  // namespace

InputEvent InputEvent::pointerDown(float x, float y, int pointerId) {
    return pointerEvent(InputEventType::PointerDown, x, y, pointerId);
}
InputEvent InputEvent::pointerMove(float x, float y, int pointerId) {
    return pointerEvent(InputEventType::PointerMove, x, y, pointerId);
}
InputEvent InputEvent::pointerUp(float x, float y, int pointerId) {
    return pointerEvent(InputEventType::PointerUp, x, y, pointerId);
}
InputEvent InputEvent::pointerCancel(int pointerId) {
    // A cancel has no position: the zeros are filler, not the lower-left corner.
    return pointerEvent(InputEventType::PointerCancel, 0.0f, 0.0f, pointerId);
}
InputEvent InputEvent::wheel(float x, float y, float wheelX, float wheelY) {
    InputEvent e = pointerEvent(InputEventType::Wheel, x, y, kMousePointerId);
    e.wheelX = wheelX;
    e.wheelY = wheelY;
    return e;
}
InputEvent InputEvent::keyDown(int key) {
    InputEvent e;
    e.type = InputEventType::KeyDown;
    e.key = key;
    return e;
}
InputEvent InputEvent::keyUp(int key) {
    InputEvent e;
    e.type = InputEventType::KeyUp;
    e.key = key;
    return e;
}
InputEvent InputEvent::textInput(std::string text) {
    InputEvent e;
    e.type = InputEventType::TextInput;
    e.text = std::move(text);
    return e;
}

void InputQueue::push(InputEvent event) { events_.push_back(std::move(event)); }

std::vector<InputEvent> InputQueue::drain() {
    // Moving spares a copy of each text but leaves moved-from events in the deque, hence the clear
    // below. The textInputWanted flag is not touched.
    std::vector<InputEvent> out(std::make_move_iterator(events_.begin()),
                                std::make_move_iterator(events_.end()));
    events_.clear();
    return out;
}

}  // namespace runtime

namespace runtime {
InputQueue& InputQueue::main() {
    static InputQueue queue;
    return queue;
}
}  // namespace runtime
