/*
 * Pins down how ActionQueue orders, starts, polls and drops its steps, and when each kind of step
 * runs its actions. The steps write to a Recorder's log when they begin and when they finish, so
 * the log shows the order of events. StartQueue calls BeforeStart and makes the first poll itself;
 * after that each PollQueue call plays one frame, and the test flips the steps' finish flags in
 * between. The last test drives the step classes without a queue.
 */
#include "play/result/ActionQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sudoku {
namespace {

// The result page's queue drops the interstitial when a rating prompt is queued too.
class TestResultQueue : public ActionQueue<ResultActionKey> {
public:
    // Lets a test tell a start that really went through from one that was ignored.
    int beforeStartRuns = 0;

protected:
    void BeforeStart() override {
        ++beforeStartRuns;
        // Both must be queued for the interstitial to go. This runs before the first step is
        // picked, so the removed step never begins.
        if (HasStep(ResultActionKey::Rate) && HasStep(ResultActionKey::ShowInterstitialAD))
            RemoveStep(ResultActionKey::ShowInterstitialAD);
    }
};

struct Recorder {
    std::vector<std::string> log;
    // A step that finishes once `done` is set by its work.
    std::shared_ptr<OnceActionStep> step(const std::string& name, bool* done) {
        auto s = std::make_shared<OnceActionStep>();
        // The step keeps pointers to this recorder and to the flag, so both must live until the
        // last poll. The flag is flipped by the test, not by the step's own work.
        s->Setup([this, name] { log.push_back(name); }, [done] { return *done; }, [this, name] { log.push_back(name + " done"); });
        return s;
    }
};

TEST(ActionQueue, EqualPriorityKeepsTheFirstStepAndAHigherOneReplacesIt) {
    // Only a strictly higher priority replaces: 0 then 2 gives the second step, while 0 then 0 and
    // 2 then 0 keep the first.
    struct Case {
        int first, second;
        std::string expected;
    } cases[] = {{0, 0, "first"}, {0, 2, "second"}, {2, 0, "first"}};
    for (const Case& c : cases) {
        TestResultQueue queue;
        Recorder r;
        bool done = false;
        queue.AddStep(ResultActionKey::AddCoin, r.step("first", &done), c.first);
        queue.AddStep(ResultActionKey::AddCoin, r.step("second", &done), c.second);
        // Both steps share one key, and a key holds a single step.
        EXPECT_EQ(queue.StepCount(), 1);
        queue.StartQueue();
        ASSERT_FALSE(r.log.empty());
        EXPECT_EQ(r.log.front(), c.expected) << c.first << " then " << c.second;
    }
}

TEST(ActionQueue, StepsRunInKeyOrderOneAtATimeAndFinishedOnesPassInOneFrame) {
    TestResultQueue queue;
    Recorder r;
    bool coinDone = false, taskDone = false, rateDone = false;
    // Added out of key order on purpose: the log must start with coin although rate came first.
    queue.AddStep(ResultActionKey::Rate, r.step("rate", &rateDone), 0);
    queue.AddStep(ResultActionKey::AddCoin, r.step("coin", &coinDone), 0);
    queue.AddStep(ResultActionKey::DailyTask, r.step("task", &taskDone), 0);
    queue.StartQueue();
    EXPECT_EQ(r.log, (std::vector<std::string>{"coin"}));
    queue.PollQueue();
    queue.PollQueue();  // a once-step does not run its action again
    EXPECT_EQ(r.log, (std::vector<std::string>{"coin"}));
    coinDone = taskDone = true;
    // Coin finishes; task is found finished before it ever began; rate begins, all in one frame.
    queue.PollQueue();
    EXPECT_EQ(r.log, (std::vector<std::string>{"coin", "coin done", "task done", "rate"}));
    EXPECT_TRUE(queue.IsStarted());
    rateDone = true;
    queue.PollQueue();
    // The poll that finishes the last step also stops the queue; no extra frame is needed.
    EXPECT_FALSE(queue.IsStarted());
    EXPECT_EQ(r.log.back(), "rate done");
}

TEST(ActionQueue, RateDropsTheInterstitialButAnInterstitialAloneRunsFirst) {
    {
        TestResultQueue queue;
        Recorder r;
        // The flag stays false, so the first step to begin holds the queue and the log names that
        // step alone.
        bool never = false;
        queue.AddStep(ResultActionKey::ShowInterstitialAD, r.step("ad", &never), 0);
        queue.AddStep(ResultActionKey::Rate, r.step("rate", &never), 0);
        queue.StartQueue();
        EXPECT_EQ(r.log, (std::vector<std::string>{"rate"}));
        // The running rate step no longer counts as queued, and the interstitial has been removed.
        EXPECT_EQ(queue.StepCount(), 0);
    }
    {
        TestResultQueue queue;
        Recorder r;
        bool never = false;
        queue.AddStep(ResultActionKey::AddCoin, r.step("coin", &never), 0);
        queue.AddStep(ResultActionKey::ShowInterstitialAD, r.step("ad", &never), 0);
        queue.StartQueue();
        // The interstitial was added after the coin step yet runs first, because its key comes
        // earlier.
        EXPECT_EQ(r.log, (std::vector<std::string>{"ad"}));
    }
}

TEST(ActionQueue, EdgeCasesOfStartingAndResetting) {
    TestResultQueue queue;
    queue.StartQueue();
    EXPECT_FALSE(queue.IsStarted()) << "an empty queue stops at once";

    Recorder r;
    bool already = true, never = false;
    queue.AddStep(ResultActionKey::AddCoin, r.step("instant", &already), 0);
    queue.AddStep(ResultActionKey::Rate, r.step("slow", &never), 0);
    // Taken as a baseline, so the check below holds whether or not the empty start above ran
    // BeforeStart.
    const int before = queue.beforeStartRuns;
    queue.StartQueue();
    // A step whose condition already holds at the first poll finishes without its action.
    EXPECT_EQ(r.log, (std::vector<std::string>{"instant done", "slow"}));
    queue.StartQueue();
    EXPECT_EQ(queue.beforeStartRuns, before + 1) << "a second start while running does nothing";

    queue.ResetQueue();
    EXPECT_FALSE(queue.IsStarted());
    EXPECT_EQ(queue.StepCount(), 0);
    queue.PollQueue();
    EXPECT_EQ(r.log.size(), 2u) << "the abandoned step's finishing action never runs";
}

TEST(ActionQueue, StepsQueuedWhileRunningUnderEarlierKeysWaitForTheNextStart) {
    TestResultQueue queue;
    Recorder r;
    // coinDone is true from the start, so the coin step would finish at once if the queue ever
    // went back to it.
    bool rateDone = false, coinDone = true, gardenDone = false;
    queue.AddStep(ResultActionKey::Rate, r.step("rate", &rateDone), 0);
    queue.StartQueue();
    queue.AddStep(ResultActionKey::AddCoin, r.step("coin", &coinDone), 0);
    queue.AddStep(ResultActionKey::PopGarden, r.step("garden", &gardenDone), 0);
    rateDone = true;
    queue.PollQueue();
    // Garden's key lies after rate's, so it is still reached in this run; coin's lies before it
    // and is skipped.
    EXPECT_EQ(r.log, (std::vector<std::string>{"rate", "rate done", "garden"}));
    gardenDone = true;
    queue.PollQueue();
    EXPECT_FALSE(queue.IsStarted()) << "the coin step under an earlier key was passed";
    EXPECT_EQ(queue.StepCount(), 1);
    queue.StartQueue();
    // The new start begins from the first key again. The coin step's condition already holds, so
    // it logs only its finish.
    EXPECT_EQ(r.log.back(), "coin done");
}

TEST(ActionSteps, VariantsBeginAsTheirKindSays) {
    int runs = 0;
    ActionStep plain;
    plain.Setup([&] { ++runs; }, nullptr, nullptr);
    plain.Begin();
    plain.Begin();
    EXPECT_EQ(runs, 2);

    runs = 0;
    OnceActionStep once;
    once.Setup([&] { ++runs; }, nullptr, nullptr);
    once.Begin();
    once.Begin();
    EXPECT_EQ(runs, 1);

    runs = 0;
    bool open = false;
    GatedActionStep gated;
    gated.Setup([&] { return open; }, [&] { ++runs; }, nullptr, nullptr);
    // A closed gate leaves the step not begun, so a later Begin can try again.
    gated.Begin();
    EXPECT_FALSE(gated.isBegan);
    open = true;
    gated.Begin();
    EXPECT_TRUE(gated.isBegan);
    EXPECT_EQ(runs, 1);

    int finishes = 0;
    ActionStep noCondition;
    noCondition.Setup(nullptr, nullptr, [&] { ++finishes; });
    EXPECT_TRUE(noCondition.CheckFinished());
    EXPECT_TRUE(noCondition.CheckFinished());
    EXPECT_EQ(finishes, 2) << "the finishing action runs on every check that finds it finished";

    // The copy is taken from a step that has already begun, but it starts fresh. It shares the
    // captured counter, which the gated step left at 1, so its own run makes 2.
    auto copy = once.Clone();
    EXPECT_FALSE(copy->isBegan);
    copy->Begin();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace sudoku
