#pragma once
// Harness: the engine booted headless for a test. The persistent folder is a fresh temporary
// folder, the read-only data folder is the repository's resources/, every frame lasts a fixed
// step, and the wall clock is a test clock that stands at a fixed date and moves on by one
// step per frame (and wherever the test moves it). Error lines are collected for the test.
//
//   testsupport::Harness h;
//   h.scene().createObject("x")->addComponent<Thing>();
//   h.stepSeconds(1.5);
//   ASSERT_TRUE(h.runUntil([&] { return thing->done; }, 300, "thing done"));
#include "runtime/app/Host.h"
#include "runtime/app/Settings.h"
#include "runtime/core/Engine.h"
#include "runtime/time/Clock.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class Harness {
public:
    struct Options {
        double frameStep = 1.0 / 60.0;
        runtime::Vec2 rootSize{1080.0f, 1920.0f};
        // Wall clock at the start (UTC) and the local zone.
        runtime::Clock::TimePoint clockStart = runtime::Clock::fromUtc(2026, 6, 15, 9, 0, 0);
        std::chrono::minutes utcOffset{0};
        // Each frame moves the wall clock on by the frame's real length.
        bool clockFollowsFrames = true;
        // Settings text (JSON); empty for none.
        std::string settingsJson;
        // Error lines that fail the test wherever they appear (a frozen screen is never
        // expected); a test that provokes one on purpose clears the errors after checking.
        std::vector<std::string> failOnErrors{"input block held with no running owner"};
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    runtime::Host& host() { return *host_; }
    runtime::Engine& engine() { return host_->engine(); }
    runtime::Scene& scene() { return engine().scene(); }
    runtime::Time& time() { return engine().time(); }
    runtime::Settings& settings() { return runtime::Settings::active(); }
    const std::filesystem::path& persistentDir() const { return temp_.path(); }
    static std::filesystem::path resourceDir() { return runtime::Host::resourceDir(); }

    void step(int frames = 1);
    // Steps whole frames until at least this much real (frame) time has passed.
    void stepSeconds(double seconds);
    // Steps until the condition holds (checked before each frame). When it still does not hold
    // after maxFrames frames the test fails, naming what was awaited; returns whether it held.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600, std::string_view what = "condition");

    // ---- Wall clock ----
    void setClock(runtime::Clock::TimePoint utc) { runtime::Clock::setTestTime(utc); }
    void setLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    void advanceClock(std::chrono::system_clock::duration d) { runtime::Clock::advance(d); }
    void setUtcOffset(std::chrono::minutes offset) { runtime::Clock::setUtcOffset(offset); }

    // ---- Log ----
    const std::vector<std::string>& errors() const { return errors_.lines(); }
    bool hasError(std::string_view fragment) const { return errors_.contains(fragment); }
    void clearErrors() { errors_.clear(); }

private:
    Options options_;
    TempDir temp_;
    ErrorLog errors_;
    std::unique_ptr<runtime::Host> host_;
};

}  // namespace testsupport
