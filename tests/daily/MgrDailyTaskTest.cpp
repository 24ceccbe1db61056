// The day's four tasks: which tasks a day gets, which wins count toward which task, tools paid
// once per completed task in the order of completion, the records kept across a restart, a new
// local day starting afresh, and a damaged record kept aside.
#include "daily/MgrDailyTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "play/tools/MgrToolCount.h"
#include "runtime/log/Log.h"
#include "runtime/time/Clock.h"
#include "tests/support/StoreFixture.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

// The managers start on the first call of T(), not in the constructor, so a test can first set the
// activity flag, move the clock or plant stored records. The tests then send wins through Win and
// compare the manager's answers with the tool counts read straight from the store.
struct DailyTaskFixture : testsupport::StoreFixture {
    bool activity = false;
    // Change events of the tool counts (a task pays without any).
    int toolEvents = 0;
    DailyTaskFixture() {
        runtime::log::setQuiet(true);
        runtime::Clock::setUtcOffset(std::chrono::minutes(0));
        runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 7, 1, 20, 0, 0));
        // The flag is read at each call, so a test can open or close the activity at any time by
        // setting it.
        MgrDailyTask::ActivityTaskAvailable = [this] { return activity; };
    }
    ~DailyTaskFixture() override {
        SingletonBase::DestroyAll();
        // The hook captures this fixture, so it must not stay set after the fixture is gone.
        MgrDailyTask::ActivityTaskAvailable = nullptr;
        runtime::Clock::useSystemZone();
        runtime::Clock::useSystemTime();
    }
    // Starts both managers once per simulated process. Restart clears the flag, so the next call
    // initialises the new instances and attaches the listeners again.
    MgrDailyTask& T() {
        if (!started) {
            MgrDailyTask::Instance().Init(nullptr);
            MgrToolCount& tools = MgrToolCount::Instance();
            tools.Init(nullptr);  // read before listening: reading announces the counts
            tools.OnTotalHintChanged.add([this](int) { ++toolEvents; });
            tools.OnAutoPencilChanged.add([this](int) { ++toolEvents; });
            started = true;
        }
        return MgrDailyTask::Instance();
    }
    // The tools won so far, as stored (a task's reward is written at once).
    int Hints() const { return store->getInt(MgrToolCount::NORMAL_HINT_COUNT_KEY, MgrToolCount::HINT_UNIVERSAL_DEFAULT_COUNT) - MgrToolCount::HINT_UNIVERSAL_DEFAULT_COUNT; }
    int Autos() const { return store->getInt(MgrToolCount::AUTO_PENCIL_COUNT_KEY, MgrToolCount::DEFAULT_AUTO_PENCIL) - MgrToolCount::DEFAULT_AUTO_PENCIL; }
    // Nothing is initialised here. The new managers read the store at the next T(), so changes
    // made to the store or clock in between are seen by their Init.
    void Restart() {
        SingletonBase::DestroyAll();
        store.reset();
        store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dir.path()));
        started = false;
    }
    void Win(PuzzleSource source, int times = 1) {
        GameCompleteInfo info = GameCompleteInfo::Create(1, SudokuType::Nine, source, Difficulty::Easy, {});
        for (int i = 0; i < times; ++i) T().OnGameComplete(info);
    }
    std::vector<std::pair<int, PuzzleSource>> Tasks() {
        std::vector<std::pair<int, PuzzleSource>> out;
        for (const auto& t : T().TaskList()) out.emplace_back(t.winCount, t.source);
        return out;
    }
    bool started = false;
};

using Wins = std::vector<PuzzleSource>;
constexpr auto D = PuzzleSource::Daily, O = PuzzleSource::Ordinary, F = PuzzleSource::Freshman,
               A = PuzzleSource::Activity, G = PuzzleSource::Guide;

// The list is fixed when the day's tasks are first made and then stored, so the activity flag
// matters only at that moment.
TEST_F(DailyTaskFixture, ADayGetsFourTasksAndTheFourthDependsOnTheActivityForTheWholeDay) {
    activity = true;
    EXPECT_EQ(Tasks(), (std::vector<std::pair<int, PuzzleSource>>{{1, D}, {3, O}, {6, O}, {3, A}}));
    ASSERT_TRUE(store->hasKey(MgrDailyTask::CONTENT_KEY));
    ASSERT_TRUE(store->hasKey(MgrDailyTask::JINDU_KEY));
    activity = false;  // the activity closes: today keeps its list, even after a restart
    Restart();
    EXPECT_EQ(Tasks().back(), (std::pair<int, PuzzleSource>{3, A}));
    Restart();
    // The manager starts in the Tasks() call below, one second into 2 July. It finds yesterday's
    // list, makes a new one, and with the activity closed the fourth task is nine ordinary wins.
    runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 7, 2, 0, 0, 1));
    EXPECT_EQ(Tasks().back(), (std::pair<int, PuzzleSource>{9, O}));
}

// The tool depends on how many tasks are already complete, not on the row: the first completion
// pays a hint and the second an auto pencil. In the second case row 1 completes first and so pays
// the hint. Ordinary wins share one counter, so nine of them complete the rows for 3, 6 and 9, and
// a Freshman win counts as ordinary.
TEST_F(DailyTaskFixture, WinsCountTowardTheirTaskAndPayInTheOrderTasksComplete) {
    struct Case {
        const char* name;
        bool activity;
        Wins wins;
        std::vector<int> complete;
        int hints, autos;
    };
    const std::vector<Case> cases = {
        {"a daily win, then three ordinary", false, {D, O, O, O}, {0, 1}, 1, 1},
        {"three ordinary first pay the first row", false, {O, O, F}, {1}, 1, 0},
        {"guide wins count for nothing", false, {G, G, G, G}, {}, 0, 0},
        {"activity wins only count for the activity task", true, {A, A, A}, {3}, 1, 0},
        {"activity wins without the activity task", false, {A, A, A}, {}, 0, 0},
        {"nine ordinary wins and the daily: all four", false, {O, O, O, O, O, O, O, O, O, D}, {0, 1, 2, 3}, 2, 2},
        {"more wins pay nothing more", false, {D, D, D}, {0}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Clearing comes after Restart and before the first Win, which starts the managers, so
        // each case begins with an empty store and its own activity flag.
        store->deleteAll();
        toolEvents = 0;
        activity = c.activity;
        for (PuzzleSource s : c.wins) Win(s);
        // Rows are listed in table order, not in order of completion: in the case with nine
        // ordinary wins the daily row completes last and still comes first.
        EXPECT_EQ(T().GetCompleteTask(), c.complete);
        EXPECT_FLOAT_EQ(T().GetJinduRate(), 0.25f * static_cast<float>(c.complete.size()));
        EXPECT_EQ(Hints(), c.hints);
        EXPECT_EQ(Autos(), c.autos);
        EXPECT_EQ(toolEvents, 0) << "paid without a change event";
        std::vector<int> show;
        EXPECT_EQ(T().CheckToShow(show), !c.complete.empty());
        EXPECT_EQ(show, c.complete);
        // Marks these rows as shown, so the next CheckToShow finds nothing new.
        T().AddObtainedCount(show);
        show.clear();
        EXPECT_FALSE(T().CheckToShow(show));
    }
}

TEST_F(DailyTaskFixture, ACompletedTaskPaysOnceAcrossARestart) {
    Win(O, 3);
    EXPECT_EQ(Hints(), 1);
    Restart();  // no orderly quit: the counters were written with the win
    EXPECT_EQ(T().dailyTaskSaveData()->curNormal, 3);
    std::vector<int> show;
    EXPECT_FALSE(T().CheckToShow(show)) << "a completion never shown before the restart counts as shown";
    // Five ordinary wins now: past 3, which has already paid, and short of 6. The next win reaches
    // 6 and pays the auto pencil as the second completion.
    Win(O, 2);
    EXPECT_EQ(Hints(), 1);
    EXPECT_EQ(Autos(), 0);
    Win(O);
    EXPECT_EQ(Autos(), 1);
}

TEST_F(DailyTaskFixture, MidnightRenewsTheTasksAndCountersOnTheFirstWinAfterIt) {
    Win(O, 3);
    // 20:00 UTC is already tomorrow five hours east; no page is on top, so the day waits.
    runtime::Clock::setUtcOffset(std::chrono::hours(5));
    AppEvents::CrossDay.raise();
    EXPECT_TRUE(T().NeedToUpdateData());
    // The renewal happens before the win is counted, so the counter reads 1 rather than 4, and the
    // win belongs to the new day.
    Win(O);
    EXPECT_EQ(T().dailyTaskSaveData()->curNormal, 1);
    EXPECT_EQ(T().dailyTaskSaveData()->myDateTime.d, 2);
    EXPECT_FALSE(T().NeedToUpdateData());
    // The home page applies a waiting change too.
    runtime::Clock::setUtcOffset(std::chrono::hours(29));
    AppEvents::CrossDay.raise();
    AppEvents::OnEnterHomePage.raise();
    EXPECT_FALSE(T().NeedToUpdateData());
    EXPECT_EQ(T().dailyTaskSaveData()->curNormal, 0);
}

// Both records are planted before the manager starts. Each unreadable text is copied to its key
// with _DAMAGED added, and fresh data takes its place.
TEST_F(DailyTaskFixture, ADamagedRecordIsKeptAsideAndTheDayStartsAfresh) {
    store->setString(MgrDailyTask::JINDU_KEY, "{not json");
    store->setString(MgrDailyTask::CONTENT_KEY, "[1,2");
    EXPECT_EQ(Tasks().size(), 4u);
    EXPECT_EQ(T().dailyTaskSaveData()->curNormal, 0);
    EXPECT_EQ(store->getString(std::string(MgrDailyTask::JINDU_KEY) + "_DAMAGED"), "{not json");
    EXPECT_EQ(store->getString(std::string(MgrDailyTask::CONTENT_KEY) + "_DAMAGED"), "[1,2");
    Win(O);
    // A count of 1 after this restart shows that the new record replaced the damaged one under the
    // original key.
    Restart();
    EXPECT_EQ(T().dailyTaskSaveData()->curNormal, 1);
}

// The valid rows are 0 to 3, so 4 is the first one past the end.
TEST_F(DailyTaskFixture, RewardRowsOutsideTheTableAreZero) {
    for (int row : {-1, 4, 100}) {
        EXPECT_EQ(MgrDailyTask::GetRewardHint(row), 0) << row;
        EXPECT_EQ(MgrDailyTask::GetRewardAutoPencil(row), 0) << row;
    }
}

}  // namespace
}  // namespace sudoku
