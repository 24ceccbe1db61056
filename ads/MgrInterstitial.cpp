/*
 * Runs the interstitial ad from load to close on static state that the mediation's callbacks and
 * the frame loop share. FrameStep requests an ad when none is loaded or on its way;
 * StartInterstitialRequest bids and loads, and OnReady marks it loaded. A show passes from
 * ADInterstitialMgr, which checks the interval, to ShowInterstitial, then through the cut-scene to
 * DoShowInterstitial. OnClosed and OnShowFailed just set flags and mark the time; the caller's
 * close action runs in the next FrameStep. The engine time and bid helpers at the top serve the
 * banner as well.
 */
#include "ads/MgrInterstitial.h"

#include <algorithm>
#include <random>

#include "ads/MgrAdCutscene.h"
#include "ads/MgrAdSdk.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/MgrAnalyticsCounters.h"
#include "platform/sdk/AdMediationSdk.h"
#include "runtime/app/Settings.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/AdCounters.h"
#include "shell/FocusTracker.h"
#include "shell/PrivacyConsent.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {

float AdEngineTime() {
    runtime::Engine* engine = runtime::Engine::current();
    return engine ? static_cast<float>(engine->time().unscaledTime()) : 0.0f;
}

float AdFrameDelta() {
    runtime::Engine* engine = runtime::Engine::current();
    return engine ? static_cast<float>(engine->time().unscaledDeltaTime()) : 0.0f;
}

BidRequestStatus NewBidRequest() {
    // Seeded on the first call and then kept, so requests draw from one running sequence.
    static std::mt19937 random{std::random_device{}()};
    BidRequestStatus s;
    s.start_time = AdEngineTime();
    s.randomX = std::uniform_int_distribution<int>(0, 9)(random);
    return s;
}

void ReportBidResult(const char* event, const std::optional<BidRequestStatus>& status, bool ok) {
    // One value in ten is reported, so about 10% of the requests send an event.
    if (!status || status->randomX != 1) return;
    DotSender::Send(event, {EventParam("ok", std::int64_t{ok ? 1 : 0}),
                            EventParam("du", static_cast<double>(AdEngineTime() - status->start_time))});
}

namespace {
double BidTimeout(const char* key) {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getInt(key, 8) : 8;
}
std::string InterstitialSlot() {
    return runtime::Settings::active().text("ads.interstitialSlotId", "6b1cbd6e-9f3a-4c55-8b1e-3d0f4a7c2e91");
}
}  // namespace

void MgrInterstitial::ResetStatics() {
    Begin_Loop = requesting = loaded = showing = closed = pendingShow = false;
    loadedTime = runtime::Clock::TimePoint::min();
    apsStatus.reset();
    first_time = true;
    First_Request = false;
    // Far enough back that a first click at time 0 passes the 3 s test in OnClicked.
    last_clicktime = -1000.0f;
    Cur_AD_Network.clear();
    Dot_Pos_Param.clear();
    continue_failed_count = 0;
    request_timer = over_timer = aps_timer = 0.0f;
    last_loaded = false;
    networkReachable = nullptr;
}

void MgrInterstitial::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    auto& e = platform::AdMediationSdk::interstitialEvents;
    e.ready = [](const platform::AdInfo&) {
        if (Exists()) Instance().OnReady();
    };
    e.loadFailed = [](const std::string&) {
        if (Exists()) Instance().OnLoadFailed();
    };
    e.showSucceeded = [] { AdLog::Log("interstitial show succeeded"); };
    e.showFailed = [](const std::string&, const platform::AdInfo&) {
        if (Exists()) Instance().OnShowFailed();
    };
    e.clicked = [] {
        if (Exists()) Instance().OnClicked();
    };
    e.closed = [] {
        if (Exists()) Instance().OnClosed();
    };
    e.opened = [](const platform::AdInfo& info) {
        if (Exists()) Instance().OnOpened(info.adNetwork);
    };
    // The plus sign turns the lambda into a plain function pointer.
    AppEvents::KeyStepReach.add(+[](int) {
        if (Exists()) Instance().ForceFixErrorState();
    });
    AppEvents::GameEnter.add(+[] {
        if (Exists()) Instance().CheckExpired();
    });
    inited = true;
}

void MgrInterstitial::RequestInterstitial(bool deferred) {
    // Set before the checks, so a request refused here, for example without network, is still made
    // later by FrameStep.
    Begin_Loop = true;
    if ((networkReachable && !networkReachable()) || !inited || requesting || loaded) return;
    if (deferred) {
        // Deferring works by overfilling the timer: 1000 s exceeds the longest wait of 60 s, so
        // the next FrameStep that runs its loop sends the request.
        request_timer = Long_Interval;
    } else {
        StartInterstitialRequest();
        // Stays true through both bid and load until OnReady or OnLoadFailed, which keeps a second
        // request from starting in between.
        requesting = true;
    }
}

void MgrInterstitial::StartInterstitialRequest() {
    // The first load skips the bid, so apsStatus stays empty and there is no bid timeout to check.
    if (first_time) {
        first_time = false;
        platform::AdMediationSdk::LoadInterstitial();
        return;
    }
    if (!apsStatus || !apsStatus->ignored) {
        apsStatus = NewBidRequest();
        platform::HeaderBiddingSdk::RequestBid(
            "interstitial", BidWidth, BidHeight, InterstitialSlot(),
            [](const std::string& bid) {
                if (Exists()) Instance().OnBidSuccess(bid);
            },
            [](const std::string&) {
                if (Exists()) Instance().OnBidFailed();
            });
        return;
    }
    // Reached while a timed-out bid still owes its answer; a new bid would replace the status that
    // this answer has to clear.
    platform::AdMediationSdk::LoadInterstitial();
}

void MgrInterstitial::OnBidSuccess(const std::string& bid) {
    ReportBidResult("A_I_FN", apsStatus, true);
    if (!apsStatus) return;
    apsStatus->loading = false;
    // CheckBidTimeout has already started a load without the bid. Drop this answer and clear the
    // flag, so the next request bids again.
    if (apsStatus->ignored) {
        apsStatus->ignored = false;
        return;
    }
    platform::AdMediationSdk::LoadInterstitial("interstitial:" + bid);
}

void MgrInterstitial::OnBidFailed() {
    ReportBidResult("A_I_FN", apsStatus, false);
    if (!apsStatus) return;
    apsStatus->loading = false;
    if (apsStatus->ignored) {
        apsStatus->ignored = false;
        return;
    }
    platform::AdMediationSdk::LoadInterstitial();
}

void MgrInterstitial::CheckBidTimeout() {
    if (!apsStatus || apsStatus->ignored) return;
    if (AdEngineTime() - apsStatus->start_time > BidTimeout("aps_in_to_sec")) {
        // From here on the bid's answer is ignored, and the load goes ahead without it.
        apsStatus->ignored = true;
        platform::AdMediationSdk::LoadInterstitial();
    }
}

void MgrInterstitial::OnReady() {
    requesting = false;
    loaded = true;
    loadedTime = runtime::Clock::now();
    continue_failed_count = 0;
    over_timer = 0.0f;
}

void MgrInterstitial::OnLoadFailed() {
    // A failure during a show also ends that show; closed makes the next FrameStep run the
    // caller's close action, so the caller is not left waiting.
    if (showing) {
        showing = false;
        closed = true;
    }
    requesting = loaded = false;
    ++continue_failed_count;
    // The wait counts from the failure, not from the last request.
    request_timer = 0.0f;
}

void MgrInterstitial::OnOpened(const std::string& network) {
    Cur_AD_Network = network;
    AnalyticsLogger::LogEvent("S_IAD", {{"pos", Dot_Pos_Param}, {"adv", ToNetworkCode(network)}, {"type", 1}});
    AdOpenedEvents::InterstitialOpened.raise();
}

void MgrInterstitial::OnShowFailed() {
    loaded = showing = false;
    // A failed show is treated like a finished one: the close action still runs and the minimum
    // interval starts.
    closed = true;
    ADInterstitialMgr::Instance().MarkCloseTime(Dot_Pos_Param);
}

void MgrInterstitial::OnClicked() {
    const float now = AdEngineTime();
    // Measured from the last counted click: of clicks at 10, 12 and 14 s, those at 10 and 14 are
    // sent.
    if (now - last_clicktime < 3.0f) return;
    last_clicktime = now;
    DotSender::Send("C_IAD", {});
}

void MgrInterstitial::OnClosed() {
    loaded = showing = false;
    closed = true;
    ADInterstitialMgr::Instance().MarkCloseTime(Dot_Pos_Param);
}

// Asking can change state: CheckExpired comes last and drops an ad that is too old, which makes
// FrameStep load another.
bool MgrInterstitial::IsInterstitialReady() {
    // An ad behind a cut-scene that is still entering is taken already.
    return inited && loaded && !showing && !pendingShow && !CheckExpired();
}

// On false the close action is discarded without being called, so the caller has to go on by
// itself.
bool MgrInterstitial::ShowInterstitial(const std::string& placement, std::function<void()> close) {
    // A refused request leaves the running show's placement and close action alone.
    if (!IsInterstitialReady()) return false;
    Dot_Pos_Param = placement;
    closeAction = std::move(close);
    pendingShow = true;
    MgrAdCutscene::Instance().ShowAdCutscenes(placement, [] {
        if (Exists()) Instance().DoShowInterstitial();
    });
    return true;
}

void MgrInterstitial::DoShowInterstitial() {
    pendingShow = false;
    // Set before the mediation is called, so a failure reported from inside that call is not
    // overwritten afterwards.
    showing = true;
    FocusTracker::BackFromAD = true;
    AppEvents::IADVRunOutOf.raise();
    platform::AdMediationSdk::ShowInterstitial(Dot_Pos_Param);
    AnalyticsLogger::LogEvent("T_IAD", {{"pos", Dot_Pos_Param}});
    if (MgrAnalyticsCounters::Exists() && MgrAnalyticsCounters::Instance().inited)
        MgrAnalyticsCounters::Instance().CountAdShow(1);
}

// True means that this call has just dropped the ad. An ad on screen is never dropped, and one
// exactly 30 minutes old is kept.
bool MgrInterstitial::CheckExpired() {
    over_timer = 0.0f;
    if (showing || !loaded) return false;
    if (runtime::Clock::now() - loadedTime > std::chrono::minutes(overtime_in_min)) {
        loaded = false;
        return true;
    }
    return false;
}

// Clears a show that still counts as running when a key step is reached, since showing would
// otherwise block later ads. It leaves closed unset, so it does not trigger the close action.
void MgrInterstitial::ForceFixErrorState() {
    if (!showing) return;
    showing = loaded = false;
    runtime::logError("Error in Interstitial ForceFixErrorState: {}", Cur_AD_Network);
}

// No wait before the first request, 1 s after a success, then 5 s per consecutive failure: three
// give 15 s, twelve or more 60 s.
float MgrInterstitial::WaitForNextRequest() const {
    if (!First_Request) return 0.0f;
    if (continue_failed_count == 0) return 1.0f;
    return 5.0f * static_cast<float>(std::min(12, continue_failed_count));
}

void MgrInterstitial::FrameStep() {
    if (!inited || !Begin_Loop || !PrivacyConsent::Instance().IsAgreed()) return;
    const float dt = AdFrameDelta();
    if (closed) {
        closed = false;
        // Moved out and emptied before the call, because the action may itself show an ad and
        // store a new close action here.
        auto close = std::move(closeAction);
        closeAction = nullptr;
        if (close) close();
    }
    if (loaded != last_loaded) {
        last_loaded = loaded;
        ADInterstitialMgr::Instance().RefreshLoadedEvent();
    }
    if (!requesting && !loaded) {
        request_timer += dt;
        const float wait = WaitForNextRequest();
        // The second test lets the first request go out even in a frame of zero length, where 0 >
        // 0 would fail.
        if (request_timer > wait || (wait == 0.0f && request_timer >= 0.0f)) {
            First_Request = true;
            // Reset before the request, so one refused for lack of network is tried again after
            // another full wait.
            request_timer = 0.0f;
            RequestInterstitial(false);
        }
    }
    if (loaded) {
        over_timer += dt;
        if (over_timer > overtime_check_duration_in_sec) CheckExpired();
    }
    if (requesting && apsStatus && apsStatus->loading) {
        aps_timer += dt;
        if (aps_timer > APS_Interval) {
            aps_timer = 0.0f;
            CheckBidTimeout();
        }
    }
    // Comes last, so the wake times use the timers as this frame left them.
    WakeForTimers();
}

void MgrInterstitial::WakeForTimers() const {
    // Each running timer is a moment a resting window must wake for.
    runtime::Engine* engine = runtime::Engine::current();
    if (!engine) return;
    if (!requesting && !loaded) engine->wakeWithin(WaitForNextRequest() - request_timer);
    if (loaded) engine->wakeWithin(overtime_check_duration_in_sec - over_timer);
    if (requesting && apsStatus && apsStatus->loading) engine->wakeWithin(APS_Interval - aps_timer);
}

void ADInterstitialMgr::ResetStatics() {
    last_loaded = now_loaded = false;
    lastCloseDateTime.reset();
    interval = nullptr;
}

void ADInterstitialMgr::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    inited = true;
}

bool ADInterstitialMgr::IsInterstitialReady() {
    return MgrInterstitial::Exists() && MgrInterstitial::Instance().IsInterstitialReady();
}

void ADInterstitialMgr::RequestInterstitialLater() {
    if (MgrInterstitial::Exists()) MgrInterstitial::Instance().RequestInterstitial(true);
}

bool ADInterstitialMgr::TryShowInterstitial(const std::string& placement, bool checkInterval, std::function<void()> close) {
    // Callers that pass checkInterval as false may show an ad right after the last one closed.
    if (checkInterval && !IsIntervalPassed()) {
        AdLog::Log("ADTest Block Show IAD ADInterstitialMgr");
        return false;
    }
    return MgrInterstitial::Exists() && MgrInterstitial::Instance().ShowInterstitial(placement, std::move(close));
}

bool ADInterstitialMgr::IsIntervalPassed() const {
    // Nothing closed yet means nothing to wait for. Otherwise the test is strict: with 10 s set,
    // 10.0 s is refused and 10.5 s passes.
    if (!lastCloseDateTime) return true;
    const int seconds = interval ? interval() : 10;
    return std::chrono::duration<double>(runtime::Clock::now() - *lastCloseDateTime).count() > seconds;
}

void ADInterstitialMgr::MarkCloseTime(const std::string&) {
    lastCloseDateTime = runtime::Clock::now();
    AdLog::Log("ADTest MarkCloseTime");
}

void ADInterstitialMgr::RefreshLoadedEvent() {
    // Compares readiness, not just loaded, so an ad that is showing or waiting behind its
    // cut-scene counts as unavailable; an event is raised on a change alone.
    now_loaded = IsInterstitialReady();
    if (now_loaded == last_loaded) return;
    last_loaded = now_loaded;
    if (now_loaded) AppEvents::IADVLoaded.raise();
    else AppEvents::IADVRunOutOf.raise();
}

}  // namespace sudoku
