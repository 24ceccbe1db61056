/*
 * Loads the map from event names to tokens, then uses it to decide whether an event goes to the
 * attribution services. Loading must finish first: until then the map is empty and
 * LogAttributionEvent returns false for any name. The counters and the done callback start after
 * the load whether it succeeded or not.
 */
#include "analytics/AttributionEvents.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/MgrAnalyticsCounters.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "runtime/app/Settings.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "storage/MgrResourceLoader.h"

namespace sudoku {

void AttributionEvents::LoadAttributionEventNames(std::function<void()> done) {
    const std::string file = runtime::Settings::active().text("analytics.attributionEventsFile", "attributionEvents.json");
    MgrResourceLoader::Instance().LoadText(
        MgrResourceLoader::DataPath(std::string(Folder) + file),
        [done](const std::string& text) {
            OnMapText(text);
            StartCounters(done);
        },
        [done, file] {
            runtime::logError("attribution events: {} cannot be read; none are sent", file);
            StartCounters(done);
        },
        true);
}

// The milestone counters start once the map is known, so their first events find their tokens.
void AttributionEvents::StartCounters(const std::function<void()>& done) {
    MgrAnalyticsCounters::Instance().Init(nullptr);
    if (done) done();
}

void AttributionEvents::OnMapText(const std::string& text) {
    // Cleared before parsing, so a broken file leaves an empty map and not the tokens of an
    // earlier load.
    names_.clear();
    const auto map = runtime::json::parseValue(text, "attribution events");
    if (!map || !map->is_object()) {
        runtime::logError("attribution events: the map is not a JSON object; none are sent");
        return;
    }
    for (auto it = map->begin(); it != map->end(); ++it) {
        const std::string token = it.value().is_string() ? it.value().get<std::string>() : "";
        if (token.empty()) runtime::logError("attribution events: no token for {}", it.key());
        // A bad token is stored as empty text, which LogAttributionEvent treats like an unknown
        // name.
        names_[it.key()] = token;
    }
}

bool AttributionEvents::LogAttributionEvent(const std::string& name, bool skipGeneric, double revenue,
                                            const std::string& currency) {
    const auto it = names_.find(name);
    const std::string token = it == names_.end() ? "" : it->second;
    if (token.empty()) return false;
    // Logged before the skip test, because a "000" event still belongs in the ordinary pipeline
    // although the result is false. A name without a token is not logged there either.
    if (!skipGeneric) AnalyticsLogger::LogEvent(name);
    if (token == SkipToken) return false;
    // Zero or negative revenue is sent as 0.0 with no currency.
    platform::TokenAttributionSdk::TrackEvent(token, revenue > 0 ? revenue : 0.0, revenue > 0 ? currency : "");
    platform::ConversionAttributionSdk::LogEvent(name, {});
    return true;
}

void AttributionEvents::TrackAttributionToken(const std::string& token) {
    platform::TokenAttributionSdk::TrackEvent(token);
}

}  // namespace sudoku
