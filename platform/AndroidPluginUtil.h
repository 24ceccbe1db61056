#pragma once
// The phone-platform plugin, as the desktop build provides it. Each call is named after the
// plugin method the game calls. The desktop answers where it has an answer: language and
// country from the user's locale, the install time from the data folder (a marker written the
// first time it is asked), toasts as a real toast over the game, sharing by copying the text to
// the clipboard, finishing by ending the frame loop. Elsewhere it gives the fallback result the
// game expects when the plugin is missing.
//
// Tests set `fake` to answer as a given phone would, and read what was asked of the plugin.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku::platform {

struct PluginFake {
    bool present = true;  // false: every call gives the missing-plugin fallback
    std::optional<std::string> simCountryIso, mcc, language;
    std::optional<int> sdkLevel;
    std::optional<std::int64_t> installedMs;
    std::optional<int> notifStatus;
    std::optional<bool> android13, googlePlay;
    bool clipboard = true;  // false: sharing does not touch the system clipboard
};
struct PluginCalls {
    std::vector<std::pair<std::string, int>> toasts;
    std::vector<std::string> shares, urls;
    int vibrations = 0, permissionRequests = 0, finishes = 0, notifSettings = 0;
};

class AndroidPluginUtil {
public:
    using Fake = PluginFake;
    using Calls = PluginCalls;
    static inline Fake fake;
    static inline Calls calls;
    static void Reset() {
        fake = {};
        calls = {};
    }

    static bool Present() { return fake.present; }
    static std::string GetSimCountryIso();
    static std::string GetMcc();
    static std::string GetLanguage();
    static int GetSDKLevel();
    static bool GetGooglePlayInstalled();
    // Milliseconds since 1970 (UTC) when the game first ran here, or -1.
    static std::int64_t GetAppInstalledTime();
    // The install marker's text as milliseconds since 1970, or nothing when it is not a time
    // this program could have written (garbled, cut short, before 2020, far in the future).
    static std::optional<std::int64_t> ParseInstalledMs(std::string_view text, std::int64_t nowMs);
    static void Toast(const std::string& message, int length);
    static void setVibrator();
    static void FinishByAndroid();
    static bool ShareWithBroadcast(const std::string& message);
    static void requestNotificationPermission();
    static int getNotifEnableStatus();
    static bool isAndroid13OrNewer();
    static void openNotificationSettingsForApp();
    static void checkDeleteWebViewFile() {}
    // The engine's URL opener: the system browser.
    static void OpenUrl(const std::string& url);

    // The locale the desktop reports: language ("de") and country ("DE"), either may be empty.
    static std::pair<std::string, std::string> DesktopLocale();
};

}  // namespace sudoku::platform
