#pragma once
// The contents of a daily box or a daily-task box just reached: hints and auto-notes, already
// paid when it opens, under the picture of that box.
// Collect closes it (usable after 2 s); the video button pays the box twice more once a
// rewarded video was watched to the end, and shows the tripled counts before closing. While no
// video is ready the video button is grey and a tap on it does nothing.
#include <functional>
#include <vector>

#include "runtime/core/Handle.h"
#include "ui/framework/BasePop.h"

namespace sudoku {

class CtrDailyCollect3Btn;
class IDailyRewardOwner;

class PopDailyReward : public BasePop {
public:
    static constexpr float COLLECT_WAIT_TIME = 2.0f;
    static constexpr float COLLECT_SHOW_TIME = 0.33f;
    static constexpr int REWARD_TIMES = 3;
    static constexpr const char* VIDEO_PLACEMENT = "VDT";
    static constexpr float TIME_EXTEND = 0.22f;
    static constexpr float TIME_BACK = 0.22f;
    static constexpr float MAX_SCALE = 2.2f;
    static constexpr float WAIT_TIME = 0.6f;
    static constexpr float FLY_TIME = 1.0f;

    std::string GetTemplatePath() override { return "UI/PopDailyReward"; }
    // The page behind stays in full sight (the items fly onto it), and a pop-up beneath keeps
    // its own dimming.
    float MaskAlpha() override { return 0.0f; }
    bool MaskFades() override { return false; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    void update() override;
    void OnHideEnd() override;

    void OnCollect();
    void OnCollect3();
    void AddRewardAniCompleteAction(std::function<void()> action) { onRewardAniComplete_.push_back(std::move(action)); }

    // The box picture: the daily challenge's box, or the task box of that index (first box 0);
    // an index without a picture leaves the picture as it is.
    void SetDailyBox();
    void SetTaskBox(int index);

    int HintCount() const { return hintCount_; }
    int AutoCount() const { return autoCount_; }
    bool CollectBlocked() const { return blockCollectBtn_; }
    // Copies of the items are on their way to the owner's button.
    int ItemsFlying() const { return flying_; }
    CtrDailyCollect3Btn* Collect3Btn() const { return collect3Btn_.get(); }

private:
    void ShowCounts();
    void ShowBox(const char* look);
    // With `wait` the new counts pulse first; then the pop-up closes and the items fly.
    void Close(bool wait);
    void FlyItems(IDailyRewardOwner* owner, std::vector<std::function<void()>> actions);

    runtime::Handle<CtrDailyCollect3Btn> collect3Btn_;
    IDailyRewardOwner* owner_ = nullptr;
    int hintCount_ = 0, autoCount_ = 0;
    bool blockCollectBtn_ = false;
    float collectWait_ = 0.0f;
    bool videoPending_ = false;
    bool closing_ = false;
    int flying_ = 0;
    std::vector<std::function<void()>> onRewardAniComplete_;
};

}  // namespace sudoku
