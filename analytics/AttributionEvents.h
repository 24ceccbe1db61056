#pragma once
// Attribution events: a packaged map from event names to the attribution service's opaque
// tokens decides which events go to the two attribution services. The token "000" marks a
// known event that is only logged through the ordinary pipeline.
#include <functional>
#include <map>
#include <string>

namespace sudoku {

class AttributionEvents {
public:
    static constexpr const char* Folder = "/Configs/Local/Analyse/";
    static constexpr const char* SkipToken = "000";

    // Reads the map (file name: setting "analytics.attributionEventsFile"), starts the milestone
    // counters, then calls done; also when the file is missing or broken (logged; no
    // attribution events then).
    static void LoadAttributionEventNames(std::function<void()> done);
    static void SetMap(std::map<std::string, std::string> map) { names_ = std::move(map); }
    static const std::map<std::string, std::string>& Map() { return names_; }

    // True when the event went to the attribution services.
    static bool LogAttributionEvent(const std::string& name, bool skipGeneric = false, double revenue = 0.0,
                                    const std::string& currency = "USD");
    static void TrackAttributionToken(const std::string& token);

private:
    static void OnMapText(const std::string& text);
    static void StartCounters(const std::function<void()>& done);
    static inline std::map<std::string, std::string> names_;
};

}  // namespace sudoku
