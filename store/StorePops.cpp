/*
 * Holds the behaviour the store's pop-ups share: the slide over a mask, the hold on the game
 * clock, the frame colours and the video that pays a reward. MaskedSlideIn works on what Bind
 * found, so Bind comes first; later calls skip a missing mask. GameClockPop pauses the timer on
 * show and resumes it at the end of the hide, so the two must stay paired.
 */
#include "store/StorePops.h"

#include <memory>
#include <utility>

#include "ads/AdPlaces.h"
#include "platform/AndroidPluginUtil.h"
#include "play/page/PageCorePlay.h"
#include "play/debug/ObjectUtil.h"
#include "play/popups/PopTheme.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "ui/framework/UITween.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {

void MaskedSlideIn::Bind(runtime::GameObject* tree, const std::string& owner) {
    if (!tree) return;
    if (runtime::GameObject* m = tree->find("mask"))
        mask_ = runtime::Handle<runtime::CanvasGroup>(ObjectUtil::GetOrAddComponent<runtime::CanvasGroup>(m));
    else runtime::logError("{} has no mask", owner);
    if (runtime::GameObject* c = tree->find("Content")) content_ = c->handle();
    else runtime::logError("{} has no Content", owner);
}

void MaskedSlideIn::Show(float seconds, UIAction complete) {
    runtime::GameObject* c = content_.get();
    if (!c) {
        if (complete) complete();
        return;
    }
    SetMaskActive(true);
    // Starting from alpha 0 matters on a reopened pop-up, whose mask may still hold an older
    // value.
    if (runtime::CanvasGroup* m = mask_.get()) {
        m->setAlpha(0.0f);
        UITween::FadeTo(*m, 1.0f, seconds);
    }
    UITween::SlidePage(seconds, *c, true, std::move(complete));
}

void MaskedSlideIn::Hide(float seconds, UIAction complete) {
    runtime::GameObject* c = content_.get();
    if (!c) {
        if (complete) complete();
        return;
    }
    // This only fades the mask; its object stays active until SetMaskActive(false).
    if (runtime::CanvasGroup* m = mask_.get()) UITween::FadeTo(*m, 0.0f, seconds);
    UITween::SlidePage(seconds, *c, false, std::move(complete));
}

void MaskedSlideIn::SetMaskActive(bool active) {
    if (runtime::CanvasGroup* m = mask_.get()) m->gameObject()->setActive(active);
}

void GameClockPop::OnShow(const UIParam& param) {
    BasePop::OnShow(param);
    PageCorePlay::PauseTimer();
}

void GameClockPop::OnHideEnd() {
    BasePop::OnHideEnd();
    PageCorePlay::ResumeTimer();
}

void TintStorePopFrame(BasePop& pop, ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    runtime::GameObject* p = pop.panel();
    TintAt(p, "bg", t.pop_bg, theme);
    TintAt(p, "TitleBg", t.pop_title_bg, theme);
    TintAt(p, "TitleText", t.pop_title, theme);
}

void PlayVideoForReward(const std::string& placement, std::function<void()> onWatched) {
    // The first callback sets this flag and the closing one reads it. Both can run after this
    // function has returned, so they share ownership of it. The reward therefore waits for the
    // video to close.
    auto rewarded = std::make_shared<bool>(false);
    const bool shown = AdPlaces::ShowRewardedVideo(
        placement, [rewarded] { *rewarded = true; },
        [rewarded, onWatched = std::move(onWatched)] {
            if (*rewarded && onWatched) onWatched();
        });
    if (!shown)
        platform::AndroidPluginUtil::Toast(BehavApplyLanguage::Translate("No video is available right now. Please try again later."), 0);
}

}  // namespace sudoku
