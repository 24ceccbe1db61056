#include "tests/support/Harness.h"

#include "ui/theme/GameComponents.h"

#include "runtime/input/InputEvent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testsupport {

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)), temp_("sudoku-harness") {
    runtime::InputQueue::main().clear();  // nothing left over from an earlier test
    // The game's own template components (theme items, the switch animation), as start-up
    // registers them, so any page a test opens is built whole.
    sudoku::RegisterGameComponents();
    runtime::Clock::setTestTime(options_.clockStart);
    runtime::Clock::setUtcOffset(options_.utcOffset);

    runtime::CommandLine cl;
    cl.headless = true;
    cl.fixedStep = options_.frameStep;
    cl.dataDir = temp_.path().string();
    runtime::Settings settings;
    if (!options_.settingsJson.empty()) settings = runtime::Settings::fromText(options_.settingsJson, "test settings");
    host_ = std::make_unique<runtime::Host>(cl, std::move(settings), options_.rootSize);
    // Tests open the store on the folder themselves (or the game does), when they want it.
    host_->closeStore();
    if (options_.clockFollowsFrames) {
        // First Input hook, so everything in the frame sees the moved clock.
        engine().addFrameHook(runtime::FramePhase::Input, "test clock", [this] {
            runtime::Clock::advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(time().realDeltaTime())));
        });
    }
}

Harness::~Harness() {
    host_.reset();  // the scene goes first: its components may still log or read the clock
    for (const std::string& line : errors_.lines())
        for (const std::string& fatal : options_.failOnErrors)
            if (line.find(fatal) != std::string::npos) ADD_FAILURE() << "logged: " << line;
    runtime::Clock::useSystemTime();
    runtime::Clock::useSystemZone();
    runtime::Settings::active() = runtime::Settings();
    runtime::InputQueue::main().clear();
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) engine().step();
}

void Harness::stepSeconds(double seconds) {
    const double target = time().realtimeSinceStartup() + seconds - 1e-9;
    while (time().realtimeSinceStartup() < target) engine().step();
}

bool Harness::runUntil(const std::function<bool()>& condition, int maxFrames, std::string_view what) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        engine().step();
    }
    if (condition()) return true;
    ADD_FAILURE() << "Still waiting for " << what << " after " << maxFrames << " frames";
    return false;
}

void Harness::setLocalTime(int year, int month, int day, int hour, int minute, int second) {
    runtime::Clock::setTestTime(runtime::Clock::fromLocal(year, month, day, hour, minute, second));
}

}  // namespace testsupport
