/*
 * Runs the rate-us pop-up from the star row to the place the answer leads to. LoadUI gives each
 * star its number and wires the two buttons, SetStars keeps the choice, and OnOK records it and
 * picks the next page. Whoever opened the pop-up hears of its end through the static onClosed,
 * which OnHideEnd calls once the hiding is over, whichever button was used.
 */
#include "ads/PopRate.h"

#include "ads/PageFeedback.h"
#include "ads/MgrRate.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/MgrAnalyticsCounters.h"
#include "net/ServerHosts.h"
#include "platform/AndroidPluginUtil.h"
#include "play/common/TweenUtil.h"
#include "play/popups/PopTheme.h"
#include "runtime/app/Settings.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "shell/FocusTracker.h"
#include "shell/PlayerUtils.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

using runtime::GameObject;

void PopRate::LoadUI() {
    BasePop::LoadUI();
    runtime::Handle<PopRate> self(this);
    starList.clear();
    if (GameObject* row = panel() ? panel()->find("Center/Stars") : nullptr) {
        for (std::size_t i = 0; i < row->childCount(); ++i) {
            GameObject* o = row->child(i);
            auto* star = o->getComponent<CtrStar>();
            if (!star) star = o->addComponent<CtrStar>();
            // Stars are numbered from 1 while the list counts from 0: a tap on the third child
            // calls SetStars(3), which lights indexes 0, 1 and 2.
            star->Init(static_cast<int>(i) + 1, [self](int n) {
                if (PopRate* live = self.get()) live->SetStars(n);
            });
            starList.emplace_back(star);
        }
    } else {
        runtime::logError("UI/PopRate has no Center/Stars");
    }
    auto wire = [&](const char* path, void (PopRate::*action)()) {
        GameObject* o = panel() ? panel()->find(path) : nullptr;
        if (!o) {
            runtime::logError("UI/PopRate has no {}", path);
            return;
        }
        // The handler outlives this call, so it copies the handle and the member pointer and takes
        // nothing from wire by reference.
        MgrInputForClick::Get(o)->onClick = [self, action](GameObject*) {
            if (PopRate* live = self.get()) (live->*action)();
        };
    };
    wire("Bottom/laterBtn", &PopRate::OnLater);
    wire("Bottom/OKBtn", &PopRate::OnOK);
    // This has to follow the filling of starList, since SetStars lights only the stars already in
    // it.
    SetStars(5);
}

void PopRate::SetStars(int n) {
    stars = n;
    for (std::size_t i = 0; i < starList.size(); ++i)
        if (CtrStar* star = starList[i].get()) star->Show(static_cast<int>(i) < n);
}

// Unlike OnOK, this leaves the step in MgrRate as it is.
void PopRate::OnLater() {
    AnalyticsLogger::LogEvent("C_R_L");
    UIManager::Instance().ClosePop<PopRate>();
}

void PopRate::OnOK() {
    MgrRate::Instance().AdvanceRateStep();
    AnalyticsLogger::LogEvent("C_R_O", {{"star", stars}});
    MgrAnalyticsCounters::Instance().ReportRate(stars);
    // The pop-up is closed before the feedback page or the store is opened.
    UIManager::Instance().ClosePop<PopRate>();
    if (stars <= 4) {
        UIManager::Instance().OpenPage<PageFeedback>({}, true, false, true);
        return;
    }
    OpenStorePage();
}

std::string PopRate::MarketLink(const std::string& appId) {
    return runtime::Settings::active().text("links.storeMarket", "market://details?id=") + appId;
}

std::string PopRate::StoreWebPage(const std::string& appId) {
    return runtime::Settings::active().text("links.storeWeb", "https://play.google.com/store/apps/details?id=") + appId;
}

void PopRate::OpenStorePage() {
    const std::string appId = ServerHosts::PackageName();
    // Coming back from the store is not a hot start.
    FocusTracker::BackFromRate = true;
    if (PlayerUtils::GetGooglePlayExist()) {
        platform::AndroidPluginUtil::OpenUrl(MarketLink(appId));
        return;
    }
    platform::AndroidPluginUtil::OpenUrl(StoreWebPage(appId));
}

void PopRate::OnHideEnd() {
    BasePop::OnHideEnd();
    if (onClosed) {
        // The callback is taken out and the slot emptied before the call, so a callback that opens
        // the pop-up again can set a new onClosed without losing it. The explicit null is needed
        // because a moved-from std::function has no guaranteed state.
        auto closed = std::move(onClosed);
        onClosed = nullptr;
        closed();
    }
}

void PopRate::ApplyTheme(ThemeId theme) {
    BasePop::ApplyTheme(theme);
    ThemeAroundGamePop(*this, theme, {}, {"Center/Text"});
    const ThemeColors& t = ThemeColors::Table();
    TintAt(panel(), "Bottom/OKBtn/Text", t.popPause_continue_txt, theme);
    TintAt(panel(), "Bottom/laterBtn/Text", t.popPause_restart_txt, theme);
    TintAt(panel(), "Bottom/laterBtn", t.popPause_restart_btn, theme);
    TintAt(panel(), "Bottom/OKBtn", t.popPause_continue_btn, theme);
}

}  // namespace sudoku
