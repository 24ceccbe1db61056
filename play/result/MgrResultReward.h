#pragma once
// The rewards of a won game: the coins of every result and the coins offered for watching a
// rewarded video before the next game. The amounts are fixed.
#include <random>
#include <vector>

#include "play/common/SingletonHolder.h"

namespace sudoku {

struct ModelResultConfig {
    std::vector<int> RewardNextGame{105, 120, 135};
    int ResultReward = 10;
};

class MgrResultReward : public SingletonHolder<MgrResultReward> {
public:
    static constexpr const char* TypeName = "MgrResultReward";

    ModelResultConfig modelResultConfig;
    int ResultLevelCoin = 0;
    // 0 until the player has won more than five games, then 1 for good.
    int ResultLevelSun = 0;

    int CoinReward() const { return modelResultConfig.ResultReward; }
    // One of the offered amounts, uniformly; 0 (logged) when there are none.
    int PickNextGameReward();

private:
    friend class SingletonHolder<MgrResultReward>;
    MgrResultReward() = default;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace sudoku
