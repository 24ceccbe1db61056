#include "daily/PopDailyReward.h"

#include <string>

#include "daily/CtrDailyCollect3Btn.h"
#include "daily/CtrDailySchedule.h"
#include "daily/DailyLinks.h"
#include "daily/MgrDailyTask.h"
#include "play/common/WaitUtil.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "ui/framework/MgrInput.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void PopDailyReward::LoadUI() {
    BasePop::LoadUI();
    runtime::Handle<PopDailyReward> self(this);
    auto wire = [&](const char* path, void (PopDailyReward::*action)()) {
        runtime::GameObject* o = panel() ? panel()->find(path) : nullptr;
        if (auto* b = o ? o->getComponent<runtime::Button>() : nullptr)
            b->onClick.addListener([self, action] {
                if (PopDailyReward* live = self.get()) (live->*action)();
            });
    };
    wire("Bottom/Collect", &PopDailyReward::OnCollect);
    wire("Bottom/Collect2", &PopDailyReward::OnCollect3);
    if (runtime::GameObject* video = panel() ? panel()->find("Bottom/Collect2") : nullptr) {
        auto* btn = video->getComponent<CtrDailyCollect3Btn>();
        if (!btn) btn = video->addComponent<CtrDailyCollect3Btn>();
        btn->Init();
        collect3Btn_ = runtime::Handle<CtrDailyCollect3Btn>(btn);
    }
}

void PopDailyReward::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    // No dimming and no fade, yet the page behind takes no taps while the reward is open; a
    // pop-up beneath keeps its own dimming.
    if (runtime::GameObject* mask = GetMask(); mask && !mask->activeSelf()) {
        if (runtime::CanvasGroup* group = UIMaskCg()) group->setAlpha(MaskAlpha());
        mask->setActive(true);
    }
    owner_ = nullptr;
    if (const auto* owner = std::any_cast<IDailyRewardOwner*>(&param)) owner_ = *owner;
    if (!owner_) {
        runtime::logError("DailyReward, param is null");
        UIManager::Instance().ClosePop<PopDailyReward>({}, true);
        return;
    }
    // The daily tab's progress bar pays daily boxes; the other owners pay the box of the task
    // completed last.
    if (dynamic_cast<CtrDailySchedule*>(owner_)) SetDailyBox();
    else SetTaskBox(MgrDailyTask::Instance().GetCompleteCount() - 1);
    hintCount_ = owner_->HintCount();
    autoCount_ = owner_->AutoCount();
    videoPending_ = false;
    // Actions registered before it opened (a page waiting for the landing) belong to this close.
    ShowCounts();
    blockCollectBtn_ = true;
    collectWait_ = 0.0f;
    if (runtime::GameObject* collect = panel() ? panel()->find("Bottom/Collect") : nullptr)
        if (auto* group = collect->getComponent<runtime::CanvasGroup>()) {
            runtime::tweens::kill(collect);
            group->setAlpha(0.0f);
        }
}

void PopDailyReward::SetDailyBox() { ShowBox("daily"); }

void PopDailyReward::SetTaskBox(int index) {
    if (index < 0) return;
    ShowBox(("task" + std::to_string(index + 1)).c_str());
}

void PopDailyReward::ShowBox(const char* look) {
    runtime::GameObject* box = panel() ? panel()->find("Center/hezi") : nullptr;
    runtime::GameObject* source = box ? box->find(std::string("looks/") + look) : nullptr;
    auto* picture = box ? box->getComponent<runtime::Image>() : nullptr;
    auto* from = source ? source->getComponent<runtime::Image>() : nullptr;
    if (!picture || !from) return;
    picture->setSprite(from->sprite());
    picture->setColor(from->color());
}

void PopDailyReward::OnHideEnd() {
    BasePop::OnHideEnd();
    // The clear mask goes with the pop-up, unless a dimming pop-up beneath still needs it.
    SetUIMaskActive(false);
}

void PopDailyReward::update() {
    if (!blockCollectBtn_) return;
    collectWait_ += static_cast<float>(SingletonBase::deltaTime());
    if (collectWait_ < COLLECT_WAIT_TIME) {
        // The button shows by itself when the wait is over, input or not.
        engine().wakeWithin(COLLECT_WAIT_TIME - collectWait_);
        return;
    }
    blockCollectBtn_ = false;
    if (runtime::GameObject* collect = panel() ? panel()->find("Bottom/Collect") : nullptr)
        if (auto* group = collect->getComponent<runtime::CanvasGroup>()) runtime::tweens::fade(*group, 1.0f, COLLECT_SHOW_TIME);
}

void PopDailyReward::ShowCounts() {
    auto item = [&](const char* path, int count) {
        runtime::GameObject* o = panel() ? panel()->find(path) : nullptr;
        if (!o) return;
        o->setActive(count > 0);
        if (runtime::GameObject* txt = o->findChild("txt"))
            if (auto* t = txt->getComponent<runtime::Text>()) t->setText("+" + std::to_string(count));
    };
    item("Center/Reward/Reward1", hintCount_);
    item("Center/Reward/Reward2", autoCount_);
    // One item stands in the middle.
    runtime::GameObject* r1 = panel() ? panel()->find("Center/Reward/Reward1") : nullptr;
    runtime::GameObject* r2 = panel() ? panel()->find("Center/Reward/Reward2") : nullptr;
    const bool both = hintCount_ > 0 && autoCount_ > 0;
    if (r1) r1->rectTransform().setAnchoredPosition({both ? -130.0f : 0.0f, 0.0f});
    if (r2) r2->rectTransform().setAnchoredPosition({both ? 130.0f : 0.0f, 0.0f});
}

void PopDailyReward::OnCollect() {
    if (blockCollectBtn_ || videoPending_ || closing_) return;
    Close(false);
}

void PopDailyReward::OnCollect3() {
    if (videoPending_ || closing_ || !owner_) return;
    // Without a video ready the button does nothing.
    if (!DailyLinks::RewardedVideoReady || !DailyLinks::ShowRewardedVideo || !DailyLinks::RewardedVideoReady()) return;
    videoPending_ = true;
    runtime::Handle<PopDailyReward> self(this);
    DailyLinks::ShowRewardedVideo(owner_->VideoPlacement(), [self](bool watched) {
        PopDailyReward* live = self.get();
        if (!live) return;
        live->videoPending_ = false;
        if (!watched || !live->owner_) return;
        live->hintCount_ *= REWARD_TIMES;
        live->autoCount_ *= REWARD_TIMES;
        for (int i = 1; i < REWARD_TIMES; ++i) live->owner_->AddReward();
        live->ShowCounts();
        live->Close(true);
    });
}

void PopDailyReward::Close(bool wait) {
    IDailyRewardOwner* owner = owner_;
    owner_ = nullptr;
    blockCollectBtn_ = false;
    closing_ = true;
    if (owner) owner->DoWhenHidePopReward();
    auto actions = std::move(onRewardAniComplete_);
    onRewardAniComplete_.clear();
    MgrInput::BlockInput(true);
    if (wait) {
        // The new counts grow and settle before the items leave.
        for (const char* path : {"Center/Reward/Reward1/txt", "Center/Reward/Reward2/txt"}) {
            runtime::GameObject* t = panel() ? panel()->find(path) : nullptr;
            if (!t || !t->activeInHierarchy()) continue;
            auto seq = runtime::tweens::sequence(*t);
            seq->append(runtime::tweens::scale(*t, MAX_SCALE, TIME_EXTEND)).append(runtime::tweens::scale(*t, 1.0f, TIME_BACK));
        }
    }
    runtime::Handle<PopDailyReward> self(this);
    WaitUtil::Instance().WaitSeconds(wait ? WAIT_TIME : 0.0, false, [self, owner, actions]() mutable {
        MgrInput::BlockInput(false);
        PopDailyReward* live = self.get();
        if (!live) return;
        live->closing_ = false;
        live->FlyItems(owner, std::move(actions));
    });
}

void PopDailyReward::FlyItems(IDailyRewardOwner* owner, std::vector<std::function<void()>> actions) {
    runtime::GameObject* layer = panel() ? panel()->parent() : nullptr;
    const runtime::Vec3 target = owner ? owner->GetRewardTargetBtnPos() : runtime::Vec3{};
    // The items are copied before the pop-up hides them.
    std::vector<runtime::GameObject*> copies;
    for (const char* path : {"Center/Reward/Reward1", "Center/Reward/Reward2"}) {
        runtime::GameObject* item = panel() ? panel()->find(path) : nullptr;
        if (!item || !item->activeInHierarchy() || !layer) continue;
        runtime::GameObject* copy = item->clone(layer);
        copy->rectTransform().setPosition(item->rectTransform().position());
        for (const char* text : {"name", "txt"})
            if (runtime::GameObject* t = copy->findChild(text)) t->setActive(false);
        copies.push_back(copy);
    }
    UIManager::Instance().ClosePop<PopDailyReward>();
    auto landed = [owner, actions = std::make_shared<std::vector<std::function<void()>>>(std::move(actions))] {
        if (owner) {
            owner->PlayRewardTargetBtnAni();
            owner->OnRewardCollected();
        }
        auto run = std::move(*actions);
        actions->clear();
        for (auto& action : run)
            if (action) action();
    };
    if (copies.empty()) {
        // Nothing to fly: the owner goes on at once.
        landed();
        return;
    }
    runtime::Handle<PopDailyReward> self(this);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        runtime::GameObject* copy = copies[i];
        // The first copy to leave is the one whose landing counts.
        const bool leads = i == 0;
        ++flying_;
        MgrInput::BlockInput(true);
        runtime::tweens::scale(*copy, 0.5f, FLY_TIME);
        runtime::tweens::moveX(*copy, target.x, FLY_TIME)->setEase(runtime::Ease::InBack);
        runtime::Handle<runtime::GameObject> flying(copy);
        runtime::tweens::moveY(*copy, target.y, FLY_TIME)->setEase(runtime::Ease::InCubic).onComplete([self, flying, leads, landed] {
            MgrInput::BlockInput(false);
            if (PopDailyReward* live = self.get()) --live->flying_;
            if (runtime::GameObject* o = flying.get()) {
                runtime::tweens::kill(o);
                runtime::tweens::kill(&o->rectTransform());
                o->destroy();
            }
            if (leads) landed();
        });
    }
}

void PopDailyReward::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    auto tint = [&](const char* path, const ThemeColorArray& entry) {
        runtime::GameObject* o = panel() ? panel()->find(path) : nullptr;
        if (auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr) g->setColor(ThemeColors::Get(entry, theme));
    };
    tint("bg", t.pop_bg);
    tint("Title", t.pageTitle);
    tint("Center/Reward/Reward1/name", t.sta_item_leftTxt);
    tint("Center/Reward/Reward2/name", t.sta_item_leftTxt);
    tint("Center/Reward/Reward1/txt", t.pageTitle);
    tint("Center/Reward/Reward2/txt", t.pageTitle);
    tint("Center/Reward/Reward1/Icon", t.DC_Play);
    tint("Center/Reward/Reward2/Icon", t.DC_Play);
    tint("Bottom/Collect2/Text", t.popPause_continue_txt);
    tint("Bottom/Collect2/Text/Image", t.popPause_continue_txt);
    tint("Bottom/Collect/Text", t.sta_item_leftTxt);
    // The video button's background says whether a video is ready, in this theme's colours.
    if (CtrDailyCollect3Btn* video = collect3Btn_.get()) video->RefreshState();
}

}  // namespace sudoku
