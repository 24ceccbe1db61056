#pragma once
// The bottom banner of the ad mediation. Callers only say show or hide; the wish is kept while
// no banner is loaded and applied when the load completes. Each load is preceded by a header
// bid; failed loads are tried again after 5 s per consecutive failure, up to 60 s.
#include <functional>
#include <optional>
#include <string>

#include "ads/MgrInterstitial.h"
#include "platform/sdk/AdMediationSdk.h"
#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"

namespace sudoku {

enum class BannerLoadState { None = 0, Loading = 1, Loaded = 2 };
enum class BannerLifeState { None = 0, PrepareToShow = 1, Show = 2, PrepareToHide = 3, Hide = 4, PrepareToDestroy = 5, Destroy = 6 };

class MgrBanner : public SingletonHolder<MgrBanner> {
public:
    static constexpr const char* TypeName = "MgrBanner";
    static constexpr double APS_Interval = 1.0;
    static constexpr float Long_Interval = 1000.0f;

    void Init(std::function<void()> callback) override;
    void Tick() override { FrameStep(); }

    void StartBanner();
    void ShowBanner(bool fromLoaded = false);
    void HideBanner();
    void DestroyBanner();
    bool IsBannerShowing() const { return lifeState == BannerLifeState::Show; }
    void FrameStep();

    void OnBannerLoadedEvent();
    void OnBannerLoadFailed();
    void OnBidSuccess(const std::string& bid);
    void OnBidFailed();
    void CheckBidTimeout();
    float RetryWait() const { return 5.0f * static_cast<float>(std::min(12, continue_failed_count)); }

    platform::AdMediationSdk::BannerSize size = platform::AdMediationSdk::BannerSize::Standard;
    int width = 320;
    int height = 50;
    std::string slotId;
    BannerLoadState loadState = BannerLoadState::None;
    BannerLifeState lifeState = BannerLifeState::None;
    runtime::MulticastEvent<> OnBannerShow, OnBannerHide, OnBannerRemove;
    // Raised at the end of every start of the manager, for listeners that came before it.
    static inline runtime::MulticastEvent<> OnStarted;

    static inline std::optional<BidRequestStatus> apsStatus;
    static inline bool Begin_Loop = false;
    static inline int continue_failed_count = 0;
    static inline float request_timer = 0.0f;
    static inline float aps_timer = 0.0f;
    // Banner height of the screen in dp and canvas units (screen adaptation); tests may set.
    static inline std::function<int()> bannerHeightDp;
    static inline std::function<float()> bannerHeightUnits;
    static void ResetStatics();

private:
    friend class SingletonHolder<MgrBanner>;
    MgrBanner() = default;
    void StartBannerRequest();
};

}  // namespace sudoku
