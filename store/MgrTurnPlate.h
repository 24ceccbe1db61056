#pragma once
// The lucky wheel: six fixed prizes, three spins a day (the first free, the others paid by a
// watched video), each spin of the day worth its number times the base prize. The day's state
// lives under "TURN_PLATE_DATA" and is written at every change; a new local day resets it.
#include <functional>
#include <random>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"
#include "runtime/json/Record.h"
#include "runtime/time/Clock.h"
#include "ui/animation/RewardToolOffer.h"

namespace sudoku {

struct TurnPlateReward {
    RewardType Type = RewardType::Gold;
    int RewardNum = 0;
    float Weight = 1.0f;
};

struct TurnPlateConfigData {
    int RollLimit = 3;
    std::vector<TurnPlateReward> turnPlateRewards{{RewardType::AutoPencil, 1, 1.0f}, {RewardType::Gold, 50, 1.0f},
                                                  {RewardType::Gold, 40, 1.0f},       {RewardType::Hint, 1, 1.0f},
                                                  {RewardType::Gold, 25, 1.0f},       {RewardType::Gold, 30, 1.0f}};
    int FreeCoinNum = 100;
    int FreeRollTimes = 1;
};

struct TurnPlateData {
    std::int32_t RolledTimes = 0;
    MyDateDtime Yesterday;
    MyDateDtime LastCloseTime;
    bool DontShowAgain = false;
    bool TodayShowedTurnPlate = false;
    RUNTIME_RECORD(TurnPlateData, RolledTimes, Yesterday, LastCloseTime, DontShowAgain, TodayShowedTurnPlate)
};

class MgrTurnPlate : public SingletonHolder<MgrTurnPlate> {
public:
    static constexpr const char* TypeName = "MgrTurnPlate";
    static constexpr const char* TURN_PLATE_DATA = "TURN_PLATE_DATA";

    runtime::MulticastEvent<bool> OnIsReachRollTimesLimitChange;
    // The draw: a number between 0 and the total weight, both ends included. Tests may fix it.
    static inline std::function<float(float total)> draw;

    void Init(std::function<void()> callback) override;
    void Tick() override;
    void Load();
    void Save();

    int RolledTimes() const { return turnPlateData.RolledTimes; }
    int RollLimit() const { return turnPlateConfigData.RollLimit; }
    int FreeRollTimes() const { return turnPlateConfigData.FreeRollTimes; }
    int FreeCoinNum() const { return turnPlateConfigData.FreeCoinNum; }
    int RollTimesRemaining() const { return rollTimesRemaining; }
    int BounsTimes() const { return bounsTimes; }
    bool isReachRollTimesLimit() const { return reachedLimit; }
    bool CanRoll() const { return !reachedLimit; }
    // The next spin needs a video (the day's free spins are used).
    bool NeedsVideo() const { return RolledTimes() >= FreeRollTimes(); }
    bool DontShowAgain() const { return turnPlateData.DontShowAgain; }
    void DontShowAgain(bool on);
    bool TodayShowedTurnPlate() const { return turnPlateData.TodayShowedTurnPlate; }
    void TodayShowedTurnPlate(bool on);
    const std::vector<TurnPlateReward>& Rewards() const { return turnPlateConfigData.turnPlateRewards; }

    void SetRolledTimes(int n);
    void RefreshBonus() { bounsTimes = turnPlateData.RolledTimes + 1; }
    // Chooses a prize by weight and credits it at once (the amount times BounsTimes); the caller
    // counts the spin with SetRolledTimes. Refuses (index -1) once the day's spins are used.
    std::pair<TurnPlateReward, int> Roll();
    bool ShouldShowAuto() const;
    void CheckNewDay();

    void AddUpdateAction(std::function<void()> f) { doUpdateAction.push_back(std::move(f)); }

private:
    friend class SingletonHolder<MgrTurnPlate>;
    MgrTurnPlate() = default;

    TurnPlateData turnPlateData;
    TurnPlateConfigData turnPlateConfigData;
    runtime::Clock::TimePoint Yesterday{};
    int rollTimesRemaining = 3;
    int bounsTimes = 1;
    bool reachedLimit = false;
    bool subscribed_ = false;
    std::vector<std::function<void()>> doUpdateAction;
    std::mt19937 rng_{std::random_device{}()};
};

}  // namespace sudoku
