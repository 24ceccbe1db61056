// The home page's queue: actions one after another, each once the one before has finished.
#include "daily/PopQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/Harness.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

struct PopQueueTest : ::testing::Test {
    testsupport::Harness h;
    std::vector<std::string> log;

    PopQueueTest() {
        h.engine().addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
        // The input block guard, as the game runs it every frame.
        sudoku::MgrInput::WatchHolds(h.engine());
    }
    ~PopQueueTest() override { SingletonBase::DestroyAll(); }

    PopQueue& queue() { return PopQueue::Instance(); }
    // A queued action that logs its begin and its finish; it is finished once `done` says so.
    std::shared_ptr<ActionStep> action(const std::string& name, std::shared_ptr<bool> done = nullptr) {
        auto step = std::make_shared<OnceActionStep>();
        step->Setup([this, name] { log.push_back("begin " + name); },
                    [done] { return !done || *done; },
                    [this, name] { log.push_back("finish " + name); });
        return step;
    }
};

TEST_F(PopQueueTest, AnEmptyQueueStaysIdle) {
    queue().StartRun();
    EXPECT_FALSE(queue().IsRunning());
    h.step(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(PopQueueTest, ActionsRunInOrderEachAfterThePreviousHasFinished) {
    auto firstDone = std::make_shared<bool>(false);
    queue().AddAction(PopQueueKind::PopActiStart, action("start", firstDone));
    queue().AddAction(PopQueueKind::PopActiEnd, action("end"));
    queue().AddAction(PopQueueKind::PlayGardenAnimUnlock, action("garden"));
    EXPECT_TRUE(log.empty()) << "queuing does not start the queue";
    queue().StartRun();
    EXPECT_EQ(log, std::vector<std::string>{"begin start"});
    h.step(3);
    EXPECT_EQ(log, std::vector<std::string>{"begin start"});
    // A second start while running changes nothing.
    queue().StartRun();
    EXPECT_EQ(log, std::vector<std::string>{"begin start"});
    *firstDone = true;
    h.step(1);
    // The two that finish at once both run within that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"begin start", "finish start", "begin end", "finish end", "begin garden",
                                             "finish garden"}));
    EXPECT_FALSE(queue().IsRunning());
    EXPECT_EQ(queue().QueuedCount(), 0u);
}

TEST_F(PopQueueTest, AHeldQueueTakesItsFirstActionWithoutBeginningIt) {
    queue().AddAction(PopQueueKind::PopActiStart, action("start"));
    queue().SetCanGoNext(false);
    queue().StartRun();
    EXPECT_TRUE(queue().IsRunning());
    EXPECT_TRUE(log.empty());
    h.step(2);
    EXPECT_TRUE(log.empty());
    // Lifted: the waiting action is checked first and, finished already, ends without a begin.
    queue().SetCanGoNext(true);
    h.step(1);
    EXPECT_EQ(log, std::vector<std::string>{"finish start"});
    EXPECT_FALSE(queue().IsRunning());
}

TEST_F(PopQueueTest, AnActionQueuedAfterTheRunWaitsForTheNextStart) {
    queue().AddAction(PopQueueKind::PopActiStart, action("one"));
    queue().StartRun();
    h.step(1);
    EXPECT_FALSE(queue().IsRunning());
    queue().AddAction(PopQueueKind::PopActiEnd, action("two"));
    h.step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"begin one", "finish one"}));
    queue().StartRun();
    h.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin one", "finish one", "begin two", "finish two"}));
}

}  // namespace
}  // namespace sudoku
