/*
 * Builds request addresses and reads build figures and time-outs from the active settings at each
 * call, keeping no copy. The web address check reads no setting and looks only at the scheme.
 */
#include "net/ServerHosts.h"

#include <cctype>

#include "runtime/app/Settings.h"

namespace sudoku::ServerHosts {

std::string Url(std::string_view hostName, std::string_view path) {
    std::string host = runtime::Settings::active().host(hostName);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + std::string(path);
}

int VersionCode() { return static_cast<int>(runtime::Settings::active().integer("build.versionCode", 36)); }
int BuildNumber() { return static_cast<int>(runtime::Settings::active().integer("build.svn", 59372)); }
std::string VersionName() { return runtime::Settings::active().text("build.versionName", "1.0.36"); }
std::string PackageName() { return runtime::Settings::active().text("build.packageName", "com.sudoku.game"); }

long long ConnectTimeoutMs() { return runtime::Settings::active().integer("net.connectTimeoutMs", 15000); }
long long StallTimeoutMs() { return runtime::Settings::active().integer("net.stallTimeoutMs", 30000); }

}  // namespace sudoku::ServerHosts

namespace sudoku::ServerHosts {

bool IsWebAddress(std::string_view address) {
    auto starts = [&](std::string_view scheme) {
        if (address.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

}  // namespace sudoku::ServerHosts
