/*
 * Starts the attribution, bidding and mediation SDKs and passes ad revenue on to the two
 * attribution SDKs. StartSdks runs once, sets the privacy flags and consent, and then initialises
 * mediation. When mediation answers, OnMediationStarted brings up the ad managers and hooks the
 * impression handler, from which OnImpressionRevenue is fed. Beside this, MgrAppFly keeps the
 * conversion data and triggers a new registration when it changes, and SaveAttribution stores an
 * attribution record.
 */
#include "ads/MgrAdSdk.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "ads/MgrAdCutscene.h"
#include "ads/MgrAdRevenue.h"
#include "ads/MgrBanner.h"
#include "ads/MgrInterstitial.h"
#include "ads/MgrRewardedVideo.h"
#include "analytics/MgrRegister.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SdkLog.h"
#include "runtime/app/Settings.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/AdCounters.h"
#include "shell/PrivacyConsent.h"

namespace sudoku {

// Matches by substring, ignoring case: "UnityAds" gives "uni", and both "Facebook" and "Meta" give
// "fb". An empty name gives "none", and an unknown one comes back with its original spelling.
std::string ToNetworkCode(const std::string& name) {
    std::string lower = name;
    // The parameter is unsigned char because std::tolower is undefined for negative char values,
    // which non-ASCII bytes can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.empty()) return "none";
    struct Rule {
        const char* a;
        const char* b;
        const char* code;
    };
    static const Rule rules[] = {
        {"marketplace", "mopub", "mop"}, {"adcolony", nullptr, "col"}, {"applovin", nullptr, "lov"},
        {"facebook", "meta", "fb"},       {"fyber", nullptr, "fy"},     {"admob", nullptr, "adm"},
        {"inmobi", nullptr, "inm"},       {"ironsource", nullptr, "iro"}, {"pangle", nullptr, "pan"},
        {"tapjoy", nullptr, "tap"},       {"unity", nullptr, "uni"},    {"vungle", nullptr, "vun"},
        {"mintegral", nullptr, "min"},
    };
    // The first matching rule wins, so table order decides for a name that holds two keywords:
    // "applovin_admob" gives "lov". The second keyword may be null and is tested before use.
    for (const Rule& r : rules)
        if (lower.find(r.a) != std::string::npos || (r.b && lower.find(r.b) != std::string::npos)) return r.code;
    return name;
}

void AdLog::Log(const std::string& text, bool buildFlag, bool printFlag) {
    if ((!buildFlag && !printFlag) || text.empty()) return;
    if (printFlag) runtime::log::write(runtime::LogLevel::Info, std::string(LOG_TAG) + text);
}

namespace {
// The function-local static is built on first use, so it does not depend on the initialisation
// order of other globals.
std::unique_ptr<MgrAppFly>& AppFlySlot() {
    static std::unique_ptr<MgrAppFly> slot;
    return slot;
}
}  // namespace

MgrAppFly& MgrAppFly::Instance() {
    if (!AppFlySlot()) AppFlySlot() = std::make_unique<MgrAppFly>();
    return *AppFlySlot();
}

// Destroys the object, so references taken from Instance() earlier are no longer valid; the next
// Instance() call builds a new one.
void MgrAppFly::Reset() { AppFlySlot().reset(); }

void MgrAppFly::InitSDK(const std::string& devKey) {
    if (started) return;
    // Set before the try block, so a start that throws is logged and not attempted again by this
    // object.
    started = true;
    try {
        // The listeners are in place before Start, so an answer that comes during the start is not
        // missed. They look up Instance() when called instead of holding this, which would dangle
        // after Reset.
        platform::ConversionAttributionSdk::SetConversionListener(
            [](const std::string& data) { MgrAppFly::Instance().OnConversionDataSuccess(data); },
            [](const std::string& error) { MgrAppFly::Instance().OnConversionDataFail(error); });
        platform::ConversionAttributionSdk::Start(devKey);
        platform::SdkLog::Append("conversion", "readConsentString");
        platform::SdkLog::Append("conversion", "startAdRevenue");
    } catch (const std::exception& e) {
        runtime::logError("conversion attribution start failed: {}", e.what());
    }
}

std::string MgrAppFly::GetConversionData() {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getString(Key_cvtdt) : std::string();
}

void MgrAppFly::SaveConversionData(const std::string& data) {
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setString(Key_cvtdt, data);
}

void MgrAppFly::OnConversionDataSuccess(const std::string& data) {
    // Empty data is stored as the word "empty", which keeps it distinct from the empty string
    // GetConversionData returns when there is no store.
    const std::string text = data.empty() ? "empty" : data;
    // Data already seen in this run or stored by an earlier one ends here, so the same answer on
    // the next start does not register again. The memory copy covers repeats when there is no
    // store.
    if (text == memory_conversionData || text == GetConversionData()) return;
    memory_conversionData = text;
    // Stored before registering again, so a GetConversionData call made during the registration
    // gets the new text.
    SaveConversionData(text);
    MgrRegister::Instance().RegisterAgain(true);
    runtime::logInfo("conversion data: {}", runtime::log::outside(text));
}

void MgrAppFly::OnConversionDataFail(const std::string& error) {
    const std::string text = error.empty() ? "Empty" : error;
    // Only a repeat of the last error is dropped: the sequence A, A, B, A logs three lines.
    if (text == memory_error) return;
    memory_error = text;
    runtime::logError("conversion data failed: {}", runtime::log::outside(text));
}

void SaveAttribution(const AttributionRecord& r) {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) return;
    // The marker is set even when fields of the record are empty, so it tells that a record was
    // saved and not that it has content. Its key name comes from the settings.
    store->setInt(runtime::Settings::active().text("attribution.markerKey", "Key_Attribution_Saved"), 1);
    auto put = [&](const char* key, const std::string& v) { store->setString(key, v); };
    put("Key_adid", r.adid);
    put("Key_network", r.network);
    put("Key_adgroup", r.adgroup);
    put("Key_campaign", r.campaign);
    put("Key_creative", r.creative);
    put("Key_clickLabel", r.clickLabel);
    put("Key_trackerName", r.trackerName);
    put("Key_trackerToken", r.trackerToken);
    store->save();
}

void MgrAdSdk::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    inited = true;
}

void MgrAdSdk::StartSdks(bool consent) {
    // Later calls do nothing, including their consent argument; a changed answer has to go through
    // SetConsent.
    if (sdksStarted) return;
    sdksStarted = true;
    const runtime::Settings& settings = runtime::Settings::active();
    MgrAppFly::Instance().InitSDK(settings.text("attribution.devKey"));
    platform::TokenAttributionSdk::Start(settings.text("attribution.appToken"));
    platform::HeaderBiddingSdk::Start(settings.text("ads.biddingAppId"), "mediation");
    SetAudienceFlags();
    // Assigned before Init below, so the handler is there however early mediation reports that it
    // has started.
    platform::AdMediationSdk::onInitialised = [] {
        if (Exists()) Instance().OnMediationStarted();
    };
    // The player's own answer; a pending data deletion always means no.
    SetConsent(consent && !PrivacyConsent::Instance().DataDeletionRequested());
    platform::AdMediationSdk::SetMetaData("is_child_directed", "false");
    // Comes last, so the audience flags, consent and metadata are already set when mediation
    // starts up.
    platform::AdMediationSdk::Init(settings.text("ads.mediationAppKey"));
}

// The sale flag is the inverse of consent: consent true sends do_not_sell "false". The value is
// forwarded as given; StartSdks combines it with the data deletion request beforehand.
void MgrAdSdk::SetConsent(bool consent) {
    platform::AdMediationSdk::SetConsent(consent);
    platform::AdMediationSdk::SetMetaData("do_not_sell", consent ? "false" : "true");
}

void MgrAdSdk::SetAudienceFlags() {
    const bool deletion = PrivacyConsent::Instance().DataDeletionRequested();
    using platform::AdMediationSdk;
    AdMediationSdk::SetMetaData("AppLovin_AgeRestrictedUser", "false");
    AdMediationSdk::SetMetaData("AdMob_TFCD", "false");
    // The one flag here that follows the player's state: a pending data deletion request turns it
    // on, while the others are fixed.
    AdMediationSdk::SetMetaData("AdMob_TFUA", deletion ? "true" : "false");
    AdMediationSdk::SetMetaData("AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_MA");
    AdMediationSdk::SetMetaData("Pangle_COPPA", "0");
    AdMediationSdk::SetMetaData("tapjoy_coppa", "false");
    AdMediationSdk::SetMetaData("unityads_coppa", "false");
    AdMediationSdk::SetMetaData("Vungle_coppa", "false");
}

void MgrAdSdk::OnMediationStarted() {
    AdLog::Log("mediation started");
    // A repeated start report must stop here, since wrapping the impression handler again would
    // report the same revenue twice.
    if (max_inited) return;
    max_inited = true;
    MgrAdCutscene::Instance().Init(nullptr);
    MgrRewardedVideo::Instance().Init(nullptr);
    MgrInterstitial::Instance().Init(nullptr);
    MgrBanner::Instance().Init(nullptr);
    RewardedAdCounter::Instance().Init(nullptr);
    InterstitialAdCounter::Instance().Init(nullptr);
    MgrAdRevenue::Instance().Init(nullptr);
    // Taken after MgrAdRevenue's Init, so the copy already includes its handler: for an
    // impression, the totals are handled first and the attribution SDKs second.
    auto previous = platform::AdMediationSdk::onImpression;
    platform::AdMediationSdk::onImpression = [previous](const platform::AdInfo& info) {
        if (previous) previous(info);
        if (Exists()) Instance().OnImpressionRevenue(info);
    };
}

void MgrAdSdk::OnImpressionRevenue(const platform::AdInfo& info) {
    // Uses the same filter as the totals, so missing, non-finite or out-of-range amounts are not
    // reported. Zero and negative amounts go through.
    const std::optional<double> revenue = MgrAdRevenue::UsableRevenue(info);
    if (!revenue) return;
    // Each SDK has its own try block, so a failure in the first does not keep the revenue from the
    // second.
    try {
        platform::TokenAttributionSdk::TrackAdRevenue("mediation", *revenue, "USD", info.adNetwork, info.adUnit,
                                                       info.placement);
    } catch (const std::exception& e) {
        runtime::logError("ad revenue to the token attribution SDK failed: {}", e.what());
    }
    try {
        // The map is a reused member, so it is emptied first to keep entries of an earlier
        // impression out of this one.
        additionalParams.clear();
        additionalParams["country"] = info.country;
        additionalParams["ad_unit"] = info.adUnit;
        additionalParams["placement"] = info.placement;
        platform::ConversionAttributionSdk::LogAdRevenue(info.adNetwork, "mediation", *revenue, "USD",
                                                          additionalParams);
    } catch (const std::exception& e) {
        runtime::logError("ad revenue to the conversion attribution SDK failed: {}", e.what());
    }
}

}  // namespace sudoku
