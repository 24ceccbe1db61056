// The free reward-tool offer: the two-hour cool-down across restarts, the new day, the games
// that never get it, and which tools the offer gives.
#include <gtest/gtest.h>

#include "tests/shell/ShellFixture.h"

namespace sudoku::shelltest {
namespace {

// Tests the offer manager without a running game: the hooks answer from the fixture's members and
// the harness sets the clock. The game hook reads the member afresh on each call, so a test can
// change source, type or difficulty between two questions. The manager is a singleton, so the
// shell state is reset before and after each test, and restart() puts the hooks back after its own
// reset.
struct Offer : ::testing::Test {
    testsupport::Harness h;
    runtime::KeyValueStore store{runtime::KeyValueStore::fileIn(h.persistentDir())};
    RewardToolOffer::GameView game;
    int queued = 0;
    Offer() {
        ResetShellState();
        h.setLocalTime(2026, 6, 15, 9, 0, 0);
        RewardToolOffer::currentGame = [this] { return std::optional<RewardToolOffer::GameView>(game); };
        RewardToolOffer::rewardedVideoReady = [] { return true; };
        // Stands in for the pop-up queue: it checks the priority and counts, and opens nothing.
        RewardToolOffer::queuePopup = [this](int priority) {
            EXPECT_EQ(priority, 2);
            ++queued;
        };
        // Comes last, so the manager starts with the clock and the hooks already in place.
        RewardToolOffer::Instance().Init(nullptr);
    }
    ~Offer() override { ResetShellState(); }
    RewardToolOffer& offer() { return RewardToolOffer::Instance(); }
    // The app closed and opened again: saved, then a new manager reads the record.
    void restart() {
        // Raised while the old manager still exists, so that it can write its record; after the
        // reset only the stored record is left for the new one to read.
        AppEvents::GameQuit.raise();
        ResetShellState();
        RewardToolOffer::currentGame = [this] { return std::optional<RewardToolOffer::GameView>(game); };
        RewardToolOffer::rewardedVideoReady = [] { return true; };
        RewardToolOffer::Instance().Init(nullptr);
    }
};

TEST_F(Offer, CoolDownOfTwoHoursCountsTimeAwayAndANewDayResetsIt) {
    ASSERT_TRUE(offer().CanOffer());
    offer().MarkOffered();
    h.advanceClock(std::chrono::minutes(60));
    EXPECT_FALSE(offer().CanOffer());
    restart();
    h.advanceClock(std::chrono::minutes(59));
    EXPECT_FALSE(offer().CanOffer());  // 1 h 59 min
    h.advanceClock(std::chrono::minutes(1));
    // The limit itself counts as over: 60 + 59 + 1 makes exactly 120 minutes, and the offer is
    // allowed.
    EXPECT_TRUE(offer().CanOffer());
    offer().MarkOffered();
    // Next calendar day: count and cool-down reset at once.
    h.setLocalTime(2026, 6, 16, 0, 0, 5);
    EXPECT_TRUE(offer().CanOffer());
    // Two offers were made the day before, so 0 shows that the count was started anew.
    EXPECT_EQ(offer().TodayShowedTimes(), 0);
}

TEST_F(Offer, AClockSetBackCountsNothing) {
    offer().MarkOffered();
    h.setLocalTime(2026, 6, 15, 8, 0, 0);
    EXPECT_FALSE(offer().CanOffer());
    // An hour backwards neither shortens nor lengthens the wait: the full two hours, 7200 s,
    // remain.
    EXPECT_FLOAT_EQ(offer().ToNextShowTime(), 7200.0f);
}

TEST_F(Offer, GuidedAndFreshmanGamesAndMissingVideosGetNoOffer) {
    for (PuzzleSource s : {PuzzleSource::Guide, PuzzleSource::Freshman}) {
        game.source = s;
        EXPECT_FALSE(offer().CanOffer());
    }
    game.source = PuzzleSource::Daily;
    RewardToolOffer::rewardedVideoReady = [] { return false; };
    offer().TryOffer();
    EXPECT_EQ(queued, 0);
    RewardToolOffer::rewardedVideoReady = [] { return true; };
    // The refused try above started no cool-down, so the same game gets its offer as soon as a
    // video is ready.
    offer().TryOffer();
    EXPECT_EQ(queued, 1);
}

TEST_F(Offer, FirstOfferIsHintsThenHardNineByNineGamesGetPencilNotes) {
    struct Case {
        int shownBefore;
        SudokuType type;
        Difficulty diff;
        RewardType kind;
        int count;
    };
    const Case cases[] = {
        {0, SudokuType::Nine, Difficulty::Expert, RewardType::Hint, 3},
        {1, SudokuType::Nine, Difficulty::Expert, RewardType::AutoPencil, 2},
        {2, SudokuType::Nine, Difficulty::Hard, RewardType::AutoPencil, 2},
        {2, SudokuType::Nine, Difficulty::Easy, RewardType::Hint, 3},
        {2, SudokuType::Sixteen, Difficulty::Expert, RewardType::Hint, 3},
    };
    for (const Case& c : cases) {
        // Sets the count directly; MarkOffered() below then adds one. The first row is therefore
        // judged as offer 1 and gets hints, the second as offer 2 and gets pencil notes.
        offer().TodayShowedTimes(c.shownBefore);
        game.type = c.type;
        game.difficulty = c.diff;
        offer().MarkOffered();
        // Starts from values that no row expects, so a call that leaves them untouched fails.
        RewardType kind = RewardType::Gold;
        int count = 0;
        offer().GetOfferReward(kind, count);
        EXPECT_EQ(kind, c.kind) << c.shownBefore;
        EXPECT_EQ(count, c.count) << c.shownBefore;
    }
}

TEST_F(Offer, TheRecordIsTheNamedJsonAndADamagedOneStartsAfresh) {
    offer().MarkOffered();
    AppEvents::GameExit.raise();
    const std::string text = store.getString(RewardToolOffer::REWARD_PLAY_DATA);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // beginning of the record and leaves the rest open.
    EXPECT_EQ(text.rfind(R"({"TodayShowedTimes":1,"Yesterday":{"y":2026,"mo":6,"d":15,)", 0), 0u) << text;
    store.setString(RewardToolOffer::REWARD_PLAY_DATA, "{broken");
    ResetShellState();
    RewardToolOffer::Instance().Init(nullptr);
    // The lost record held a count of 1, so 0 means that the damaged text was dropped and not
    // partly read.
    EXPECT_EQ(RewardToolOffer::Instance().TodayShowedTimes(), 0);
}

}  // namespace
}  // namespace sudoku::shelltest
