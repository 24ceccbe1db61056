/*
 * Reads the garden bundle table into the shared records and settles for each bundle whether it
 * comes from the shipped copy or the server. InitConf checks the table first, then fills or
 * refreshes the records, relinks the shelves and plants to them and only then tells its listeners.
 * A table that fails a check returns false before the registry has been touched.
 */
#include "garden/BundleRegistry.h"

#include "garden/GardenConf.h"
#include "net/ServerHosts.h"
#include "runtime/app/Settings.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"

namespace sudoku {

namespace json = runtime::json;

std::shared_ptr<BundleInfo> BundleRegistry::Get(int id) {
    auto it = dic.find(id);
    return it != dic.end() ? it->second : nullptr;
}

// Listeners of OnInitComplete are dropped along with the records, so they have to be added again
// afterwards.
void BundleRegistry::Reset() {
    dic.clear();
    cBagVersion = -1000;
    cPuzzleVersion = -1000;
    ConfGardenBundles::OnInitComplete.clear();
}

// A table url that is not a web address gives an empty result; it does not fall back to the
// setting.
std::string ConfGardenBundles::ServerUrl(const std::string& tableUrl) {
    if (!tableUrl.empty()) return ServerHosts::IsWebAddress(tableUrl) ? tableUrl : std::string();
    if (runtime::Settings::active().host(BundleHost).empty()) return {};
    return ServerHosts::Url(BundleHost, BundlePath);
}

bool ConfGardenBundles::InitConf(const std::string& data, std::function<void()> onComplete) {
    if (data.empty()) return false;
    auto root = json::parseValue(data, "garden bundles");
    if (!root) {
        runtime::logError("load conf is not a json");
        return false;
    }
    if (!root->is_object()) return false;
    const json::JsonValue* list = json::member(*root, "bundles");
    if (!list || !list->is_array()) return false;
    if (list->empty()) {
        runtime::logError("ConfGardenBundles count == 0:{}", data.substr(0, 50));
        return false;
    }
    // Stored only once the list is known to hold entries, so a rejected table leaves the previous
    // version number standing.
    BundleRegistry::cPuzzleVersion = json::get<int>(*root, "cVersion", 0);
    const std::string url = ServerUrl(json::get(*root, "url", ""));
    for (const auto& r : *list) {
        BundleInfo fresh;
        fresh.id = json::get<int>(r, "id", 0);
        fresh.isLocal = json::get<int>(r, "local", 0) == 1;
        fresh.version = json::get<int>(r, "version", 0);
        fresh.bundleUrl = json::get(r, "bundleUrl", "");
        fresh.size = json::get<int>(r, "size", 0);
        fresh.serverUrl = url;
        fresh.BuildPaths();
        // Without a bundle server a garden reads the copy shipped with the game, when it has one.
        if (!fresh.isLocal && url.empty() && !fresh._localPath.empty() && runtime::files::exists(fresh._localPath)) {
            // The paths were built for a server bundle, so they are built again after the switch.
            fresh.isLocal = true;
            fresh.BuildPaths();
        }
        fresh.CheckLoaded();
        // A known id is updated in place, because others share the record and would keep a stale
        // one if it were replaced.
        if (auto kept = BundleRegistry::Get(fresh.id)) kept->UpdateFrom(fresh);
        else BundleRegistry::dic[fresh.id] = std::make_shared<BundleInfo>(fresh);
    }
    // The tables may have been read before this one: point their records at the bundles now.
    for (auto& [id, shelf] : ConfShelf::dic) shelf->LinkBundles();
    for (auto& [id, plant] : ConfPlant::dic) plant->LinkBundles();
    // Raised after the links are set, so a listener already finds shelves and plants pointing at
    // their bundles.
    OnInitComplete.raise();
    if (onComplete) onComplete();
    return true;
}

}  // namespace sudoku
