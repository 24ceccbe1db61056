#pragma once
// Whether and where interstitials and the banner appear: new players (fewer than 3 ended
// games) and subscribers see no ads, loading starts from the 2nd ended game, the spacing
// between interstitials is kept for the after-game place, and the banner follows the pages'
// wishes. Places: "ICS" cold start, "IHS" hot start, "IGW" after a won game, "Cheat" debug.
#include <functional>
#include <string>

#include "play/common/SingletonHolder.h"

namespace sudoku {

class MgrAdRules : public SingletonHolder<MgrAdRules> {
public:
    static constexpr const char* TypeName = "MgrAdRules";
    static constexpr int GAME_COUNT = 3;
    static constexpr int GAME_COUNT_REQUEST = 2;
    static constexpr int CompletionFrames = 60;

    void Init(std::function<void()> callback) override;

    bool AdsAllowed() const;
    bool AdsRequestAllowed() const;
    void TryShowInterstitial(const std::string& placement, bool checkSpacing, std::function<void()> done = nullptr);
    void SetBannerShown(bool on);
    void PrepareInterstitial();
    void PrepareBanner();
    bool IsInterstitialReady() const;

    // Cross-promotion interstitials closed in this run.
    int promotionIADCount = 0;
    // Times an after-game advert was wanted, allowed by the spacing, and not there.
    int promotionRefusalCount = 0;

    // The subscription state (false until the subscription service exists) and the number of
    // ended games (the never-reset statistics; -1 when there is no record).
    static inline std::function<bool()> isVip;
    static inline std::function<int()> endedGames;
    // The cross-promotion interstitial (placement, close action) -> shown.
    static inline std::function<bool(const std::string&, std::function<void()>)> showPromotionInterstitial;
    // The cross-promotion banner, shown in the banner's place while no mediation banner shows.
    static inline std::function<void(bool shown)> showPromotionBanner;
    static inline std::function<bool()> promotionBannerShowing;
    static void ResetStatics();

private:
    friend class SingletonHolder<MgrAdRules>;
    MgrAdRules() = default;
    void TryShowPromotionInterstitial(const std::string& placement, bool checkSpacing, std::function<void()> done);
    int EndedGames() const;
    bool Vip() const { return isVip && isVip(); }
};

}  // namespace sudoku
