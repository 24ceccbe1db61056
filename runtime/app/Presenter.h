#pragma once
// The seam between the frame loop and a window (or an offscreen surface): the host asks it
// for OS events once per frame, has it show each finished frame, and asks it for a
// screenshot at the end. The host runs without one (pure headless: no drawing at all).
#include <optional>
#include <string>

namespace runtime {

class Engine;
class InputQueue;

// What the OS said since the last poll that the host itself acts on. Pointer, key (the back
// key is Escape) and text events go into the input queue instead.
struct PresenterSignals {
    bool quit = false;                // window closed, or the OS asks the program to end
    std::optional<bool> paused;       // minimized / restored: application pause
    std::optional<bool> focused;      // focus lost / gained
};

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual PresenterSignals pollEvents(InputQueue& input) = 0;
    // Draws the frame that has just run.
    virtual void present(Engine& engine) = 0;
    // Whether the last present() changed the picture; a presenter that cannot tell says yes,
    // and the window then never rests.
    virtual bool lastFrameDrew() const { return true; }
    // Returns when an OS event is waiting or after `seconds`, whichever is first; the events
    // stay queued for the next pollEvents.
    virtual void waitForEvents(double seconds);
    // PNG of the last presented frame; false (and a logged error) when it cannot be written.
    virtual bool writeScreenshot(const std::string& path) = 0;
};

}  // namespace runtime
