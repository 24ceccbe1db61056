#pragma once
// The cross-promotion configuration: which of the maker's apps are promoted, with what weight
// and with which creatives. The file's field names are the stored format.
#include <string>
#include <vector>

#include "content/MgrAssetBundleFetch.h"
#include "runtime/json/Record.h"

namespace sudoku {

struct ConfPromotionAssetData {
    int type = 0;
    std::string url;
    int placement = 0;
    RUNTIME_RECORD(ConfPromotionAssetData, type, url, placement)
};

struct ConfPromotionAppData {
    std::string packageName;
    int rate = 0;
    std::string url;
    std::vector<ConfPromotionAssetData> Asset;
    RUNTIME_RECORD(ConfPromotionAppData, packageName, rate, url, Asset)
};

struct ConfPromotionAppsData {
    int version = 0;
    int cVersion = 0;
    std::string refer;
    std::vector<ConfPromotionAppData> apps;
    RUNTIME_RECORD(ConfPromotionAppsData, version, cVersion, refer, apps)
};

struct ConfPromotion {
    static inline ConfPromotionAppsData Conf;
    // By rate, lowest first.
    static inline std::vector<PromotionApp> apps;
    static inline int version = 0;
    static inline int cVersion = 0;

    // False for an empty or unreadable text (logged). Creatives whose address is not http or
    // https, or whose file name would leave the assets folder, are left out (logged).
    static bool LoadPromotionConf(const std::string& text);
    static void Reset();
};

}  // namespace sudoku
