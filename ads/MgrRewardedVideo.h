#pragma once
// The rewarded-video format of the ad mediation. A place that offers a video for a reward
// calls ShowRewardedVideo and gets its reward callback only when the video counts as watched
// (watched to the end, or closed after more than 15 s); the callbacks run from the frame step,
// never inside an SDK answer, the reward always before the close. Availability changes are
// announced with ADVLoaded / ADVRunOutOf; impressions ("S_AD"), rewards ("R_AD") and clicks
// ("C_AD", one per 3 s) are reported.
#include <functional>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/time/Clock.h"

namespace sudoku {

class MgrRewardedVideo : public SingletonHolder<MgrRewardedVideo> {
public:
    static constexpr const char* TypeName = "MgrRewardedVideo";
    static constexpr double RewardGraceSeconds = 15.0;
    static constexpr double ClickDebounceSeconds = 3.0;

    void Init(std::function<void()> callback) override;
    void Tick() override { FrameStep(); }

    bool ShowRewardedVideo(const std::string& placement, std::function<void()> reward,
                           std::function<void()> close = nullptr, std::function<void()> showStart = nullptr);
    bool IsRewardedVideoReady() const;
    void AddPlayAdListener(std::function<void()> listener) { OnPlayADEvent.push_back(std::move(listener)); }
    void ForceFixErrorState();
    void MarkCloseTime(const std::string& placement);
    void FrameStep();

    // The SDK's events (main thread).
    void OnAvailable();
    void OnUnavailable() { loaded = false; }
    void OnOpened(const std::string& network);
    void OnShowFailed() { closed = true; }
    void OnClicked();
    void OnRewarded();
    void OnClosed();

    static inline bool loaded = false;
    static inline bool last_loaded = false;
    static inline bool rewarded = false;
    static inline bool closed = false;
    static inline float last_clicktime = -1000.0f;
    static inline std::string Cur_AD_Network;
    static inline std::string Dot_Pos_Param;
    static inline runtime::Clock::TimePoint cur_play_begin_time = runtime::Clock::TimePoint::min();
    static inline runtime::Clock::TimePoint lastCloseDateTime{};
    static void ResetStatics();

private:
    friend class SingletonHolder<MgrRewardedVideo>;
    MgrRewardedVideo() = default;

    std::vector<std::function<void()>> OnPlayADEvent;
    std::function<void()> rewardAction;
    std::function<void()> closeAction;
};

}  // namespace sudoku
