#pragma once
// Stand-ins for the outside analytics SDK, the social SDK with app events, and the two
// attribution SDKs (event tokens; conversion data). Each call is written to the SDK log;
// every answer comes back on the main thread in a later frame (through MainThreadQueue),
// also when a test configures it to come from a worker thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sudoku::platform {

using SdkValue = std::variant<std::string, std::int64_t, double>;

class AnalyticsSdk {
public:
    enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer);
    static void SetAnalyticsCollectionEnabled(bool on);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void LogEvent(const std::string& name, const std::vector<std::pair<std::string, SdkValue>>& parameters = {});

    // Configuration: the status the dependency check reports, and whether the answer is
    // produced on a worker thread (it is still delivered on the main thread).
    static void Configure(DependencyStatus status, bool answerFromWorker = false);
    static void Reset();

private:
    static inline DependencyStatus status_ = DependencyStatus::Available;
    static inline bool fromWorker_ = false;
};

class SocialSdk {
public:
    static bool IsInitialized() { return initialized_; }
    // onInit runs when initialisation finished; onHideGame(true) when the SDK's own interface
    // covers the game, (false) when it is gone again.
    static void Init(std::function<void()> onInit, std::function<void(bool)> onHideGame);
    static void ActivateApp();
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);
    static void SetAdvertiserIDCollectionEnabled(bool on);
    static void SetAdvertiserTrackingEnabled(bool on);
    static void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                            const std::optional<std::map<std::string, SdkValue>>& parameters);

    // Configuration: whether Init succeeds; tests may show the SDK's own interface.
    static void Configure(bool initSucceeds) { initSucceeds_ = initSucceeds; }
    static void ShowOwnInterface(bool shown);
    static void Reset();

private:
    static inline bool initialized_ = false;
    static inline bool initSucceeds_ = true;
    static inline std::function<void(bool)> onHideGame_;
};

// The ad network SDK's data-use options (limited data use: ["LDU"], 0, 0).
class AdNetworkSdk {
public:
    static void SetDataProcessingOptions(const std::vector<std::string>& options, int country = 0, int state = 0);
};

// The attribution SDK that knows events by opaque tokens.
class TokenAttributionSdk {
public:
    static void Start(const std::string& appToken);  // the token is not logged
    static void TrackEvent(const std::string& token, double revenue = 0.0, const std::string& currency = "");
    static void GdprForgetMe();
    // One ad impression's revenue: source (the mediation), amount, currency, network, unit, placement.
    static void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                               const std::string& network, const std::string& adUnit, const std::string& placement);
    // What the SDK knows of this install (configured by tests; empty on the desktop).
    static std::string DeferredDeepLink() { return deepLink_; }
    static void Configure(std::string deepLink) { deepLink_ = std::move(deepLink); }

private:
    static inline std::string deepLink_;
};

// The attribution SDK that takes event names (conversion data).
class ConversionAttributionSdk {
public:
    static void Start(const std::string& devKey);  // the key is not logged
    static void LogEvent(const std::string& name, const std::map<std::string, std::string>& values);
    static void LogAdRevenue(const std::string& monetisationNetwork, const std::string& mediationNetwork, double revenue,
                             const std::string& currency, const std::map<std::string, std::string>& additional);
    // The conversion-data listener: after Start, the SDK answers once on the main thread with
    // the configured conversion data (success) or error (failure).
    static void SetConversionListener(std::function<void(const std::string&)> success,
                                      std::function<void(const std::string&)> failure);
    static void ConfigureConversion(std::optional<std::string> data, std::string error = {});
    static void Reset();

private:
    static inline std::function<void(const std::string&)> success_;
    static inline std::function<void(const std::string&)> failure_;
    static inline std::optional<std::string> data_;
    static inline std::string error_;
};

}  // namespace sudoku::platform
