/*
 * Checks the singleton managers, the wait helpers, the input block with its guard, and the action
 * lanes on a bare engine without the interface. Frame hooks tick the managers, and a test advances
 * time by stepping the engine with a frame length it chooses, so waits and fixed steps can be
 * worked out exactly. The managers and the block count are static and outlive a test, so the
 * fixture clears them at both ends or on the way out. The guard tests pass times straight to
 * CheckHolds instead of stepping frames.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "play/common/WaitUtil.h"
#include "play/result/ActionLanes.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "ui/framework/DelayStep.h"
#include "ui/framework/MgrInput.h"

namespace sudoku {
namespace {

// A headless engine with the managers ticked from its update, as the start-up object does.
struct ManagerFixture : ::testing::Test {
    runtime::Engine engine;
    int hook = 0;
    // The block count is reset here as well as in the destructor, so a test starts from zero
    // whatever ran before it, including tests that do not use this fixture.
    ManagerFixture() {
        engine.time().setFixedStep(1.0 / 60.0);
        hook = engine.addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
        engine.addFrameHook(runtime::FramePhase::AfterLateUpdate, "managers-late", [] { SingletonBase::LateTickAll(); });
        MgrInput::ResetBlock();
    }
    // The managers go while the engine still exists: the destructor body runs before the engine
    // member is destroyed.
    ~ManagerFixture() override {
        SingletonBase::DestroyAll();
        MgrInput::ResetBlock();
    }
    // Sets the frame length first, so this frame advances by exactly the given seconds; the value
    // stays set for later frames.
    void step(double seconds) {
        engine.time().setFixedStep(seconds);
        engine.step();
    }
};

// Points at a test's local vector while order is being recorded. It must be null again before that
// vector dies, since both Tick methods write through it whenever it is set.
std::vector<std::string>* tickLog = nullptr;

class MgrAlpha : public SingletonHolder<MgrAlpha> {
public:
    static constexpr const char* TypeName = "MgrAlpha";
    int ticks = 0, fixedTicks = 0;
    // When set, Tick creates MgrBeta in the middle of the tick pass.
    bool makeBeta = false;
    // Reported by HasFixedWork, which tells the engine whether fixed steps are being waited for.
    bool queued = false;
    void Tick() override;
    void FixedTick(double) override { ++fixedTicks; }
    bool HasFixedWork() const override { return queued; }

private:
    // The constructor is private so that no second instance can be made by hand; the holder needs
    // friendship to build the one it owns.
    friend class SingletonHolder<MgrAlpha>;
    MgrAlpha() = default;
};

class MgrBeta : public SingletonHolder<MgrBeta> {
public:
    static constexpr const char* TypeName = "MgrBeta";
    int ticks = 0;
    void Tick() override {
        ++ticks;
        if (tickLog) tickLog->push_back("beta");
    }

private:
    friend class SingletonHolder<MgrBeta>;
    MgrBeta() = default;
};

// Defined after MgrBeta because the body calls MgrBeta::Instance(), which needs the complete type.
void MgrAlpha::Tick() {
    ++ticks;
    if (tickLog) tickLog->push_back("alpha");
    if (makeBeta) MgrBeta::Instance();
}

TEST_F(ManagerFixture, FirstInstanceAddsOneObjectNamedAfterItUnderTheRoot) {
    MgrAlpha& a = MgrAlpha::Instance();
    EXPECT_EQ(&a, &MgrAlpha::Instance());
    runtime::GameObject* root = SingletonBase::singleRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "RootSingle");
    EXPECT_EQ(root->childCount(), 1u);
    EXPECT_EQ(root->child(0)->name(), "MgrAlpha");
    EXPECT_EQ(a.GetHostObject(), root->child(0));
    EXPECT_EQ(SingletonBase::listSingle().size(), 1u);
}

// Alpha's tick adds Beta to the list being walked, so the pass has to cope with the list growing
// under it and still reach the new entry in that frame.
TEST_F(ManagerFixture, AManagerMadeDuringTheTickPassIsTickedInTheSamePass) {
    std::vector<std::string> log;
    tickLog = &log;
    MgrAlpha::Instance().makeBeta = true;
    step(0.016);
    tickLog = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"alpha", "beta"}));
}

// A fixed step takes 0.1 s from the accumulator. A long frame does not run several steps to catch
// up; the rest carries over and is worked off one step per frame, so FixedTick cannot be counted
// on to keep pace within a single frame.
TEST_F(ManagerFixture, FixedStepsRunAtMostOncePerFrameUntilTheSurplusIsWorkedOff) {
    MgrAlpha& a = MgrAlpha::Instance();
    step(0.35);  // 0.35 accumulated: one fixed step, 0.25 left
    EXPECT_EQ(a.fixedTicks, 1);
    const int expected[] = {2, 3, 3};  // 0.266 -> 0.166, 0.182 -> 0.082, 0.098: no step
    for (int want : expected) {
        step(0.016);
        EXPECT_EQ(a.fixedTicks, want);
    }
}

TEST_F(ManagerFixture, WorkWaitingForFixedStepsKeepsAWindowFromRestingPastTheNextStep) {
    MgrAlpha& a = MgrAlpha::Instance();
    step(0.03);
    // Infinity means no manager asks for a wake-up. Time still accumulates, which is why the next
    // frame's figure starts from this 0.03.
    EXPECT_EQ(engine.secondsUntilDue(), std::numeric_limits<double>::infinity());
    a.queued = true;
    step(0.03);  // 0.06 accumulated: the next step is 0.04 away
    EXPECT_NEAR(engine.secondsUntilDue(), 0.04, 1e-9);
    a.queued = false;
    step(0.03);
    EXPECT_EQ(engine.secondsUntilDue(), std::numeric_limits<double>::infinity());
}

TEST_F(ManagerFixture, ResetAllClearsTheInitialisationFlags) {
    MgrAlpha& a = MgrAlpha::Instance();
    MgrBeta& b = MgrBeta::Instance();
    a.Init(nullptr);
    a.inited = true;
    b.Init(nullptr);
    EXPECT_TRUE(b.initing);
    SingletonBase::ResetAll();
    EXPECT_FALSE(a.inited || a.initing || b.inited || b.initing);
}

// The block is lowered before the action runs, so an action may raise its own block or rely on
// input being free. With 0.1 s frames, 0.3 s is too early for the 0.4 s wait; two more frames are
// stepped, so the test does not pin the exact frame it ends on.
TEST_F(ManagerFixture, WaitSecondsBlocksInputUntilRightBeforeItsAction) {
    bool ran = false, blockedAtAction = true;
    WaitUtil::Instance().WaitSeconds(0.4, true, [&] {
        ran = true;
        blockedAtAction = MgrInput::block();
    });
    EXPECT_TRUE(MgrInput::block()) << "blocked at once";
    for (int i = 0; i < 3; ++i) step(0.1);
    EXPECT_FALSE(ran);
    step(0.1);
    step(0.1);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(blockedAtAction);
}

// Each blocking wait holds its own count, from 2 down to 0. After two frames the one-frame wait
// may be over but the three-frame one is not, so input stays blocked. A null action is accepted.
TEST_F(ManagerFixture, OverlappingBlockingWaitsFreeInputOnlyAfterTheLast) {
    WaitUtil::Instance().WaitFrames(1, true, nullptr);
    WaitUtil::Instance().WaitFrames(3, true, nullptr);
    EXPECT_EQ(MgrInput::blockTimer(), 2);
    step(0.016);
    step(0.016);
    EXPECT_TRUE(MgrInput::block());
    for (int i = 0; i < 3; ++i) step(0.016);
    EXPECT_FALSE(MgrInput::block());
}

TEST_F(ManagerFixture, FrameAndConditionWaits) {
    int ran = 0;
    WaitUtil::Instance().WaitFrames(0, false, [&] { ++ran; });
    EXPECT_EQ(ran, 1) << "no frames: the action runs when the routine starts";
    // A condition that already holds with no frames to wait also runs its action inside the call,
    // before any step.
    WaitUtil::Instance().WaitCondition(0, [] { return true; }, [&] { ++ran; });
    EXPECT_EQ(ran, 2);
    bool ready = false;
    // This condition is looked at again on later frames: two frames with ready false leave ran at
    // 2, and the first frame after the change runs the action. The lambdas refer to locals, so the
    // wait must end before the test does.
    WaitUtil::Instance().WaitCondition(1, [&] { return ready; }, [&] { ++ran; });
    step(0.016);
    step(0.016);
    EXPECT_EQ(ran, 2);
    ready = true;
    step(0.016);
    EXPECT_EQ(ran, 3);
    WaitUtil::Instance().WaitFrames(1, true, [&] { ++ran; });
    EXPECT_EQ(ran, 3);
    step(0.016);
    EXPECT_EQ(ran, 4);
}

// Uses no fixture, so it resets the static count itself at both ends.
TEST(InputBlock, IsCountedAndNeverGoesBelowZero) {
    MgrInput::ResetBlock();
    MgrInput::BlockInput(true);
    MgrInput::BlockInput(true);
    MgrInput::BlockInput(false);
    EXPECT_TRUE(MgrInput::block());
    MgrInput::BlockInput(false);
    EXPECT_FALSE(MgrInput::block());

    std::vector<std::string> errors;
    const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view text) {
        if (level == runtime::LogLevel::Error) errors.emplace_back(text);
    });
    runtime::log::setQuiet(true);
    // One release too many: the count would become -1, so the error is logged with that value and
    // the count goes back to 0. Were it left at -1, the next raise would only bring it to 0 and
    // would not block.
    MgrInput::BlockInput(false);
    runtime::log::removeObserver(id);
    EXPECT_EQ(errors, (std::vector<std::string>{"blockTimer < 0  -1"}));
    EXPECT_FALSE(MgrInput::block());
    EXPECT_EQ(MgrInput::blockTimer(), 0);
    MgrInput::BlockInput(true);
    EXPECT_TRUE(MgrInput::block()) << "a raise after the reset blocks again";
    MgrInput::ResetBlock();
}

struct Holder : runtime::Component {};

// A hold lasts while its owner runs; once the owner is switched off or gone the guard drops it a
// few seconds later and logs it. A hold without an owner is never dropped, but one standing for
// over half a minute is logged, once.
TEST_F(ManagerFixture, TheGuardDropsOnlyHoldsWhoseOwnerStoppedRunning) {
    // Unowned is an InputHold raised without an owner, Counted a plain BlockInput(true). Neither
    // has an owner to watch, so the guard can only report them.
    enum class Fate { KeepsRunning, Deactivated, Destroyed, Unowned, Counted };
    struct Case {
        const char* name;
        Fate fate;
        bool dropped;
        // Text the logged error must contain: the reason for a drop, or for a hold without an
        // owner the source file that raised it. A running owner logs nothing, so its note is
        // empty.
        const char* note;
    } cases[] = {
        {"running owner", Fate::KeepsRunning, false, ""},
        {"owner switched off", Fate::Deactivated, true, "(owner inactive)"},
        {"owner destroyed", Fate::Destroyed, true, "(owner destroyed)"},
        {"no owner", Fate::Unowned, false, "ManagersTest.cpp"},
        {"counted raise", Fate::Counted, false, "ManagersTest.cpp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the raise that the previous case leaves standing at its end.
        MgrInput::ResetBlock();
        runtime::GameObject* object = engine.scene().createObject(c.name);
        const Holder* holder = object->addComponent<Holder>();
        std::vector<std::string> errors;
        const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view text) {
            if (level == runtime::LogLevel::Error) errors.emplace_back(text);
        });
        runtime::log::setQuiet(true);
        InputHold hold;
        if (c.fate == Fate::Unowned) hold = InputHold::Raise();
        else if (c.fate == Fate::Counted) MgrInput::BlockInput(true);
        else hold = InputHold::Raise(*holder);
        MgrInput::BlockInput(true);  // a short counted hold beside it, released in time
        // The guard is given the time, so the case needs no frames. At 10.0 it sees the owner
        // still running.
        MgrInput::CheckHolds(10.0);
        MgrInput::BlockInput(false);
        if (c.fate == Fate::Deactivated) object->setActive(false);
        if (c.fate == Fate::Destroyed) object->destroyImmediate();
        // The first check that can find the owner stopped; the stale period counts from this 10.5.
        // At 10.0 plus the limit it is half a second short, so the hold stands, and at 11.0 plus
        // the limit it is half a second over, so the hold is dropped.
        MgrInput::CheckHolds(10.5);
        MgrInput::CheckHolds(10.0 + MgrInput::StaleHoldSeconds);
        EXPECT_TRUE(MgrInput::block()) << "not yet";
        MgrInput::CheckHolds(11.0 + MgrInput::StaleHoldSeconds);
        EXPECT_EQ(MgrInput::block(), !c.dropped);
        if (c.dropped) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(MgrInput::StaleHoldMessage), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(c.note), std::string::npos) << errors[0];
            EXPECT_FALSE(hold.Held());
        } else {
            EXPECT_TRUE(errors.empty()) << errors.front();
            if (c.fate == Fate::Unowned || c.fate == Fate::Counted) {
                // Long past any animation: told once, still held.
                MgrInput::CheckHolds(10.0 + MgrInput::LongHoldSeconds - 0.5);
                EXPECT_TRUE(errors.empty());
                // The hold was first seen at 10.0, so this is half a second past the long limit
                // and logs once; the check at 20.0 plus the limit must add nothing.
                MgrInput::CheckHolds(10.5 + MgrInput::LongHoldSeconds);
                MgrInput::CheckHolds(20.0 + MgrInput::LongHoldSeconds);
                ASSERT_EQ(errors.size(), 1u);
                EXPECT_NE(errors[0].find(MgrInput::LongHoldMessage), std::string::npos) << errors[0];
                EXPECT_NE(errors[0].find(c.note), std::string::npos) << errors[0];
                EXPECT_TRUE(MgrInput::block());
            }
        }
        // The hold's own release, should it still come, frees nothing else.
        if (c.fate == Fate::Counted) MgrInput::BlockInput(false);
        else hold.Release();
        // For a dropped hold the count was already 0 and the late release must not push it lower;
        // in the other cases that release takes it from 1 to 0.
        EXPECT_FALSE(MgrInput::block());
        EXPECT_EQ(MgrInput::blockTimer(), 0);
        MgrInput::BlockInput(true);
        EXPECT_TRUE(MgrInput::block()) << "a raise after it blocks again";
        // The observer writes to this case's local errors vector, so it has to go before the
        // vector does.
        runtime::log::removeObserver(id);
        // A destroyed object's pointer no longer refers to anything and must not be used again.
        if (c.fate != Fate::Destroyed) object->destroyImmediate();
    }
    MgrInput::ResetBlock();
}

// A hold's release frees that hold and no other: not a later one from the same place, not a
// counted one, not twice.
TEST_F(ManagerFixture, AHoldsReleaseFreesExactlyItsOwnHold) {
    runtime::GameObject* a = engine.scene().createObject("a");
    const Holder* owner = a->addComponent<Holder>();
    runtime::log::setQuiet(true);
    InputHold first = InputHold::Raise(*owner);
    InputHold second = InputHold::Raise();
    MgrInput::BlockInput(true);
    a->setActive(false);
    // This check is the first to see the owner inactive and starts its stale period at 0.0; the
    // next one lies a second past the limit.
    MgrInput::CheckHolds(0.0);
    MgrInput::CheckHolds(MgrInput::StaleHoldSeconds + 1.0);
    EXPECT_FALSE(first.Held()) << "its owner stopped running";
    EXPECT_EQ(MgrInput::blockTimer(), 2);
    // The late release of the dropped hold, twice over: the others stand.
    first.Release();
    first.Release();
    EXPECT_EQ(MgrInput::blockTimer(), 2);
    EXPECT_TRUE(second.Held());
    {
        // Moving hands the hold over, so the source no longer holds anything and its own
        // destructor frees nothing; the count drops once, when moved leaves the block.
        InputHold moved = std::move(second);
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(moved.Held());
    }  // a hold that goes frees itself
    EXPECT_EQ(MgrInput::blockTimer(), 1);
    MgrInput::BlockInput(false);
    EXPECT_FALSE(MgrInput::block());
    // The list of raising places empties along with the count.
    EXPECT_EQ(MgrInput::HoldSites().size(), 0u);
    MgrInput::ResetBlock();
}

// Ticks its lanes from a frame hook, so one step is one lane tick. The hook captures this, so the
// engine must not be stepped once the fixture's lanes are gone.
struct LaneFixture : ManagerFixture {
    ActionLanes lanes;
    LaneFixture() {
        engine.addFrameHook(runtime::FramePhase::BeforeUpdate, "lanes", [this] { lanes.TickLanes(); });
    }
};

// The longer delay is started first, so a run in order of starting would give half before fifth.
// Eight frames of 0.1 s cover both delays.
TEST_F(LaneFixture, DelayedLanesRunInTheOrderOfTheirDelays) {
    std::vector<std::string> order;
    lanes.StartAfterDelay(0.5, [&] { order.push_back("half"); });
    lanes.StartAfterDelay(0.2, [&] { order.push_back("fifth"); });
    for (int i = 0; i < 8; ++i) step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"fifth", "half"}));
    EXPECT_EQ(lanes.LaneCount(), 0) << "shortcut lanes remove themselves";
}

TEST_F(LaneFixture, StartWhenRunsAtTheNextTickOnceTheConditionHolds) {
    int ran = 0;
    bool open = true;
    // The condition is already true, yet nothing runs inside the call; the lane looks at it at its
    // next tick.
    lanes.StartWhen([&] { return open; }, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    step(0.016);
    EXPECT_EQ(ran, 1);
    open = false;
    lanes.StartWhen([&] { return open; }, [&] { ++ran; });
    step(0.016);
    step(0.016);
    EXPECT_EQ(ran, 1);
    open = true;
    step(0.016);
    EXPECT_EQ(ran, 2);
}

TEST_F(LaneFixture, InsertingPutsStepsInFrontOrAppendsPastTheEnd) {
    const int id = lanes.CreateLane();
    std::vector<std::string> log;
    bool firstDone = false;
    auto first = ActionSteps::Once([&] { log.push_back("first"); }, [&] { return firstDone; }, nullptr);
    auto last = ActionSteps::Once([&] { log.push_back("last"); }, nullptr, nullptr);
    auto front = ActionSteps::Once([&] { log.push_back("front"); }, nullptr, nullptr);
    lanes.AppendStep(id, first);
    // Position 10 is past the end of a one-step lane, so the step is appended and lands at index
    // 1.
    lanes.InsertStep(id, 10, last);
    EXPECT_EQ(lanes.IndexOfStep(id, last), 1);
    step(0.016);
    EXPECT_TRUE(first->isBegan);
    // Putting a step in front of a begun one pauses that step without resetting it: first keeps
    // isBegan, so it is logged once although it becomes current twice.
    lanes.InsertStep(id, 0, front);
    EXPECT_EQ(lanes.CurrentStep(id), front);
    step(0.016);  // front begins
    step(0.016);  // front is finished and removed; first is front again, still begun, not done
    EXPECT_EQ(lanes.CurrentStep(id), first);
    firstDone = true;
    // first ends and last begins within this one tick, which is why a single step completes the
    // log.
    step(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "front", "last"}));
    // No lane has id 99; an unknown lane gives -1, like a search that finds nothing.
    EXPECT_EQ(lanes.IndexOfStep(99, first), -1);
}

TEST_F(ManagerFixture, ABlockingDelayStepKeepsInputBlockedForItsWholeWait) {
    auto step1 = std::make_shared<BlockingDelayStep>();
    int ran = 0;
    step1->Setup(0.5, [&] { ++ran; }, [] { return true; }, nullptr);
    ActionLanes lanes;
    const int id = lanes.CreateLane();
    lanes.AppendStep(id, step1);
    // The lanes are ticked by hand here, after the engine step, so each tick sees the 0.1 s just
    // passed. Four ticks reach 0.4 of the 0.5 s delay; the fifth completes it and runs the action.
    for (int i = 0; i < 4; ++i) {
        step(0.1);
        lanes.TickLanes();
        EXPECT_TRUE(MgrInput::block()) << "frame " << i;
    }
    step(0.1);
    lanes.TickLanes();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(MgrInput::block()) << "released in the step that began it";
    // The step has begun and its condition holds, so this further tick removes it and leaves the
    // lane without a current step.
    lanes.TickLanes();
    EXPECT_EQ(lanes.CurrentStep(id), nullptr);
    EXPECT_FALSE(MgrInput::block());
}

}  // namespace
}  // namespace sudoku
