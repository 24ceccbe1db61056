#pragma once
// Delayed and repeated calls for the garden, on scaled game time, and the garden's own queue of
// steps that run one after another on a lane of the action lanes.
#include <functional>
#include <limits>
#include <map>
#include <memory>

#include "play/common/SingletonHolder.h"
#include "play/result/ActionStep.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"

namespace sudoku {

class GardenTimer : public SingletonHolder<GardenTimer> {
public:
    static constexpr const char* TypeName = "GardenTimer";

    static void RunAfter(double seconds, std::function<void()> action);
    // The callback runs `times` times: first after beginDelay, then every interval; returns the id.
    static int Repeat(double interval, std::function<void()> action, int times, double beginDelay);
    // -1 stops every repeating timer.
    static void StopRepeat(int id);
    static int RepeaterCount() { return static_cast<int>(Instance().m_repeaters.size()); }

private:
    friend class SingletonHolder<GardenTimer>;
    GardenTimer() = default;

    std::map<int, runtime::Handle<runtime::GameObject>> m_repeaters;
    int m_id = 0;
};

// The component of one repeating timer, on its own object named with its id.
class GardenRepeater : public runtime::Component {
public:
    int id = 0;
    double interval = 0.0;
    std::function<void()> callback;
    int times_ = 0;
    double beginTime = 0.0;

protected:
    void start() override;

private:
    static runtime::Routine Run(GardenRepeater* self);
};

class GardenActionQueue : public SingletonHolder<GardenActionQueue> {
public:
    static constexpr const char* TypeName = "GardenActionQueue";
    GardenActionQueue() = default;

    void Init(std::function<void()> callback) override;
    void Enqueue(std::shared_ptr<ActionStep> step);
    void Enqueue(std::function<void()> doAction, StepCondition condition, std::function<void()> doFinish);
    void InsertAt(int index, std::shared_ptr<ActionStep> step);
    // Clears `inited`; the next use starts a new lane and leaves the old one as it is.
    SingletonBase& ResetState() override { return SingletonBase::ResetState(); }

    int id = -1;
};

}  // namespace sudoku
