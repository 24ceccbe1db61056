// The way from the program's start to the main page taking touches, as a player meets it: on a
// fresh data folder (the agreement given on the loading page) and again on the same folder after
// a restart (straight through the start-up queue), the main page opens, answers a tap, and the
// loading page has gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Privacy = "UIRoot/CanvasPage/PageLoading/privacy";
constexpr const char* Home = "UIRoot/CanvasPage/PageMain/PageHome";
constexpr const char* Daily = "UIRoot/CanvasPage/PageMain/PageChallenge";


// The main page takes a tap: its daily tab shows the daily sub-page, its home tab the home one.
void ExpectTheMainPageAnswers(GameRun& run) {
    ASSERT_TRUE(run.d->isActive(Home));
    ASSERT_TRUE(run.d->tap("UIRoot/CanvasPage/PageMain/HomeTabs/Daily"));
    ASSERT_TRUE(run.d->waitUntil([&] { return run.d->isActive(Daily) && !run.d->isActive(Home); }, 2.0, "daily tab"));
    ASSERT_TRUE(run.d->tap("UIRoot/CanvasPage/PageMain/HomeTabs/Home"));
    ASSERT_TRUE(run.d->waitUntil([&] { return run.d->isActive(Home); }, 2.0, "home tab"));
}

void Keep(GameRun& run, const std::filesystem::path& to) {
    run.store->save();
    for (const auto& entry : std::filesystem::directory_iterator(run.h.persistentDir()))
        std::filesystem::copy(entry.path(), to / entry.path().filename(),
                              std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
}

TEST(StartupPath, AFreshFolderAndTheSameFolderAfterARestartBothReachTheMainPageTakingTouches) {
    testsupport::TempDir saved;
    {
        GameRun run;
        run.start();
        ASSERT_TRUE(run.d->waitUntil([&] { return run.d->isActive(std::string(Privacy) + "/startBtn"); }, 3.0, "agreement"));
        ASSERT_TRUE(run.d->tap(std::string(Privacy) + "/agreeToggle"));
        ASSERT_TRUE(run.d->tap(std::string(Privacy) + "/startBtn"));
        ASSERT_TRUE(run.d->waitUntil([&] {
            if (platform::MgrUMP::Instance().FormShowing()) run.d->tap("UIRoot/PopConsent/Box/Accept");
            return MainPageTakesTouches();
        }, 10.0, "the main page after agreeing"));
        EXPECT_EQ(run.d->find("UIRoot/CanvasPage/PageLoading"), nullptr);
        ExpectTheMainPageAnswers(run);
        Keep(run, saved.path());
    }
    GameRun again(saved.path());
    again.start();
    // The agreement is remembered: loading starts at once and nothing waits for the player.
    ASSERT_TRUE(again.d->waitUntil([&] {
        EXPECT_FALSE(again.d->isActive(std::string(Privacy) + "/startBtn"));
        return MainPageTakesTouches();
    }, 3.0, "the main page after a restart"));
    EXPECT_EQ(again.d->find("UIRoot/CanvasPage/PageLoading"), nullptr);
    ExpectTheMainPageAnswers(again);
    const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "startup";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(again.d->screenshot(dir / "main_after_restart.png"));
}

}  // namespace
}  // namespace sudoku::shelltest
