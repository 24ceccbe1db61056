#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "analytics/AnalyticsLogger.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/SdkLog.h"
#include "tests/net/NetFixture.h"

namespace sudoku {
namespace {

using runtime::json::JsonValue;
using testsupport::LoopbackReply;

struct AnalyticsLoggerTest : nettest::NetFixture {
    void SetUp() override {
        NetFixture::SetUp();
        // The hub is reached through a static Instance(), so listeners from an earlier test would
        // still receive this test's events. The SDK resets do the same for readiness and
        // configuration.
        EventListenerHub::Reset();
        platform::AnalyticsSdk::Reset();
        platform::SocialSdk::Reset();
        server.on("/func", LoopbackReply::text(200, "{}"));
    }
    void TearDown() override {
        // Removes the forwarders a test added before the harness they log through is torn down.
        EventListenerHub::Reset();
        NetFixture::TearDown();
    }
    // Returns the logged SDK calls with the given call name, in log order, so an index into the
    // result is the order of the calls. The log is read afresh each time; a result taken earlier
    // does not grow.
    std::vector<JsonValue> sdkCalls(const std::string& call) const {
        std::vector<JsonValue> out;
        for (JsonValue& line : platform::SdkLog::Read())
            if (line.at("call") == call) out.push_back(std::move(line));
        return out;
    }
    // Looks only at the first entry of the request's events array. The tests therefore treat one
    // request as one event.
    JsonValue serverEvent(std::size_t i) const {
        return JsonValue::parse(server.requests().at(i).body).at("events").at(0);
    }
};

TEST_F(AnalyticsLoggerTest, ParametersAreTypedAndBadKindsAreSkippedWithAnErrorLine) {
    // The bool is the unsupported kind here: flag is missing from the expected list while its
    // neighbours keep their order, so one bad parameter does not cost the event. The shifted value
    // is 2^40 = 1099511627776, too large for 32 bits, which shows that wide integers are not
    // truncated.
    AnalyticsLogger::LogEvent("S_AD", {{"pos", std::string("home")}, {"adv", "lov"}, {"flag", true},
                                       {"n", 3}, {"big", std::int64_t{1} << 40}, {"f", 0.5f}, {"d", 2.25}});
    EXPECT_TRUE(h->hasError("Logevent param type error"));
    ASSERT_TRUE(stepUntil([&] { return server.requestCount() == 1; }));
    const JsonValue event = serverEvent(0);
    EXPECT_EQ(event.at("eventName"), "S_AD");
    EXPECT_EQ(event.at("parameters"), JsonValue::parse(R"([{"name":"pos","value":"home"},{"name":"adv","value":"lov"},
        {"name":"n","value":3},{"name":"big","value":1099511627776},{"name":"f","value":0.5},{"name":"d","value":2.25}])"));
}

TEST_F(AnalyticsLoggerTest, SdkForwardersJoinWhenReadyAndRenameNumericNames) {
    // No forwarder is attached yet, so this event can reach the server but neither SDK.
    AnalyticsLogger::LogEvent("BEFORE");
    EventListenerHub::Instance().Listener += &AnalyticsSdkForwarder::LogEvent;
    EventListenerHub::Instance().Listener += &SocialEventForwarder::LogEvent;
    AnalyticsLogger::LogEvent("42", {{"n", 7}, {"s", "x"}});
    AnalyticsLogger::LogEvent("", {});
    // Two requests are due, BEFORE and 42. The extra stepping after them gives an unwanted third
    // request, from the empty name, time to arrive and break the name comparison below.
    ASSERT_TRUE(stepUntil([&] { return server.requestCount() >= 2; }));
    stepFor(0.1);

    const auto analytics = sdkCalls("logEvent");
    ASSERT_EQ(analytics.size(), 1u) << "the event before the SDK was ready is not replayed; empty names are dropped";
    // A numeric name gets a prefix that differs by SDK: 42 becomes F42 here and B42 for the social
    // SDK, while the server still receives plain 42.
    EXPECT_EQ(analytics[0].at("name"), "F42");
    EXPECT_EQ(analytics[0].at("parameters"), JsonValue::parse(R"([{"name":"n","value":7},{"name":"s","value":"x"}])"));
    const auto social = sdkCalls("logAppEvent");
    ASSERT_EQ(social.size(), 1u) << "empty names are dropped by the forwarders";
    EXPECT_EQ(social[0].at("name"), "B42");
    EXPECT_EQ(social[0].at("parameters"), JsonValue::parse(R"({"n":"7","s":"x"})")) << "integers as decimal text";
    EXPECT_FALSE(social[0].contains("valueToSum"));
    // The empty name still reaches the server sender, which drops it.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < server.requestCount(); ++i) names.push_back(serverEvent(i).at("eventName"));
    // Sorted so that the check does not depend on which request arrived first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"42", "BEFORE"}));
}

TEST_F(AnalyticsLoggerTest, SdkAnswersFromAWorkerThreadAreDeliveredOnTheMainThread) {
    platform::AnalyticsSdk::Configure(platform::AnalyticsSdk::DependencyStatus::Available, true);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> answeredOn;
    platform::AnalyticsSdk::CheckAndFixDependenciesAsync([&](platform::AnalyticsSdk::DependencyStatus status) {
        EXPECT_EQ(status, platform::AnalyticsSdk::DependencyStatus::Available);
        answeredOn = std::this_thread::get_id();
    });
    // An answer given inside the call would also carry the main thread's id, so the thread
    // comparison below proves delivery by a later frame only together with this check.
    EXPECT_FALSE(answeredOn) << "not inside the call";
    h->step(2);
    ASSERT_TRUE(answeredOn);
    EXPECT_EQ(*answeredOn, mainThread);
}

TEST_F(AnalyticsLoggerTest, SocialInitAndDataUseSwitchesAreLoggedAndAnsweredInALaterFrame) {
    bool initDone = false;
    std::vector<bool> hidden;
    // The second callback receives the values given to ShowOwnInterface unchanged and in order,
    // true and then false, once frames have been stepped.
    platform::SocialSdk::Init([&] { initDone = true; }, [&](bool h) { hidden.push_back(h); });
    EXPECT_FALSE(initDone);
    h->step(2);
    EXPECT_TRUE(initDone);
    EXPECT_TRUE(platform::SocialSdk::IsInitialized());
    platform::SocialSdk::ShowOwnInterface(true);
    platform::SocialSdk::ShowOwnInterface(false);
    h->step(2);
    EXPECT_EQ(hidden, (std::vector<bool>{true, false}));
    platform::AdNetworkSdk::SetDataProcessingOptions({"LDU"}, 0, 0);
    platform::SocialSdk::SetDataProcessingOptions({}, 0, 0);
    const auto lines = sdkCalls("setDataProcessingOptions");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("sdk"), "adnetwork");
    EXPECT_EQ(lines[0].at("options"), JsonValue::parse(R"(["LDU"])"));
    EXPECT_EQ(lines[1].at("options"), JsonValue::array());

    platform::SocialSdk::Reset();
    platform::SocialSdk::Configure(false);
    // Must be cleared, or the true left by the first Init would satisfy the check below without
    // the handler having run again.
    initDone = false;
    platform::SocialSdk::Init([&] { initDone = true; }, nullptr);
    h->step(2);
    EXPECT_TRUE(initDone) << "the handler runs and finds the SDK not initialised";
    EXPECT_FALSE(platform::SocialSdk::IsInitialized());
}

TEST_F(AnalyticsLoggerTest, KeysGivenToTheSdksAreNeverWritten) {
    platform::TokenAttributionSdk::Start("secret-app-token");
    platform::ConversionAttributionSdk::Start("secret-dev-key");
    std::ifstream in(platform::SdkLog::File());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Proves that the log was found and holds the Start lines. With a missing or empty file the
    // search for the keys would pass without testing anything. Both keys begin with the same word,
    // so one search covers them.
    EXPECT_NE(all.find("\"configured\":true"), std::string::npos);
    EXPECT_EQ(all.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace sudoku
