#pragma once
// The bar of the day's wins on the result page: a box at each reward count, the bar filled
// piecewise between the boxes' places (not in proportion to the count). A box still to be
// reached shows its picture; a reached one is hidden.
#include <functional>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/animation/RewardToolOffer.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

class CtrDailyProgressBox : public runtime::Component {
public:
    void Find();
    void SetThreshold(int wins);
    void Show(bool showing);
    float MiddleX() const;
    bool IsShowing = true;

private:
    runtime::Handle<runtime::GameObject> taskText_, middlePivot_, content_;
};

class CtrDailyProgressBar : public runtime::Component {
public:
    float progressAniTime = 0.4f;

    void Init();
    void SetProgressBar();
    void SetProgressBarEase(std::function<void()> done);
    void UpdateBoxs();
    // A box was reached: the bar moves there (taps wait meanwhile), then the reward pop-up opens;
    // `collected` runs once its coins have landed.
    void GiveDailyProgressReward(RewardType type, int num, int multiple, std::function<void()> collected);

    float Value() const { return shown_; }
    float SliderValue() const { return sliderValue_; }
    const std::vector<CtrDailyProgressBox*>& Boxes() const { return dailyBoxs_; }

private:
    void Compute();
    void Show(float value);
    runtime::Handle<runtime::GameObject> slider_, fill_;
    std::vector<CtrDailyProgressBox*> dailyBoxs_;
    std::vector<int> rewardCount_;
    float sliderValue_ = 0.0f, shown_ = 0.0f, sliderLeftPos_ = 0.0f, sliderLen_ = 0.0f;
};

}  // namespace sudoku
