#pragma once
// Raw input as the event system consumes it: pointer, wheel, key and text events in the order
// they happened. The window presenter turns OS events into these; the test driver pushes the
// same events, so a test walks exactly the path a player's touch does.
//
// Positions are screen pixels with the origin at the lower-left corner and y growing upwards
// (the convention of the interface layout); a presenter that gets top-left coordinates from
// the OS flips y before pushing.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace runtime {

enum class InputEventType {
    PointerDown,  // a finger touched, or a mouse button went down
    PointerMove,  // a finger or the mouse moved (pressed or not)
    PointerUp,    // a finger lifted, or the mouse button went up
    PointerCancel,  // the OS took the touch away (window lost focus): treated as an up without click
    Wheel,        // mouse wheel; wheelY > 0 is away from the user
    KeyDown,
    KeyUp,
    TextInput,    // UTF-8 text typed while text input is on
};

// The mouse is pointer 0; each finger gets its own id from 1 up (the presenter maps SDL's
// finger ids onto small numbers so touches read like an array).
inline constexpr int kMousePointerId = 0;

// Key codes the event system itself understands. Anything else passes through by its SDL
// keycode value (the presenter copies SDL_Keycode unchanged; these match SDL's values).
inline constexpr int kKeyEscape = 27;      // SDLK_ESCAPE: the back key
inline constexpr int kKeyBackspace = 8;    // SDLK_BACKSPACE
inline constexpr int kKeyReturn = 13;      // SDLK_RETURN
inline constexpr int kKeyDelete = 127;     // SDLK_DELETE
inline constexpr int kKeyLeft = 0x40000050;   // SDLK_LEFT
inline constexpr int kKeyRight = 0x4000004F;  // SDLK_RIGHT
inline constexpr int kKeyHome = 0x4000004A;   // SDLK_HOME
inline constexpr int kKeyEnd = 0x4000004D;    // SDLK_END

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int pointerId = kMousePointerId;
    float x = 0.0f;  // screen pixels, origin lower-left
    float y = 0.0f;
    float wheelX = 0.0f;
    float wheelY = 0.0f;
    int key = 0;       // KeyDown / KeyUp
    std::string text;  // TextInput

    static InputEvent pointerDown(float x, float y, int pointerId = kMousePointerId);
    static InputEvent pointerMove(float x, float y, int pointerId = kMousePointerId);
    static InputEvent pointerUp(float x, float y, int pointerId = kMousePointerId);
    static InputEvent pointerCancel(int pointerId);
    static InputEvent wheel(float x, float y, float wheelX, float wheelY);
    static InputEvent keyDown(int key);
    static InputEvent keyUp(int key);
    static InputEvent textInput(std::string text);
};

// First in, first out. Filled between frames, drained once per frame by the event system.
class InputQueue {
public:
    void push(InputEvent event);
    // Everything queued so far, oldest first; the queue is empty afterwards.
    std::vector<InputEvent> drain();
    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }
    void clear() { events_.clear(); }

    // Text input (SDL_StartTextInput) is wanted while an input field is focused; the presenter
    // reads this each frame and switches the OS side on or off.
    bool textInputWanted() const { return textInputWanted_; }
    void setTextInputWanted(bool wanted) { textInputWanted_ = wanted; }

    // The queue the window presenter fills and the event system drains by default.
    static InputQueue& main();

private:
    std::deque<InputEvent> events_;
    bool textInputWanted_ = false;
};

}  // namespace runtime
