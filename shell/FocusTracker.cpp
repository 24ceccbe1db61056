/*
 * Follows the application into and out of the background, and decides whether a return counts as a
 * hot start and may show an interstitial. OnLeave records the times that OnEnter compares. The
 * BackFrom flags mark returns from the application's own detours, which are neither counted nor
 * followed by an advert.
 */
#include "shell/FocusTracker.h"

#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "shell/Main.h"
#include "shell/ShellAnalytics.h"

namespace sudoku {

void FocusTracker::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    inited = true;
}

void FocusTracker::OnLeave() {
    runtime::Engine* engine = runtime::Engine::current();
    const auto t = static_cast<std::int64_t>(engine ? engine->time().time() : 0.0);
    // Whole seconds of engine time since the previous leave.
    ShellAnalytics::LogEvent("G_D", {{"Time", t - lastLeaveTime}});
    lastLeaveTime = t;
    const auto now = runtime::Clock::now();
    lastLeaveDatetime = now;
    // Leaving again within Enter_Interval of the last enter makes the next return count as one
    // from an advert.
    if (lastEnterDatetime && std::chrono::duration<double>(now - *lastEnterDatetime).count() < Enter_Interval)
        BackFromAD = true;
}

void FocusTracker::OnEnter() {
    const auto now = runtime::Clock::now();
    lastEnterDatetime = now;
    // One return uses up one flag; if two are set, the second covers the next return.
    for (bool* flag : {&BackFromBuy, &BackFromAD, &BackFromRate, &BackFromShare, &BackFromLink}) {
        if (*flag) {
            *flag = false;
            return;
        }
    }
    if (Main::Inited()) {
        ++hotStarts;
        ShellAnalytics::LogEvent("G_HS");
    }
    if (lastLeaveDatetime) {
        const double away = std::chrono::duration<double>(now - *lastLeaveDatetime).count();
        const double interval = hotInterstitialInterval ? hotInterstitialInterval() : 0.0;
        // With an interval of 30, a return after 12 s shows nothing. Without an interval function
        // the limit is 0 and does not block.
        if (away < interval) {
            runtime::logInfo("ADTest Block Show IAD Hot {}", away);
            return;
        }
    }
    if (Main::Inited() && tryShowInterstitial)
        tryShowInterstitial("IHS", [] {
            if (onADComplete) onADComplete();
        });
}

}  // namespace sudoku
