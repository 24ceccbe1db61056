/*
 * Checks the undo history of MgrMemento and the keys and guards of MgrSaveGame against the text
 * that ends up in the store. Steps are recorded and popped directly, mostly without a game, and
 * the stored text is read back through world.Text or loaded again after a restart. The history
 * writes itself under a current key, which has to be chosen before recording or loading.
 */
#include <gtest/gtest.h>

#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "tests/play/services/GameWorld.h"

namespace sudoku {
namespace {

struct Memento : ::testing::Test {
    testsupport::ErrorLog errors;
    testworld::GameWorld world;
    // Bound once, after world has opened because members are built in order. A restart destroys
    // the singleton, so fetch the instance again afterwards.
    MgrMemento& memento = MgrMemento::Instance();
    // Builds a one-cell step whose digit follows from the cell: cell 20 gives 20 % 9 + 1 = 3.
    static Operate Step(int cell) {
        Operate op(cell);
        op.AddUnit(UnitBlockRecord(cell, cell % 9 + 1, "12"));
        return op;
    }
};

TEST_F(Memento, EveryThirdStepIsAnnounced) {
    std::vector<int> reached;
    AppEvents::KeyStepReach.add([&](int n) { reached.push_back(n); });
    for (int i = 0; i < 9; ++i) memento.Record(Step(i));
    EXPECT_EQ(reached, (std::vector<int>{3, 6, 9}));
    // The announcement follows the length of the history and not the number of records made:
    // popping leaves 8 steps, and the next record reaches 9 again.
    memento.Pop();
    memento.Record(Step(20));
    EXPECT_EQ(reached, (std::vector<int>{3, 6, 9, 9}));
    memento.SetDoRecord(false);
    memento.Record(Step(21));
    EXPECT_EQ(memento.Count(), 9) << "automatic fills stay out of the history";
}

TEST_F(Memento, TheStoredHistoryIsJoinedWithBars) {
    memento.UseDailyKey(2025, 1, 1);
    EXPECT_EQ(memento.CurrentKey(), "Memento2025-1-1");
    memento.Record(Step(1));
    EXPECT_EQ(world.Text("Memento2025-1-1"), Step(1).ToJsonText());
    memento.Record(Step(2));
    memento.Record(Step(3));
    const std::string three = world.Text("Memento2025-1-1");
    // Bars stand only between steps, so three steps have two bars and a single step has none.
    EXPECT_EQ(std::count(three.begin(), three.end(), '|'), 2);

    world.Restart();
    MgrMemento& again = MgrMemento::Instance();
    again.UseDailyKey(2025, 1, 1);
    again.Load();
    EXPECT_EQ(again.Count(), 3);
    auto top = again.Pop();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->curI, 3);
    // Pop rewrites the stored history at once, without a save call or a frame.
    const std::string two = world.Text("Memento2025-1-1");
    EXPECT_EQ(std::count(two.begin(), two.end(), '|'), 1);
}

TEST_F(Memento, EmptyAndUnreadableHistories) {
    EXPECT_FALSE(memento.Pop());
    EXPECT_EQ(world.Text("Memento"), "<absent>") << "popping nothing stores nothing";
    struct Case {
        const char* what;
        std::string stored;
        int steps;
    };
    // A step that cannot be read is skipped by itself, and the readable ones on both sides of it
    // are kept.
    const Case cases[] = {{"cleared", "NoData", 0},
                          {"empty", "", 0},
                          {"one step broken", Step(1).ToJsonText() + "|{broken|" + Step(2).ToJsonText(), 2}};
    for (const Case& c : cases) {
        world.store->setString("Memento", c.stored);
        memento.Load();
        EXPECT_EQ(memento.Count(), c.steps) << c.what;
    }
    memento.Clear();
    EXPECT_EQ(world.Text("Memento"), "NoData");
    EXPECT_EQ(memento.Count(), 0);
}

TEST_F(Memento, KeysOfEachSource) {
    struct Case {
        std::pair<std::string, std::string> keys;
        const char* save;
        const char* analyse;
    };
    // Daily keys join the date with dashes, while activity keys put an underscore between slot and
    // puzzle.
    const Case cases[] = {
        {MgrSaveGame::GetNormalKeys(), "SAVEDATA_KEY", "SAVE_ANALYSE_KEY"},
        {MgrSaveGame::BuildDailyKeys(2024, 3, 7), "SAVEDATA_KEY2024-3-7", "SAVE_ANALYSE_KEY2024-3-7"},
        {MgrSaveGame::BuildDailyKeys(2025, 1, 1), "SAVEDATA_KEY2025-1-1", "SAVE_ANALYSE_KEY2025-1-1"},
        {MgrSaveGame::BuildActivityKeys(1, 23), "SAVEDATA_KEY1_23", "SAVE_ANALYSE_KEY1_23"},
        {MgrSaveGame::BuildActivityKeys(12, 3), "SAVEDATA_KEY12_3", "SAVE_ANALYSE_KEY12_3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.keys.first, c.save);
        EXPECT_EQ(c.keys.second, c.analyse);
    }
    EXPECT_EQ(MgrMemento::ActivityKey(1, 23), "Memento1_23");
    EXPECT_EQ(MgrMemento::DailyKey(2024, 3, 7), "Memento2024-3-7");
}

TEST_F(Memento, SavingWithoutAGameKeepsTheStore) {
    // The text is not a valid save, so it serves two checks: saving without a game must not
    // overwrite it, and loading must refuse it and set it aside.
    world.store->setString("SAVEDATA_KEY", "kept");
    MgrSaveGame::Instance().SaveGame();
    EXPECT_TRUE(errors.contains("SaveGame saveDataStr is null"));
    EXPECT_EQ(world.Text("SAVEDATA_KEY"), "kept");
    EXPECT_FALSE(MgrSaveGame::Instance().LoadNormal()) << "kept is not a saved game";
    EXPECT_EQ(world.Text("SAVEDATA_KEY_UNREADABLE"), "kept");
}

TEST_F(Memento, AnActivityStateIsRecordedOnlyForActivityOne) {
    std::vector<std::pair<int, SaveState>> states;
    GameLinks::RecordActivityState = [&](int puzzle, SaveState s) { states.emplace_back(puzzle, s); };
    SudokuGame game(SudokuType::Nine);
    const std::string ans = testworld::GameWorld::AnswerOf(SudokuType::Nine);
    game.NewGame(1, ans, ans, 3, Difficulty::Easy, PuzzleSource::Activity, 0);
    game.CurSaveData.SetActiID(1);
    game.CurSaveData.SetPuzzleID(4);
    MgrSaveGame::Instance().RecordGameState(game, SaveState::UnComplete_Fail);
    // The same game now counts as activity 2, so its Complete state must not reach the link. Only
    // the report for activity 1 remains in the list.
    game.CurSaveData.SetActiID(2);
    MgrSaveGame::Instance().RecordGameState(game, SaveState::Complete);
    EXPECT_EQ(states, (std::vector<std::pair<int, SaveState>>{{4, SaveState::UnComplete_Fail}}));
    // An activity game leaves the state of the ordinary game alone.
    EXPECT_EQ(world.Text("GAMESTATE_KEY"), "<absent>");
}

}  // namespace
}  // namespace sudoku
