#pragma once
// The day's wins, counted from midnight on the device's clock: at 1, 2, 4, 8, 12 and 16 wins a
// box of coins opens, each with a multiple that a rewarded video can apply. The count is
// written at once, so a crash does not lose it; a new day starts it again from 0.
#include <map>
#include <random>
#include <vector>

#include "engine/puzzle/GameCompleteInfo.h"
#include "play/common/SingletonHolder.h"
#include "runtime/time/Clock.h"
#include "ui/animation/RewardToolOffer.h"

namespace sudoku {

struct ModelDailyProgressData {
    int WinCount = 0;
    MyDateDtime Yesterday{};
    RUNTIME_RECORD(ModelDailyProgressData, WinCount, Yesterday)
};

struct ProgressReward {
    RewardType Type = RewardType::Gold;
    int RewardNum = 15;
    int MinMutiple = 8;
    int MaxMutiple = 11;  // not included
};

class MgrDailyProgress : public SingletonHolder<MgrDailyProgress> {
public:
    static constexpr const char* TypeName = "MgrDailyProgress";
    static constexpr const char* DATA_KEY = "MODEL_DAILY_PROGRESS_DATA";

    ~MgrDailyProgress() override;
    void Init(std::function<void()> callback) override;
    int WinCount() const { return data_.WinCount; }
    const std::vector<int>& RewardWinCount() const { return rewardWinCount_; }
    // A won game; true (with the reward) when it reaches a box.
    bool AddWin(RewardType& type, int& num, int& multiple);
    bool IsAllDone() const { return data_.WinCount >= (rewardWinCount_.empty() ? -1 : rewardWinCount_.back()); }
    // The day changed: a result page on show keeps its count until the next won game.
    void OnCrossDay(bool resultPageShowing);
    // Before a won game is counted.
    void OnGameComplete();
    void CheckDay();
    void Save();
    void RememberNow();
    void SetSeed(std::uint64_t seed) { random_.seed(seed); }
    bool NeedUpdateData = false;

    // Where the bar stands for `wins`: each reached box's stretch of the bar, then the part of
    // the next stretch; boxXs are the boxes' positions, left and length the bar's.
    static float SliderValue(int wins, const std::vector<int>& thresholds, const std::vector<float>& boxXs, float left,
                             float length);

private:
    friend class SingletonHolder<MgrDailyProgress>;
    MgrDailyProgress() = default;
    void Load();
    void OnLeave();
    void OnDayChanged();

    ModelDailyProgressData data_;
    bool remembered_ = false;
    bool subscribed_ = false;
    std::vector<int> rewardWinCount_{1, 2, 4, 8, 12, 16};
    std::map<int, ProgressReward> rewards_{{1, {}}, {2, {}}, {4, {}}, {8, {}}, {12, {}}, {16, {}}};
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace sudoku
