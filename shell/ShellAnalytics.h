#pragma once
// Where the shell's analytics and attribution events go. The analytics pipeline installs its
// senders here at start-up; until then (and in tests) events are kept in `recent` only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sudoku {

struct ShellAnalytics {
    using Params = nlohmann::ordered_json;
    struct Logged {
        std::string name;
        Params params;
        bool attribution = false;
    };

    static inline std::function<void(const std::string&, const Params&)> logEvent;
    static inline std::function<void(const std::string&, bool alsoAnalytics, double revenue, const std::string& currency)>
        logAttributionEvent;
    static inline std::function<void(const std::string& token)> trackAttributionToken;
    // The last events, oldest first (at most 200), for the debug log and tests.
    static inline std::vector<Logged> recent;

    static void LogEvent(const std::string& name, Params params = Params::object()) {
        remember({name, params, false});
        if (logEvent) logEvent(name, params);
    }
    static void LogAttributionEvent(const std::string& name, bool alsoAnalytics = true, double revenue = 0.0,
                                    const std::string& currency = "USD") {
        remember({name, Params::object(), true});
        if (logAttributionEvent) logAttributionEvent(name, alsoAnalytics, revenue, currency);
    }
    static void TrackAttributionToken(const std::string& token) {
        if (trackAttributionToken) trackAttributionToken(token);
    }
    static int Count(const std::string& name) {
        int n = 0;
        for (const Logged& e : recent)
            if (e.name == name) ++n;
        return n;
    }
    static void Reset() {
        logEvent = nullptr;
        logAttributionEvent = nullptr;
        trackAttributionToken = nullptr;
        recent.clear();
    }

private:
    static void remember(Logged e) {
        if (recent.size() >= 200) recent.erase(recent.begin());
        recent.push_back(std::move(e));
    }
};

}  // namespace sudoku
