#pragma once
// The start-up member that starts the game's own services, in order: the subscription state,
// purchases, VIP, the store configuration, settings, statistics, the tutorial progress, saved
// games, the wheel and the reward-tool offer. A service that fails is logged and the others
// still start.
#include "play/common/SingletonHolder.h"

namespace sudoku {

class ServicesBootstrap : public SingletonHolder<ServicesBootstrap> {
public:
    static constexpr const char* TypeName = "ServicesBootstrap";
    void Init(std::function<void()> callback) override;

private:
    friend class SingletonHolder<ServicesBootstrap>;
    ServicesBootstrap() = default;
};

}  // namespace sudoku
