/*
 * Turns the mediation SDK's rewarded-video events into flags and acts on them from the frame step.
 * Init hooks the SDK's event slots to the single instance, ShowRewardedVideo stores the callbacks
 * and starts the show, and the event handlers mostly set flags and report. FrameStep then reads
 * those flags, runs the callbacks and announces availability. The flags are static, so they
 * outlive an instance until ResetStatics puts them back. Shows and frame steps are refused until
 * Init has finished.
 */
#include "ads/MgrRewardedVideo.h"

#include "ads/MgrAdSdk.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/MgrAnalyticsCounters.h"
#include "platform/sdk/AdMediationSdk.h"
#include "runtime/core/Engine.h"
#include "shell/AdCounters.h"
#include "shell/FocusTracker.h"
#include "shell/PrivacyConsent.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {

namespace {
float EngineTime() {
    runtime::Engine* engine = runtime::Engine::current();
    return engine ? static_cast<float>(engine->time().unscaledTime()) : 0.0f;
}
}  // namespace

void MgrRewardedVideo::ResetStatics() {
    loaded = last_loaded = rewarded = closed = false;
    last_clicktime = -1000.0f;
    Cur_AD_Network.clear();
    Dot_Pos_Param.clear();
    cur_play_begin_time = runtime::Clock::TimePoint::min();
    lastCloseDateTime = {};
}

void MgrRewardedVideo::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    auto& events = platform::AdMediationSdk::rewardedEvents;
    // The SDK's slots are static and can fire when no manager exists; the wrapper drops such
    // events instead of creating an instance.
    auto self = [](auto f) {
        return [f](auto&&... args) {
            if (Exists()) f(Instance(), args...);
        };
    };
    events.available = self([](MgrRewardedVideo& m, const platform::AdInfo&) { m.OnAvailable(); });
    events.unavailable = self([](MgrRewardedVideo& m) { m.OnUnavailable(); });
    events.opened = self([](MgrRewardedVideo& m, const platform::AdInfo& info) { m.OnOpened(info.adNetwork); });
    events.showFailed = self([](MgrRewardedVideo& m, const std::string&, const platform::AdInfo&) { m.OnShowFailed(); });
    events.clicked = self([](MgrRewardedVideo& m) { m.OnClicked(); });
    events.closed = self([](MgrRewardedVideo& m) { m.OnClosed(); });
    events.rewarded = self([](MgrRewardedVideo& m) { m.OnRewarded(); });
    AppEvents::KeyStepReach.add(+[](int) {
        if (Exists()) Instance().ForceFixErrorState();
    });
    // Availability is read once here, since a video that was ready before the handlers were set
    // would otherwise go unnoticed until the next event.
    loaded = platform::AdMediationSdk::IsRewardedVideoAvailable();
    inited = true;
}

bool MgrRewardedVideo::IsRewardedVideoReady() const { return inited && loaded; }

bool MgrRewardedVideo::ShowRewardedVideo(const std::string& placement, std::function<void()> reward,
                                         std::function<void()> close, std::function<void()> showStart) {
    // Nothing is owed for a show that never started, and a refused request leaves a running
    // show's callbacks alone.
    if (!inited || !platform::AdMediationSdk::IsRewardedVideoAvailable()) return false;
    Dot_Pos_Param = placement;
    rewardAction = std::move(reward);
    closeAction = std::move(close);
    for (auto& listener : OnPlayADEvent)
        if (listener) listener();
    if (showStart) showStart();
    FocusTracker::BackFromAD = true;
    // Both availability flags drop together and the event is raised by hand, so FrameStep sees no
    // change and does not announce the same loss twice. Clearing rewarded keeps an earlier show's
    // reward from paying for this one.
    loaded = last_loaded = rewarded = false;
    AppEvents::ADVRunOutOf.raise();
    cur_play_begin_time = runtime::Clock::now();
    platform::AdMediationSdk::ShowRewardedVideo(placement);
    if (MgrAnalyticsCounters::Exists() && MgrAnalyticsCounters::Instance().inited)
        MgrAnalyticsCounters::Instance().CountAdShow(3);
    return true;
}

void MgrRewardedVideo::ForceFixErrorState() { loaded = platform::AdMediationSdk::IsRewardedVideoAvailable(); }

void MgrRewardedVideo::MarkCloseTime(const std::string&) { lastCloseDateTime = runtime::Clock::now(); }

void MgrRewardedVideo::OnAvailable() { loaded = platform::AdMediationSdk::IsRewardedVideoAvailable(); }

void MgrRewardedVideo::OnOpened(const std::string& network) {
    Cur_AD_Network = network;
    AnalyticsLogger::LogEvent("S_AD", {{"pos", Dot_Pos_Param}, {"adv", ToNetworkCode(network)}});
    AdOpenedEvents::RewardedVideoOpened.raise();
}

void MgrRewardedVideo::OnClicked() {
    const float now = EngineTime();
    // The start value of -1000 lets the first click through even at engine time 0: 0 - (-1000) is
    // far above 3.
    if (now - last_clicktime < ClickDebounceSeconds) return;
    last_clicktime = now;
    DotSender::Send("C_AD", {});
}

void MgrRewardedVideo::OnRewarded() {
    rewarded = true;
    AnalyticsLogger::LogEvent("R_AD", {{"pos", Dot_Pos_Param}});
}

void MgrRewardedVideo::OnClosed() {
    // The minimum time point means no show has begun; subtracting it from now would overflow, so
    // it is tested first. A close 16 s after the request counts as watched without the SDK's
    // reward, one at exactly 15 s does not.
    if (cur_play_begin_time != runtime::Clock::TimePoint::min() &&
        std::chrono::duration<double>(runtime::Clock::now() - cur_play_begin_time).count() > RewardGraceSeconds)
        rewarded = true;
    closed = true;
    MarkCloseTime(Dot_Pos_Param);
}

void MgrRewardedVideo::FrameStep() {
    if (!inited || !PrivacyConsent::Instance().IsAgreed()) return;
    if (closed) {
        // Flag and callbacks are cleared before anything is called, so a callback may start the
        // next show and its new callbacks are not wiped. Until consent is given, the close stays
        // pending.
        closed = false;
        // The show ends with its close: a reward the SDK reports later is owed to no one.
        auto reward = std::move(rewardAction);
        rewardAction = nullptr;
        auto close = std::move(closeAction);
        closeAction = nullptr;
        if (rewarded) {
            rewarded = false;
            if (reward) reward();
        }
        if (close) close();
    }
    // Only the state at the frame step counts: a loss and a return between two steps raise no
    // event.
    if (loaded != last_loaded) {
        last_loaded = loaded;
        if (loaded) AppEvents::ADVLoaded.raise();
        else AppEvents::ADVRunOutOf.raise();
    }
}

}  // namespace sudoku
