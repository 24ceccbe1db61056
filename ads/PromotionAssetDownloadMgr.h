#pragma once
// Loads the promotion configuration (the shipped copy, or the cached one), asks the
// recommendation server ("/rec") for a newer one, downloads it when its version is newer,
// and loads the creatives of the current app for each placement.
#include <functional>
#include <string>
#include <vector>

#include "content/FrameRequestLimiter.h"
#include "content/MgrAssetBundleFetch.h"
#include "runtime/core/Component.h"
#include "runtime/routine/Routine.h"

namespace sudoku {

class BehavInAppPromotion;
class BehavInAppPromotionInterstitial;

class PromotionAssetDownloadMgr : public runtime::Component {
public:
    using Done = std::function<void()>;
    static constexpr const char* faildLoadSign = "failed";
    static constexpr const char* SVNKeyPrefix = "PromotionAssetDownloadSVNKey";
    static constexpr const char* RecPath = "/rec";

    static PromotionAssetDownloadMgr* Instance() { return instance_; }
    void awake() override;
    void onDestroy() override;

    void LoadConfig(Done done);
    void RequestConfig(Done done);
    void UpdateConfig(const std::string& link, Done done);
    void RequestConfByLink(const std::string& link, std::function<void(const std::string&)> onText, Done onFail);

    void GetBannerAsync(std::function<void(BehavInAppPromotion*)> action);
    void GetIconAsync(std::function<void(BehavInAppPromotion*)> action);
    void GetInterstitialAsync(std::function<void(BehavInAppPromotionInterstitial*)> action);
    void GetSpriteAsync(int count, std::function<void(std::vector<BehavInAppPromotion*>)> action);

    static std::string GetMd5Hash(const std::string& text);
    // The save key of this build: "PromotionAssetDownloadSVNKey" + the build number.
    static std::string SVNKey();
    // "hosts.rec" + "/rec".
    static std::string RecUrl();

    bool bannerLoading = false;
    bool iadLoading = false;
    std::string md5;
    bool isNewPacakgeFirstLogin = false;
    FrameRequestLimiter splitUtil;
    // Configuration downloads started (tests watch the retries).
    int confRequests = 0;

private:
    runtime::Routine ConfRoutine(std::string link, std::function<void(const std::string&)> onText, Done onFail);
    void LoadBuiltIn();
    // Loads one creative; the behaviour of its copy, or none on failure.
    void LoadCreative(const PromotionApp& app, const PromotionAsset& asset, std::function<void(BehavInAppPromotion*)> onLoaded,
                      std::function<void()> onFail);

    static inline PromotionAssetDownloadMgr* instance_ = nullptr;
};

}  // namespace sudoku
