#pragma once
// Hands SDK answers to the main thread: anything posted (from any thread) runs in the next
// frame's before-update phase of the running engine, in posting order.
#include <functional>

namespace sudoku::platform {

class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs what is queued now (called from the frame hook; tests may call it).
    static void Drain();
    static std::size_t Pending();
};

}  // namespace sudoku::platform
