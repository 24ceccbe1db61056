#pragma once
// The home page's queue of things that want to take over the screen when the home page comes
// to the front (the activity start and end pop-ups, the garden button's unlock animation). They
// run one after another, first in first out: each begins once the one before it reports that it
// has finished. A pop-up that must not be interrupted holds the queue while it is open.
#include <functional>

#include "common/ActionSequence.h"

namespace sudoku {

// What a queued action is; the label is not kept. `PopGuide` is never queued.
enum class PopQueueKind { PopGuide = 0, PopActiEnd = 1, PopActiStart = 2, PlayGardenAnimUnlock = 3 };

class PopQueue : public ActionSequence<PopQueueKind, PopQueue> {
public:
    static constexpr const char* TypeName = "PopQueue";
    // The home page calls this when it sets itself up; the instance is all it needs.
    void Init(std::function<void()> callback) override { SingletonBase::Init(std::move(callback)); }

private:
    friend class SingletonHolder<PopQueue>;
    PopQueue() = default;
};

}  // namespace sudoku
