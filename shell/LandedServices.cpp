/*
 * Connects the empty function slots of start-up, the shell, the game flow and the SDK hooks to the
 * singletons that do the work. Nearly all of it only stores lambdas, so a manager is reached when
 * its slot is called and not while the wiring runs. Managers that start-up has to wait for are
 * registered through StartupSteps::extraMembers instead. The attribution start at the end is
 * guarded by a flag that lasts for the run until ResetAttributionSdkStart clears it.
 */
#include "shell/LandedServices.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdPlaces.h"
#include "ads/MgrAdSdk.h"
#include "ads/PromoWiring.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/AttributionEvents.h"
#include "analytics/MgrRegister.h"
#include "common/MgrSound.h"
#include "daily/DailyLinks.h"
#include "daily/MgrActiSave.h"
#include "daily/MgrActivity.h"
#include "daily/PopActi.h"
#include "daily/MgrDaily.h"
#include "daily/MgrLocalActiJson.h"
#include "daily/MgrDailyProgress.h"
#include "daily/PageActivityPuzzle.h"
#include "daily/PopDailyTask.h"
#include "garden/GardenConf.h"
#include "garden/GardenStartup.h"
#include "play/tools/MgrToolCount.h"
#include "net/MgrAnalyticsDot.h"
#include "net/MgrNetworkTime.h"
#include "net/MgrRemoteConf.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "play/services/GameLinks.h"
#include "play/services/MgrConfList.h"
#include "play/services/MgrGameConfig.h"
#include "runtime/app/Settings.h"
#include "runtime/log/Log.h"
#include "shell/AdCounters.h"
#include "shell/AdvertisingId.h"
#include "shell/AppConfigFetcher.h"
#include "shell/FirstEventLog.h"
#include "shell/FocusTracker.h"
#include "shell/PlayerUtils.h"
#include "shell/SdkBootstrap.h"
#include "shell/ShellAnalytics.h"
#include "shell/StartupSteps.h"
#include "store/MgrFlyObject.h"
#include "store/StoreWiring.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/LanguageModel.h"

namespace sudoku {

void WireLandedServices() {
    WireStore();
    // Writes only to an empty slot, so running the wiring again leaves earlier values alone. To
    // get the default back, a slot must first be set to nullptr, as ResetAttributionSdkStart does
    // with DailyLinks::GrantTools.
    auto fill = [](auto& slot, auto value) {
        if (!slot) slot = value;
    };
    // A daily task's start button for activity wins plays the puzzle the activity page has
    // selected; the page is loaded without being shown.
    fill(PopDailyTask::PlayCurActivityPuzzle, [] { UIManager::Instance().GetOrAddPanel<PageActivityPuzzle>().PlayCurPuzzle(); });
    fill(StartupSteps::initAdIntervalConfig, [] { MgrGameConfig::Instance().Init(nullptr); });
    fill(StartupSteps::ensureUserGuid, [] { FirstEventLog::EnsureUserGuid(); });
    fill(StartupSteps::logFirstEvent,
         [](const std::string& event, const std::string& key) { FirstEventLog::LogFirstEvent(event, key); });
    fill(StartupSteps::syncNetworkClock, [] { MgrNetworkTime::Instance().SyncTime(); });
    fill(StartupSteps::requestAdvertisingId, [] { AdvertisingId::Instance().Request(); });
    fill(StartupSteps::retryFirstEvents, [] { FirstEventLog::RetryFirstEvents(); });
    // The daily calendar: the first start's time is kept, and it reads its records before the
    // main page is built; the game flow's daily states are stored there.
    fill(StartupSteps::recordRegisterTime, [] {
        // Stored as local calendar fields; LanguageModel::registerTime below turns them back into
        // a time point with fromLocal, so both sides must stay in local time.
        const runtime::DateTime now = runtime::Clock::localNow();
        MgrDaily::SetRegisterTimeIfAbsent(MyDateDtime{now.year, now.month, now.day, now.hour, now.minute, now.second});
        MgrDaily::Instance().Init(nullptr);
        MgrDailyProgress::Instance().Init(nullptr);
    });
    // The language of a first start follows the registration time of the daily data; before
    // the first start has recorded it, that time is now.
    fill(LanguageModel::registerTime, []() -> std::optional<runtime::Clock::TimePoint> {
        const std::optional<MyDateDtime> t = MgrDaily::StoredRegisterTime();
        if (!t) return runtime::Clock::now();
        return runtime::Clock::fromLocal(t->y, t->mo, t->d, t->h, t->mi, t->s);
    });
    fill(GameLinks::RecordDailyState, [](int year, int month, int day, SaveState state) {
        MgrDaily::Instance().SetDayState(year, month, day, state);
    });
    fill(StartupSteps::initSound, [] { MgrSound::Instance().Init(nullptr); });
    // Allows one member per start-up slot: the slot alone decides whether an entry exists, and the
    // name plays no part in the check. The factory is stored and not called here, so anything
    // inside it waits until start-up asks for the member.
    auto member = [](StartupSteps::Slot slot, const char* name, std::function<SingletonBase*()> make) {
        for (const auto& m : StartupSteps::extraMembers)
            if (m.slot == slot) return;
        StartupSteps::extraMembers.push_back({slot, name, std::move(make)});
    };
    member(StartupSteps::Slot::ConfigList, "MgrConfList", [] { return &MgrConfList::Instance(); });
    member(StartupSteps::Slot::ServerList, "MgrRemoteConf", [] { return &MgrRemoteConf::Instance(); });
    member(StartupSteps::Slot::FlyIcons, "FlyIconInitStep", [] { return &FlyIconInitStep::Instance(); });
    member(StartupSteps::Slot::Language, "LanguageManager", [] {
        LanguageManager& languages = LanguageManager::Instance();
        // Done inside the factory, so the binding is in place before the caller receives the
        // manager and can initialise it.
        languages.BindToInterface();
        return &languages;
    });
    // Activities: the built-in table comes with the local configuration list, read before.
    member(StartupSteps::Slot::Activity, "MgrActivity", [] {
        // These links are set when the factory runs, not during the wiring, and they replace
        // whatever was there. If another member already holds the Activity slot, this factory is
        // dropped and none of them are set here.
        ActivityLinks::BuiltInTable = [] {
            // Without the resource the table is an empty JSON array, so the reader still gets
            // valid JSON with no activities in it.
            return MgrConfList::Instance().Text(MgrLocalActiJson::ResourceName).value_or("[]");
        };
        // Exists is asked first, so without a UI manager the answer is simply false and Instance
        // is not touched.
        ActivityLinks::HomeTabOnTop = [] { return UIManager::Exists() && UIManager::Instance().IsHomeShowing(); };
        ActivityLinks::HomeIdle = [] { return UIManager::Exists() && UIManager::Instance().IsHomeIdle(); };
        ActivityLinks::ShowNotice = [](ActivityLinks::Notice kind, int actiID) {
            // With no UI manager the notice is dropped; it is not kept for later.
            if (!UIManager::Exists()) return;
            if (kind == ActivityLinks::Notice::Start) UIManager::Instance().OpenPop<PopActiStart>(UIParam(actiID));
            else UIManager::Instance().OpenPop<PopActiOver>(UIParam(actiID));
        };
        ActivityLinks::NoticeVisible = [] { return PopActiStart::Visible || PopActiOver::Visible; };
        return &MgrActivity::Instance();
    });
    fill(GameLinks::RecordActivityState,
         [](int puzzle, SaveState state) { MgrActiSave::Instance().SetPuzzleState(puzzle, state); });
    // These three are assigned outright and not through fill, so each run of the wiring replaces
    // what they held.
    GameLinks::ActivitySlot = [] { return MgrActiSave::Instance().GetCurSaveSlot(); };
    GameLinks::ActivityId = [] { return MgrActivity::Instance().ActiID(); };
    GameLinks::ObtainedSpriteCount = [] { return MgrActiSave::Instance().GetObtainedCount(); };
    member(StartupSteps::Slot::AppConfig, "AppConfigFetcher", [] { return &AppConfigFetcher::Instance(); });
    member(StartupSteps::Slot::Garden, "GardenStartup", [] { return &GardenStartup::Instance(); });
    // The garden tables parse into their own records rather than kept JSON text.
    RegisterGardenConfs();
    // Turns the JSON parameters into typed pairs for the logger. For example, a count of 3 goes
    // out as a 64-bit integer, 0.5 as a double and "easy" as a string.
    fill(ShellAnalytics::logEvent, [](const std::string& name, const ShellAnalytics::Params& params) {
        std::vector<std::pair<std::string, std::any>> pairs;
        // An explicit iterator is used because a range loop over a JSON object yields only the
        // values, without their keys.
        for (auto it = params.begin(); it != params.end(); ++it) {
            // The integer test has to come before is_number, which is true for integers as well;
            // the other way round, 3 would be sent as 3.0.
            if (it->is_number_integer()) pairs.emplace_back(it.key(), it->get<std::int64_t>());
            else if (it->is_number()) pairs.emplace_back(it.key(), it->get<double>());
            else if (it->is_string()) pairs.emplace_back(it.key(), it->get<std::string>());
            else pairs.emplace_back(it.key(), it->dump());
        }
        AnalyticsLogger::LogEvent(name, pairs);
    });
    // Tools won outside a game (daily boxes, garden gifts) land in the counts the play page shows.
    fill(DailyLinks::GrantTools, [](int hints, int autoNotes) {
        MgrToolCount& tools = MgrToolCount::Instance();
        // Each count is added only when positive: GrantTools(2, 0) adds two hints and leaves the
        // auto notes untouched.
        if (hints > 0) tools.AddHints(hints);
        if (autoNotes > 0) tools.AddAutoPencils(autoNotes);
    });
    // The game flow's events (game ends, statistics resets) go out as every other event does.
    fill(GameLinks::LogEvent, [](const std::string& name, const GameLinks::Params& params) {
        std::vector<std::pair<std::string, std::any>> pairs;
        pairs.reserve(params.size());
        // Unlike the JSON parameters above, these values need no sorting by type and are passed on
        // as they are.
        for (const auto& [key, value] : params) pairs.emplace_back(key, value);
        AnalyticsLogger::LogEvent(name, pairs);
    });
    fill(SdkBootstrap::hooks.resendFailedEvents, [] { MgrAnalyticsDot::Instance().ResendFailedDots(); });
    // The listener is added when this hook is run, not during the wiring; events raised before
    // that do not reach the forwarder. The social hook below works the same way.
    fill(SdkBootstrap::hooks.attachAnalyticsLogger,
         [] { EventListenerHub::Instance().Listener += &AnalyticsSdkForwarder::LogEvent; });
    fill(SdkBootstrap::hooks.attachSocialLogger,
         [] { EventListenerHub::Instance().Listener += &SocialEventForwarder::LogEvent; });

    // Attribution and registration.
    fill(StartupSteps::loadAttributionTokens, [] { AttributionEvents::LoadAttributionEventNames(nullptr); });
    fill(StartupSteps::registerInstall, [] { MgrRegister::Instance().RegisterOnce(); });
    fill(StartupSteps::startAdSdks, [](bool consent) { StartAttributionSdks(consent); });
    WireAdServices();
    WirePromoServices();
    fill(ShellAnalytics::logAttributionEvent,
         [](const std::string& name, bool alsoAnalytics, double revenue, const std::string& currency) {
             // The second argument has the opposite sense to alsoAnalytics, so the flag is
             // negated: a caller passing true, as LoginTracker does for its streak events, arrives
             // here as false.
             AttributionEvents::LogAttributionEvent(name, !alsoAnalytics, revenue, currency);
         });
    fill(ShellAnalytics::trackAttributionToken,
         [](const std::string& token) { AttributionEvents::TrackAttributionToken(token); });
    MgrRegister::Sources& registration = MgrRegister::sources();
    // The flag is read on each call, so a change made after the wiring is seen.
    registration.analyticsSdkReady = [] { return SdkBootstrap::AnalyticsReady; };
    registration.installUtc = [] { return static_cast<long long>(PlayerUtils::GetAppFirstInstallUTCTime(false)); };
    fill(FocusTracker::hotInterstitialInterval, [] { return MgrGameConfig::Instance().HotInterstitialInterval(); });

    // The SDK stand-ins of the platform layer.
    SdkHooks& sdk = SdkBootstrap::hooks;
    fill(sdk.adNetworkDataUse, [](const SdkDataOptions& o) {
        platform::AdNetworkSdk::SetDataProcessingOptions(o.options, o.country, o.state);
    });
    // The personalisation property is set whether collection is being switched on or off.
    fill(sdk.analyticsEnabled, [](bool on, const std::string& signals) {
        platform::AnalyticsSdk::SetAnalyticsCollectionEnabled(on);
        platform::AnalyticsSdk::SetUserProperty("allow_personalized_ads", signals);
    });
    fill(sdk.checkAnalyticsDependencies, [](std::function<void(const std::string&)> answer) {
        using Status = platform::AnalyticsSdk::DependencyStatus;
        // The answer is moved into the callback because the check is asynchronous and may finish
        // after this function has returned.
        platform::AnalyticsSdk::CheckAndFixDependenciesAsync([answer = std::move(answer)](Status status) {
            if (!answer) return;
            switch (status) {
                case Status::Available: answer("available"); break;
                case Status::UnavailableMissing: answer("unavailable (missing)"); break;
                // Every status other than the two above is reported as plain "unavailable", so a
                // caller can tell only the missing case apart.
                default: answer("unavailable"); break;
            }
        });
    });
    fill(sdk.socialDataUse, [](const SdkDataOptions& o, bool advertiserId, bool tracking) {
        platform::SocialSdk::SetDataProcessingOptions(o.options, o.country, o.state);
        platform::SocialSdk::SetAdvertiserIDCollectionEnabled(advertiserId);
        platform::SocialSdk::SetAdvertiserTrackingEnabled(tracking);
    });
    fill(sdk.socialInitialised, [] { return platform::SocialSdk::IsInitialized(); });
    fill(sdk.initSocial, [](std::function<void()> done) {
        // The second callback passes on whether the game is hidden behind the social SDK's own
        // interface; done belongs to the initialisation alone.
        platform::SocialSdk::Init(std::move(done), [](bool gameHidden) { SdkBootstrap::OnSocialInterfaceShown(gameHidden); });
    });
    fill(sdk.socialActivate, [] { platform::SocialSdk::ActivateApp(); });
    fill(sdk.forgetAttribution, [] { platform::TokenAttributionSdk::GdprForgetMe(); });
}

namespace {
// Shared by StartAttributionSdks and ResetAttributionSdkStart.
bool attributionStarted = false;
}

// The first call decides the consent answer for the run: after a call with false, a later call
// with true returns at once and starts nothing.
void StartAttributionSdks(bool consent) {
    if (attributionStarted) return;
    // Set before the SDKs are started, so a call made from within that start also returns early.
    attributionStarted = true;
    // The attribution SDKs, header bidding and the ad mediation with the player's answer; the
    // ad formats and the counters of opened adverts start once the mediation has.
    MgrAdSdk::Instance().StartSdks(consent);
}

// Lets the SDKs be started again and undoes the ad and promo wiring. GrantTools is emptied so that
// the next WireLandedServices can fill it; the other slots filled directly in that function are
// not cleared here.
void ResetAttributionSdkStart() {
    attributionStarted = false;
    ResetAdServices();
    ResetPromoServices();
    DailyLinks::GrantTools = nullptr;
}

}  // namespace sudoku
