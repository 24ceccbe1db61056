/*
 * Keeps the cross-promotion configuration current and loads its creatives. LoadConfig reads the
 * cached or shipped text into ConfPromotion and should come first, because the version and md5 it
 * leaves are what a download is compared with. RequestConfig then asks the server for a link,
 * UpdateConfig reads the version out of that link, and ConfRoutine fetches the text if it is
 * newer. The Get methods pick an app, load one of its creatives through LoadCreative and pass the
 * behaviour found on it to the caller.
 */
#include "ads/PromotionAssetDownloadMgr.h"

#include <algorithm>
#include <memory>

#include "ads/BehavInAppPromotion.h"
#include "ads/ConfPromotion.h"
#include "ads/InAppPromotionMgr.h"
#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/app/Settings.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/crypto/Digest.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "shell/DeviceInfo.h"
#include "shell/PromotionConfigPaths.h"
#include "storage/PersistUtil.h"
#include "ui/animation/PrefsStore.h"

namespace sudoku {

namespace {
long long frameNumber() {
    const runtime::Engine* e = runtime::Engine::current();
    return e ? static_cast<long long>(e->time().frameCount()) : 0;
}
// Failure is returned as the marker text faildLoadSign, so callers have to compare with it before
// trusting what they got.
std::string readOrFailed(const std::string& path) {
    auto text = runtime::files::readText(path);
    return text ? *text : std::string(PromotionAssetDownloadMgr::faildLoadSign);
}
}  // namespace

void PromotionAssetDownloadMgr::awake() { instance_ = this; }

void PromotionAssetDownloadMgr::onDestroy() {
    // A newer instance may already have registered itself in awake; its pointer must not be
    // cleared by the old one going away.
    if (instance_ == this) instance_ = nullptr;
}

std::string PromotionAssetDownloadMgr::SVNKey() { return SVNKeyPrefix + std::to_string(ServerHosts::BuildNumber()); }

std::string PromotionAssetDownloadMgr::RecUrl() { return ServerHosts::Url("rec", RecPath); }

std::string PromotionAssetDownloadMgr::GetMd5Hash(const std::string& text) {
    // Empty text gives an empty hash instead of the digest of nothing.
    if (text.empty()) return {};
    return runtime::crypto::md5Hex(std::string_view(text));
}

void PromotionAssetDownloadMgr::LoadBuiltIn() {
    const std::string text = readOrFailed(PromotionConfigPaths::CONFIG_LINK_LOCAL());
    if (text == faildLoadSign) runtime::logError("PromotionConf: the shipped configuration cannot be read");
    ConfPromotion::LoadPromotionConf(text);
    // The hash is taken from the very text that was loaded, so UpdateConfig can recognise a
    // download with the same content.
    md5 = GetMd5Hash(text);
}

// Decides between the cached file and the shipped one, all within this call. The first start of a
// build removes the cache, since a file kept by the previous build would otherwise hide the
// configuration shipped with the new one.
void PromotionAssetDownloadMgr::LoadConfig(Done done) {
    const std::string key = SVNKey();
    // The key has to be tested before it is set below, or no start would ever count as the first.
    isNewPacakgeFirstLogin = !PrefsStore::HasKey(key);
    if (isNewPacakgeFirstLogin) PrefsStore::SetInt(key, 1);
    const std::string cached = PromotionConfigPaths::CONFIG_LINK_PERSIST();
    // A new build starts from its own shipped copy.
    if (isNewPacakgeFirstLogin && runtime::files::exists(cached)) (void)runtime::files::remove(cached);
    if (!runtime::files::exists(cached)) {
        LoadBuiltIn();
    } else {
        const std::string text = readOrFailed(cached);
        if (text == faildLoadSign || !ConfPromotion::LoadPromotionConf(text)) {
            runtime::logError("PromotionConf: the cached configuration is unreadable; the shipped one is used");
            (void)runtime::files::remove(cached);
            // The bad file is deleted as well as bypassed: UpdateConfig writes only where no
            // cached file exists, so leaving it would keep the next download from being stored.
            LoadBuiltIn();
        } else {
            md5 = GetMd5Hash(text);
        }
    }
    if (done) done();
}

// Either calls done itself or hands it on to UpdateConfig, so the caller can go on when there is
// no host, no usable answer or no connection.
void PromotionAssetDownloadMgr::RequestConfig(Done done) {
    if (runtime::Settings::active().host("rec").empty()) {
        // Offline: the configuration in use stays.
        runtime::logInfo("RequestConfig: no recommendation host set");
        if (done) done();
        return;
    }
    runtime::json::JsonValue body = DeviceInfo::GetDeviceInfo();
    if (!body.is_object()) body = runtime::json::JsonValue::object();
    body["t"] = "0";
    // The answer may come after this component is destroyed; the handle then gives null and only
    // done is called.
    runtime::Handle<PromotionAssetDownloadMgr> self(this);
    HttpUtil::Instance().postData(
        {RecUrl()}, runtime::json::dumpValue(body),
        [self, done](const HttpResult& r) {
            PromotionAssetDownloadMgr* me = self.get();
            // A good answer is a link, so text without "http" in it is treated as a failure even
            // though the request succeeded.
            if (me && r.str.find("http") != std::string::npos) {
                me->UpdateConfig(r.str, done);
                return;
            }
            runtime::logError("RequestConfig Fail hcpstr:{}", runtime::log::outside(r.str));
            if (done) done();
        },
        [done](const HttpResult&) {
            runtime::logError("RequestConfig Fail");
            if (done) done();
        },
        AnswerLimit::ConfigTable);
}

void PromotionAssetDownloadMgr::UpdateConfig(const std::string& link, Done done) {
    if (link.empty() || link.find("http") == std::string::npos) {
        if (done) done();
        return;
    }
    // The test above finds "http" anywhere in the text; this one demands that the link really is a
    // web address before anything is requested from it.
    if (!ServerHosts::IsWebAddress(link)) {
        runtime::logError("Error in PromotionAssetDownloadMgr UpdateConfig: \"{}\" is not an http or https address", link);
        if (done) done();
        return;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The version is read from the link itself, counted from the end. A link ending in
    // conf_7_12_x.json gives 12 as the version and 7 as the number before it. With cVersion at 11
    // it is downloaded, with 12 it is not. The 7 only has to be a number.
    for (std::size_t at; (at = link.find('_', start)) != std::string::npos; start = at + 1) parts.push_back(link.substr(start, at - start));
    parts.push_back(link.substr(start));
    if (parts.size() < 3) {
        if (done) done();
        runtime::logError("Error in PromotionAssetDownloadMgr UpdateConfig link:{}", link);
        return;
    }
    auto integer = [](const std::string& s, int& out) {
        // Nine digits at most keep the value below the limit of a 32-bit int (999999999 against
        // 2147483647), and with digits only std::stoi cannot throw.
        if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        out = std::stoi(s);
        return true;
    };
    int serverVersion = 0, third = 0;
    if (!integer(parts[parts.size() - 2], serverVersion) || !integer(parts[parts.size() - 3], third) ||
        serverVersion <= ConfPromotion::cVersion) {
        if (done) done();
        return;
    }
    runtime::Handle<PromotionAssetDownloadMgr> self(this);
    RequestConfByLink(
        link,
        [self, done](const std::string& text) {
            PromotionAssetDownloadMgr* me = self.get();
            const std::string hash = GetMd5Hash(text);
            // The same text as in use: nothing to read or keep.
            if (me && !text.empty() && hash != me->md5 && ConfPromotion::LoadPromotionConf(text)) {
                // The hash changes only after the new configuration was accepted; a rejected text
                // leaves the old pair of configuration and hash together.
                me->md5 = hash;
                const std::string cached = PromotionConfigPaths::CONFIG_LINK_PERSIST();
                if (!runtime::files::exists(cached) && PersistUtil::CreatePersistentPath(cached)) {
                    if (auto written = runtime::files::writeText(cached, text); !written)
                        runtime::logError("PromotionConf: cannot keep the configuration at {}", cached);
                }
            }
            if (done) done();
        },
        nullptr);
}

void PromotionAssetDownloadMgr::RequestConfByLink(const std::string& link, std::function<void(const std::string&)> onText,
                                                  Done onFail) {
    startRoutine(ConfRoutine(link, std::move(onText), std::move(onFail)));
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references would dangle after the first wait.
runtime::Routine PromotionAssetDownloadMgr::ConfRoutine(std::string link, std::function<void(const std::string&)> onText,
                                                        Done onFail) {
    // The splitter says how many frames to hold this request back, so that requests made together
    // need not all start in one frame.
    const int wait = splitUtil.CountForFrame(frameNumber());
    if (wait > 0) co_await runtime::frames(wait);
    ++confRequests;
    // Result and flag are shared with the callbacks, so they stay valid for whichever side lasts
    // longer.
    auto result = std::make_shared<std::optional<HttpResult>>();
    auto failed = std::make_shared<bool>(false);
    HttpRequestParam p;
    p.url = link;
    p.maxAnswerBytes = AnswerLimit::ConfigTable;
    p.successCallBack = [result](const HttpResult& r) { *result = r; };
    p.failedCallBack = [result, failed](const HttpResult& r) {
        *result = r;
        *failed = true;
    };
    runtime::RoutineHandle get = startRoutine(HttpUtil::Instance().getAsync(std::move(p)));
    co_await get;
    // An empty answer counts as a failure too, even when the request itself succeeded.
    if (!*failed && *result && !(*result)->str.empty()) {
        if (onText) onText((*result)->str);
        co_return;
    }
    runtime::logError("PromotionConf: downloading {} failed; tried again once the network is there", link);
    // Tried again for as long as it takes; the failure action is kept for the record only.
    runtime::Handle<PromotionAssetDownloadMgr> self(this);
    // The new attempt goes through RequestConfByLink with the same arguments, and there is no
    // limit on the number of attempts. The done given to UpdateConfig therefore waits until a text
    // has arrived.
    MgrAssetBundleFetch::WaitForNetwork([self, link, onText, onFail] {
        if (PromotionAssetDownloadMgr* me = self.get()) me->RequestConfByLink(link, onText, onFail);
    });
}

// Loads one creative through a temporary child object that carries the AssetLoader and is
// destroyed on success and on failure alike. The behaviour passed on is the one found on the
// loaded copy and can be null, so onLoaded has to allow for that.
void PromotionAssetDownloadMgr::LoadCreative(const PromotionApp& app, const PromotionAsset& asset,
                                             std::function<void(BehavInAppPromotion*)> onLoaded, std::function<void()> onFail) {
    runtime::GameObject* host = gameObject()->createChild("AssetLoader");
    auto* loader = host->addComponent<AssetLoader>();
    loader->Init(app, asset);
    // The callbacks keep a handle, as the child may already be gone together with its parent when
    // the load ends.
    runtime::Handle<runtime::GameObject> hostHandle = host->handle();
    loader->LoadAdObject(
        [onLoaded, hostHandle](runtime::GameObject* copy) {
            BehavInAppPromotion* behav = copy ? copy->getComponent<BehavInAppPromotion>() : nullptr;
            if (runtime::GameObject* h = hostHandle.get()) h->destroy();
            if (onLoaded) onLoaded(behav);
        },
        [onFail, hostHandle] {
            if (runtime::GameObject* h = hostHandle.get()) h->destroy();
            if (onFail) onFail();
        });
}

void PromotionAssetDownloadMgr::GetBannerAsync(std::function<void(BehavInAppPromotion*)> action) {
    const PromotionApp* app = InAppPromotionMgr::CurPromotionApp();
    // One banner load runs at a time; a request made meanwhile is answered with null at once and
    // does not join the running one.
    if (bannerLoading || !app) {
        if (action) action(nullptr);
        return;
    }
    const auto asset = app->GetAsset(PromotionAssetType::Banner);
    if (!asset) return;
    // The flag is set before the load starts, so even an answer within the call would find it set
    // and clear it.
    bannerLoading = true;
    runtime::Handle<PromotionAssetDownloadMgr> self(this);
    LoadCreative(
        *app, *asset,
        [self, action](BehavInAppPromotion* behav) {
            if (PromotionAssetDownloadMgr* me = self.get()) me->bannerLoading = false;
            if (action) action(behav);
        },
        [self] {
            if (PromotionAssetDownloadMgr* me = self.get()) me->bannerLoading = false;
        });
}

void PromotionAssetDownloadMgr::GetIconAsync(std::function<void(BehavInAppPromotion*)> action) {
    const PromotionApp* app = InAppPromotionMgr::CurPromotionApp();
    if (!app) {
        if (action) action(nullptr);
        return;
    }
    const auto asset = app->GetAsset(PromotionAssetType::Icon);
    if (!asset) return;
    // Icons have no loading flag, so several requests may run side by side, each with its own
    // loader.
    LoadCreative(*app, *asset, std::move(action), nullptr);
}

void PromotionAssetDownloadMgr::GetInterstitialAsync(std::function<void(BehavInAppPromotionInterstitial*)> action) {
    const PromotionApp* app = InAppPromotionMgr::CurPromotionApp();
    if (iadLoading || !app) {
        if (action) action(nullptr);
        return;
    }
    const auto asset = app->GetAsset(PromotionAssetType::Interstitial);
    if (!asset) return;
    iadLoading = true;
    runtime::Handle<PromotionAssetDownloadMgr> self(this);
    LoadCreative(
        *app, *asset,
        [self, action](BehavInAppPromotion* behav) {
            if (PromotionAssetDownloadMgr* me = self.get()) me->iadLoading = false;
            // The cast gives null when the creative carries the plain behaviour, so the action has
            // to check what it receives.
            if (action) action(dynamic_cast<BehavInAppPromotionInterstitial*>(behav));
        },
        [self] {
            if (PromotionAssetDownloadMgr* me = self.get()) me->iadLoading = false;
        });
}

// Draws up to count different apps by weight and delivers their sprites together in one call. The
// list is in order of arrival, not in the order drawn.
void PromotionAssetDownloadMgr::GetSpriteAsync(int count, std::function<void(std::vector<BehavInAppPromotion*>)> action) {
    const std::vector<PromotionApp>& apps = ConfPromotion::apps;
    count = std::min(count, static_cast<int>(apps.size()));
    std::vector<int> weights;
    for (const PromotionApp& a : apps) weights.push_back(a.rate);
    // Shared by the callbacks of all loads in this request; it lives until the last of them is
    // released.
    struct Gather {
        int started = 0;
        std::vector<BehavInAppPromotion*> loaded;
        bool failed = false;
    };
    auto gather = std::make_shared<Gather>();
    std::vector<std::pair<PromotionApp, PromotionAsset>> loads;
    for (int i = 0; i < count; ++i) {
        const int pick = PersistUtil::WeightedIndex(weights);
        if (pick < 0) break;
        // A drawn app gets weight 0 so it is not drawn again: with weights 5, 3, 2 and a pick of
        // index 1, the next draw uses 5, 0, 2. A negative pick ends the drawing early.
        weights[static_cast<std::size_t>(pick)] = 0;
        const PromotionApp& app = apps[static_cast<std::size_t>(pick)];
        if (auto asset = app.GetAsset(PromotionAssetType::Sprite)) {
            // Only apps that have a sprite count. If three are drawn and one has none, two loads
            // are started and the action waits for two.
            ++gather->started;
            loads.emplace_back(app, *asset);
        }
    }
    // Loading begins only after the drawing is finished, when started has its final value. If
    // loads began inside the first loop, one that answered at once would find 1 of 1 and deliver
    // an incomplete list.
    for (const auto& [app, asset] : loads) {
        LoadCreative(
            app, asset,
            [gather, action](BehavInAppPromotion* behav) {
                // After one failed load the set cannot be completed, so sprites arriving later are
                // not collected.
                if (gather->failed) return;
                gather->loaded.push_back(behav);
                if (static_cast<int>(gather->loaded.size()) == gather->started && action) action(gather->loaded);
            },
            [gather] { gather->failed = true; });
    }
}

}  // namespace sudoku
