/*
 * Draws the coins offered for the next game, uniformly over the configured amounts; the
 * distribution includes both ends, so the last index is size minus one.
 */
#include "play/result/MgrResultReward.h"

#include "runtime/log/Log.h"

namespace sudoku {

int MgrResultReward::PickNextGameReward() {
    const auto& amounts = modelResultConfig.RewardNextGame;
    if (amounts.empty()) {
        runtime::logError("Config Error, modelDailyProgressConfig.rewardNextGame.Count <= 0");
        return 0;
    }
    std::uniform_int_distribution<std::size_t> pick(0, amounts.size() - 1);
    return amounts[pick(random_)];
}

}  // namespace sudoku
