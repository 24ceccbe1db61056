/*
 * Answers plugin calls in a fixed order: the missing-plugin fallback when `fake.present` is false,
 * then a value set in `fake`, and last the desktop's own answer or a constant. Actions are noted
 * in `calls` before they are carried out, so a test can see a request even when no engine or video
 * subsystem runs. Both records are static and shared by all callers, so `Reset` is needed between
 * tests that must not affect each other.
 */
#include "platform/AndroidPluginUtil.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "platform/DesktopToast.h"
#include "runtime/core/Engine.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "runtime/time/Clock.h"

namespace sudoku::platform {

namespace {
// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 may be.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
// "de_DE.UTF-8" -> ("de", "DE")
std::pair<std::string, std::string> splitPosixLocale(const std::string& text) {
    std::string s = text.substr(0, text.find_first_of(".@"));
    // The encoding is already cut off here, so "C.UTF-8" is caught as "C". These names carry no
    // language, and the empty pair lets the caller try its next source.
    if (s.empty() || s == "C" || s == "POSIX") return {};
    const auto cut = s.find_first_of("_-");
    if (cut == std::string::npos) return {lower(s), ""};
    return {lower(s.substr(0, cut)), upper(s.substr(cut + 1))};
}
}  // namespace

std::pair<std::string, std::string> AndroidPluginUtil::DesktopLocale() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::pair<std::string, std::string> found;
        // SDL ends its list with an entry whose language is null, so an empty list is recognised
        // here. The strings are copied before SDL_free releases the whole list.
        if (locales[0].language) {
            found.first = lower(locales[0].language);
            if (locales[0].country) found.second = upper(locales[0].country);
        }
        SDL_free(locales);
        if (!found.first.empty() && found.first != "c") return found;
    }
    // These are tried in POSIX order of precedence, but a value without a language does not end
    // the search: LC_ALL=C with LANG=de_DE.UTF-8 gives "de" and "DE".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) {
            auto parsed = splitPosixLocale(value);
            if (!parsed.first.empty()) return parsed;
        }
    }
    return {};
}

std::string AndroidPluginUtil::GetSimCountryIso() {
    if (!fake.present) return "";
    if (fake.simCountryIso) return *fake.simCountryIso;
    // DesktopLocale gives the country in upper case, while this call answers in lower case: "DE"
    // becomes "de". A locale without a country gives an empty string.
    return lower(DesktopLocale().second);
}

std::string AndroidPluginUtil::GetMcc() {
    if (!fake.present) return "";
    return fake.mcc.value_or("");  // a desktop has no mobile network
}

std::string AndroidPluginUtil::GetLanguage() {
    if (!fake.present) return "";
    if (fake.language) return *fake.language;
    return DesktopLocale().first;
}

int AndroidPluginUtil::GetSDKLevel() {
    if (!fake.present) return 1;
    return fake.sdkLevel.value_or(1);
}

bool AndroidPluginUtil::GetGooglePlayInstalled() {
    if (!fake.present) return true;
    return fake.googlePlay.value_or(true);
}

std::optional<std::int64_t> AndroidPluginUtil::ParseInstalledMs(std::string_view text, std::int64_t nowMs) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::int64_t ms = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // The number must fill the whole text: "1700000000000\n" passes once its line end is trimmed,
    // "1700000000000x" does not. Empty text and numbers too large for 64 bits fail through `ec`.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Milliseconds since 1970: anything before this program existed, or later than a day from
    // now, is not a time we wrote.
    constexpr std::int64_t kYear2020Ms = 1577836800000;
    constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
    // The lower bound also catches a marker cut short: "17000000000" is a valid number but lies in
    // 1970. The day of slack keeps a marker valid when the clock is set back a little.
    if (ms < kYear2020Ms || ms > nowMs + kDayMs) return std::nullopt;
    return ms;
}

std::int64_t AndroidPluginUtil::GetAppInstalledTime() {
    if (!fake.present) return -1;
    // A faked time is returned as it is, without the range check and without touching the marker
    // file.
    if (fake.installedMs) return *fake.installedMs;
    const std::filesystem::path folder = runtime::DataPaths::current().persistentFolder();
    if (folder.empty()) return -1;
    const std::filesystem::path marker = folder / "installed_at.txt";
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         runtime::Clock::now().time_since_epoch())
                         .count();
    if (runtime::files::exists(marker)) {
        // A failed read becomes empty text, which does not parse, so an unreadable marker is
        // handled like a garbled one and replaced below.
        if (const auto ms = ParseInstalledMs(runtime::files::readText(marker).valueOr(""), now)) return *ms;
        runtime::logError("The install marker \"{}\" is garbled; it is written again with the time of now",
                          marker.string());
    }
    if (auto written = runtime::files::writeText(marker, std::to_string(now)); !written) {
        runtime::logError("Cannot write the install marker \"{}\": {}", marker.string(), written.error());
        return -1;
    }
    return now;
}

void AndroidPluginUtil::Toast(const std::string& message, int length) {
    if (!fake.present) return;
    calls.toasts.emplace_back(message, length);
    // Length 0 shows the toast for 2 seconds, any other value for 3.5.
    DesktopToast::Show(message, length == 0 ? 2.0 : 3.5);
}

void AndroidPluginUtil::setVibrator() {
    if (fake.present) ++calls.vibrations;
}

void AndroidPluginUtil::FinishByAndroid() {
    if (!fake.present) return;
    ++calls.finishes;
    if (runtime::Engine* engine = runtime::Engine::current()) engine->requestQuit();
}

bool AndroidPluginUtil::ShareWithBroadcast(const std::string& message) {
    if (!fake.present) return false;
    calls.shares.push_back(message);
    // With the clipboard switched off the share still counts as done, so callers follow their
    // success path.
    if (!fake.clipboard) return true;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        runtime::logError("Share: no video subsystem, the clipboard is unavailable");
        return false;
    }
    if (SDL_SetClipboardText(message.c_str()) != 0) {
        runtime::logError("Share: the clipboard refused the text: {}", SDL_GetError());
        return false;
    }
    return true;
}

void AndroidPluginUtil::requestNotificationPermission() {
    if (fake.present) ++calls.permissionRequests;
}

int AndroidPluginUtil::getNotifEnableStatus() {
    if (!fake.present) return 2;
    return fake.notifStatus.value_or(2);
}

bool AndroidPluginUtil::isAndroid13OrNewer() {
    if (!fake.present) return false;
    return fake.android13.value_or(false);
}

void AndroidPluginUtil::openNotificationSettingsForApp() {
    if (fake.present) ++calls.notifSettings;
}

void AndroidPluginUtil::OpenUrl(const std::string& url) {
    // Noted before any check, so unlike the other actions an address is recorded even when the
    // plugin is absent or the address is empty.
    calls.urls.push_back(url);
    if (url.empty()) {
        runtime::logError("OpenUrl: no address (the host is not set)");
        return;
    }
    // Tests and headless runs never start a browser.
    if (!fake.present || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // Video can be initialised without a real screen, so the driver's name is checked too:
    // "offscreen" and "dummy" open no browser.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string(driver) != "offscreen" &&
                                                          std::string(driver) != "dummy") {
        if (SDL_OpenURL(url.c_str()) != 0) runtime::logError("OpenUrl failed: {}", SDL_GetError());
    }
}

}  // namespace sudoku::platform
