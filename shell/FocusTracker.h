#pragma once
// Watches the application leaving and re-entering the foreground: reports the time spent,
// recognises a hot start (a real return from elsewhere) and then offers the hot-start
// interstitial. Returns the game caused itself (an ad, the rate dialog, sharing, a link, a
// purchase) are marked by a flag set just before leaving and are not hot starts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "play/common/SingletonHolder.h"
#include "runtime/time/Clock.h"

namespace sudoku {

class FocusTracker : public SingletonHolder<FocusTracker> {
public:
    static constexpr const char* TypeName = "FocusTracker";
    static constexpr double Enter_Interval = 1.5;

    static inline bool BackFromAD = false;
    static inline bool BackFromRate = false;
    static inline bool BackFromShare = false;
    static inline bool BackFromLink = false;
    static inline bool BackFromBuy = false;
    static void ResetFlags() { BackFromAD = BackFromRate = BackFromShare = BackFromLink = BackFromBuy = false; }

    // Seams to the ad services: the configured hot-start interval in seconds, and the
    // interstitial request (placement, completion).
    static inline std::function<double()> hotInterstitialInterval;
    static inline std::function<void(const std::string& placement, std::function<void()> done)> tryShowInterstitial;
    // The ad tracking service's hook for an interstitial that has closed (it ends the hot-start
    // cut-scene); the hot-start request's completion runs it when it is set.
    static inline std::function<void()> onADComplete;

    void Init(std::function<void()> callback) override;
    void OnLeave();
    void OnEnter();

    std::int64_t lastLeaveTime = 0;
    std::optional<runtime::Clock::TimePoint> lastLeaveDatetime;
    std::optional<runtime::Clock::TimePoint> lastEnterDatetime;
    int hotStarts = 0;

private:
    friend class SingletonHolder<FocusTracker>;
    FocusTracker() = default;
};

}  // namespace sudoku
