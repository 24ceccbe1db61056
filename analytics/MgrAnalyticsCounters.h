#pragma once
// Milestone counters for the attribution side: retention days, starts of today, boot days,
// active hours, games played and won, daily-challenge streaks, the rate given and the ads
// shown. The counters survive restarts in one ","-joined text; retention and boot-days events
// are sent once (a key per event name marks a successful send, so a failed one is retried).
#include <array>
#include <mutex>
#include <string>

#include "engine/puzzle/GameCompleteInfo.h"
#include "play/common/SingletonHolder.h"
#include "play/model/GameResult.h"

namespace sudoku {

class MgrAnalyticsCounters : public SingletonHolder<MgrAnalyticsCounters> {
public:
    static constexpr const char* TypeName = "MgrAnalyticsCounters";

    static constexpr const char* RTT_Prefix = "RTT_";   // retention day
    static constexpr const char* DCB_Prefix = "DCB_";   // app starts today
    static constexpr const char* BBD_Prefix = "BBD_";   // boot days
    static constexpr const char* BAH_Prefix = "BAH_";   // active hours
    static constexpr const char* BG_Prefix = "BG_";     // games played
    static constexpr const char* W_A_Prefix = "W_A_";   // all wins
    static constexpr const char* W_EA_Prefix = "W_EA_";
    static constexpr const char* W_ME_Prefix = "W_ME_";
    static constexpr const char* W_HA_Prefix = "W_HA_";
    static constexpr const char* W_EX_Prefix = "W_EX_";
    static constexpr const char* W_6_Prefix = "W_6_";
    static constexpr const char* W_16_Prefix = "W_16_";
    static constexpr const char* W_C_Prefix = "W_C_";   // daily-challenge wins
    static constexpr const char* W_E_Prefix = "W_E_";   // activity wins
    static constexpr const char* BCC_Prefix = "BCC_";   // consecutive daily-challenge days
    static constexpr const char* R_Prefix = "R_";       // rate stars
    static constexpr const char* AD_I_Prefix = "AD_I_";
    static constexpr const char* AD_RV_Prefix = "AD_RV_";

    static constexpr std::array<int, 5> BootDayWindows{90, 60, 30, 14, 7};
    static constexpr std::array<int, 4> ActiveHourWindows{30, 7, 3, 1};
    static constexpr std::array<int, 4> GamesPlayedWindows{30, 7, 3, 1};
    // Fixed ticks (0.1 s) between two active-hour checks: about a minute.
    static constexpr int TicksPerCheck = 600;

    // Ad kinds of CountAdShow.
    static constexpr int AdKindInterstitial = 1;
    static constexpr int AdKindRewardedVideo = 3;

    // The counters' key in the key/value store: setting "analytics.countersKey".
    static std::string SaveKey();

    void Init(std::function<void()> callback) override;
    void FixedTick(double step) override;
    void SaveCounters();
    void ReportBootDays();
    void OnGameComplete(GameResult result, const GameCompleteInfo& record);
    void ReportRate(int stars);
    void CountAdShow(int kind);

    // The stored text: eight fields joined by ","; active minutes are counted up to now.
    std::string CounterText() const;
    // Reads a stored text; false (and nothing changed) unless it is eight well-formed fields.
    bool ParseCounters(const std::string& text);
    bool Started() const { return started_; }

    int lastPlayChallengeDate = 0;
    int maxContinuousPlayChallengeDays = 0;
    int curContinuousPlayChallengeDays = 0;
    long long persistenceActiveMin = 0;
    long long persistenceActiveHour = 0;
    int showRewardAdCount = 0;
    int showBannerAdCount = 0;
    int showInterstitialAdCount = 0;
    bool rateEventDone = false;
    int timer = 0;

private:
    friend class SingletonHolder<MgrAnalyticsCounters>;
    MgrAnalyticsCounters() = default;

    void ReportRetention();
    void ReportDailyStreak(const GameCompleteInfo& record);
    // Sends the event once per install: marked only after a successful attribution send.
    static void LogOnce(const std::string& name);
    static long long EngineMinutes();
    long long ActiveMinutesNow() const;

    bool started_ = false;
    mutable std::mutex str_;
};

}  // namespace sudoku
