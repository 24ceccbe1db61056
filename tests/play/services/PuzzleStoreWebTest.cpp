/*
 * Checks that puzzle files on disk reach the store through a WebClient. Loading only queues a
 * request; the callback runs while the client is stepped, so the test steps it until nothing is
 * pending and then looks at the results.
 */
#include <gtest/gtest.h>

#include "engine/puzzle/TextScrambler.h"
#include "play/services/MgrPuzzleStore.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "runtime/web/WebClient.h"
#include "tests/support/TempDir.h"

namespace sudoku {
namespace {

// Steps the client the way frames would until nothing is pending.
void StepUntilIdle(runtime::WebClient& client) {
    // The frame limit bounds the wait to roughly 500 times 10 ms, so a stuck request ends in a
    // failed assertion and not in a hang.
    for (int frame = 0; frame < 500 && client.pendingCount() > 0; ++frame) {
        client.waitForActivity(std::chrono::milliseconds(10));
        client.step();
    }
}

TEST(PuzzleStoreWeb, ReadsPackagedFilesThroughFileRequestsInLaterFrames) {
    runtime::log::setQuiet(true);
    testsupport::TempDir data;
    ASSERT_TRUE(runtime::files::createFolders(data.path() / "Configs" / "Game"));
    // With 36 cells in question and answer, the puzzle must come out as the Six type.
    const std::string record = R"({"q":")" + std::string(36, '0') + R"(","a":")" + std::string(36, '1') +
                               R"(","i":231010010,"s":4,"t":1})";
    ASSERT_TRUE(runtime::files::writeText(data.path() / "Configs" / "Game" / "3.json",
                                          TextScrambler::Scramble(record, u"\u0123\u0145")));

    runtime::WebClient client;
    MgrPuzzleStore store;
    store.SetDataFolder(data.path().string());
    store.UseWebClient(client);

    std::optional<PuzzleGameSetup> game;
    // The callback writes to a local by reference, so that local must live until the stepping is
    // over.
    store.LoadPuzzle(3, Difficulty::Easy, PuzzleSource::Ordinary, [&](PuzzleGameSetup g) { game = std::move(g); });
    bool missingCalled = false;
    store.LoadPuzzle(4, Difficulty::Easy, PuzzleSource::Ordinary, [&](PuzzleGameSetup) { missingCalled = true; });
    EXPECT_FALSE(game) << "the answer comes with a later step, not inside the call";
    StepUntilIdle(client);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->id, 231010010);
    EXPECT_EQ(game->type, SudokuType::Six);
    EXPECT_EQ(game->answer, std::string(36, '1'));
    EXPECT_FALSE(missingCalled);
}

}  // namespace
}  // namespace sudoku
