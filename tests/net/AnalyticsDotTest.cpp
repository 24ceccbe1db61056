/*
 * Sends analytics events to a loopback server and checks the posted bodies, the failed bodies kept
 * in the store and their fate at the next start. A failed body is stored under a numbered key
 * beside a count, up to ten; after restart(), ResendFailedDots either posts the stored bodies or
 * deletes them unsent, depending on tracking and on a data deletion request. The tests therefore
 * set the stored keys and the tracking answer before they call the resend. Since requests may
 * arrive in any order, bodies are found by event name or compared as a group.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "net/MgrAnalyticsDot.h"
#include "runtime/json/JsonValue.h"
#include "shell/AdvertisingId.h"
#include "shell/DataCleanRequest.h"
#include "shell/PrivacyConsent.h"
#include "storage/SharedRecords.h"
#include "tests/net/NetFixture.h"

namespace sudoku {
namespace {

using runtime::json::JsonValue;
using testsupport::LoopbackReply;

struct AnalyticsDotTest : nettest::NetFixture {
    // The index follows arrival at the server, which need not be the order of sending.
    JsonValue body(std::size_t i) const { return JsonValue::parse(server.requests().at(i).body); }
    // The posted body whose one event has this name (requests may arrive in any order).
    JsonValue bodyOf(const std::string& eventName) const {
        for (const auto& r : server.requests()) {
            // Other requests, such as the deletion request, reach the same server and hold no
            // events to look into.
            if (r.path != "/func") continue;
            JsonValue b = JsonValue::parse(r.body);
            if (b.at("events").at(0).at("eventName") == eventName) return b;
        }
        // ADD_FAILURE records the failure but does not leave the function, so a value must still
        // be returned.
        ADD_FAILURE() << "no event " << eventName;
        return JsonValue::object();
    }
    int storedCount() const { return store->getInt(MgrAnalyticsDot::failedDotCountPrefsKey, 0); }
    // Tracking allowed: the platform reports an identifier with tracking on.
    void allowTracking(bool allowed) {
        platform::AdvertisingIdService::Configure(platform::AdvertisingIdAnswer{"ad-123", allowed, ""});
        AdvertisingId::Instance().Request();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(stepUntil([] { return !AdvertisingId::Instance().Requesting(); }));
    }
    // Sends two events more than the limit of ten, so that a test can see both what is kept and
    // that the rest is not.
    void failTwelveTimes() {
        server.on("/func", LoopbackReply::text(500, "down"));
        // Some tests call this more than once, so the wait counts from the requests already
        // received.
        const std::size_t before = server.requestCount();
        for (int i = 0; i < 12; ++i) MgrAnalyticsDot::Instance().SendEvent("E" + std::to_string(i));
        ASSERT_TRUE(stepUntil([&] { return server.requestCount() >= before + 12; }));
        // A request seen by the server may not yet have had its answer handled here, so the wait
        // goes on until the failures are counted. The short run after it leaves time for the
        // remaining answers.
        ASSERT_TRUE(stepUntil([&] { return MgrAnalyticsDot::FailedEnough(); }));
        stepFor(0.2);
    }
};

TEST_F(AnalyticsDotTest, AnEventCarriesTheDeviceDescriptionAndOneEventObject) {
    store->setInt("Key_Privacy", 1);
    server.on("/func", LoopbackReply::text(200, "{}"));
    // One parameter of each kind: text, integer, fraction and a name without a value. The last is
    // expected as the text "null", not as a JSON null.
    MgrAnalyticsDot::Instance().SendEvent("S_AD", std::vector<AnalyticsParam>{{"pos", "home"}, {"n", std::int64_t{3}},
                                                                              {"r", 0.5}, AnalyticsParam("gone")});
    MgrAnalyticsDot::Instance().SendEvent("P_C");
    MgrAnalyticsDot::Instance().SendEvent("");
    ASSERT_TRUE(stepUntil([&] { return server.requestCount() >= 2; }));
    // Gives a wrongly sent third request time to arrive before the exact count is checked.
    stepFor(0.2);
    ASSERT_EQ(server.requestCount(), 2u) << "an empty name sends nothing";

    const JsonValue device = DeviceInfo::GetDeviceInfo();
    for (std::size_t i = 0; i < 2; ++i) {
        const JsonValue b = body(i);
        EXPECT_EQ(server.requests()[i].path, "/func");
        // Both bodies must carry the whole device description, so it doesn't matter which of the
        // two arrived first.
        for (auto it = device.begin(); it != device.end(); ++it) EXPECT_EQ(b.at(it.key()), it.value()) << it.key();
        ASSERT_EQ(b.at("events").size(), 1u);
    }
    // Device members first, in their order, then "events".
    std::vector<std::string> keys;
    const JsonValue first = bodyOf("S_AD");
    for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys.front(), "tenabled");
    EXPECT_EQ(keys.back(), "events");

    const JsonValue withParams = bodyOf("S_AD").at("events").at(0);
    EXPECT_EQ(withParams.at("eventName"), "S_AD");
    EXPECT_EQ(withParams.at("time"), "2026-06-15 09:00:00") << "network time, UTC, before any sync";
    EXPECT_EQ(withParams.at("gamebaseinfo"), GameBaseInfo::BuildBaseInfo());
    EXPECT_EQ(withParams.at("parameters"), JsonValue::parse(
        R"([{"name":"pos","value":"home"},{"name":"n","value":3},{"name":"r","value":0.5},{"name":"gone","value":"null"}])"));
    const JsonValue plain = bodyOf("P_C").at("events").at(0);
    EXPECT_EQ(plain.at("eventName"), "P_C");
    // An event sent without parameters has no such member at all, rather than an empty list.
    EXPECT_FALSE(plain.contains("parameters"));
}

TEST_F(AnalyticsDotTest, TwelveFailuresKeepTenBodiesAndTheNextStartResendsThemWhenTrackingIsAllowed) {
    failTwelveTimes();
    EXPECT_EQ(storedCount(), 10);
    // This is a copy, so the bodies first sent can still be compared after the restart.
    const auto sent = server.requests();
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(store->hasKey(MgrAnalyticsDot::failedDotPrefsKeyPrefix + std::to_string(n))) << n;
    EXPECT_FALSE(store->hasKey(std::string(MgrAnalyticsDot::failedDotPrefsKeyPrefix) + "11"));

    restart();
    server.on("/func", LoopbackReply::text(200, "{}"));
    const std::size_t before = server.requestCount();
    // The tracking answer must be in before the resend, because without tracking the kept bodies
    // are deleted instead.
    allowTracking(true);
    MgrAnalyticsDot::Instance().ResendFailedDots();
    // Waits for ten, then runs on a little, so the equality below would also catch an eleventh
    // request.
    ASSERT_TRUE(stepUntil([&] { return server.requestCount() >= before + 10; }));
    stepFor(0.2);
    EXPECT_EQ(server.requestCount(), before + 10);
    EXPECT_EQ(storedCount(), 0);
    std::vector<std::string> resent;
    for (std::size_t i = before; i < server.requestCount(); ++i) resent.push_back(server.requests()[i].body);
    // Holds all twelve bodies, not ten: which two were not kept depends on the order in which the
    // failures came back.
    std::vector<std::string> kept;
    for (const auto& r : sent) kept.push_back(r.body);
    for (const std::string& b : resent)
        EXPECT_NE(std::find(kept.begin(), kept.end(), b), kept.end()) << "resent as stored, byte for byte";
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(store->hasKey(MgrAnalyticsDot::failedDotPrefsKeyPrefix + std::to_string(n)));

    // A resend that fails is not kept again; nothing is left for the start after.
    restart();
    // The count is 0 and the ten keys are gone, so this start has nothing to post and the total
    // stays where it was.
    allowTracking(true);
    MgrAnalyticsDot::Instance().ResendFailedDots();
    stepFor(0.2);
    EXPECT_EQ(server.requestCount(), before + 10);
}

TEST_F(AnalyticsDotTest, WithoutTrackingOrAfterADeletionRequestKeptBodiesAreDeletedUnsent) {
    // The second case has tracking on, so the deletion key alone must be enough to stop the
    // resend.
    struct Case {
        const char* what;
        bool tracking;
        bool deletionRequested;
    } cases[] = {{"tracking off", false, false}, {"data deletion asked", true, true}};
    for (const Case& c : cases) {
        failTwelveTimes();
        restart();
        // Written after the restart and before the resend, which must take it into account.
        if (c.deletionRequested) store->setInt(PrivacyConsent::Key_DataClean, 1);
        const std::size_t before = server.requestCount();
        allowTracking(c.tracking);
        MgrAnalyticsDot::Instance().ResendFailedDots();
        stepFor(0.3);
        EXPECT_EQ(server.requestCount(), before) << c.what;
        EXPECT_EQ(storedCount(), 0) << c.what;
        EXPECT_FALSE(store->hasKey(std::string(MgrAnalyticsDot::failedDotPrefsKeyPrefix) + "1")) << c.what;
        // Removes the key and restarts, so that one case's deletion request cannot affect the
        // next.
        store->deleteKey(PrivacyConsent::Key_DataClean);
        restart();
    }
}

TEST_F(AnalyticsDotTest, BodiesLeftFromAnEarlierRunCountTowardsTheLimit) {
    failTwelveTimes();
    restart();  // failures before the resend of this start
    server.on("/func", LoopbackReply::text(500, "down"));
    // Ten bodies are already stored, so this single failure is enough to reach the limit; it adds
    // no eleventh body.
    MgrAnalyticsDot::Instance().SendEvent("LATE");
    ASSERT_TRUE(stepUntil([&] { return MgrAnalyticsDot::FailedEnough(); }));
    EXPECT_EQ(storedCount(), 10);
    EXPECT_FALSE(store->hasKey(std::string(MgrAnalyticsDot::failedDotPrefsKeyPrefix) + "11"));
}

TEST_F(AnalyticsDotTest, StoredTextsThatAreEmptyOrHoldNoEventsAreDroppedAtResend) {
    server.on("/func", LoopbackReply::text(200, "{}"));
    // The count and keys 1 to 3 are written by hand, as an earlier run would have left them. Only
    // the third text has an "events" member, so one request is expected and the other two are
    // dropped.
    store->setInt(MgrAnalyticsDot::failedDotCountPrefsKey, 3);
    store->setString(std::string(MgrAnalyticsDot::failedDotPrefsKeyPrefix) + "1", "");
    store->setString(std::string(MgrAnalyticsDot::failedDotPrefsKeyPrefix) + "2", R"({"nothing":1})");
    store->setString(std::string(MgrAnalyticsDot::failedDotPrefsKeyPrefix) + "3", R"({"events":[{"eventName":"K"}]})");
    allowTracking(true);
    MgrAnalyticsDot::Instance().ResendFailedDots();
    ASSERT_TRUE(stepUntil([&] { return server.requestCount() >= 1; }));
    stepFor(0.2);
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].body, R"({"events":[{"eventName":"K"}]})");
}

// A deletion request keeps personal data out of every body from the moment it is sent, whether
// the server has answered yet, confirmed it or refused it; and kept bodies (which may carry
// personal data) are never resent, neither in this run nor at the next start.
TEST_F(AnalyticsDotTest, ADeletionRequestKeepsPersonalDataOutWhetherPendingConfirmedOrFailed) {
    // The pending case has a 200 answer but is not confirmed, because it is checked before that
    // answer is handled.
    struct Case {
        const char* what;
        int status;          // the server's answer to the request
        bool waitForAnswer;  // false: looked at while the request is still on its way
        bool confirmed;
    } cases[] = {{"pending", 200, false, false}, {"confirmed", 200, true, true}, {"failed", 500, true, false}};
    // Only analytics bodies count: the deletion request itself may still reach the server late.
    auto funcCount = [&] {
        std::size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& r : server.requests()) n += r.path == "/func";
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Consent, a user guid and tracking together fill the personal fields. Without them the
        // later checks for empty fields would pass for the wrong reason.
        store->setInt(PrivacyConsent::Key_Privacy, 1);
        FirstEventLog::EnsureUserGuid();
        allowTracking(true);
        failTwelveTimes();  // bodies with the full description, kept for the next start
        ASSERT_NE(DeviceInfo::GetDeviceInfo().at("userguid"), "") << "agreed and no request: full description";

        server.on(DataCleanRequest::Path, LoopbackReply::text(c.status, "{}"));
        // The counter is static and keeps rising from case to case, so the wait compares it with
        // its value before sending.
        const int answered = DataCleanRequest::answered;
        DataCleanRequest::Send(DataCleanRequest::BuildBody("delete me"));
        if (c.waitForAnswer) {
            ASSERT_TRUE(stepUntil([&] { return DataCleanRequest::answered > answered; }));
        }
        EXPECT_EQ(PrivacyConsent::Instance().DeletionConfirmed(), c.confirmed);

        // The four members must still be present in the description; only their values become
        // empty.
        auto expectPrivate = [](const JsonValue& d, const char* where) {
            for (const char* key : {"advertisingid", "deviceName", "bundleId", "userguid"})
                EXPECT_EQ(d.at(key), "") << where << " " << key;
        };
        expectPrivate(DeviceInfo::GetDeviceInfo(), "description");
        server.on("/func", LoopbackReply::text(200, "{}"));
        const std::string after = std::string("AFTER_") + c.what;
        MgrAnalyticsDot::Instance().SendEvent(after);
        // Earlier bodies are still in the server's list, so the wait looks for this case's own
        // name, with its quotes, such as "AFTER_pending".
        ASSERT_TRUE(stepUntil([&] {
            for (const auto& r : server.requests())
                if (r.body.find("\"" + after + "\"") != std::string::npos) return true;
            return false;
        }));
        expectPrivate(bodyOf(after), "event body");

        // This run's resend and the next start's both drop the kept bodies unsent.
        const std::size_t before = funcCount();
        MgrAnalyticsDot::Instance().ResendFailedDots();
        stepFor(0.2);
        EXPECT_EQ(funcCount(), before);
        EXPECT_EQ(storedCount(), 0);
        // A body kept before the request (this run keeps no more: it reached its limit).
        store->setInt(MgrAnalyticsDot::failedDotCountPrefsKey, 1);
        // The first request on the list came in before this case's deletion request, so it stands
        // for a body kept from that time.
        store->setString(std::string(MgrAnalyticsDot::failedDotPrefsKeyPrefix) + "1", server.requests().front().body);
        restart();
        allowTracking(true);
        // Counted again after the restart, so that the check covers the resend of this start
        // alone.
        const std::size_t atStart = funcCount();
        MgrAnalyticsDot::Instance().ResendFailedDots();
        stepFor(0.2);
        EXPECT_EQ(funcCount(), atStart);
        EXPECT_EQ(storedCount(), 0);
        // The fields stay empty after a restart in all three cases, even where the server answered
        // 500.
        expectPrivate(DeviceInfo::GetDeviceInfo(), "description at the next start");

        // Both keys must go, or the next case would fail its check for a full description.
        for (const char* key : {PrivacyConsent::Key_DataClean, PrivacyConsent::Key_DataClean_Pending}) store->deleteKey(key);
        restart();
    }
}

}  // namespace
}  // namespace sudoku
