/*
 * Collects device and installation figures into three JSON variants and picks one for each
 * request. The figures that depend on the platform or on privacy come from replaceable functions
 * in sources(); Build reads the others directly. GetDeviceInfo builds on first use, then asks the
 * privacy functions at each call and copies the matching variant. Since the variants are cached, a
 * replaced figure shows only after Reset, and the user GUID should exist before the first build.
 */
#include "shell/DeviceInfo.h"

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "net/ServerHosts.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/AdvertisingId.h"
#include "shell/FirstEventLog.h"
#include "shell/PrivacyConsent.h"

namespace sudoku {
namespace {

// One row links the engine's name, the code sent to the servers and the locale's code. An empty
// iso marks a row that no locale code can select.
struct Language {
    std::string_view name, code, iso;
};

// System language names as the engine spells them, the code the servers expect, and the
// ISO 639-1 code the desktop locale gives. Finnish is "fu" on purpose: the servers know it so.
constexpr std::array<Language, 44> kLanguages{{
    {"Afrikaans", "af", "af"},    {"Arabic", "ar", "ar"},       {"Basque", "eu", "eu"},
    {"Belarusian", "be", "be"},   {"Bulgarian", "bg", "bg"},    {"Catalan", "ca", "ca"},
    {"Chinese", "zh", "zh"},      {"Czech", "cs", "cs"},        {"Danish", "da", "da"},
    {"Dutch", "nl", "nl"},        {"English", "en", "en"},      {"Estonian", "et", "et"},
    {"Faroese", "fo", "fo"},      {"Finnish", "fu", "fi"},      {"French", "fr", "fr"},
    {"German", "de", "de"},       {"Greek", "el", "el"},        {"Hebrew", "he", "he"},
    {"Hungarian", "hu", "hu"},    {"Icelandic", "is", "is"},    {"Indonesian", "id", "id"},
    {"Italian", "it", "it"},      {"Japanese", "ja", "ja"},     {"Korean", "ko", "ko"},
    {"Latvian", "lv", "lv"},      {"Lithuanian", "lt", "lt"},   {"Norwegian", "nn", "nb"},
    {"Polish", "pl", "pl"},       {"Portuguese", "pt", "pt"},   {"Romanian", "ro", "ro"},
    {"Russian", "ru", "ru"},      {"SerboCroatian", "sr", "sr"}, {"Slovak", "sk", "sk"},
    {"Slovenian", "sl", "sl"},    {"Spanish", "es", "es"},      {"Swedish", "sv", "sv"},
    {"Thai", "th", "th"},         {"Turkish", "tr", "tr"},      {"Ukrainian", "uk", "uk"},
    {"Vietnamese", "vi", "vi"},   {"ChineseSimplified", "zh_Hans", ""},
    {"ChineseTraditional", "zh_Hant", ""}, {"Unknown", "default", ""}, {"Serbian", "sr", ""},
}};

// Takes the first variable that is set and not empty, in the order in which POSIX ranks them.
// "de_AT.UTF-8" is cut at the first of "_", "." or "@" to "de", which gives "German"; a value with
// none of these is used whole.
std::string DesktopLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string locale(value);
        // The plain "C" or "POSIX" locale names no language; the search ends here with English and
        // later variables are not read.
        if (locale == "C" || locale == "POSIX") break;
        return DeviceInfo::LanguageNameOfIso(locale.substr(0, locale.find_first_of("_.@")));
    }
    return "English";
}

std::string HostName() {
    std::array<char, 256> name{};
    // The last byte is held back and stays zero, because gethostname need not terminate a name
    // that it had to cut.
    if (gethostname(name.data(), name.size() - 1) != 0) return "";
    return name.data();
}

// If the file is absent or unreadable, getline leaves the string empty and an empty id is sent.
std::string MachineId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    return id;
}

int StoredFlag(const char* key) {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getInt(key, 0) : 0;
}

}  // namespace

DeviceInfo::Sources& DeviceInfo::sources() {
    // The defaults are installed once, at the first call. Callers get a reference, so functions
    // they assign stay in place until ResetSources.
    static Sources s = [] {
        Sources d;
        d.systemLanguage = DesktopLanguage;
        d.mcc = [] { return std::string(); };
        d.notifStatus = [] { return 0; };
        d.dpi = [] {
            float ddpi = 0, hdpi = 0, vdpi = 0;
            // SDL can give a display's DPI only while its video part is running; before that, or
            // on an error, 160 is used.
            return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) == 0 ? double(ddpi) : 160.0;
        };
        d.screenPixels = [] { return std::pair<int, int>{1080, 1920}; };
        d.isAgreed = [] { return StoredFlag("Key_Privacy") == 1; };
        d.allowPersonalData = [] { return PrivacyConsent::Instance().AllowPersonalData(); };
        return d;
    }();
    return s;
}

void DeviceInfo::ResetSources() {
    Sources& s = sources();
    s = Sources{};
    s.systemLanguage = DesktopLanguage;
    s.mcc = [] { return std::string(); };
    s.notifStatus = [] { return 0; };
    // Fixed at 160 without asking SDL, so the figure does not depend on the display.
    s.dpi = [] { return 160.0; };
    s.screenPixels = [] { return std::pair<int, int>{1080, 1920}; };
    s.isAgreed = [] { return StoredFlag("Key_Privacy") == 1; };
    s.allowPersonalData = [] { return PrivacyConsent::Instance().AllowPersonalData(); };
    // The built variants still hold figures from the replaced functions, so they have to go too.
    Reset();
}

// "Finnish" gives "fu" and "ChineseSimplified" gives "zh_Hans"; a name not in the table comes back
// unchanged.
std::string DeviceInfo::LanguageCode(std::string_view systemLanguage) {
    for (const Language& l : kLanguages)
        if (l.name == systemLanguage) return std::string(l.code);
    return std::string(systemLanguage);
}

std::string DeviceInfo::LanguageNameOfIso(std::string_view iso) {
    // The table lists Norwegian under "nb" only, so the other two codes are mapped to it: "no"
    // becomes "Norwegian", which is later sent as "nn".
    if (iso == "no" || iso == "nn") iso = "nb";
    // The first match wins, so "sr" gives "SerboCroatian". The test for an empty iso stops an
    // empty argument from matching "ChineseSimplified".
    for (const Language& l : kLanguages)
        if (!l.iso.empty() && l.iso == iso) return std::string(l.name);
    return "Unknown";
}

// Fills the full variant first and derives the other two from it, so a new field reaches all
// three. A field that identifies the player or the device must also be added to the list of
// blanked keys below.
void DeviceInfo::Build() {
    Sources& s = sources();
    const AdvertisingId& ad = AdvertisingId::Instance();
    const auto [width, height] = s.screenPixels();
    runtime::json::JsonValue full = runtime::json::JsonValue::object();
    full["tenabled"] = ad.TrackState();
    full["advertisingid"] = ad.AdvertisingIdText();
    full["lang"] = LanguageCode(s.systemLanguage());
    full["mcc"] = s.mcc();
    full["vn"] = ServerHosts::VersionName();
    full["vc"] = ServerHosts::VersionCode();
    SDL_version linked{};
    SDL_GetVersion(&linked);
    full["uversion"] = std::to_string(linked.major) + "." + std::to_string(linked.minor) + "." + std::to_string(linked.patch);
    full["pname"] = ServerHosts::PackageName();
    full["os"] = "android";
    full["osv"] = std::string(SDL_GetPlatform());
    full["model"] = "desktop";
    full["deviceName"] = HostName();
    full["gMemory"] = 0;
    full["memory"] = SDL_GetSystemRAM();
    full["bundleId"] = MachineId();
    full["userguid"] = FirstEventLog::GetUserGuid();
    full["notif"] = s.notifStatus();
    full["dpi"] = s.dpi();
    full["screen"] = std::to_string(width) + "*" + std::to_string(height);

    runtime::json::JsonValue priv = full;
    // The keys stay with empty values, so all variants have the same members.
    for (const char* key : {"advertisingid", "deviceName", "bundleId", "userguid"}) priv[key] = "";
    runtime::json::JsonValue before = priv;
    before["userguid"] = full["userguid"];
    full_ = std::move(full);
    private_ = std::move(priv);
    beforeAgreement_ = std::move(before);
}

runtime::json::JsonValue DeviceInfo::GetDeviceInfo() {
    if (!full_ || !private_ || !beforeAgreement_) Build();
    const Sources& s = sources();
    // Agreement is tested first: without it the permission for personal data is not even asked.
    // With agreement, the permission decides between full and private. Both are read anew each
    // time, so a changed choice applies to the next request without a rebuild.
    const runtime::json::JsonValue& chosen =
        !s.isAgreed() ? *beforeAgreement_ : (s.allowPersonalData() ? *full_ : *private_);
    return chosen;  // a deep copy: members added by the caller stay the caller's
}

void DeviceInfo::RefreshAdvertisingFields() {
    // Before the first build there is nothing to update; Build reads the current values itself.
    if (!full_) return;
    const AdvertisingId& ad = AdvertisingId::Instance();
    (*full_)["tenabled"] = ad.TrackState();
    (*full_)["advertisingid"] = ad.AdvertisingIdText();
}

void DeviceInfo::Reset() {
    full_.reset();
    private_.reset();
    beforeAgreement_.reset();
}

}  // namespace sudoku
