#include "store/StorePops.h"

#include <memory>
#include <utility>

#include "ads/AdPlaces.h"
#include "platform/AndroidPluginUtil.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/PopTheme.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {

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
