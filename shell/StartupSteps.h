#pragma once
// The start-up steps that belong to services built elsewhere: each service puts its step in its
// slot when it lands (or the game's wiring does), and start-up calls whatever is there, in its
// own order. An empty slot is skipped. Queue members of those services join through
// `extraMembers`, each in its named position.
#include <functional>
#include <string>
#include <vector>

namespace sudoku {

class SingletonBase;

struct StartupSteps {
    // Before the loading page.
    static inline std::function<void()> initAdIntervalConfig;   // game configuration
    static inline std::function<void()> ensureUserGuid;         // first run only
    static inline std::function<void(const std::string& event, const std::string& key)> logFirstEvent;
    static inline std::function<void()> syncNetworkClock;       // "/sync/x"
    static inline std::function<void()> requestAdvertisingId;
    static inline std::function<void()> recordRegisterTime;     // daily data
    static inline std::function<void()> initSound;
    static inline std::function<void()> loadAttributionTokens;
    // The consent answer reached the ad services: start attribution and mediation.
    static inline std::function<void(bool consent)> startAdSdks;
    static inline std::function<void()> createRewardedAdManager;
    // Loading page.
    static inline std::function<void()> registerInstall;
    static inline std::function<void(const std::string& placement)> tryShowInterstitial;
    // The tutorial game on the play page (with the first-game question or straight into the
    // guided steps). The game's wiring fills it; left empty, the main page comes first.
    static inline std::function<void(bool withQuestion)> startTutorial;
    // Background and foreground.
    static inline std::function<void()> retryFirstEvents;
    static inline std::function<void(bool paused)> adPauseNotice;

    // Queue positions, in start-up order.
    enum class Slot { ConfigList, ServerList, Services, FlyIcons, Language, Activity, Interface, AppConfig, Garden };
    struct Member {
        Slot slot;
        std::string name;
        std::function<SingletonBase*()> make;
    };
    static inline std::vector<Member> extraMembers;

    static void Clear() {
        initAdIntervalConfig = ensureUserGuid = syncNetworkClock = requestAdvertisingId = recordRegisterTime = nullptr;
        initSound = loadAttributionTokens = createRewardedAdManager = registerInstall = retryFirstEvents = nullptr;
        logFirstEvent = nullptr;
        startAdSdks = nullptr;
        tryShowInterstitial = nullptr;
        startTutorial = nullptr;
        adPauseNotice = nullptr;
        extraMembers.clear();
    }
};

}  // namespace sudoku
