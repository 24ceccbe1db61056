/*
 * Downloads the bundles of a shelf one after another and reports progress, success or failure.
 * DownloadShelf queues the bundles and starts a pass unless one is running; DownloadNext loads the
 * bundle at the current index and is called again from its success callback until the list is
 * done. The list, index and running flag are kept per shelf, so different shelves can load side by
 * side.
 */
#include "garden/GardenDownloader.h"

#include <algorithm>

#include "common/MessageCentre.h"
#include "content/MgrABundleLoader.h"

namespace sudoku {

bool GardenDownloader::Running(int shelfId) const {
    auto it = shelfId_shelfLoadingState_dic.find(shelfId);
    return it != shelfId_shelfLoadingState_dic.end() && it->second;
}

void GardenDownloader::DownloadShelf(int shelfId, const std::vector<std::shared_ptr<BundleInfo>>& bundles,
                                     OnEach onEach, OnFailed onFailed) {
    auto& pending = id_shelfItems_dic[shelfId];
    // Null bundles and those already queued are left out, so a repeated request adds no second
    // load.
    for (const auto& b : bundles)
        if (b && std::find(pending.begin(), pending.end(), b) == pending.end()) pending.push_back(b);
    if (Running(shelfId)) return;  // the running pass takes the new bundles with its own callbacks
    // A failed pass leaves its list in place, so the next request starts at 0 and goes through the
    // earlier bundles again.
    shelfId_shelfLoadingIdx_dic[shelfId] = 0;
    shelfId_shelfLoadingState_dic[shelfId] = true;
    DownloadNext(shelfId, std::move(onEach), std::move(onFailed));
}

void GardenDownloader::DownloadNext(int shelfId, OnEach onEach, OnFailed onFailed) {
    const int position = shelfId_shelfLoadingIdx_dic[shelfId];
    auto& list = id_shelfItems_dic[shelfId];
    if (position >= static_cast<int>(list.size())) {
        const bool any = !list.empty();
        // The list is emptied and the flag dropped before the broadcast, so a handler may request
        // the same shelf again without its new bundles being wiped.
        list.clear();
        shelfId_shelfLoadingState_dic[shelfId] = false;
        // A pass that had nothing to load ends without a message.
        if (any) GardenMessageCentre::instanve().Broadcast(MessageId::OnShelfDownloadSuccess, shelfId);
        return;
    }
    // A copy of the pointer, because the list can grow and move its storage while the load runs.
    const std::shared_ptr<BundleInfo> info = list[static_cast<std::size_t>(position)];
    const float count = static_cast<float>(list.size());
    std::weak_ptr<bool> alive = alive_;
    const int bundleId = info->id;
    // The bundle is opened once it is stored: a damaged download is found (and deleted) here,
    // not when the garden first shows it.
    MgrABundleLoader::Instance().LoadBundle(
        info,
        [this, alive, shelfId, info, onEach, onFailed](BundlePtr bundle) {
            // The callback may come after the downloader is gone, so this is not touched until the
            // flag has been checked.
            if (alive.expired() || !*alive.lock()) return;
            ++shelfId_shelfLoadingIdx_dic[shelfId];
            if (onEach) onEach(info->id, bundle);
            MgrABundleLoader::Instance().DisposeBundle(info);
            DownloadNext(shelfId, onEach, onFailed);
        },
        [shelfId, bundleId, position, count](float, float p) {
            GardenMessageCentre::instanve().Broadcast(MessageId::DownloadProgress, shelfId, bundleId,
                                                      (static_cast<float>(position) + p) / count);
        },
        [this, alive, shelfId, onFailed] {
            if (alive.expired() || !*alive.lock()) return;
            // Cleared before onFailed, so that the handler can start the shelf again at once.
            shelfId_shelfLoadingState_dic[shelfId] = false;
            if (onFailed) onFailed(shelfId);
        },
        true);
}

}  // namespace sudoku
