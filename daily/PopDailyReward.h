#pragma once
// The contents of a daily box or a daily-task box just reached: hints and auto-notes, already
// paid when it opens, under the picture of that box.
// Collect closes it (usable after 2 s); the video button pays the box twice more once a
// rewarded video was watched to the end, and shows the tripled counts before closing. While no
// video is ready the video button is grey and a tap on it does nothing.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Color.h"
#include "runtime/tween/Ease.h"
#include "ui/framework/BasePop.h"

namespace runtime {
class Sprite;
class Text;
}  // namespace runtime

namespace sudoku {

class CtrDailyCollect3Btn;
class IDailyRewardOwner;

// One reward of the box: its name and its "+n" count.
class CtrDailyRewardItem : public runtime::Cloneable<CtrDailyRewardItem> {
public:
    void Init();
    void SetCount(int n);
    void Show(bool on);
    // The count changes with a pulse.
    void ShowCount(int n);
    // Flies to the target (world position), shrinking to half; done runs on arrival, then the
    // item is destroyed.
    void MoveToPos(runtime::Vec3 target, runtime::Ease easeX, runtime::Ease easeY, std::function<void()> done);

    runtime::Handle<runtime::Text> nameTxt, countTxt;

protected:
    void remapReferences(const runtime::CloneMap& map) override;
};

// The box picture: the daily challenge's box, or one of the daily tasks' boxes by index.
class CtrHezi : public runtime::Component {
public:
    struct Look {
        std::shared_ptr<runtime::Sprite> sprite;
        runtime::Color color;
    };
    // Takes the pictures the layout gives under "looks": "daily", then "task1", "task2", ...
    void Init();
    void SetDailyBox();
    // An index without a picture leaves the picture as it is.
    void SetTaskBox(int index);

    std::optional<Look> DailyHezi;
    std::vector<Look> DailyTaskHezi;

private:
    void ShowLook(const Look& look);
};

class PopDailyReward : public BasePop {
public:
    static constexpr float COLLECT_WAIT_TIME = 2.0f;
    static constexpr float COLLECT_SHOW_TIME = 0.33f;
    static constexpr runtime::Ease REWARD_EASE_X = runtime::Ease::InBack;
    static constexpr runtime::Ease REWARD_EASE_Y = runtime::Ease::InCubic;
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

    int HintCount() const { return hintCount_; }
    int AutoCount() const { return autoCount_; }
    bool CollectBlocked() const { return blockCollectBtn_; }
    // Copies of the items are on their way to the owner's button.
    int ItemsFlying() const { return flying_; }
    // The hint's copy was sent (the auto-notes' copy lands without a say then).
    bool HasRewardAni() const { return hasRewardAni_; }
    CtrDailyCollect3Btn* Collect3Btn() const { return collect3Btn_.get(); }
    CtrHezi* Hezi() const { return ctrHezi_.get(); }

private:
    void ShowCounts();
    // With `wait` the new counts pulse first; then the pop-up closes and the items fly.
    void Close(bool wait);
    void FlyItems(IDailyRewardOwner* owner, std::vector<std::function<void()>> actions);

    runtime::Handle<CtrHezi> ctrHezi_;
    runtime::Handle<runtime::GameObject> collectBtn_;
    runtime::Handle<CtrDailyCollect3Btn> collect3Btn_;
    runtime::Handle<CtrDailyRewardItem> ctrHintReward_, ctrAutoReward_;
    IDailyRewardOwner* owner_ = nullptr;
    runtime::Vec3 tartBtnPos_{};
    int hintCount_ = 0, autoCount_ = 0;
    bool blockCollectBtn_ = false;
    float collectWait_ = 0.0f;
    bool videoPending_ = false;
    bool closing_ = false;
    bool hasRewardAni_ = false;
    int flying_ = 0;
    std::vector<std::function<void()>> onRewardAniComplete_;
};

}  // namespace sudoku
