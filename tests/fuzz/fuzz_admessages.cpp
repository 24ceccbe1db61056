// The ad stand-in's messages as the game's ad managers receive them: each input is a sequence
// of steps, each one an answer of the mediation or bidding SDK through the very handlers the
// managers hand it (load, show, reward, close and click answers in any order, error texts,
// impressions with any network, unit, placement, country and revenue, NaN and infinities
// included), a request of the game's own (show a video or an interstitial, ask for a load,
// the banner's wishes), metadata, or frames and clock moves in between.
//
// Besides the sanitizers it checks what the player must be able to rely on: a video's reward
// comes at most once per show and never after that show's close, and no close action of a
// video or an interstitial runs twice.
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdPlaces.h"
#include "ads/MgrAdCutscene.h"
#include "ads/MgrAdRevenue.h"
#include "ads/MgrAdSdk.h"
#include "ads/MgrBanner.h"
#include "ads/MgrInterstitial.h"
#include "ads/MgrRewardedVideo.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkLog.h"
#include "runtime/app/Host.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/time/Clock.h"
#include "shell/AdCounters.h"
#include "shell/PrivacyConsent.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/SingletonBase.h"

namespace {

using sudoku::platform::AdInfo;
using sudoku::platform::AdMediationSdk;

// Reads the input front to back; past its end every read gives zero / empty.
struct Reader {
    const std::uint8_t* p;
    std::size_t n;
    bool more() const { return n > 0; }
    std::uint8_t byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    std::string text() {
        const std::size_t len = std::min<std::size_t>(byte() % 64, n);
        std::string s(reinterpret_cast<const char*>(p), len);
        p += len;
        n -= len;
        return s;
    }
    // The awkward numbers first, then any eight bytes.
    double number() {
        switch (byte() % 14) {
            case 0: return std::nan("");
            case 1: return INFINITY;
            case 2: return -INFINITY;
            case 3: return 1e300;
            case 4: return -1e300;
            case 5: return -0.5;
            case 6: return 0.0;
            case 7: return 0.002;
            case 8: return DBL_MAX;
            case 9: return DBL_MIN / 4;  // subnormal
            case 10: return 3.5e38;      // beyond a float
            case 11: return 0.05;
            case 12: return -0.0;
            default: {
                double d = 0.0;
                std::uint8_t raw[sizeof d] = {};
                for (auto& b : raw) b = byte();
                std::memcpy(&d, raw, sizeof d);
                return d;
            }
        }
    }
    AdInfo info() {
        AdInfo i;
        const std::uint8_t flags = byte();
        i.adNetwork = text();
        i.adUnit = text();
        if (flags & 2) i.instanceName = text();
        if (flags & 4) i.placement = text();
        if (flags & 8) i.country = text();
        if (flags & 1) i.revenue = number();
        return i;
    }
};

// What the player was promised, per show the game started.
struct Show {
    bool rewarded = false;
    bool closed = false;
};
std::vector<Show> videos;
std::vector<int> interstitialCloses;

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stdout, "ad fuzz: %s\n", what);  // stderr is closed in long runs
    std::fflush(stdout);
    std::abort();
}

runtime::Engine& Engine() { return fuzz::HeadlessHost().engine(); }

void Frames(int count, double seconds) {
    Engine().time().setFixedStep(seconds);
    for (int i = 0; i < count; ++i) {
        Engine().step();
        sudoku::SingletonBase::TickAll();
    }
}

// Every manager, listener and stand-in state of the previous input gone; the formats started
// as after the mediation's start, on a player who has agreed to the privacy terms.
void FreshRun() {
    sudoku::platform::MainThreadQueue::Drain();
    sudoku::SingletonBase::DestroyAll();
    sudoku::AppEvents::ClearAll();
    sudoku::AdOpenedEvents::Clear();
    sudoku::ResetAdServices();
    sudoku::PrivacyConsent::Reset();
    for (const char* name : {"RewardedAd", "InterstitialAd", "BannerAd"})
        while (runtime::GameObject* o = Engine().scene().findObjectByName(name, true)) o->destroyImmediate();
    runtime::Clock::setTestTime(runtime::Clock::fromUtc(2026, 6, 1, 12));
    sudoku::platform::AdMediationConfig config;
    config.rewarded.loadSeconds = config.interstitial.loadSeconds = config.banner.loadSeconds = 0.2;
    config.rewardedSeconds = 1.0;
    config.interstitialSeconds = 0.5;
    config.bidSeconds = 0.1;
    AdMediationSdk::Configure(config);
    sudoku::MgrAdRevenue::analyticsReady = [] { return true; };
    videos.clear();
    interstitialCloses.clear();
    sudoku::MgrAdSdk::Instance().Init(nullptr);
    sudoku::MgrAdSdk::Instance().OnMediationStarted();
}

void ShowVideo(const std::string& placement) {
    const std::size_t id = videos.size();
    videos.push_back({});
    const bool started = sudoku::MgrRewardedVideo::Instance().ShowRewardedVideo(
        placement,
        [id] {
            Show& s = videos[id];
            if (s.rewarded) Broken("a video's reward came twice");
            if (s.closed) Broken("a video's reward came after its close");
            s.rewarded = true;
        },
        [id] {
            if (videos[id].closed) Broken("a video's close action ran twice");
            videos[id].closed = true;
        });
    if (!started) videos.pop_back();
}

void ShowInterstitial(const std::string& placement, bool spacing) {
    const std::size_t id = interstitialCloses.size();
    interstitialCloses.push_back(0);
    if (!sudoku::ADInterstitialMgr::Instance().TryShowInterstitial(placement, spacing, [id] {
            if (++interstitialCloses[id] > 1) Broken("an interstitial's close action ran twice");
        }))
        interstitialCloses.pop_back();
}

template <typename F, typename... A>
void Answer(const F& handler, A&&... args) {
    const F copy = handler;  // as the stand-in delivers: a copy taken when the answer is posted
    if (copy) copy(std::forward<A>(args)...);
}

void Step(Reader& in) {
    auto& rv = AdMediationSdk::rewardedEvents;
    auto& is = AdMediationSdk::interstitialEvents;
    auto& bn = AdMediationSdk::bannerEvents;
    switch (in.byte() % 34) {
        case 0: Answer(rv.available, in.info()); break;
        case 1: Answer(rv.unavailable); break;
        case 2: Answer(rv.opened, in.info()); break;
        case 3: { std::string e = in.text(); Answer(rv.showFailed, e, in.info()); break; }
        case 4: Answer(rv.clicked); break;
        case 5: Answer(rv.closed); break;
        case 6: Answer(rv.rewarded); break;
        case 7: Answer(is.ready, in.info()); break;
        case 8: Answer(is.loadFailed, in.text()); break;
        case 9: Answer(is.showSucceeded); break;
        case 10: { std::string e = in.text(); Answer(is.showFailed, e, in.info()); break; }
        case 11: Answer(is.clicked); break;
        case 12: Answer(is.closed); break;
        case 13: Answer(is.opened, in.info()); break;
        case 14: Answer(bn.loaded, in.info()); break;
        case 15: Answer(bn.loadFailed, in.text()); break;
        case 16: Answer(AdMediationSdk::onImpression, in.info()); break;
        case 17: Answer(AdMediationSdk::onInitialised); break;
        // Bid answers, as the bidding SDK hands them to the formats' own callbacks.
        case 18: sudoku::MgrInterstitial::Instance().OnBidSuccess(in.text()); break;
        case 19: sudoku::MgrInterstitial::Instance().OnBidFailed(); break;
        case 20: sudoku::MgrBanner::Instance().OnBidSuccess(in.text()); break;
        case 21: sudoku::MgrBanner::Instance().OnBidFailed(); break;
        // The game's own requests.
        case 22: ShowVideo(in.text()); break;
        case 23: { const bool spacing = in.byte() & 1; ShowInterstitial(in.text(), spacing); break; }
        case 24: sudoku::MgrInterstitial::Instance().RequestInterstitial(in.byte() & 1); break;
        case 25:
            switch (in.byte() % 4) {
                case 0: sudoku::MgrBanner::Instance().StartBanner(); break;
                case 1: sudoku::MgrBanner::Instance().ShowBanner(); break;
                case 2: sudoku::MgrBanner::Instance().HideBanner(); break;
                default: sudoku::MgrBanner::Instance().DestroyBanner(); break;
            }
            break;
        case 26: {
            static const double steps[] = {1.0 / 60, 0.25, 2.0, 40.0};
            const std::uint8_t b = in.byte();
            Frames(1 + (b >> 2) % 8, steps[b & 3]);
            break;
        }
        case 27: {
            static const std::chrono::seconds moves[] = {std::chrono::seconds(1), std::chrono::seconds(16),
                                                         std::chrono::minutes(31), -std::chrono::hours(1)};
            runtime::Clock::advance(moves[in.byte() % 4]);
            break;
        }
        case 28: {
            const std::string key = in.text();
            AdMediationSdk::SetMetaData(key, in.text());
            (void)AdMediationSdk::MetaData(key);
            break;
        }
        case 29: AdMediationSdk::Init(in.text()); break;
        case 30: sudoku::AppEvents::KeyStepReach.raise(in.byte()); break;
        case 31: sudoku::AppEvents::GameEnter.raise(); break;
        case 32: sudoku::MgrAdSdk::SetConsent(in.byte() & 1); break;
        default: sudoku::platform::MainThreadQueue::Drain(); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    // A store held in memory: impressions save the revenue totals, which must not mean a disk
    // write per input.
    static runtime::KeyValueStore memory("/proc/self/no-such-folder/prefs.db");
    memory.setInt(sudoku::PrivacyConsent::Key_Privacy, 1);
    // Likewise the stand-ins' call log, appended to at every call.
    std::error_code ec;
    std::filesystem::remove(sudoku::platform::SdkLog::File(), ec);
    std::filesystem::create_symlink("/dev/null", sudoku::platform::SdkLog::File(), ec);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshRun();
    Reader in{data, size};
    for (int steps = 0; in.more() && steps < 256; ++steps) Step(in);
    Frames(2, 1.0 / 60);
    return 0;
}
