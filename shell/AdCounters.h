#pragma once
// Counts the adverts the player opened, on the first day and over the lifetime, for rewarded
// videos and for interstitials, and reports each new count as an attribution event ("R3",
// "LTRV_5", "I1", "LTI_2"). The ad services raise the opened event of their kind; until they
// exist nothing raises it and nothing is counted.
#include <string>

#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"

namespace sudoku {

// The ad mediation's "opened" events, one per format.
struct AdOpenedEvents {
    static inline runtime::MulticastEvent<> RewardedVideoOpened;
    static inline runtime::MulticastEvent<> InterstitialOpened;
    static void Clear() {
        RewardedVideoOpened.clear();
        InterstitialOpened.clear();
    }
};

// One pair of stored counters and their two event prefixes.
class AdOpenCounter {
public:
    AdOpenCounter(const char* firstDayKey, const char* lifetimeKey, const char* firstDayPrefix,
                  const char* lifetimePrefix)
        : firstDayKey_(firstDayKey), lifetimeKey_(lifetimeKey), firstDayPrefix_(firstDayPrefix),
          lifetimePrefix_(lifetimePrefix) {}
    void OnAdOpened();
    int FirstDayCount() const;
    int LifetimeCount() const;

private:
    const char* firstDayKey_;
    const char* lifetimeKey_;
    const char* firstDayPrefix_;
    const char* lifetimePrefix_;
};

class RewardedAdCounter : public SingletonHolder<RewardedAdCounter> {
public:
    static constexpr const char* TypeName = "RewardedAdCounter";
    static constexpr const char* FirstDayKey = "Key_FirstDay_Video_Count";
    static constexpr const char* LifetimeKey = "Key_LifeTime_Video_Count";
    static constexpr const char* R_Prefix = "R";
    static constexpr const char* LTRV_Prefix = "LTRV_";

    void Init(std::function<void()> callback) override;
    void OnAdOpened() { counter.OnAdOpened(); }
    AdOpenCounter counter{FirstDayKey, LifetimeKey, R_Prefix, LTRV_Prefix};

private:
    friend class SingletonHolder<RewardedAdCounter>;
    RewardedAdCounter() = default;
};

class InterstitialAdCounter : public SingletonHolder<InterstitialAdCounter> {
public:
    static constexpr const char* TypeName = "InterstitialAdCounter";
    static constexpr const char* FirstDayKey = "Key_FirstDay_Interstitial_Count";
    static constexpr const char* LifetimeKey = "Key_LifeTime_Interstitial_Count";
    static constexpr const char* I_Prefix = "I";
    static constexpr const char* LTI_Prefix = "LTI_";

    void Init(std::function<void()> callback) override;
    void OnAdOpened() { counter.OnAdOpened(); }
    AdOpenCounter counter{FirstDayKey, LifetimeKey, I_Prefix, LTI_Prefix};

private:
    friend class SingletonHolder<InterstitialAdCounter>;
    InterstitialAdCounter() = default;
};

}  // namespace sudoku
