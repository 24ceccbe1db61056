/*
 * Keeps one banner loading, and shown or hidden as callers wish, through two state fields:
 * loadState says what the mediation holds, lifeState what the caller wants or has. FrameStep
 * starts requests; each asks the bidding SDK first, and the answer or a timeout leads to
 * LoadBanner. The mediation's events return to OnBannerLoadedEvent, which applies a wish kept as
 * one of the PrepareTo states, or to OnBannerLoadFailed, which lengthens the retry wait. Nothing
 * runs in FrameStep until Init has finished, StartBanner has set Begin_Loop and the player has
 * agreed to the privacy terms.
 */
#include "ads/MgrBanner.h"

#include <algorithm>

#include "ads/MgrAdSdk.h"
#include "runtime/app/Settings.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/PrivacyConsent.h"

namespace sudoku {

void MgrBanner::ResetStatics() {
    apsStatus.reset();
    Begin_Loop = false;
    continue_failed_count = 0;
    request_timer = aps_timer = 0.0f;
    bannerHeightDp = nullptr;
    bannerHeightUnits = nullptr;
    OnStarted.clear();
}

void MgrBanner::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    auto& e = platform::AdMediationSdk::bannerEvents;
    // Events that arrive when no manager exists are dropped; the lambdas capture nothing, so they
    // hold no pointer that could dangle.
    e.loaded = [](const platform::AdInfo&) {
        if (Exists()) Instance().OnBannerLoadedEvent();
    };
    e.loadFailed = [](const std::string&) {
        if (Exists()) Instance().OnBannerLoadFailed();
    };
    const runtime::Settings& settings = runtime::Settings::active();
    // Without a height source the screen counts as 50 dp and gets the 320x50 banner; a source that
    // returns 90 selects 728x90 and the other slot id.
    const int dp = bannerHeightDp ? bannerHeightDp() : 50;
    if (dp <= 50) {
        size = platform::AdMediationSdk::BannerSize::Standard;
        width = 320;
        height = 50;
        slotId = settings.text("ads.bannerSlotIdB", "2d8f1c4a-7e5b-4a96-b3c0-91e4f6a8d257");
    } else {
        size = platform::AdMediationSdk::BannerSize::Large;
        width = 728;
        height = 90;
        slotId = settings.text("ads.bannerSlotIdA", "c47e9a12-5b3d-4f80-a6e1-0d92b7c4f318");
    }
    if (bannerHeightUnits) platform::AdMediationSdk::SetBannerHeight(bannerHeightUnits());
    inited = true;
    // Raised last, so listeners already find the size, the slot and inited set.
    OnStarted.raise();
}

// With no network loadState stays None, and FrameStep calls this again after the retry wait.
void MgrBanner::StartBanner() {
    Begin_Loop = true;
    // With no wish given yet, the banner is loaded ahead and kept hidden until someone asks for
    // it.
    if (lifeState == BannerLifeState::None) lifeState = BannerLifeState::PrepareToHide;
    const bool reachable = !MgrInterstitial::networkReachable || MgrInterstitial::networkReachable();
    if (inited && reachable && loadState == BannerLoadState::None) {
        StartBannerRequest();
        loadState = BannerLoadState::Loading;
    }
}

void MgrBanner::StartBannerRequest() {
    // A bid that timed out has not answered yet. Load without a bid and start no new one, so that
    // its late answer still meets the flag it has to clear.
    if (apsStatus && apsStatus->ignored) {
        platform::AdMediationSdk::LoadBanner(size);
        return;
    }
    apsStatus = NewBidRequest();
    platform::HeaderBiddingSdk::RequestBid(
        "banner", width, height, slotId,
        [](const std::string& bid) {
            if (Exists()) Instance().OnBidSuccess(bid);
        },
        [](const std::string&) {
            if (Exists()) Instance().OnBidFailed();
        });
}

void MgrBanner::OnBidSuccess(const std::string& bid) {
    ReportBidResult("A_B_FN", apsStatus, true);
    if (!apsStatus) return;
    apsStatus->loading = false;
    // The timeout has already loaded a banner without this bid, so a late answer must not load a
    // second one; it just lets the next request bid again.
    if (apsStatus->ignored) {
        apsStatus->ignored = false;
        return;
    }
    platform::AdMediationSdk::LoadBanner(size, "banner:" + bid);
}

void MgrBanner::OnBidFailed() {
    ReportBidResult("A_B_FN", apsStatus, false);
    if (!apsStatus) return;
    apsStatus->loading = false;
    if (apsStatus->ignored) {
        apsStatus->ignored = false;
        return;
    }
    platform::AdMediationSdk::LoadBanner(size);
}

void MgrBanner::CheckBidTimeout() {
    if (!apsStatus || apsStatus->ignored) return;
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const int timeout = store ? store->getInt("aps_ba_to_sec", 8) : 8;
    // With the default of 8, a request begun at 100 s is still waited for at 107.9 s and given up
    // at 108.5 s.
    if (AdEngineTime() - apsStatus->start_time > static_cast<float>(timeout)) {
        apsStatus->ignored = true;
        platform::AdMediationSdk::LoadBanner(size);
    }
}

void MgrBanner::OnBannerLoadedEvent() {
    // A load reported while a banner is already held leaves the wish and the failure count alone
    // and just starts the next bid.
    if (loadState == BannerLoadState::Loaded) {
        StartBannerRequest();
        return;
    }
    loadState = BannerLoadState::Loaded;
    continue_failed_count = 0;
    switch (lifeState) {
        case BannerLifeState::PrepareToShow: ShowBanner(true); break;
        case BannerLifeState::PrepareToHide: HideBanner(); break;
        case BannerLifeState::PrepareToDestroy: DestroyBanner(); break;
        case BannerLifeState::Show: runtime::logError("Error in OnBannerLoadedEvent Show"); break;
        case BannerLifeState::Hide: runtime::logError("Error in OnBannerLoadedEvent Hide"); break;
        case BannerLifeState::Destroy: runtime::logError("Error in OnBannerLoadedEvent Destroy"); break;
        case BannerLifeState::None: break;
    }
}

void MgrBanner::OnBannerLoadFailed() {
    if (loadState == BannerLoadState::Loaded) {
        StartBannerRequest();
        return;
    }
    loadState = BannerLoadState::None;
    ++continue_failed_count;
}

void MgrBanner::ShowBanner(bool fromLoaded) {
    // The latest wish wins: show followed by hide during a load leaves PrepareToHide.
    if (loadState != BannerLoadState::Loaded) {
        lifeState = BannerLifeState::PrepareToShow;
        return;
    }
    if (lifeState == BannerLifeState::Show) return;
    lifeState = BannerLifeState::Show;
    // A banner that has just loaded is on screen already; one that was hidden is shown again.
    if (!fromLoaded || !platform::AdMediationSdk::BannerVisible()) platform::AdMediationSdk::DisplayBanner();
    OnBannerShow.raise();
}

void MgrBanner::HideBanner() {
    if (loadState != BannerLoadState::Loaded) {
        lifeState = BannerLifeState::PrepareToHide;
        return;
    }
    if (lifeState == BannerLifeState::Hide) return;
    lifeState = BannerLifeState::Hide;
    platform::AdMediationSdk::HideBanner();
    OnBannerHide.raise();
}

void MgrBanner::DestroyBanner() {
    // Stops the loop even when the destroy itself has to wait for a running load;
    // OnBannerLoadedEvent then calls back here with loadState Loaded.
    Begin_Loop = false;
    if (loadState != BannerLoadState::Loaded) {
        lifeState = BannerLifeState::PrepareToDestroy;
        return;
    }
    if (lifeState == BannerLifeState::Destroy) return;
    loadState = BannerLoadState::None;
    lifeState = BannerLifeState::Destroy;
    platform::AdMediationSdk::DestroyBanner();
    OnBannerRemove.raise();
}

void MgrBanner::FrameStep() {
    if (!inited || !Begin_Loop || !PrivacyConsent::Instance().IsAgreed()) return;
    const float dt = AdFrameDelta();
    if (loadState == BannerLoadState::None && lifeState != BannerLifeState::None && lifeState != BannerLifeState::Destroy) {
        request_timer += dt;
        // No failures means a wait of 0 s, three mean 15 s, twelve or more 60 s.
        if (request_timer > RetryWait()) {
            request_timer = 0.0f;
            StartBanner();
        }
    }
    if (apsStatus && apsStatus->loading) {
        aps_timer += dt;
        if (aps_timer > APS_Interval) {
            aps_timer = 0.0f;
            CheckBidTimeout();
        }
    }
    // Each running timer is a moment a resting window must wake for.
    if (runtime::Engine* engine = runtime::Engine::current()) {
        if (loadState == BannerLoadState::None && lifeState != BannerLifeState::None && lifeState != BannerLifeState::Destroy)
            engine->wakeWithin(RetryWait() - request_timer);
        if (apsStatus && apsStatus->loading) engine->wakeWithin(APS_Interval - aps_timer);
    }
}

}  // namespace sudoku
