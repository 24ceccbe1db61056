/*
 * Works through the start-up list by polling: Begin arms it, and each update then looks only at
 * the front member, to start it, count it as ready or give up on it. Members get no completion
 * callback, so readiness is read from their inited flag. When the list is empty, CompleteRoutine
 * takes over and finally destroys the component.
 */
#include "shell/InitQueue.h"

#include <exception>

#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/util/TypeName.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {

void InitQueue::AddMember(SingletonBase* manager) {
    if (manager) mgrs_.push_back(manager);
}

void InitQueue::AddMemberAndInitImmediately(SingletonBase* manager) {
    if (manager) manager->Init(nullptr);
}

void InitQueue::Begin() {
    inited_ = false;
    begined_ = true;
    // At least 1 even for an empty list, so it can serve as the divisor of a progress ratio.
    totalCount_ = mgrs_.empty() ? 1 : static_cast<int>(mgrs_.size());
    initedCount_ = 0;
}

void InitQueue::PushCompleteAction(std::function<void()> complete, std::function<void()> hide) {
    if (complete) initCompleteAction_ += std::move(complete);
    if (hide) hideAction_ += std::move(hide);
}

void InitQueue::StartHead(SingletonBase* head) {
    try {
        head->Init(nullptr);
    } catch (const std::exception& e) {
        // A member that throws counts as ready, like one that logs its fault and falls back.
        runtime::logError("InitQueue: {} failed to start: {}", runtime::typeNameOf(*head), e.what());
        // The next update then removes it through the ordinary ready branch.
        head->inited = true;
    }
}

void InitQueue::update() {
    if (inited_ || !begined_) return;
    if (mgrs_.empty()) {
        // Set before the routine starts, so the next update returns early instead of starting a
        // second one.
        inited_ = true;
        startRoutine(CompleteRoutine(this));
        return;
    }
    SingletonBase* head = mgrs_.front();
    // Each member's wait starts when it reaches the head, whether the queue starts it or it was
    // already starting.
    if (head != timedHead_) {
        timedHead_ = head;
        headStartedAt_ = engine().time().realtimeSinceStartup();
    }
    if (head->inited) {
        ++initedCount_;
        OnSingleInited.raise();
        mgrs_.erase(mgrs_.begin());
        timedHead_ = nullptr;
    } else if (!head->initing) {
        StartHead(head);
    } else if (engine().time().realtimeSinceStartup() - headStartedAt_ >= StallSeconds) {
        runtime::logError("InitQueue: {} is not ready after {} s; start-up goes on without it",
                          runtime::typeNameOf(*head), StallSeconds);
        // A member passed over raises no OnSingleInited and is not counted, so with one stall
        // among five InitedCount ends at 4.
        mgrs_.erase(mgrs_.begin());
        timedHead_ = nullptr;
    }
}

runtime::Routine InitQueue::CompleteRoutine(InitQueue* self) {
    // Moved out first, so an action that calls PushCompleteAction cannot change the list being
    // raised.
    runtime::MulticastEvent<> complete = std::move(self->initCompleteAction_);
    self->initCompleteAction_.clear();
    complete.raise();
    co_await runtime::nextFrame();
    self->inited_ = true;
    runtime::MulticastEvent<> hide = std::move(self->hideAction_);
    self->hideAction_.clear();
    hide.raise();
    self->destroy();
}

}  // namespace sudoku
