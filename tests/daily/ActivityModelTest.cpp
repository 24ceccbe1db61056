// Activities over a set clock: the state moving from up-coming through open to ended, across a
// restart and with the clock set back; the count-down texts; puzzle results uncovering pictures
// and unlocking groups; the two save slots; the gallery; the configuration store's safe names.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "daily/ActiPuzzleRes.h"
#include "daily/FileStore.h"
#include "daily/MgrActiConf.h"
#include "daily/MgrPicLoader.h"
#include "daily/MgrActiSave.h"
#include "daily/MgrActivity.h"
#include "daily/MgrLocalActiJson.h"
#include "daily/PopQueue.h"
#include "runtime/io/DataPaths.h"
#include "runtime/log/Log.h"
#include "runtime/time/Clock.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/StoreFixture.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

using runtime::Clock;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The text has the shape the manager's own records have: fmt turns the doubled braces into single
// ones, and the id ends the address, so picture "a" of activity 8 is fetched from an address
// containing "/8/a", which later tests search for. All four pictures start at version 1 and
// `getArr` marks them as not held. An empty name becomes "Acti" plus the id.
std::string Record(int id, const std::string& start, const std::string& end, const std::string& sort = "Seasons",
                   const std::string& name = "") {
    return fmt::format(
        R"({{"url":"https://pics.example/{0}/","bundles":[{{"id":{0},"startTime":"{1}","endTime":"{2}","activity_name":"{3}","activity_type":"{4}","images":[{{"image":"a","version":1}},{{"image":"b","version":1}},{{"image":"c","version":1}},{{"image":"d","version":1}}]}}],"getArr":[false,false,false,false]}})",
        id, start, end, name.empty() ? fmt::format("Acti{}", id) : name, sort);
}

// The parse result is dereferenced without a test, so the text must be a well-formed record. Tests
// of damaged records put their text into the store instead and let the configuration store read
// it.
ActiPuzzleJson Parse(const std::string& text) { return *runtime::json::fromText<ActiPuzzleJson>(text); }

// Base for the tests that need a running activity manager. It stands at noon on 30 December 2026,
// inside activity 1 (20 December to 5 January), with activity 2 following on 10 January, so there
// are five days in between that no activity covers. Tests move the clock and then tick the manager
// or restart it.
struct ActivityFixture : testsupport::StoreFixture {
    std::vector<std::pair<ActivityLinks::Notice, int>> notices;
    std::vector<ActiState> states;

    // Read by the member initialiser, which runs before the constructor body points the data
    // folder at the test's own directory. Moved into the body below that call, it would remember
    // the test directory and the destructor would restore the wrong folder.
    std::filesystem::path savedPersistentFolder = runtime::DataPaths::current().persistentFolder();
    // Everything the manager consults is put in place first, and `Start` comes last, because
    // `Init` already picks an activity from the clock, the built-in table and the store.
    ActivityFixture() {
        runtime::log::setQuiet(true);
        // Adopted activities fetch their pictures into the data folder: a fresh one.
        runtime::DataPaths::current().setPersistentFolder(dir.path());
        // With a zero offset the local times written in the records mean the same instant on every
        // machine, whatever its own time zone.
        Clock::setUtcOffset(minutes(0));
        Clock::setTestTime(Clock::fromLocal(2026, 12, 30, 12, 0, 0));
        // The built-in table is static and keeps the first record it gets for an id, so records
        // left by another test would win over the two loaded here unless it is emptied first.
        MgrLocalActiJson::Reset();
        MgrLocalActiJson::Load("[" + Record(1, "2026-12-20 0:0:0", "2027-1-5 0:0:0") + "," +
                               Record(2, "2027-1-10 0:0:0", "2027-1-20 0:0:0") + "]");
        // The home page counts as visible and idle by default. With `HomeTabOnTop` answering
        // false, an activity whose start time has come stays up-coming, which the state test uses.
        ActivityLinks::HomeTabOnTop = [] { return true; };
        ActivityLinks::HomeIdle = [] { return true; };
        // No configuration host unless a test sets one up.
        ActivityLinks::RequestLinks = [](bool) {};
        // Notices are collected as pairs of kind and activity id in place of opening pop-ups, so a
        // test can check their order and that none came twice.
        ActivityLinks::ShowNotice = [this](ActivityLinks::Notice n, int id) { notices.emplace_back(n, id); };
        Start();
    }
    // The singletons go while the store of the base class and the lists in this fixture still
    // exist, since the manager's handlers write into them. The links and the built-in table are
    // cleared after that, and the clock goes back to system time so that no later test inherits
    // the set date.
    ~ActivityFixture() override {
        runtime::DataPaths::current().setPersistentFolder(savedPersistentFolder);
        SingletonBase::DestroyAll();
        ActivityLinks::Reset();
        MgrLocalActiJson::Reset();
        Clock::useSystemTime();
        Clock::useSystemZone();
    }
    // The handler is added before `Init` so that a state change made during `Init` is recorded as
    // well. `Restart` comes through here again because the old manager took its handlers with it.
    void Start() {
        MgrActivity::Instance().OnActiStateChanged.add([this](ActiState s) { states.push_back(s); });
        MgrActivity::Instance().Init(nullptr);
    }
    // Imitates closing and opening the program. Pending changes are written out, the singletons
    // are dropped, and the old store is released before a new one opens the same file, so whatever
    // survives must have come through that file or the data folder. The clock, the links, the
    // built-in table and the collected notices stay as they were.
    void Restart() {
        store->commitFrame();
        SingletonBase::DestroyAll();
        store.reset();
        store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dir.path()));
        Start();
    }
    // The home page's queue runs the notices one after another.
    void RunNotices() {
        // The queue moves on only when ticked. The state test, the one caller, expects at most one
        // new notice per run, so five ticks leave room for a surplus notice to show up and fail
        // the count.
        PopQueue::Instance().StartRun();
        for (int i = 0; i < 5; ++i) PopQueue::Instance().Tick();
    }
    // Looked up at every use and not kept in a member, because `Restart` destroys the singletons
    // and a stored reference would then point at a dead object.
    MgrActivity& A() { return MgrActivity::Instance(); }
    MgrActiSave& S() { return MgrActiSave::Instance(); }
    // Finishes a group through the same call a won puzzle makes, so the events, the saving and the
    // gallery entry follow from it. The group belongs to whichever activity's round is current.
    // Winning a finished group again adds nothing, which the gallery test relies on.
    void WinGroup(int group) {
        for (int i = MgrActiSave::GroupStart(group); i < MgrActiSave::GroupStart(group) + MgrActiSave::PUZZLE_COUNT_ARR[group]; ++i)
            S().SetPuzzleState(i, DailyGameState::Complete);
    }
};

// One walk along the whole time line, each step building on the one before: 1 open, 1 over and 2
// up-coming, 2 held back by a game, 2 open, 2 over. `notices` is never cleared, so its size also
// proves that no earlier notice came back.
TEST_F(ActivityFixture, StateFollowsTheClockThroughStartAndEndAndAcrossARestart) {
    EXPECT_EQ(A().Acti1State(), ActiState::Open);
    EXPECT_EQ(A().ActiID(), 1);
    RunNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], std::make_pair(ActivityLinks::Notice::Start, 1));

    // Activity 1 ends: activity 2 is adopted as up-coming, and the over notice of 1 is due.
    Clock::setTestTime(Clock::fromLocal(2027, 1, 6, 0, 0, 0));
    // The state follows the clock and not the time handed to the tick: a tick of 0.1 seconds is
    // enough to take in a jump of a week.
    A().FixedTick(0.1);
    EXPECT_EQ(A().Acti1State(), ActiState::UpComing);
    EXPECT_EQ(A().ActiID(), 2);
    RunNotices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1], std::make_pair(ActivityLinks::Notice::Over, 1));

    // A restart before the start keeps it up-coming, with no notice again.
    Restart();
    EXPECT_EQ(A().Acti1State(), ActiState::UpComing);
    EXPECT_EQ(A().ActiID(), 2);
    RunNotices();
    // `notices` lives in the fixture and outlasts the restart, so a count still at 2 means that
    // the over notice of activity 1 was remembered as shown.
    EXPECT_EQ(notices.size(), 2u);

    // Its start time comes while a game is on top: nothing changes until the home tab is back.
    Clock::setTestTime(Clock::fromLocal(2027, 1, 10, 0, 0, 1));
    ActivityLinks::HomeTabOnTop = [] { return false; };
    A().FixedTick(0.1);
    EXPECT_EQ(A().Acti1State(), ActiState::UpComing);
    ActivityLinks::HomeTabOnTop = [] { return true; };
    A().FixedTick(0.1);
    EXPECT_EQ(A().Acti1State(), ActiState::Open);
    RunNotices();
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[2], std::make_pair(ActivityLinks::Notice::Start, 2));

    // After its end nothing applies; the over notice comes once.
    Clock::setTestTime(Clock::fromLocal(2027, 1, 21, 0, 0, 0));
    // Activity 2 ended on 20 January at midnight and the table holds no later one, so nothing is
    // left to adopt and the state becomes closed instead of up-coming.
    A().FixedTick(0.1);
    EXPECT_EQ(A().Acti1State(), ActiState::Close);
    RunNotices();
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices[3], std::make_pair(ActivityLinks::Notice::Over, 2));
    Restart();
    RunNotices();
    EXPECT_EQ(A().Acti1State(), ActiState::Close);
    EXPECT_EQ(notices.size(), 4u);
}

// 10 December lies before the start of activity 1, so the state must go backwards from open to
// up-coming. The round belongs to the activity's id and not to its state, so the finished puzzle
// is still there: 16 puzzles in group 0 less one leaves 15.
TEST_F(ActivityFixture, ClockSetBackBeforeTheStartShowsTheActivityUpComingWithItsProgressKept) {
    S().SetPuzzleState(0, DailyGameState::Complete);
    Clock::setTestTime(Clock::fromLocal(2026, 12, 10, 0, 0, 0));
    Restart();
    EXPECT_EQ(A().Acti1State(), ActiState::UpComing);
    EXPECT_EQ(A().ActiID(), 1);
    EXPECT_EQ(S().GetState(0), DailyGameState::Complete);
    EXPECT_EQ(S().GetRestCount(0), 15);
    Clock::setTestTime(Clock::fromLocal(2026, 12, 30, 12, 0, 0));
    A().FixedTick(0.1);
    EXPECT_EQ(A().Acti1State(), ActiState::Open);
}

TEST_F(ActivityFixture, NoActivityCoveringNowAsksForLinksAndAdoptsAnArrivingRecord) {
    int asked = 0;
    // Counts only the requests made with `atRefresh` set; any other request leaves the number
    // alone.
    ActivityLinks::RequestLinks = [&](bool atRefresh) { asked += atRefresh ? 1 : 0; };
    Clock::setTestTime(Clock::fromLocal(2027, 3, 1, 0, 0, 0));
    A().Refresh();
    EXPECT_EQ(A().Acti1State(), ActiState::Close);
    EXPECT_EQ(asked, 1);
    // The state is read straight after this call with no tick between, so with `true` the record
    // has to be adopted inside the call. Activity 7 runs from 28 February to 10 March and so
    // covers the set date of 1 March.
    A().OnRecordArrived(Parse(Record(7, "2027-2-28 0:0:0", "2027-3-10 0:0:0")), true);
    EXPECT_EQ(A().Acti1State(), ActiState::Open);
    EXPECT_EQ(A().ActiID(), 7);
}

// The unit pair depends on the size of the span. Below a minute it is minutes and seconds, up to
// and including a full day hours and minutes, beyond that days and hours. So 86400 seconds read
// "24h 0m", while 25 hours and 10 minutes read "1d 1h" with the minutes dropped. A negative span
// is shown as zero.
TEST(ActivityCountDown, FormatsSpans) {
    const struct {
        long long secs;
        const char* text;
    } cases[] = {{-5, "0m 0s"},   {0, "0m 0s"},        {59, "0m 59s"},      {60, "0h 1m"},
                 {1800, "0h 30m"}, {86400, "24h 0m"}, {36 * 3600, "1d 12h"}, {25 * 3600 + 600, "1d 1h"}};
    for (const auto& c : cases) EXPECT_EQ(MgrActivity::FormatTimeSpan(seconds(c.secs)), c.text) << c.secs;
}

TEST(ActivityCountDown, WaitsUntilTheShownTextChangesButNoLongerThanAMinute) {
    using std::chrono::seconds;
    // The spans sit on and around the points where the text changes. From 61 seconds the text
    // stays "0h 1m" at 60 and changes at 59, so the wait is 2. Five days and 17 seconds give 18,
    // since "5d 0h" still holds at exactly five days. At 93599 seconds the text holds for an hour,
    // so the wait is cut to 60.
    for (long long total : {0LL, 1LL, 59LL, 60LL, 61LL, 119LL, 120LL, 1800LL, 1859LL, 86399LL, 86400LL, 86401LL,
                            86460LL, 90000LL, 93599LL, 36 * 3600LL, 5 * 86400LL + 17LL}) {
        const long long wait = MgrActivity::SecondsUntilTextChanges(seconds(total));
        // A wait of at least one second keeps the count-down from waking without pause when the
        // span has run out, and the upper limit keeps it in step with a clock that was moved.
        ASSERT_GE(wait, 1) << total;
        ASSERT_LE(wait, 60) << total;
        const std::string shown = MgrActivity::FormatTimeSpan(seconds(total));
        // Every second before the end of the wait must still show the same text; otherwise the
        // count-down would sleep through a change.
        for (long long k = 1; k < wait; ++k)
            EXPECT_EQ(MgrActivity::FormatTimeSpan(seconds(total - k)), shown) << total << " after " << k;
        // Either the text changes right at the end of the wait, or the wait was cut to a minute.
        if (wait < 60 && total > 0) {
            // A zero span is left out because later spans are negative and also read "0m 0s", so
            // no change could be seen. A full 60 proves nothing either way, as the wait may have
            // been cut.
            EXPECT_NE(MgrActivity::FormatTimeSpan(seconds(total - wait)), shown) << total;
        }
    }
}

TEST_F(ActivityFixture, CountDownUpdatesOnlyTheLastCallersText) {
    std::string page, tile;
    Clock::setTestTime(Clock::fromLocal(2027, 1, 4, 23, 30, 0));
    // Activity 1 ends at midnight, 30 minutes after the set time. The second call takes the
    // count-down over from the first, and its text is filled in during the call, before the engine
    // has stepped.
    A().StartCountDown([&](const std::string& t) { page = t; }, nullptr, nullptr);
    A().StartCountDown([&](const std::string& t) { tile = t; }, nullptr, nullptr);
    EXPECT_EQ(tile, "0h 30m");
    const std::string pageBefore = page;
    Clock::advance(minutes(10));
    // At exactly 30 minutes the text is due to change after one second, and these steps make 1.6
    // seconds of engine time. The shown value comes from the clock, which moved ten minutes, so it
    // drops to 20 minutes and not by the stepped time.
    for (int i = 0; i < 4; ++i) engine.step(0.4);
    EXPECT_EQ(tile, "0h 20m");
    EXPECT_EQ(page, pageBefore);
}

TEST_F(ActivityFixture, FreshRoundLayoutAndGroupsUnlockInOrder) {
    // One row for each group, one column for each difficulty. The rows add up to 16, 36 and 64,
    // the same numbers the store string below holds as puzzles left. The order of difficulties
    // within a group is left open; only their counts are checked.
    const int expectedDiff[3][4] = {{10, 6, 0, 0}, {18, 16, 2, 0}, {32, 24, 8, 0}};
    for (int g = 0; g < 3; ++g) {
        int counts[5] = {0, 0, 0, 0, 0};
        for (int i = MgrActiSave::GroupStart(g); i < MgrActiSave::GroupStart(g) + MgrActiSave::PUZZLE_COUNT_ARR[g]; ++i) {
            ++counts[static_cast<int>(S().GetDiff(i))];
            EXPECT_EQ(S().GetState(i), DailyGameState::UnStart);
            EXPECT_EQ(S().GetGroupID(i), g);
        }
        // The difficulty values of the puzzles run from 1 to 4, hence the shift by one against the
        // table's columns.
        for (int d = 0; d < 4; ++d) EXPECT_EQ(counts[d + 1], expectedDiff[g][d]) << g << "/" << d;
    }
    EXPECT_EQ(store->getString("ACTI1_COMPLETE_KEY0"), "16|36|64");

    // Three separate events write into one list, so the test sees the order between them and not
    // just that each was raised.
    std::vector<std::string> order;
    S().OnRestPuzzleChanged.add([&](int g, int rest, int done) { order.push_back(fmt::format("rest {} {} {}", g, rest, done)); });
    S().OnCompleted.add([&](int g, int id) { order.push_back(fmt::format("done {} {}", g, id)); });
    S().OnObtainSprite.add([&](const ActiSpriteSaveJson& e) { order.push_back(fmt::format("pic {}", e.spriteID)); });
    EXPECT_FALSE(S().IsGroupUnlocked(1));
    for (int i = 0; i < 15; ++i) S().SetPuzzleState(i, DailyGameState::Complete);
    // A second win of a finished puzzle counts nothing.
    S().SetPuzzleState(3, DailyGameState::Complete_UnComplete_Normal);
    EXPECT_EQ(S().GetRestCount(0), 1);
    EXPECT_FALSE(S().IsGroupUnlocked(1));
    // Dropped here so that the comparison below sees only what the sixteenth win raises.
    order.clear();
    S().SetPuzzleState(15, DailyGameState::Complete);
    // The counter reports first (group 0, none left, 16 done), then the finished group with its
    // activity id, then the obtained picture. The picture numbers start at 1, so group 0 uncovers
    // picture 1. A listener to the later events can rely on the counts being up to date.
    EXPECT_EQ(order, (std::vector<std::string>{"rest 0 0 16", "done 0 1", "pic 1"}));
    EXPECT_TRUE(S().IsGroupUnlocked(1));
    EXPECT_FALSE(S().IsGroupUnlocked(2));
    EXPECT_EQ(S().GetObtainedCount(), 1);
}

TEST_F(ActivityFixture, AWinIsSavedAtOnceAndSurvivesARestart) {
    S().SetPuzzleState(20, DailyGameState::UnComplete_Fail);
    S().SetPuzzleState(5, DailyGameState::Complete);
    // Must be asked before `Restart`, which writes pending changes itself and would hide a win
    // that had not been saved.
    EXPECT_FALSE(store->hasPendingChanges());
    // The layout of difficulties is compared as text before and after the restart: a round that is
    // read back must keep its layout and not be dealt anew.
    const std::string diffs = store->getString("ACTI1_DIFF_KEY0");
    Restart();
    EXPECT_EQ(S().GetState(5), DailyGameState::Complete);
    EXPECT_EQ(S().GetState(20), DailyGameState::UnComplete_Fail);
    EXPECT_EQ(S().GetRestCount(0), 15);
    EXPECT_EQ(store->getString("ACTI1_DIFF_KEY0"), diffs);
}

TEST_F(ActivityFixture, FinishedPictureEntersTheGalleryOnceWithItsDate) {
    // The gallery entry takes its date from the clock at the moment of the win, so the time is set
    // before the group is finished.
    Clock::setTestTime(Clock::fromLocal(2027, 1, 2, 9, 15, 0));
    WinGroup(0);
    WinGroup(0);
    Restart();
    ASSERT_EQ(S().GetObtainedCount(), 1);
    const ActiSpriteSaveJson& e = S().GetObtainedList()[0];
    EXPECT_EQ(e.actiID, 1);
    EXPECT_EQ(e.spriteID, 1);
    EXPECT_EQ((std::vector<int>{e.obtainTime.y, e.obtainTime.mo, e.obtainTime.d, e.obtainTime.h, e.obtainTime.mi}),
              (std::vector<int>{2027, 1, 2, 9, 15}));
}

// Rounds are saved under keys ending in a slot number, 0 or 1, and `Slots` maps an activity id to
// its slot. Activity 1 holds slot 0 and activity 2 gets slot 1, so a win in one must leave the
// other's string untouched.
TEST_F(ActivityFixture, TwoSlotsKeepTheirRoundsApartAndAThirdActivityTakesTheOldestSlot) {
    S().SetPuzzleState(0, DailyGameState::Complete);
    EXPECT_EQ(S().GetCurSaveSlot(), 0);
    Clock::setTestTime(Clock::fromLocal(2027, 1, 12, 0, 0, 0));
    A().FixedTick(0.1);
    ASSERT_EQ(A().ActiID(), 2);
    EXPECT_EQ(S().GetCurSaveSlot(), 1);
    EXPECT_EQ(S().GetState(0), DailyGameState::UnStart);
    S().SetPuzzleState(1, DailyGameState::Complete);
    // The state string has one character per puzzle: '3' for a finished one and '0' for one not
    // started. Puzzle 0 was won in activity 1 and puzzle 1 in activity 2, so a mix-up of slots
    // would show in one of these characters.
    EXPECT_EQ(store->getString("ACTI1_SAVESTATE_KEY0")[0], '3');
    EXPECT_EQ(store->getString("ACTI1_SAVESTATE_KEY0")[1], '0');
    EXPECT_EQ(store->getString("ACTI1_SAVESTATE_KEY1")[1], '3');

    // A third activity: the store's newest two are 2 and 3, so 1 gives up its slot 0.
    A().OnRecordArrived(Parse(Record(3, "2027-1-21 0:0:0", "2027-2-1 0:0:0")), false);
    Clock::setTestTime(Clock::fromLocal(2027, 1, 22, 0, 0, 0));
    A().FixedTick(0.1);
    ASSERT_EQ(A().ActiID(), 3);
    EXPECT_EQ(S().GetCurSaveSlot(), 0);
    EXPECT_EQ(S().GetState(0), DailyGameState::UnStart);
    EXPECT_EQ(S().Slots().count(1), 0u);
    // The activity that keeps its slot must not be moved, or its saved round would be read from
    // the wrong keys.
    EXPECT_EQ(S().Slots().at(2), 1);
}

TEST_F(ActivityFixture, GalleryListsCategoriesInOrderWithOthersLastAndRowsOfThree) {
    // The records arrive as B, Others, A, so the expected order cannot come from the order of
    // arrival. Their times lie in the past, and activity 1 has no picture yet, which is why its
    // own category is absent from the list.
    A().OnRecordArrived(Parse(Record(11, "2026-1-1 0:0:0", "2026-1-2 0:0:0", "B")), false);
    A().OnRecordArrived(Parse(Record(12, "2026-1-3 0:0:0", "2026-1-4 0:0:0", "Others")), false);
    A().OnRecordArrived(Parse(Record(13, "2026-1-5 0:0:0", "2026-1-6 0:0:0", "A")), false);
    for (int id : {11, 12, 13}) {
        // Wins count for the current round, so each activity is made current before its groups are
        // finished. Activity 13 wins three groups and fills a row; the other two win one group and
        // give a row with a single picture.
        S().StartNewRound(id);
        for (int g = 0; g < (id == 13 ? 3 : 1); ++g) WinGroup(g);
    }
    std::vector<std::string> texts;
    for (const auto& item : S().BuildGalleryItems()) texts.push_back(item.DebugText());
    EXPECT_EQ(texts, (std::vector<std::string>{"type:ActiSort  A",
                                               "type:ActiSpriteRow  actiID 13  spriteID1 actiID 13  spriteID2 actiID 13  spriteID3 ",
                                               "type:ActiSort  B", "type:ActiSpriteRow  actiID 11  spriteID1 ",
                                               "type:ActiSort  Others", "type:ActiSpriteRow  actiID 12  spriteID1 "}));
}

TEST_F(ActivityFixture, CorruptRoundStringsGiveAFreshRoundAndKeepObtainedPictures) {
    WinGroup(0);
    // The text is too short for a round and holds a character that is no state. Reading it must
    // end in a new round with all 16 puzzles of the first group left, while the obtained pictures
    // do not depend on this string.
    store->setString("ACTI1_SAVESTATE_KEY0", "33x");
    Restart();
    EXPECT_EQ(A().ActiID(), 1);
    EXPECT_EQ(S().GetRestCount(0), 16);
    EXPECT_EQ(S().GetObtainedCount(), 1);
}

// A time needs three date parts and three clock parts with a space between them: too few, too
// many, a letter, month 13 or an empty text gives no value. A refusal must also be logged and a
// success must not be.
TEST(ActivityRecord, ParsesTimesWithAndWithoutLeadingZeros) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{"2023-5-1 0:0:0", true},   {"2023-05-01 00:00:00", true}, {"2023-5-1", false},
                 {"2023-5 0:0:0", false},   {"2023-5-1 0:0:0:0", false},   {"a-5-1 0:0:0", false},
                 {"2023-13-1 0:0:0", false}, {"", false}};
    for (const auto& c : cases) {
        testsupport::ErrorLog errors;
        EXPECT_EQ(ActiPuzzleJson::ParseTime(c.text).has_value(), c.ok) << c.text;
        EXPECT_EQ(errors.contains("error time format"), !c.ok) << c.text;
    }
    // The parts are all different numbers, so two swapped fields would be noticed.
    const auto t = *ActiPuzzleJson::ParseTime("2023-5-1 7:8:9");
    EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second}), (std::vector<int>{2023, 5, 1, 7, 8, 9}));
}

// The file name is the activity's name followed by the picture's number, here "Lights2". The name
// arrives in a record from outside, so one that climbs out of the folder or starts at the root
// gets no path at all, and callers must test the result before using it.
TEST_F(ActivityFixture, PictureFileNamesStayInTheActivityFolder) {
    auto good = Parse(Record(5, "2027-1-1 0:0:0", "2027-1-2 0:0:0", "S", "Lights"));
    auto path = MgrActiConf::Instance().GetSpriteFilePath(good, 2);
    ASSERT_TRUE(path.has_value());
    EXPECT_NE(path->find("Acti1"), std::string::npos);
    EXPECT_EQ(path->substr(path->size() - 7), "Lights2");
    for (const char* name : {"../x", "../../etc/passwd", "/abs"}) {
        auto bad = Parse(Record(5, "2027-1-1 0:0:0", "2027-1-2 0:0:0", "S", name));
        EXPECT_FALSE(MgrActiConf::Instance().GetSpriteFilePath(bad, 1).has_value()) << name;
    }
}

// Loading the prepared activities: an id listed twice is read once; a damaged record falls back
// to the built-in one of the same id, which then replaces the damaged text; without one the id
// is skipped and its text stays. A record sent again keeps its place in the list.
TEST_F(ActivityFixture, DamagedPreparedRecordsFallBackToTheBuiltInOneAndAReplacedRecordKeepsItsPlace) {
    const std::string good = Record(12, "2027-1-1 0:0:0", "2027-1-8 0:0:0");
    store->setString("PREPARED_ACTIID_KEY", "1|12|15|12");
    store->setString("PREPARED_ACTIJSON_KEY1", "{broken");
    store->setString("PREPARED_ACTIJSON_KEY12", good);
    store->setString("PREPARED_ACTIJSON_KEY15", "{\"url\":");
    MgrActiConf& conf = MgrActiConf::Instance();
    {
        testsupport::ErrorLog errors;
        conf.InitStore();
        EXPECT_TRUE(errors.contains("prepared activity 15"));
        // The space after the 1 matters: without it the message about activity 15 would match as
        // well.
        EXPECT_TRUE(errors.contains("prepared activity 1 "));
    }
    EXPECT_TRUE(conf.Contains(1)) << "the built-in record";
    EXPECT_TRUE(conf.Contains(12));
    EXPECT_FALSE(conf.Contains(15));
    ASSERT_TRUE(runtime::json::fromText<ActiPuzzleJson>(store->getString("PREPARED_ACTIJSON_KEY1")));
    EXPECT_EQ(store->getString("PREPARED_ACTIJSON_KEY15"), "{\"url\":");
    // By start time: 1 (20 Dec), 12 (1 Jan), then the built-in 2 (10 Jan) as the next to come.
    EXPECT_EQ(conf.LastTwoIds(), (std::vector<int>{12, 2}));
    // 12 sent again with an earlier start stays where it is.
    ASSERT_TRUE(conf.AddOrReplace(Parse(Record(12, "2026-1-1 0:0:0", "2027-1-8 0:0:0"))));
    // Sorted by start time, 12 would now come before 1 and the last two would be 1 and 2. Still
    // getting 12 and 2 shows that a replaced record is written over in place.
    EXPECT_EQ(conf.LastTwoIds(), (std::vector<int>{12, 2}));
    // A search from the back limited to position 0 is a test for the beginning of the text. What
    // follows "1|12|2" in the list is left open.
    EXPECT_EQ(store->getString("PREPARED_ACTIID_KEY").rfind("1|12|2", 0), 0u) << store->getString("PREPARED_ACTIID_KEY");
    testsupport::ErrorLog errors;
    EXPECT_FALSE(conf.GetJson(77));
    EXPECT_TRUE(errors.contains("GetJson: 77"));
}

// The id is listed in the store but has no record under its key, so the start looks for the old
// file, which lies in a folder named after the id, and copies it into the store. Activity 1 also
// covers the set date, yet 17 must be the one chosen.
TEST_F(ActivityFixture, ARecordKeptOnlyAsAnOlderVersionsFileIsReadOnceAndKeptUnderItsKey) {
    ASSERT_TRUE(FileStore::WriteText(MgrActiConf::GetLegacyJsonPath(17), Record(17, "2026-12-28 0:0:0", "2027-1-8 0:0:0")));
    EXPECT_EQ(MgrActiConf::GetLegacyJsonPath(17), (dir.path() / "Acti1" / "17" / "17.json").string());
    store->setString("PREPARED_ACTIID_KEY", "17");
    Restart();
    EXPECT_TRUE(MgrActiConf::Instance().Contains(17));
    EXPECT_EQ(A().ActiID(), 17) << "the player starts in the activity of the older version";
    ASSERT_TRUE(store->hasKey("PREPARED_ACTIJSON_KEY17"));
    ASSERT_TRUE(runtime::json::fromText<ActiPuzzleJson>(store->getString("PREPARED_ACTIJSON_KEY17")));
    // The file is not needed again.
    std::filesystem::remove(MgrActiConf::GetLegacyJsonPath(17));
    Restart();
    EXPECT_EQ(A().ActiID(), 17);
}

TEST_F(ActivityFixture, AMissingOlderVersionsFileIsReadOnceAndTheIdSkipped) {
    store->setString("PREPARED_ACTIID_KEY", "18");
    Restart();
    EXPECT_FALSE(MgrActiConf::Instance().Contains(18));
    // `FileStore::ReadText` answers a missing file with the text "no exist" and the path, and that
    // text is what gets stored. It is no record, so the id stays out, but the key now exists.
    EXPECT_EQ(store->getString("PREPARED_ACTIJSON_KEY18").rfind("no exist", 0), 0u) << "kept so the file is read only once";
}

TEST_F(ActivityFixture, BuiltInTableKeepsTheFirstRecordOfAnId) {
    // The fixture has already loaded its two records, so the table is emptied to make the count of
    // one meaningful. The two records of id 9 differ only in their category, which tells them
    // apart below.
    MgrLocalActiJson::Reset();
    MgrLocalActiJson::Load("[" + Record(9, "2027-1-1 0:0:0", "2027-1-2 0:0:0", "First") + "," +
                           Record(9, "2027-1-1 0:0:0", "2027-1-2 0:0:0", "Second") + "]");
    ASSERT_EQ(MgrLocalActiJson::LocaljsonDic().size(), 1u);
    EXPECT_EQ(MgrLocalActiJson::LocaljsonDic().at(9).actiSort(), "First");
    EXPECT_TRUE(MgrLocalActiJson::LoadingTxtEnd());
}

}  // namespace
}  // namespace sudoku

namespace sudoku {
namespace {

// A configuration host of the test's own: each exchange is answered from a table of replies.
struct RequesterFixture : ActivityFixture {
    std::vector<std::string> sent;
    // Used up from the front, one for each exchange. Once the list is empty, every further
    // exchange fails, so an empty list stands for a dead network.
    std::vector<std::pair<bool, std::string>> replies;
    int retries = 0;
    RequesterFixture() {
        // The base fixture put an empty function here to keep the network quiet. With none set,
        // the manager turns to its own requester, whose transport is replaced below.
        ActivityLinks::RequestLinks = nullptr;
        // Counts the retry and goes on at once instead of waiting, so all attempts are over by the
        // time the request call returns.
        MgrActivityConfigRequester::beforeRetry = [this](std::function<void()> next) {
            ++retries;
            next();
        };
        // Answers before it returns, which lets the tests check results directly after a call
        // without stepping the engine. A failed reply carries status 0 and a good one 200.
        MgrActivityConfigRequester::transport = [this](bool post, const std::string& url, const std::string&,
                                                       MgrActivityConfigRequester::Done done) {
            sent.push_back((post ? "POST " : "GET ") + url);
            auto reply = replies.empty() ? std::make_pair(false, std::string()) : replies.front();
            if (!replies.empty()) replies.erase(replies.begin());
            done(reply.first, HttpResult{reply.first ? 200 : 0, reply.second});
        };
    }
    ~RequesterFixture() override {
        // The transport is static and holds a pointer to this fixture, so it is cleared before the
        // fixture's members go.
        MgrActivityConfigRequester::transport = nullptr;
        MgrActivityConfigRequester::beforeRetry = nullptr;
    }
};

// A reply that arrives but is no list counts as a failed attempt: "oops" and the empty text use up
// two, and the third brings the links, so three are sent. An empty list is a valid answer and ends
// the request. Exactly one of the two callbacks runs, once, and no request stays open.
TEST_F(RequesterFixture, FiveFailedAttemptsEndInOneFailure) {
    const struct {
        const char* name;
        std::vector<std::pair<bool, std::string>> replies;
        int sends;
        bool linksOk;
    } cases[] = {
        {"network down", {}, 5, false},
        {"not json then list", {{true, "oops"}, {true, ""}, {true, R"(["https://h/a"])"}}, 3, true},
        {"empty list is a success", {{true, "[]"}}, 1, true},
    };
    for (const auto& c : cases) {
        sent.clear();
        replies = c.replies;
        int fails = 0, oks = 0;
        MgrActivity::Instance().Requester().RequestConfLinksAutoRetry([&](std::vector<std::string>) { ++oks; },
                                                                      [&](const HttpResult&) { ++fails; });
        EXPECT_EQ(static_cast<int>(sent.size()), c.sends) << c.name;
        EXPECT_EQ(oks, c.linksOk ? 1 : 0) << c.name;
        EXPECT_EQ(fails, c.linksOk ? 0 : 1) << c.name;
        EXPECT_EQ(MgrActivity::Instance().Requester().requestCount(), 0) << c.name;
    }
    EXPECT_NE(sent.front().find("POST"), std::string::npos);
    EXPECT_NE(sent.front().find("/activityconfnew"), std::string::npos);
}

TEST_F(RequesterFixture, OnlyWebLinksAreFetchedAndArrivingRecordsAreAdopted) {
    // Links come from the host's reply, so the scheme is checked before anything is sent: the
    // transport sees nothing and the failure callback still runs once, so a caller waiting for an
    // answer is not left hanging.
    for (const char* link : {"file:///etc/passwd", "ftp://h/x", "javascript:alert(1)"}) {
        sent.clear();
        int fails = 0;
        MgrActivity::Instance().Requester().RequestActiConfJsonAndRetry(link, [](ActiPuzzleJson) {},
                                                                        [&](const HttpResult&) { ++fails; });
        EXPECT_TRUE(sent.empty()) << link;
        EXPECT_EQ(fails, 1) << link;
    }
    // Nothing covers now: the links are asked for, and the first record is adopted as soon as
    // its pictures are here (they answer at once).
    std::vector<std::string> pictures;
    MgrPicLoader::fetch = [&](const std::string& url, std::function<void(double)>,
                              std::function<void(bool, MgrPicLoader::Bytes)> done) {
        pictures.push_back(url);
        static const std::string svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#3c3"/></svg>)";
        done(true, MgrPicLoader::Bytes(svg.begin(), svg.end()));
    };
    // The replaced fetch function holds a reference to the local list `pictures`. This guard is
    // declared after the list and so destroyed before it, clearing the function on whichever way
    // the test is left.
    struct FetchReset {
        ~FetchReset() { MgrPicLoader::fetch = nullptr; }
    } fetchReset;
    Clock::setTestTime(Clock::fromLocal(2027, 3, 1, 0, 0, 0));
    sent.clear();
    replies = {{true, R"(["https://h/7","file:///x","https://h/9"])"},
               {true, Record(7, "2027-2-28 0:0:0", "2027-3-10 0:0:0")}};
    MgrActivity::Instance().Refresh();
    // Of the three links, the second has a scheme that is refused, and the third is not asked for
    // because activity 7 covers the present date and has already been adopted.
    EXPECT_EQ(sent, (std::vector<std::string>{"POST /activityconfnew", "GET https://h/7"}));
    EXPECT_EQ(MgrActivity::Instance().Acti1State(), ActiState::Open);
    EXPECT_EQ(MgrActivity::Instance().ActiID(), 7);
    EXPECT_EQ(pictures.size(), 4u);
}

}  // namespace
}  // namespace sudoku

namespace sudoku {
namespace {

// Pictures from a server of the test's own: progress, retries, the file and its safe name.
struct PictureFixture : ActivityFixture {
    // The next so many fetches answer with failure, whichever picture they are for. A picture is
    // given up after five attempts, so the value 5 makes exactly one picture fail when the fetches
    // run one after another.
    int failuresLeft = 0;
    // Replies that arrive but hold no picture.
    bool broken = false;
    // Answers held back until the test releases them (a download on its way).
    bool hold = false;
    std::vector<std::function<void()>> held;
    std::vector<std::string> fetched;
    std::vector<double> progress;
    // The base constructor has run by now, so this is already the test's own folder. The folder
    // from before the test is put back by the base destructor, which runs after this one.
    std::filesystem::path savedPersistent = runtime::DataPaths::current().persistentFolder();
    PictureFixture() {
        runtime::DataPaths::current().setPersistentFolder(dir.path());
        MgrPicLoader::beforeRetry = [](std::function<void()> next) { next(); };
        MgrPicLoader::fetch = [this](const std::string& url, std::function<void(double)> onProgress,
                                     std::function<void(bool, MgrPicLoader::Bytes)> done) {
            // Noted before the failure check, so failed attempts are counted along with successful
            // ones.
            fetched.push_back(url);
            if (failuresLeft > 0) {
                --failuresLeft;
                done(false, {});
                return;
            }
            // `broken` is copied at the time of the request, so an answer held back keeps the
            // content it was asked with even if the test changes the flag before releasing it.
            auto answer = [onProgress, done, bad = broken] {
                if (onProgress) onProgress(0.5);
                if (onProgress) onProgress(1.0);
                static const std::string svg =
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#c33"/></svg>)";
                // Handed over with success set, like a gateway's error page: the transfer worked
                // and only the content shows that it is no picture.
                static const std::string page = "<html><body>502 Bad Gateway</body></html>";
                const std::string& body = bad ? page : svg;
                done(true, MgrPicLoader::Bytes(body.begin(), body.end()));
            };
            if (hold) held.push_back(answer);
            else answer();
        };
    }
    ~PictureFixture() override {
        runtime::DataPaths::current().setPersistentFolder(savedPersistent);
        MgrPicLoader::fetch = nullptr;
        MgrPicLoader::beforeRetry = nullptr;
    }
};

// Two failures and a success make three fetches, five failures use up the attempts, and a name
// that leaves the folder is refused before the first fetch. In each case the callback runs once,
// with the final result and not for the single attempts.
TEST_F(PictureFixture, PicturesDownloadWithProgressAndRetriesAndRefuseNamesLeavingTheirFolder) {
    const struct {
        const char* name;
        int failures;
        bool saved;
        int fetches;
    } cases[] = {{"Lights", 0, true, 1}, {"Lights", 2, true, 3}, {"Lights", 5, false, 5}, {"../x", 0, false, 0}};
    for (const auto& c : cases) {
        fetched.clear();
        progress.clear();
        failuresLeft = c.failures;
        auto record = Parse(Record(5, "2027-1-1 0:0:0", "2027-1-2 0:0:0", "S", c.name));
        // Replaces the record of the case before, so the picture is marked as missing again and a
        // later `HasImage` speaks for this case alone.
        MgrActiConf::Instance().AddOrReplace(record);
        int done = 0;
        bool saved = false;
        MgrPicLoader::DownloadAndSave(record, 2, [&](bool ok) { ++done, saved = ok; },
                                      [&](double p) { progress.push_back(p); });
        EXPECT_EQ(done, 1) << c.name << c.failures;
        EXPECT_EQ(saved, c.saved) << c.name << c.failures;
        EXPECT_EQ(static_cast<int>(fetched.size()), c.fetches) << c.name << c.failures;
        if (c.saved) {
            // Failed attempts report no progress here, so the list holds only the two steps of the
            // attempt that succeeded.
            EXPECT_EQ(progress, (std::vector<double>{0.5, 1.0}));
            const auto path = *MgrActiConf::Instance().GetSpriteFilePath(record, 2);
            EXPECT_EQ(FileStore::ReadText(path).rfind("<svg", 0), 0u);
            EXPECT_EQ(path.rfind(dir.path().string(), 0), 0u) << "under the player's data folder";
            EXPECT_TRUE(MgrActiConf::Instance().GetJson(5)->HasImage(2));
            // Removed so that the next case does not find the file of this one.
            std::filesystem::remove(path);
        }
    }
    EXPECT_EQ(FileStore::ReadText("/no/such/file"), "no exist/no/such/file");
}

// The built-in activities carry pictures shipped in the data folder: every one of them is read
// from there (no web fetch) and kept in the player's data folder like a downloaded one, and a
// shipped address that climbs out of the data folder or names no file is refused.
TEST_F(PictureFixture, BuiltInActivitiesTakeTheirPicturesFromTheShippedDataFolder) {
    const auto table = FileStore::ReadBytes((runtime::DataPaths::current().dataFolder() / "Configs/Local/acti1.json").string());
    ASSERT_TRUE(table);
    MgrLocalActiJson::Reset();
    MgrLocalActiJson::Load(std::string(table->begin(), table->end()));
    ASSERT_EQ(MgrLocalActiJson::LocaljsonDic().size(), 11u);
    for (const auto& [id, record] : MgrLocalActiJson::LocaljsonDic()) {
        MgrActiConf::Instance().AddOrReplace(record);
        ASSERT_EQ(record.ImageCount(), 4) << id;
        for (int i = 0; i < record.ImageCount(); ++i) {
            bool saved = false;
            MgrPicLoader::DownloadAndSave(record, i, [&](bool ok) { saved = ok; });
            EXPECT_TRUE(saved) << id << " picture " << i;
            const std::string text = FileStore::ReadText(*MgrActiConf::Instance().GetSpriteFilePath(record, i));
            EXPECT_EQ(text.rfind("<svg", 0), 0u) << id << " picture " << i;
            EXPECT_TRUE(MgrActiConf::Instance().GetJson(id)->HasImage(i));
        }
    }
    EXPECT_TRUE(fetched.empty()) << "shipped pictures never go to the network";
    // Four ways to be refused: climbing out of the data folder, a file that does not exist, an
    // absolute path, and an unknown scheme. The failure callback has already run when `Download`
    // returns, and bytes must not be delivered.
    for (const char* url : {"data:../Configs/Local/acti1.json", "data:Acti/1001/none.svg", "data:/etc/passwd", "builtin://acti/x"}) {
        bool failed = false;
        MgrPicLoader::Download(url, [](MgrPicLoader::Bytes) { FAIL() << "refused address delivered bytes"; },
                               [&] { failed = true; });
        EXPECT_TRUE(failed) << url;
    }
}

TEST_F(PictureFixture, APictureIsFetchedOnceForEveryoneWaitingThenReadFromItsFileOrFromMemory) {
    auto record = Parse(Record(7, "2027-1-1 0:0:0", "2027-2-1 0:0:0", "S", "Lamps"));
    ASSERT_TRUE(MgrActiConf::Instance().AddOrReplace(record));
    fetched.clear();
    hold = true;
    std::vector<TexturePtr> answers;
    int calls = 0;
    // The first call starts the download and the second finds it open in `textureRequestDic` and
    // joins it. The same texture goes to both callers, and the entry is removed once they are
    // answered.
    for (int k = 0; k < 2; ++k)
        MgrActiConf::Instance().LoadSpriteAsyncById(7, 2, [&](TexturePtr t) { ++calls, answers.push_back(t); });
    EXPECT_EQ(fetched.size(), 1u) << "two callers share one download";
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(held.size(), 1u);
    held[0]();
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_TRUE(ActiPuzzleRes::textureRequestDic().empty());
    const auto path = MgrActiConf::Instance().GetSpriteFilePath(record, 2);
    ASSERT_TRUE(path && FileStore::Exists(*path)) << "written after it was handed over";
    EXPECT_TRUE(MgrActiConf::Instance().GetJson(7)->HasImage(2));

    // From memory now, and after a fresh start from the file: never fetched again.
    TexturePtr again;
    MgrActiConf::Instance().LoadSpriteAsyncById(7, 2, [&](TexturePtr t) { again = t; });
    EXPECT_EQ(again, answers[0]);
    // Reading the store again drops the textures held in memory, so the next request has to build
    // a new one from the file. That it is another object, while the number of fetches stays at 1,
    // tells the two sources apart.
    MgrActiConf::Instance().InitStore();
    TexturePtr fromFile;
    MgrActiConf::Instance().LoadSpriteAsyncById(7, 2, [&](TexturePtr t) { fromFile = t; });
    ASSERT_TRUE(fromFile);
    EXPECT_NE(fromFile, answers[0]);
    EXPECT_EQ(fetched.size(), 1u);

    // Outside the four pictures, and a picture that can be had nowhere, answer none at once.
    testsupport::ErrorLog errors;
    bool answered = false;
    // The valid picture numbers are 0 to 3. A caller asking for another one is still answered,
    // with no texture, so that it does not wait for ever.
    MgrActiConf::Instance().LoadSpriteAsyncById(7, 4, [&](TexturePtr t) {
        answered = true;
        EXPECT_FALSE(t);
    });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(errors.contains("LoadSpriteAsync id: 7  spriteID: 4"));
    hold = false;
    failuresLeft = 5;
    answered = false;
    MgrActiConf::Instance().LoadSpriteAsyncById(7, 3, [&](TexturePtr t) {
        answered = true;
        EXPECT_FALSE(t);
    });
    EXPECT_TRUE(answered);
    // A failed request has to be taken out of the table as well, or later callers would join a
    // download that never answers.
    EXPECT_TRUE(ActiPuzzleRes::textureRequestDic().empty());
}

TEST_F(PictureFixture, AnAdoptedActivityFetchesOnlyThePicturesItDoesNotHaveYet) {
    auto record = Parse(Record(8, "2027-1-1 0:0:0", "2027-2-1 0:0:0", "S", "Kites"));
    ASSERT_TRUE(MgrActiConf::Instance().AddOrReplace(record));
    fetched.clear();
    failuresLeft = 5;  // the first picture fails all its attempts
    const int before = MgrActivity::Instance().PictureDownloads();
    MgrActivity::Instance().DownloadMissingSprites(*MgrActiConf::Instance().GetJson(8));
    // The first picture uses up all five failures, and the other three then arrive at the first
    // attempt, which makes eight. One picture failing does not stop the rest.
    EXPECT_EQ(fetched.size(), 5u + 3u);
    EXPECT_EQ(MgrActivity::Instance().PictureDownloads(), before) << "every one answered";
    auto stored = MgrActiConf::Instance().GetJson(8);
    EXPECT_FALSE(stored->HasImage(0));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(stored->HasImage(i)) << i;
    fetched.clear();
    MgrActivity::Instance().DownloadMissingSprites(*stored);
    ASSERT_EQ(fetched.size(), 1u) << "only the missing one again";
    // Picture 0 has the file name "a", so this address shows that the one fetched again is the one
    // that failed.
    EXPECT_NE(fetched[0].find("/8/a"), std::string::npos) << fetched[0];
    EXPECT_TRUE(MgrActiConf::Instance().GetJson(8)->HasImage(0));
}

// The configuration host sends a known activity again: its stored record stays (name, times
// and the pictures it holds), only the picture versions are taken, and only a picture whose
// version changed is fetched again.
TEST_F(PictureFixture, AKnownActivityArrivingAgainKeepsItsRecordAndFetchesOnlyChangedPictures) {
    // The picture versions decide what is fetched. Version 1 again brings no fetch; picture c at
    // version 2 brings one; the same version 2 once more brings none, because the stored record
    // has taken the new number over.
    auto record = Parse(Record(8, "2027-1-1 0:0:0", "2027-2-1 0:0:0", "S", "Kites"));
    A().OnRecordArrived(record, false);
    A().DownloadMissingSprites(*MgrActiConf::Instance().GetJson(8));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(MgrActiConf::Instance().GetJson(8)->HasImage(i)) << i;
    struct Case {
        const char* what;
        int changedImage;  // -1: none
        std::size_t fetches;
    } cases[] = {{"the same record", -1, 0u}, {"picture c changed", 2, 1u}, {"the same again", -1, 0u}};
    int version = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server's copy: other times and name, all pictures marked missing.
        auto remote = Parse(Record(8, "2027-1-5 0:0:0", "2027-3-1 0:0:0", "S", "Renamed"));
        // The version is kept from one case to the next, so the last case sends the same 2 as the
        // one before it.
        if (c.changedImage >= 0) ++version;
        remote.SetImageVersion(2, version);
        fetched.clear();
        A().OnRecordArrived(remote, false);
        // Stops the test on a wrong count, since the next check reads the first entry.
        ASSERT_EQ(fetched.size(), c.fetches);
        if (c.fetches) {
            EXPECT_NE(fetched[0].find("/8/c"), std::string::npos) << fetched[0];
        }
        auto stored = MgrActiConf::Instance().GetJson(8);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->actiName(), "Kites");
        EXPECT_EQ(stored->StartTime(), record.StartTime());
        EXPECT_EQ(stored->GetImageVersion(2), version);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(stored->HasImage(i)) << i;
    }
}

// A reply that is no picture is not written and the picture stays missing; the next start
// fetches it again and keeps it once a real picture comes.
TEST_F(PictureFixture, ADownloadThatIsNoPictureIsNotSavedAndIsFetchedAgain) {
    auto record = Parse(Record(9, "2027-1-1 0:0:0", "2027-2-1 0:0:0", "S", "Boats"));
    ASSERT_TRUE(MgrActiConf::Instance().AddOrReplace(record));
    const auto path = MgrActiConf::Instance().GetSpriteFilePath(record, 1);
    ASSERT_TRUE(path);
    broken = true;
    // All four replies hold the error page. Neither the files nor the marks in the record may
    // appear, because a mark without a picture would keep it from being fetched again.
    A().DownloadMissingSprites(*MgrActiConf::Instance().GetJson(9));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(MgrActiConf::Instance().GetJson(9)->HasImage(i)) << i;
    EXPECT_FALSE(std::filesystem::exists(*path));
    broken = false;
    // Cleared so that the four counted below are those of the second round alone.
    fetched.clear();
    A().DownloadMissingSprites(*MgrActiConf::Instance().GetJson(9));
    EXPECT_EQ(fetched.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(MgrActiConf::Instance().GetJson(9)->HasImage(i)) << i;
    EXPECT_TRUE(std::filesystem::exists(*path));
}

// A stored record that still misses a picture needs a download even with the same versions.
// A configuration host that sends one link whose record is a new activity covering now.
struct NewActivityFixture : PictureFixture {
    std::vector<std::pair<bool, std::string>> replies;
    NewActivityFixture() {
        ActivityLinks::RequestLinks = nullptr;
        MgrActivityConfigRequester::beforeRetry = [](std::function<void()> next) { next(); };
        MgrActivityConfigRequester::transport = [this](bool, const std::string&, const std::string&,
                                                       MgrActivityConfigRequester::Done done) {
            auto reply = replies.empty() ? std::make_pair(false, std::string()) : replies.front();
            if (!replies.empty()) replies.erase(replies.begin());
            done(reply.first, HttpResult{reply.first ? 200 : 0, reply.second});
        };
        // The built-in activities are over: nothing covers now, so the links are asked for.
        Clock::setTestTime(Clock::fromLocal(2027, 3, 1, 0, 0, 0));
        // Used in this order: the list of links first, then the record behind its one link. Any
        // later exchange fails.
        replies = {{true, R"(["https://h/7"])"}, {true, Record(7, "2027-2-28 0:0:0", "2027-3-10 0:0:0", "S", "Kites")}};
        hold = true;
        fetched.clear();
    }
    ~NewActivityFixture() override {
        MgrActivityConfigRequester::transport = nullptr;
        MgrActivityConfigRequester::beforeRetry = nullptr;
    }
    // The first `n` answers are taken off the list before they run, and they run from a copy,
    // because an answer may start a new download that is added to `held`. `n` must not be larger
    // than the number held.
    void ReleaseHeld(std::size_t n) {
        auto answers = held;
        held.erase(held.begin(), held.begin() + static_cast<long>(n));
        for (std::size_t k = 0; k < n; ++k) answers[k]();
    }
};

// The record waits outside the store until its last picture is there. Three of four answers change
// nothing; the fourth stores the record and opens the activity within the same call. The number of
// open downloads is compared with its value at the start, so it must return to it.
TEST_F(NewActivityFixture, ANewActivityIsStoredAndStartedOnlyOnceAllFourPicturesHaveArrived) {
    const int before = A().PictureDownloads();
    A().Refresh();
    EXPECT_EQ(A().PictureDownloads(), before + 4);
    ASSERT_EQ(fetched.size(), 4u) << "all four pictures are asked for on arrival";
    EXPECT_NE(fetched[0].find("/7/a"), std::string::npos) << fetched[0];
    EXPECT_FALSE(MgrActiConf::Instance().Contains(7)) << "not stored before its pictures";
    EXPECT_EQ(A().Acti1State(), ActiState::Close);
    ReleaseHeld(3);
    EXPECT_FALSE(MgrActiConf::Instance().Contains(7)) << "one picture still on its way";
    EXPECT_EQ(A().Acti1State(), ActiState::Close);
    ReleaseHeld(1);
    ASSERT_TRUE(MgrActiConf::Instance().Contains(7));
    EXPECT_EQ(A().Acti1State(), ActiState::Open);
    EXPECT_EQ(A().ActiID(), 7);
    EXPECT_EQ(A().PictureDownloads(), before);
    auto stored = MgrActiConf::Instance().GetJson(7);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(stored->HasImage(i)) << i;
        EXPECT_TRUE(FileStore::Exists(*MgrActiConf::Instance().GetSpriteFilePath(*stored, i))) << i;
    }
    // Across a restart the activity runs from its files, fetching nothing.
    hold = false;
    // With holding switched off, a download after the restart would be answered at once and the
    // activity would look right all the same. The cleared list is what reveals it.
    fetched.clear();
    Restart();
    EXPECT_EQ(A().ActiID(), 7);
    EXPECT_TRUE(fetched.empty());
}

// The other three pictures arrive, yet the activity is dropped as a whole: one picture that is
// given up keeps the record out of the store. The count of open downloads still returns to where
// it was.
TEST_F(NewActivityFixture, ANewActivityWithAPictureThatCannotBeHadIsNotStored) {
    hold = false;
    failuresLeft = 5;  // every attempt at the first picture fails
    const int before = A().PictureDownloads();
    testsupport::ErrorLog errors;
    A().Refresh();
    EXPECT_TRUE(errors.contains("activity 7 picture 0 not fetched"));
    EXPECT_FALSE(MgrActiConf::Instance().Contains(7));
    EXPECT_EQ(A().Acti1State(), ActiState::Close);
    EXPECT_EQ(A().PictureDownloads(), before);
}

TEST_F(NewActivityFixture, PicturesArrivingAfterTheManagerIsGoneStoreNothing) {
    A().Refresh();
    ASSERT_EQ(held.size(), 4u);
    SingletonBase::DestroyAll();
    ReleaseHeld(4);
    // Checked before the next line, which creates a new configuration store. The late answers must
    // notice that the manager is gone and not bring it back by asking for its instance.
    EXPECT_FALSE(MgrActivity::Exists());
    EXPECT_FALSE(MgrActiConf::Instance().Contains(7));
}

// The function both answers and changes `stored`: it takes over the remote versions and marks a
// picture whose version differs as missing. Then any missing picture means a download is needed.
// In the last case b goes from version 1 to 3, so its mark changes from true to false and the
// answer is true.
TEST(ActivityRecords, NeedDownloadTakesChangedVersionsAndReportsMissingPictures) {
    struct Case {
        const char* what;
        std::vector<bool> present;
        int remoteVersionOfB;
        bool need;
        std::vector<bool> presentAfter;
    } cases[] = {
        {"all present, same versions", {true, true, true, true}, 1, false, {true, true, true, true}},
        {"one missing", {true, false, true, true}, 1, true, {true, false, true, true}},
        {"b changed", {true, true, true, true}, 3, true, {true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stored = Parse(Record(5, "2027-1-1 0:0:0", "2027-2-1 0:0:0"));
        // Sets the marks directly, since a freshly built record has all four pictures missing. The
        // remote copy keeps them missing, and in the first case this must not count.
        stored.getArr = c.present;
        auto remote = Parse(Record(5, "2027-1-1 0:0:0", "2027-2-1 0:0:0"));
        remote.SetImageVersion(1, c.remoteVersionOfB);
        EXPECT_EQ(MgrActivity::NeedDownload(stored, remote), c.need);
        EXPECT_EQ(stored.getArr, c.presentAfter);
        EXPECT_EQ(stored.GetImageVersion(1), c.remoteVersionOfB);
    }
}

}  // namespace
}  // namespace sudoku
