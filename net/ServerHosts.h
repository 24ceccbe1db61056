#pragma once
// Where the game's requests go. Hosts, keys and build figures are settings (the settings file
// of the run); the request paths are fixed. An empty host means no server: requests to it fail
// at once and the game runs offline.
#include <string>
#include <string_view>

namespace sudoku::ServerHosts {

// Setting names.
inline constexpr std::string_view AnalyticsHost = "analytics";    // "/func", "/appconfig", "/register"
inline constexpr std::string_view SyncHost = "sync";              // "/sync/x"
inline constexpr std::string_view GameConfigHost = "gameConfig";  // "/adsinterval"
inline constexpr std::string_view ConfHost = "conf";              // "/newconf"
inline constexpr std::string_view ConfReportHost = "confReport";  // "/newconf/complete" (else "conf")

inline constexpr std::string_view FuncPath = "/func";
inline constexpr std::string_view SyncPath = "/sync/x";
inline constexpr std::string_view AppConfigPath = "/appconfig";
inline constexpr std::string_view AdsIntervalPath = "/adsinterval";
inline constexpr std::string_view RegisterPath = "/register";
inline constexpr std::string_view NewConfPath = "/newconf";
inline constexpr std::string_view NewConfCompletePath = "/newconf/complete";

// Whether an address from server data may be fetched: http and https only.
bool IsWebAddress(std::string_view address);

// The host setting "hosts.<name>" followed by the path; just the path when no host is set
// (the HTTP client fails such a request at once).
std::string Url(std::string_view hostName, std::string_view path);

// Build figures sent with requests.
int VersionCode();          // "build.versionCode", 36
int BuildNumber();          // "build.svn", 59372
std::string VersionName();  // "build.versionName", "1.0.36"
std::string PackageName();  // "build.packageName"

// Time-outs of every request, in milliseconds: "net.connectTimeoutMs" (15000) and
// "net.stallTimeoutMs" (30000, longest time without a byte once connected).
long long ConnectTimeoutMs();
long long StallTimeoutMs();

}  // namespace sudoku::ServerHosts
