/*
 * Keeps the daily task entry of the home page up to date and opens the task pop-up on a tap. Init
 * finds the bar and the four boxes and hooks Refresh to the home page and the task model, so the
 * entry is redrawn when either reports. Refresh shows half of the day's tasks at a time. Towards
 * the reward pop-up the class acts as owner: it supplies and pays the reward of the last completed
 * task and names the new game button as the target.
 */
#include "daily/CtrDailyTask.h"

#include <string>

#include "daily/MgrDailyTask.h"
#include "daily/PopDailyTask.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/widgets/Slider.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/CtrPageHome.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrDailyTask::Init(runtime::GameObject* taskObject, CtrPageHome* home) {
    ctrPageHome_ = home;
    if (!taskObject) {
        runtime::logError("CtrDailyTask: no task object");
        return;
    }
    taskGo_ = taskObject->handle();
    if (runtime::GameObject* bar = taskObject->find("Slider"))
        slider_ = runtime::Handle<runtime::Slider>(bar->getComponent<runtime::Slider>());
    for (int i = 0; i < 4; ++i) {
        // The boxes are named from 1, so box_[0] is "box1".
        const std::string path = "boxs/box" + std::to_string(i + 1);
        runtime::GameObject* box = taskObject->find(path);
        if (!box) runtime::logError("CtrDailyTask: no {}", path);
        box_[i] = box ? box->handle() : runtime::Handle<runtime::GameObject>();
    }
    // The listeners hold a handle, so an event that comes after this component is gone does
    // nothing.
    runtime::Handle<CtrDailyTask> self(this);
    auto refresh = [self] {
        if (CtrDailyTask* live = self.get()) live->Refresh();
    };
    AppEvents::OnEnterHomePage.add(refresh);
    MgrDailyTask& model = MgrDailyTask::Instance();
    model.OnUpdateData.add(refresh);
    model.OnObtainReward.add(refresh);
    MgrInputForClick::Get(taskObject)->onClick = [self](runtime::GameObject*) {
        if (CtrDailyTask* live = self.get())
            UIManager::Instance().OpenPop<PopDailyTask>(UIParam(static_cast<IDailyRewardOwner*>(live)));
    };
    Refresh();
}

void CtrDailyTask::Refresh() {
    // Before the model has started there is no day yet: the bar stands empty.
    const bool started = MgrDailyTask::Exists() && MgrDailyTask::Instance().dailyTaskSaveData();
    const float rate = started ? MgrDailyTask::Instance().GetJinduRate() : 0.0f;
    // Half the day at a time: the first two tasks, then the last two.
    const bool secondHalf = rate > 0.49f;
    // A rate of 0.25 fills half of the first stretch, 0.5 starts the second one empty, and 0.75
    // fills half of that.
    if (runtime::Slider* bar = slider_.get()) bar->setValueWithoutNotify(secondHalf ? rate * 2.0f - 1.0f : rate * 2.0f);
    // Boxes 0 and 1 are active in the first half, 2 and 3 in the second.
    for (int i = 0; i < 4; ++i)
        if (runtime::GameObject* box = box_[i].get()) box->setActive((i >= 2) == secondHalf);
}

void CtrDailyTask::SetTheme(ThemeId theme) {
    runtime::GameObject* o = taskObject();
    if (!o) return;
    const ThemeColors& t = ThemeColors::Table();
    auto tint = [&](const char* path, const ThemeColorArray& entry) {
        // A null path stands for the task object itself.
        runtime::GameObject* target = path ? o->find(path) : o;
        if (!target) return;
        if (auto* g = target->getComponent<runtime::Graphic>()) g->setColor(ThemeColors::Get(entry, theme));
    };
    tint(nullptr, t.settingItemBG);
    tint("Icon", t.sta_7dayWinRate);
    tint("Title", t.pageTitle);
    tint("Slider", t.dai_jindu_grey);
    tint("Slider/Fill Area/Fill", t.dai_jindu_blue);
}

runtime::Vec3 CtrDailyTask::GetRewardTargetBtnPos() {
    return ctrPageHome_ ? ctrPageHome_->GetNewGameButtonPosition() : runtime::Vec3{};
}

void CtrDailyTask::PlayRewardTargetBtnAni() {
    if (ctrPageHome_) ctrPageHome_->PlayNewGameButtonAnimation();
}

// The task pop-up lies behind the reward, so it is closed along with it.
void CtrDailyTask::DoWhenHidePopReward() { UIManager::Instance().ClosePop<PopDailyTask>(); }

// The reward pop-up shows the box of the task completed last.
int CtrDailyTask::HintCount() const { return MgrDailyTask::GetRewardHint(MgrDailyTask::Instance().GetCompleteCount() - 1); }

// The index is worked out from the completed count at each call: three tasks done give 2. With
// none done it is -1, so this is for use after a task has been completed.
int CtrDailyTask::AutoCount() const {
    return MgrDailyTask::GetRewardAutoPencil(MgrDailyTask::Instance().GetCompleteCount() - 1);
}

// Uses the same index as the two counts above, so what is paid matches what is shown while the
// completed count stays the same.
void CtrDailyTask::AddReward() { MgrDailyTask::Instance().GiveReward(MgrDailyTask::Instance().GetCompleteCount() - 1); }

}  // namespace sudoku
