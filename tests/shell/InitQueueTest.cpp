// The start-up queue: one member at a time, in order, with the frame schedule the loading page
// relies on, and a member that fails or hangs never holding start-up for ever.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "shell/InitQueue.h"
#include "tests/support/Harness.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {
namespace {

struct Member : SingletonBase {
    enum class Mode { ReadyAtOnce, ReadyLater, Never, Throws };
    Mode mode = Mode::ReadyAtOnce;
    std::int64_t* frame = nullptr;
    std::int64_t startedAt = -1;
    int starts = 0;
    void Init(std::function<void()> cb) override {
        SingletonBase::Init(std::move(cb));
        ++starts;
        startedAt = *frame;
        if (mode == Mode::Throws) throw std::runtime_error("config file broken");
        if (mode == Mode::ReadyAtOnce) inited = true;
    }
};

struct QueueTest : ::testing::Test {
    testsupport::Harness h;
    std::int64_t frame = 0;
    InitQueue* queue = h.scene().createObject("Main")->addComponent<InitQueue>();
    std::vector<std::int64_t> removedAt;
    std::int64_t completeAt = -1, hideAt = -1;
    int initedAtHide = -1;
    runtime::Handle<InitQueue> live{queue};

    QueueTest() {
        queue->OnSingleInited += [this] { removedAt.push_back(frame); };
        queue->PushCompleteAction([this] { completeAt = frame; }, [this] {
            hideAt = frame;
            initedAtHide = queue->InitedCount();
        });
    }
    Member& add(Member& m, Member::Mode mode = Member::Mode::ReadyAtOnce) {
        m.mode = mode;
        m.frame = &frame;
        queue->AddMember(&m);
        return m;
    }
    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            h.step();
        }
    }
};

TEST_F(QueueTest, MembersStartOneAtATimeAndFinishInTwoNPlusOneFrames) {
    Member a, b, c;
    add(a), add(b), add(c);
    queue->Begin();
    EXPECT_EQ(queue->TotalCount(), 3);
    stepFrames(8);
    EXPECT_EQ(a.startedAt, 1);
    EXPECT_EQ(b.startedAt, 3);
    EXPECT_EQ(c.startedAt, 5);
    EXPECT_EQ(removedAt, (std::vector<std::int64_t>{2, 4, 6}));
    EXPECT_EQ(completeAt, 7);
    EXPECT_EQ(hideAt, 8);
    EXPECT_EQ(initedAtHide, 3);
    h.step();
    EXPECT_EQ(live.get(), nullptr);  // the finished queue removes itself
    for (Member* m : {&a, &b, &c}) EXPECT_EQ(m->starts, 1);
}

TEST_F(QueueTest, NothingRunsBeforeBeginAndAnEmptyQueueCompletesAtOnce) {
    stepFrames(5);
    EXPECT_EQ(completeAt, -1);
    queue->Begin();
    EXPECT_EQ(queue->TotalCount(), 1);
    stepFrames(2);
    EXPECT_EQ(completeAt, 6);
    EXPECT_EQ(hideAt, 7);
    EXPECT_EQ(initedAtHide, 0);
}

TEST_F(QueueTest, ReadyOrBusyMembersAreNotStartedAgain) {
    Member ready, busy;
    add(ready).inited = true;
    add(busy, Member::Mode::ReadyLater);
    busy.initing = true;
    queue->Begin();
    stepFrames(4);
    EXPECT_EQ(ready.starts, 0);
    EXPECT_EQ(busy.starts, 0);
    busy.inited = true;
    stepFrames(3);
    EXPECT_EQ(initedAtHide, 2);
    EXPECT_GT(hideAt, 0);
}

TEST_F(QueueTest, AMemberReadyInALaterFrameHoldsTheNextUntilThen) {
    Member slow, next;
    add(slow, Member::Mode::ReadyLater);
    add(next);
    queue->Begin();
    stepFrames(30);
    EXPECT_EQ(next.starts, 0);
    slow.inited = true;
    stepFrames(2);
    EXPECT_EQ(next.starts, 1);
}

// A member that never says it is ready, or throws while starting, still lets start-up finish;
// the hang is logged, the member behind it still starts.
TEST_F(QueueTest, FailingMembersDoNotHoldStartUp) {
    struct Case {
        Member::Mode mode;
        const char* logged;
    };
    for (const Case& c : {Case{Member::Mode::Never, "not ready after"}, Case{Member::Mode::Throws, "failed to start"}}) {
        SCOPED_TRACE(c.logged);
        testsupport::Harness run;
        InitQueue* q = run.scene().createObject("Main")->addComponent<InitQueue>();
        bool hidden = false;
        q->PushCompleteAction(nullptr, [&] { hidden = true; });
        std::int64_t f = 0;
        Member broken, after;
        broken.mode = c.mode;
        broken.frame = after.frame = &f;
        q->AddMember(&broken);
        q->AddMember(&after);
        q->Begin();
        EXPECT_TRUE(run.runUntil([&] { return hidden; }, static_cast<int>(20 * 60), "start-up finished"));
        EXPECT_EQ(after.starts, 1);
        EXPECT_TRUE(run.hasError(c.logged));
        if (c.mode == Member::Mode::Never) {
            // Not before its time: it waited the full 15 s.
            EXPECT_GE(run.time().realtimeSinceStartup(), InitQueue::StallSeconds);
        }
    }
}

// A member that was already starting when it reached the head gets its full wait from then:
// the time the member before it took does not count against it.
TEST_F(QueueTest, AMemberAlreadyStartingGetsItsFullWaitFromReachingTheHead) {
    Member slow, busy;
    add(slow, Member::Mode::ReadyLater);
    add(busy, Member::Mode::ReadyLater);
    busy.initing = true;  // started by someone else before the queue got to it
    queue->Begin();
    const int tenSeconds = 600;  // the harness steps 1/60 s a frame
    stepFrames(tenSeconds);
    slow.inited = true;
    stepFrames(2);
    ASSERT_EQ(removedAt.size(), 1u);
    // Ten seconds at the head, fifteen since the member before it started: not yet given up.
    stepFrames(tenSeconds);
    EXPECT_FALSE(h.hasError("not ready after"));
    busy.inited = true;
    stepFrames(2);
    EXPECT_EQ(removedAt.size(), 2u);
    EXPECT_EQ(busy.starts, 0);
}

}  // namespace
}  // namespace sudoku
