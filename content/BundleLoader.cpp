/*
 * Hands each caller an asset bundle from a process-wide cache, from a transfer already running, or
 * from a new one. BindCallBack and Load both end in StartLoad, which looks in loadedBundles, then
 * in the waiting maps, and only then asks MgrBundleTransfer. These maps are keyed by the loader
 * id, so loaders with the same id share one result. Init(info) must come first, since it sets that
 * id. The transfer's callbacks hold their own copies of what they need and reach the loader only
 * through aliveFlag_, which the destructor and Dispose clear.
 */
#include "content/BundleLoader.h"

#include <memory>

#include "runtime/bundle/AssetBundle.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

namespace sudoku {

BundlePtr BundleLoader::common;

std::map<std::string, BundlePtr>& BundleLoader::loadedBundles() {
    static std::map<std::string, BundlePtr> m;
    return m;
}
std::map<std::string, std::vector<BundleLoader::OnBundle>>& BundleLoader::loadingBundleActions() {
    static std::map<std::string, std::vector<OnBundle>> m;
    return m;
}
std::map<std::string, std::vector<BundleLoader::OnFail>>& BundleLoader::loadingBundleFaildedActions() {
    static std::map<std::string, std::vector<OnFail>> m;
    return m;
}

// Waiting callers are dropped without an answer, and the bundles are released without unload()
// being called here.
void BundleLoader::ResetAll() {
    loadedBundles().clear();
    loadingBundleActions().clear();
    loadingBundleFaildedActions().clear();
    common.reset();
}

void BundleLoader::Init() {
    const std::string path = BundleInfo::localUrl() + "common/common" + MgrBundleTransfer::abSuffix;
    MgrBundleTransfer::Instance().Load(
        path, true, [](BundlePtr bundle) { common = std::move(bundle); }, nullptr, nullptr, nullptr, true);
}

BundleLoader::~BundleLoader() {
    // A transfer still running then skips ab but answers the waiting callers as usual.
    if (aliveFlag_) *aliveFlag_ = nullptr;
}

BundleLoader& BundleLoader::Init(std::shared_ptr<BundleInfo> i) {
    info = std::move(i);
    // Number 7 gives "7local" or "7server". The text is fixed here, so a download that finishes
    // later does not change this loader's key.
    id = std::to_string(info->id) + (info->IsOnDevice() ? "local" : "server");
    return *this;
}

void BundleLoader::BindCallBack(OnBundle onLoad, OnProgress onProgress, OnFail onFail, bool needLoadAB) {
    // A null argument keeps the callback bound before.
    if (onLoad) loadAction = std::move(onLoad);
    if (onProgress) progressAction = std::move(onProgress);
    if (onFail) failedAction = std::move(onFail);
    StartLoad(needLoadAB);
}

void BundleLoader::Load(bool needLoadAB) { StartLoad(needLoadAB); }

namespace {
// Takes the waiting callbacks of an id out of both maps.
std::pair<std::vector<BundleLoader::OnBundle>, std::vector<BundleLoader::OnFail>> takeWaiting(const std::string& id) {
    // Both entries go before any callback runs, so a callback that asks for the same id can start
    // a new load instead of joining a finished one.
    std::pair<std::vector<BundleLoader::OnBundle>, std::vector<BundleLoader::OnFail>> out;
    auto& loads = BundleLoader::loadingBundleActions();
    auto& fails = BundleLoader::loadingBundleFaildedActions();
    if (auto it = loads.find(id); it != loads.end()) {
        out.first = std::move(it->second);
        loads.erase(it);
    }
    if (auto it = fails.find(id); it != fails.end()) {
        out.second = std::move(it->second);
        fails.erase(it);
    }
    return out;
}
}  // namespace

void BundleLoader::StartLoad(bool needLoadAB) {
    auto& loaded = loadedBundles();
    // A null entry, left by a load that did not need the bundle opened, counts as not loaded.
    if (auto it = loaded.find(id); it != loaded.end() && it->second) {
        if (loadAction) loadAction(it->second);
        return;
    }
    auto& loads = loadingBundleActions();
    auto& fails = loadingBundleFaildedActions();
    if (loads.count(id)) {
        // Joins the running load; the newest caller is answered first.
        if (loadAction) loads[id].insert(loads[id].begin(), loadAction);
        if (failedAction) fails[id].insert(fails[id].begin(), failedAction);
        return;
    }
    // The entry is made even without a callback, because its presence alone marks the id as
    // loading.
    loads[id] = loadAction ? std::vector<OnBundle>{loadAction} : std::vector<OnBundle>{};
    fails[id] = failedAction ? std::vector<OnFail>{failedAction} : std::vector<OnFail>{};
    url = info->ReadPath();
    const std::string savePath = info->SavePath();
    // Read before the transfer starts: MarkLoaded changes what IsOnDevice answers, and the
    // callbacks must know where the bytes came from.
    const bool onDevice = info->IsOnDevice();
    const std::string myId = id;
    if (url.empty()) {
        // A refused name (logged when the paths were built) never loads.
        auto [l, f] = takeWaiting(myId);
        for (auto& cb : f)
            if (cb) cb();
        return;
    }
    // The loader may be disposed while the transfer runs; the callbacks know whether it still is.
    auto alive = std::make_shared<BundleLoader*>(this);
    aliveFlag_ = alive;
    auto onData = [info = info, onDevice, savePath](const runtime::Bytes& bytes) {
        if (onDevice) return;  // a bundle read from the device is not written again
        if (MgrBundleTransfer::WriteFile(savePath, bytes)) info->MarkLoaded();
    };
    auto onBundle = [alive, info = info, myId, needLoadAB, onDevice, savePath, isLocal = info->isLocal](BundlePtr bundle) {
        auto [l, f] = takeWaiting(myId);
        // With needLoadAB false a null bundle is accepted and counts as success.
        if (bundle || !needLoadAB) {
            // Both ab and the cache entry are set before the callbacks, since one of them may call
            // Dispose, which looks up the entry and unloads through ab.
            if (*alive) (*alive)->ab = bundle;
            loadedBundles()[myId] = bundle;
            for (auto& cb : l)
                if (cb) cb(bundle);
        } else {
            // A downloaded copy on the device that does not open: removed, so that the next
            // request downloads it afresh. A shipped bundle stays as it is.
            if (onDevice && !isLocal) {
                runtime::logError("bundle {}: the copy {} does not open; deleted", myId, savePath);
                (void)runtime::files::remove(savePath);
                info->loaded = false;
            }
            for (auto& cb : f)
                if (cb) cb();
        }
    };
    auto onFailure = [info = info, myId, onDevice, savePath]() {
        auto [l, f] = takeWaiting(myId);
        // Downloaded bytes that do not open were written first: take them off the device again.
        if (!onDevice && runtime::files::exists(savePath)) {
            runtime::logError("bundle {}: the downloaded copy does not open; {} deleted", myId, savePath);
            (void)runtime::files::remove(savePath);
            info->loaded = false;
        }
        for (auto& cb : f)
            if (cb) cb();
    };
    MgrBundleTransfer::Instance().Load(url, onDevice, std::move(onBundle), std::move(onData), std::move(onFailure),
                                       progressAction, needLoadAB);
}

// Unloads an opened bundle or cancels the running transfer; callers still waiting are not answered
// in either case.
void BundleLoader::Dispose() {
    if (!info) {
        runtime::logError("[BundleLoader Dispose] =>> info is null");
        return;
    }
    if (info->bundleUrl.empty()) {
        runtime::logError("[BundleLoader Dispose] =>> info.bundleUrl is null");
        return;
    }
    // Matches anywhere in the name: "common/icons" stays open as well.
    if (info->bundleUrl.find("common") != std::string::npos) return;
    auto& loaded = loadedBundles();
    if (loaded.count(id)) {
        loaded.erase(id);
        takeWaiting(id);
        if (ab) ab->unload();
        ab.reset();
    } else {
        MgrBundleTransfer::Instance().Cancel(url);
        takeWaiting(id);
    }
    disposed_ = true;
    if (aliveFlag_) *aliveFlag_ = nullptr;
}

}  // namespace sudoku
