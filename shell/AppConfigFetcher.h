#pragma once
// The application configuration from the analytics server's "/appconfig": the time-outs that
// header-bidding interstitial and banner requests may wait. Asked at start-up and whenever the
// application comes back to the foreground, at most once per 30 s and not within 30 minutes of
// a successful answer.
#include <string>

#include "play/common/SingletonHolder.h"
#include "runtime/time/Clock.h"

namespace sudoku {

class AppConfigFetcher : public SingletonHolder<AppConfigFetcher> {
public:
    static constexpr const char* TypeName = "AppConfigFetcher";
    static constexpr const char* Key_aps_inter_timeout_seconds = "aps_in_to_sec";
    static constexpr const char* Key_aps_banner_timeout_seconds = "aps_ba_to_sec";
    static constexpr int Def_aps_inter_timeout_seconds = 8;
    static constexpr int Def_aps_banner_timeout_seconds = 8;
    static constexpr double Interval_DoFetch_Seconds = 30.0;
    static constexpr double Interval_SuccessFetch_Seconds = 1800.0;

    ~AppConfigFetcher() override;
    // Ready at once: the answer is not awaited.
    void Init(std::function<void()> callback) override;

    int InterstitialTimeout();
    int BannerTimeout();

    void TryFetch();
    void ParseAndSaveData(const std::string& text);
    int FetchCount() const { return fetches_; }

private:
    friend class SingletonHolder<AppConfigFetcher>;
    AppConfigFetcher() = default;
    void Fetch();
    void OnSuccess(const std::string& text);

    int Cur_aps_inter_timeout_seconds = Def_aps_inter_timeout_seconds;
    int Cur_aps_banner_timeout_seconds = Def_aps_banner_timeout_seconds;
    bool Read_aps_inter_timeout_seconds = false;
    bool Read_aps_banner_timeout_seconds = false;
    // The zero time point: never.
    runtime::Clock::TimePoint last_DoFetch_Time{};
    runtime::Clock::TimePoint last_SuccessFetch_Time{};
    bool subscribed_ = false;
    int fetches_ = 0;
};

}  // namespace sudoku
