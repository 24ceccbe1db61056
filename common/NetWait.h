#pragma once
// Runs an action once the device has a network: after 10 frames, then checking once a frame.
// It never gives up; the routine runs on the managers' host, so it outlives the caller.
#include <functional>

namespace sudoku {

class NetWait {
public:
    static void WhenReachable(std::function<void()> callback);
    // Whether the network is up: the live web client's view, else the device's interfaces.
    // Tests install their own.
    static bool Reachable();
    static inline std::function<bool()> reachable;
};

}  // namespace sudoku
