/*
 * Shows the hints and auto-notes of a box, lets the player take them as they are or tripled after
 * a video, then flies copies of the items to the owner's button. OnShow reads everything it needs
 * from the owner passed as the parameter, and update holds the plain collect button back for a
 * while. Both claims end in Close, which waits if the counts still have to pulse and hands over to
 * FlyItems. The owner hears DoWhenHidePopReward first, then on landing PlayRewardTargetBtnAni, the
 * registered actions and OnRewardCollected, in that order.
 */
#include "daily/PopDailyReward.h"

#include <string>
#include <utility>

#include "daily/CtrDailyCollect3Btn.h"
#include "daily/CtrDailySchedule.h"
#include "daily/CtrDailyTask.h"
#include "daily/DailyLinks.h"
#include "daily/MgrDailyTask.h"
#include "play/common/WaitUtil.h"
#include "play/result/PageResult.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

// ---- one reward

void CtrDailyRewardItem::Init() {
    // A missing child or one without a Text gives an empty handle, so the methods that use these
    // handles check them first.
    auto text = [&](const char* name) {
        runtime::GameObject* o = gameObject()->findChild(name);
        return runtime::Handle<runtime::Text>(o ? o->getComponent<runtime::Text>() : nullptr);
    };
    nameTxt = text("name");
    countTxt = text("txt");
}

// FlyItems clones whole items. Without this step a copy's handles would still point at the texts
// of the item it was cloned from, and MoveToPos would hide those instead of its own.
void CtrDailyRewardItem::remapReferences(const runtime::CloneMap& map) {
    nameTxt = map.remap(nameTxt);
    countTxt = map.remap(countTxt);
}

void CtrDailyRewardItem::SetCount(int n) {
    if (runtime::Text* t = countTxt.get()) t->setText("+" + std::to_string(n));
}

void CtrDailyRewardItem::Show(bool on) { gameObject()->setActive(on); }

// The number is set even when the item is hidden; only the pulse needs it on show. The pulse grows
// to 2.2 and settles back to 1 in 0.22 + 0.22 = 0.44 s, which fits in the 0.6 s that Close waits.
void CtrDailyRewardItem::ShowCount(int n) {
    SetCount(n);
    runtime::Text* t = countTxt.get();
    if (!t || !t->gameObject()->activeInHierarchy()) return;
    runtime::GameObject& o = *t->gameObject();
    auto seq = runtime::tweens::sequence(o);
    seq->append(runtime::tweens::scale(o, PopDailyReward::MAX_SCALE, PopDailyReward::TIME_EXTEND))
        .append(runtime::tweens::scale(o, 1.0f, PopDailyReward::TIME_BACK));
}

// Consumes the item: its texts go at once, it moves and shrinks for FLY_TIME, and it is destroyed
// on landing. Call it on a copy, as FlyItems does, and not on the items of the layout.
void CtrDailyRewardItem::MoveToPos(runtime::Vec3 target, runtime::Ease easeX, runtime::Ease easeY, std::function<void()> done) {
    for (runtime::Text* t : {nameTxt.get(), countTxt.get()})
        if (t) t->gameObject()->setActive(false);
    runtime::GameObject& self = *gameObject();
    if (!self.getComponent<runtime::CanvasGroup>()) self.addComponent<runtime::CanvasGroup>();
    // Paired with the BlockInput(false) in the completion of the vertical move; a new way out of
    // this method must keep the pair.
    MgrInput::BlockInput(true);
    runtime::tweens::scale(self, 0.5f, PopDailyReward::FLY_TIME);
    runtime::tweens::moveX(self, target.x, PopDailyReward::FLY_TIME)->setEase(easeX);
    runtime::Handle<runtime::GameObject> flying(&self);
    // Separate tweens for x and y let each axis have its own easing, which bends the path. They
    // last equally long, so the completion hangs on one of them only and done runs once.
    runtime::tweens::moveY(self, target.y, PopDailyReward::FLY_TIME)->setEase(easeY).onComplete([flying, done] {
        MgrInput::BlockInput(false);
        if (done) done();
        // The handle is read again after done, because the callback runs outside code that may
        // already have destroyed the item.
        if (runtime::GameObject* o = flying.get()) {
            // The scale and horizontal tweens end at about the same moment and may still be
            // registered, so tweens on both the object and its transform are stopped before it
            // goes.
            runtime::tweens::kill(o);
            runtime::tweens::kill(&o->rectTransform());
            o->destroy();
        }
    });
}

// ---- the box picture

void CtrHezi::Init() {
    // Starting from empty lets Init run again without adding the task pictures a second time.
    DailyHezi.reset();
    DailyTaskHezi.clear();
    runtime::GameObject* looks = gameObject()->findChild("looks");
    auto look = [&](const std::string& name) -> std::optional<Look> {
        runtime::GameObject* o = looks ? looks->findChild(name) : nullptr;
        const auto* image = o ? o->getComponent<runtime::Image>() : nullptr;
        if (!image) return std::nullopt;
        return Look{image->sprite(), image->color()};
    };
    DailyHezi = look("daily");
    // Counts up until a name is missing, so the pictures must be numbered without gaps: with
    // task1, task2 and task4 only the first two are taken. The list starts at 0, so task1 is index
    // 0.
    for (int i = 1;; ++i) {
        std::optional<Look> task = look("task" + std::to_string(i));
        if (!task) break;
        DailyTaskHezi.push_back(std::move(*task));
    }
}

void CtrHezi::ShowLook(const Look& look) {
    if (auto* picture = getComponent<runtime::Image>()) {
        picture->setSprite(look.sprite);
        picture->setColor(look.color);
    }
}

void CtrHezi::SetDailyBox() {
    if (DailyHezi) ShowLook(*DailyHezi);
}

void CtrHezi::SetTaskBox(int index) {
    if (index >= 0 && index < static_cast<int>(DailyTaskHezi.size())) ShowLook(DailyTaskHezi[static_cast<std::size_t>(index)]);
}

// ---- the pop-up

void PopDailyReward::LoadUI() {
    BasePop::LoadUI();
    runtime::GameObject* p = panel();
    if (!p) return;
    // The button listeners hold a handle and not a bare pointer, so a tap that arrives after the
    // pop-up is gone does nothing.
    runtime::Handle<PopDailyReward> self(this);
    auto wire = [&](const char* path, void (PopDailyReward::*action)()) {
        runtime::GameObject* o = p->find(path);
        if (auto* b = o ? o->getComponent<runtime::Button>() : nullptr)
            b->onClick.addListener([self, action] {
                if (PopDailyReward* live = self.get()) (live->*action)();
            });
    };
    wire("Bottom/Collect", &PopDailyReward::OnCollect);
    wire("Bottom/Collect2", &PopDailyReward::OnCollect3);
    if (runtime::GameObject* collect = p->find("Bottom/Collect")) collectBtn_ = collect->handle();
    if (runtime::GameObject* hezi = p->find("Center/hezi")) {
        // A component already on the layout object is kept and one is added only when there is
        // none; the reward items and the video button below are treated the same way.
        auto* box = hezi->getComponent<CtrHezi>();
        if (!box) box = hezi->addComponent<CtrHezi>();
        box->Init();
        ctrHezi_ = runtime::Handle<CtrHezi>(box);
    }
    auto item = [&](const char* path) {
        runtime::GameObject* o = p->find(path);
        if (!o) return runtime::Handle<CtrDailyRewardItem>();
        auto* reward = o->getComponent<CtrDailyRewardItem>();
        if (!reward) reward = o->addComponent<CtrDailyRewardItem>();
        reward->Init();
        return runtime::Handle<CtrDailyRewardItem>(reward);
    };
    ctrHintReward_ = item("Center/Reward/Reward1");
    ctrAutoReward_ = item("Center/Reward/Reward2");
    if (runtime::GameObject* video = p->find("Bottom/Collect2")) {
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
    // The cast matches the stored type exactly. An opener must therefore store an
    // IDailyRewardOwner*; a pointer to the concrete class, such as a CtrDailyTask*, would count as
    // no owner.
    owner_ = nullptr;
    if (const auto* owner = std::any_cast<IDailyRewardOwner*>(&param)) owner_ = *owner;
    if (!owner_) {
        runtime::logError("DailyReward, param is null");
        UIManager::Instance().ClosePop<PopDailyReward>({}, true);
        return;
    }
    // The daily tab's progress bar pays daily boxes; the daily tasks' owners pay the box of the
    // task completed last.
    const bool daily = dynamic_cast<CtrDailySchedule*>(owner_) != nullptr;
    // Only these three kinds of owner are accepted, and the kind also decides which box picture is
    // shown. A new kind of owner has to be added here, or the pop-up closes at once.
    if (!daily && !dynamic_cast<CtrDailyTask*>(owner_) && !dynamic_cast<PageResult*>(owner_)) {
        runtime::logError("DailyReward ");
        owner_ = nullptr;
        UIManager::Instance().ClosePop<PopDailyReward>({}, true);
        return;
    }
    // The landing point is read once on opening and used for the flight later, after Close has
    // already let go of the owner.
    tartBtnPos_ = owner_->GetRewardTargetBtnPos();
    if (CtrHezi* box = ctrHezi_.get()) {
        // The count is turned into a list index: 3 completed tasks give index 2, the picture
        // task3. With none completed the index is -1 and SetTaskBox leaves the picture alone.
        if (daily) box->SetDailyBox();
        else box->SetTaskBox(MgrDailyTask::Instance().GetCompleteCount() - 1);
    }
    // These are copies for display. The video claim multiplies them here, while the real payment
    // goes through the owner's AddReward.
    hintCount_ = owner_->HintCount();
    autoCount_ = owner_->AutoCount();
    videoPending_ = false;
    hasRewardAni_ = false;
    // Actions registered before it opened (a page waiting for the landing) belong to this close.
    ShowCounts();
    blockCollectBtn_ = true;
    collectWait_ = 0.0f;
    if (runtime::GameObject* collect = collectBtn_.get())
        if (auto* group = collect->getComponent<runtime::CanvasGroup>()) {
            // A fade left from an earlier showing would otherwise go on raising the alpha that is
            // set to 0 next.
            runtime::tweens::kill(collect);
            group->setAlpha(0.0f);
        }
}

void PopDailyReward::OnHideEnd() {
    BasePop::OnHideEnd();
    // The clear mask goes with the pop-up, unless a dimming pop-up beneath still needs it.
    SetUIMaskActive(false);
}

// Counts down only while the collect button is blocked; Close clears the same flag, so a claim
// made during the wait also ends the countdown and no fade starts.
void PopDailyReward::update() {
    if (!blockCollectBtn_) return;
    collectWait_ += static_cast<float>(SingletonBase::deltaTime());
    if (collectWait_ < COLLECT_WAIT_TIME) {
        // The button shows by itself when the wait is over, input or not.
        engine().wakeWithin(COLLECT_WAIT_TIME - collectWait_);
        return;
    }
    // Taps are accepted from here on, while the button still needs 0.33 s to fade in fully.
    blockCollectBtn_ = false;
    if (runtime::GameObject* collect = collectBtn_.get())
        if (auto* group = collect->getComponent<runtime::CanvasGroup>()) runtime::tweens::fade(*group, 1.0f, COLLECT_SHOW_TIME);
}

void PopDailyReward::ShowCounts() {
    // A reward with a count of 0 is hidden, which also keeps it out of the flight, since FlyItems
    // takes only active items.
    for (auto [item, count] : {std::pair{ctrHintReward_.get(), hintCount_}, std::pair{ctrAutoReward_.get(), autoCount_}}) {
        if (!item) continue;
        item->Show(count > 0);
        item->SetCount(count);
    }
    // One item stands in the middle.
    const bool both = hintCount_ > 0 && autoCount_ > 0;
    // With 2 hints and 1 auto-note the items stand at -130 and 130; with 2 hints and no auto-notes
    // the hint item stands at 0.
    if (CtrDailyRewardItem* r1 = ctrHintReward_.get()) r1->rectTransform().setAnchoredPosition({both ? -130.0f : 0.0f, 0.0f});
    if (CtrDailyRewardItem* r2 = ctrAutoReward_.get()) r2->rectTransform().setAnchoredPosition({both ? 130.0f : 0.0f, 0.0f});
}

// Refuses the tap during the opening wait, while a video is pending and once closing has begun, so
// a box cannot be closed twice.
void PopDailyReward::OnCollect() {
    if (blockCollectBtn_ || videoPending_ || closing_) return;
    Close(false);
}

// Does not look at the collect button's block, so the video claim can be used from the moment the
// pop-up opens.
void PopDailyReward::OnCollect3() {
    if (videoPending_ || closing_ || !owner_) return;
    // Without a video ready the button does nothing.
    if (!DailyLinks::RewardedVideoReady || !DailyLinks::ShowRewardedVideo || !DailyLinks::RewardedVideoReady()) return;
    // Set before the video is requested, so that neither a second tap nor the plain collect gets
    // in until the callback has run.
    videoPending_ = true;
    runtime::Handle<PopDailyReward> self(this);
    DailyLinks::ShowRewardedVideo(owner_->VideoPlacement(), [self](bool watched) {
        PopDailyReward* live = self.get();
        if (!live) return;
        // Cleared before the result is looked at: after a video that was not watched to the end,
        // both buttons work again and the counts are unchanged.
        live->videoPending_ = false;
        if (!watched || !live->owner_) return;
        live->hintCount_ *= REWARD_TIMES;
        live->autoCount_ *= REWARD_TIMES;
        // Starts at 1 because the box was already paid once: with REWARD_TIMES at 3 this adds two
        // payments. A display of 2 hints and 1 auto-note becomes 6 and 3.
        for (int i = 1; i < REWARD_TIMES; ++i) live->owner_->AddReward();
        live->Close(true);
    });
}

void PopDailyReward::Close(bool wait) {
    // The owner lives on in a local and the member is cleared, so a late video callback finds no
    // owner and pays nothing.
    IDailyRewardOwner* owner = owner_;
    owner_ = nullptr;
    hasRewardAni_ = false;
    closing_ = true;
    if (owner) owner->DoWhenHidePopReward();
    blockCollectBtn_ = false;
    // The landing actions are taken now, so that they still run when the pop-up is gone by then.
    auto actions = std::move(onRewardAniComplete_);
    // A moved-from vector is valid but its content is unspecified; clearing makes it surely empty
    // for the next opening.
    onRewardAniComplete_.clear();
    MgrInput::BlockInput(true);
    if (wait) {
        // The new counts grow and settle before the items leave.
        if (CtrDailyRewardItem* hint = ctrHintReward_.get()) hint->ShowCount(hintCount_);
        if (CtrDailyRewardItem* autos = ctrAutoReward_.get()) autos->ShowCount(autoCount_);
    }
    runtime::Handle<PopDailyReward> self(this);
    // Input stays blocked until this callback, which releases it before FlyItems so that each
    // flying copy can take its own block.
    WaitUtil::Instance().WaitSeconds(wait ? WAIT_TIME : 0.0, false, [self, owner, actions]() mutable {
        MgrInput::BlockInput(false);
        PopDailyReward* live = self.get();
        if (!live) return;
        live->closing_ = false;
        live->FlyItems(owner, std::move(actions));
    });
}

void PopDailyReward::FlyItems(IDailyRewardOwner* owner, std::vector<std::function<void()>> actions) {
    // The copies fly in the pop-up layer, outside the closing pop-up and over the page they fly
    // to (the root beneath the layers draws under the pages).
    runtime::GameObject* host = UIManager::Instance().PopParent();
    // Only the items on show fly; which they are is read before the pop-up hides them.
    std::vector<runtime::Handle<CtrDailyRewardItem>> shown;
    for (const auto& item : {ctrHintReward_, ctrAutoReward_})
        if (item && item->gameObject()->activeInHierarchy() && host) shown.push_back(item);
    std::vector<CtrDailyRewardItem*> copies;
    bool hintSent = false;
    for (const auto& item : shown) {
        runtime::GameObject* copy = item->gameObject()->clone(host);
        copy->setAsLastSibling();
        // The copy has another parent than the item, so the world position is carried over to make
        // it start exactly where the item is seen.
        copy->rectTransform().setPosition(item->rectTransform().position());
        if (auto* reward = copy->getComponent<CtrDailyRewardItem>()) {
            copies.push_back(reward);
            if (item.get() == ctrHintReward_.get()) hintSent = true;
        } else {
            // A copy without the component would never get MoveToPos, which is what destroys the
            // copies, so it is removed here.
            copy->destroy();
        }
    }
    UIManager::Instance().ClosePop<PopDailyReward>();
    // The lambda is copied into callbacks, so the actions sit in a shared list. They are moved out
    // before running, and a second call would find the list empty.
    auto landed = [owner, actions = std::make_shared<std::vector<std::function<void()>>>(std::move(actions))] {
        if (owner) owner->PlayRewardTargetBtnAni();
        auto run = std::move(*actions);
        actions->clear();
        for (auto& action : run)
            if (action) action();
        if (owner) owner->OnRewardCollected();
    };
    if (copies.empty()) {
        // Nothing to fly: the owner goes on at once.
        landed();
        return;
    }
    runtime::Handle<PopDailyReward> self(this);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // The first copy to leave (the hint's, when there is one) is the one whose landing counts.
        const bool leads = i == 0;
        // The hint comes first in the list, so when its copy was sent, it is also the leading one.
        if (leads && hintSent) hasRewardAni_ = true;
        // Raised once for each copy and lowered at its landing: two copies give 2, then 1, then 0.
        ++flying_;
        copies[i]->MoveToPos(tartBtnPos_, REWARD_EASE_X, REWARD_EASE_Y, [self, leads, landed] {
            if (PopDailyReward* live = self.get()) --live->flying_;
            if (leads) landed();
        });
    }
}

void PopDailyReward::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    // A path that is missing from the layout, or has no Graphic, is passed over without an error.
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
