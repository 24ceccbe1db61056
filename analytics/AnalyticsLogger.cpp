/*
 * Converts loosely typed name and value pairs into a typed list and raises the hub's event, which
 * passes both to its listeners. The hub is one shared object that begins with the server sender,
 * so events reach the server before any SDK forwarder is added. Both forwarders drop nameless
 * events and prefix names that are whole 32-bit integers, but they hand parameters to their SDKs
 * in different shapes.
 */
#include "analytics/AnalyticsLogger.h"

#include <charconv>
#include <map>

#include "net/MgrAnalyticsDot.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "runtime/log/Log.h"

namespace sudoku {
namespace {

// A name that is a whole 32-bit integer would clash with the SDKs' own numbering.
bool IsWholeInt32(const std::string& name) {
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
    // "42" and "-7" pass; "42a" stops early, "+7" does not parse and "2147483648" is out of range,
    // so those three keep their names.
    return !name.empty() && ec == std::errc() && end == name.data() + name.size();
}

platform::SdkValue ToSdk(const EventParam& p) {
    return std::visit([](const auto& v) { return platform::SdkValue(v); }, p.Value);
}

}  // namespace

EventListenerHub::EventListenerHub() { Listener += &DotSender::Send; }

EventListenerHub& EventListenerHub::Instance() {
    static EventListenerHub hub;
    return hub;
}

void EventListenerHub::Reset() {
    EventListenerHub& hub = Instance();
    hub.Listener.clear();
    // Clearing also removes the sender that the constructor added, and the constructor runs only
    // once per process.
    hub.Listener += &DotSender::Send;
}

std::vector<EventParam> AnalyticsLogger::ToParams(const std::vector<std::pair<std::string, std::any>>& pairs) {
    std::vector<EventParam> out;
    for (const auto& [name, value] : pairs) {
        // any_cast matches the exact type and never converts, so an int needs its own branch
        // before it is widened. A null const char* matches no branch and ends in the error.
        if (const int* i = std::any_cast<int>(&value)) out.emplace_back(name, std::int64_t{*i});
        else if (const std::int64_t* l = std::any_cast<std::int64_t>(&value)) out.emplace_back(name, *l);
        else if (const long long* ll = std::any_cast<long long>(&value)) out.emplace_back(name, std::int64_t{*ll});
        else if (const float* f = std::any_cast<float>(&value)) out.emplace_back(name, double{*f});
        else if (const double* d = std::any_cast<double>(&value)) out.emplace_back(name, *d);
        else if (const std::string* s = std::any_cast<std::string>(&value)) out.emplace_back(name, *s);
        else if (const char* const* c = std::any_cast<const char*>(&value); c && *c) out.emplace_back(name, std::string(*c));
        else runtime::logError("Logevent param type error");
    }
    return out;
}

void AnalyticsLogger::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::any>>& pairs) {
    EventListenerHub::Instance().Listener.raise(name, ToParams(pairs));
}

void DotSender::Send(const std::string& name, const std::vector<EventParam>& params) {
    std::vector<AnalyticsParam> list;
    for (const EventParam& p : params)
        std::visit([&](const auto& v) { list.emplace_back(p.Name, v); }, p.Value);
    MgrAnalyticsDot::Instance().SendEvent(name, list);
}

void AnalyticsSdkForwarder::LogEvent(const std::string& name, const std::vector<EventParam>& params) {
    if (name.empty()) return;
    const std::string sdkName = IsWholeInt32(name) ? "F" + name : name;
    std::vector<std::pair<std::string, platform::SdkValue>> list;
    for (const EventParam& p : params) list.emplace_back(p.Name, ToSdk(p));
    platform::AnalyticsSdk::LogEvent(sdkName, list);
}

void SocialEventForwarder::LogEvent(const std::string& name, const std::vector<EventParam>& params) {
    if (name.empty()) return;
    const std::string sdkName = IsWholeInt32(name) ? "B" + name : name;
    // An event without parameters passes no dictionary at all, not an empty one.
    std::optional<std::map<std::string, platform::SdkValue>> dict;
    if (!params.empty()) {
        dict.emplace();
        for (const EventParam& p : params) {
            // Integers travel as text here, so 5 becomes "5", while doubles and strings keep their
            // type. A repeated name keeps its last value.
            if (const auto* i = std::get_if<std::int64_t>(&p.Value)) (*dict)[p.Name] = std::to_string(*i);
            else (*dict)[p.Name] = ToSdk(p);
        }
    }
    platform::SocialSdk::LogAppEvent(sdkName, std::nullopt, dict);
}

}  // namespace sudoku
