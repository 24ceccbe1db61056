/*
 * Exercises the sudoku game model: how a digit becomes a flag, a count and an event, and how a
 * game in progress turns into JSON records and back. Most tests start a board with NewGame, push
 * digits through SetNum and read the flags, counters and records that follow. Settings come from a
 * key-value store that the fixture keeps in a temporary directory. The completion events, the
 * active settings, the hint hook and the board shape belong to no single game, so tests that
 * attach handlers or change settings put things back for the tests after them. The later tests
 * compare the game's analysis and singles filler with the solver called directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "play/debug/AppBuildInfo.h"
#include "engine/solver/TechniqueSolver.h"
#include "play/model/Operate.h"
#include "play/model/ToolCountLink.h"
#include "play/model/SudokuGame.h"
#include "play/model/SudokuTime.h"
#include "runtime/app/Settings.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "storage/SaveData.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

namespace sudoku {
namespace {

// Builds a valid solution by shifting 1..n: each row in a band of boxes moves boxCols further, and
// each new band moves one more. On 9x9, row 1 starts at (3 + 0 + 0) % 9 + 1 = 4 and row 3 at (9 +
// 1 + 0) % 9 + 1 = 2. Row 0 reads 1 to 9, so the answer of cell i there is i + 1, which the tests
// below rely on.
std::string PatternAnswer(int n, int boxRows, int boxCols) {
    std::string text;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int v = (r * boxCols + r / boxRows + c) % n + 1;
            // Values above 9 need a single character too, so that one character stays one cell: 10
            // becomes 'A' and 16 becomes 'G'.
            text += v <= 9 ? static_cast<char>('0' + v) : static_cast<char>('A' + v - 10);
        }
    return text;
}

// A store for the settings the model reads; absent keys give the settings' defaults.
struct ModelFixture : ::testing::Test {
    // Declared before the store because members are initialised in order and the store's file lies
    // in this directory. Destruction runs in reverse, so the store goes before the directory does.
    testsupport::TempDir dir;
    runtime::KeyValueStore store{runtime::KeyValueStore::fileIn(dir.path())};
    ModelFixture() { runtime::log::setQuiet(true); }
    // The completion events are static and the handlers capture locals of a test body by
    // reference. Left attached, they would be called by a later test's game after those locals are
    // gone.
    ~ModelFixture() override {
        SudokuGame::OnRowComplete.clear();
        SudokuGame::OnColComplete.clear();
        SudokuGame::OnSquareComplete.clear();
        SudokuGame::OnRCSComplete.clear();
    }
    const std::string ans9 = PatternAnswer(9, 3, 3);
    // Row 0 empty but for its last cell.
    std::string Qus9() const {
        // Each gap in row 0 is the only gap in its column, so every one of the eight digits is
        // forced. The given 9 at cell 8 makes a 9 anywhere else in the row both wrong and
        // clashing.
        std::string q = ans9;
        for (int i = 0; i < 8; ++i) q[static_cast<std::size_t>(i)] = '0';
        return q;
    }
};

// A peer shares a box, row or column with the cell and is listed once, although a box neighbour
// may also share the row or column.
TEST_F(ModelFixture, PeersComeBoxFirstThenRowThenColumn) {
    struct Case {
        SudokuType type;
        std::string ans;
        int count;
    };
    // The counts are the box without the cell, plus the parts of row and column outside the box: 8
    // + 6 + 6 = 20, 5 + 3 + 4 = 12 and 15 + 12 + 12 = 39.
    const Case cases[] = {{SudokuType::Nine, PatternAnswer(9, 3, 3), 20},
                          {SudokuType::Six, PatternAnswer(6, 2, 3), 12},
                          {SudokuType::Sixteen, PatternAnswer(16, 4, 4), 39}};
    for (const Case& c : cases) {
        SudokuGame game(c.type);
        game.NewGame(1, c.ans, c.ans, 3, Difficulty::Easy, PuzzleSource::Ordinary, 0);
        const int n = game.Size();
        // Two opposite corners and the cell at row 1, column 1, so that boxes at both ends of the
        // board are covered.
        for (int cell : {0, n * n - 1, n + 1}) {
            const int row = cell / n, col = cell % n;
            std::vector<int> peers = game.GetPeerNums(row, col);
            ASSERT_EQ(static_cast<int>(peers.size()), c.count) << static_cast<int>(c.type);
            // The board is filled with its own answer, so a peer holding the same digit would mean
            // that the cell itself, or a cell that is no peer, had slipped into the list.
            EXPECT_EQ(std::count(peers.begin(), peers.end(), game.GetNum(row, col)), 0) << "no peer holds the cell's digit";
        }
    }
    // The order on 9x9 cell 10 (row 1, col 1): box cells row by row, then the row, then the column.
    SudokuGame game(SudokuType::Nine);
    game.NewGame(1, std::string(81, '0'), ans9, 3, Difficulty::Easy, PuzzleSource::Ordinary, 0);
    std::vector<int> indexes;
    game.GetPeerNums(1, 1, [&](int index, int) {
        indexes.push_back(index);
        // Returning false lets the walk go on, which is why all 20 indexes are collected below.
        return false;
    });
    EXPECT_EQ(indexes, std::vector<int>({0, 1, 2, 9, 11, 18, 19, 20, 12, 13, 14, 15, 16, 17, 28, 37, 46, 55, 64, 73}));
}

TEST_F(ModelFixture, DigitsAreJudgedCountedAndEndTheGame) {
    SudokuGame game(SudokuType::Nine);
    // Pairs of mistakes made and lives left, in the order in which the game reports them.
    std::vector<std::pair<int, int>> mistakeEvents;
    game.OnMistakesChanged.add([&](int m, int lives) { mistakeEvents.emplace_back(m, lives); });
    game.NewGame(7, Qus9(), ans9, 3, Difficulty::Hard, PuzzleSource::Ordinary, 4.5f);
    EXPECT_EQ(game.RestCount, 8);
    EXPECT_EQ(game.CurIndex(), 0);
    EXPECT_EQ(game.GetRestRight(1), 1);
    EXPECT_EQ(game.rowRestCount[0], 8);
    EXPECT_EQ(game.GetFlag(8), QusFlag::PreFilled);
    EXPECT_EQ(game.GetFlag(0), QusFlag::None);

    // Cell 0's answer is 1; 9 is the given at cell 8 of the same row.
    int code = -1;
    game.SetNum(0, 9, code);
    EXPECT_EQ(code, 0) << "wrong and clashing";
    EXPECT_EQ(game.GetFlag(0), QusFlag::Wrong);
    EXPECT_EQ(game.Mistakes(), 1);
    EXPECT_EQ(game.RestLives(), 2);
    game.SetNum(0, 1, code);
    // The last digit of a fill code tells the outcome: 0 is wrong with a clash, 1 is wrong without
    // one and 2 is right. RecordFill is tested further down with the same digits.
    EXPECT_EQ(code, 2);
    EXPECT_EQ(game.GetFlag(0), QusFlag::Right);
    EXPECT_EQ(game.RestCount, 7);
    // Digit 0 empties the cell. The missing count goes back up from 7 to 8, but the mistake
    // already made stays counted.
    game.SetNum(0, 0, code);
    EXPECT_EQ(game.GetFlag(0), QusFlag::None);
    EXPECT_EQ(game.RestCount, 8) << "clearing a right digit makes the cell missing again";
    EXPECT_EQ(game.Mistakes(), 1);

    std::vector<int> rows, rcs;
    SudokuGame::OnRowComplete.add([&](int r) { rows.push_back(r); });
    // Packs two numbers into one: a completed row 0 at column 5 would be 0 * 100 + 5 = 5. Only the
    // number of calls is checked.
    SudokuGame::OnRCSComplete.add([&](int, int col, int doneRow, int, int) { rcs.push_back(doneRow * 100 + col); });
    // Every fill closes a column, since row 0 holds the board's only gaps. The first seven raise
    // the combined event, and the eighth completes the row and wins the game instead.
    for (int i = 0; i < 8; ++i) game.SetNum(i, game.GetAns(i), code);
    EXPECT_EQ(game.GameState, GameStateType::End_Win);
    EXPECT_EQ(rows, std::vector<int>{0});
    EXPECT_EQ(rcs.size(), 7u) << "not raised for the last cell";

    // The same object starts over with the mistake count back at zero: the earlier game left one
    // mistake, yet three wrong digits end at exactly three mistakes and no lives.
    game.NewGame(7, Qus9(), ans9, 3, Difficulty::Hard, PuzzleSource::Ordinary, 4.5f);
    for (int i = 0; i < 3; ++i) game.SetNum(i, 9, code);
    EXPECT_EQ(game.GameState, GameStateType::End_Lose);
    EXPECT_EQ(mistakeEvents.back(), std::make_pair(3, 0));
    // Reviving takes one mistake back instead of clearing the count: 3 becomes 2, which leaves one
    // of the three lives and lets play go on.
    game.Revive();
    EXPECT_EQ(game.GameState, GameStateType::Playing);
    EXPECT_EQ(game.RestLives(), 1);
    EXPECT_EQ(game.Mistakes(), 2);
}

// Two settings act separately. The answer check decides whether a digit that clashes with nothing
// can still be wrong, and the mistake limit decides whether a wrong digit is counted at all.
TEST_F(ModelFixture, SettingsDecideWhatCountsAsWrong) {
    struct Case {
        const char* what;
        int mistakeLimit, ansCheck;
        int num;  // into cell 0, whose answer is 1
        bool right;
        QusFlag flag;
        int mistakes;
    };
    const Case cases[] = {
        {"answer check, clash", 1, 1, 9, false, QusFlag::Wrong, 1},
        {"answer check, no clash", 1, 1, 5, false, QusFlag::Wrong, 1},
        {"no answer check, wrong digit that clashes with nothing counts as right", 1, 0, 5, true, QusFlag::Right, 0},
        {"no answer check, clash", 1, 0, 9, false, QusFlag::Wrong, 1},
        {"no mistake limit never counts", 0, 1, 9, false, QusFlag::Wrong, 0},
    };
    // An empty board but for the given 9 at cell 8, so only 9 clashes at cell 0.
    std::string q(81, '0');
    // Qus9 would not do here: its filled columns and boxes make nearly every wrong digit clash,
    // while the 5 used below has to clash with nothing.
    q[8] = ans9[8];
    for (const Case& c : cases) {
        // Both keys are written for every case, because the store keeps its values from one case
        // to the next.
        store.setInt("MistakeLimit_Key", c.mistakeLimit);
        store.setInt("AnsCheck_Key", c.ansCheck);
        SudokuGame game(SudokuType::Nine);
        game.NewGame(1, q, ans9, 3, Difficulty::Easy, PuzzleSource::Ordinary, 0);
        // Asking is separate from entering: CheckNum runs first, and the single mistake expected
        // afterwards comes from SetNum alone.
        EXPECT_EQ(game.CheckNum(0, c.num), c.right) << c.what;
        int code = -1;
        game.SetNum(0, c.num, code);
        EXPECT_EQ(game.GetFlag(0), c.flag) << c.what;
        EXPECT_EQ(game.Mistakes(), c.mistakes) << c.what;
    }
}

// Covers one cell of each kind: right, wrong, notes only and revealed. The loaded game must arrive
// at the same flags and at the same missing counts per digit, row and box.
TEST_F(ModelFixture, ASavedGameRebuildsTheSameBoard) {
    SudokuGame game(SudokuType::Nine);
    game.NewGame(7, Qus9(), ans9, 3, Difficulty::Hard, PuzzleSource::Ordinary, 4.5f);
    int code = -1;
    game.SetNum(0, 1, code);
    game.CurSaveData.PutEntry(UnitBlockRecord(0, 1, ""));
    game.SetNum(1, 9, code);
    game.CurSaveData.PutEntry(UnitBlockRecord(1, 9, ""));
    game.CurSaveData.PutEntry(UnitBlockRecord(2, 0, "35"));
    // No entry is put for this cell. A revealed answer is written into the puzzle text preQus, and
    // so it loads as a given and not as a player's digit.
    game.FillAnswer(3);
    // Stops one second short of the hour, the last time that is still shown without an hours part.
    for (int s = 0; s < 3599; ++s) game.Time().AddSecond();

    auto save = SaveData::FromJsonText(game.SaveDataJson());
    auto info = GameCompleteInfo::FromJsonText(game.CompleteInfoJson());
    ASSERT_TRUE(save && info);
    SudokuGame back(SudokuType::Nine);
    ASSERT_TRUE(back.LoadFromSave(*save, *info));
    EXPECT_EQ(back.matrix_Qus, game.matrix_Qus);
    EXPECT_EQ(back.qusFlags, game.qusFlags);
    EXPECT_EQ(back.RestCount, game.RestCount);
    EXPECT_EQ(back.RestRightArr, game.RestRightArr);
    EXPECT_EQ(back.rowRestCount, game.rowRestCount);
    EXPECT_EQ(back.squareRestCount, game.squareRestCount);
    EXPECT_EQ(back.GetFlag(3), QusFlag::PreFilled) << "a revealed answer is a given";
    EXPECT_EQ(back.Mistakes(), 1);
    EXPECT_EQ(back.Time().ToTimeString(), "59:59");
    EXPECT_EQ(back.CurSaveData.GetEntry(2)->no, "35");

    // A record of another board is refused whole.
    SudokuGame six(SudokuType::Six);
    // The saved board is 9x9. The refusal has to come before anything is copied, so the target's
    // answer text is still empty afterwards.
    EXPECT_FALSE(six.LoadFromSave(*save, *info));
    EXPECT_EQ(six.CurSaveData.preAns, "");

    // Restart: the puzzle as issued, lives for the source.
    back.RestartGame();
    // The restart goes back to the puzzle text as issued, so the answer revealed in cell 3 is a
    // gap again and the missing count returns to 8.
    EXPECT_EQ(back.CurSaveData.preQus, Qus9());
    EXPECT_EQ(back.RestCount, 8);
    EXPECT_EQ(back.RestLives(), 3);
    EXPECT_EQ(back.Mistakes(), 0);
    EXPECT_EQ(back.Time().ToSeconds(), 0);
    EXPECT_EQ(back.GetNum(3), 0);
    EXPECT_TRUE(back.CurSaveData.index_UnitBlock_List.empty());
}

TEST_F(ModelFixture, RecheckAllRejudgesOnlyThePlayersDigits) {
    std::string q(81, '0');
    q[8] = ans9[8];
    SudokuGame game(SudokuType::Nine);
    game.NewGame(1, q, ans9, 3, Difficulty::Easy, PuzzleSource::Ordinary, 0);
    int code = -1;
    game.SetNum(0, 5, code);  // wrong, no clash
    EXPECT_EQ(game.GetFlag(0), QusFlag::Wrong);
    // Changed only after the digit was judged. With the key absent the answer check is on, so the
    // 5 was flagged wrong; without the check it clashes with nothing and is rejudged as right.
    store.setInt("AnsCheck_Key", 0);
    std::vector<std::pair<int, QusFlag>> seen;
    game.RecheckAll([&](int i, QusFlag f) { seen.emplace_back(i, f); });
    // Cell 8 also holds a digit but is a given, so it is not reported.
    EXPECT_EQ(seen, (std::vector<std::pair<int, QusFlag>>{{0, QusFlag::Right}}));
    EXPECT_EQ(game.Mistakes(), 1) << "rejudging changes no counts";
}

TEST(SudokuTimeText, ClockTexts) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // Hours appear from 3600 seconds on and take more than two digits when needed: 307 is 5 * 60 +
    // 7, or 05:07, and 360000 is 100 full hours.
    const Case cases[] = {{0, "00:00"}, {59, "00:59"}, {307, "05:07"}, {3600, "01:00:00"}, {3723, "01:02:03"},
                          {360000, "100:00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SudokuTime::FormatSeconds(c.seconds), c.text);
        SudokuTime t;
        // Ticks a clock second by second to compare it with the formatted text. The cap at 4000
        // keeps the 100-hour case from looping 360000 times, and the check below is skipped for
        // it.
        for (long long s = 0; s < c.seconds && s < 4000; ++s) t.AddSecond();
        if (c.seconds < 4000) {
            EXPECT_EQ(t.ToTimeString(), c.text);
        }
    }
    SudokuTime t;
    // One more second has to carry through both seconds and minutes into the hours.
    t.Set(0, 59, 59);
    t.AddSecond();
    EXPECT_EQ(t.ToTimeString(), "01:00:00");
    t.Set(123, 0, 0);
    EXPECT_EQ(t.ToTimeString(), "123:00:00");
}

TEST(SaveDataRecord, EntriesIndexAndReset) {
    SaveData save(5, "012", "012", "312", 1, 2, 0, 1, 3, 2, 1.5f, SudokuTime{}, {});
    save.time.Set(0, 3, 4);
    save.PutEntry(UnitBlockRecord(0, 3, ""));
    save.PutEntry(UnitBlockRecord(7, 0, "12"));
    // Same cell as the first put: the record is replaced in place, so the list stays at two
    // entries and cell 0 stays ahead of cell 7.
    save.PutEntry(UnitBlockRecord(0, 2, "9"));
    ASSERT_EQ(save.index_UnitBlock_List.size(), 2u);
    EXPECT_EQ(save.index_UnitBlock_List[0], UnitBlockRecord(0, 2, "9")) << "second put keeps the first position";

    auto back = SaveData::FromJsonText(save.ToJsonText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->index_UnitBlock_List, save.index_UnitBlock_List);
    EXPECT_TRUE(back->HasEntry(7));
    EXPECT_FALSE(back->HasEntry(1));
    EXPECT_EQ(back->time, save.time);
    EXPECT_EQ(back->year + back->month + back->day + back->actiID + back->puzzleID, 0);
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix and thereby fixes the order of the first members.
    EXPECT_EQ(save.ToJsonText().rfind(R"({"id":5,"oriQus":"012","preQus":"012","preAns":"312","restLives":1,)", 0), 0u);

    int loaded = -1;
    // The hook is shared and captures a local by reference, so it is detached right after the
    // reset, before the checks.
    ToolCountLink::LoadSpecialHints = [&](int n) { loaded = n; };
    save.hintCount = 0;
    // Makes the current puzzle text differ from the issued one, so that the reset is seen to
    // restore preQus from oriQus while the answer stays.
    save.preQus = "312";
    save.ResetRecord();
    ToolCountLink::LoadSpecialHints = nullptr;
    EXPECT_EQ(save.restLives, 3);
    EXPECT_EQ(save.mistakes, 0);
    EXPECT_EQ(save.time.ToSeconds(), 0);
    EXPECT_TRUE(save.index_UnitBlock_List.empty());
    EXPECT_FALSE(save.HasEntry(0));
    EXPECT_EQ(save.hintCount, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(save.preQus, "012");
    EXPECT_EQ(save.preAns, "312");

    // A stored list naming a cell twice keeps the first entry for lookups.
    auto twice = SaveData::FromJsonText(R"({"index_UnitBlock_List":[{"i":4,"n":1,"no":""},{"i":4,"n":2,"no":""}]})");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->GetEntry(4)->n, 1);
}

TEST(CompleteRecord, FillsAreClassifiedByOutcome) {
    struct Step {
        int code;
        int noConflict, conflict, tries, least;
    };
    // A code is the cell times ten plus the outcome: 52 is cell 5 filled right. One record takes
    // all the steps, so the figures are running totals. A try is a further fill into the cell
    // remembered from the latest wrong digit without a clash, and a right digit there clears that
    // memory to -1.
    const Step steps[] = {
        {51, 1, 0, 0, 5},   // wrong without clash at cell 5
        {51, 2, 0, 1, 5},   // again into cell 5: a try
        {52, 2, 0, 2, -1},  // right into cell 5: a try, cleared
        {30, 2, 1, 2, -1},  // wrong with clash
        {71, 3, 1, 2, 7},
        {79, 3, 1, 3, 7},   // unknown outcome: logged; only the try into cell 7 counts
    };
    runtime::log::setQuiet(true);
    GameCompleteInfo info = GameCompleteInfo::Create(1, SudokuType::Nine, PuzzleSource::Ordinary, Difficulty::Easy, {});
    for (const Step& s : steps) {
        info.RecordFill(s.code);
        EXPECT_EQ(info.wrongfill_noConflict, s.noConflict) << s.code;
        EXPECT_EQ(info.wrongfill_conflict, s.conflict) << s.code;
        EXPECT_EQ(info.wrongfill_try, s.tries) << s.code;
        EXPECT_EQ(info.leastWrongUnConflictIndex, s.least) << s.code;
    }
}

TEST(CompleteRecord, JsonInDeclarationOrderAndCountersReset) {
    CompleteInfoSettings settings;
    settings.theme = 2;
    settings.numberFirst = true;
    GameCompleteInfo info = GameCompleteInfo::Create(131010001, SudokuType::Nine, PuzzleSource::Ordinary,
                                                     Difficulty::Easy, settings);
    const std::string text = info.ToJsonText();
    EXPECT_EQ(text.rfind(R"js({"id":131010001,"sourceID":3,"diffID":1,"typeID":1,"success":false,"vCodeStart":"","year":-1,"month":-1,"day":-1,"actiID":1,"puzzleID":1,"time":0,"mistakes":0,"upTime":null,"vCodeEnd":null,"lobbyContinue":0,)js", 0), 0u) << text;
    EXPECT_NE(text.find(R"("set_theme":2,)"), std::string::npos);
    // The closing brace in the searched text makes this the last member, with -1 while no cell is
    // remembered.
    EXPECT_NE(text.find(R"("leastWrongUnConflictIndex":-1})"), std::string::npos);

    info.SetDate(2024, 3, 7);
    info.lobbyContinue = 2;
    info.hint_fill = 4;
    info.undo_right = 1;
    info.useCheatYCZ = true;
    info.Finish(true, 2, 95, MyDateDtime{2024, 3, 7, 10, 11, 12}, "3.1.4(ff)");
    auto back = GameCompleteInfo::FromJsonText(info.ToJsonText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->upTime->mi, 11);
    EXPECT_EQ(back->vCodeEnd, "3.1.4(ff)");
    EXPECT_EQ(back->time, 95);

    // Passing default settings also replaces the stored copy, which takes the theme from 2 back to
    // 0.
    back->ResetCounters({});
    EXPECT_EQ(back->time + back->mistakes + back->lobbyContinue + back->hint_fill + back->undo_right, 0);
    EXPECT_EQ(back->set_theme, 0);
    EXPECT_FALSE(back->useCheatYCZ);
    EXPECT_TRUE(back->success) << "the puzzle, date and outcome members stay";
    EXPECT_EQ(back->year, 2024);
    EXPECT_TRUE(back->upTime.has_value());
}

// A game's record carries the application's version code of the moment it was made and of
// the moment it ended: the build settings' version name and build number, not a fixed text.
TEST_F(ModelFixture, TheRecordCarriesTheApplicationsVersionCode) {
    runtime::Settings& settings = runtime::Settings::active();
    // A full copy, because the active settings are shared by the whole process and this test
    // overwrites them.
    const runtime::Settings kept = settings;
    struct Case {
        const char* versionName;
        long long svn;
        const char* expected;
    } cases[] = {{nullptr, 0, "1.0.36(e7ec)"}, {"2.4.1", 4096, "2.4.1(1000)"}};
    // The build number is shown in hexadecimal: 4096 gives 1000 and 255 gives ff. A null name
    // leaves the settings as they were before the test.
    for (const Case& c : cases) {
        // The previous case ended with the 9.9.9 settings in place, so each case starts again from
        // the copy.
        settings = kept;
        if (c.versionName) {
            settings.set("build.versionName", c.versionName);
            settings.set("build.svn", c.svn);
        }
        SudokuGame game(SudokuType::Nine);
        game.NewGame(7, Qus9(), ans9, 3, Difficulty::Hard, PuzzleSource::Ordinary, 4.5f);
        EXPECT_EQ(game.CompleteInfo.vCodeStart, AppBuildInfo::VersionText());
        EXPECT_EQ(game.CompleteInfo.vCodeStart, c.expected);
        EXPECT_FALSE(game.CompleteInfo.vCodeEnd.has_value());
        settings.set("build.versionName", "9.9.9");  // an update between start and end
        settings.set("build.svn", 255);
        // The version is read again when the record is finished, and only the end code takes the
        // new one.
        game.FinishRecord(false);
        EXPECT_EQ(game.CompleteInfo.vCodeEnd, "9.9.9(ff)");
        EXPECT_EQ(game.CompleteInfo.vCodeStart, c.expected) << "the start keeps its version";
    }
    settings = kept;
}

// A grid text of the wrong length is logged and still gives the cells it covers.
TEST_F(ModelFixture, AGridTextOfTheWrongLengthFillsTheCellsItCovers) {
    // Short text leaves the remaining cells empty and surplus characters are dropped, but one
    // unreadable character empties the whole board: even the 1 and 2 of the last case are not
    // kept.
    struct Case {
        std::string text;
        bool fits;
        std::vector<int> firstCells;  // the first cells afterwards
        int filled;                   // cells that are not empty
    } cases[] = {
        {"123", false, {1, 2, 3, 0}, 3},
        {std::string(81, '5') + "99", false, {5, 5, 5, 5}, 81},
        {std::string(81, '4'), true, {4, 4, 4, 4}, 81},
        {"12x4", false, {0, 0, 0, 0}, 0},  // not a board at all
    };
    testsupport::ErrorLog errors;
    SudokuGame game(SudokuType::Nine);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 10));
        errors.clear();
        std::vector<int> grid;
        EXPECT_EQ(game.ParseGrid(grid, c.text), c.fits);
        // The grid has the full board size whatever the length of the text, so later code can
        // index every cell.
        ASSERT_EQ(grid.size(), 81u);
        EXPECT_EQ(std::vector<int>(grid.begin(), grid.begin() + 4), c.firstCells);
        EXPECT_EQ(81 - std::count(grid.begin(), grid.end(), 0), c.filled);
        if (c.fits) {
            EXPECT_TRUE(errors.lines().empty());
        } else if (c.text.size() != 81) {
            EXPECT_TRUE(errors.contains(c.text)) << "the text is named";
        }
    }
}

TEST(UndoStep, JsonForm) {
    Operate op(12);
    op.AddUnit(UnitBlockRecord(3, 4, ""));
    op.AddUnits({UnitBlockRecord(5, 0, "12"), UnitBlockRecord(6, 7, "")});
    EXPECT_EQ(op.ToJsonText(),
              R"({"curI":12,"unitList":[{"i":3,"n":4,"no":""},{"i":5,"n":0,"no":"12"},{"i":6,"n":7,"no":""}]})");
    auto back = Operate::FromJsonText(op.ToJsonText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->unitList, op.unitList);
    const std::string lines = op.ToString();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
}

}  // namespace
}  // namespace sudoku

namespace sudoku {
namespace {

TEST_F(ModelFixture, AnalysisAndTheSinglesFillerUseOnlyRightDigits) {
    SudokuGame game(SudokuType::Nine);
    game.NewGame(7, Qus9(), ans9, 3, Difficulty::Hard, PuzzleSource::Ordinary, 0);
    int code = -1;
    // Cell 0 should hold 1. Taken as it stands, the 9 would contradict the given 9 in the row and
    // nothing could be completed.
    game.SetNum(0, 9, code);  // wrong: left out of both
    std::optional<PuzzleEvaluation> evaluation;
    game.Analyse([&](const PuzzleEvaluation& e) { evaluation = e; });
    ASSERT_TRUE(evaluation);
    EXPECT_TRUE(evaluation->GetSuccess()) << "row 0 is completed by singles";
    // The analysis works on a copy without the wrong digit, so the player's 9 is still on the
    // board.
    EXPECT_EQ(game.GetNum(0), 9) << "analysis changes nothing on the board";

    // Unlike the analysis, the filler writes to the game: it replaces the wrong 9 with 1, marks
    // what it fills as given and ends the game as won.
    EXPECT_TRUE(game.SolveBySimpleSolver()) << "complete afterwards";
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(game.GetNum(i), game.GetAns(i)) << i;
        EXPECT_EQ(game.GetFlag(i), QusFlag::PreFilled) << i;
    }
    EXPECT_EQ(game.RestCount, 0);
    EXPECT_EQ(game.GameState, GameStateType::End_Win);
    EXPECT_EQ(game.CurSaveData.preQus, ans9) << "revealed answers become givens";
    EXPECT_TRUE(game.SolveBySimpleSolver()) << "nothing left to fill: still complete";

    SudokuGame six(SudokuType::Six);
    six.NewGame(1, std::string(36, '0'), PatternAnswer(6, 2, 3), 3, Difficulty::Easy, PuzzleSource::Ordinary, 0);
    // An empty board forces no digit anywhere, so singles cannot complete it. The analysis below
    // still delivers a result.
    EXPECT_FALSE(six.SolveBySimpleSolver());
    std::optional<PuzzleEvaluation> sixEvaluation;
    six.Analyse([&](const PuzzleEvaluation& e) { sixEvaluation = e; });
    EXPECT_TRUE(sixEvaluation);
}

// Singles that cannot finish the board fill what they can and say the board is not complete.
TEST_F(ModelFixture, TheSimpleSolverSaysWhetherTheBoardIsCompleteAfterwards) {
    // A hard puzzle: singles place a few digits, then stop.
    const std::string qus = "100007090030020008009600500005300900010080002600004000300000010040000007007000300";
    const std::string ans = "162857493534129678789643521475312986913586742628794135356478219241935867897261354";
    SudokuGame game(SudokuType::Nine);
    game.NewGame(9, qus, ans, 3, Difficulty::Expert, PuzzleSource::Ordinary, 0);
    const int before = game.RestCount;
    EXPECT_FALSE(game.SolveBySimpleSolver());
    EXPECT_GT(game.RestCount, 0);
    // Equality is allowed: the count must not rise, but the test does not insist on a digit being
    // placed.
    EXPECT_LE(game.RestCount, before);
    EXPECT_NE(game.GameState, GameStateType::End_Win);
}

// The analysis grades a 9x9 board with every technique and the other sizes with the first two:
// the same evaluation as the solver gives when called directly with that range.
TEST_F(ModelFixture, TheAnalysisGradesEachBoardSizeWithItsTechniqueRange) {
    struct Case {
        SudokuType type;
        int n, boxRows, boxCols;
        std::string qus, ans;
        int lastTechnique;
    } cases[] = {
        // Each of these needs more than the first two techniques to be solved.
        {SudokuType::Nine, 9, 3, 3, "100007400504120078700640020005300986913506042000004030000070000200000060890060350",
         "162857493534129678789643521475312986913586742628794135356478219241935867897261354", 22},
        {SudokuType::Six, 6, 2, 3, "003056050003004000560030005610010040", PatternAnswer(6, 2, 3), 2},
        {SudokuType::Sixteen, 16, 4, 4,
         "1230500800BCDEFG56080ABCDE000204000C0E0G00305070D0F00230500800BC0345000000000FG160800B0D0FG02340A00DE00"
         "0234067800FG100400089ABC004500000BC0E0010780ABCDEF0000056B000FG1200060000FG1234500000B0D045078000CD0FG0"
         "2300ABCDE0G0000067C00FG023050000ABG02300000900CDEF",
         PatternAnswer(16, 4, 4), 2},
    };

    auto toGrid = [](const std::string& text) {
        std::vector<int> g;
        // Reverses the letters of PatternAnswer, so 'A' is 10 and 'G' is 16, while '0' stays an
        // empty cell.
        for (char ch : text) g.push_back(ch >= 'A' ? ch - 'A' + 10 : ch - '0');
        return g;
    };
    // Two evaluations count as equal when success, highest technique, sequence of techniques and
    // solved count all agree.
    auto same = [](const PuzzleEvaluation& a, const PuzzleEvaluation& b) {
        return a.GetSuccess() == b.GetSuccess() && a.GetHighMethodID() == b.GetHighMethodID() &&
               a.GetMethodIDSeq() == b.GetMethodIDSeq() && a.GetCanSolveCount() == b.GetCanSolveCount();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        SudokuGame game(c.type);
        game.NewGame(3, c.qus, c.ans, 3, Difficulty::Hard, PuzzleSource::Ordinary, 0);
        std::optional<PuzzleEvaluation> analysed;
        // No player digit has been entered, so the game analyses exactly the puzzle text that the
        // direct call parses.
        game.Analyse([&](const PuzzleEvaluation& e) { analysed = e; });
        ASSERT_TRUE(analysed);

        auto direct = [&](int last) {
            // The solver is shared and takes the board's shape from this common setting, so the
            // shape must be set before each evaluation.
            BoardShape::SetShape(c.n, c.boxRows, c.boxCols);
            // Parsed anew for every call, so one evaluation cannot influence the next.
            std::vector<int> grid = toGrid(c.qus);
            const std::vector<int> answer = toGrid(c.ans);
            return TechniqueSolver::Shared().Evaluate(grid, answer, false, 1, last);
        };
        EXPECT_TRUE(same(*analysed, direct(c.lastTechnique)));
        // The other range would grade this board differently, so the range is what is tested.
        EXPECT_FALSE(same(*analysed, direct(c.lastTechnique == 22 ? 2 : 22)));
    }
}

}  // namespace
}  // namespace sudoku
