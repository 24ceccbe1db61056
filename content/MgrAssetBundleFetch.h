#pragma once
// Fetches promotion bundles, apart from the garden's bundle layer: from a device file or a
// server address, one transfer per path or address however many ask, transfers started in one
// frame spread over the following frames, a download failing after 30 s without a new byte.
// Only http and https addresses are downloaded.
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "content/FrameRequestLimiter.h"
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
    FrameRequestLimiter splitUtil;
};

// The placements a promotion creative is made for.
enum class PromotionAssetType : int { Icon = 0, Banner = 1, Interstitial = 2, Sprite = 3 };

// One promotion creative: its bundle's server address and the file that keeps the downloaded
// copy.
struct PromotionAsset {
    int type = 0;
    int placement = 0;  // a PromotionAssetType
    std::string serverUrl;
    std::string loadedUrl;  // empty (logged) for a name that would leave the assets folder
    std::string name;       // the last "/" part of serverUrl

    // From the configuration's address (every "-" removed) and kinds.
    static PromotionAsset FromConfig(int type, int placement, const std::string& url);
    // persistent folder + "/PromotionAssets/" + name, or empty (logged) for a name that would
    // leave that folder.
    static std::string SavePathFor(const std::string& fileName);
    bool IsCached() const;
    std::string GetLoadUrl() const { return IsCached() ? loadedUrl : serverUrl; }
};

// One promoted app of the configuration.
struct PromotionApp {
    std::string packageName;
    int rate = 0;
    std::string url;  // what its install button opens
    std::map<PromotionAssetType, std::vector<PromotionAsset>> assets;

    // A uniformly random creative of that placement, or none.
    std::optional<PromotionAsset> GetAsset(PromotionAssetType placement) const;
};

// Loads the object named "ad" from one promotion asset's bundle and hands over a copy of it.
class AssetLoader : public runtime::Component {
public:
    using OnLoaded = std::function<void(runtime::GameObject*)>;
    using OnFail = std::function<void()>;

    // The promotion behaviour a copy gets (the promotion area's), given the copy.
    static inline std::function<void(runtime::GameObject*, const PromotionApp&, const PromotionAsset&)> attachBehaviour;

    void Init(PromotionApp info, PromotionAsset asset);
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
    PromotionApp info_;
    PromotionAsset asset_;
    runtime::Handle<runtime::GameObject> assetCtrl_;
};

}  // namespace sudoku
