#include "ads/MgrAdRules.h"

#include "ads/MgrAdSdk.h"
#include "ads/MgrBanner.h"
#include "ads/MgrInterstitial.h"
#include "ads/MgrRewardedVideo.h"
#include "play/common/WaitUtil.h"
#include "storage/MgrStatistics.h"

namespace sudoku {

void MgrAdRules::ResetStatics() {
    isVip = nullptr;
    endedGames = nullptr;
    showPromotionInterstitial = nullptr;
    showPromotionBanner = nullptr;
    promotionBannerShowing = nullptr;
}

namespace {
void HidePromotionBanner() {
    if (MgrAdRules::showPromotionBanner) MgrAdRules::showPromotionBanner(false);
}

void ListenToBanner() {
    if (!MgrBanner::Exists()) return;
    // Once per banner manager, however often either of them starts.
    MgrBanner::Instance().OnBannerShow.remove(&HidePromotionBanner);
    MgrBanner::Instance().OnBannerShow.add(&HidePromotionBanner);
}
}  // namespace

void MgrAdRules::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // A video starting swallows the taps of the next second, so a double tap cannot reach the
    // page under it.
    MgrRewardedVideo::Instance().AddPlayAdListener([] { WaitUtil::Instance().WaitRealSeconds(1.0, true, nullptr); });
    // A mediation banner that comes up takes the place back from the cross-promotion banner,
    // whether the banner manager starts before or after this one.
    if (MgrBanner::Exists() && MgrBanner::Instance().inited) ListenToBanner();
    MgrBanner::OnStarted.remove(&ListenToBanner);
    MgrBanner::OnStarted.add(&ListenToBanner);
    inited = true;
}

int MgrAdRules::EndedGames() const {
    if (endedGames) return endedGames();
    if (!MgrStatisticsCantReset::Exists()) return -1;
    return MgrStatisticsCantReset::Instance().GetTotal().endgameCount;
}

bool MgrAdRules::AdsAllowed() const {
    const int ended = EndedGames();
    return !Vip() && ended >= 0 && ended > GAME_COUNT - 1;
}

bool MgrAdRules::AdsRequestAllowed() const {
    const int ended = EndedGames();
    return !Vip() && ended >= 0 && ended > GAME_COUNT_REQUEST - 1;
}

void MgrAdRules::TryShowInterstitial(const std::string& placement, bool checkSpacing, std::function<void()> done) {
    if (!AdsAllowed()) {
        if (done) done();
        return;
    }
    // The completion waits until the ad has closed (our ads play inside the game, so frames
    // go on while one is on screen), then 60 more frames with input blocked.
    auto afterAd = [done] {
        if (done) WaitUtil::Instance().WaitFrames(CompletionFrames, true, done);
    };
    if (ADInterstitialMgr::Instance().TryShowInterstitial(placement, checkSpacing, afterAd)) return;
    TryShowPromotionInterstitial(placement, checkSpacing, std::move(done));
}

void MgrAdRules::TryShowPromotionInterstitial(const std::string& placement, bool checkSpacing,
                                              std::function<void()> done) {
    if (placement != "IGW") {
        if (done) done();
        return;
    }
    if (checkSpacing && !ADInterstitialMgr::Instance().IsIntervalPassed()) {
        AdLog::Log("ADTest Block Show IAD TryShowInterstitialByInAppPromotion");
        if (done) done();
        return;
    }
    // Every other time no advert was there (the first, the third, ...) the game's own
    // cross-promotion takes its place.
    const bool promotionTurn = (promotionRefusalCount++ & 1) == 0;
    if (!promotionTurn || !showPromotionInterstitial) {
        if (done) done();
        return;
    }
    const bool bannerWasShowing = (MgrBanner::Exists() && MgrBanner::Instance().IsBannerShowing()) ||
                                  (promotionBannerShowing && promotionBannerShowing());
    if (bannerWasShowing) SetBannerShown(false);
    auto close = [this, bannerWasShowing, done] {
        ++promotionIADCount;
        if (bannerWasShowing) SetBannerShown(true);
        if (done) done();
    };
    if (!showPromotionInterstitial(placement, close)) close();
}

void MgrAdRules::SetBannerShown(bool on) {
    if (Vip() || EndedGames() <= GAME_COUNT - 1) return;
    const bool mediation = MgrBanner::Exists();
    if (on) {
        if (mediation) MgrBanner::Instance().ShowBanner(false);
        const bool mediationShowing = mediation && MgrBanner::Instance().IsBannerShowing();
        if (showPromotionBanner) showPromotionBanner(!mediationShowing);
        return;
    }
    if (mediation) MgrBanner::Instance().HideBanner();
    if (showPromotionBanner) showPromotionBanner(false);
}

void MgrAdRules::PrepareInterstitial() {
    if (AdsRequestAllowed() && MgrInterstitial::Exists()) MgrInterstitial::Instance().RequestInterstitial(false);
}

void MgrAdRules::PrepareBanner() {
    if (AdsRequestAllowed() && MgrBanner::Exists()) MgrBanner::Instance().StartBanner();
}

bool MgrAdRules::IsInterstitialReady() const {
    return MgrInterstitial::Exists() && MgrInterstitial::Instance().IsInterstitialReady();
}

}  // namespace sudoku
