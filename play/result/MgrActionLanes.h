#pragma once
// The lanes as a manager: advanced in the managers' per-frame tick, before the late tick in
// which the action queues poll.
#include "play/common/SingletonHolder.h"
#include "play/result/ActionLanes.h"

namespace sudoku {

class MgrActionLanes : public SingletonHolder<MgrActionLanes>, public ActionLanes {
public:
    static constexpr const char* TypeName = "MgrActionLanes";

    void Init(std::function<void()> callback) override {
        SingletonBase::Init(std::move(callback));
        inited = true;
    }
    void Tick() override { TickLanes(); }

private:
    friend class SingletonHolder<MgrActionLanes>;
    MgrActionLanes() = default;
};

}  // namespace sudoku
