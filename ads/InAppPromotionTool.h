#pragma once
// The promotion placements: a banner in the banner's place, a full-screen interstitial shown
// behind the ad cut-scene when no interstitial ad is ready, and an icon and sprite tiles for
// screens that want them. Creatives are loaded on first use and dropped when the app changes; one that arrives
// after its app changed, or after the tool or the screen that asked is gone, is destroyed.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"

namespace sudoku {

class BehavInAppPromotion;
class BehavInAppPromotionInterstitial;

class InAppPromotionTool : public runtime::Component {
public:
    static InAppPromotionTool* Instance() { return instance_; }
    void Init();
    void onDestroy() override;

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool BannerShowing() const { return bannerShowing; }
    // False when no creative is loaded yet (its load starts; the caller falls back).
    bool ShowInterstitial(const std::string& placement, std::function<void()> unused, std::function<void()> close);
    bool InterstitialShowing() const { return interstitialShowing; }
    void LoadInterstitial();
    void DestroyInterstitail();
    void ShowIcon(runtime::GameObject* parent, std::function<void()> onShow, std::function<void()> onHide);
    void HideIcon();
    void DestroyIcon();
    void GetAllSprites(std::function<void(std::vector<BehavInAppPromotion*>)> action);
    void GetRandomSprites(int count, std::function<void(std::vector<BehavInAppPromotion*>)> action);
    void DestroySprites(const std::vector<BehavInAppPromotion*>& sprites);

    runtime::Handle<runtime::GameObject> bannerParent, interstitialParent;
    float bannerScale = 1.0f;
    runtime::Handle<BehavInAppPromotion> banner, icon;
    runtime::Handle<BehavInAppPromotionInterstitial> interstitial;

private:
    void RequestBanner();
    void OnBannerLoaded(BehavInAppPromotion* creative);
    // True when the answer still belongs to a live tool and the current app; otherwise the
    // creative is destroyed.
    static bool Keep(const runtime::Handle<InAppPromotionTool>& self, int serial, BehavInAppPromotion* creative);
    void OnPromotionAppChanged();
    static void Place(runtime::GameObject* creative, runtime::GameObject* parent, float scale);

    bool bannerShowing = false;
    bool interstitialShowing = false;
    bool iconLoading = false;
    // Counts app changes: an answer asked for under an earlier app is not shown.
    int appSerial_ = 0;
    static inline InAppPromotionTool* instance_ = nullptr;
};

}  // namespace sudoku
