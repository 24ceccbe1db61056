// Ad revenue totals, network codes, consent reaching the mediation, conversion data.
#include <cmath>
#include <limits>

#include "platform/sdk/AnalyticsSdk.h"
#include "tests/support/TempDir.h"
#include "tests/ads/AdsFixture.h"

namespace sudoku::adstest {
namespace {

// Reads the whole log on each call, so results cover everything since the log was last removed. A
// line without one of the two fields counts as an empty string there.
std::vector<runtime::json::JsonValue> Calls(const std::string& sdk, const std::string& call) {
    std::vector<runtime::json::JsonValue> out;
    for (auto& line : platform::SdkLog::Read())
        if (line.value("sdk", std::string()) == sdk && line.value("call", std::string()) == call) out.push_back(line);
    return out;
}
std::vector<std::string> ThresholdEvents() {
    std::vector<std::string> out;
    for (auto& line : Calls("analytics", "logEvent")) {
        const std::string name = line.value("name", std::string());
        // The prefix is 14 characters long, so "Total_Ads_Rvn_001" becomes "001".
        if (name.rfind("Total_Ads_Rvn_", 0) == 0) out.push_back(name.substr(14));
    }
    return out;
}

struct Revenue : ::testing::Test {
    testsupport::Harness h;
    std::unique_ptr<runtime::KeyValueStore> store;
    bool ready = true;
    std::vector<Logged> server;
    Revenue() {
        // Shell state is static and outlives a test, so it is reset on the way in and on the way
        // out.
        shelltest::ResetShellState();
        store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
        store->attachTo(h.engine());
        // Reads the member at each call, so a test can switch readiness in the middle of its run.
        MgrAdRevenue::analyticsReady = [this] { return ready; };
        EventListenerHub::Instance().Listener.clear();
        MgrAdRevenue::Instance().Init(nullptr);
    }
    ~Revenue() override {
        shelltest::ResetShellState();
        store->detach();
    }
    // Goes straight to the revenue manager. Forwarding to the attribution SDKs takes a separate
    // call to MgrAdSdk.
    void impression(std::optional<double> revenue) {
        platform::AdInfo info;
        info.adNetwork = "AppLovin";
        info.adUnit = "interstitial";
        info.revenue = revenue;
        MgrAdRevenue::Instance().OnImpression(&info);
    }
    float total(const char* key) { return store->getFloat(key, 0.0f); }
};

TEST_F(Revenue, TotalsReachTheirThresholdsOnceAndStartAgain) {
    impression(0.055);
    // 0.055 passes each threshold up to 0.05 in one step, and each reports once, although 0.055
    // holds the 0.01 threshold five times over. A total that fires returns to 0 without keeping
    // the excess, while rows with higher thresholds keep 0.055.
    EXPECT_EQ(ThresholdEvents(), (std::vector<std::string>{"001", "002", "003", "004", "005"}));
    for (const auto& row : MgrAdRevenue::Rows) {
        SCOPED_TRACE(row.key);
        EXPECT_FLOAT_EQ(total(row.key), row.threshold <= 0.05f ? 0.0f : 0.055f);
    }
    // Two small impressions: the second brings 0.01 over its threshold.
    for (const auto& row : MgrAdRevenue::Rows) store->setFloat(row.key, 0.0f);
    // The log still holds the five events from above, so the checks below compare with this count.
    // The first 0.006 stays under 0.01; the second makes 0.012, which fires "001" alone and leaves
    // 0.012 in the 002 total.
    const std::size_t before = ThresholdEvents().size();
    impression(0.006);
    EXPECT_EQ(ThresholdEvents().size(), before);
    impression(0.006);
    ASSERT_EQ(ThresholdEvents().size(), before + 1);
    EXPECT_EQ(ThresholdEvents().back(), "001");
    EXPECT_NEAR(total("Key_Total_Ads_Rvn_002"), 0.012f, 1e-6);
    EXPECT_FLOAT_EQ(total("Key_Total_Ads_Rvn_001"), 0.0f);
}

TEST_F(Revenue, ZeroMissingAndNotReadyRevenue) {
    struct Case {
        const char* what;
        std::optional<double> revenue;
        bool sdkReady;
        std::size_t impressionEvents;
        float total001;
        std::size_t attributed;  // calls to each attribution SDK
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A reported zero still counts as an impression and is forwarded, while a missing value is
    // not. With the SDK not ready the 0.03 is added and forwarded, but no event is sent. 1e300 is
    // a finite double yet far beyond a float, the type the totals are stored in.
    const Case cases[] = {
        {"zero", 0.0, true, 1, 0.0f, 1},
        {"none", std::nullopt, true, 0, 0.0f, 0},
        {"SDK not ready", 0.03, false, 0, 0.03f, 1},
        // What no network can have earned is left out everywhere, and the totals stay as they were.
        {"not a number", std::nan(""), true, 0, 0.0f, 0},
        {"infinite", inf, true, 0, 0.0f, 0},
        {"minus infinite", -inf, true, 0, 0.0f, 0},
        {"beyond the totals", 1e300, true, 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no log and zero totals, so its counts are its own.
        std::filesystem::remove(platform::SdkLog::File());
        for (const auto& row : MgrAdRevenue::Rows) store->setFloat(row.key, 0.0f);
        ready = c.sdkReady;
        // The impression goes through both entry points, here and through MgrAdSdk below. Together
        // they must log one ad_impression, not two.
        impression(c.revenue);
        platform::AdInfo info;
        info.adNetwork = "AppLovin";
        info.revenue = c.revenue;
        MgrAdSdk::Instance().OnImpressionRevenue(info);
        std::size_t adImpressions = 0;
        for (auto& line : Calls("analytics", "logEvent"))
            if (line.value("name", std::string()) == "ad_impression") ++adImpressions;
        EXPECT_EQ(adImpressions, c.impressionEvents);
        // In the not-ready case 0.03 is already over the 0.01 threshold, so this also checks that
        // a total is neither reported nor reset until analytics is ready.
        EXPECT_TRUE(ThresholdEvents().empty());
        EXPECT_FLOAT_EQ(total("Key_Total_Ads_Rvn_001"), c.total001);
        EXPECT_EQ(Calls("attribution", "trackAdRevenue").size(), c.attributed);
        EXPECT_EQ(Calls("conversion", "logAdRevenue").size(), c.attributed);
    }
}

// The mediation's texts are not ours: bytes that are no UTF-8 still make a readable impression
// report, and the impression counts.
TEST_F(Revenue, AnImpressionWithBrokenTextsIsStillReported) {
    platform::AdInfo info;
    // Three kinds of broken text: a stray continuation byte here, two bytes that UTF-8 never uses
    // in the ad unit, and a lead byte without its follower in the placement. The country is valid
    // but holds a zero byte, so its length is given explicitly.
    info.adNetwork = "Pan\x86gle";
    info.adUnit = std::string("ban\xff\xfe", 5);
    info.placement = "\xc3";
    info.country = std::string("Z\0Z", 3);
    info.revenue = 0.004;
    const auto parsed = runtime::json::parseValue(info.ToText());
    ASSERT_TRUE(parsed.has_value()) << info.ToText();
    EXPECT_EQ((*parsed)["revenue"], 0.004);
    // The bad byte turns into U+FFFD and the letters around it survive.
    EXPECT_EQ((*parsed)["adNetwork"], "Pan\uFFFDgle");
    EXPECT_EQ((*parsed)["country"], std::string("Z\0Z", 3));
    ASSERT_NO_THROW(MgrAdRevenue::Instance().OnImpression(&info));
    // 0.004 is below every threshold that could reset this total, so it can be read back directly.
    EXPECT_NEAR(total("Key_Total_Ads_Rvn_002"), 0.004f, 1e-6);
}

TEST(AdRevenueAcrossRuns, TotalsGoOnAfterARestart) {
    testsupport::TempDir saved;
    platform::AdMediationConfig config = FastAds();
    // One impression stays below the 0.01 threshold and two make 0.012, so "001" can fire only if
    // the first run's total survives.
    config.revenuePerImpression = 0.006;
    {
        AdRun first(config);
        MgrAdRules::endedGames = [] { return 5; };
        first.start();
        ASSERT_TRUE(first.d().waitUntil([] { return AdPlaces::VideoReady(); }, 5.0, "video"));
        ASSERT_TRUE(AdPlaces::ShowRewardedVideo("VDT", nullptr, nullptr));
        first.d().step(5);
        // Saved explicitly so that the files copied next already hold the new total.
        first.run->store->save();
        std::filesystem::copy(first.run->h.persistentDir(), saved.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // The SDK log was copied along with the saved data. Removing it leaves only the second run's
    // events for the last check.
    std::filesystem::remove(saved.path() / platform::SdkLog::FileName);
    AdRun second(config, 1, saved.path());
    MgrAdRules::endedGames = [] { return 5; };
    second.start();
    EXPECT_NEAR(second.run->store->getFloat("Key_Total_Ads_Rvn_001", 0.0f), 0.006f, 1e-6);
    ASSERT_TRUE(second.d().waitUntil([] { return AdPlaces::VideoReady(); }, 5.0, "video"));
    ASSERT_TRUE(AdPlaces::ShowRewardedVideo("VDT", nullptr, nullptr));
    second.d().step(5);
    EXPECT_EQ(ThresholdEvents(), std::vector<std::string>{"001"});
}

TEST(AdNetworkCodes, NamesToShortCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "none"},           {"AppLovin", "lov"},   {"APPLOVIN_Exchange", "lov"}, {"MoPub", "mop"},
        {"Google AdMob", "adm"}, {"Pangle", "pan"},    {"Mintegral", "min"},          {"SomeNetwork", "SomeNetwork"},
    };
    // The cases show that matching ignores upper and lower case and accepts a name inside a longer
    // one: "APPLOVIN_Exchange" gives "lov". An unknown name is returned unchanged and an empty one
    // gives "none".
    for (const auto& [name, code] : cases) EXPECT_EQ(ToNetworkCode(name), code) << name;
}

// The player's answer to the consent form is what the mediation is told; a pending deletion
// request always means no.
TEST(AdConsent, ThePlayersAnswerReachesTheMediation) {
    struct Case {
        int answer;
        bool deletion;
        bool consent;
    };
    // The last case is the telling one: the player agreed, but the pending deletion turns the
    // answer into no.
    const Case cases[] = {{1, false, true}, {0, false, false}, {1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + (c.deletion ? " deletion pending" : ""));
        AdRun ads(FastAds(), c.answer);
        // Set before start(), so the request is already stored when the ad services come up.
        if (c.deletion) ads.run->store->setInt(PrivacyConsent::Key_DataClean, 1);
        ads.start();
        // Being told nothing differs from being told no, and the value below may be read only if
        // there is one.
        ASSERT_TRUE(platform::AdMediationSdk::Consent().has_value());
        EXPECT_EQ(*platform::AdMediationSdk::Consent(), c.consent);
        // do_not_sell is the reverse of the consent, while AdMob_TFUA follows the deletion request
        // alone: a plain refusal leaves it "false".
        EXPECT_EQ(platform::AdMediationSdk::MetaData("do_not_sell"), c.consent ? "false" : "true");
        EXPECT_EQ(platform::AdMediationSdk::MetaData("AdMob_TFUA"), c.deletion ? "true" : "false");
        EXPECT_EQ(platform::AdMediationSdk::MetaData("is_child_directed"), "false");
        for (const auto& line : Calls("mediation", "init")) EXPECT_FALSE(line.dump().find("Key") != std::string::npos);
    }
}

TEST(AdConsent, NoAgreementNoAdSdks) {
    shelltest::GameRun run;
    run.start();
    // Gives a late start two seconds to show itself before the log is checked.
    run.d->stepSeconds(2.0);
    EXPECT_TRUE(Calls("mediation", "init").empty());
    // The manager may exist as long as it was not initialised.
    EXPECT_FALSE(MgrRewardedVideo::Exists() && MgrRewardedVideo::Instance().inited);
}

TEST(ConversionData, TheSameDataRegistersOnce) {
    AdRun ads;
    // Configured before start(), so the SDK has the data to report during the run.
    platform::ConversionAttributionSdk::ConfigureConversion(std::string("{\"af_status\":\"Organic\"}"));
    ads.start();
    ads.d().step(3);
    EXPECT_EQ(MgrAppFly::GetConversionData(), "{\"af_status\":\"Organic\"}");
    const std::string memory = MgrAppFly::Instance().memory_conversionData;
    EXPECT_EQ(memory, MgrAppFly::GetConversionData());
    // Reported again (the SDK does so on every start): nothing new to register.
    MgrAppFly::Instance().memory_conversionData = "DefData";
    // "DefData" serves as a marker. It survives because the reported data is compared with the
    // saved copy, not with the one in memory, and equal data changes nothing.
    MgrAppFly::Instance().OnConversionDataSuccess("{\"af_status\":\"Organic\"}");
    EXPECT_EQ(MgrAppFly::Instance().memory_conversionData, "DefData") << "equal to the saved data";
    MgrAppFly::Instance().OnConversionDataSuccess("");
    EXPECT_EQ(MgrAppFly::GetConversionData(), "empty");
}

TEST(AdRevenueForwarding, AnImpressionGoesToBothAttributionSdks) {
    AdRun ads;
    MgrAdRules::endedGames = [] { return 5; };
    ads.start();
    ASSERT_TRUE(ads.d().waitUntil([] { return AdPlaces::VideoReady(); }, 5.0, "video"));
    ASSERT_TRUE(AdPlaces::ShowRewardedVideo("VDT", nullptr, nullptr));
    ads.d().step(5);
    // Exactly one call each: a single video must not be reported twice to either SDK.
    ASSERT_EQ(Calls("attribution", "trackAdRevenue").size(), 1u);
    ASSERT_EQ(Calls("conversion", "logAdRevenue").size(), 1u);
    EXPECT_EQ(Calls("conversion", "logAdRevenue")[0]["values"]["placement"], "VDT");
}

}  // namespace
}  // namespace sudoku::adstest
