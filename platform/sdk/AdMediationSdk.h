#pragma once
// Stand-ins for the ad-mediation SDK (rewarded video, interstitial, bottom banner, impression
// revenue) and the header-bidding SDK. They show real test ads over the game: a rewarded video
// is a full-screen panel with a count-down that earns its reward only when watched to the end,
// an interstitial is a full-screen panel that can be closed once its count-down is over, and
// the banner is a strip along the bottom of the screen. Everything is labelled as a test ad.
//
// Fill, load delay, show failures, revenue and the network name are configurable (settings
// "ads.*", or Configure in tests). Every answer reaches the game on the main thread in a later
// frame; every call is written to the SDK log; keys handed over are never written.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sudoku::platform {

// What the mediation says about one ad.
struct AdInfo {
    std::string adNetwork;
    std::string adUnit;        // "rewarded_video", "interstitial", "banner"
    std::string instanceName;
    std::string placement;
    std::string country = "ZZ";
    std::optional<double> revenue;  // US dollars; absent when the network does not tell
    std::string ToText() const;     // the impression's text form
};

struct AdFormatConfig {
    bool fill = true;          // a load finds an ad
    double loadSeconds = 1.0;  // time a load takes
    bool showFails = false;    // showing the ad fails
};

struct AdMediationConfig {
    AdFormatConfig rewarded;
    AdFormatConfig interstitial;
    AdFormatConfig banner;
    std::string network = "AppLovin";
    std::optional<double> revenuePerImpression = 0.002;
    double rewardedSeconds = 15.0;      // length of a rewarded video
    double interstitialSeconds = 5.0;   // count-down before an interstitial can be closed
    double bannerRefreshSeconds = 30.0;
    double rewardedRetrySeconds = 10.0; // the SDK's own reload after no fill
    double bidSeconds = 0.3;            // header-bidding answer time
    bool bidFill = true;
    // Read from the settings "ads.rewardedFill", "ads.interstitialFill", "ads.bannerFill",
    // "ads.loadSeconds", "ads.showFails", "ads.network", "ads.revenue" (negative: none),
    // "ads.rewardedSeconds", "ads.interstitialSeconds".
    static AdMediationConfig FromSettings();
};

class AdMediationSdk {
public:
    struct RewardedEvents {
        std::function<void(const AdInfo&)> available;
        std::function<void()> unavailable;
        std::function<void(const AdInfo&)> opened;
        std::function<void(const std::string& error, const AdInfo&)> showFailed;
        std::function<void()> clicked;
        std::function<void()> closed;
        std::function<void()> rewarded;
    };
    struct InterstitialEvents {
        std::function<void(const AdInfo&)> ready;
        std::function<void(const std::string& error)> loadFailed;
        std::function<void()> showSucceeded;
        std::function<void(const std::string& error, const AdInfo&)> showFailed;
        std::function<void()> clicked;
        std::function<void()> closed;
        std::function<void(const AdInfo&)> opened;
    };
    struct BannerEvents {
        std::function<void(const AdInfo&)> loaded;
        std::function<void(const std::string& error)> loadFailed;
    };
    static inline RewardedEvents rewardedEvents;
    static inline InterstitialEvents interstitialEvents;
    static inline BannerEvents bannerEvents;
    static inline std::function<void()> onInitialised;
    static inline std::function<void(const AdInfo&)> onImpression;

    static void Configure(const AdMediationConfig& config);
    static const AdMediationConfig& Config();

    static void Init(const std::string& appKey);
    static bool Initialised();
    static void SetConsent(bool consent);
    static std::optional<bool> Consent();  // none until the game told it
    static void SetMetaData(const std::string& key, const std::string& value);
    static std::string MetaData(const std::string& key);
    static void SetPause(bool paused);

    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(const std::string& placement);

    // networkData: a header-bidding answer carried with the load (empty for a direct load).
    static void LoadInterstitial(const std::string& networkData = {});
    static void ShowInterstitial(const std::string& placement);

    enum class BannerSize { Standard, Large };
    static void LoadBanner(BannerSize size, const std::string& networkData = {});
    static void DisplayBanner();
    static void HideBanner();
    static void DestroyBanner();
    // Height of the strip in canvas units (the screen adaptation's banner height).
    static void SetBannerHeight(float canvasUnits);
    static bool BannerVisible();

    // The full-screen ad now on screen, if any ("RewardedAd" / "InterstitialAd").
    static bool FullScreenAdShowing();
    static int LoadRequests(const std::string& adUnit);

    // A new run (or test): no SDK started, default configuration, no listeners.
    static void Reset();
};

// The header-bidding SDK: asked for a bid before a mediation load.
class HeaderBiddingSdk {
public:
    static void Start(const std::string& appId, const std::string& mediationNetwork);
    // Answers on the main thread after the configured bid time: success(bid) or failure(error).
    static void RequestBid(const std::string& kind, int width, int height, const std::string& slotId,
                           std::function<void(const std::string& bid)> success,
                           std::function<void(const std::string& error)> failure);
    static int Requests();
};

}  // namespace sudoku::platform
