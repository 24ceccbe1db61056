/*
 * Drives whole Sudoku games through the GameManager singleton and checks what they leave in the
 * live game, the key/value store, the statistics and the event links. A case starts or continues a
 * game, plays digits through GameMoves, then reads the store as text through world.Text, so the
 * persisted form is checked along with the objects. The managers are process-wide; the fixture's
 * world sets them up before a test and destroys them after it. world.Restart() does the same in
 * mid-test on one data folder, so a game continued after it has to come from the store. Closing
 * also resets GameLinks, so overrides must be set again after a restart.
 */
#include <gtest/gtest.h>

#include <optional>

#include "play/model/Operate.h"
#include "play/services/GameMoves.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "play/start/MgrRecommend.h"
#include "storage/MgrStatistics.h"
#include "tests/play/services/GameWorld.h"

namespace sudoku {
namespace {

using testworld::GameWorld;

// A digit at the cell that is neither its answer nor clashing with anything... or clashing:
// on the pattern board the answer of cell i+1 clashes with cell i of the same row.
int WrongDigitFor(const SudokuGame& game, int index) { return game.GetAns(index) % game.Size() + 1; }

// errors is declared before world, so it is constructed first and destroyed last and is in place
// while the world opens and closes. Game() dereferences CurGame without a check, so call it only
// while a game is current. Do not use a reference it returned across world.Restart(), which
// destroys the manager.
struct GameFlow : ::testing::Test {
    testsupport::ErrorLog errors;
    GameWorld world;
    SudokuGame& Game() { return *GameManager::Instance().CurGame; }
};

// Medium matters here: a new player who asks for Easy gets a Freshman puzzle, while this test
// expects the Ordinary source.
TEST_F(GameFlow, AGamePlayedFromStartToWinUpdatesEveryKeeper) {
    std::vector<GameResult> ends;
    std::optional<GameCompleteInfo> endRecord;
    // The listener receives the record by reference, so it is copied for the checks made after the
    // game is closed.
    GameManager::Instance().OnEndGame.add([&](GameResult r, const GameCompleteInfo& record) {
        ends.push_back(r);
        endRecord = record;
    });
    std::vector<std::pair<std::string, GameLinks::Params>> events;
    GameLinks::LogEvent = [&](const std::string& name, const GameLinks::Params& p) { events.emplace_back(name, p); };
    // The 12 and the 3 come back as text in the logged event, as eventID "12" and puz "3".
    GameLinks::ActivityId = [] { return 12; };
    GameLinks::ObtainedSpriteCount = [] { return 3; };

    GameManager::Instance().StartOrdinaryGame(Difficulty::Medium);
    ASSERT_TRUE(GameManager::Instance().CurGame);
    SudokuGame& game = Game();
    EXPECT_EQ(game.SourceID(), PuzzleSource::Ordinary);
    EXPECT_EQ(game.RestCount, GameWorld::kHoles);
    EXPECT_EQ(world.Text("GAMESTATE_KEY"), "1");

    // A wrong digit costs a life and is stored at once.
    const int wrong = WrongDigitFor(game, 0);
    // The wrong digit is the answer modulo the board size, plus 1, so it stays a legal digit: an
    // answer of 4 gives 5, and 9 wraps round to 1. One of three lives is spent on it.
    ASSERT_TRUE(GameMoves::PlaceNumber(0, wrong));
    EXPECT_EQ(game.Mistakes(), 1);
    EXPECT_EQ(game.RestLives(), 2);
    EXPECT_EQ(game.GetFlag(0), QusFlag::Wrong);
    auto saved = SaveData::FromJsonText(world.Text("SAVEDATA_KEY"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mistakes, 1);
    ASSERT_TRUE(saved->GetEntry(0));
    EXPECT_EQ(saved->GetEntry(0)->n, wrong);

    // Notes on another cell, then undo twice: notes gone, digit gone, no mistake added.
    ASSERT_TRUE(GameMoves::SetNotes(1, "27"));
    EXPECT_EQ(GameMoves::NotesOf(1), "27");
    ASSERT_TRUE(GameMoves::Undo());
    EXPECT_EQ(GameMoves::NotesOf(1), "");
    ASSERT_TRUE(GameMoves::Undo());
    EXPECT_EQ(game.GetNum(0), 0);
    EXPECT_EQ(game.GetFlag(0), QusFlag::None);
    EXPECT_EQ(game.Mistakes(), 1);
    // Two steps were recorded, the digit and the notes. Both are undone by now, so a third undo
    // finds nothing to take back and returns false.
    EXPECT_FALSE(GameMoves::Undo());
    // Undoing the last step stores an empty text. A history that is cleared or newly started is
    // stored as "NoData" instead, so the two must not be mixed up in checks.
    EXPECT_EQ(world.Text("Memento"), "");

    // Cells 0 to 5 are the six holes of the bank puzzle. Cell 0 is empty again after the undo, so
    // the sixth right digit completes the board.
    for (int i = 0; i < GameWorld::kHoles; ++i) ASSERT_TRUE(GameMoves::PlaceNumber(i, game.GetAns(i))) << i;
    world.Frame();

    EXPECT_FALSE(GameManager::Instance().CurGame) << "a won game is closed";
    ASSERT_EQ(ends, std::vector<GameResult>{GameResult::Win});
    // The size is asserted rather than expected, because the following lines index the first event
    // and would read past the end of an empty list.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "G_DC_W");
    // The finished record (won, with its time and version), the activity and its pictures.
    ASSERT_TRUE(endRecord);
    EXPECT_TRUE(endRecord->success);
    EXPECT_TRUE(endRecord->vCodeEnd.has_value());
    // The logged text must equal the record handed to OnEndGame, so the end fields have to be
    // filled in before either of them is called.
    EXPECT_EQ(events[0].second, (GameLinks::Params{{"GameEndInfo", endRecord->ToJsonText()}, {"eventID", "12"}, {"puz", "3"}}));
    EXPECT_EQ(world.Text("GAMESTATE_KEY"), "3");

    auto& stats = MgrStatistics::Instance();
    EXPECT_EQ(stats.GetTotal().winCount, 1);
    EXPECT_EQ(stats.GetStatistic(StatisticType::Or_Medium).winCount, 1);
    EXPECT_EQ(stats.GetStatistic(StatisticType::Or_Medium).perfectGameCount, 0) << "one mistake was made";
    // The win is counted twice over: in the plain statistics above and in the separate keeper that
    // is read here.
    EXPECT_EQ(MgrStatisticsCantReset::Instance().GetTotal().winCount, 1);
    ASSERT_EQ(MgrRecommend::Instance().Records(Difficulty::Medium).size(), 1u);
    EXPECT_TRUE(MgrRecommend::Instance().Records(Difficulty::Medium)[0].success);
    auto record = GameCompleteInfo::FromJsonText(world.Text("SAVE_ANALYSE_KEY"));
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->success);
    EXPECT_EQ(record->mistakes, 1);
    // Only the sum is checked, because a wrong digit may or may not clash with another cell. The
    // single mistake lands in one of the two counters and stays there although the digit was
    // undone.
    EXPECT_EQ(record->wrongfill_noConflict + record->wrongfill_conflict, 1);
    EXPECT_TRUE(record->upTime.has_value());
}

// Takes one game through a loss, a restart and a replacement. The reference taken at the start is
// still used after RestartCurrentGame, so the test relies on the restart resetting the same object
// and not fetching another.
TEST_F(GameFlow, TheMistakeLimitLosesAndARestartMakesTheGameContinuableAgain) {
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
    SudokuGame& game = Game();
    // Three wrong digits in cells 0, 1 and 2 use up the three lives. The third one ends the game
    // and stores state 2.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(GameMoves::PlaceNumber(i, WrongDigitFor(game, i)));
    EXPECT_EQ(game.GameState, GameStateType::End_Lose);
    EXPECT_EQ(game.RestLives(), 0);
    EXPECT_EQ(world.Text("GAMESTATE_KEY"), "2");
    EXPECT_FALSE(GameMoves::PlaceNumber(3, game.GetAns(3))) << "a lost board takes no more digits";

    // The loss is in the statistics once this call has run. Its count must still be 1 at the end
    // of the test, although the same game is reported again under another result.
    GameManager::Instance().FinishLostGame();
    EXPECT_EQ(MgrStatistics::Instance().GetTotal().fail_mistakeCount, 1);
    EXPECT_EQ(MgrStatistics::Instance().GetTotal().winStreak, 0);

    GameManager::Instance().RestartCurrentGame();
    EXPECT_EQ(world.Text("GAMESTATE_KEY"), "1");
    EXPECT_EQ(game.RestLives(), 3);
    EXPECT_EQ(game.Mistakes(), 0);
    EXPECT_EQ(game.GetNum(0), 0);
    EXPECT_EQ(world.Text("Memento"), "NoData");
    // No frame passes between the restart and this read, so the restart itself has to write the
    // fresh save, with full lives and no cell entries.
    auto saved = SaveData::FromJsonText(world.Text("SAVEDATA_KEY"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->restLives, 3);
    EXPECT_TRUE(saved->index_UnitBlock_List.empty());
    // The restarted game is not reported a second time when a new one replaces it: it is
    // reported as given up, once.
    EXPECT_TRUE(GameManager::Instance().ReportReplacedOrdinaryGame());
    // One game adds two failures of different kinds: one for the mistakes before the restart and
    // one for being given up after it.
    EXPECT_EQ(MgrStatistics::Instance().GetTotal().fail_unCompleteCount, 1);
    EXPECT_EQ(MgrStatistics::Instance().GetTotal().fail_mistakeCount, 1);
}

TEST_F(GameFlow, ContinuingAfterAProcessRestartRestoresTheWholeGame) {
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
    {
        // The inner block ends the life of this reference before world.Restart() destroys the game
        // behind it.
        SudokuGame& game = Game();
        ASSERT_TRUE(GameMoves::PlaceNumber(0, game.GetAns(0)));
        ASSERT_TRUE(GameMoves::PlaceNumber(1, WrongDigitFor(game, 1)));
        ASSERT_TRUE(GameMoves::SetNotes(2, "139"));
        for (int s = 0; s < 75; ++s) game.Time().AddSecond();
        // The 75 seconds were added after the last move, so they are saved explicitly before the
        // restart. They come back below as 01:15.
        MgrSaveGame::Instance().SaveGame();
    }
    world.Restart();
    EXPECT_FALSE(GameManager::Instance().CurGame);

    ASSERT_TRUE(GameManager::Instance().ContinueSavedGame());
    SudokuGame& game = Game();
    EXPECT_EQ(game.GetNum(0), game.GetAns(0));
    EXPECT_EQ(game.GetFlag(0), QusFlag::Right);
    EXPECT_EQ(game.GetFlag(1), QusFlag::Wrong);
    EXPECT_EQ(GameMoves::NotesOf(2), "139");
    EXPECT_EQ(game.Time().ToTimeString(), "01:15");
    EXPECT_EQ(game.Mistakes(), 1);
    EXPECT_EQ(game.RestLives(), 2);
    // Only the right digit in cell 0 counts as filled. The wrong digit in cell 1 and the notes in
    // cell 2 leave the count at 6 - 1 = 5.
    EXPECT_EQ(game.RestCount, GameWorld::kHoles - 1);
    EXPECT_EQ(game.CompleteInfo.lobbyContinue, 1);
    // The history has a key of its own beside the save. Its three steps, two digits and one set of
    // notes, must be loaded too, or the undo calls below would have nothing to work on.
    EXPECT_EQ(MgrMemento::Instance().Count(), 3);

    ASSERT_TRUE(GameMoves::Undo());
    EXPECT_EQ(GameMoves::NotesOf(2), "");
    ASSERT_TRUE(GameMoves::Undo());
    EXPECT_EQ(game.GetNum(1), 0);
    EXPECT_EQ(game.Mistakes(), 1) << "undo keeps the mistake count";

    // A second continue counts once more.
    world.Restart();
    ASSERT_TRUE(GameManager::Instance().ContinueSavedGame());
    EXPECT_EQ(Game().CompleteInfo.lobbyContinue, 2);
    // Two of the three steps were undone before the restart. Finding 1 here shows that undo writes
    // the shortened history back to the store.
    EXPECT_EQ(MgrMemento::Instance().Count(), 1);
}

// A continue counts when the play page shows the game, not when the save is read: a page that
// shows it later counts it then, and without a play page it is never counted.
TEST_F(GameFlow, AContinueCountsOnlyOnceThePlayPageShowsTheGame) {
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
    MgrSaveGame::Instance().SaveGame();
    MgrSaveGame::Instance().SaveAnalyse();
    // The key is copied while the game is current, since the cases below read the record after
    // restarts that destroy the manager.
    const std::string recordKey = MgrSaveGame::Instance().CurAnalyseKey();
    auto storedCount = [&] { return GameCompleteInfo::FromJsonText(world.Text(recordKey))->lobbyContinue; };

    struct Case {
        const char* what;
        bool playPage;
        bool showLater;
        // What the case adds to the count. The stored count carries over from case to case, so the
        // expected totals are 0, then 1, then 2.
        int counted;
    } cases[] = {{"no play page", false, false, 0}, {"shown later", true, true, 1}, {"shown at once", true, false, 1}};
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.Restart();
        std::function<void()> pending;
        // Opening the world installs a page that shows games at once, so an override has to come
        // after the restart. The last case keeps that default page.
        if (!c.playPage) GameLinks::ShowInPlayPage = nullptr;
        else if (c.showLater)
            GameLinks::ShowInPlayPage = [&](SudokuGame&, std::function<void()> onShown) { pending = std::move(onShown); };
        int ready = 0;
        // The ready callback waits for the page just as the count does: it runs not at all without
        // a page and once otherwise, which is why counted serves for both checks.
        ASSERT_TRUE(GameManager::Instance().ContinueSavedGame([&](SudokuGame&) { ++ready; }));
        ASSERT_TRUE(GameManager::Instance().CurGame) << "the saved game is restored either way";
        if (c.showLater) {
            EXPECT_EQ(ready, 0);
            EXPECT_EQ(Game().CompleteInfo.lobbyContinue, expected) << "not before the page shows it";
            ASSERT_TRUE(pending);
            // Calling the kept callback plays the part of the page showing the game later.
            pending();
        }
        expected += c.counted;
        EXPECT_EQ(ready, c.counted);
        EXPECT_EQ(Game().CompleteInfo.lobbyContinue, expected);
        // The live count is checked straight away, the stored one after a frame has run.
        world.Frame();
        EXPECT_EQ(storedCount(), expected);
    }
}

TEST_F(GameFlow, ActivitySavesOfDifferentSlotsNeverShareAKey) {
    struct Slot {
        int slot, puzzle;
    };
    // Both pairs would read 123 if slot and puzzle were simply joined. The keys stay distinct
    // through a separator, as in 1_23 and 12_3.
    const Slot slots[] = {{1, 23}, {12, 3}};
    for (const Slot& s : slots) {
        // The slot has to be set before the start, because the game is saved under the slot that
        // this link reports.
        GameLinks::ActivitySlot = [s] { return s.slot; };
        GameManager::Instance().StartActivityGame(s.puzzle, {15101});
        ASSERT_TRUE(GameMoves::PlaceNumber(0, Game().GetAns(0)));
    }
    const auto [save1, analyse1] = MgrSaveGame::BuildActivityKeys(1, 23);
    const auto [save2, analyse2] = MgrSaveGame::BuildActivityKeys(12, 3);
    EXPECT_NE(save1, save2);
    EXPECT_NE(analyse1, analyse2);
    EXPECT_NE(MgrMemento::ActivityKey(1, 23), MgrMemento::ActivityKey(12, 3));
    for (const Slot& s : slots) {
        const auto [saveKey, analyseKey] = MgrSaveGame::BuildActivityKeys(s.slot, s.puzzle);
        auto save = SaveData::FromJsonText(world.Text(saveKey));
        ASSERT_TRUE(save) << saveKey;
        EXPECT_EQ(save->puzzleID, s.puzzle);
        EXPECT_EQ(save->actiID, 1);
        // Text returns <absent> for a key the store does not hold, so this shows that a history
        // was written for the slot.
        EXPECT_NE(world.Text(MgrMemento::ActivityKey(s.slot, s.puzzle)), "<absent>");
    }
    // Each continues from its own save.
    GameLinks::ActivitySlot = [] { return 1; };
    // The game on the board belongs to slot 12 at this point, so puzzle 23 can come only from the
    // save of slot 1.
    ASSERT_TRUE(GameManager::Instance().ContinueActivityGame(23));
    EXPECT_EQ(Game().CurSaveData.puzzleID, 23);
}

TEST_F(GameFlow, ARestartedActivityGameStartsOverFromItsOwnSave) {
    GameLinks::ActivitySlot = [] { return 2; };
    GameManager::Instance().StartActivityGame(5, {15101});
    ASSERT_TRUE(GameMoves::PlaceNumber(0, Game().GetAns(0)));
    int seen = 0, ready = 0;
    // The first callback is given the stored save and the second the game that is ready to play.
    // Each must run exactly once.
    ASSERT_TRUE(GameManager::Instance().RestartActivityGame(
        5,
        [&](SaveData& save, GameCompleteInfo&) {
            ++seen;
            EXPECT_EQ(save.puzzleID, 5);
        },
        [&](SudokuGame&) { ++ready; }));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Game().GetNum(0), 0) << "the placed digit is gone";
    EXPECT_EQ(Game().CurSaveData.puzzleID, 5);
    auto save = SaveData::FromJsonText(world.Text(MgrSaveGame::BuildActivityKeys(2, 5).first));
    ASSERT_TRUE(save);
    // Both forms of an empty cell are accepted: no entry for cell 0, or an entry whose digit is 0.
    EXPECT_FALSE(save->GetEntry(0) && save->GetEntry(0)->n != 0) << "the restart is saved";

    // Puzzle 6 was never saved in slot 2, so the call returns false and logs an error without
    // running the save callback.
    EXPECT_FALSE(GameManager::Instance().RestartActivityGame(6, [&](SaveData&, GameCompleteInfo&) { ++seen; }));
    EXPECT_EQ(seen, 1) << "without a save there is nothing to restart";
    EXPECT_TRUE(errors.contains(" no saveData !"));
}

TEST_F(GameFlow, AnUnreadableSavedGameIsSetAsideAndTheOtherSlotsAreUntouched) {
    // The daily game gives the failing continues something they could disturb: a save in another
    // slot and a current game.
    GameManager::Instance().StartDailyGame(2025, 1, 1);
    ASSERT_TRUE(GameManager::Instance().CurGame);
    const std::string daily = world.Text("SAVEDATA_KEY2025-1-1");
    ASSERT_NE(daily, "<absent>");

    struct Case {
        const char* what;
        std::string text;
    };
    const std::string answer = GameWorld::AnswerOf(SudokuType::Nine);
    // The texts fail for different reasons: cut-off JSON, an array at the top level, an answer of
    // 80 characters for 81 cells, a cell index of 500 where 0 to 80 exist, and an answer that
    // begins with 0. The last four parse as JSON, so the reader has to check the content as well.
    const Case cases[] = {
        {"not JSON", "{\"id\":12,\"oriQus\":"},
        {"not an object", "[1,2,3]"},
        {"a board that does not fit", R"({"id":1,"oriQus":"00","preQus":"00","preAns":")" + answer.substr(0, 80) + "\"}"},
        {"a cell outside the board", R"({"id":1,"oriQus":")" + answer + R"(","preQus":")" + answer + R"(","preAns":")" +
                                         answer + R"(","index_UnitBlock_List":[{"i":500,"n":3,"no":""}]})"},
        {"an answer with an empty cell", R"({"id":1,"oriQus":")" + std::string(81, '0') + R"(","preQus":")" +
                                             std::string(81, '0') + R"(","preAns":"0)" + answer.substr(1) + "\"}"},
    };
    for (const Case& c : cases) {
        world.store->setString("SAVEDATA_KEY", c.text);
        // The set-aside key is emptied first, so the text found there afterwards belongs to this
        // case and not to the one before.
        world.store->deleteKey("SAVEDATA_KEY_UNREADABLE");
        errors.clear();
        EXPECT_FALSE(GameManager::Instance().ContinueSavedGame()) << c.what;
        EXPECT_FALSE(errors.lines().empty()) << c.what;
        // The text is moved and not just copied, so a later continue does not run into the same
        // unreadable save.
        EXPECT_EQ(world.Text("SAVEDATA_KEY"), "<absent>") << c.what;
        EXPECT_EQ(world.Text("SAVEDATA_KEY_UNREADABLE"), c.text) << c.what;
        EXPECT_EQ(world.Text("SAVEDATA_KEY2025-1-1"), daily) << c.what;
        EXPECT_EQ(Game().SourceID(), PuzzleSource::Daily) << c.what << ": the current game stays";
    }
}

TEST_F(GameFlow, AnUnreadableAnalysisRecordGivesTheIntactGameAFreshRecord) {
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
    ASSERT_TRUE(GameMoves::PlaceNumber(0, Game().GetAns(0)));
    // The garbage is written last before the restart, so that the next process finds it in place
    // of the record.
    world.store->setString("SAVE_ANALYSE_KEY", "garbage");
    world.Restart();
    ASSERT_TRUE(GameManager::Instance().ContinueSavedGame());
    EXPECT_EQ(Game().GetNum(0), Game().GetAns(0));
    // The fresh record is tied to the game by its id, while the board itself comes from the intact
    // save.
    EXPECT_EQ(Game().CompleteInfo.id, Game().Id());
    EXPECT_EQ(world.Text("SAVE_ANALYSE_KEY_UNREADABLE"), "garbage");
}

TEST_F(GameFlow, EachSourceSavesUnderItsOwnKeysAndState) {
    std::vector<std::tuple<int, int, int, SaveState>> dailyStates;
    GameLinks::RecordDailyState = [&](int y, int m, int d, SaveState s) { dailyStates.emplace_back(y, m, d, s); };

    GameManager::Instance().StartSixGame();
    EXPECT_EQ(Game().BoardType(), SudokuType::Six);
    GameManager::Instance().StartSixteenGame();
    EXPECT_EQ(Game().BoardType(), SudokuType::Sixteen);
    EXPECT_EQ(PuzzleGamePool::IdleCount(SudokuType::Six), 1) << "the replaced game went back to its pool";
    // The six and the sixteen game share the ordinary key, so the later one owns the save: typeID
    // 3 is the sixteen board.
    auto saved = SaveData::FromJsonText(world.Text("SAVEDATA_KEY"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->typeID, 3);

    GameManager::Instance().StartDailyGame(2024, 3, 7);
    // The date goes into the key without leading zeros: 2024, 3 and 7 give 2024-3-7.
    auto daily = SaveData::FromJsonText(world.Text("SAVEDATA_KEY2024-3-7"));
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->year, 2024);
    EXPECT_EQ(daily->day, 7);
    EXPECT_EQ(world.Text("Memento2024-3-7"), "NoData");
    ASSERT_EQ(dailyStates.size(), 1u);
    EXPECT_EQ(std::get<3>(dailyStates[0]), SaveState::UnComplete_Normal);
    EXPECT_EQ(world.Text("GAMESTATE_KEY"), "1") << "the ordinary state is the sixteen game's";

    GameManager::Instance().CompleteDailyInBackground(2024, 3, 8);
    EXPECT_EQ(std::get<3>(dailyStates.back()), SaveState::Complete);

    ASSERT_TRUE(GameManager::Instance().RestartDailyGame(2024, 3, 7));
    EXPECT_EQ(Game().CurSaveData.day, 7);
    EXPECT_FALSE(GameManager::Instance().ContinueDailyGame(2024, 3, 9)) << "no save for that day";
    EXPECT_TRUE(errors.contains(" no saveData !"));

    GameManager::Instance().StartGuideGame(true);
    EXPECT_EQ(Game().SourceID(), PuzzleSource::Guide);
    EXPECT_EQ(Game().RestLives(), SudokuGame::GUIDE_LIVES);
    ASSERT_TRUE(GameManager::Instance().GuideStartInfo());
    EXPECT_TRUE(GameManager::Instance().GuideStartInfo()->needSelected);

    // The id alone is passed in. It is built from bank entry 3, whose prefix is 13201, and the
    // game must find its difficulty Medium from that.
    const int id = testworld::IdOf(GameWorld::kBank[3]);
    GameManager::Instance().StartGameById(id);
    EXPECT_EQ(Game().Id(), id);
    EXPECT_EQ(Game().DiffID(), Difficulty::Medium);
}

TEST_F(GameFlow, NewPlayersGetFirstGamePuzzlesOfEasy) {
    // Both starts ask for the same Easy game, so the change of source comes from the guide choice
    // made between them.
    GameManager::Instance().StartOrdinaryGame(Difficulty::Easy);
    EXPECT_EQ(Game().SourceID(), PuzzleSource::Freshman);
    MgrRecommend::Instance().ApplyGuideChoice(3);
    GameManager::Instance().StartOrdinaryGame(Difficulty::Easy);
    EXPECT_EQ(Game().SourceID(), PuzzleSource::Ordinary) << "players who often play get ordinary puzzles";
}

TEST_F(GameFlow, EndGameReportsOnceWithTheEventOfTheResult) {
    struct Case {
        GameResult result;
        const char* event;
    };
    // The cast value 7 exercises the fallback: it is reported with the event of a given-up game,
    // and an error naming the number is logged.
    const Case cases[] = {{GameResult::Win, "G_DC_W"},
                          {GameResult::Lose_Mistake, "G_DC_M"},
                          {GameResult::Lose_UnComplete, "G_DC_G"},
                          {static_cast<GameResult>(7), "G_DC_G"}};
    for (const Case& c : cases) {
        std::vector<std::string> names;
        int raised = 0;
        GameLinks::LogEvent = [&](const std::string& name, const GameLinks::Params&) { names.push_back(name); };
        // The listener of the previous pass holds references to locals that are gone, so it must
        // be removed before the next EndGame raises the event.
        GameManager::Instance().OnEndGame.clear();
        GameManager::Instance().OnEndGame.add([&](GameResult, const GameCompleteInfo&) { ++raised; });
        GameManager::Instance().EndGame(c.result, GameCompleteInfo::Create(1, SudokuType::Nine, PuzzleSource::Daily,
                                                                           Difficulty::Easy, {}));
        EXPECT_EQ(names, std::vector<std::string>{c.event});
        EXPECT_EQ(raised, 1);
    }
    EXPECT_TRUE(errors.contains("Error eventName:7"));
    // All four calls count under the record's Daily source, including the one with result 7.
    EXPECT_EQ(MgrStatistics::Instance().GetStatistic(StatisticType::Or_Daily).endgameCount, 4);
}

TEST_F(GameFlow, WeightedPicksStayInTheEligibleRanges) {
    MgrPuzzleStore bank;
    // The first table holds ids and may stay empty here, as the picks need just the ranges. A row
    // of the second reads prefix|first file|last file, with both ends included.
    bank.LoadTables("", "13101|100|199\n13102|300|349\n");
    GameManager& manager = GameManager::Instance();
    manager.SetPuzzleStore(&bank);
    const auto ranges = manager.CollectPrefixes(SudokuType::Nine, PuzzleSource::Ordinary, Difficulty::Easy);
    ASSERT_EQ(ranges.size(), 2u);
    for (int i = 0; i < 200; ++i) {
        // The second argument narrows the choice: 2 leaves only 13102, -1 admits both ranges, and
        // 5 further down matches neither.
        const auto pick = manager.PickIndexWeighted(ranges, 2);
        ASSERT_EQ(pick.prefix, 13102);
        ASSERT_GE(pick.fileNumber, 300);
        ASSERT_LE(pick.fileNumber, 349);
    }
    std::set<int> seen;
    // The ranges hold 100 and 50 numbers, so 3000 draws average 20 for each of the 150. The world
    // gives the manager a fixed seed, so the draws repeat from run to run.
    for (int i = 0; i < 3000; ++i) {
        const auto pick = manager.PickIndexWeighted(ranges, -1);
        ASSERT_TRUE((pick.fileNumber >= 100 && pick.fileNumber <= 199) || (pick.fileNumber >= 300 && pick.fileNumber <= 349));
        seen.insert(pick.fileNumber);
    }
    EXPECT_EQ(seen.size(), 150u) << "every number of both ranges can come up";
    // With no eligible range the pick still returns a value: file number 0 with the prefix of the
    // first range, plus a logged error. Callers cannot tell failure from the prefix.
    const auto none = manager.PickIndexWeighted(ranges, 5);
    EXPECT_EQ(none.fileNumber, 0);
    EXPECT_EQ(none.prefix, 13101);
    EXPECT_TRUE(errors.contains("Error! Illegal ID"));
    // An unknown prefix is dropped from the list without spoiling the known one, and a pick inside
    // it gives no value.
    EXPECT_TRUE(manager.RangesOfPrefixes({13102, 19999}).size() == 1);
    EXPECT_FALSE(manager.PickIndexInPrefix(19999));
    const auto inPrefix = manager.PickIndexInPrefix(13101);
    ASSERT_TRUE(inPrefix);
    EXPECT_GE(*inPrefix, 100);
    EXPECT_LE(*inPrefix, 199);
}

TEST_F(GameFlow, TheFirstTwoDailyPuzzlesAreProtected) {
    MgrPuzzleStore bank;
    bank.LoadTables("", "14100|0|9\n14200|10|19\n14300|20|29\n14400|30|39\n");
    GameManager& manager = GameManager::Instance();
    manager.SetPuzzleStore(&bank);
    for (int i = 0; i < 2; ++i) {
        // Both protected picks must give 14100. Each one also uses up protection, which is why the
        // stored counter stands at 2 afterwards.
        const auto pick = manager.PickDailyIndex();
        EXPECT_EQ(pick.prefix, 14100);
    }
    EXPECT_FALSE(MgrRecommend::Instance().CanProtectDaily());
    EXPECT_EQ(world.store->getInt("DAILY_FRESHMAN_KEY"), 2);
    std::set<int> prefixes;
    // Once protection is used up, 300 picks must reach the first three prefixes and leave out
    // 14400, although the table offers it.
    for (int i = 0; i < 300; ++i) prefixes.insert(manager.PickDailyIndex().prefix);
    EXPECT_EQ(prefixes, (std::set<int>{14100, 14200, 14300}));
}

TEST_F(GameFlow, StartingANewGameReturnsTheOldOneToItsPoolFirst) {
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Easy, -1);
    // A weak pointer lets the test compare the two objects later without itself keeping the first
    // game alive.
    std::weak_ptr<SudokuGame> first = GameManager::Instance().CurGame;
    // Starts at -1 so that a page that is never called cannot be mistaken for an empty pool.
    int idleWhenShown = -1;
    GameLinks::ShowInPlayPage = [&](SudokuGame&, std::function<void()> onShown) {
        idleWhenShown = PuzzleGamePool::IdleCount(SudokuType::Nine);
        if (onShown) onShown();
    };
    bool shown = false;
    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Medium, -1, nullptr, [&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(idleWhenShown, 1);
    // The old game is idle while the new one is shown, so the new one must be a different object
    // and not the old one reused.
    EXPECT_NE(GameManager::Instance().CurGame.get(), first.lock().get());
}

}  // namespace
}  // namespace sudoku

namespace sudoku {
namespace {

TEST_F(GameFlow, AFlowWhoseLoadEndsInALaterFrameFinishesThen) {
    // While this is set, the bank's reader queues its answers, so both starts below return before
    // their puzzle has arrived.
    world.deferLoads = true;
    GameLinks::ActivitySlot = [] { return 4; };
    int ready = 0, shown = 0;
    GameManager::Instance().StartOrdinaryGame(Difficulty::Medium, [&](SudokuGame&) { ++ready; }, [&] { ++shown; });
    GameManager::Instance().StartActivityGame(9, {15101}, [&] { ++shown; });
    // Nothing may be current or saved yet, because a game without its puzzle has nothing to store.
    EXPECT_FALSE(GameManager::Instance().CurGame);
    EXPECT_EQ(world.Text("SAVEDATA_KEY"), "<absent>");
    world.RunPendingLoads();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(shown, 2);
    // The queued loads run in the order of the starts, so the activity game finishes second and is
    // the current one. The ordinary game was still saved under its own key.
    EXPECT_EQ(Game().CurSaveData.puzzleID, 9);
    EXPECT_NE(world.Text("SAVEDATA_KEY"), "<absent>");
    EXPECT_NE(world.Text(MgrSaveGame::BuildActivityKeys(4, 9).first), "<absent>");
}

}  // namespace
}  // namespace sudoku
