/*
 * Drives one row of the daily-task pop-up from two sources: the task handed in by the caller and
 * the counters and completed list kept by MgrDailyTask. Init must run first, because it looks up
 * the row's children and keeps them as handles that may be empty. A tap on the button either shows
 * a rewarded video or closes the pop-up and launches a game. After a watched video the model is
 * updated first, then the row's animation, the check mark and the star flight follow in sequence,
 * with input blocked in the meantime.
 */
#include "daily/CtrDailyTaskItem.h"

#include <algorithm>
#include <string>

#include "common/LocalText.h"
#include "daily/DailyLinks.h"
#include "daily/PopDailyTask.h"
#include "play/services/GameManager.h"
#include "play/services/MgrSaveGame.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/Slider.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageMain.h"

namespace sudoku {

using runtime::GameObject;

namespace {

// A missing child is logged and becomes an empty handle, so the row still works without that part;
// users of these handles test them first.
runtime::Handle<GameObject> child(GameObject* root, const char* path) {
    GameObject* o = root ? root->find(path) : nullptr;
    if (!o) runtime::logError("CtrDailyTaskItem: no {}", path);
    return o ? o->handle() : runtime::Handle<GameObject>();
}

}  // namespace

void CtrDailyTaskItem::Init(PopDailyTask* pop, int rowIndex, float starTime, GameObject* starTarget) {
    popDailyTask_ = runtime::Handle<PopDailyTask>(pop);
    index = rowIndex;
    moveStarTime = starTime;
    starTarget_ = starTarget ? starTarget->handle() : runtime::Handle<GameObject>();
    GameObject* row = gameObject();
    startBtn_ = child(row, "StartBtn");
    gou_ = child(row, "Gou");
    star_ = child(row, "RewardTxt/star");
    if (GameObject* title = row->find("Title")) titleTxt_ = runtime::Handle<runtime::Text>(title->getComponent<runtime::Text>());
    if (GameObject* bar = row->find("Slider")) {
        slider_ = runtime::Handle<runtime::Slider>(bar->getComponent<runtime::Slider>());
        jinduBar_ = child(bar, "Fill Area/Fill");
    }
    gouAni_1 = runtime::Handle<runtime::Animation>(row->getComponent<runtime::Animation>());
    if (GameObject* g = gou_.get()) gouAni_2 = runtime::Handle<runtime::Animation>(g->getComponent<runtime::Animation>());
    if (auto* button = startBtn_ ? startBtn_->getComponent<runtime::Button>() : nullptr) {
        // The listener holds a handle instead of this, so a click arriving after the row is gone
        // does nothing.
        runtime::Handle<CtrDailyTaskItem> self(this);
        button->onClick.addListener([self] {
            if (CtrDailyTaskItem* live = self.get()) live->OnStartClick();
        });
    }
}

// Returns the key with its placeholder intact and the number apart, so the text can be translated
// before formatting: two wins from the Daily source give "Win {0} Daily Challenge Games" and "2".
// An unknown type or source gives an empty key and an empty argument, which SetTitle turns into
// the plain "Task". The argument pointer must not be null.
std::string CtrDailyTaskItem::TitleKey(const DailyTaskBase& task, std::string* argument) {
    if (task.type == DailyTaskType::WATCH_VAD) {
        *argument = std::to_string(task.watchCount);
        return "Watch {0} Video";
    }
    if (task.type == DailyTaskType::WIN_GAMES) {
        *argument = std::to_string(task.winCount);
        switch (task.source) {
            case PuzzleSource::Activity: return "Win {0} Event Games";
            case PuzzleSource::Daily: return "Win {0} Daily Challenge Games";
            case PuzzleSource::Ordinary: return "Win {0} Normal Games";
            default: break;
        }
    }
    argument->clear();
    return {};
}

void CtrDailyTaskItem::SetTitle() {
    runtime::Text* title = titleTxt_.get();
    if (!title || !hasTask_) return;
    std::string argument;
    const std::string key = TitleKey(dailyTask_, &argument);
    if (key.empty()) {
        runtime::logError("GetTitle");
        LocalText::SetText(title, "Task");
        return;
    }
    LocalText::SetText(title, key, {argument});
}

void CtrDailyTaskItem::UpDateItemUI(const DailyTaskBase& task) {
    dailyTask_ = task;
    hasTask_ = true;
    SetTitle();
    float value = 0.0f;
    if (MgrDailyTask::Exists()) {
        const auto& save = MgrDailyTask::Instance().dailyTaskSaveData();
        // A current of -1 means that no counter matches the task or that there is no save data,
        // and the bar then stays at 0.
        int current = -1, target = 1;
        if (save && task.type == DailyTaskType::WATCH_VAD) {
            current = save->curVAD;
            target = task.watchCount;
        } else if (save && task.type == DailyTaskType::WIN_GAMES) {
            target = task.winCount;
            switch (task.source) {
                case PuzzleSource::Ordinary: current = save->curNormal; break;
                case PuzzleSource::Daily: current = save->curDaily; break;
                case PuzzleSource::Activity: current = save->curActi; break;
                default: break;
            }
        }
        // The target test prevents a division by zero, and the cap keeps extra progress on the
        // bar: 1 of 2 gives 0.5, 3 of 2 gives 1.
        if (current >= 0 && target > 0) value = std::min(static_cast<float>(current) / static_cast<float>(target), 1.0f);
    }
    SetJindu(value);
}

void CtrDailyTaskItem::SetJindu(float value) {
    // At 0.01 or below the fill image is hidden altogether, so an unstarted task shows an empty
    // bar.
    if (GameObject* fill = jinduBar_.get()) fill->setActive(value > 0.01f);
    if (runtime::Slider* bar = slider_.get()) bar->setValueWithoutNotify(value);
}

void CtrDailyTaskItem::UpdatePlayUI(const DailyTaskBase& task) {
    dailyTask_ = task;
    hasTask_ = true;
    const std::vector<int> complete = MgrDailyTask::Exists() ? MgrDailyTask::Instance().GetCompleteTask() : std::vector<int>{};
    // Completion is looked up by the row's index, not by the task passed in, so index must match
    // the task's position in the model's list.
    const bool done = std::find(complete.begin(), complete.end(), index) != complete.end();
    if (done) {
        if (GameObject* g = gou_.get()) {
            g->setActive(true);
            // Scale and children are set explicitly so that the mark shows whole whatever state it
            // was left in before.
            g->rectTransform().setLocalScale({1, 1, 1});
            for (std::size_t i = 0; i < g->childCount(); ++i) g->child(i)->setActive(true);
        }
        if (GameObject* s = startBtn_.get()) s->setActive(false);
    } else {
        if (GameObject* g = gou_.get()) g->setActive(false);
        if (GameObject* s = startBtn_.get()) {
            s->setActive(true);
            s->rectTransform().setLocalScale({1, 1, 1});
        }
    }
}

void CtrDailyTaskItem::ShowGouWithAniAndFlyStar(std::function<void()> callback) {
    MgrInput::BlockInput(true);
    // If the routine cannot start, nothing later would lift the block, so it is lifted here.
    if (!startRoutine(GouRoutine(runtime::Handle<CtrDailyTaskItem>(this), std::move(callback)))) MgrInput::BlockInput(false);
}

// Static, with its own handle, because the row can be destroyed during any wait; the handle is
// asked again after each animation. Every way out either releases the block taken by
// ShowGouWithAniAndFlyStar or passes it on to FlyStar.
runtime::Routine CtrDailyTaskItem::GouRoutine(runtime::Handle<CtrDailyTaskItem> self, std::function<void()> callback) {
    if (CtrDailyTaskItem* item = self.get(); item && item->gouAni_1) {
        runtime::Handle<runtime::Animation> row = item->gouAni_1;
        row->stop();
        row->play();
        while (row && row->isPlaying()) co_await runtime::nextFrame();
    }
    CtrDailyTaskItem* item = self.get();
    if (!item) {
        MgrInput::BlockInput(false);
        co_return;
    }
    // The check mark takes the button's place and ticks.
    item->UpdatePlayUI(item->dailyTask_);
    if (runtime::Handle<runtime::Animation> tick = item->gouAni_2) {
        tick->stop();
        tick->play();
        while (tick && tick->isPlaying()) co_await runtime::nextFrame();
    }
    if (CtrDailyTaskItem* live = self.get()) live->FlyStar(std::move(callback));
    else MgrInput::BlockInput(false);
}

void CtrDailyTaskItem::FlyStar(std::function<void()> callback) {
    GameObject* from = star_.get();
    GameObject* target = starTarget_.get();
    // The tick's block ends with the horizontal flight, the flight's own with the vertical one.
    if (!from || !target) {
        MgrInput::BlockInput(false);
        if (callback) callback();
        return;
    }
    MgrInput::BlockInput(true);
    GameObject* copy = from->clone(target);
    copy->rectTransform().setPosition(from->rectTransform().position());
    const float copyWidth = copy->rectTransform().rect().width;
    // Brings the copy to the target's width: a target 40 wide and a copy 80 wide give 0.5. A copy
    // without width keeps a factor of 1 instead of dividing by zero.
    const float scale = copyWidth > 0 ? target->rectTransform().rect().width / copyWidth : 1.0f;
    const runtime::Vec3 to = target->rectTransform().position();
    runtime::tweens::scale(*copy, scale, moveStarTime);
    runtime::Handle<GameObject> flying(copy);
    runtime::Handle<PopDailyTask> pop = popDailyTask_;
    // Both moves last equally long but ease differently, which bends the path: at half time the
    // star has covered about 29% of the way across and 12.5% of the way up or down. The callback
    // hangs on the horizontal move alone, so it runs once.
    runtime::tweens::moveX(*copy, to.x, moveStarTime)->setEase(runtime::Ease::InSine).onComplete([pop, callback] {
        MgrInput::BlockInput(false);
        if (PopDailyTask* live = pop.get()) live->RestartGlow();
        if (callback) callback();
    });
    runtime::tweens::moveY(*copy, to.y, moveStarTime)->setEase(runtime::Ease::InCubic).onComplete([flying] {
        MgrInput::BlockInput(false);
        if (GameObject* o = flying.get()) {
            runtime::tweens::kill(o);
            o->destroy();
        }
    });
}

void CtrDailyTaskItem::OnStartClick() {
    if (!hasTask_) return;
    if (dailyTask_.type == DailyTaskType::WATCH_VAD) {
        if (!DailyLinks::ShowRewardedVideo) {
            runtime::logError("CtrDailyTaskItem: no rewarded video");
            return;
        }
        watchSuccess = false;
        runtime::Handle<CtrDailyTaskItem> self(this);
        DailyLinks::ShowRewardedVideo(VIDEO_PLACEMENT, [self](bool watched) {
            CtrDailyTaskItem* live = self.get();
            if (!live) return;
            live->watchSuccess = watched;
            live->OnVideoClosed();
        });
        return;
    }
    if (dailyTask_.type != DailyTaskType::WIN_GAMES) return;
    // The source is copied out because the callback given to ClosePop must not depend on this row,
    // which belongs to the pop-up being closed.
    const PuzzleSource source = dailyTask_.source;
    UIManager::Instance().ClosePop<PopDailyTask>({}, false, [source] {
        switch (source) {
            case PuzzleSource::Ordinary:
                if (MgrSaveGame::OrdinaryGameState() == static_cast<int>(SaveState::UnComplete_Normal))
                    GameManager::Instance().ContinueSavedGame();
                else GameManager::Instance().StartOrdinaryGame(Difficulty::Easy);
                break;
            case PuzzleSource::Daily:
                if (PageMain* main = UIManager::Instance().FindPanel<PageMain>()) main->PlayTodayChallenge();
                break;
            case PuzzleSource::Activity:
                if (PopDailyTask::PlayCurActivityPuzzle) PopDailyTask::PlayCurActivityPuzzle();
                else runtime::logError("CtrDailyTaskItem: no activity page to play from");
                break;
            default: break;
        }
    });
}

void CtrDailyTaskItem::OnVideoClosed() {
    if (!watchSuccess) return;
    // Cleared at once so that a second call cannot pay the reward again.
    watchSuccess = false;
    MgrDailyTask& model = MgrDailyTask::Instance();
    const std::vector<int> watch = model.GetWatchVideoIndex();
    // The reward goes to a single index, so none or several video tasks count as an error and
    // close the pop-up unpaid.
    if (watch.size() != 1) {
        runtime::logError("no watch vad");
        UIManager::Instance().ClosePop<PopDailyTask>();
        return;
    }
    // The model is brought up to date before the animation starts, since UpdatePlayUI asks it
    // whether this row is complete when the check mark is due.
    model.AddVADCount();
    model.AddObtainedCount(watch);
    model.GiveReward(watch.front());
    SetJindu(1.0f);
    runtime::Handle<PopDailyTask> pop = popDailyTask_;
    ShowGouWithAniAndFlyStar([pop] {
        if (PopDailyTask* live = pop.get()) live->FillSlider();
    });
}

}  // namespace sudoku
