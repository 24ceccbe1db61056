#pragma once
// What the pages call for ads, in one place.
//
// Rewarded videos (second chance "VGV", extra coins after a win "VWE", the free reward-tool
// offer "VERC", or any place's own text): ShowRewardedVideo returns false when no video is
// ready (the caller shows its own "no video" message; nothing is called back); otherwise
// onReward runs only when the video counted as watched, always before onClose, in a later
// frame. VideoReady says whether a video button should show (listen to AppEvents::ADVLoaded /
// ADVRunOutOf for changes).
//
// The play page: OnPlayPageShown when it has been shown (loads ads, shows the banner),
// OnPlayPageHidden when it goes; SetBannerShown(false/true) around a panel that must not have
// the banner under it (the hint panel). AfterWonGame on the result page after a won game: the
// after-game interstitial (with its spacing), then goOn - at once when no ad is shown.
#include <functional>
#include <string>

namespace sudoku {

struct AdPlaces {
    static constexpr const char* SecondChance = "VGV";
    static constexpr const char* ResultExtraCoins = "VWE";
    static constexpr const char* RewardToolOffer = "VERC";
    static constexpr const char* ColdStart = "ICS";
    static constexpr const char* HotStart = "IHS";
    static constexpr const char* AfterWin = "IGW";
    static constexpr const char* Cheat = "Cheat";

    static bool VideoReady();
    static bool ShowRewardedVideo(const std::string& placement, std::function<void()> onReward,
                                  std::function<void()> onClose = nullptr);
    static void OnPlayPageShown();
    static void OnPlayPageHidden();
    static void SetBannerShown(bool on);
    static void AfterWonGame(std::function<void()> goOn);
};

// Puts the ad services into the start-up places, the hot-start place, the consent switches
// and the reward-tool offer; a place already filled (by a test) is left as it is.
void WireAdServices();
void ResetAdServices();

}  // namespace sudoku
