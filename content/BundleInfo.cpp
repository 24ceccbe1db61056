/*
 * Works out where a bundle is read from and saved to, and tracks whether a saved copy exists.
 * Paths are built on first use and then kept, so a change to the version or bundle name needs
 * BuildPaths again. Reading prefers the local folder, then the saved copy, then the server.
 */
#include "content/BundleInfo.h"

#include "net/MgrBundleTransfer.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

namespace sudoku {

namespace {
std::string withSlash(std::string folder) {
    // An empty folder becomes "/", and "data" becomes "data/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}
// base + name, or empty (logged) when the name would leave base.
std::string joined(const std::string& base, const std::string& name, int id) {
    if (auto p = runtime::files::safeJoin(base, name)) return p->string();
    runtime::logError("bundle {}: the name \"{}\" would leave {}; refused", id, runtime::log::outside(name), base);
    return {};
}
}  // namespace

std::string BundleInfo::localUrl() {
    if (!localUrlOverride.empty()) return withSlash(localUrlOverride);
    return withSlash(runtime::DataPaths::current().dataFolder().string()) + "ABundles/local/";
}

std::string BundleInfo::loadedUrl() {
    if (!loadedUrlOverride.empty()) return withSlash(loadedUrlOverride);
    return withSlash(runtime::DataPaths::current().persistentFolder().string()) + "ABundles/";
}

void BundleInfo::BuildPaths() {
    built_ = true;
    const std::string file = bundleUrl + MgrBundleTransfer::abSuffix;
    _localPath = joined(localUrl(), file, id);
    // The version is a folder of its own, so version 3 saves under "3/" and never overwrites
    // version 2.
    _savePath = joined(loadedUrl(), std::to_string(version) + "/" + file, id);
    // The server address gets the same check: a name that climbs out locally climbs out there.
    _serverPath = _localPath.empty() ? std::string() : serverUrl + file;
}

std::string BundleInfo::ReadPath() {
    if (!built_) BuildPaths();
    if (isLocal) return _localPath;
    if (loaded) return _savePath;
    return _serverPath;
}

std::string BundleInfo::SavePath() {
    if (!built_) BuildPaths();
    return _savePath;
}

void BundleInfo::CheckLoaded() {
    const std::string path = SavePath();
    loaded = !path.empty() && runtime::files::exists(path);
}

void BundleInfo::UpdateFrom(const BundleInfo& other) {
    // An equal or older version changes nothing, not even the size.
    if (other.version <= version) return;
    version = other.version;
    size = other.size;
    isLocal = other.isLocal;
    bundleUrl = other.bundleUrl;
    // Paths must be rebuilt before the check, which would otherwise look for the old version's
    // file.
    BuildPaths();
    CheckLoaded();
}

void BundleInfo::DropSavedCopy() {
    const std::string path = SavePath();
    if (!path.empty()) {
        if (auto removed = runtime::files::remove(path); !removed)
            runtime::logError("bundle {}: cannot delete the broken copy {}: {}", id, path, removed.error());
    }
    // Cleared even when deletion fails, so ReadPath turns to the server unless the bundle is
    // local.
    loaded = false;
}

}  // namespace sudoku
