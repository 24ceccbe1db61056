/*
 * Tests how finished games are counted into ten kinds of statistics, kept in two stores: one that
 * can be reset by kind and a lasting one whose keys end in _CANTRESET. One AddRecord call on the
 * resettable manager updates both stores, raises change events and writes the records as JSON. The
 * fixture replaces the current date with a member that a test can move, which drives the 7 and 30
 * day win rates. The managers are destroyed after each test.
 */
#include <gtest/gtest.h>

#include "play/services/GameLinks.h"
#include "runtime/log/Log.h"
#include "storage/MgrStatistics.h"
#include "tests/support/StoreFixture.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

runtime::DateTime Day(int y, int m, int d) {
    runtime::DateTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    return t;
}

// Builds a finished game. success is set here, but AddRecord takes the GameResult separately, so a
// caller has to keep the two in agreement. actiID matters for activity games: 1 counts in
// Or_Activity, 2 does not.
GameCompleteInfo Game(PuzzleSource source, SudokuType type, Difficulty diff, bool won, int seconds = 100,
                      int mistakes = 0, int actiID = 1) {
    GameCompleteInfo info = GameCompleteInfo::Create(1, type, source, diff, {});
    info.success = won;
    info.time = seconds;
    info.mistakes = mistakes;
    info.actiID = actiID;
    return info;
}

struct StatisticsFixture : testsupport::StoreFixture {
    runtime::DateTime today = Day(2026, 12, 30);
    StatisticsFixture() {
        runtime::log::setQuiet(true);
        GameLinks::Today = [this] { return today; };
        MgrStatistics::Instance().Init(nullptr);
    }
    // The date link captures this fixture, so it is reset before the fixture goes. The managers
    // are destroyed first, while the date can still be asked for.
    ~StatisticsFixture() override {
        SingletonBase::DestroyAll();
        GameLinks::Reset();
    }
    // Fetches the instance anew on each call. A reference kept across DestroyAll would point to a
    // destroyed manager.
    MgrStatistics& Stats() { return MgrStatistics::Instance(); }
    MgrStatisticsCantReset& Lasting() { return MgrStatisticsCantReset::Instance(); }
};

TEST_F(StatisticsFixture, FirstStartWritesEveryKeyOfBothStores) {
    const char* keys[] = {"STA_TOTAL_KEY",  "STA_ORDINARY_KEY", "STA_OR_EASY_KEY", "STA_OR_MEDIUM_KEY",
                          "STA_OR_HARD_KEY", "STA_OR_EXPERT_KEY", "STA_OR_6_KEY",    "STA_OR_16_KEY",
                          "STA_DAILY_KEY",  "STA_ACTIVITY1_KEY"};
    for (const char* key : keys) {
        for (const std::string& k : {std::string(key), std::string(key) + "_CANTRESET"}) {
            // A missing key yields NO_DATA, which is not JSON, so the assertion stops the test
            // before the record is read.
            auto record = runtime::json::fromText<Statistics>(store->getString(k, "NO_DATA"));
            ASSERT_TRUE(record) << k;
            // A record with no win starts at this best time, so that the first real win is lower
            // and replaces it.
            EXPECT_EQ(record->bestTime, 1000000.0f) << k;
            EXPECT_TRUE(record->winRateDataList.empty()) << k;
        }
    }
}

TEST_F(StatisticsFixture, EachGameCountsInTheKindsItBelongsTo) {
    struct Case {
        const char* what;
        GameCompleteInfo info;
        std::vector<StatisticType> counted;
    };
    // Board size comes before difficulty: an easy 6x6 game counts in Or_6 and not in Or_Easy. A
    // freshman game counts as ordinary, while a tutorial or a game of activity 2 adds to Total
    // alone.
    const Case cases[] = {
        {"freshman 9x9 hard", Game(PuzzleSource::Freshman, SudokuType::Nine, Difficulty::Hard, true),
         {StatisticType::Total, StatisticType::Ordinary, StatisticType::Or_Hard}},
        {"ordinary 6x6", Game(PuzzleSource::Ordinary, SudokuType::Six, Difficulty::Easy, true),
         {StatisticType::Total, StatisticType::Ordinary, StatisticType::Or_6}},
        {"ordinary 16x16 of any difficulty", Game(PuzzleSource::Ordinary, SudokuType::Sixteen, Difficulty::Hard, false),
         {StatisticType::Total, StatisticType::Ordinary, StatisticType::Or_16}},
        {"tutorial", Game(PuzzleSource::Guide, SudokuType::Nine, Difficulty::Easy, true), {StatisticType::Total}},
        {"daily", Game(PuzzleSource::Daily, SudokuType::Nine, Difficulty::Medium, true),
         {StatisticType::Total, StatisticType::Or_Daily}},
        {"activity 1", Game(PuzzleSource::Activity, SudokuType::Nine, Difficulty::Easy, true),
         {StatisticType::Total, StatisticType::Or_Activity}},
        {"activity 2", Game(PuzzleSource::Activity, SudokuType::Nine, Difficulty::Easy, true, 100, 0, 2),
         {StatisticType::Total}},
    };
    for (const Case& c : cases) {
        // The cases share one pair of managers, so counts pile up and each case is judged by the
        // difference it makes.
        std::map<StatisticType, int> before, beforeLasting;
        for (int t = 0; t <= 9; ++t) {
            before[static_cast<StatisticType>(t)] = Stats().GetStatistic(static_cast<StatisticType>(t)).endgameCount;
            beforeLasting[static_cast<StatisticType>(t)] =
                Lasting().GetStatistic(static_cast<StatisticType>(t)).endgameCount;
        }
        Stats().AddRecord(c.info, c.info.success ? GameResult::Win : GameResult::Lose_Mistake);
        for (int t = 0; t <= 9; ++t) {
            const auto type = static_cast<StatisticType>(t);
            const bool counted = std::find(c.counted.begin(), c.counted.end(), type) != c.counted.end();
            EXPECT_EQ(Stats().GetStatistic(type).endgameCount - before[type], counted ? 1 : 0) << c.what << " " << t;
            EXPECT_EQ(Lasting().GetStatistic(type).endgameCount - beforeLasting[type], counted ? 1 : 0) << c.what;
        }
    }
}

TEST_F(StatisticsFixture, EachStoreRaisesItsOwnEventBeforeWriting) {
    int resettable = 0, lasting = 0;
    std::string storedWhenRaised;
    Stats().OnHardStatisticChanged.add([&](const Statistics& s) {
        ++resettable;
        // The handler receives the manager's own record and not a copy, so its address is the one
        // GetStatistic returns.
        EXPECT_EQ(&s, &Stats().GetStatistic(StatisticType::Or_Hard));
        storedWhenRaised = store->getString("STA_OR_HARD_KEY");
    });
    Lasting().OnHardStatisticChanged.add([&](const Statistics& s) {
        ++lasting;
        EXPECT_EQ(&s, &Lasting().GetStatistic(StatisticType::Or_Hard));
    });
    Stats().AddRecord(Game(PuzzleSource::Freshman, SudokuType::Nine, Difficulty::Hard, true), GameResult::Win);
    EXPECT_EQ(resettable, 1);
    EXPECT_EQ(lasting, 1);
    // The text read inside the handler still had 0 wins and the text read afterwards has 1. A
    // listener must take new values from its argument, not from the store.
    EXPECT_EQ(runtime::json::fromText<Statistics>(storedWhenRaised)->winCount, 0);
    EXPECT_EQ(runtime::json::fromText<Statistics>(store->getString("STA_OR_HARD_KEY"))->winCount, 1);
}

TEST_F(StatisticsFixture, WinsLossesStreaksAndTimes) {
    // AddRecord updates records in place, so these references show each new value without another
    // lookup.
    auto& hard = Stats().GetStatistic(StatisticType::Or_Hard);
    auto& easy = Stats().GetStatistic(StatisticType::Or_Easy);
    Stats().AddRecord(Game(PuzzleSource::Ordinary, SudokuType::Nine, Difficulty::Easy, true, 50), GameResult::Win);
    Stats().AddRecord(Game(PuzzleSource::Ordinary, SudokuType::Nine, Difficulty::Hard, true, 300, 0), GameResult::Win);
    EXPECT_EQ(hard.bestTime, 300.0f);
    EXPECT_EQ(hard.avgTime, 300.0f);
    Stats().AddRecord(Game(PuzzleSource::Ordinary, SudokuType::Nine, Difficulty::Hard, true, 100, 1), GameResult::Win);
    EXPECT_EQ(hard.bestTime, 100.0f);
    // (300 + 100) / 2 = 200: the average is taken over wins.
    EXPECT_EQ(hard.avgTime, 200.0f);
    EXPECT_EQ(hard.perfectGameCount, 1) << "the win with a mistake is not perfect";
    EXPECT_EQ(hard.maxWinStreak, 2);
    // The 999 seconds of a lost game enter neither the best nor the average time. The loss ends
    // the streak of each kind it counts in: Or_Hard, Ordinary and Total.
    Stats().AddRecord(Game(PuzzleSource::Ordinary, SudokuType::Nine, Difficulty::Hard, false, 999), GameResult::Lose_Mistake);
    EXPECT_EQ(hard.winStreak, 0);
    EXPECT_EQ(Stats().GetTotal().winStreak, 0);
    EXPECT_EQ(Stats().GetStatistic(StatisticType::Ordinary).winStreak, 0);
    EXPECT_EQ(easy.winStreak, 1) << "a loss in hard leaves the easy streak";
    EXPECT_EQ(hard.bestTime, 100.0f);
    EXPECT_EQ(hard.avgTime, 200.0f);
    EXPECT_EQ(hard.fail_mistakeCount, 1);
    EXPECT_FLOAT_EQ(hard.winRate, 2.0f / 3.0f);
    Stats().AddRecord(Game(PuzzleSource::Ordinary, SudokuType::Nine, Difficulty::Hard, false), GameResult::Lose_UnComplete);
    EXPECT_EQ(hard.fail_unCompleteCount, 1);
    EXPECT_EQ(Stats().GetBestTime(SudokuType::Nine, Difficulty::Hard), 100.0f);
    EXPECT_EQ(Stats().GetBestTime(SudokuType::Nine, Difficulty::Expert), 1000000.0f);
}

TEST_F(StatisticsFixture, RecentWinRatesCoverTheirDaysAndOldDaysGo) {
    auto& total = Stats().GetTotal();
    // From 20 November to 22 December is 10 + 22 = 32 days, so the second AddRecord drops this
    // entry as it adds its own.
    today = Day(2026, 11, 20);
    Stats().AddRecord(Game(PuzzleSource::Daily, SudokuType::Nine, Difficulty::Easy, true), GameResult::Win);
    today = Day(2026, 12, 22);  // 8 days before the 30th
    Stats().AddRecord(Game(PuzzleSource::Daily, SudokuType::Nine, Difficulty::Easy, true), GameResult::Win);
    EXPECT_EQ(total.winRateDataList.size(), 1u) << "the entry 32 days old is gone";
    today = Day(2026, 12, 23);  // exactly 7 days before
    Stats().AddRecord(Game(PuzzleSource::Daily, SudokuType::Nine, Difficulty::Easy, false), GameResult::Lose_Mistake);
    today = Day(2026, 12, 30);
    Stats().AddRecord(Game(PuzzleSource::Daily, SudokuType::Nine, Difficulty::Easy, true), GameResult::Win);
    Stats().AddRecord(Game(PuzzleSource::Daily, SudokuType::Nine, Difficulty::Easy, true), GameResult::Win);
    ASSERT_EQ(total.winRateDataList.size(), 3u) << "two games of one day share an entry";
    EXPECT_EQ(total.winRateDataList.back().totalGameCount, 2);
    // On the 30th the list holds the 22nd with one win, the 23rd with one loss and the 30th with
    // two wins. The 7 day rate takes the last two, 2 of 3 games; the 30 day rate takes all three,
    // 3 of 4.
    EXPECT_FLOAT_EQ(total.winRate_7, 2.0f / 3.0f) << "the 23rd counts, the 22nd does not";
    EXPECT_FLOAT_EQ(total.winRate_30, 3.0f / 4.0f);
    // Across a year end.
    EXPECT_EQ(Statistics::DaysBetween(Day(2027, 1, 1), Day(2026, 12, 25)), 7);
}

TEST_F(StatisticsFixture, ResettingOneKindLeavesEverythingElse) {
    Stats().AddRecord(Game(PuzzleSource::Ordinary, SudokuType::Nine, Difficulty::Easy, true), GameResult::Win);
    int raised = 0;
    // Added after the win, so raised counts the reset alone. The record is already cleared when
    // the event comes.
    Stats().OnEasyStatisticChanged.add([&](const Statistics& s) {
        ++raised;
        EXPECT_EQ(s.endgameCount, 0);
    });
    Stats().ResetStatistic(StatisticType::Or_Easy);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Stats().GetStatistic(StatisticType::Or_Easy).winCount, 0);
    EXPECT_EQ(Stats().GetStatistic(StatisticType::Or_Easy).bestTime, 1000000.0f);
    // Total and Ordinary keep the win: a reset does not subtract the kind's games from the wider
    // kinds, nor does it touch the lasting store.
    EXPECT_EQ(Stats().GetTotal().winCount, 1);
    EXPECT_EQ(Stats().GetStatistic(StatisticType::Ordinary).winCount, 1);
    EXPECT_EQ(Lasting().GetStatistic(StatisticType::Or_Easy).winCount, 1);
    EXPECT_EQ(runtime::json::fromText<Statistics>(store->getString("STA_OR_EASY_KEY"))->winCount, 0);
}

TEST_F(StatisticsFixture, RecordsSurviveARestartAndUnreadableOnesStartAfresh) {
    Stats().AddRecord(Game(PuzzleSource::Ordinary, SudokuType::Six, Difficulty::Easy, true, 42), GameResult::Win);
    SingletonBase::DestroyAll();
    // Damaged between the two managers, so that nothing running writes over it before the next
    // Init reads it.
    store->setString("STA_DAILY_KEY", "{not a record");
    MgrStatistics::Instance().Init(nullptr);
    EXPECT_EQ(Stats().GetStatistic(StatisticType::Or_6).bestTime, 42.0f);
    EXPECT_EQ(Lasting().GetTotal().winCount, 1);
    EXPECT_EQ(Stats().GetStatistic(StatisticType::Or_Daily).endgameCount, 0);
    // The unreadable text is kept under a second key, and a fresh record takes its place under the
    // first.
    EXPECT_EQ(store->getString("STA_DAILY_KEY_UNREADABLE"), "{not a record");
    EXPECT_TRUE(runtime::json::fromText<Statistics>(store->getString("STA_DAILY_KEY")));
}

TEST_F(StatisticsFixture, LookupsByBoardAndSource) {
    // This overload gives null for a daily game, so a caller has to check the pointer.
    EXPECT_EQ(Stats().GetStatistic(SudokuType::Nine, PuzzleSource::Daily, Difficulty::Easy), nullptr);
    EXPECT_EQ(Stats().GetStatistic(SudokuType::Six, PuzzleSource::Ordinary, Difficulty::Expert),
              &Stats().GetStatistic(StatisticType::Or_6));
    // A board value of 5 falls back to the easy key, even though Hard is asked for.
    EXPECT_EQ(Stats().GetOrdinaryKey(static_cast<SudokuType>(5), Difficulty::Hard), "STA_OR_EASY_KEY");
    EXPECT_EQ(Lasting().GetOrdinaryKey(SudokuType::Nine, Difficulty::Expert), "STA_OR_EXPERT_KEY_CANTRESET");
}

}  // namespace
}  // namespace sudoku
