/*
 * Lists the day's tasks and, when the result page opens it, plays the completions just made.
 * OnShow finds out who opened it and draws the rows; for the result page the new completions are
 * held back in their earlier look. Once the opening has ended, OnShowEnd starts PlayRewards, whose
 * last row leads to FillSlider, and that opens PopDailyReward with the same owner. Changes in the
 * task model only raise a flag, which update turns into a redraw when nothing blocks input.
 */
#include "daily/PopDailyTask.h"

#include <algorithm>
#include <string>

#include "daily/CtrDailySchedule.h"
#include "daily/CtrDailyTask.h"
#include "daily/CtrDailyTaskItem.h"
#include "daily/MgrDailyTask.h"
#include "daily/PopDailyReward.h"
#include "play/result/PageResult.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/Slider.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

void PopDailyTask::LoadUI() {
    BasePop::LoadUI();
    GameObject* root = panel();
    if (!root) return;
    runtime::Handle<PopDailyTask> self(this);
    if (GameObject* close = root->find("Top/closeBtn"))
        if (auto* button = close->getComponent<runtime::Button>())
            button->onClick.addListener([] { UIManager::Instance().ClosePop<PopDailyTask>(); });
    GameObject* center = root->find("Center");
    if (GameObject* bar = center ? center->find("DailyTask/Slider") : nullptr)
        slider_ = runtime::Handle<runtime::Slider>(bar->getComponent<runtime::Slider>());
    if (GameObject* star = center ? center->find("DailyTask/star") : nullptr) {
        star_ = star->handle();
        if (GameObject* glow = star->find("task_Glow")) starEffect_ = glow->handle();
    }
    if (!slider_ || !star_) runtime::logError("PopDailyTask: the progress bar or its star is missing");
    // Only raises the flag, so several changes in a row cost one redraw, and the handle makes a
    // late call harmless once the pop-up is gone.
    MgrDailyTask::Instance().OnUpdateData.add([self] {
        if (PopDailyTask* live = self.get()) live->needUpDateUI = true;
    });
    items_.clear();
    GameObject* content = center ? center->find("TaskContent") : nullptr;
    const std::size_t rows = content ? content->childCount() : 0;
    for (std::size_t i = 0; i < rows; ++i) {
        GameObject* row = content->child(i);
        auto* item = row->getComponent<CtrDailyTaskItem>();
        if (!item) item = row->addComponent<CtrDailyTaskItem>();
        // The later rows' stars fly longer, so the last one lands last.
        const float starTime = static_cast<float>(i + 1) / static_cast<float>(rows) * 0.4f + 0.4f;
        // With four rows the star times are 0.5, 0.6, 0.7 and 0.8 s. The row number passed here is
        // the same index that Refresh uses for the task list and PlayRewards for its entries.
        item->Init(this, static_cast<int>(i), starTime, star_.get());
        items_.emplace_back(item);
    }
}

// The parameter must hold an IDailyRewardOwner* exactly, as the cast does not convert from a
// derived pointer. Otherwise the error is logged, no owner is set and the rows are not refreshed.
void PopDailyTask::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    if (GameObject* glow = starEffect_.get()) glow->setActive(false);
    owner_ = nullptr;
    fromResult_ = false;
    list_.clear();
    const auto* owner = std::any_cast<IDailyRewardOwner*>(&param);
    if (owner && dynamic_cast<CtrDailyTask*>(*owner)) {
        owner_ = *owner;
        Refresh({});
    } else if (PageResult* result = owner ? dynamic_cast<PageResult*>(*owner) : nullptr) {
        owner_ = *owner;
        fromResult_ = true;
        // Kept as a copy, because the same rows are needed twice: here to hold them back and in
        // OnShowEnd to play them.
        list_ = result->toRewardList;
        Refresh(list_);
    } else {
        runtime::logError("PopDailyTask Begin");
    }
}

void PopDailyTask::OnShowEnd() {
    BasePop::OnShowEnd();
    if (fromResult_) PlayRewards(list_);
}

// Draws the rows and the bar as they stood before the completions in the list; an empty list gives
// the present state. The list holds row indices.
void PopDailyTask::Refresh(const std::vector<int>& list) {
    MgrDailyTask& model = MgrDailyTask::Instance();
    const std::vector<DailyTaskBase>& tasks = model.TaskList();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        CtrDailyTaskItem* item = items_[i].get();
        if (!item) continue;
        // The layout may have more rows than there are tasks; the surplus ones are hidden.
        if (i >= tasks.size()) {
            item->gameObject()->setActive(false);
            continue;
        }
        item->gameObject()->setActive(true);
        item->UpDateItemUI(tasks[i]);
        // Rows about to be played keep their earlier look until their animation.
        if (std::find(list.begin(), list.end(), static_cast<int>(i)) == list.end()) item->UpdatePlayUI(tasks[i]);
    }
    // With 3 tasks complete and 2 of them in the list, 1 was complete before, so the bar starts at
    // 0.25. The lower bound of 0 covers a list longer than the count.
    const int before = model.GetCompleteCount() - static_cast<int>(list.size());
    if (runtime::Slider* bar = slider_.get()) {
        // A fill still running would write over the value set next.
        runtime::tweens::kill(bar);
        bar->setValueWithoutNotify(static_cast<float>(std::max(before, 0)) * 0.25f);
    }
    needUpDateUI = false;
}

// A new day while the list is open: the rows follow at once, unless completions are playing.
void PopDailyTask::update() {
    // While a condition fails the flag stays set, so the redraw is put off and not lost.
    if (needUpDateUI && inituied() && panel() && panel()->activeInHierarchy() && !MgrInput::block()) Refresh({});
}

void PopDailyTask::PlayRewards(const std::vector<int>& list) {
    if (list.empty()) {
        runtime::logError("AutoGetRewardsAndUpdateUI");
        return;
    }
    // Done before the animations start, so it does not depend on their finishing.
    MgrDailyTask::Instance().AddObtainedCount(list);
    runtime::Handle<PopDailyTask> self(this);
    for (std::size_t k = 0; k < list.size(); ++k) {
        const int index = list[k];
        CtrDailyTaskItem* item = index >= 0 && static_cast<std::size_t>(index) < items_.size() ? items_[index].get() : nullptr;
        const bool last = k + 1 == list.size();
        if (!item) {
            runtime::logError("PopDailyTask: no row {} to play", index);
            // The last entry carries the chain on. Without this call a missing last row would
            // leave the bar unfilled and the reward pop-up unopened.
            if (last) FillSlider();
            continue;
        }
        // Only the last entry of the list gets a callback, so the bar fills once: for {1, 3} that
        // is row 3. An ascending list puts the row with the longest star time last.
        item->ShowGouWithAniAndFlyStar(last ? std::function<void()>([self] {
            if (PopDailyTask* live = self.get()) live->FillSlider();
        })
                                            : std::function<void()>());
    }
}

void PopDailyTask::FillSlider() {
    runtime::Slider* bar = slider_.get();
    const float rate = MgrDailyTask::Instance().GetJinduRate();
    // Captured by value, so opening the reward does not depend on this pop-up still being there
    // when the fill ends.
    IDailyRewardOwner* owner = owner_;
    auto openReward = [owner] {
        if (owner) UIManager::Instance().OpenPop<PopDailyReward>(UIParam(owner));
    };
    if (!bar) {
        // Without a bar there is nothing to wait for, and the reward is still shown.
        openReward();
        return;
    }
    MgrInput::BlockInput(true);
    runtime::Handle<runtime::Slider> handle(bar);
    // Starts from the bar's current value, which Refresh set to the earlier progress, and moves to
    // the model's rate. Both lambdas check the handle, since the slider may go during the tween.
    runtime::tweens::to<float>([handle] { return handle ? handle->value() : 0.0f; },
                               [handle](const float& v) {
                                   if (runtime::Slider* s = handle.get()) s->setValueWithoutNotify(v);
                               },
                               rate, FILL_TIME, runtime::tweens::componentTarget(*bar))
        ->setEase(runtime::Ease::OutSine)
        .onComplete([openReward] {
            // Releases the block taken before the tween, ahead of opening the reward, so that
            // pop-up does not start under it.
            MgrInput::BlockInput(false);
            openReward();
        });
}

void PopDailyTask::RestartGlow() {
    GameObject* glow = starEffect_.get();
    if (!glow) return;
    // Switching off first matters when the glow is already active: activating it again would
    // change nothing.
    glow->setActive(false);
    glow->setActive(true);
}

void PopDailyTask::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    GameObject* root = panel();
    if (!root) return;
    const ThemeColors& t = ThemeColors::Table();
    // A null path tints the given object itself, as used for the background of a row; missing
    // objects are skipped.
    auto tint = [&](GameObject* at, const char* path, const ThemeColorArray& entry) {
        GameObject* o = at ? (path ? at->find(path) : at) : nullptr;
        if (auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr) g->setColor(ThemeColors::Get(entry, theme));
    };
    tint(root, "bg", t.pop_bg);
    tint(root, "Top/Title", t.pop_title);
    tint(root, "Top/closeBtn/Icon", t.commonIcon);
    tint(root, "Center/DailyTask/Slider", t.dai_jindu_grey);
    tint(root, "Center/DailyTask/Slider/Fill Area/Fill", t.dai_jindu_blue);
    for (const auto& handle : items_) {
        GameObject* row = handle ? handle->gameObject() : nullptr;
        tint(row, nullptr, t.pop_title_bg);
        tint(row, "Title", t.popPause_item_title);
        tint(row, "Slider", t.dai_jindu_grey);
        tint(row, "Slider/Fill Area/Fill", t.dai_jindu_blue);
        tint(row, "StartBtn", t.popPause_continue_btn);
        tint(row, "StartBtn/Text", t.popPause_continue_txt);
        tint(row, "Gou", t.sta_7dayWinRate);
    }
}

void PopDailyTask::ApplyLanguage(const std::string& language) {
    BasePop::ApplyLanguage(language);
    // The rows set their own titles, so a language change has to be passed on to each row that
    // still exists.
    for (const auto& handle : items_)
        if (CtrDailyTaskItem* item = handle.get()) item->SetTitle();
}

}  // namespace sudoku
