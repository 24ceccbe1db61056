#pragma once
// Steps that run their action once a delay has passed. The blocking form keeps input blocked
// for the whole wait.
#include "play/result/ActionStep.h"

namespace sudoku {

class DelayStep : public ActionStep {
public:
    DelayStep& Setup(double seconds, std::function<void()> action, StepCondition finished, std::function<void()> finish) {
        ActionStep::Setup(std::move(action), std::move(finished), std::move(finish));
        interval = seconds;
        timer = 0.0;
        return *this;
    }
    using ActionStep::Setup;

    // Counts the frame's (scaled) time on every call; begins once the interval has passed.
    void Begin() override;

    std::shared_ptr<ActionStep> Clone() const override {
        auto copy = std::make_shared<DelayStep>();
        copy->Setup(interval, doAction, checkFinishAction, doFinish);
        return copy;
    }

    double interval = 0.0;
    double timer = 0.0;
};

class BlockingDelayStep : public DelayStep {
public:
    ~BlockingDelayStep() override;
    void Begin() override;
    std::shared_ptr<ActionStep> Clone() const override {
        auto copy = std::make_shared<BlockingDelayStep>();
        copy->Setup(interval, doAction, checkFinishAction, doFinish);
        return copy;
    }

    bool blocked = false;
};

}  // namespace sudoku
