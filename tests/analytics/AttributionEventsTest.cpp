/*
 * Checks how a name-to-token map routes attribution events: to the two attribution SDKs, to the
 * ordinary event sender, to both or to neither. SDK calls are read back from the SDK log and
 * ordinary events are counted as requests at a loopback server. The map is static state, set
 * directly by one test and loaded from a settings-selected file by the other, so the fixture
 * clears it afterwards.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsLogger.h"
#include "analytics/AttributionEvents.h"
#include "platform/sdk/SdkLog.h"
#include "tests/net/NetFixture.h"

namespace sudoku {
namespace {

using runtime::json::JsonValue;

struct AttributionEventsTest : nettest::NetFixture {
    void SetUp() override {
        NetFixture::SetUp();
        EventListenerHub::Reset();
        server.on("/func", testsupport::LoopbackReply::text(200, "{}"));
    }
    void TearDown() override {
        AttributionEvents::SetMap({});
        NetFixture::TearDown();
    }
    // Filters the SDK log by SDK rather than by call name, keeping log order.
    std::vector<JsonValue> calls(const std::string& sdk) const {
        std::vector<JsonValue> out;
        for (JsonValue& l : platform::SdkLog::Read())
            if (l.at("sdk") == sdk) out.push_back(std::move(l));
        return out;
    }
};

TEST_F(AttributionEventsTest, TheMapDecidesWhereAnEventGoes) {
    // One name for each route. RTT_1 has a token and goes to the SDKs and the server; R_5 has the
    // token 000 and goes to the server only; BAD, with an empty token, goes nowhere, just like a
    // name missing from the map.
    AttributionEvents::SetMap({{"RTT_1", "tok1"}, {"R_5", "000"}, {"BAD", ""}});
    struct Case {
        const char* name;
        bool sent;
        std::size_t genericEvents;  // server events so far
    } cases[] = {{"RTT_1", true, 1}, {"R_5", false, 2}, {"BAD", false, 2}, {"UNKNOWN", false, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(AttributionEvents::LogAttributionEvent(c.name), c.sent) << c.name;
        // For BAD and UNKNOWN the count is already 2, so this returns without waiting. A late
        // request from either would still show in the final count, taken after more stepping.
        stepUntil([&] { return server.requestCount() >= c.genericEvents; }, 2.0);
        EXPECT_EQ(server.requestCount(), c.genericEvents) << c.name;
    }
    const auto tokens = calls("attribution");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].at("token"), "tok1");
    EXPECT_FALSE(tokens[0].contains("revenue"));
    ASSERT_EQ(calls("conversion").size(), 1u);
    EXPECT_EQ(calls("conversion")[0].at("name"), "RTT_1");

    // The second argument suppresses the ordinary event, so the server count stays at 2 while both
    // the call's result and the SDK log show the event as sent.
    EXPECT_TRUE(AttributionEvents::LogAttributionEvent("RTT_1", true, 0.25, "USD"));
    const auto withRevenue = calls("attribution");
    // The log still holds the call from the loop, so the one with revenue is at index 1.
    ASSERT_EQ(withRevenue.size(), 2u);
    EXPECT_EQ(withRevenue[1].at("revenue"), 0.25);
    EXPECT_EQ(withRevenue[1].at("currency"), "USD");
    stepFor(0.1);
    EXPECT_EQ(server.requestCount(), 2u) << "skipGeneric: no ordinary event";
}

TEST_F(AttributionEventsTest, ThePackagedMapLoadsAndABrokenOneStillCompletes) {
    bool done = false;
    AttributionEvents::LoadAttributionEventNames([&] { done = true; });
    ASSERT_TRUE(stepUntil([&] { return done; }));
    EXPECT_EQ(AttributionEvents::Map().count("RTT_1"), 1u);

    restart();
    // Set after the restart and before the load, so the second load looks for a file that does not
    // exist.
    h->settings().set("analytics.attributionEventsFile", "missing.json");
    done = false;
    AttributionEvents::LoadAttributionEventNames([&] { done = true; });
    // The completion callback has to run even when the file cannot be read; a caller waiting for
    // it would otherwise never continue.
    ASSERT_TRUE(stepUntil([&] { return done; }));
    EXPECT_TRUE(h->hasError("missing.json cannot be read"));
}

}  // namespace
}  // namespace sudoku
