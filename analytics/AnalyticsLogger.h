#pragma once
// Every analytics event of the game goes through AnalyticsLogger::LogEvent: the parameters
// become a typed list and every listener of the hub gets name and list, in the order they were
// added. The server sender ("/func") is the first listener; the analytics and social SDK
// forwarders join once their SDKs are ready, and see only later events.
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/event/MulticastEvent.h"

namespace sudoku {

struct EventParam {
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;

    EventParam(std::string name, std::int64_t v) : Name(std::move(name)), Value(v) {}
    EventParam(std::string name, double v) : Name(std::move(name)), Value(v) {}
    EventParam(std::string name, std::string v) : Name(std::move(name)), Value(std::move(v)) {}
    bool operator==(const EventParam&) const = default;
};

using EventListener = runtime::MulticastEvent<const std::string&, const std::vector<EventParam>&>;

class EventListenerHub {
public:
    static EventListenerHub& Instance();
    EventListener Listener;
    // Back to the state of a new run: the server sender only.
    static void Reset();

private:
    EventListenerHub();
};

class AnalyticsLogger {
public:
    // Pairs of a name and a value: int, int64, float, double, std::string or const char*.
    // Any other kind (a bool, nothing) is logged as an error and skipped.
    static void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::any>>& pairs = {});
    static std::vector<EventParam> ToParams(const std::vector<std::pair<std::string, std::any>>& pairs);
};

// The server sender: one "/func" event per logged event.
struct DotSender {
    static void Send(const std::string& name, const std::vector<EventParam>& params);
};

// Forwarders that the SDK start-up adds to the hub.
struct AnalyticsSdkForwarder {
    static void LogEvent(const std::string& name, const std::vector<EventParam>& params);
};
struct SocialEventForwarder {
    static void LogEvent(const std::string& name, const std::vector<EventParam>& params);
};

}  // namespace sudoku
