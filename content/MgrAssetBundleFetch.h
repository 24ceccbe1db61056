#pragma once
// Fetches promotion bundles, apart from the garden's bundle layer: from a device file or a
// server address, one transfer per path or address however many ask, transfers started in one
// frame spread over the following frames, a download failing after 30 s without a new byte.
// Only http and https addresses are downloaded.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/MgrBundleTransfer.h"
#include "play/common/SingletonHolder.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/routine/Routine.h"
#include "runtime/web/WebTypes.h"

namespace runtime {
class BundlePrefab;
class GameObject;
}  // namespace runtime

namespace sudoku {

class MgrAssetBundleFetch : public SingletonHolder<MgrAssetBundleFetch> {
public:
    static constexpr const char* TypeName = "MgrAssetBundleFetch";
    static constexpr double StallSeconds = 30.0;
    using OnBundle = std::function<void(BundlePtr)>;
    using OnBytes = std::function<void(const runtime::Bytes&)>;
    using OnFail = std::function<void()>;

    void FetchLocal(const std::string& path, OnBundle onBundle, OnFail onFail);
    void FetchServer(const std::string& address, OnBundle onBundle, OnBytes onBytes, OnFail onFail, bool needLoadAB);
    void ForgetLocal(const std::string& path);
    void ForgetServer(const std::string& address);
    int NextFrameSlot(long long frame);
    // Runs the action once the device reports a network, never earlier than 10 frames on.
    static void WaitForNetwork(std::function<void()> action);

    bool InFlight(const std::string& pathOrAddress) const {
        return localLoadDic.count(pathOrAddress) || serverLoadDic.count(pathOrAddress);
    }

private:
    friend class SingletonHolder<MgrAssetBundleFetch>;
    MgrAssetBundleFetch() = default;

    runtime::Routine LocalRoutine(std::string path);
    runtime::Routine DownloadRoutine(std::string address);
    static runtime::Routine WaitRoutine(std::function<void()> action);

    std::map<std::string, std::vector<OnBundle>> localLoadDic;
    std::map<std::string, std::vector<OnFail>> localFailDic;
    std::map<std::string, std::vector<OnBundle>> serverLoadDic;
    std::map<std::string, std::vector<OnBytes>> serverByteDic;
    std::map<std::string, std::vector<OnFail>> serverFailDic;
    std::map<std::string, bool> serverNeedLoadDic;
    std::map<long long, int> frameRequestCountDic;
};

// One promotion asset: its server address and the file that keeps the downloaded copy.
struct PromotionAsset {
    std::string url;
    std::string loadedUrl;
    // persistent folder + "/PromotionAssets/" + name, or empty (logged) for a name that would
    // leave that folder.
    static std::string SavePathFor(const std::string& fileName);
};

struct PromotionAppInfo {
    std::string appId;
    std::string name;
};

// Loads the object named "ad" from one promotion asset's bundle and hands over a copy of it.
class AssetLoader : public runtime::Component {
public:
    using OnLoaded = std::function<void(runtime::GameObject*)>;
    using OnFail = std::function<void()>;

    // The promotion behaviour a copy gets (the promotion area's), given the copy.
    static inline std::function<void(runtime::GameObject*, const PromotionAppInfo&, const PromotionAsset&)> attachBehaviour;

    void Init(PromotionAppInfo info, PromotionAsset asset);
    void LoadAdObject(OnLoaded onLoaded, OnFail onFail);
    void FetchBundle(const std::string& address, const std::string& savePath, bool onDevice,
                     std::function<void(std::shared_ptr<runtime::BundlePrefab>)> onObject, OnFail onFail);
    static void TakeAdObject(const BundlePtr& bundle, std::function<void(std::shared_ptr<runtime::BundlePrefab>)> onObject,
                             OnFail onFail);
    void Abandon();

    bool loading() const { return loading_; }
    runtime::GameObject* assetCtrl() const { return assetCtrl_.get(); }

private:
    bool loading_ = false;
    PromotionAppInfo info_;
    PromotionAsset asset_;
    runtime::Handle<runtime::GameObject> assetCtrl_;
};

}  // namespace sudoku
