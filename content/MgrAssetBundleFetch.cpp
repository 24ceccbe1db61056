/*
 * Runs promotion fetches as routines and answers everyone waiting on the same path or address.
 * AssetLoader::LoadAdObject picks the kept file or the server address, FetchBundle sends it to
 * FetchLocal or FetchServer, and TakeAdObject takes the "ad" prefab out and unloads the bundle.
 * The waiting maps are keyed by path or address; a key present in a load map marks a running
 * transfer, and the maps of one kind are filled and emptied together. Downloaded bytes are saved
 * before the bundle is opened, and the failure callback deletes them again.
 */
#include "content/MgrAssetBundleFetch.h"

#include "storage/PersistUtil.h"

#include "content/MgrABundleLoader.h"
#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/bundle/AssetBundle.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "runtime/web/WebClient.h"

namespace sudoku {

namespace {
double now() {
    const runtime::Engine* e = runtime::Engine::current();
    return e ? e->time().unscaledTime() : 0.0;
}
long long frameNumber() {
    const runtime::Engine* e = runtime::Engine::current();
    return e ? static_cast<long long>(e->time().frameCount()) : 0;
}
// Moves the entry out before its callbacks run, so a callback asking for the same key starts a new
// transfer. A missing key gives an empty list.
template <typename M>
auto take(M& map, const std::string& key) {
    typename M::mapped_type out{};
    if (auto it = map.find(key); it != map.end()) {
        out = std::move(it->second);
        map.erase(it);
    }
    return out;
}
}  // namespace

void MgrAssetBundleFetch::FetchLocal(const std::string& path, OnBundle onBundle, OnFail onFail) {
    if (localLoadDic.count(path)) {
        localLoadDic[path].push_back(std::move(onBundle));
        localFailDic[path].push_back(std::move(onFail));
        return;
    }
    localLoadDic[path] = {std::move(onBundle)};
    localFailDic[path] = {std::move(onFail)};
    StartRoutine(LocalRoutine(path));
}

// The path is taken by value because the routine outlives the caller's string.
runtime::Routine MgrAssetBundleFetch::LocalRoutine(std::string path) {
    // Waiting a frame keeps callbacks from running inside FetchLocal and lets callers of the same
    // frame join.
    co_await runtime::nextFrame();
    auto opened = runtime::AssetBundle::openFile(path, MgrBundleTransfer::EncryptLength);
    auto loads = take(localLoadDic, path);
    auto fails = take(localFailDic, path);
    if (!opened) {
        runtime::logError("Load Assetbundle error: {}", opened.error());
        for (auto& f : fails)
            if (f) f();
        co_return;
    }
    for (auto& l : loads)
        if (l) l(*opened);
}

void MgrAssetBundleFetch::ForgetLocal(const std::string& path) {
    localLoadDic.erase(path);
    localFailDic.erase(path);
}

void MgrAssetBundleFetch::FetchServer(const std::string& address, OnBundle onBundle, OnBytes onBytes, OnFail onFail,
                                      bool needLoadAB) {
    if (serverLoadDic.count(address)) {
        serverLoadDic[address].push_back(std::move(onBundle));
        serverByteDic[address].push_back(std::move(onBytes));
        serverFailDic[address].push_back(std::move(onFail));
        // One caller who needs the bundle opened is enough: false joined by true gives true, and
        // the download-only caller then gets the opened bundle too.
        serverNeedLoadDic[address] = serverNeedLoadDic[address] || needLoadAB;
        return;
    }
    serverLoadDic[address] = {std::move(onBundle)};
    serverByteDic[address] = {std::move(onBytes)};
    serverFailDic[address] = {std::move(onFail)};
    serverNeedLoadDic[address] = needLoadAB;
    StartRoutine(DownloadRoutine(address));
}

// A running download is not cancelled here; it goes on but finds empty lists.
void MgrAssetBundleFetch::ForgetServer(const std::string& address) {
    serverLoadDic.erase(address);
    serverByteDic.erase(address);
    serverFailDic.erase(address);
    serverNeedLoadDic.erase(address);
}

int MgrAssetBundleFetch::NextFrameSlot(long long frame) { return splitUtil.CountForFrame(frame); }

runtime::Routine MgrAssetBundleFetch::DownloadRoutine(std::string address) {
    // The third download started in one frame gets 2 and waits two frames; the first goes straight
    // on.
    const int wait = NextFrameSlot(frameNumber());
    if (wait > 0) co_await runtime::frames(wait);
    // Takes the failure list first, because ForgetServer erases it with the other three. The
    // address is free again when the callbacks run.
    auto failAll = [this, &address] {
        auto fails = take(serverFailDic, address);
        ForgetServer(address);
        for (auto& f : fails)
            if (f) f();
    };
    if (!ServerHosts::IsWebAddress(address)) {
        runtime::logError("promotion assets: refused \"{}\": only http and https addresses are downloaded", address);
        co_await runtime::nextFrame();  // callers hear of it later, as of any other failure
        failAll();
        co_return;
    }
    runtime::WebRequestOptions options = runtime::WebRequestOptions::get(address);
    runtime::WebTimeouts timeouts;
    timeouts.connect = std::chrono::milliseconds(ServerHosts::ConnectTimeoutMs());
    // 30 s plus 5 s gives 35000 ms, so the loop's own 30 s limit below is reached first.
    timeouts.stall = std::chrono::milliseconds(static_cast<long long>(StallSeconds * 1000.0) + 5000);
    options.timeouts = timeouts;
    options.maxBodyBytes = AnswerLimit::Bundle;
    runtime::WebRequestPtr request = HttpUtil::Instance().Client()->send(std::move(options));
    double deadline = now() + StallSeconds;
    std::uint64_t last = 0;
    bool failed = false;
    while (!request->isDone()) {
        if (request->progress().received != last) {
            last = request->progress().received;
            // Each new byte moves the limit: data at 12 s puts it at 42 s, so a slow but steady
            // download is not cut off.
            deadline = now() + StallSeconds;
        }
        if (now() > deadline) {
            request->cancel();
            failed = true;
            runtime::logError("promotion assets: {} sent nothing for {} s", address, static_cast<int>(StallSeconds));
            break;
        }
        co_await runtime::nextFrame();
    }
    if (failed || request->failed()) {
        if (!failed) runtime::logError("promotion assets: {} failed: {}", address, request->failed() ? request->errorMessage() : "");
        failAll();
        co_return;
    }
    const runtime::Bytes bytes = request->body();
    co_await runtime::nextFrame();
    // Savers get the bytes before the bundle is opened, so the failure callbacks can delete what
    // was written if it does not open. The callbacks run over the live list and must not add or
    // drop requests for this address.
    if (serverByteDic.count(address))
        for (auto& b : serverByteDic[address])
            if (b) b(bytes);
    co_await runtime::nextFrame();
    // Read only now, so a caller who joined during the download still counts. After ForgetServer
    // there is no entry and nothing is opened.
    const bool open = serverNeedLoadDic.count(address) && serverNeedLoadDic[address];
    if (!open) {
        auto loads = take(serverLoadDic, address);
        ForgetServer(address);
        // Null here means downloaded, not failed.
        for (auto& l : loads)
            if (l) l(nullptr);
        co_return;
    }
    auto opened = runtime::AssetBundle::openBytes(bytes, address);
    if (!opened) {
        runtime::logError("Load Assetbundle error: {}", opened.error());
        failAll();
        co_return;
    }
    auto loads = take(serverLoadDic, address);
    ForgetServer(address);
    for (auto& l : loads)
        if (l) l(*opened);
}

void MgrAssetBundleFetch::WaitForNetwork(std::function<void()> action) { StartRoutine(WaitRoutine(std::move(action))); }

runtime::Routine MgrAssetBundleFetch::WaitRoutine(std::function<void()> action) {
    // After ten frames the network is checked once a frame, with no time limit.
    co_await runtime::frames(10);
    while (HttpUtil::Instance().Client()->reachability() == runtime::Reachability::None) co_await runtime::nextFrame();
    if (action) action();
}

// ---- Promotion assets ----

PromotionAsset PromotionAsset::FromConfig(int type, int placement, const std::string& url) {
    PromotionAsset a;
    a.type = type;
    a.placement = placement;
    // For example "promo/a-b/ad-1" becomes "promo/ab/ad1" with the name "ad1". An address ending
    // in "/" has an empty name and so no save path.
    for (char c : url)
        if (c != '-') a.serverUrl += c;
    const auto slash = a.serverUrl.rfind('/');
    a.name = slash == std::string::npos ? a.serverUrl : a.serverUrl.substr(slash + 1);
    a.loadedUrl = a.name.empty() ? std::string() : SavePathFor(a.name);
    return a;
}

bool PromotionAsset::IsCached() const { return !loadedUrl.empty() && runtime::files::exists(loadedUrl); }

std::optional<PromotionAsset> PromotionApp::GetAsset(PromotionAssetType placement) const {
    auto it = assets.find(placement);
    if (it == assets.end() || it->second.empty()) return std::nullopt;
    const std::vector<int> even(it->second.size(), 1);
    return it->second[static_cast<std::size_t>(PersistUtil::WeightedIndex(even))];
}

std::string PromotionAsset::SavePathFor(const std::string& fileName) {
    const std::filesystem::path base = runtime::DataPaths::current().persistentFolder() / "PromotionAssets";
    // A name such as "../x" gives no path; the empty result makes IsCached false and FetchBundle
    // skip the save.
    if (auto p = runtime::files::safeJoin(base, fileName)) return p->string();
    runtime::logError("promotion assets: the name \"{}\" would leave {}; refused", runtime::log::outside(fileName), base.string());
    return {};
}

void AssetLoader::Init(PromotionApp info, PromotionAsset asset) {
    info_ = std::move(info);
    asset_ = std::move(asset);
}

void AssetLoader::LoadAdObject(OnLoaded onLoaded, OnFail onFail) {
    // A second request while one runs fails at once and leaves the first alone.
    if (loading_) {
        if (onFail) onFail();
        return;
    }
    loading_ = true;
    // Kept from before the fetch, because a download writes the file and IsCached can then say
    // true in the failure callback.
    const bool onDevice = asset_.IsCached();
    const std::string address = asset_.GetLoadUrl();
    // The component may be gone before the answer; the handle then gives null.
    runtime::Handle<AssetLoader> self(this);
    FetchBundle(
        address, asset_.loadedUrl, onDevice,
        [self, onLoaded](std::shared_ptr<runtime::BundlePrefab> prefab) {
            AssetLoader* me = self.get();
            if (!me) return;
            runtime::GameObject* copy = MgrABundleLoader::Instantiate(prefab, nullptr);
            // Attached before onLoaded, so the receiver gets the copy with its behaviour. The copy
            // is null if none could be made.
            if (copy && attachBehaviour) attachBehaviour(copy, me->info_, me->asset_);
            me->assetCtrl_ = copy ? copy->handle() : runtime::Handle<runtime::GameObject>();
            if (onLoaded) onLoaded(copy);
            me->destroy();
        },
        [self, onFail, onDevice, path = asset_.loadedUrl] {
            // A kept copy that does not open is removed, so the next request downloads it.
            if (onDevice && runtime::files::exists(path)) {
                runtime::logError("promotion assets: the copy {} does not open; deleted", path);
                (void)runtime::files::remove(path);
            }
            if (onFail) onFail();
            // Looked up after onFail, which may have destroyed the loader.
            if (AssetLoader* me = self.get()) me->Abandon();
        });
}

void AssetLoader::FetchBundle(const std::string& address, const std::string& savePath, bool onDevice,
                              std::function<void(std::shared_ptr<runtime::BundlePrefab>)> onObject, OnFail onFail) {
    MgrAssetBundleFetch& fetch = MgrAssetBundleFetch::Instance();
    // onFail covers both a failed fetch and an opened bundle without the object.
    auto take = [onObject, onFail](BundlePtr bundle) { TakeAdObject(bundle, onObject, onFail); };
    if (onDevice) {
        fetch.FetchLocal(address, take, onFail);
        return;
    }
    fetch.FetchServer(
        address, take,
        [savePath](const runtime::Bytes& bytes) {
            if (!savePath.empty()) MgrBundleTransfer::WriteFile(savePath, bytes);
        },
        [onFail, savePath] {
            // Bytes that did not open were written first: take them off the device again.
            if (!savePath.empty() && runtime::files::exists(savePath)) (void)runtime::files::remove(savePath);
            if (onFail) onFail();
        },
        true);
}

void AssetLoader::TakeAdObject(const BundlePtr& bundle,
                               std::function<void(std::shared_ptr<runtime::BundlePrefab>)> onObject, OnFail onFail) {
    if (!bundle) {
        if (onFail) onFail();
        return;
    }
    std::shared_ptr<runtime::BundlePrefab> prefab = bundle->hasObject("ad") ? bundle->prefab("ad") : nullptr;
    // Unloaded once the prefab is held, and on the missing-object path as well; only the prefab is
    // passed on.
    bundle->unload();
    if (prefab) {
        if (onObject) onObject(std::move(prefab));
    } else {
        runtime::logError("promotion assets: bundle {} has no object \"ad\"", bundle->where());
        if (onFail) onFail();
    }
}

void AssetLoader::Abandon() {
    loading_ = false;
    destroy();
}

}  // namespace sudoku
