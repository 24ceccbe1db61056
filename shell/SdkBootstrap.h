#pragma once
// Starts the outside SDKs once start-up has finished (analytics, the social SDK with its app
// events, the ad network's data-use options), applying the player's privacy state, and offers
// the switches that move every SDK to limited data use.
//
// The SDK layers plug in through `Hooks`; what each switch last said is kept in `State`, so
// the game (and its tests) can see the data-use mode the SDKs were put in.
#include <functional>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"

namespace sudoku {

// Data processing options as the SDKs take them: {} for full use, {"LDU"} with 0, 0 limited.
struct SdkDataOptions {
    std::vector<std::string> options;
    int country = 0;
    int state = 0;
    bool operator==(const SdkDataOptions&) const = default;
};
struct SdkState {
    SdkDataOptions adNetwork;
    SdkDataOptions social;
    bool socialAdvertiserId = true;
    bool socialTracking = true;
    bool analyticsEnabled = true;
    std::string adPersonalisationSignals = "true";
    int forgetRequests = 0;
    bool adConsent = true;
    int adPrivacyApplied = 0;
    int socialActivations = 0;
    int resendRequests = 0;
};
// Set by the SDK layers; any may be empty.
struct SdkHooks {
    std::function<void(const SdkDataOptions&)> adNetworkDataUse;
    std::function<void(bool enabled, const std::string& personalisationSignals)> analyticsEnabled;
    // Asks the analytics SDK to check its dependencies; it answers "available" or another status.
    std::function<void(std::function<void(const std::string& status)>)> checkAnalyticsDependencies;
    std::function<void(const SdkDataOptions&, bool advertiserId, bool tracking)> socialDataUse;
    std::function<bool()> socialInitialised;
    std::function<void(std::function<void()> done)> initSocial;
    std::function<void()> socialActivate;
    std::function<void()> forgetAttribution;
    std::function<void(bool consent)> adConsent;
    std::function<void()> applyAdPrivacyMeta;
    std::function<void()> resendFailedEvents;
    // Listeners joined to the event dispatcher once an SDK is ready.
    std::function<void()> attachAnalyticsLogger;
    std::function<void()> attachSocialLogger;
};


class SdkBootstrap : public SingletonHolder<SdkBootstrap> {
public:
    static constexpr const char* TypeName = "SdkBootstrap";

    using DataOptions = SdkDataOptions;
    using State = SdkState;
    using Hooks = SdkHooks;
    static inline Hooks hooks;
    static inline State state;
    static inline bool AnalyticsReady = false;
    static void ResetStatics() {
        hooks = {};
        state = {};
        AnalyticsReady = false;
    }

    void Init(std::function<void()> callback) override;

    static void SetAdNetworkDataUse(bool allow);
    static void SetAnalyticsEnabled(bool on);
    static void SetSocialDataUse(bool allow);
    static void ForgetAttribution();
    static void SetAdConsent(bool consent);
    static void ApplyAdPrivacyMeta();
    // The social SDK's own interface over the game stops game time while it shows.
    static void OnSocialInterfaceShown(bool gameHidden);

private:
    friend class SingletonHolder<SdkBootstrap>;
    SdkBootstrap() = default;
    static void OnAnalyticsAnswer(const std::string& status);
};

}  // namespace sudoku
