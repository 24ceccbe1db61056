#pragma once
// Fetches a shelf's missing bundles one after another and reports progress over the whole list
// on the garden message centre ("DownloadProgress", then "OnShelfDownloadSuccess" or the
// failure callback). One run per shelf at a time; runs of different shelves may overlap.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "content/BundleInfo.h"
#include "runtime/bundle/AssetBundle.h"

namespace sudoku {

class GardenDownloader {
public:
    using OnEach = std::function<void(int bundleId, std::shared_ptr<runtime::AssetBundle>)>;
    using OnFailed = std::function<void(int shelfId)>;

    void DownloadShelf(int shelfId, const std::vector<std::shared_ptr<BundleInfo>>& bundles, OnEach onEach,
                       OnFailed onFailed);
    bool Running(int shelfId) const;

    std::map<int, std::vector<std::shared_ptr<BundleInfo>>> id_shelfItems_dic;
    std::map<int, int> shelfId_shelfLoadingIdx_dic;
    std::map<int, bool> shelfId_shelfLoadingState_dic;

    ~GardenDownloader() { *alive_ = false; }

private:
    void DownloadNext(int shelfId, OnEach onEach, OnFailed onFailed);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sudoku
