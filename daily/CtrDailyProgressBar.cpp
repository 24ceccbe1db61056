/*
 * Fills the result page's bar of daily wins and hides the boxes that have been reached. Init
 * gathers the boxes, their win counts and the two ends of the bar, and the other calls build on
 * these, so it has to run first. Compute turns the day's wins into a target fill, which is then
 * shown at once or reached by a tween. For a reward the bar moves first, then the pop-up opens and
 * the boxes are refreshed.
 */
#include "daily/CtrDailyProgressBar.h"

#include <algorithm>
#include <string>

#include "daily/MgrDailyProgress.h"
#include "daily/PopDailyProgressReward.h"
#include "play/common/WaitUtil.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"

namespace sudoku {

using runtime::GameObject;

void CtrDailyProgressBox::Find() {
    GameObject* go = gameObject();
    taskText_ = runtime::Handle<GameObject>(go->findChild("TaskText"));
    middlePivot_ = runtime::Handle<GameObject>(go->findChild("MiddlePivot"));
    content_ = runtime::Handle<GameObject>(go->findChild("content"));
}

void CtrDailyProgressBox::SetThreshold(int wins) {
    GameObject* t = taskText_.get();
    if (auto* text = t ? t->getComponent<runtime::Text>() : nullptr)
        LanguageManager::Instance().ApplyText(text, std::to_string(wins), false, false);
}

void CtrDailyProgressBox::Show(bool showing) {
    IsShowing = showing;
    if (GameObject* c = content_.get(); c && c->activeSelf() != showing) c->setActive(showing);
}

float CtrDailyProgressBox::MiddleX() const {
    // Without a MiddlePivot the box's own position stands in, so the bar still gets a place for
    // it.
    const GameObject* p = middlePivot_ ? middlePivot_.get() : gameObject();
    return p->rectTransform().position().x;
}

void CtrDailyProgressBar::Init() {
    MgrDailyProgress& model = MgrDailyProgress::Instance();
    rewardCount_ = model.RewardWinCount();
    GameObject* go = gameObject();
    slider_ = runtime::Handle<GameObject>(go->findChild("slider"));
    fill_ = runtime::Handle<GameObject>(go->find("slider/Fill Area/Fill"));
    dailyBoxs_.clear();
    if (GameObject* boxs = go->findChild("boxs")) {
        for (std::size_t i = 0; i < boxs->childCount(); ++i) {
            GameObject* child = boxs->child(i);
            CtrDailyProgressBox* box = child->getComponent<CtrDailyProgressBox>();
            if (!box) box = child->addComponent<CtrDailyProgressBox>();
            box->Find();
            dailyBoxs_.push_back(box);
        }
    }
    if (dailyBoxs_.size() != rewardCount_.size()) runtime::logError("childBoxs.Length != rewardCount.Count");
    // Boxes and counts are paired by order, up to the end of the shorter list; a box beyond the
    // counts keeps its text.
    for (std::size_t i = 0; i < dailyBoxs_.size() && i < rewardCount_.size(); ++i) dailyBoxs_[i]->SetThreshold(rewardCount_[i]);
    UpdateBoxs();
    GameObject* left = go->findChild("LeftPivot");
    GameObject* right = go->findChild("RightPivot");
    if (left && right) {
        sliderLeftPos_ = left->rectTransform().position().x;
        // Both ends are x values of position(), the same measure MiddleX returns, because
        // SliderValue gets them together.
        sliderLen_ = right->rectTransform().position().x - sliderLeftPos_;
    } else {
        runtime::logError("daily progress bar: no LeftPivot/RightPivot");
    }
    SetProgressBar();
}

void CtrDailyProgressBar::Compute() {
    std::vector<float> xs;
    // The boxes' places are read anew each time, while the left end and the length stay as Init
    // found them.
    for (CtrDailyProgressBox* box : dailyBoxs_) xs.push_back(box->MiddleX());
    sliderValue_ = MgrDailyProgress::SliderValue(MgrDailyProgress::Instance().WinCount(), rewardCount_, xs,
                                                 sliderLeftPos_, sliderLen_);
}

void CtrDailyProgressBar::Show(float value) {
    shown_ = std::clamp(value, 0.0f, 1.0f);
    GameObject* fill = fill_.get();
    GameObject* slider = slider_.get();
    // A slider 600 wide with 0.25 shown gives a fill 150 wide.
    if (fill && slider) fill->rectTransform().setSizeDelta({slider->rectTransform().sizeDelta().x * shown_, 0.0f});
}

void CtrDailyProgressBar::SetProgressBar() {
    Compute();
    Show(sliderValue_);
}

void CtrDailyProgressBar::SetProgressBarEase(std::function<void()> done) {
    Compute();
    runtime::Handle<CtrDailyProgressBar> self(this);
    runtime::tweens::kill(this);
    // The tween starts from shown_, the fill now on screen, so a new target set midway carries on
    // without a jump.
    runtime::tweens::to<float>([self] { return self ? self->shown_ : 0.0f; },
                               [self](float v) {
                                   if (CtrDailyProgressBar* live = self.get()) live->Show(v);
                               },
                               sliderValue_, progressAniTime, runtime::tweens::componentTarget(*this))
        ->onComplete([done] {
            if (done) done();
        });
}

void CtrDailyProgressBar::UpdateBoxs() {
    const int wins = MgrDailyProgress::Instance().WinCount();
    // With a count of 3, two wins leave the box showing and the third hides it. A box that has no
    // count stays showing.
    for (std::size_t i = 0; i < dailyBoxs_.size(); ++i)
        dailyBoxs_[i]->Show(i >= rewardCount_.size() || wins < rewardCount_[i]);
}

void CtrDailyProgressBar::GiveDailyProgressReward(RewardType, int num, int multiple, std::function<void()> collected) {
    // Only coins are given, whatever the box's type says.
    WaitUtil::Instance().WaitSeconds(progressAniTime, true, nullptr);
    runtime::Handle<CtrDailyProgressBar> self(this);
    SetProgressBarEase([self, num, multiple, collected] {
        PopDailyProgressReward::RewardParam param{num, multiple, collected};
        UIManager::Instance().OpenPop<PopDailyProgressReward>(UIParam(param));
        // The boxes are refreshed only after the bar has arrived. Opening the pop-up does not need
        // the bar to be alive; this refresh does.
        if (CtrDailyProgressBar* live = self.get()) live->UpdateBoxs();
    });
}

}  // namespace sudoku
