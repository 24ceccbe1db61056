#pragma once
// Runs queued actions one after another, each until it reports finished, with a hold switch
// that freezes the sequence on its current action. The home page's pop-up queue (daily/PopQueue.h) is one.
#include <deque>
#include <memory>

#include "play/common/SingletonHolder.h"
#include "play/result/ActionStep.h"
#include "runtime/util/TypeName.h"

namespace sudoku {

template <typename Label, typename Self>
class ActionSequence : public SingletonHolder<Self> {
public:
    // The label says what is queued; the sequence keeps only the order.
    void AddAction(Label, std::shared_ptr<QueuedAction> action) {
        if (action) actionQueue.push_back(std::move(action));
    }

    void StartRun() {
        if (start) return;
        start = true;
        Next();
        if (canGoNext && start && curAction) curAction->Begin();
    }

    bool CanGoNext() const { return canGoNext; }
    void SetCanGoNext(bool go) { canGoNext = go; }
    bool IsRunning() const { return start; }
    std::size_t QueuedCount() const { return actionQueue.size(); }

    void Tick() override {
        while (start && canGoNext && curAction) {
            if (!curAction->CheckFinished()) return;
            Next();
            if (curAction) curAction->Begin();
        }
    }

protected:
    void Next() {
        if (actionQueue.empty()) {
            curAction.reset();
            start = false;
            return;
        }
        curAction = std::move(actionQueue.front());
        actionQueue.pop_front();
    }

    bool start = false;
    std::deque<std::shared_ptr<QueuedAction>> actionQueue;
    std::shared_ptr<QueuedAction> curAction;
    bool canGoNext = true;
};

}  // namespace sudoku
