#pragma once
// The start-up queue: the managers that must be ready before the first real page opens,
// initialised strictly one after another behind the loading page. A member is started when it
// reaches the head and is taken off in a later frame once it says it is ready; when the list
// is empty the completion actions run, and one frame later the hide actions, then the queue
// removes itself.
//
// A member that is still not ready 15 s after it was started is logged and passed over, so a
// broken file or a lost server never holds the game on the loading page for ever.
#include <functional>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/event/MulticastEvent.h"
#include "runtime/routine/Routine.h"

namespace sudoku {

class SingletonBase;

class InitQueue : public runtime::Component {
public:
    static constexpr double StallSeconds = 15.0;

    void AddMember(SingletonBase* manager);
    void AddMemberAndInitImmediately(SingletonBase* manager);
    void Begin();
    void PushCompleteAction(std::function<void()> complete, std::function<void()> hide);

    int TotalCount() const { return totalCount_; }
    int InitedCount() const { return initedCount_; }
    bool begined() const { return begined_; }
    bool inited() const { return inited_; }
    std::size_t PendingCount() const { return mgrs_.size(); }

    runtime::MulticastEvent<> OnSingleInited;

protected:
    void update() override;

private:
    static runtime::Routine CompleteRoutine(InitQueue* self);
    void StartHead(SingletonBase* head);

    std::vector<SingletonBase*> mgrs_;
    runtime::MulticastEvent<> initCompleteAction_;
    runtime::MulticastEvent<> hideAction_;
    bool begined_ = false;
    bool inited_ = false;
    int totalCount_ = 1;
    int initedCount_ = 0;
    double headStartedAt_ = 0.0;
    const SingletonBase* timedHead_ = nullptr;  // the member headStartedAt_ belongs to
};

}  // namespace sudoku
