#pragma once
// Work an SDK stand-in answers later, on the engine's unscaled frame time: After(seconds, work)
// runs `work` in the before-update phase of the first frame at or past that time (work due in
// one frame runs in the order it was asked for). One hook per running engine; a new engine is
// hooked on the next call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runtime {
class Engine;
}

namespace sudoku::platform {

class SdkTimers {
public:
    // `hookName` names the frame hook; `eachFrame`, when set, runs after the due work of every frame.
    explicit SdkTimers(std::string hookName, std::function<void()> eachFrame = nullptr);

    // Hooks the running engine (and the main-thread queue) if it is not hooked yet.
    void Attach();
    void After(double seconds, std::function<void()> work);
    // Drops the waiting work and starts the clock from nothing.
    void Clear();

private:
    struct Timer {
        double at;
        std::function<void()> work;
    };
    void Run();

    std::string hookName_;
    std::function<void()> eachFrame_;
    double clock_ = 0.0;
    std::vector<Timer> timers_;
    std::weak_ptr<int> hookToken_;
    const runtime::Engine* hooked_ = nullptr;
};

}  // namespace sudoku::platform
