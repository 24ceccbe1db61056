// The garden as a started game has it: after the loading page, the garden's start-up member
// has loaded the shipped gardens and the player's garden; a won game's sunshine reaches it and
// the next start of the game finds it.
#include <gtest/gtest.h>

#include "garden/BundleRegistry.h"
#include "garden/GardenConf.h"
#include "garden/GardenStartup.h"
#include "garden/MgrGardenModel.h"
#include "shell/ShellAnalytics.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

constexpr const char* Privacy = "UIRoot/CanvasPage/PageLoading/privacy";

// True only once start-up has finished, the loading page is gone, the main page is on top and
// input is unblocked, so the tests go on only when the game can take input. FindPanel's result is
// tested for null before it is compared with the top page.
bool mainPageUp() {
    auto* main = UIManager::Instance().FindPanel<PageMain>();
    return Main::Inited() && main && UIManager::Instance().GetTopPage() == main &&
           !UIManager::Instance().FindPanel<PageLoading>() && !MgrInput::block();
}

TEST(StartupGarden, TheStartedGameHoldsTheShippedGardensAndKeepsWonSunshine) {
    // Declared outside the block so that it outlives the first run and can carry its files into
    // the second.
    testsupport::TempDir saved;
    {
        GameRun run;
        run.start();
        auto& d = *run.d;
        ASSERT_TRUE(d.tap(std::string(Privacy) + "/agreeToggle"));
        ASSERT_TRUE(d.tap(std::string(Privacy) + "/startBtn"));
        ASSERT_TRUE(d.waitUntil([] { return platform::MgrUMP::Instance().FormShowing(); }, 2.0, "consent form"));
        ASSERT_TRUE(d.tap("UIRoot/PopConsent/Box/Accept"));
        ASSERT_TRUE(d.waitUntil([] { return mainPageUp(); }, 10.0, "main page"));
        ASSERT_TRUE(GardenStartup::Exists() && GardenStartup::Instance().inited);
        EXPECT_EQ(ConfShelf::Count(), 3);
        ASSERT_TRUE(MgrGardenModel::Instance().Inited());
        // Asserted, not just expected, because the next check reads through curShelf.
        ASSERT_TRUE(MgrGardenModel::Instance().curShelf);
        EXPECT_EQ(MgrGardenModel::Instance().curShelf->id, 0);
        EXPECT_NE(MgrGardenModel::Instance().curThing, nullptr);
        for (const ShelfPtr& s : ConfShelf::GetAllShelfs()) EXPECT_TRUE(s->IsBundlesReady()) << "offline: shipped copies";
        EXPECT_FALSE(run.h.hasError("Garden bundle config is wrong")) << "the bundle table is read before the shelves";
        // The sixth and seventh wins of a lifetime.
        EXPECT_EQ(GardenRewardForWin(6, true), 1);
        // Each of the two wins reports 1, and 1 + 1 gives the sunShine of 2 that the second run
        // must find.
        EXPECT_EQ(GardenRewardForWin(7, true), 1);
        // Unlocked before the save below, so the second run can check id 80 in what was stored.
        MgrGardenModel::Instance().UnlockClean(80);
        EXPECT_EQ(ShellAnalytics::Count("G_C"), 1) << "one analytics listener in the running game";
        EXPECT_EQ(ShellAnalytics::Count("G_GI_1"), 1);
        // The copy below takes files from the disk, so stored values must be written out first.
        run.store->save();
        // Without the recursive option, copy would take only the files directly in the folder and
        // leave out its subfolders.
        std::filesystem::copy(run.h.persistentDir(), saved.path(), std::filesystem::copy_options::recursive);
    }
    // The first run ended with its block. This one starts from the copied folder, where the
    // agreement and consent are already stored, so nothing is tapped on the way to the main page.
    GameRun run(saved.path());
    run.start();
    ASSERT_TRUE(run.d->waitUntil([] { return mainPageUp(); }, 10.0, "main page"));
    ASSERT_TRUE(MgrGardenModel::Instance().Inited());
    EXPECT_EQ(MgrGardenModel::Instance().sunShine, 2);
    EXPECT_TRUE(ConfClean::GetInfoClean(80)->isUnlock);
}

}  // namespace
}  // namespace sudoku::shelltest
