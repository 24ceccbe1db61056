// The garden's keys across the end of the game's process: a child process buys things and is
// killed without saving or shutting down; the next process finds every flushed change.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "garden/GardenConf.h"
#include "garden/GardenStartup.h"
#include "garden/MgrGardenGift.h"
#include "garden/MgrGardenModel.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/garden/GardenFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

namespace sudoku::gardentest {
namespace {

// A fatal assertion in a helper returns from the helper only, so a table that fails to load stops
// the later ones but not the test that called this.
void loadTables() {
    ASSERT_TRUE(ConfGardenBundles().InitConf(shippedTable("GardenBundles"), nullptr));
    ASSERT_TRUE(ConfShelf().InitConf(shippedTable("Shelf"), nullptr));
    ASSERT_TRUE(ConfGardenSort().InitConf(shippedTable("GardenSort"), nullptr));
    ASSERT_TRUE(ConfPlant().InitConf(shippedTable("Plant"), nullptr));
    ASSERT_TRUE(ConfShelfItems().InitConf(shippedTable("ShelfItems"), nullptr));
    ASSERT_TRUE(ConfClean().InitConf(shippedTable("Clean"), nullptr));
}

// Runs in the child processes only (the parent names the folder and the phase).
TEST(GardenChildProcess, Phase) {
    // Without both variables, as in an ordinary run of the whole suite, the test skips itself.
    const char* dir = std::getenv("SUDOKU_GARDEN_CHILD_DIR");
    const char* phase = std::getenv("SUDOKU_GARDEN_CHILD_PHASE");
    if (!dir || !phase) GTEST_SKIP() << "run by GardenProcess";
    testsupport::Harness h;
    // Both phases open the same file in the parent's folder. The store and the tables are in place
    // before Init(), which reads the garden from them.
    runtime::KeyValueStore store(runtime::KeyValueStore::fileIn(dir));
    loadTables();
    MgrGardenModel& m = MgrGardenModel::Instance();
    m.Init();
    if (std::string(phase) == "buy") {
        m.SetSunshine(20);
        m.AddSunshine(-ConfPlant::GetPlant(1)->sunShine);
        m.UnlockPlant(1);
        m.UsePlant(ConfPlant::GetPlant(1));
        m.UnlockClean(80);
        MgrGardenGift::Instance().MarkOpened(0, 1);
        // _Exit runs no destructors and no exit handlers, so the store gets no chance to write on
        // the way out. The next phase finds only what reached the disk by this line.
        std::_Exit(0);  // killed: no save, no shutdown
    }
    EXPECT_EQ(m.sunShine, 20 - ConfPlant::GetPlant(1)->sunShine);
    EXPECT_EQ(m.allSunshine, 20);
    EXPECT_TRUE(ConfPlant::GetPlant(1)->isUnlock);
    EXPECT_TRUE(ConfPlant::GetPlant(1)->onUse);
    EXPECT_TRUE(ConfClean::GetInfoClean(80)->isUnlock);
    EXPECT_TRUE(MgrGardenGift::Instance().IsOpened(0, 1));
    // Only box 1 was marked, so this shows that the answer above comes from the stored mark. The
    // counter below is 2 for the plant and the clean spot; opening the box does not count.
    EXPECT_FALSE(MgrGardenGift::Instance().IsOpened(0, 2));
    EXPECT_EQ(m.attribution.Value_GET_GARDENITEM, 2);
    ResetGardenData();
}

// Runs the one child test in a new process and returns its exit code, or -1 if a signal ended it.
int runChild(const std::string& dir, const char* phase) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SUDOKU_GARDEN_CHILD_DIR", dir.c_str(), 1);
        setenv("SUDOKU_GARDEN_CHILD_PHASE", phase, 1);
        // Executing the same binary again gives the child fresh statics, so nothing the parent
        // holds in memory can pass for stored data. If the call fails, 127 is returned and the
        // parent's comparison with 0 fails.
        execl("/proc/self/exe", "/proc/self/exe", "--gtest_filter=GardenChildProcess.Phase", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GardenProcess, PurchasesSurviveAProcessKilledRightAfterThem) {
    testsupport::TempDir dir;
    // The second run is worth reading only if the first got through its purchases, so this one
    // stops the test.
    ASSERT_EQ(runChild(dir.path().string(), "buy"), 0);
    EXPECT_EQ(runChild(dir.path().string(), "check"), 0) << "the next process reads every purchase back";
}

}  // namespace
}  // namespace sudoku::gardentest
