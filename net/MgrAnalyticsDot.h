#pragma once
// The game's own analytics events ("dots") to the analytics server's "/func", one event per
// request, each wrapped in the device description. A failed post is kept in the key/value
// store, at most ten per run, and resent once at the next start when tracking is allowed and
// no data deletion was asked for.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/json/JsonValue.h"

namespace sudoku {

struct AnalyticsParam {
    std::string Name;
    std::variant<std::monostate, std::string, std::int64_t, double> Value;

    AnalyticsParam(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    AnalyticsParam(std::string name, const char* value) : Name(std::move(name)) {
        if (value) Value = std::string(value);
    }
    AnalyticsParam(std::string name, std::int64_t value) : Name(std::move(name)), Value(value) {}
    AnalyticsParam(std::string name, double value) : Name(std::move(name)), Value(value) {}
    // No value: sent as the text "null".
    explicit AnalyticsParam(std::string name) : Name(std::move(name)) {}
};

class MgrAnalyticsDot : public SingletonHolder<MgrAnalyticsDot> {
public:
    static constexpr const char* TypeName = "MgrAnalyticsDot";
    static constexpr const char* failedDotCountPrefsKey = "TovelAnalytics_FailedDot_Count";
    static constexpr const char* failedDotPrefsKeyPrefix = "TovelAnalytics_FailedDot_";
    static constexpr int Max_Failed_Count = 10;

    void SendEvent(const std::string& eventName, const std::optional<std::vector<AnalyticsParam>>& parameters = {});
    // A one-member event; onAccepted runs when the server accepted it. Failures are dropped.
    void SendSimpleEvent(const std::string& eventName, std::function<void()> onAccepted);
    void ResendFailedDots();

    // The event object SendEvent posts.
    static runtime::json::JsonValue BuildEvent(const std::string& eventName,
                                               const std::optional<std::vector<AnalyticsParam>>& parameters);
    // Whether this run stopped keeping failed bodies.
    static bool FailedEnough() { return failed_enough; }
    // A new run: the limit of kept failures starts again.
    static void ResetRun() { failed_enough = false; }

    void OnDotFailed(const std::string& body);

private:
    friend class SingletonHolder<MgrAnalyticsDot>;
    MgrAnalyticsDot() = default;
    void PostEvent(runtime::json::JsonValue event, std::function<void()> onAccepted, bool keepOnFailure);

    std::mutex lock_;
    static inline bool failed_enough = false;
};

}  // namespace sudoku
