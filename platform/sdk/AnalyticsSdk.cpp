/*
 * Records calls to four outside SDKs as log lines and plays back configured outcomes for the calls
 * that answer. A call that answers first attaches the main-thread queue, then posts a closure that
 * runs when the queue is drained, so no callback runs inside the call that asked for it. All state
 * is static and shared by the whole program. Some closures carry values copied at call time,
 * others read the static fields on delivery, which decides whether a later Configure or Reset
 * still affects them.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <thread>

#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkLog.h"
#include "runtime/json/JsonValue.h"

namespace sudoku::platform {
namespace {

using runtime::json::JsonValue;

// The variant's own type picks the JSON type: a string stays a string, an int64 becomes an integer
// and a double a floating number.
JsonValue ToJson(const SdkValue& v) {
    return std::visit([](const auto& x) { return JsonValue(x); }, v);
}

const char* StatusName(AnalyticsSdk::DependencyStatus s) {
    switch (s) {
        case AnalyticsSdk::DependencyStatus::Available: return "Available";
        case AnalyticsSdk::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case AnalyticsSdk::DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "?";
}

}  // namespace

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
    // Done on the calling thread, before any worker starts, because attaching touches the running
    // engine and is for the main thread only.
    MainThreadQueue::EnsureAttached();
    SdkLog::Append("analytics", "checkDependencies", JsonValue{{"status", StatusName(status_)}});
    // Copied now, so the answer matches the status just logged even if Configure runs before the
    // queue is drained.
    const DependencyStatus status = status_;
    auto deliver = [answer = std::move(answer), status] {
        MainThreadQueue::Post([answer, status] {
            if (answer) answer(status);
        });
    };
    // The worker only posts; it never calls the answer itself. Joining it means the post is
    // already in the queue when this method returns, so the order of posts stays predictable.
    if (fromWorker_)
        std::thread(deliver).join();
    else
        deliver();
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool on) {
    SdkLog::Append("analytics", "setCollectionEnabled", JsonValue{{"on", on}});
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    SdkLog::Append("analytics", "setUserProperty", JsonValue{{"name", name}, {"value", value}});
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<std::pair<std::string, SdkValue>>& parameters) {
    JsonValue details{{"name", name}};
    if (!parameters.empty()) {
        JsonValue list = JsonValue::array();
        // A list of name/value pairs keeps the caller's order and any repeated names, which an
        // object keyed by name could not. The pair ("level", 3) becomes {"name": "level", "value":
        // 3}.
        for (const auto& [key, value] : parameters) list.push_back(JsonValue{{"name", key}, {"value", ToJson(value)}});
        details["parameters"] = std::move(list);
    }
    SdkLog::Append("analytics", "logEvent", std::move(details));
}

void AnalyticsSdk::Configure(DependencyStatus status, bool answerFromWorker) {
    status_ = status;
    fromWorker_ = answerFromWorker;
}

void AnalyticsSdk::Reset() { Configure(DependencyStatus::Available, false); }

void SocialSdk::Init(std::function<void()> onInit, std::function<void(bool)> onHideGame) {
    MainThreadQueue::EnsureAttached();
    SdkLog::Append("social", "init");
    // Stored at once rather than when initialisation finishes, so ShowOwnInterface can reach it
    // even before onInit has run.
    onHideGame_ = std::move(onHideGame);
    const bool ok = initSucceeds_;
    MainThreadQueue::Post([onInit = std::move(onInit), ok] {
        // Set before onInit, so the callback can ask IsInitialized. It runs after a failed start
        // too, and that flag is then the only sign of the failure.
        initialized_ = ok;
        if (onInit) onInit();
    });
}

void SocialSdk::ActivateApp() { SdkLog::Append("social", "activateApp"); }

void SocialSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    SdkLog::Append("social", "setDataProcessingOptions",
                   JsonValue{{"options", options}, {"country", country}, {"state", state}});
}

void SocialSdk::SetAdvertiserIDCollectionEnabled(bool on) {
    SdkLog::Append("social", "setAdvertiserIDCollectionEnabled", JsonValue{{"on", on}});
}

void SocialSdk::SetAdvertiserTrackingEnabled(bool on) {
    SdkLog::Append("social", "setAdvertiserTrackingEnabled", JsonValue{{"on", on}});
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                            const std::optional<std::map<std::string, SdkValue>>& parameters) {
    JsonValue details{{"name", name}};
    // Tests whether a value was given, not its size: a sum of 0.0 is still logged.
    if (valueToSum) details["valueToSum"] = *valueToSum;
    // Absent parameters leave the member out, while a map that is present but empty is logged as
    // an empty object. AnalyticsSdk::LogEvent differs: it leaves out an empty list.
    if (parameters) {
        JsonValue map = JsonValue::object();
        for (const auto& [key, value] : *parameters) map[key] = ToJson(value);
        details["parameters"] = std::move(map);
    }
    SdkLog::Append("social", "logAppEvent", std::move(details));
}

void SocialSdk::ShowOwnInterface(bool shown) {
    MainThreadQueue::EnsureAttached();
    // The callback is copied into the post, so a Reset before the drain cannot leave an empty
    // function to be called. Without a callback nothing is posted.
    if (onHideGame_) MainThreadQueue::Post([cb = onHideGame_, shown] { cb(shown); });
}

void SocialSdk::Reset() {
    initialized_ = false;
    initSucceeds_ = true;
    onHideGame_ = nullptr;
}

void AdNetworkSdk::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
    SdkLog::Append("adnetwork", "setDataProcessingOptions",
                   JsonValue{{"options", options}, {"country", country}, {"state", state}});
}

void TokenAttributionSdk::Start(const std::string& appToken) {
    SdkLog::Append("attribution", "start", JsonValue{{"configured", !appToken.empty()}});
}

void TokenAttributionSdk::TrackEvent(const std::string& token, double revenue, const std::string& currency) {
    JsonValue details{{"token", token}};
    // Currency means something only beside an amount, so both go in or neither. With the default
    // revenue of 0 the line holds just the token; 1.99 and "USD" add both members.
    if (revenue > 0) {
        details["revenue"] = revenue;
        details["currency"] = currency;
    }
    SdkLog::Append("attribution", "trackEvent", std::move(details));
}

void TokenAttributionSdk::GdprForgetMe() { SdkLog::Append("attribution", "gdprForgetMe"); }

void ConversionAttributionSdk::Start(const std::string& devKey) {
    SdkLog::Append("conversion", "start", JsonValue{{"configured", !devKey.empty()}});
    // With neither data nor an error configured, the listener hears nothing at all.
    if (!data_ && error_.empty()) return;
    MainThreadQueue::EnsureAttached();
    // Captures nothing: listener, data and error are read when the queue is drained, so a listener
    // set after Start but before that frame is still answered. Data wins over an error when both
    // are set, and an empty data string still counts as success.
    MainThreadQueue::Post([] {
        if (data_) {
            if (success_) success_(*data_);
        } else if (failure_) {
            failure_(error_);
        }
    });
}

void ConversionAttributionSdk::LogAdRevenue(const std::string& monetisationNetwork, const std::string& mediationNetwork,
                                            double revenue, const std::string& currency,
                                            const std::map<std::string, std::string>& additional) {
    SdkLog::Append("conversion", "logAdRevenue",
                   JsonValue{{"network", monetisationNetwork}, {"mediation", mediationNetwork}, {"revenue", revenue},
                             {"currency", currency}, {"values", additional}});
}

void ConversionAttributionSdk::SetConversionListener(std::function<void(const std::string&)> success,
                                                     std::function<void(const std::string&)> failure) {
    success_ = std::move(success);
    failure_ = std::move(failure);
}

void ConversionAttributionSdk::ConfigureConversion(std::optional<std::string> data, std::string error) {
    data_ = std::move(data);
    error_ = std::move(error);
}

void ConversionAttributionSdk::Reset() {
    // Both listeners are dropped along with the outcome, so an answer still queued from an earlier
    // Start finds nothing to call.
    success_ = failure_ = nullptr;
    data_.reset();
    error_.clear();
}

void TokenAttributionSdk::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                         const std::string& network, const std::string& adUnit,
                                         const std::string& placement) {
    SdkLog::Append("attribution", "trackAdRevenue",
                   JsonValue{{"source", source}, {"revenue", revenue}, {"currency", currency}, {"network", network},
                             {"adUnit", adUnit}, {"placement", placement}});
}

void ConversionAttributionSdk::LogEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    SdkLog::Append("conversion", "logEvent", JsonValue{{"name", name}, {"values", values}});
}

}  // namespace sudoku::platform
