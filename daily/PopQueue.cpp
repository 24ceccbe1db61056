#include "daily/PopQueue.h"

#include "play/debug/DebugLog.h"

namespace sudoku {

void PopQueue::AddAction(PopQueueKind, std::shared_ptr<ActionStep> action) {
    if (action) actionQueue.push_back(std::move(action));
}

void PopQueue::Next() {
    if (actionQueue.empty()) {
        curAction.reset();
        start = false;
        return;
    }
    curAction = std::move(actionQueue.front());
    actionQueue.pop_front();
}

void PopQueue::StartRun() {
    if (start) return;
    start = true;
    Next();
    if (canGoNext && start && curAction) curAction->Begin();
}

void PopQueue::Tick() {
    while (start && canGoNext) {
        // A waiting action is checked whether or not it has begun (it may have been held).
        if (curAction && !curAction->CheckFinished()) return;
        Next();
        if (!curAction) return;
        DebugLog::WriteTrace("PopQueue  next");
        curAction->Begin();
    }
}

}  // namespace sudoku
