#include <gtest/gtest.h>

#include "net/MgrNetworkTime.h"
#include "tests/net/NetFixture.h"
#include "tests/support/ErrorLog.h"

namespace sudoku {
namespace {

using testsupport::LoopbackReply;

struct NetworkTimeTest : nettest::NetFixture {
    // A device two hours east of UTC, so local time and UTC differ.
    NetworkTimeTest() { utcOffset = std::chrono::minutes(120); }
    void syncWith(LoopbackReply reply) {
        server.on("/sync/x", std::move(reply));
        const std::size_t before = server.requestCount();
        MgrNetworkTime::Instance().SyncTime();
        ASSERT_TRUE(stepUntil([&] { return server.requestCount() >= before + 1; }));
        settle();  // the answer is handled in a frame after it arrived
        stepFor(0.3);
    }
};

TEST_F(NetworkTimeTest, BeforeAnyAnswerTheClockIsTheDeviceClockInUtc) {
    EXPECT_EQ(MgrNetworkTime::Instance().NetworkNowText(), "2026-06-15 09:00:00");
    EXPECT_FALSE(MgrNetworkTime::Instance().HasServerTime());
}

TEST_F(NetworkTimeTest, TheServerTimeThenTheDeviceElapsedTimeOnTop) {
    syncWith(LoopbackReply::text(200, R"({"time": 1700000000.5, "zone": "ignored"})"));
    const auto body = runtime::json::JsonValue::parse(server.requests().at(0).body);
    EXPECT_TRUE(body.contains("userguid")) << "the device description is posted";
    ASSERT_TRUE(MgrNetworkTime::Instance().HasServerTime());
    const auto first = MgrNetworkTime::Instance().NetworkNow();
    // The server's time plus the few frames stepped since the answer.
    EXPECT_TRUE(MgrNetworkTime::FormatTime(first).starts_with("2023-11-14 22:13:2")) << MgrNetworkTime::FormatTime(first);
    h->advanceClock(std::chrono::hours(5));  // the device clock moves: so does the result
    EXPECT_EQ(MgrNetworkTime::Instance().NetworkNow() - first, std::chrono::hours(5));
}

TEST_F(NetworkTimeTest, AnswersThatGiveNoTimeFallBackToTheDeviceClock) {
    struct Case {
        const char* what;
        LoopbackReply reply;
        bool serverTime;
        std::string expect;  // with the device at 09:00 UTC plus the frames stepped
    } cases[] = {
        {"time 0", LoopbackReply::text(200, R"({"time":0})"), true, "1970-01-01 00:00"},
        {"time as a number text", LoopbackReply::text(200, R"({"time":"86400"})"), true, "1970-01-02 00:00"},
        {"time not a number", LoopbackReply::text(200, R"({"time":"soon"})"), false, "2026-06-15 09:0"},
        {"server error", LoopbackReply::text(500, R"({"time":0})"), false, "2026-06-15 09:0"},
        {"time beyond the clock", LoopbackReply::text(200, R"({"time":1.7e19})"), false, "2026-06-15 09:0"},
        {"time far before it", LoopbackReply::text(200, R"({"time":"-1e300"})"), false, "2026-06-15 09:0"},
    };
    for (Case& c : cases) {
        syncWith(c.reply);
        EXPECT_EQ(MgrNetworkTime::Instance().HasServerTime(), c.serverTime) << c.what;
        EXPECT_TRUE(MgrNetworkTime::Instance().NetworkNowText().starts_with(c.expect))
            << c.what << ": " << MgrNetworkTime::Instance().NetworkNowText();
    }
    // Not JSON: both fields stay as they were (here: no server time after the failure).
    syncWith(LoopbackReply::text(200, "<html>"));
    EXPECT_FALSE(MgrNetworkTime::Instance().HasServerTime());
}

// A time the clock cannot hold is said in the log once a run, however often it comes; an
// answer longer than a time stamp needs is refused unread.
TEST_F(NetworkTimeTest, OutOfRangeTimesAreLoggedOnceAndLongAnswersRefused) {
    testsupport::ErrorLog errors;
    for (int i = 0; i < 3; ++i) syncWith(LoopbackReply::text(200, R"({"time":1.7e19})"));
    syncWith(LoopbackReply::text(200, R"({"time":"-1e300"})"));
    int said = 0;
    for (const std::string& line : errors.lines()) said += line.find("not a time in range") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(errors.contains("1.7e+19") || errors.contains("1.7e19") || errors.contains("17000000000000000000"))
        << (errors.lines().empty() ? "" : errors.lines().front());

    syncWith(LoopbackReply::text(200, R"({"time":86400,"pad":")" + std::string(8 * 1024, 'x') + R"("})"));
    EXPECT_FALSE(MgrNetworkTime::Instance().HasServerTime()) << "a long answer is not read";
    EXPECT_TRUE(errors.contains("longer than"));
}

}  // namespace
}  // namespace sudoku
