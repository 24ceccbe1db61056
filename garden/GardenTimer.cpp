/*
 * Runs delayed and repeated calls as coroutines on the timer singleton's host object, and passes
 * queued steps to a lane. Single delays share one RoutineHost, while each repeater has its own
 * child object, kept in a map by id so that StopRepeat can destroy it.
 */
#include "garden/GardenTimer.h"

#include <cmath>
#include <string>

#include "play/result/MgrActionLanes.h"
#include "runtime/core/GameObject.h"
#include "runtime/routine/Routine.h"

namespace sudoku {

namespace {
// The action is taken by value, so it lives in the coroutine through the wait.
runtime::Routine runAfter(double seconds, std::function<void()> action) {
    co_await runtime::seconds(seconds);
    if (action) action();
}
}  // namespace

// Returns no id, so the call cannot be cancelled; the action must check for itself that its target
// still exists. Without a host it is dropped.
void GardenTimer::RunAfter(double seconds, std::function<void()> action) {
    runtime::GameObject* host = Instance().GetHostObject();
    if (!host) return;
    auto* runner = host->getComponent<RoutineHost>();
    if (!runner) runner = host->addComponent<RoutineHost>();
    runner->startRoutine(runAfter(seconds, std::move(action)));
}

// Ids start at 1 and go back to 0 after the largest int, never reaching the reserved -1. Negative
// times, delays and counts lose their sign.
int GardenTimer::Repeat(double interval, std::function<void()> action, int times, double beginDelay) {
    GardenTimer& self = Instance();
    self.m_id = self.m_id == std::numeric_limits<int>::max() ? 0 : self.m_id + 1;
    runtime::GameObject* host = self.GetHostObject();
    if (!host) return self.m_id;
    runtime::GameObject* object = host->createChild(std::to_string(self.m_id));
    auto* repeater = object->addComponent<GardenRepeater>();
    repeater->id = self.m_id;
    repeater->interval = std::fabs(interval);
    repeater->callback = std::move(action);
    repeater->times_ = std::abs(times);
    repeater->beginTime = std::fabs(beginDelay);
    self.m_repeaters[self.m_id] = object->handle();
    return self.m_id;
}

void GardenTimer::StopRepeat(int id) {
    GardenTimer& self = Instance();
    if (id == -1) {
        for (auto& [key, object] : self.m_repeaters)
            if (object) object->destroy();
        self.m_repeaters.clear();
        return;
    }
    auto it = self.m_repeaters.find(id);
    if (it == self.m_repeaters.end()) return;
    if (it->second) it->second->destroy();
    self.m_repeaters.erase(it);
}

void GardenRepeater::start() { startRoutine(Run(this)); }

// With a delay of 1, an interval of 2 and 3 times, the callback runs at 1, 3 and 5 seconds, and
// the repeater removes itself at 7.
runtime::Routine GardenRepeater::Run(GardenRepeater* self) {
    if (self->beginTime > 0) co_await runtime::seconds(self->beginTime);
    for (;;) {
        const int t = self->times_;
        self->times_ = t - 1;
        if (t <= 0) {
            // This destroys the object the routine runs on, so nothing may follow but the return.
            GardenTimer::StopRepeat(self->id);
            co_return;
        }
        if (self->callback) self->callback();
        co_await runtime::seconds(self->interval);
    }
}

void GardenActionQueue::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    if (initComplete) initComplete();
    id = MgrActionLanes::Instance().CreateLane();
    inited = true;
}

void GardenActionQueue::Enqueue(std::shared_ptr<ActionStep> step) {
    // Creates the lane on first use, since `id` is -1 until then.
    if (!inited) Init(nullptr);
    MgrActionLanes::Instance().AppendStep(id, std::move(step));
}

void GardenActionQueue::Enqueue(std::function<void()> doAction, StepCondition condition,
                                std::function<void()> doFinish) {
    Enqueue(ActionSteps::Once(std::move(doAction), std::move(condition), std::move(doFinish)));
}

void GardenActionQueue::InsertAt(int index, std::shared_ptr<ActionStep> step) {
    if (!inited) Init(nullptr);
    MgrActionLanes::Instance().InsertStep(id, index, std::move(step));
}

}  // namespace sudoku
