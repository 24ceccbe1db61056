/*
 * Simulates ad loading, showing and bidding with timers and template panels. One State object
 * holds the flags for all formats; a load sets a loading flag and starts a timer, whose callback
 * records the result and posts an event to the game through the main-thread queue. Init must have
 * taken effect before rewarded videos load, and these then reload by themselves, while
 * interstitials are loaded on request. Banners refresh in a timer loop tied to a generation
 * number, which makes callbacks of a destroyed banner drop out.
 */
#include "platform/sdk/AdMediationSdk.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkTimers.h"
#include "platform/sdk/SdkLog.h"
#include "runtime/app/Settings.h"
#include "runtime/core/Component.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"

namespace sudoku::platform {
namespace {

using runtime::json::JsonValue;

// Everything the stand-in knows in this run.
struct State {
    AdMediationConfig config;
    // False until Configure is called or the settings are first read; from then on config is left
    // alone by Cfg.
    bool configured = false;
    bool initialised = false;
    // Stays without a value until SetConsent, so "not told" differs from "refused".
    std::optional<bool> consent;
    std::map<std::string, std::string> meta;
    bool rewardedAvailable = false;
    bool rewardedLoading = false;
    bool interstitialLoaded = false;
    bool interstitialLoading = false;
    bool bannerLoaded = false;
    bool bannerWanted = false;  // displayed unless hidden
    bool bannerLoading = false;
    // Raised by each DestroyBanner. Banner timers carry the number they started with and do
    // nothing once it differs.
    int bannerGeneration = 0;
    float bannerHeight = 150.0f;
    AdMediationSdk::BannerSize bannerSize = AdMediationSdk::BannerSize::Standard;
    runtime::Handle<runtime::GameObject> fullScreen;
    runtime::Handle<runtime::GameObject> banner;
    std::map<std::string, int> loadRequests;
    int bids = 0;
};

// Reset assigns a fresh State to this same object, so references obtained earlier stay valid but
// see the cleared values.
State& S() {
    static State s;
    return s;
}

// Reads the settings on first use only. A Configure call before that wins, and later changes to
// the settings go unnoticed until Reset clears the flag.
const AdMediationConfig& Cfg() {
    State& s = S();
    if (!s.configured) {
        s.config = AdMediationConfig::FromSettings();
        s.configured = true;
    }
    return s.config;
}

SdkTimers& Timers() {
    static SdkTimers timers("ad sdk timers");
    return timers;
}

void Attach() { Timers().Attach(); }

void After(double seconds, std::function<void()> work) { Timers().After(seconds, std::move(work)); }

// Events reach the game through the main-thread queue, never inside the SDK's own call.
template <typename F, typename... A>
void Deliver(const F& handler, A... args) {
    // The handler and its arguments are copied into the queued work, so an event already posted
    // calls the handler that was set at that moment, even if the game replaces it before the queue
    // runs. An unset handler is skipped when the work runs.
    MainThreadQueue::EnsureAttached();
    MainThreadQueue::Post([handler, args...] {
        if (handler) handler(args...);
    });
}

// Builds the instance name from network and unit: network "Net" and unit "banner" give "Net
// banner". Revenue stays absent when the configuration has none.
AdInfo Info(const char* unit, const std::string& placement) {
    AdInfo info;
    info.adNetwork = Cfg().network;
    info.adUnit = unit;
    info.instanceName = Cfg().network + " " + unit;
    info.placement = placement;
    info.revenue = Cfg().revenuePerImpression;
    return info;
}

// Reports one impression twice, to the log and to the game, and leaves the revenue key out of the
// log when there is no amount.
void Impression(const AdInfo& info) {
    JsonValue details{{"adUnit", info.adUnit}, {"network", info.adNetwork}, {"placement", info.placement}};
    if (info.revenue) details["revenue"] = *info.revenue;
    SdkLog::Append("mediation", "impression", std::move(details));
    Deliver(AdMediationSdk::onImpression, info);
}

void LoadRewarded();

// Ends a rewarded load. Without fill it schedules the next attempt, so it and LoadRewarded keep
// calling each other through timers until an ad is found.
void RewardedLoaded(bool fill) {
    State& s = S();
    // Cleared before any retry, because LoadRewarded returns at once while this flag is set.
    s.rewardedLoading = false;
    if (fill) {
        s.rewardedAvailable = true;
        Deliver(AdMediationSdk::rewardedEvents.available, Info("rewarded_video", ""));
    } else {
        Deliver(AdMediationSdk::rewardedEvents.unavailable);
        After(Cfg().rewardedRetrySeconds, [] { LoadRewarded(); });
    }
}

// The mediation keeps one rewarded video loaded by itself.
void LoadRewarded() {
    State& s = S();
    // These guards let callers ask freely: at most one video is loaded or loading, and none before
    // initialisation.
    if (!s.initialised || s.rewardedAvailable || s.rewardedLoading) return;
    s.rewardedLoading = true;
    ++s.loadRequests["rewarded_video"];
    // The outcome is fixed when the load starts; a Configure call during the wait affects the next
    // load only.
    const bool fill = Cfg().rewarded.fill;
    After(Cfg().rewarded.loadSeconds, [fill] { RewardedLoaded(fill); });
}

// One full-screen test ad on screen.
class AdPanel : public runtime::Component {
public:
    bool rewardedKind = false;
    // Seconds left on the count-down; 0 means it has finished.
    double remaining = 0.0;
    // Set once, when a rewarded count-down reaches its end, and written to the log on closing.
    bool earned = false;
    std::string placement;

    // Must run after the owner has set the kind, placement and remaining time, since the Show call
    // at its end already displays them.
    void Wire() {
        auto button = [this](const char* path) -> runtime::Button* {
            runtime::GameObject* o = gameObject()->find(path);
            return o ? o->getComponent<runtime::Button>() : nullptr;
        };
        if (runtime::Button* close = button("Close")) close->onClick.addListener([this] { Close(); });
        if (runtime::Button* click = button("Click")) click->onClick.addListener([this] { Click(); });
        Show();
    }
    void update() override {
        // Once the count-down is over, later frames stop here, so the reward is delivered at most
        // once.
        if (remaining <= 0.0) return;
        remaining -= engine().time().unscaledDeltaTime();
        if (remaining <= 0.0) {
            remaining = 0.0;
            if (rewardedKind && !earned) {
                earned = true;
                SdkLog::Append("mediation", "rewarded", JsonValue{{"placement", placement}});
                Deliver(AdMediationSdk::rewardedEvents.rewarded);
            }
        }
        // With 4.3 s left the text reads "5 s" and the next wake-up is asked for in 4.3 - 5 + 1 =
        // 0.3 s, when it becomes "4 s". At exactly 4.0 the wait is a full second.
        Show();
        // The shown count changes at each whole second.
        if (remaining > 0.0) engine().wakeWithin(remaining - std::ceil(remaining) + 1.0);
    }

private:
    void SetText(const char* path, const std::string& value) {
        if (runtime::GameObject* o = gameObject()->find(path))
            if (auto* t = o->getComponent<runtime::Text>()) t->setText(value);
    }
    void Show() {
        // Rounded up, so 0.2 s left still shows "1 s" and the final word appears only when the
        // time has really run out.
        const int seconds = static_cast<int>(std::ceil(remaining));
        SetText("Count/Text", seconds > 0 ? std::to_string(seconds) + " s" : (rewardedKind ? "Earned" : "Done"));
        if (rewardedKind) {
            SetText("Stage/Message", earned ? "Reward earned. You may close the ad."
                                            : "Watch to the end to earn the reward.");
        } else {
            SetText("Stage/Message", remaining > 0 ? "The ad can be closed when the count-down ends." : "Close the ad to go on.");
            // Only an interstitial hides its close button during the count-down; a rewarded ad may
            // be left early at the cost of the reward.
            if (runtime::GameObject* close = gameObject()->find("Close")) close->setActive(remaining <= 0.0);
        }
    }
    void Click() {
        SdkLog::Append("mediation", "click", JsonValue{{"adUnit", rewardedKind ? "rewarded_video" : "interstitial"}});
        if (rewardedKind) Deliver(AdMediationSdk::rewardedEvents.clicked);
        else Deliver(AdMediationSdk::interstitialEvents.clicked);
    }
    void Close() {
        // Repeats for interstitials the rule that the hidden button expresses, so a close request
        // during the count-down has no effect.
        if (!rewardedKind && remaining > 0.0) return;
        SdkLog::Append("mediation", "close",
                       JsonValue{{"adUnit", rewardedKind ? "rewarded_video" : "interstitial"}, {"earned", earned}});
        // Copied before the panel is destroyed, so the lines after that need no member of it.
        const bool rewarded = rewardedKind;
        gameObject()->destroy();
        S().fullScreen = {};
        if (rewarded) {
            Deliver(AdMediationSdk::rewardedEvents.closed);
            // The shown video was used up, so closing starts loading the next one; this does
            // nothing if one is already loaded or on its way.
            LoadRewarded();
        } else {
            Deliver(AdMediationSdk::interstitialEvents.closed);
        }
    }
};

// Returns null when there is no engine or no template, and callers treat that as an ad that could
// not be shown.
runtime::GameObject* Instantiate(const char* path, const char* name) {
    runtime::Engine* engine = runtime::Engine::current();
    if (!engine) return nullptr;
    runtime::GameObject* root = engine->scene().find("UIRoot");
    runtime::GameObject* tree = runtime::Templates::main().instantiate(path, engine->scene(), root);
    if (!tree) {
        runtime::logError("ad stand-in: no template {}", path);
        return nullptr;
    }
    tree->setName(name);
    tree->setAsLastSibling();
    return tree;
}

// The SDK's own words: test ads read the same in every language, as the real ones do.
void Label(runtime::GameObject* tree, const char* path, const std::string& text) {
    if (runtime::GameObject* o = tree->find(path))
        if (auto* t = o->getComponent<runtime::Text>()) t->setText(text);
}

// Builds the panel and records it as the full-screen ad. On false nothing was recorded, so the
// caller can report a failed show without cleaning up.
bool OpenFullScreen(bool rewarded, const std::string& placement) {
    const char* path = rewarded ? "UI/Ads/RewardedAd" : "UI/Ads/InterstitialAd";
    runtime::GameObject* tree = Instantiate(path, rewarded ? "RewardedAd" : "InterstitialAd");
    if (!tree) return false;
    auto* panel = tree->addComponent<AdPanel>();
    panel->rewardedKind = rewarded;
    panel->placement = placement;
    panel->remaining = rewarded ? Cfg().rewardedSeconds : Cfg().interstitialSeconds;
    Label(tree, "Stage/Title", rewarded ? "Rewarded test ad" : "Interstitial test ad");
    Label(tree, "Label", "TEST AD");
    Label(tree, "Close/Text", "X");
    Label(tree, "Click/Text", "Learn more");
    // The network's name stays in the reports: on screen a test ad names no real ad network.
    Label(tree, "Stage/Network", "Test network");
    Label(tree, "Stage/Placement", "Placement: " + placement);
    panel->Wire();
    // From here on the rewarded video reports itself unavailable and interstitial shows fail,
    // until Close clears the handle.
    S().fullScreen = tree->handle();
    return true;
}

// Creates the strip the first time it has to be visible and afterwards only switches it on or off.
// Hiding without a strip does nothing.
void ShowBannerStrip(bool visible) {
    State& s = S();
    runtime::GameObject* strip = s.banner.get();
    if (visible && !strip) {
        strip = Instantiate("UI/Ads/BannerAd", "BannerAd");
        if (!strip) return;
        // The height is applied at creation only; a later SetBannerHeight counts for the next
        // strip.
        strip->rectTransform().setSizeDelta({0.0f, s.bannerHeight});
        Label(strip, "Label", "TEST AD");
        Label(strip, "Click/Text", "Open");
        Label(strip, "Text", "Test banner");
        if (runtime::GameObject* o = strip->find("Click"))
            if (auto* b = o->getComponent<runtime::Button>())
                b->onClick.addListener([] { SdkLog::Append("mediation", "click", JsonValue{{"adUnit", "banner"}}); });
        s.banner = strip->handle();
    }
    if (strip) strip->setActive(visible);
}

void BannerRefresh(int generation);

// Handles the end of both a first load and a refresh. With fill it schedules the next refresh,
// which leads back here after another load time: 30 s refresh and 1 s load give a loaded event
// about every 31 s.
void BannerAnswer(int generation, bool fill) {
    State& s = S();
    if (generation != s.bannerGeneration) return;  // destroyed meanwhile
    s.bannerLoading = false;
    if (fill) {
        // Only the first load touches the strip; a refresh leaves its visibility as DisplayBanner
        // and HideBanner set it.
        const bool first = !s.bannerLoaded;
        s.bannerLoaded = true;
        if (first) ShowBannerStrip(s.bannerWanted);
        AdInfo info = Info("banner", "");
        Deliver(AdMediationSdk::bannerEvents.loaded, info);
        // A refresh counts as a new impression only while the banner is meant to be displayed.
        if (s.bannerWanted) Impression(info);
        After(Cfg().bannerRefreshSeconds, [generation] { BannerRefresh(generation); });
    } else {
        Deliver(AdMediationSdk::bannerEvents.loadFailed, std::string("No fill"));
        // A failed refresh keeps the current banner and tries again later. A failed first load
        // sets no timer, so the game has to call LoadBanner again.
        if (s.bannerLoaded) After(Cfg().bannerRefreshSeconds, [generation] { BannerRefresh(generation); });
    }
}

// The generation is checked both here and when the load ends, as the banner may be destroyed
// during either wait.
void BannerRefresh(int generation) {
    State& s = S();
    if (generation != s.bannerGeneration || !s.bannerLoaded) return;
    const bool fill = Cfg().banner.fill;
    After(Cfg().banner.loadSeconds, [generation, fill] { BannerAnswer(generation, fill); });
}

}  // namespace

// The revenue key appears only when an amount is known, so a reader can tell "unknown" from 0.
std::string AdInfo::ToText() const {
    JsonValue v{{"adNetwork", adNetwork}, {"adUnit", adUnit}, {"instanceName", instanceName}, {"placement", placement},
                {"country", country}};
    if (revenue) v["revenue"] = *revenue;
    // The mediation's texts are not ours: bytes that are no UTF-8 must not stop the report.
    return runtime::json::dumpValue(v);
}

AdMediationConfig AdMediationConfig::FromSettings() {
    const runtime::Settings& st = runtime::Settings::active();
    AdMediationConfig c;
    c.rewarded.fill = st.flag("ads.rewardedFill", true);
    c.interstitial.fill = st.flag("ads.interstitialFill", true);
    c.banner.fill = st.flag("ads.bannerFill", true);
    const double load = st.number("ads.loadSeconds", 1.0);
    // One load time serves all three formats, while the show failure below applies only to the two
    // full-screen ones.
    c.rewarded.loadSeconds = c.interstitial.loadSeconds = c.banner.loadSeconds = load;
    const bool fails = st.flag("ads.showFails", false);
    c.rewarded.showFails = c.interstitial.showFails = fails;
    c.network = st.text("ads.network", "AppLovin");
    const double revenue = st.number("ads.revenue", 0.002);
    // A setting of -1 leaves the revenue absent; 0 is kept as a real amount of zero.
    if (revenue < 0) c.revenuePerImpression.reset();
    else c.revenuePerImpression = revenue;
    c.rewardedSeconds = st.number("ads.rewardedSeconds", 15.0);
    c.interstitialSeconds = st.number("ads.interstitialSeconds", 5.0);
    return c;
}

// Marking the configuration as set keeps Cfg from overwriting it with the settings. Timers already
// running keep the delays and outcomes they started with.
void AdMediationSdk::Configure(const AdMediationConfig& config) {
    S().config = config;
    S().configured = true;
}

const AdMediationConfig& AdMediationSdk::Config() { return Cfg(); }

void AdMediationSdk::Init(const std::string& appKey) {
    Attach();
    // Logs only whether a key was given, not the key itself.
    SdkLog::Append("mediation", "init", JsonValue{{"configured", !appKey.empty()}});
    if (S().initialised) return;
    After(0.1, [] {
        // Has to be set before LoadRewarded, which refuses to load until then. The game's listener
        // runs in between, so it already sees Initialised() as true.
        S().initialised = true;
        if (onInitialised) onInitialised();
        LoadRewarded();
    });
}

bool AdMediationSdk::Initialised() { return S().initialised; }

void AdMediationSdk::SetConsent(bool consent) {
    S().consent = consent;
    SdkLog::Append("mediation", "setConsent", JsonValue{{"consent", consent}});
}

std::optional<bool> AdMediationSdk::Consent() { return S().consent; }

void AdMediationSdk::SetMetaData(const std::string& key, const std::string& value) {
    S().meta[key] = value;
    SdkLog::Append("mediation", "setMetaData", JsonValue{{"key", key}, {"value", value}});
}

// Gives an empty string for an unknown key; find is used because indexing the map would insert the
// key.
std::string AdMediationSdk::MetaData(const std::string& key) {
    auto it = S().meta.find(key);
    return it == S().meta.end() ? std::string() : it->second;
}

void AdMediationSdk::SetPause(bool paused) { SdkLog::Append("mediation", "onPause", JsonValue{{"paused", paused}}); }

// A loaded video is also reported as unavailable while another full-screen ad covers the game.
bool AdMediationSdk::IsRewardedVideoAvailable() { return S().initialised && S().rewardedAvailable && !S().fullScreen.get(); }

void AdMediationSdk::ShowRewardedVideo(const std::string& placement) {
    State& s = S();
    SdkLog::Append("mediation", "showRewardedVideo", JsonValue{{"placement", placement}});
    AdInfo info = Info("rewarded_video", placement);
    // OpenFullScreen comes last because it puts a panel on screen; the earlier tests must all have
    // passed by then.
    if (!IsRewardedVideoAvailable() || Cfg().rewarded.showFails || !OpenFullScreen(true, placement)) {
        Deliver(rewardedEvents.showFailed, std::string("Show failed"), info);
        // A failed show still delivers closed after showFailed, so a game that resumes on closed
        // goes on in both cases. ShowInterstitial delivers showFailed alone.
        Deliver(rewardedEvents.closed);
        return;
    }
    // The video is used up on opening; the next load starts when the panel closes.
    s.rewardedAvailable = false;
    Deliver(rewardedEvents.unavailable);
    Deliver(rewardedEvents.opened, info);
    Impression(info);
}

void AdMediationSdk::LoadInterstitial(const std::string& networkData) {
    State& s = S();
    SdkLog::Append("mediation", "loadInterstitial", JsonValue{{"withBid", !networkData.empty()}});
    // Counts every request, including those ignored because a load is already running.
    ++s.loadRequests["interstitial"];
    if (s.interstitialLoading) return;
    s.interstitialLoading = true;
    const bool fill = Cfg().interstitial.fill;
    After(Cfg().interstitial.loadSeconds, [fill] {
        State& st = S();
        st.interstitialLoading = false;
        // Takes the result either way, so a reload without fill also discards an interstitial that
        // was ready before.
        st.interstitialLoaded = fill;
        if (fill) Deliver(interstitialEvents.ready, Info("interstitial", ""));
        else Deliver(interstitialEvents.loadFailed, std::string("No fill"));
    });
}

void AdMediationSdk::ShowInterstitial(const std::string& placement) {
    State& s = S();
    SdkLog::Append("mediation", "showInterstitial", JsonValue{{"placement", placement}});
    AdInfo info = Info("interstitial", placement);
    if (!s.interstitialLoaded || s.fullScreen.get() || Cfg().interstitial.showFails || !OpenFullScreen(false, placement)) {
        // A failed show gives up the loaded ad as well, so another LoadInterstitial is needed
        // before the next try.
        s.interstitialLoaded = false;
        Deliver(interstitialEvents.showFailed, std::string("Show failed"), info);
        return;
    }
    s.interstitialLoaded = false;
    Deliver(interstitialEvents.showSucceeded);
    Deliver(interstitialEvents.opened, info);
    Impression(info);
}

void AdMediationSdk::LoadBanner(BannerSize size, const std::string& networkData) {
    State& s = S();
    SdkLog::Append("mediation", "loadBanner",
                   JsonValue{{"size", size == BannerSize::Standard ? "standard" : "large"}, {"withBid", !networkData.empty()}});
    ++s.loadRequests["banner"];
    s.bannerSize = size;
    if (s.bannerLoaded) return;  // a loaded banner refreshes by itself
    if (s.bannerLoading) return;
    s.bannerLoading = true;
    // Only a wish at this point: BannerAnswer reads it when the load ends, so a HideBanner call
    // during the wait makes the banner load hidden.
    if (!s.banner.get()) s.bannerWanted = true;  // a new banner displays itself once loaded
    // If the load starts at generation 0 and DestroyBanner raises it to 1, the answer still
    // carries 0 and is dropped.
    const int generation = s.bannerGeneration;
    const bool fill = Cfg().banner.fill;
    After(Cfg().banner.loadSeconds, [generation, fill] { BannerAnswer(generation, fill); });
}

// Before the banner has loaded this only records the wish, and the first successful load then
// shows the strip.
void AdMediationSdk::DisplayBanner() {
    SdkLog::Append("mediation", "displayBanner");
    S().bannerWanted = true;
    if (S().bannerLoaded) ShowBannerStrip(true);
}

void AdMediationSdk::HideBanner() {
    SdkLog::Append("mediation", "hideBanner");
    S().bannerWanted = false;
    ShowBannerStrip(false);
}

void AdMediationSdk::DestroyBanner() {
    State& s = S();
    SdkLog::Append("mediation", "destroyBanner");
    // Makes pending load and refresh callbacks stale, which lets a new LoadBanner start at once
    // without receiving the old answer.
    ++s.bannerGeneration;
    s.bannerLoaded = s.bannerLoading = false;
    s.bannerWanted = false;
    if (runtime::GameObject* strip = s.banner.get()) strip->destroy();
    s.banner = {};
}

void AdMediationSdk::SetBannerHeight(float canvasUnits) {
    // Zero and negative heights are ignored and the previous value stays.
    if (canvasUnits > 0) S().bannerHeight = canvasUnits;
}

bool AdMediationSdk::BannerVisible() {
    runtime::GameObject* strip = S().banner.get();
    return strip && strip->activeSelf();
}

bool AdMediationSdk::FullScreenAdShowing() { return S().fullScreen.get() != nullptr; }

// Returns 0 for a unit that was never requested, without adding it to the map.
int AdMediationSdk::LoadRequests(const std::string& adUnit) {
    auto it = S().loadRequests.find(adUnit);
    return it == S().loadRequests.end() ? 0 : it->second;
}

void AdMediationSdk::Reset() {
    S() = State{};
    // The fresh State starts again at banner generation 0, so old timers must go too: a callback
    // that still carried 0 would pass the generation check.
    Timers().Clear();
    rewardedEvents = {};
    interstitialEvents = {};
    bannerEvents = {};
    onInitialised = nullptr;
    onImpression = nullptr;
}

void HeaderBiddingSdk::Start(const std::string& appId, const std::string& mediationNetwork) {
    SdkLog::Append("bidding", "start", JsonValue{{"configured", !appId.empty()}, {"mediation", mediationNetwork}});
}

// Answers through exactly one of the two callbacks after the bid time, and an unset one is
// skipped. Slot "s1" with fill gives success("bid:s1"). The kind and size are only logged, and the
// outcome is fixed when the request is made.
void HeaderBiddingSdk::RequestBid(const std::string& kind, int width, int height, const std::string& slotId,
                                  std::function<void(const std::string&)> success,
                                  std::function<void(const std::string&)> failure) {
    ++S().bids;
    SdkLog::Append("bidding", "requestBid", JsonValue{{"kind", kind}, {"width", width}, {"height", height}, {"slot", slotId}});
    const bool fill = Cfg().bidFill;
    After(Cfg().bidSeconds, [fill, success = std::move(success), failure = std::move(failure), slotId] {
        if (fill) {
            if (success) success("bid:" + slotId);
        } else if (failure) {
            failure("No bid");
        }
    });
}

int HeaderBiddingSdk::Requests() { return S().bids; }

}  // namespace sudoku::platform
