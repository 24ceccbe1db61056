#pragma once
// Frame time of one Engine.
//
// deltaTime is the frame's length scaled by timeScale (0 freezes it); unscaledDeltaTime is
// the same length unscaled. Both are 0 while the application is paused, so game time (time,
// unscaledTime) stops then, while realtimeSinceStartup goes on. A frame never counts longer
// than maximumDeltaTime (a stall or a debugger stop would otherwise jump everything ahead),
// unless it is a fixed step; a rest the window chose (countRest) is not a stall and counts in
// full, so game time keeps pace with real time while a still window sleeps.
// With a fixed step set (headless runs, tests) each frame is exactly that long, also in real
// time, so runs are reproducible.
#include <cstdint>

namespace runtime {

class Time {
public:
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    // Length of the last frame in real time (paused or not).
    double realDeltaTime() const { return realDelta_; }
    std::int64_t frameCount() const { return frameCount_; }

    double timeScale() const { return timeScale_; }
    // Negative scales are refused (logged) and read as 0.
    void setTimeScale(double scale);

    // Frames per second the host aims at; 0 or less means as fast as possible.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // 0 turns fixed stepping off.
    double fixedStep() const { return fixedStep_; }
    void setFixedStep(double seconds) { fixedStep_ = seconds > 0.0 ? seconds : 0.0; }

    double maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }

    // The next frame's real length holds a rest of `seconds` that the window took while
    // nothing was due; that part is counted whole, past maximumDeltaTime.
    void countRest(double seconds) { rest_ = seconds > 0.0 ? seconds : 0.0; }

    // Starts a new frame that lasted realSeconds (ignored in fixed-step mode).
    void beginFrame(double realSeconds, bool paused);

private:
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    double realDelta_ = 0.0;
    std::int64_t frameCount_ = 0;
    double timeScale_ = 1.0;
    int targetFrameRate_ = 60;
    double fixedStep_ = 0.0;
    double maximumDeltaTime_ = 1.0 / 3.0;
    double rest_ = 0.0;
};

}  // namespace runtime
