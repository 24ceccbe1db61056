/*
 * Answers questions about the device and passes requests on to the Android plugin. The region
 * checks share InRegion(), which tries several sources in turn and compares the result with the
 * tables below. The install date is read once and kept in static fields until Reset(), while the
 * install time in milliseconds is asked for anew on each call. The remaining methods are mostly
 * plain forwards.
 */
#include "shell/PlayerUtils.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/AndroidPluginUtil.h"

namespace sudoku {

namespace {
using Plugin = platform::AndroidPluginUtil;

// The entries are compared as whole strings. Country codes must be in upper case here, because
// InRegion() raises the looked-up value before comparing; network codes are compared unchanged.
constexpr const char* US_mcc_list[] = {"544", "310", "311", "312", "313", "314", "315", "316", "332"};
constexpr const char* US_country_code[] = {"AS", "GU", "MP", "US", "VI"};
constexpr const char* EU_mcc_list[] = {"232", "206", "284", "280", "219", "230", "238", "248", "244", "208",
                                       "262", "202", "216", "272", "222", "247", "246", "270", "278", "204",
                                       "260", "268", "226", "231", "293", "214", "240", "234", "235"};
constexpr const char* EU_country_code[] = {"AT", "BE", "BG", "CY", "HR", "CZ", "DK", "EE", "FI", "FR",
                                           "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                           "PL", "PT", "RO", "SK", "SI", "ES", "SE", "UK", "GB"};

bool listed(const char* const* list, std::size_t n, const std::string& value) {
    // value is a std::string, so this compares the text; two bare char pointers would compare
    // addresses.
    return std::any_of(list, list + n, [&](const char* item) { return value == item; });
}
}  // namespace

// The first source with an answer decides: the SIM's country, then the network code, then the
// language. A SIM country of "de" becomes "DE" and is in the EU list. With no SIM country and a
// network code of "310", isUS() is true and the language is never asked for. False also covers the
// case that nothing is known, so it does not prove that the player is elsewhere.
bool PlayerUtils::InRegion(const char* const* mccs, std::size_t mccCount, const char* const* codes,
                           std::size_t codeCount) {
    if (!Plugin::Present()) return false;
    std::string country = Plugin::GetSimCountryIso();
    if (country.empty()) {
        const std::string mcc = Plugin::GetMcc();
        // A network code that is not in the list ends the search with false; the language is used
        // only when there is no code at all.
        if (!mcc.empty()) return listed(mccs, mccCount, mcc);
        country = Plugin::GetLanguage();
        if (country.empty()) return false;
    }
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return listed(codes, codeCount, country);
}

bool PlayerUtils::isEU() {
    return InRegion(EU_mcc_list, std::size(EU_mcc_list), EU_country_code, std::size(EU_country_code));
}
bool PlayerUtils::isUS() {
    return InRegion(US_mcc_list, std::size(US_mcc_list), US_country_code, std::size(US_country_code));
}
std::string PlayerUtils::GetMcc() { return Plugin::GetMcc(); }
int PlayerUtils::GetSDKLevel() { return Plugin::GetSDKLevel(); }
bool PlayerUtils::GetGooglePlayExist() { return Plugin::GetGooglePlayInstalled(); }

bool PlayerUtils::GetSuperiorToIphone7(const std::string& model) {
    const auto comma = model.find(',');
    if (comma == std::string::npos || comma == 0) return false;
    const char last = model[comma - 1];
    if (!std::isdigit(static_cast<unsigned char>(last))) return false;
    return last - '0' > 8;
}

// The fallback is cached as well as a real answer, so the date stays the same for the rest of the
// run even when midnight passes.
runtime::DateTime PlayerUtils::GetAppInstalledTime() {
    if (installedCached_) return app_installed_date;
    const std::int64_t ms = Plugin::GetAppInstalledTime();
    if (ms != -1) {
        // Taken as it comes, with no zone conversion.
        app_installed_date = runtime::Clock::toUtc(runtime::Clock::TimePoint(std::chrono::milliseconds(ms)));
    } else {
        runtime::DateTime today = runtime::Clock::localNow();
        today.hour = today.minute = today.second = today.millisecond = 0;
        app_installed_date = today;
    }
    installedCached_ = true;
    return app_installed_date;
}

// The value -1 means that the platform has no answer, and callers who pass false must handle it
// themselves. The fallback drops the time of day: at 05:00 UTC on 2 January 1970 it would give
// 86400000, the start of that day. It is worked out on each call, so it moves on with the date.
std::int64_t PlayerUtils::GetAppFirstInstallUTCTime(bool handle_exception) {
    const std::int64_t ms = Plugin::GetAppInstalledTime();
    if (ms != -1 || !handle_exception) return ms;
    const runtime::DateTime d = runtime::Clock::utcNow();
    const auto midnight = runtime::Clock::fromUtc(d.year, d.month, d.day);
    return std::chrono::duration_cast<std::chrono::milliseconds>(midnight.time_since_epoch()).count();
}

// From here on the arguments and results go through unchanged, and no check is added on the way.
void PlayerUtils::DoToast(const std::string& msg, int length) { Plugin::Toast(msg, length); }
void PlayerUtils::DoVibrator() { Plugin::setVibrator(); }
void PlayerUtils::ExitByAndroid() { Plugin::FinishByAndroid(); }
bool PlayerUtils::Share(const std::string& msg) { return Plugin::ShareWithBroadcast(msg); }
void PlayerUtils::checkRequestNotif() { Plugin::requestNotificationPermission(); }
int PlayerUtils::getNotifStatus() { return Plugin::getNotifEnableStatus(); }
bool PlayerUtils::IsAndroid13OrNewer() { return Plugin::isAndroid13OrNewer(); }
void PlayerUtils::OpenNotificationSettingsForApp() { Plugin::openNotificationSettingsForApp(); }

}  // namespace sudoku
