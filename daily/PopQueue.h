#pragma once
// The home page's queue of things that want to take over the screen when the home page comes
// to the front (the activity start and end pop-ups, the garden button's unlock animation). They
// run one after another, first in first out: each begins once the one before it reports that it
// has finished. A pop-up that must not be interrupted holds the queue while it is open.
#include <deque>
#include <memory>

#include "play/common/SingletonHolder.h"
#include "play/result/ActionStep.h"

namespace sudoku {

// What a queued action is; the label is not kept. `PopGuide` is never queued.
enum class PopQueueKind { PopGuide = 0, PopActiEnd = 1, PopActiStart = 2, PlayGardenAnimUnlock = 3 };

class PopQueue : public SingletonHolder<PopQueue> {
public:
    static constexpr const char* TypeName = "PopQueue";

    // Appends the action; does not start the queue.
    void AddAction(PopQueueKind kind, std::shared_ptr<ActionStep> action);
    // Takes the first action and begins it, unless the queue is already running or held.
    void StartRun();
    bool CanGoNext() const { return canGoNext; }
    void SetCanGoNext(bool value) { canGoNext = value; }
    // Every frame: finished actions make way for the next, several in one frame when they finish
    // at once.
    void Tick() override;

    bool Running() const { return start; }
    std::size_t Waiting() const { return actionQueue.size(); }
    const std::shared_ptr<ActionStep>& CurrentAction() const { return curAction; }

private:
    friend class SingletonHolder<PopQueue>;
    PopQueue() = default;
    void Next();

    bool start = false;
    bool canGoNext = true;
    std::deque<std::shared_ptr<ActionStep>> actionQueue;
    std::shared_ptr<ActionStep> curAction;
};

}  // namespace sudoku
