#pragma once
// Where each garden bundle is found and whether it is on the device: filled from the
// "GardenBundles" table (the shipped copy first, then any newer one from the configuration
// server). Bundle records are shared with the bundle loader, which marks a download stored.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/BundleInfo.h"
#include "net/ConfLoader.h"
#include "runtime/event/MulticastEvent.h"

namespace sudoku {

struct BundleRegistry {
    static std::string localUrl() { return BundleInfo::localUrl(); }
    static std::string loadedUrl() { return BundleInfo::loadedUrl(); }
    static inline int cBagVersion = -1000;
    static inline int cPuzzleVersion = -1000;
    static inline std::map<int, std::shared_ptr<BundleInfo>> dic;

    // The record of a bundle id, or none.
    static std::shared_ptr<BundleInfo> Get(int id);
    static void Reset();
};

class ConfGardenBundles : public ConfBase {
public:
    int GetCurVersion() override { return BundleRegistry::cPuzzleVersion; }
    bool InitConf(const std::string& data, std::function<void()> onComplete) override;
    std::string GetUrl() override { return "GardenBundles"; }

    static inline runtime::MulticastEvent<> OnInitComplete;

    // The bundle server: the table's "url" when it names one, else the setting "hosts.bundles"
    // followed by "/ABundles/"; empty when neither is there (the game is offline).
    static constexpr const char* BundleHost = "bundles";
    static constexpr const char* BundlePath = "/ABundles/";
    static std::string ServerUrl(const std::string& tableUrl);
};

}  // namespace sudoku
