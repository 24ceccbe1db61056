#include "daily/PopDailyReward.h"

#include <string>

#include "daily/CtrDailySchedule.h"
#include "daily/DailyLinks.h"
#include "platform/AndroidPluginUtil.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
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
}

void PopDailyReward::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    owner_ = nullptr;
    if (const auto* owner = std::any_cast<IDailyRewardOwner*>(&param)) owner_ = *owner;
    if (!owner_) {
        runtime::logError("DailyReward, param is null");
        UIManager::Instance().ClosePop<PopDailyReward>({}, true);
        return;
    }
    hintCount_ = owner_->HintCount();
    autoCount_ = owner_->AutoCount();
    videoPending_ = false;
    // Actions registered before it opened (a page waiting for the landing) belong to this close.
    ShowCounts();
    blockCollectBtn_ = true;
    collectWait_ = 0.0f;
    if (runtime::GameObject* collect = panel() ? panel()->find("Bottom/Collect") : nullptr)
        if (auto* group = collect->getComponent<runtime::CanvasGroup>()) group->setAlpha(0.0f);
}

void PopDailyReward::update() {
    if (!blockCollectBtn_) return;
    collectWait_ += static_cast<float>(SingletonBase::deltaTime());
    if (collectWait_ < COLLECT_WAIT_TIME) return;
    blockCollectBtn_ = false;
    if (runtime::GameObject* collect = panel() ? panel()->find("Bottom/Collect") : nullptr)
        if (auto* group = collect->getComponent<runtime::CanvasGroup>()) group->setAlpha(1.0f);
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
    if (blockCollectBtn_ || videoPending_) return;
    Close();
}

void PopDailyReward::OnCollect3() {
    if (videoPending_ || !owner_) return;
    if (!DailyLinks::RewardedVideoReady || !DailyLinks::ShowRewardedVideo || !DailyLinks::RewardedVideoReady()) {
        platform::AndroidPluginUtil::Toast(BehavApplyLanguage::Translate("No video is available right now. Please try again later."), 0);
        return;
    }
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
        live->Close();
    });
}

void PopDailyReward::Close() {
    IDailyRewardOwner* owner = owner_;
    owner_ = nullptr;
    blockCollectBtn_ = false;
    if (owner) owner->DoWhenHidePopReward();
    UIManager::Instance().ClosePop<PopDailyReward>();
    if (owner) {
        owner->PlayRewardTargetBtnAni();
        owner->OnRewardCollected();
    }
    auto actions = std::move(onRewardAniComplete_);
    onRewardAniComplete_.clear();
    for (auto& action : actions)
        if (action) action();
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
    tint("Bottom/Collect2", t.popPause_continue_btn);
    tint("Bottom/Collect2/Text", t.popPause_continue_txt);
    tint("Bottom/Collect2/Text/Image", t.popPause_continue_txt);
    tint("Bottom/Collect/Text", t.sta_item_leftTxt);
}

}  // namespace sudoku
