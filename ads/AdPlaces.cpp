/*
 * Connects the game's pages to the ad managers. AdPlaces turns page events into calls on
 * MgrAdRules and MgrRewardedVideo, and WireAdServices puts lambdas leading to the same managers
 * into static function slots that the start-up, focus, daily, play-page and pop-up code can call.
 * A slot is written only while it is empty, so wiring a second time changes nothing.
 * ResetAdServices empties slots and manager statics so that a later wiring can fill them anew.
 */
#include "ads/AdPlaces.h"

#include "daily/DailyLinks.h"
#include "garden/CtrGift.h"
#include "play/page/PlayLinks.h"
#include "play/tools/MgrVIP.h"
#include "ui/theme/AdStateRegistry.h"
#include "play/popups/CorePlayLinks.h"

#include "ads/MgrAdCutscene.h"
#include "ads/MgrAdRevenue.h"
#include "ads/MgrAdRules.h"
#include "ads/MgrAdSdk.h"
#include "ads/MgrBanner.h"
#include "ads/MgrInterstitial.h"
#include "ads/MgrRewardedVideo.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "play/services/MgrGameConfig.h"
#include "runtime/web/WebClient.h"
#include "screen/ScreenAdapter.h"
#include "shell/FocusTracker.h"
#include "shell/SdkBootstrap.h"
#include "shell/StartupSteps.h"
#include "ui/animation/RewardToolOffer.h"

namespace sudoku {

namespace {
// Starts the rules manager on first use. Testing both flags keeps a call made while Init is still
// running from starting it again. Init gets no callback, so callers go on with the returned
// manager whether or not its start has finished.
MgrAdRules& Rules() {
    MgrAdRules& rules = MgrAdRules::Instance();
    if (!rules.inited && !rules.initing) rules.Init(nullptr);
    return rules;
}
}  // namespace

// Exists is asked first, so before there is a manager the answer is simply false and Instance is
// not reached.
bool AdPlaces::VideoReady() { return MgrRewardedVideo::Exists() && MgrRewardedVideo::Instance().IsRewardedVideoReady(); }

bool AdPlaces::ShowRewardedVideo(const std::string& placement, std::function<void()> onReward,
                                 std::function<void()> onClose) {
    // Both callbacks are dropped uncalled here; the false result is the caller's only sign of it.
    if (!MgrRewardedVideo::Exists()) return false;
    Rules();  // its input block joins the video's start
    return MgrRewardedVideo::Instance().ShowRewardedVideo(placement, std::move(onReward), std::move(onClose));
}

void AdPlaces::OnPlayPageShown() {
    MgrAdRules& rules = Rules();
    rules.PrepareInterstitial();
    rules.PrepareBanner();
    rules.SetBannerShown(true);
}

void AdPlaces::OnPlayPageHidden() { Rules().SetBannerShown(false); }

void AdPlaces::SetBannerShown(bool on) { Rules().SetBannerShown(on); }

// The one call in this file that passes true to TryShowInterstitial. The ShowInterstitial slot
// below sends the AfterWin placement here, so both routes use the same flag.
void AdPlaces::AfterWonGame(std::function<void()> goOn) { Rules().TryShowInterstitial(AfterWin, true, std::move(goOn)); }

void WireAdServices() {
    // Generic in both parameters, because the slots have many different signatures.
    auto fill = [](auto& slot, auto value) {
        if (!slot) slot = value;
    };
    fill(StartupSteps::startAdSdks, [](bool consent) { MgrAdSdk::Instance().StartSdks(consent); });
    fill(StartupSteps::createRewardedAdManager, [] { MgrRewardedVideo::Instance(); });
    // Nothing waits for this ad to end, hence the null continuation.
    fill(StartupSteps::tryShowInterstitial, [](const std::string& placement) {
        Rules().TryShowInterstitial(placement, false, nullptr);
    });
    fill(StartupSteps::adPauseNotice, [](bool paused) { platform::AdMediationSdk::SetPause(paused); });
    // The hot-start cut-scene stays up until the ad is over, whether one was shown or not.
    fill(FocusTracker::tryShowInterstitial, [](const std::string& placement, std::function<void()> done) {
        Rules().TryShowInterstitial(placement, false, std::move(done));
    });
    fill(FocusTracker::onADComplete, [] {
        // Exists keeps the end of an ad from reaching for a cut-scene manager that was not there,
        // and OnADComplete is tested because it may be unset.
        if (MgrAdCutscene::Exists() && MgrAdCutscene::Instance().OnADComplete) MgrAdCutscene::Instance().OnADComplete();
    });
    fill(SdkBootstrap::hooks.adConsent, [](bool consent) { MgrAdSdk::SetConsent(consent); });
    fill(SdkBootstrap::hooks.applyAdPrivacyMeta, [] { MgrAdSdk::SetAudienceFlags(); });
    fill(RewardToolOffer::rewardedVideoReady, [] { return AdPlaces::VideoReady(); });
    fill(DailyLinks::RewardedVideoReady, [] { return AdPlaces::VideoReady(); });
    fill(DailyLinks::ShowRewardedVideo, [](const std::string& placement, std::function<void(bool)> done) {
        // Shared by the two lambdas below, which run after this function has returned. The reward
        // sets it and the close reads it: a video watched to its reward gives done(true), one
        // closed before that gives done(false).
        auto watched = std::make_shared<bool>(false);
        // A show refused at its start (the service's video went stale while it still counted as
        // ready) is answered as not watched: the caller waits for an answer with its buttons held.
        const bool started = AdPlaces::ShowRewardedVideo(
            placement, [watched] { *watched = true; },
            [watched, done] {
                if (done) done(*watched);
            });
        // done is answered once, either here or from the close callback, because a refused show
        // calls nothing back.
        if (!started && done) done(false);
    });
    // The play page: ads load and the banner shows while it is on screen; subscribers see none.
    fill(PlayLinks::SetBannerShown, [](bool shown) { shown ? AdPlaces::OnPlayPageShown() : AdPlaces::OnPlayPageHidden(); });
    // The same two preparations as OnPlayPageShown, without turning the banner on.
    fill(PlayLinks::PrepareAds, [] {
        MgrAdRules& rules = Rules();
        rules.PrepareInterstitial();
        rules.PrepareBanner();
    });
    // Goes to the plain switch and not to OnPlayPageShown, so no Prepare call is made on this
    // path.
    fill(MgrVIP::setBannerShown, [](bool shown) { AdPlaces::SetBannerShown(shown); });
    // The rules get a question, not a stored value: MgrVIP is asked at each call, so a change of
    // status during the run is seen.
    fill(MgrAdRules::isVip, [] { return MgrVIP::Instance().VIP(); });
    fill(AdStateRegistry::videoReady, [] { return AdPlaces::VideoReady(); });
    fill(CtrGift::videoReady, [] { return AdPlaces::VideoReady(); });
    fill(CtrGift::showVideo, [](const std::string& placement, std::function<void()> onReward, std::function<void()> onClose) {
        AdPlaces::ShowRewardedVideo(placement, std::move(onReward), std::move(onClose));
    });
    // The pop-ups and the result page around a game.
    fill(AroundGameServices::SetBannerShown, [](bool shown) { AdPlaces::SetBannerShown(shown); });
    fill(AroundGameServices::PlayRewardVideo,
         [](const std::string& placement, std::function<void()> onReward, std::function<void()> onClose) {
             // No video ready: nothing plays and nothing is called back.
             AdPlaces::ShowRewardedVideo(placement, std::move(onReward), std::move(onClose));
         });
    fill(AroundGameServices::ShowInterstitial, [](const std::string& placement, std::function<void()> done) {
        // placement is a std::string, so this compares the text and not the addresses.
        if (placement == AdPlaces::AfterWin) AdPlaces::AfterWonGame(std::move(done));
        else Rules().TryShowInterstitial(placement, false, std::move(done));
    });
    fill(ADInterstitialMgr::interval, [] { return MgrGameConfig::Instance().InterstitialInterval(); });
    // Both heights are read when asked for, so a later change of the screen layout needs no new
    // wiring.
    fill(MgrBanner::bannerHeightDp, [] { return ScreenAdapter::BannerHeightDp(); });
    fill(MgrBanner::bannerHeightUnits, [] { return ScreenAdapter::AdBannerHeight; });
    fill(MgrInterstitial::networkReachable, [] {
        runtime::WebClient* web = runtime::WebClient::current();
        // Without a web client the state of the network is unknown and counts as reachable; only a
        // client that reports None gives false.
        return !web || web->reachability() != runtime::Reachability::None;
    });
}

// Slots whose owner is not reset as a whole here are set to nullptr one by one. An empty slot is
// what fill looks for, so one left filled would keep its old lambda at the next wiring.
void ResetAdServices() {
    MgrRewardedVideo::ResetStatics();
    MgrInterstitial::ResetStatics();
    ADInterstitialMgr::ResetStatics();
    MgrBanner::ResetStatics();
    MgrAdRules::ResetStatics();
    AroundGameServices::Reset();
    DailyLinks::Reset();
    PlayLinks::SetBannerShown = nullptr;
    PlayLinks::PrepareAds = nullptr;
    MgrVIP::setBannerShown = nullptr;
    AdStateRegistry::videoReady = nullptr;
    CtrGift::videoReady = nullptr;
    CtrGift::showVideo = nullptr;
    MgrAdRevenue::analyticsReady = nullptr;
    MgrAppFly::Reset();
    platform::AdMediationSdk::Reset();
    platform::ConversionAttributionSdk::Reset();
}

}  // namespace sudoku
