#pragma once
// The daily-task strip of the home page: a bar over half the day's tasks with the reward boxes
// of that half (the first two tasks, then the last two), filling as tasks complete; a tap opens
// the task list. When the list's reward pop-up was reached from here, the rewards fly to the
// home page's new-game button and closing it closes the list too.
#include "daily/CtrDailySchedule.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
class Slider;
}  // namespace runtime

namespace sudoku {

class CtrPageHome;

class CtrDailyTask : public runtime::Component, public IDailyRewardOwner {
public:
    void Init(runtime::GameObject* taskObject, CtrPageHome* home);
    void Refresh();
    void SetTheme(ThemeId theme);
    runtime::GameObject* taskObject() const { return taskGo_.get(); }
    runtime::Slider* slider() const { return slider_.get(); }

    // The reward pop-up's owner.
    runtime::Vec3 GetRewardTargetBtnPos() override;
    void PlayRewardTargetBtnAni() override;
    void DoWhenHidePopReward() override;
    int HintCount() const override;
    int AutoCount() const override;
    void AddReward() override;
    const char* VideoPlacement() const override { return "VDTT"; }

private:

    runtime::Handle<runtime::GameObject> taskGo_;
    runtime::Handle<runtime::Slider> slider_;
    runtime::Handle<runtime::GameObject> box_[4];
    // The home page owns this strip's object: it lives as long as this component.
    CtrPageHome* ctrPageHome_ = nullptr;
};

}  // namespace sudoku
