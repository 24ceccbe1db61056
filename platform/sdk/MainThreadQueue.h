#pragma once
// Hands SDK answers to the main thread: anything posted (from any thread) runs in the next
// frame's before-update phase of the running engine, in posting order.
#include <cstddef>
#include <functional>

namespace sudoku::platform {

class MainThreadQueue {
public:
    // Safe from any thread.
    static void Post(std::function<void()> work);
    // Main thread only: makes sure the running engine drains the queue each frame. Every SDK
    // call that will answer later calls it before it hands work to another thread.
    static void EnsureAttached();
    // Runs what is queued now (called from the frame hook; tests may call it).
    static void Drain();
    static std::size_t Pending();
};

}  // namespace sudoku::platform
