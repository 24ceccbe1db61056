// The game started as a player starts it, with a configuration server: the loading page goes
// on once the garden's tables have loaded from the device, a newer table arrives and is kept,
// and the next start of the process reads the kept table without fetching it again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "garden/GardenConf.h"
#include "net/ConfLoader.h"
#include "net/HttpUtil.h"
#include "net/MgrRemoteConf.h"
#include "runtime/io/Files.h"
#include "runtime/web/WebClient.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

using testsupport::LoopbackReply;
constexpr const char* Privacy = "UIRoot/CanvasPage/PageLoading/privacy";

bool mainPageUp() {
    auto* main = UIManager::Instance().FindPanel<PageMain>();
    return Main::Inited() && main && UIManager::Instance().GetTopPage() == main &&
           !UIManager::Instance().FindPanel<PageLoading>() && !MgrInput::block();
}

// Steps frames with a little real time between them, so the loopback server can answer.
bool stepUntil(GameRun& run, const std::function<bool()>& condition, double realSeconds = 30.0) {
    // The limit is real time, not game time, because the server answers in real time however many
    // frames are stepped. A steady clock keeps the limit right if the system time is changed.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        run.h.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One last look, so a condition met by the final step, just as the time ran out, still counts.
    return condition();
}

// The plant table as the game holds it: its version and plant ids.
std::string plantText() {
    // For a table of version 4 holding only plant 11 the text is "4:11,", so one comparison covers
    // both the version and the ids.
    std::string out = std::to_string(ConfPlant::cVersion) + ":";
    for (const auto& [id, plant] : ConfPlant::dic) out += std::to_string(id) + ",";
    return out;
}

TEST(StartupRemoteContent, ANewerTableArrivesDuringTheFirstRunAndTheNextStartReadsItFromTheDevice) {
    // Shared by both runs, so its address stays the same and its list of requests goes on growing
    // from the first run into the second.
    testsupport::LoopbackServer server;
    // Also compared character for character with the file the game keeps.
    const std::string plant = R"({"cVersion":4,"plants":[{"id":11}]})";
    server.on("/cfg/Plant_v_4.json", LoopbackReply::text(200, plant, "application/json"));
    // Maps the table name "Plant" to the address of its file on this same server, which is where
    // the first run gets version 4.
    server.on("/newconf", LoopbackReply::text(200, R"({"Plant":")" + server.url("/cfg/Plant_v_4.json") + R"("})",
                                              "application/json"));
    server.on("/newconf/complete", LoopbackReply::text(200, "{}"));
    testsupport::Harness::Options options;
    // Built after the server exists, since its address goes into the settings as the configuration
    // host.
    options.settingsJson = R"({"hosts":{"conf":")" + server.url("") + R"("},"net":{"connectTimeoutMs":2000}})";
    testsupport::TempDir saved;
    {
        GameRun run({}, options);
        run.start();
        // Set right after start() and before any frame is stepped, so the run does not depend on
        // the network state of the machine running the test.
        HttpUtil::Instance().Client()->forceReachability(runtime::Reachability::LocalNetwork);
        run.h.step(3);
        auto& d = *run.d;
        ASSERT_TRUE(d.tap(std::string(Privacy) + "/agreeToggle"));
        ASSERT_TRUE(d.tap(std::string(Privacy) + "/startBtn"));
        ASSERT_TRUE(d.waitUntil([] { return platform::MgrUMP::Instance().FormShowing(); }, 2.0, "consent form"));
        ASSERT_TRUE(d.tap("UIRoot/PopConsent/Box/Accept"));
        ASSERT_TRUE(d.waitUntil([] { return mainPageUp(); }, 10.0, "main page"));
        EXPECT_TRUE(MgrRemoteConf::Instance().inited);
        // The main page can come up before the table has arrived, so this is a separate wait, one
        // that lets real time pass.
        ASSERT_TRUE(stepUntil(
            run, [] { return MgrRemoteConf::Instance().ctrConfVersion().GetState("Plant") == ConfVersionState::save; }))
            << "the new table kept";
        EXPECT_EQ(plantText(), "4:11,");
        // The check above looks at the table in memory; this one looks at the file on the device,
        // which the next start depends on.
        EXPECT_EQ(*runtime::files::readText(run.h.persistentDir() / "Gifnoc/Save/Garden/Plant.json"), plant);
        run.store->save();
        std::filesystem::copy(run.h.persistentDir(), saved.path(), std::filesystem::copy_options::recursive);
    }
    // Taken after the first run has ended, so every request from this index on belongs to the
    // second. If the first run made 3 requests, the second run's begin at index 3.
    const std::size_t fetched = server.requestCount();
    {
        GameRun run(saved.path(), options);
        // Placed before start(), so the kept table is there when the game loads its tables. Files
        // already in the folder are overwritten instead of making the copy fail.
        std::filesystem::copy(saved.path() / "Gifnoc", run.h.persistentDir() / "Gifnoc",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        run.start();
        HttpUtil::Instance().Client()->forceReachability(runtime::Reachability::LocalNetwork);
        ASSERT_TRUE(run.d->waitUntil([] { return mainPageUp(); }, 10.0, "main page"));
        EXPECT_TRUE(MgrRemoteConf::Instance().ctrConfVersion().IsSaveNewer("Plant"));
        // Both halves are needed: updating may also be false before anything was asked, and a new
        // request alone does not show that its answer was handled.
        ASSERT_TRUE(stepUntil(run, [&] { return server.requestCount() > fetched && !MgrRemoteConf::Instance().updating; }))
            << "answer handled";
        EXPECT_EQ(plantText(), "4:11,");
        // The second run may still ask which tables are current; only the request for the plant
        // file itself must not appear again.
        for (std::size_t i = fetched; i < server.requests().size(); ++i)
            EXPECT_NE(server.requests()[i].path, "/cfg/Plant_v_4.json") << "fetched again";
    }
}

}  // namespace
}  // namespace sudoku::shelltest
