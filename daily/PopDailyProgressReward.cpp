/*
 * Pays the daily progress reward, either the plain amount or, after a watched video, that amount
 * times a multiplier. The pop-up finds or adds the controller on its panel, then on each showing
 * hands it the parameter through SetReward and resets it with OnPopBegin. The controller's update
 * counts down a wait before the plain button fades in. Both claims end in Pay, which credits the
 * coins, closes the pop-up and starts the coin flight that runs the stored callbacks. The flags
 * paid_ and videoPending_ keep further taps from claiming again in the same showing.
 */
#include "daily/PopDailyProgressReward.h"

#include <algorithm>
#include <memory>
#include <string>

#include "daily/DailyLinks.h"
#include "daily/MgrDailyProgress.h"
#include "platform/AndroidPluginUtil.h"
#include "play/services/GameLinks.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "store/CoinPackGrant.h"
#include "store/MgrProp.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

namespace {

// Adds the group on first need, so the fade also works on a layout that has none. The result is
// null only for a null object.
runtime::CanvasGroup* GroupOf(GameObject* o) {
    if (!o) return nullptr;
    auto* group = o->getComponent<runtime::CanvasGroup>();
    return group ? group : o->addComponent<runtime::CanvasGroup>();
}

}  // namespace

// Must run once per controller: listeners are added, not replaced, so a second run would make each
// tap call its action twice. LoadUI ensures this by returning early when ctr_ is set.
void CtrPopDailyProgressReward::Init() {
    GameObject* go = gameObject();
    coinNumText_ = runtime::Handle<GameObject>(go->find("Coin/Num"));
    mutipleTimesText_ = runtime::Handle<GameObject>(go->find("Bottom/ContinueAD/Mutiple"));
    continueBtn_ = runtime::Handle<GameObject>(go->find("Bottom/Continue"));
    continueADBtn_ = runtime::Handle<GameObject>(go->find("Bottom/ContinueAD"));
    runtime::Handle<CtrPopDailyProgressReward> self(this);
    auto wire = [&](GameObject* o, void (CtrPopDailyProgressReward::*action)()) {
        if (auto* b = o ? o->getComponent<runtime::Button>() : nullptr)
            b->onClick.addListener([self, action] {
                if (CtrPopDailyProgressReward* live = self.get()) (live->*action)();
            });
        else runtime::logError("daily progress reward: a claim button is missing");
    };
    wire(continueBtn_.get(), &CtrPopDailyProgressReward::OnContinue);
    wire(continueADBtn_.get(), &CtrPopDailyProgressReward::OnContinueAD);
}

void CtrPopDailyProgressReward::SetReward(const RewardParam& param) {
    coinNum = param.CoinNum;
    mutipleTimes = param.MutipleTimes;
    // Callbacks left from an earlier showing are dropped, so they cannot run with this reward.
    OnRewardAniComplete.clear();
    if (param.Collected) OnRewardAniComplete.push_back(param.Collected);
    auto set = [](const runtime::Handle<GameObject>& o, const std::string& text) {
        if (auto* t = o ? o->getComponent<runtime::Text>() : nullptr) LanguageManager::Instance().ApplyText(t, text, true, false);
    };
    set(coinNumText_, "+" + std::to_string(coinNum));
    set(mutipleTimesText_, "×" + std::to_string(mutipleTimes));
}

void CtrPopDailyProgressReward::OnPopBegin() {
    blockCollectBtn = true;
    paid_ = false;
    videoPending_ = false;
    waited_ = 0.0f;
    if (runtime::CanvasGroup* group = GroupOf(continueBtn_.get())) {
        // A fade still running from the last showing would keep raising the alpha that is set to
        // zero next.
        runtime::tweens::kill(group);
        group->setAlpha(0.0f);
    }
}

void CtrPopDailyProgressReward::update() {
    // The flag doubles as the sign that the wait is running, so after the wait or a payment this
    // costs one test per frame.
    if (!blockCollectBtn) return;
    waited_ += static_cast<float>(SingletonBase::deltaTime());
    // Only the remainder is requested: had 0.5 of a 2 second wait passed, the engine would be
    // asked to wake within 1.5 seconds.
    if (waited_ < collectWaitTime) {
        // The button shows by itself when the wait is over, input or not.
        engine().wakeWithin(collectWaitTime - waited_);
        return;
    }
    // Taps count from the start of the fade, not from its end.
    blockCollectBtn = false;
    if (runtime::CanvasGroup* group = GroupOf(continueBtn_.get())) runtime::tweens::fade(*group, 1.0f, collectShowTime);
}

// The box number is the zero-based place of the current win count in the reward list. With a list
// of 3, 6, 9 and a count of 6 it is 1; a count not in the list gives -1.
void CtrPopDailyProgressReward::LogClaim(const char* event) const {
    const std::vector<int>& t = MgrDailyProgress::Instance().RewardWinCount();
    const auto found = std::find(t.begin(), t.end(), MgrDailyProgress::Instance().WinCount());
    const int box = found == t.end() ? -1 : static_cast<int>(found - t.begin());
    if (GameLinks::LogEvent)
        GameLinks::LogEvent(event, {{"Box number", std::to_string(box)}, {"Mutiple times", std::to_string(mutipleTimes)}});
}

void CtrPopDailyProgressReward::OnContinue() {
    if (blockCollectBtn || paid_ || videoPending_) return;
    LogClaim("CL_CO_BC");
    Pay(coinNum);
}

void CtrPopDailyProgressReward::OnContinueAD() {
    // The wait is not tested here, so the video can be chosen before the plain button appears.
    if (paid_ || videoPending_) return;
    LogClaim("CL_MC_BC");
    // The links are tested before the readiness call, so an unset one is not invoked. Without a
    // video no flag changes, and both claims stay open.
    if (!DailyLinks::RewardedVideoReady || !DailyLinks::ShowRewardedVideo || !DailyLinks::RewardedVideoReady()) {
        platform::AndroidPluginUtil::Toast(BehavApplyLanguage::Translate("No video is available right now. Please try again later."), 0);
        return;
    }
    // Set before the call, so an answer that arrives during it is not overwritten afterwards.
    videoPending_ = true;
    runtime::Handle<CtrPopDailyProgressReward> self(this);
    DailyLinks::ShowRewardedVideo(VIDEO_PLACEMENT, [self](bool watched) {
        CtrPopDailyProgressReward* live = self.get();
        if (!live) return;
        // Cleared whether or not the video was watched, so after an early close both buttons
        // respond again. A reward of 20 with a multiplier of 3 pays 60 when watched.
        live->videoPending_ = false;
        // Closed before the end: nothing is paid and the pop-up stays.
        if (watched) live->Pay(live->coinNum * live->mutipleTimes);
    });
}

void CtrPopDailyProgressReward::Pay(int coins) {
    paid_ = true;
    // Ends a wait still running after a video claim, so the plain button does not fade in while
    // the pop-up closes.
    blockCollectBtn = false;
    // In the total at once (so it is saved); the coin burst shows it as the coins land.
    MgrProp::Instance().AddWithCache(PropType::Coin, coins);
    // The callbacks move into shared storage because the coins land after the close, when the
    // controller may be gone. The lambda below therefore captures the list and not this object.
    auto actions = std::make_shared<std::vector<std::function<void()>>>(std::move(OnRewardAniComplete));
    OnRewardAniComplete.clear();
    // Closed first, so that the coins fly to the bar of the page beneath.
    UIManager::Instance().ClosePop<PopDailyProgressReward>();
    FlyGrantedCoins(coins, [actions] {
        for (auto& action : *actions)
            if (action) action();
    });
}

// The list is emptied before anything runs, so a callback that leads back here does not run the
// others twice. After Pay has taken the list, nothing is left to call.
void CtrPopDailyProgressReward::DoRewardAniComplete() {
    auto actions = std::move(OnRewardAniComplete);
    OnRewardAniComplete.clear();
    for (auto& action : actions)
        if (action) action();
}

// ---- the pop-up

void PopDailyProgressReward::LoadUI() {
    BasePop::LoadUI();
    // The controller is kept between loads, which also keeps its listeners single.
    if (ctr_) return;
    GameObject* p = panel();
    if (!p) return;
    auto* ctr = p->getComponent<CtrPopDailyProgressReward>();
    if (!ctr) ctr = p->addComponent<CtrPopDailyProgressReward>();
    ctr->Init();
    ctr_ = runtime::Handle<CtrPopDailyProgressReward>(ctr);
}

void PopDailyProgressReward::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    const auto* reward = std::any_cast<RewardParam>(&param);
    if (!reward || !ctr_) {
        runtime::logError("!(param is CtrPopDailyProgressReward.RewardParam) || param == null");
        return;
    }
    ctr_->SetReward(*reward);
    ctr_->OnPopBegin();
}

void PopDailyProgressReward::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    // Works through the Graphic base, so texts and images are tinted alike; a missing node is
    // skipped.
    auto tint = [&](const char* path, const ThemeColorArray& entry) {
        GameObject* o = panel() ? panel()->find(path) : nullptr;
        if (auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr) g->setColor(ThemeColors::Get(entry, theme));
    };
    tint("bg", t.pop_bg);
    tint("Title", t.pageTitle);
    tint("Bottom/ContinueAD/Text", t.popPause_continue_txt);
    tint("Bottom/ContinueAD/Mutiple", t.popPause_continue_txt);
    tint("Bottom/ContinueAD/icon", t.popPause_continue_txt);
    tint("Bottom/Continue/Text", t.sta_item_leftTxt);
}

}  // namespace sudoku
