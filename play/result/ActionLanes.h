#pragma once
// Independent numbered lanes of steps. Each lane works through its list from the front, one
// step at a time; lanes advance side by side, once per frame.
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "play/result/ActionStep.h"

namespace sudoku {

class ActionLane {
public:
    explicit ActionLane(int laneId) : id(laneId) {}

    std::shared_ptr<ActionStep> CurrentStep() const { return list.empty() ? nullptr : list.front(); }
    void AppendStep(std::shared_ptr<ActionStep> step) {
        if (step) list.push_back(std::move(step));
    }
    void InsertStep(std::shared_ptr<ActionStep> step, int position) {
        if (!step) return;
        const auto at = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(step));
    }
    int IndexOfStep(const std::shared_ptr<ActionStep>& step) const {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == step) return static_cast<int>(i);
        return -1;
    }

    // A finished front step is removed (after its finishing action) and its successor begins
    // in the same frame.
    void Tick() {
        while (!list.empty() && list.front()->isBegan && list.front()->CheckFinished()) list.erase(list.begin());
        if (list.empty()) return;
        // Hold the step: its action may remove this very lane.
        const std::shared_ptr<ActionStep> front = list.front();
        front->Begin();
    }

    int id;
    std::vector<std::shared_ptr<ActionStep>> list;
};

// The small step factory the lanes' users build from.
namespace ActionSteps {
std::shared_ptr<ActionStep> Gated(StepCondition canStart, std::function<void()> action);
std::shared_ptr<ActionStep> Delayed(double interval, std::function<void()> action);
std::shared_ptr<ActionStep> Once(std::function<void()> action, StepCondition finished, std::function<void()> finish);
std::shared_ptr<ActionStep> Plain(std::function<void()> action, StepCondition finished, std::function<void()> finish);
}  // namespace ActionSteps

class ActionLanes {
public:
    ActionLanes() { dicCtr.reserve(100); }

    int CreateLane();
    void RemoveLane(int id);
    void AppendStep(int id, std::shared_ptr<ActionStep> step);
    void InsertStep(int id, int position, std::shared_ptr<ActionStep> step);
    std::shared_ptr<ActionStep> CurrentStep(int id) const;
    int IndexOfStep(int id, const std::shared_ptr<ActionStep>& step) const;
    // One-step lanes that run the action and then remove themselves.
    int StartAfterDelay(double seconds, std::function<void()> action);
    int StartWhen(StepCondition condition, std::function<void()> action);

    // Lanes removed during the pass shorten it; the lane moving into a removed lane's place is
    // ticked in the next frame.
    void TickLanes();

    int LaneCount() const { return static_cast<int>(listCtr.size()); }

protected:
    int NextFreeId();

    int unusedId = 0;
    std::unordered_map<int, std::shared_ptr<ActionLane>> dicCtr;
    std::vector<std::shared_ptr<ActionLane>> listCtr;
};

}  // namespace sudoku
