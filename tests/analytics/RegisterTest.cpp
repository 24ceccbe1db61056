/*
 * Exercises device registration against a loopback server: what the request body holds, what is
 * stored from the answer, and when another request is sent. Inputs such as install time, deep link
 * and attribution come from replaceable provider functions, so each test supplies just the ones it
 * needs. A stored userId is what marks the device as registered: RegisterOnce sends while it is
 * absent and does nothing once it is present. The providers and flags are static and are reset by
 * the fixture.
 */
#include <gtest/gtest.h>

#include "analytics/MgrRegister.h"
#include "net/AnalyticsRequest.h"
#include "platform/sdk/SdkLog.h"
#include "tests/net/NetFixture.h"

namespace sudoku {
namespace {

using runtime::json::JsonValue;
using testsupport::LoopbackReply;

struct RegisterTest : nettest::NetFixture {
    void SetUp() override {
        NetFixture::SetUp();
        // Drops providers left by an earlier test, then installs a fixed deep-link provider so
        // that no test depends on the default one.
        MgrRegister::sources() = MgrRegister::Sources{};
        MgrRegister::sources().deferredDeepLink = [] { return std::string(); };
        MgrRegister::NeedResendRegistEvent = false;
        MgrRegister::UserClickRegist = false;
    }
    void TearDown() override {
        MgrRegister::sources() = MgrRegister::Sources{};
        MgrRegister::NeedResendRegistEvent = false;
        NetFixture::TearDown();
    }
    // Counts by path, so other traffic to the same server does not disturb the numbers.
    std::size_t registrations() const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == "/register";
        return n;
    }
    // Expected is the total since the test began, not the number of new requests. The wait ends as
    // soon as the total is reached; the stepping after it lets a surplus request arrive, so the
    // final check is an upper limit too. Passing the current total asserts that nothing new is
    // sent.
    void registerOnceAndSettle(std::size_t expected) {
        MgrRegister::Instance().RegisterOnce();
        stepUntil([&] { return registrations() >= expected; });
        settle();
        stepFor(0.15);
        EXPECT_EQ(registrations(), expected);
    }
};

TEST_F(RegisterTest, TheBodyCarriesDeviceInstallAndAttributionFields) {
    server.on("/register", LoopbackReply::text(200, R"({"userId":"u-1"})"));
    MgrRegister::sources().installUtc = [] { return 1700000000LL; };
    MgrRegister::sources().deferredDeepLink = [] { return std::string("sudoku://daily"); };
    MgrRegister::sources().attribution = [] {
        AttributionRecord r;
        r.network = "Organic";
        r.trackerToken = "abc";
        return std::optional(r);
    };
    MgrRegister::sources().conversionData = [] { return std::string("{\"af\":1}"); };
    registerOnceAndSettle(1);
    const JsonValue body = JsonValue::parse(server.requests().at(0).body);
    EXPECT_TRUE(body.contains("tenabled"));
    // The install time is given as an integer but travels as decimal text. The conversion data
    // below likewise stays a JSON string and is not nested as an object.
    EXPECT_EQ(body.at("installutc"), "1700000000");
    EXPECT_EQ(body.at("dplink"), "sudoku://daily");
    EXPECT_EQ(body.at("network"), "Organic");
    // The record never sets a campaign, yet the member is present: once there is an attribution
    // record, unset fields are sent empty instead of being left out.
    EXPECT_EQ(body.at("campaign"), "");
    EXPECT_EQ(body.at("trackerToken"), "abc");
    EXPECT_EQ(body.at("cvsdt"), "{\"af\":1}");
    EXPECT_EQ(store->getString("userId"), "u-1");
    EXPECT_TRUE(MgrRegister::UserClickRegist);
    registerOnceAndSettle(1);  // registered: nothing more is sent
    MgrRegister::Instance().RegisterAgain(true);
    stepUntil([&] { return registrations() == 2; });
    EXPECT_EQ(registrations(), 2u) << "new conversion data forces another registration";
}

TEST_F(RegisterTest, WithoutExtrasTheOptionalMembersAreLeftOut) {
    server.on("/register", LoopbackReply::text(200, "{}"));
    registerOnceAndSettle(1);
    const JsonValue body = JsonValue::parse(server.requests().at(0).body);
    for (const char* key : {"installutc", "dplink", "adid", "cvsdt"}) EXPECT_FALSE(body.contains(key)) << key;
    EXPECT_FALSE(store->hasKey("userId")) << "an answer without an id registers nothing";
    // No id was stored, so RegisterOnce sends again and the total rises from 1 to 2.
    registerOnceAndSettle(2);
}

TEST_F(RegisterTest, AFirstRegistrationIsReportedToTheAnalyticsSdkOrFlaggedUntilItIsReady) {
    // The server may answer with text or a real boolean. "True" with the SDK not ready only raises
    // the resend flag; true with the SDK ready logs NOP at once; "false" does neither, even though
    // the SDK is ready.
    struct Case {
        const char* answer;
        bool sdkReady;
        bool nopLogged;
        bool flagged;
    } cases[] = {
        {R"({"userId":"a","firstRegist":"True"})", false, false, true},
        {R"({"userId":"a","firstRegist":true})", true, true, false},
        {R"({"userId":"a","firstRegist":"false"})", true, false, false},
    };
    for (const Case& c : cases) {
        server.on("/register", LoopbackReply::text(200, c.answer));
        // The readiness is copied into the lambda because the provider sits in static state and
        // outlives this loop pass.
        MgrRegister::sources().analyticsSdkReady = [ready = c.sdkReady] { return ready; };
        // The server's request list survives restart(), so each case expects one more than the
        // total so far.
        const std::size_t before = registrations();
        registerOnceAndSettle(before + 1);
        bool nop = false;
        // Searches the whole log. The third case expects no NOP although the second wrote one, so
        // this relies on restart() beginning a new log.
        for (const JsonValue& line : platform::SdkLog::Read()) nop |= line.at("call") == "logEvent" && line.at("name") == "NOP";
        EXPECT_EQ(nop, c.nopLogged) << c.answer;
        EXPECT_EQ(MgrRegister::NeedResendRegistEvent, c.flagged) << c.answer;
        MgrRegister::NeedResendRegistEvent = false;
        // With the id still stored, the next case's RegisterOnce would send nothing.
        store->deleteKey("userId");
        restart();
    }
}

TEST_F(RegisterTest, AFailedRegistrationIsTriedAgainAtTheNextStart) {
    // The body holds a usable id on purpose: the status alone must make the registration fail, so
    // that id must not be stored.
    server.on("/register", LoopbackReply::text(500, R"({"userId":"nope"})"));
    registerOnceAndSettle(1);
    EXPECT_FALSE(store->hasKey("userId"));
    restart();
    server.on("/register", LoopbackReply::text(200, R"({"userId":"yes"})"));
    registerOnceAndSettle(2);
    EXPECT_EQ(store->getString("userId"), "yes");
}

TEST_F(RegisterTest, ARequestWithoutAddressesFailsAtOnceWithItsBody) {
    std::optional<HttpResult> failure;
    AnalyticsRequest().SendPost("{\"t\":\"0\"}", nullptr, [&](const HttpResult& r) { failure = r; });
    // No frame is stepped before this, so the failure callback must have run inside SendPost. It
    // hands back the unsent body, which lets the caller keep or resend it.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->str, "{\"t\":\"0\"}");
    EXPECT_TRUE(h->hasError("no address"));
}

}  // namespace
}  // namespace sudoku
