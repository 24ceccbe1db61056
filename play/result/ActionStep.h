#pragma once
// A unit of queued work: an action, a finish condition and a finishing action. Queues, lanes
// and the home page's pop-up sequence all run these.
#include <functional>
#include <memory>

namespace sudoku {

using StepCondition = std::function<bool()>;

class ActionStep {
public:
    virtual ~ActionStep() = default;

    // Stores the three parts; the step has not begun.
    virtual ActionStep& Setup(std::function<void()> action, StepCondition finished, std::function<void()> finish) {
        doAction = std::move(action);
        checkFinishAction = std::move(finished);
        doFinish = std::move(finish);
        isBegan = false;
        return *this;
    }

    // False while a finish condition says no; otherwise runs the finishing action and is true.
    // A step without a condition is finished at its first check.
    virtual bool CheckFinished() {
        if (checkFinishAction && !checkFinishAction()) return false;
        if (doFinish) doFinish();
        return true;
    }

    // The base step runs its action on every call.
    virtual void Begin() {
        if (doAction) doAction();
        isBegan = true;
    }

    // A new step with the same three parts, not begun.
    virtual std::shared_ptr<ActionStep> Clone() const {
        auto copy = std::make_shared<ActionStep>();
        copy->Setup(doAction, checkFinishAction, doFinish);
        return copy;
    }

    std::function<void()> doAction;
    StepCondition checkFinishAction;
    std::function<void()> doFinish;
    bool isBegan = false;
};

// Runs its action once however often it is begun.
class OnceActionStep : public ActionStep {
public:
    void Begin() override {
        if (isBegan) return;
        ActionStep::Begin();
    }
    std::shared_ptr<ActionStep> Clone() const override {
        auto copy = std::make_shared<OnceActionStep>();
        copy->Setup(doAction, checkFinishAction, doFinish);
        return copy;
    }
};

// Begins only in frames in which its start condition holds.
class GatedActionStep : public ActionStep {
public:
    GatedActionStep& Setup(StepCondition canStart, std::function<void()> action, StepCondition finished,
                           std::function<void()> finish) {
        checkStartAction = std::move(canStart);
        ActionStep::Setup(std::move(action), std::move(finished), std::move(finish));
        return *this;
    }
    using ActionStep::Setup;

    void Begin() override {
        if (checkStartAction && !checkStartAction()) return;
        ActionStep::Begin();
    }
    std::shared_ptr<ActionStep> Clone() const override {
        auto copy = std::make_shared<GatedActionStep>();
        copy->Setup(checkStartAction, doAction, checkFinishAction, doFinish);
        return copy;
    }

    StepCondition checkStartAction;
};

// The queued step as the home page's pop-up sequence and the garden call it.
using QueuedAction = ActionStep;
using QueuedActionOnce = OnceActionStep;

}  // namespace sudoku
