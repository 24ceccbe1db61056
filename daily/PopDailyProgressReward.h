#pragma once
// The coins of a box of the day's wins. The plain claim shows after 2 s and takes the coins as
// they are; the other claim plays a rewarded video first and multiplies them. A video closed
// early pays nothing and leaves the pop-up open.
#include <functional>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/framework/BasePop.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

class CtrPopDailyProgressReward : public runtime::Component {
public:
    static constexpr float collectWaitTime = 2.0f;
    static constexpr float collectShowTime = 0.33f;
    static constexpr const char* VIDEO_PLACEMENT = "VDPM";

    struct RewardParam {
        int CoinNum = 0;
        int MutipleTimes = 0;
        // After the coins landed (the host goes on).
        std::function<void()> Collected;
    };

    void Init();
    void SetReward(const RewardParam& param);
    void OnPopBegin();
    void OnContinue();
    void OnContinueAD();
    void AddRewardAniCompleteAction(std::function<void()> action) { OnRewardAniComplete.push_back(std::move(action)); }
    void DoRewardAniComplete();

    bool CollectBlocked() const { return blockCollectBtn; }
    int CoinNum() const { return coinNum; }
    int MutipleTimes() const { return mutipleTimes; }

protected:
    void update() override;

private:
    void Pay(int coins);
    void LogClaim(const char* event) const;

    runtime::Handle<runtime::GameObject> coinNumText_, mutipleTimesText_, continueBtn_, continueADBtn_;
    int coinNum = 0, mutipleTimes = 0;
    bool blockCollectBtn = false, paid_ = false, videoPending_ = false;
    float waited_ = 0.0f;
    std::vector<std::function<void()>> OnRewardAniComplete;
};

class PopDailyProgressReward : public BasePop {
public:
    using RewardParam = CtrPopDailyProgressReward::RewardParam;

    std::string GetTemplatePath() override { return "UI/PopDailyProgressReward/PopDailyProgressReward"; }
    float MaskAlpha() override { return 0.6f; }
    bool MaskFades() override { return false; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    CtrPopDailyProgressReward* Controller() const { return ctr_.get(); }

private:
    runtime::Handle<CtrPopDailyProgressReward> ctr_;
};

}  // namespace sudoku
