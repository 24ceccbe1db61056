// The saved progress when the disk lets the game down: a disk that fills up while the player
// plays, and a store file found damaged at start-up. The player is told, and nothing shown on
// the board is lost across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AndroidPluginUtil.h"
#include "platform/DesktopToast.h"
#include "play/page/PageCorePlay.h"
#include "play/services/GameManager.h"
#include "runtime/io/Files.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FullDiskVfs.h"
#include "tests/support/TempDir.h"
#include "ui/pages/PageLoading.h"
#include "ui/pages/PageMain.h"

namespace sudoku::shelltest {
namespace {

namespace fs = std::filesystem;

constexpr const char* NoSpace = "Your progress cannot be saved until space is freed on this device.";
constexpr const char* Board = "UIRoot/CanvasPage/PageCorePlay/Center/";

bool MainPageUp() {
    auto* main = UIManager::Instance().FindPanel<PageMain>();
    return Main::Inited() && main && UIManager::Instance().GetTopPage() == main &&
           !UIManager::Instance().FindPanel<PageLoading>() && !MgrInput::block();
}

bool PlayPageUp() {
    auto* page = UIManager::Instance().FindPanel<PageCorePlay>();
    return page && UIManager::Instance().GetTopPage() == page && page->CurGame && !page->AniPlaying() && !MgrInput::block();
}

SudokuGame& Game() { return *UIManager::Instance().FindPanel<PageCorePlay>()->CurGame; }

void Start(GameRun& run) {
    run.store->setInt(PrivacyConsent::Key_Privacy, 1);
    run.store->setInt(platform::MgrUMP::Key_Consent, 1);
    run.start();
    ASSERT_TRUE(run.d->waitUntil(MainPageUp, 10.0, "main page"));
}

void Continue(GameRun& run) {
    Start(run);
    run.h.stepSeconds(0.5);
    ASSERT_TRUE(run.d->tap("UIRoot/CanvasPage/PageMain/PageHome/Bottom/ContinueBtn"));
    ASSERT_TRUE(run.d->waitUntil(PlayPageUp, 5.0, "play page"));
}

// Fills the next empty cell with its answer, the cell-first way; the cell.
int PlaceNextAnswer(GameRun& run) {
    SudokuGame& game = Game();
    int index = -1;
    for (int i = 0; i < game.CellCount() && index < 0; ++i)
        if (game.GetFlag(i) == QusFlag::None && game.GetNum(i) == 0) index = i;
    if (index < 0) return -1;
    const int digit = game.GetAns(index);
    if (!run.d->tap(std::string(Board) + "Panel/Board9/Grid/RowParent/Block" + std::to_string(index) + "/bg/ClickAera")) return -1;
    if (!run.d->tap(std::string(Board) + "NumBtnsGroup/NumBtns9/NumBtn" + std::to_string(digit))) return -1;
    run.h.step(2);
    return game.GetNum(index) == digit ? index : -1;
}

// What the process left on the disk, for the next one.
void KeepFolder(GameRun& run, const fs::path& into) {
    for (const auto& entry : fs::directory_iterator(run.h.persistentDir()))
        fs::copy(entry.path(), into / entry.path().filename(), fs::copy_options::overwrite_existing);
}

int ToastsSaying(const std::string& text) {
    int n = 0;
    for (const auto& [message, length] : platform::AndroidPluginUtil::calls.toasts) n += message == text;
    return n;
}

std::string ToastOnScreen() {
    runtime::GameObject* toast = platform::DesktopToast::Current();
    runtime::GameObject* label = toast ? toast->find("Box/Text") : nullptr;
    const runtime::Text* text = label ? label->getComponent<runtime::Text>() : nullptr;
    return text ? text->text() : std::string();
}

TEST(StoreDiskTrouble, MovesMadeOnADiskThatFilledUpReachTheNextRun) {
    testsupport::TempDir kept;
    std::vector<int> placed;
    {
        GameRun run;
        Start(run);
        GameManager::Instance().StartOrdinaryGame(Difficulty::Easy);
        ASSERT_TRUE(run.d->waitUntil(PlayPageUp, 5.0, "play page"));
        placed.push_back(PlaceNextAnswer(run));
        ASSERT_GE(placed.back(), 0);
        run.store->save();
        KeepFolder(run, kept.path());
    }
    {
        // The disk is full from this start on; the game ends while it still is.
        testsupport::FullDiskVfs disk;
        GameRun run(kept.path());
        disk.setFull(true);
        Continue(run);
        for (int i = 0; i < 6; ++i) {
            placed.push_back(PlaceNextAnswer(run));
            ASSERT_GE(placed.back(), 0);
        }
        run.h.step(3);
        EXPECT_FALSE(run.store->hasPendingChanges());
        EXPECT_EQ(run.store->writeState(), runtime::KeyValueStore::WriteState::Ok);
        EXPECT_EQ(ToastsSaying(NoSpace), 0);  // nothing was refused: nothing to tell
        run.store->save();
        KeepFolder(run, kept.path());
    }
    GameRun run(kept.path());
    Continue(run);
    for (const int cell : placed) EXPECT_EQ(Game().GetNum(cell), Game().GetAns(cell)) << "cell " << cell;
}

TEST(StoreDiskTrouble, ARefusedWriteIsToldOnceAndEverythingShownIsWrittenWhenSpaceReturns) {
    testsupport::TempDir kept;
    std::vector<int> placed;
    testsupport::FullDiskVfs disk;
    {
        GameRun run;
        Start(run);
        GameManager::Instance().StartOrdinaryGame(Difficulty::Easy);
        ASSERT_TRUE(run.d->waitUntil(PlayPageUp, 5.0, "play page"));
        placed.push_back(PlaceNextAnswer(run));
        {
            disk.setFull(true);
            // A change larger than any room the files have: nothing more can be written.
            run.store->setString("filler", std::string(3'000'000, 'f'));
            run.h.step(2);
            EXPECT_EQ(run.store->writeState(), runtime::KeyValueStore::WriteState::NoSpace);
            for (int i = 0; i < 3; ++i) placed.push_back(PlaceNextAnswer(run));
            run.h.stepSeconds(1.0);
            EXPECT_EQ(ToastsSaying(NoSpace), 1);
            EXPECT_EQ(ToastOnScreen(), NoSpace);
            EXPECT_TRUE(run.store->hasPendingChanges());
            run.h.stepSeconds(4.0);
            EXPECT_EQ(ToastsSaying(NoSpace), 1);  // once, not at every refused frame
            disk.setFull(false);
        }
        // Space is back: the next frame writes everything held.
        run.h.step(2);
        EXPECT_FALSE(run.store->hasPendingChanges());
        EXPECT_EQ(run.store->writeState(), runtime::KeyValueStore::WriteState::Ok);
        placed.push_back(PlaceNextAnswer(run));
        for (const int cell : placed) ASSERT_GE(cell, 0);
        run.store->save();
        KeepFolder(run, kept.path());
        EXPECT_EQ(ToastsSaying(NoSpace), 1);
    }
    GameRun run(kept.path());
    Continue(run);
    for (const int cell : placed) EXPECT_EQ(Game().GetNum(cell), Game().GetAns(cell)) << "cell " << cell;
}

TEST(StoreDiskTrouble, ADamagedStoreIsKeptAsideAndThePlayerIsToldWhere) {
    testsupport::TempDir kept;
    {
        GameRun run;
        Start(run);
        run.store->save();
        KeepFolder(run, kept.path());
    }
    // The game had closed; then its file was damaged on the disk.
    const fs::path file = runtime::KeyValueStore::fileIn(kept.path());
    fs::path log = file;
    log += "-wal";
    fs::remove(log);
    const std::string junk(static_cast<std::size_t>(fs::file_size(file)), '\x5a');
    ASSERT_TRUE(runtime::files::writeText(file, junk).ok());

    GameRun run(kept.path());
    ASSERT_TRUE(run.store->setAside());
    const fs::path aside = *run.store->setAside();
    EXPECT_EQ(runtime::files::readText(aside).valueOr(""), junk);
    // A fresh store: the player starts over from the agreement, as on a first start.
    run.start();
    run.h.step(3);
    const std::string privacy = "UIRoot/CanvasPage/PageLoading/privacy";
    ASSERT_TRUE(run.d->tap(privacy + "/agreeToggle"));
    ASSERT_TRUE(run.d->tap(privacy + "/startBtn"));
    ASSERT_TRUE(run.d->waitUntil([] { return platform::MgrUMP::Instance().FormShowing(); }, 2.0, "consent form"));
    ASSERT_TRUE(run.d->tap("UIRoot/PopConsent/Box/Decline"));
    const std::string told = "Your saved progress could not be read. The damaged file was kept as " + aside.string() + ".";
    ASSERT_TRUE(run.d->waitUntil([&] { return ToastsSaying(told) > 0; }, 10.0, "the toast about the damaged file"));
    EXPECT_EQ(ToastOnScreen(), told);
    run.h.stepSeconds(5.0);
    EXPECT_EQ(ToastsSaying(told), 1);
    EXPECT_EQ(ToastsSaying("Your progress cannot be saved on this device."), 0);
}

}  // namespace
}  // namespace sudoku::shelltest
