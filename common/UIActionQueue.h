#pragma once
// Runs queued actions one per frame, and only in frames in which no panel animation plays;
// spreads work over frames without stuttering a transition.
#include <deque>
#include <functional>

#include "play/common/SingletonHolder.h"

namespace sudoku {

struct UIActionItem {
    std::function<void()> action;
};

class UIActionQueue : public SingletonHolder<UIActionQueue> {
public:
    static constexpr const char* TypeName = "UIActionQueue";

    void Enqueue(std::function<void()> action) { queue.push_back(UIActionItem{std::move(action)}); }
    void Tick() override;
    std::size_t Count() const { return queue.size(); }

private:
    friend class SingletonHolder<UIActionQueue>;
    UIActionQueue() = default;
    std::deque<UIActionItem> queue;
};

}  // namespace sudoku
