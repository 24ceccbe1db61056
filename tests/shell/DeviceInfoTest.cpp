/*
 * Checks the device description sent with requests, the advertising identifier behind it and the
 * events that are reported once per install. The user GUID and the identifier are obtained first,
 * and DeviceInfo then fills or blanks its fields by the agreement and deletion state. First events
 * need the GUID too, and store a key on confirmation so that they are not repeated. The identifier
 * and the server's answers arrive in later frames, so tests step until they are in.
 */
#include <gtest/gtest.h>

#include <regex>

#include "shell/AdvertisingId.h"
#include "shell/AnalyticsEventNames.h"
#include "shell/DeviceInfo.h"
#include "shell/FirstEventLog.h"
#include "shell/PrivacyConsent.h"
#include "tests/net/NetFixture.h"

namespace sudoku {
namespace {

using runtime::json::JsonValue;
using testsupport::LoopbackReply;

using DeviceInfoTest = nettest::NetFixture;

// A name that is not in the table is passed through unchanged, as "Klingon" shows, while "Unknown"
// has an entry of its own. An unlisted ISO code becomes "Unknown".
TEST(DeviceLanguage, CodesFollowTheServersTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"Finnish", "fu"}, {"English", "en"}, {"Norwegian", "nn"}, {"ChineseSimplified", "zh_Hans"},
        {"ChineseTraditional", "zh_Hant"}, {"Unknown", "default"}, {"Klingon", "Klingon"}};
    for (const auto& [name, code] : cases) EXPECT_EQ(DeviceInfo::LanguageCode(name), code) << name;
    EXPECT_EQ(DeviceInfo::LanguageNameOfIso("fi"), "Finnish");
    EXPECT_EQ(DeviceInfo::LanguageNameOfIso("xx"), "Unknown");
}

TEST_F(DeviceInfoTest, TheVariantFollowsAgreementAndDataDeletion) {
    // Fixed sources replace the machine's own language and screen, so the values checked below are
    // the same everywhere.
    DeviceInfo::sources().systemLanguage = [] { return std::string("Finnish"); };
    DeviceInfo::sources().screenPixels = [] { return std::pair<int, int>{720, 1280}; };
    platform::AdvertisingIdService::Configure(platform::AdvertisingIdAnswer{"ad-42", true, ""});
    FirstEventLog::EnsureUserGuid();
    AdvertisingId::Instance().Request();
    // The identifier arrives in a later frame. Without this wait its empty value before agreement
    // would prove nothing.
    ASSERT_TRUE(stepUntil([] { return !AdvertisingId::Instance().Requesting(); }));
    const std::string guid = FirstEventLog::GetUserGuid();

    const JsonValue before = DeviceInfo::GetDeviceInfo();
    EXPECT_EQ(before.at("lang"), "fu");
    EXPECT_EQ(before.at("screen"), "720*1280");
    EXPECT_EQ(before.at("vc"), 36);
    EXPECT_EQ(before.at("advertisingid"), "");
    EXPECT_EQ(before.at("deviceName"), "");
    EXPECT_EQ(before.at("bundleId"), "");
    EXPECT_EQ(before.at("userguid"), guid) << "before agreement the GUID still goes";
    std::vector<std::string> keys;
    // The keys must come out in the order they were put in; a container that sorts them would put
    // advertisingid before tenabled.
    for (auto it = before.begin(); it != before.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> order{"tenabled", "advertisingid", "lang", "mcc", "vn", "vc", "uversion",
                                         "pname", "os", "osv", "model", "deviceName", "gMemory", "memory",
                                         "bundleId", "userguid", "notif", "dpi", "screen"};
    EXPECT_EQ(keys, order);

    // The agreement is looked up at each call, so the next description is the full one without a
    // restart.
    store->setInt("Key_Privacy", 1);
    JsonValue full = DeviceInfo::GetDeviceInfo();
    EXPECT_EQ(full.at("advertisingid"), "ad-42");
    EXPECT_EQ(full.at("tenabled"), 1);
    EXPECT_EQ(full.at("userguid"), guid);
    full["OtherQuestions"] = "please delete";
    EXPECT_FALSE(DeviceInfo::GetDeviceInfo().contains("OtherQuestions")) << "callers get a copy";

    PrivacyConsent::Instance().RequestDataDeletion();
    const JsonValue priv = DeviceInfo::GetDeviceInfo();
    // Deletion goes further than a missing agreement: the GUID, still sent before agreement, is
    // now blank as well. Plain facts such as the language remain.
    EXPECT_EQ(priv.at("userguid"), "");
    EXPECT_EQ(priv.at("advertisingid"), "");
    EXPECT_EQ(priv.at("lang"), "fu");
}

TEST_F(DeviceInfoTest, AdvertisingStateLoadsOnlyAWellFormedRecordAndStoresTheAnswer) {
    // A record reads "state|identifier". Without the bar, or with a state that is not a number,
    // the whole record is ignored: state 2 and no identifier.
    struct Case {
        const char* stored;
        int stateBeforeAnswer;
        std::string idBeforeAnswer;
    } cases[] = {{"no bar here", 2, ""}, {"1|abc", 1, "abc"}, {"x|abc", 2, ""}};
    for (const Case& c : cases) {
        store->setString(AdvertisingId::StoreKey, c.stored);
        platform::AdvertisingIdService::Configure(platform::AdvertisingIdAnswer{"zz", false, ""});
        AdvertisingId::Instance().Request();
        // No frame has been stepped since Request, so these two checks see the stored record and
        // not the service's answer.
        EXPECT_EQ(AdvertisingId::Instance().TrackState(), c.stateBeforeAnswer) << c.stored;
        EXPECT_EQ(AdvertisingId::Instance().AdvertisingIdText(), c.idBeforeAnswer) << c.stored;
        ASSERT_TRUE(stepUntil([] { return !AdvertisingId::Instance().Requesting(); }));
        EXPECT_EQ(AdvertisingId::Instance().TrackState(), 2) << "tracking off: state 2, no identifier";
        // The raw identifier is still held in memory with tracking off, but the stored record
        // leaves it out.
        EXPECT_EQ(AdvertisingId::Instance().RawIdentifier(), "zz");
        EXPECT_EQ(store->getString(AdvertisingId::StoreKey), "2|");
        restart();
    }
    // No identifier service at all (the desktop): state 3.
    AdvertisingId::Instance().Request();
    // Nothing is waited for here: with no service the request must end within the call itself.
    EXPECT_FALSE(AdvertisingId::Instance().Requesting());
    EXPECT_EQ(AdvertisingId::Instance().TrackState(), 3);
    EXPECT_FALSE(AdvertisingId::Instance().TrackingEnabled());
}

TEST_F(DeviceInfoTest, FirstEventsGoOnlyWithAGuidAndAreRetriedUntilConfirmed) {
    namespace names = AnalyticsEventNames;
    FirstEventLog::LogFirstEvent(names::First_Open_APP, names::Key_First_Open);
    // Gives a request time to arrive, so that the zero below means something.
    stepFor(0.2);
    EXPECT_EQ(server.requestCount(), 0u) << "no user GUID: nothing is sent";

    FirstEventLog::EnsureUserGuid();
    EXPECT_TRUE(std::regex_match(FirstEventLog::GetUserGuid(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    server.on("/func", LoopbackReply::text(500, "down"));
    FirstEventLog::LogFirstEvent(names::First_Agree_Policy, names::Key_Agree_Policy);
    ASSERT_TRUE(stepUntil([&] { return server.requestCount() == 1; }));
    stepFor(0.2);
    // The key is the mark of a confirmed event, so a refused one must leave it unset to be tried
    // again.
    EXPECT_FALSE(store->hasKey(names::Key_Agree_Policy));
    EXPECT_EQ(store->getInt(MgrAnalyticsDot::failedDotCountPrefsKey, 0), 0) << "simple events are not kept";
    EXPECT_EQ(JsonValue::parse(server.requests()[0].body).at("events"), JsonValue::parse(R"([{"eventName":"FAP"}])"));

    server.on("/func", LoopbackReply::text(200, "{}"));
    FirstEventLog::RetryFirstEvents();  // first open, then the agreement tried in this run
    // Waits for both events, since the count taken next must include everything this retry sends.
    ASSERT_TRUE(stepUntil([&] { return store->hasKey(names::Key_Agree_Policy) && store->hasKey(names::Key_First_Open); }));
    const std::size_t sent = server.requestCount();
    FirstEventLog::RetryFirstEvents();
    stepFor(0.2);
    EXPECT_EQ(server.requestCount(), sent) << "confirmed events are never sent again";
}

}  // namespace
}  // namespace sudoku
