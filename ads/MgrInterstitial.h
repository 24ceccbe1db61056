#pragma once
// Full-screen interstitial ads: the load loop (header bid first, back-off after failures, a
// 30-minute expiry), the show behind the ad cut-scene and its reports (MgrInterstitial); and
// the facade the interstitial places use, which keeps the minimum interval since the last
// interstitial closed and announces availability (ADInterstitialMgr).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "play/common/SingletonHolder.h"
#include "runtime/time/Clock.h"

namespace sudoku {

// One header-bidding request.
struct BidRequestStatus {
    float start_time = 0.0f;
    bool loading = true;
    bool ignored = false;
    int randomX = 0;  // 0..9; reported when 1
};
float AdEngineTime();
// The frame's real length: the load loops go on while a cut-scene holds the game's time.
float AdFrameDelta();
BidRequestStatus NewBidRequest();
// "A_I_FN" / "A_B_FN" with ok and duration, for sampled requests.
void ReportBidResult(const char* event, const std::optional<BidRequestStatus>& status, bool ok);

class MgrInterstitial : public SingletonHolder<MgrInterstitial> {
public:
    static constexpr const char* TypeName = "MgrInterstitial";
    static constexpr double APS_Interval = 1.0;
    static constexpr float Long_Interval = 1000.0f;
    static constexpr int overtime_in_min = 30;
    static constexpr double overtime_check_duration_in_sec = 30.0;
    static constexpr int BidWidth = 320;
    static constexpr int BidHeight = 480;

    void Init(std::function<void()> callback) override;
    void Tick() override { FrameStep(); }

    void RequestInterstitial(bool deferred);
    bool IsInterstitialReady();
    bool ShowInterstitial(const std::string& placement, std::function<void()> close);
    void ForceFixErrorState();
    bool CheckExpired();
    void FrameStep();

    // Mediation and bidding answers (main thread).
    void OnReady();
    void OnLoadFailed();
    void OnOpened(const std::string& network);
    void OnShowFailed();
    void OnClicked();
    void OnClosed();
    void OnBidSuccess(const std::string& bid);
    void OnBidFailed();
    void CheckBidTimeout();
    float WaitForNextRequest() const;
    void WakeForTimers() const;

    static inline bool Begin_Loop = false;
    static inline bool requesting = false;
    static inline bool loaded = false;
    static inline bool showing = false;
    static inline bool closed = false;
    static inline bool pendingShow = false;  // asked to show; its cut-scene is entering
    static inline runtime::Clock::TimePoint loadedTime = runtime::Clock::TimePoint::min();
    static inline std::optional<BidRequestStatus> apsStatus;
    static inline bool first_time = true;
    static inline bool First_Request = false;
    static inline float last_clicktime = -1000.0f;
    static inline std::string Cur_AD_Network;
    static inline std::string Dot_Pos_Param;
    static inline int continue_failed_count = 0;
    static inline float request_timer = 0.0f;
    static inline float over_timer = 0.0f;
    static inline float aps_timer = 0.0f;
    static inline bool last_loaded = false;
    // Network reachability (tests may say none); reachable when unset.
    static inline std::function<bool()> networkReachable;
    static void ResetStatics();

private:
    friend class SingletonHolder<MgrInterstitial>;
    MgrInterstitial() = default;
    void StartInterstitialRequest();
    void DoShowInterstitial();
    std::function<void()> closeAction;
};

class ADInterstitialMgr : public SingletonHolder<ADInterstitialMgr> {
public:
    static constexpr const char* TypeName = "ADInterstitialMgr";
    void Init(std::function<void()> callback) override;

    bool IsInterstitialReady();
    void RequestInterstitialLater();
    bool TryShowInterstitial(const std::string& placement, bool checkInterval, std::function<void()> close = nullptr);
    bool IsIntervalPassed() const;
    void MarkCloseTime(const std::string& placement);
    void RefreshLoadedEvent();

    static inline bool last_loaded = false;
    static inline bool now_loaded = false;
    static inline std::optional<runtime::Clock::TimePoint> lastCloseDateTime;
    // The game configuration's interval in seconds (10 when unset).
    static inline std::function<int()> interval;
    static void ResetStatics();

private:
    friend class SingletonHolder<ADInterstitialMgr>;
    ADInterstitialMgr() = default;
};

}  // namespace sudoku
