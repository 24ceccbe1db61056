#pragma once
// A headless run wired to a loopback server: hosts point at it, time-outs are short, the
// key/value store lives in a folder of its own so that a "next start" (restart()) keeps it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "net/MgrAnalyticsDot.h"
#include "platform/sdk/AdvertisingIdService.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/web/WebClient.h"
#include "shell/DeviceInfo.h"
#include "shell/FirstEventLog.h"
#include "shell/PrivacyConsent.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku::nettest {

struct NetFixture : ::testing::Test {
    testsupport::LoopbackServer server;
    testsupport::TempDir storeDir;
    std::unique_ptr<testsupport::Harness> h;
    std::unique_ptr<runtime::KeyValueStore> store;
    std::string extraSettings;  // more members of the settings object, e.g. R"("x":1,)"
    bool withHosts = true;
    std::chrono::minutes utcOffset{0};
    double frameStep = 1.0 / 60.0;

    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    std::string settingsJson() const {
        std::string hosts;
        if (withHosts) {
            const std::string base = server.url("");
            hosts = R"("hosts":{"analytics":")" + base + R"(","sync":")" + base + R"(","gameConfig":")" + base +
                    R"(","conf":")" + base + R"(","feedback":")" + base + R"("},)";
        }
        return "{" + hosts + extraSettings + R"("net":{"connectTimeoutMs":2000,"stallTimeoutMs":300}})";
    }

    void start() {
        testsupport::Harness::Options options;
        options.settingsJson = settingsJson();
        options.utcOffset = utcOffset;
        options.frameStep = frameStep;
        h = std::make_unique<testsupport::Harness>(options);
        store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(storeDir.path()));
        h->engine().addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
        // The input block guard, as the game runs it every frame.
        sudoku::MgrInput::WatchHolds(h->engine());
        PrivacyConsent::Reset();  // the answers are read again from this run's store
    }
    void stop() {
        SingletonBase::DestroyAll();
        DeviceInfo::ResetSources();
        FirstEventLog::Reset();
        PrivacyConsent::Reset();
        MgrAnalyticsDot::ResetRun();
        platform::AdvertisingIdService::Configure(std::nullopt);
        store.reset();
        h.reset();
    }
    // The next start of the game on the same device.
    void restart() {
        stop();
        start();
    }

    // Steps frames (with a little real time for the server) until the condition holds.
    bool stepUntil(const std::function<bool()>& condition, double realSeconds = 20.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            h->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    // Steps for a while of real time (to show that nothing more happens).
    void stepFor(double realSeconds) { stepUntil([] { return false; }, realSeconds); }
    // Steps until the web client has nothing in flight, then some frames more for the code that
    // picks the answers up in a later frame: the answers are handled however slowly the machine
    // runs. A test failure when transfers are still open after the time given.
    bool settle(double realSeconds = 20.0) {
        const runtime::WebClient* client = runtime::WebClient::current();
        const bool idle = stepUntil([&] { return !client || client->pendingCount() == 0; }, realSeconds);
        EXPECT_TRUE(idle) << "requests still open after " << realSeconds << " s";
        h->step(30);
        return idle;
    }
};

}  // namespace sudoku::nettest
