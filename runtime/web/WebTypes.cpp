/*
 * Gives names to the web enums, looks up headers and turns byte counts into a progress fraction.
 */
#include "runtime/web/WebTypes.h"

#include <algorithm>
#include <cctype>

namespace runtime {

std::string_view toString(WebError error) {
    switch (error) {
        case WebError::None: return "none";
        case WebError::Connect: return "connect";
        case WebError::Resolve: return "resolve";
        case WebError::Timeout: return "timeout";
        case WebError::Tls: return "tls";
        case WebError::Cancelled: return "cancelled";
        case WebError::Offline: return "offline";
        case WebError::Other: return "other";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "other";
}

std::string_view toString(Reachability reachability) {
    return reachability == Reachability::LocalNetwork ? "local network" : "none";
}

std::optional<std::string> findHeader(const WebHeaders& headers, std::string_view name) {
    const auto same = [&](const std::string& candidate) {
        // The size check comes first because this form of std::equal would read past the end of a
        // shorter name. The casts keep bytes above 127 from reaching tolower as negative values.
        return candidate.size() == name.size() &&
               std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& [key, value] : headers) {
        if (same(key)) return value;
    }
    return std::nullopt;
}

double WebProgress::fraction() const {
    if (done) return 1.0;
    // An unknown or zero length would leave nothing to divide by. Otherwise 50 of 200 bytes gives
    // 0.25.
    if (!expected || *expected == 0) return 0.0;
    return std::min(1.0, static_cast<double>(received) / static_cast<double>(*expected));
}

}  // namespace runtime
