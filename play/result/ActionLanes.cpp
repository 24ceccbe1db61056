/*
 * Builds steps and runs them in numbered lanes that advance side by side. Each lane is held twice,
 * in a map for lookup by id and in a list for the ticking order, and the two have to change
 * together. TickLanes drives everything: a step begins there, not when it is added.
 */
#include "play/result/ActionLanes.h"

#include <algorithm>

#include "ui/framework/DelayStep.h"

namespace sudoku {

namespace ActionSteps {

// The finish condition is always true and there is no finishing action, so only the start
// condition holds the lane up.
std::shared_ptr<ActionStep> Gated(StepCondition canStart, std::function<void()> action) {
    auto step = std::make_shared<GatedActionStep>();
    step->Setup(std::move(canStart), std::move(action), [] { return true; }, nullptr);
    return step;
}

std::shared_ptr<ActionStep> Delayed(double interval, std::function<void()> action) {
    auto step = std::make_shared<DelayStep>();
    step->Setup(interval, std::move(action), [] { return true; }, nullptr);
    return step;
}

std::shared_ptr<ActionStep> Once(std::function<void()> action, StepCondition finished, std::function<void()> finish) {
    auto step = std::make_shared<OnceActionStep>();
    step->Setup(std::move(action), std::move(finished), std::move(finish));
    return step;
}

// A lane calls Begin on its front step in each tick until it is finished; the step class decides
// what a repeated Begin does.
std::shared_ptr<ActionStep> Plain(std::function<void()> action, StepCondition finished, std::function<void()> finish) {
    auto step = std::make_shared<ActionStep>();
    step->Setup(std::move(action), std::move(finished), std::move(finish));
    return step;
}

}  // namespace ActionSteps

// Returns the stored id and moves on to the next one without a lane. With 4 stored and lanes 5 and
// 6 in use, it returns 4 and stores 7. The comparison with id ends the search after a full round.
int ActionLanes::NextFreeId() {
    const int id = unusedId;
    // 2147483647 is never handed out; after 2147483646 the ids start again at 0.
    do {
        unusedId = unusedId >= INT_MAX - 1 ? 0 : unusedId + 1;
    } while (dicCtr.count(unusedId) != 0 && unusedId != id);
    return id;
}

int ActionLanes::CreateLane() {
    const int id = NextFreeId();
    auto lane = std::make_shared<ActionLane>(id);
    dicCtr[id] = lane;
    listCtr.push_back(std::move(lane));
    return id;
}

void ActionLanes::RemoveLane(int id) {
    auto it = dicCtr.find(id);
    if (it == dicCtr.end()) return;
    // A copy is needed because the erase invalidates the iterator, and the list is searched by
    // this pointer.
    const auto lane = it->second;
    dicCtr.erase(it);
    listCtr.erase(std::remove(listCtr.begin(), listCtr.end(), lane), listCtr.end());
}

void ActionLanes::AppendStep(int id, std::shared_ptr<ActionStep> step) {
    auto it = dicCtr.find(id);
    if (it != dicCtr.end()) it->second->AppendStep(std::move(step));
}

// An unknown lane drops the step. The lane clamps the position: 0 goes ahead of the running step,
// 9 in a lane of two goes to the end.
void ActionLanes::InsertStep(int id, int position, std::shared_ptr<ActionStep> step) {
    auto it = dicCtr.find(id);
    if (it != dicCtr.end()) it->second->InsertStep(std::move(step), position);
}

std::shared_ptr<ActionStep> ActionLanes::CurrentStep(int id) const {
    auto it = dicCtr.find(id);
    return it == dicCtr.end() ? nullptr : it->second->CurrentStep();
}

int ActionLanes::IndexOfStep(int id, const std::shared_ptr<ActionStep>& step) const {
    auto it = dicCtr.find(id);
    return it == dicCtr.end() ? -1 : it->second->IndexOfStep(step);
}

// The returned id can cancel the action through RemoveLane before it has run.
int ActionLanes::StartAfterDelay(double seconds, std::function<void()> action) {
    const int id = CreateLane();
    AppendStep(id, ActionSteps::Delayed(seconds, [this, id, action = std::move(action)] {
                   if (action) action();
                   RemoveLane(id);
               }));
    return id;
}

int ActionLanes::StartWhen(StepCondition condition, std::function<void()> action) {
    const int id = CreateLane();
    AppendStep(id, ActionSteps::Gated(std::move(condition), [this, id, action = std::move(action)] {
                   if (action) action();
                   RemoveLane(id);
               }));
    return id;
}

void ActionLanes::TickLanes() {
    // An index is used because actions may add or remove lanes during the pass. If the first of
    // lanes A, B, C removes itself, B moves to index 0 and C is ticked next; an added lane is
    // still reached in this pass.
    for (std::size_t i = 0; i < listCtr.size(); ++i) {
        const auto lane = listCtr[i];  // kept alive while it may remove itself
        lane->Tick();
    }
}

}  // namespace sudoku
