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
    // Returns when an OS event is waiting or after `seconds` (infinity: only for an event),
    // whichever is first; the events stay queued for the next pollEvents. True when it was an
    // event. One with no events to wait for just sleeps, and an endless wait is then cut to
    // kLongestSleep so that a stop request is still seen.
    virtual bool waitForEvents(double seconds);
    static constexpr double kLongestSleep = 0.25;

    // Safe from any thread: ends the rest of the window that is waiting, so that work handed
    // to the main thread from elsewhere runs in the next frame. Does nothing without one.
    static void wakeFromAnyThread();
    // The window's way of doing that (null: none); set by the presenter that owns the window.
    static void setWaker(void (*waker)());
    // PNG of the last presented frame; false (and a logged error) when it cannot be written.
    virtual bool writeScreenshot(const std::string& path) = 0;
};

}  // namespace runtime
