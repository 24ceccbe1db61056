/*
 * Runs AppConfigFetcher against a loopback server and checks when it asks for /appconfig, what it
 * sends and which parts of an answer it keeps. Init and the game's start and enter events are the
 * triggers, and requests are held back by the time since the last request and the last success.
 * Accepted timeouts go through the key-value store, so a later run can read them. Tests step
 * frames until an answer is handled before they look at values.
 */
#include <gtest/gtest.h>

#include "shell/AppConfigFetcher.h"
#include "tests/net/NetFixture.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {
namespace {

using namespace std::chrono_literals;
using testsupport::LoopbackReply;

struct AppConfigFetcherTest : nettest::NetFixture {
    AppConfigFetcher& fetcher() { return AppConfigFetcher::Instance(); }
    std::size_t posts() const {
        std::size_t n = 0;
        // Only this path is counted, so other traffic to the server cannot disturb the totals.
        for (const auto& r : server.requests()) n += r.path == "/appconfig";
        return n;
    }
    // Waits until the request count reaches n and its answer has been handled.
    void settle(std::size_t n) {
        ASSERT_TRUE(stepUntil([&] { return posts() >= n; }));
        // The name is qualified because the settle above hides the base class's one. The extra
        // 0.15 s gives a surplus request time to arrive and break the equality below.
        NetFixture::settle();
        stepFor(0.15);
        EXPECT_EQ(posts(), n);
    }
};

TEST_F(AppConfigFetcherTest, StartThenGameStartSendsOneRequestCarryingTheDeviceDescription) {
    server.on("/appconfig", LoopbackReply::text(200, "{}"));
    fetcher().Init(nullptr);
    EXPECT_TRUE(fetcher().inited) << "ready at once";
    AppEvents::GameStart.raise();
    settle(1);
    const auto body = runtime::json::JsonValue::parse(server.requests().at(0).body);
    EXPECT_TRUE(body.contains("tenabled"));
    EXPECT_TRUE(body.contains("screen"));
}

TEST_F(AppConfigFetcherTest, AnswersSetOnlyIntegerValuesAndKeepTheRestForLaterRuns) {
    struct Case {
        const char* answer;
        int inter, banner;
        bool errorLogged;
    } cases[] = {
        {R"({"aps_in_to_sec":5})", 5, 12, false},
        {R"({"aps_in_to_sec":"5","aps_ba_to_sec":3.5})", 8, 12, false},
        {R"({"aps_in_to_sec":4,"aps_ba_to_sec":6,"other":1})", 4, 6, false},
        {"not json", 8, 12, true},
    };
    for (const Case& c : cases) {
        // With no stored value the interstitial timeout falls back to 8, while the banner keeps
        // the stored 12. A text "5" or a fraction 3.5 must leave both as they are.
        store->deleteKey(AppConfigFetcher::Key_aps_inter_timeout_seconds);
        store->setInt(AppConfigFetcher::Key_aps_banner_timeout_seconds, 12);  // from an earlier run
        server.on("/appconfig", LoopbackReply::text(200, c.answer));
        // Requests are counted from here, so those of earlier cases do not matter.
        const std::size_t before = posts();
        fetcher().Init(nullptr);
        settle(before + 1);
        EXPECT_EQ(fetcher().InterstitialTimeout(), c.inter) << c.answer;
        EXPECT_EQ(fetcher().BannerTimeout(), c.banner) << c.answer;
        EXPECT_EQ(h->hasError("Error in ParseAndSaveData:"), c.errorLogged) << c.answer;
        // The answer counted as a success: foreground returns within 30 minutes ask nothing.
        h->advanceClock(29min);
        AppEvents::GameEnter.raise();
        stepFor(0.1);
        // 29 minutes are 1740 s, well past the 30 s request interval, so only the 1800 s success
        // interval can hold this request back.
        EXPECT_EQ(posts(), before + 1) << c.answer;
        // A value stays in memory once read, so each case needs a new run to see the store again.
        restart();
    }
    // What was received is read back by the next run.
    store->setInt(AppConfigFetcher::Key_aps_inter_timeout_seconds, 7);
    // Init has not been called since the last restart, so this read has to fetch the value from
    // the store by itself.
    EXPECT_EQ(fetcher().InterstitialTimeout(), 7);
    store->deleteKey(AppConfigFetcher::Key_aps_inter_timeout_seconds);
    EXPECT_EQ(fetcher().InterstitialTimeout(), 7) << "known once read";
}

TEST_F(AppConfigFetcherTest, ForegroundReturnsAreThrottledByBothIntervals) {
    server.on("/appconfig", LoopbackReply::text(500, "down"));
    fetcher().Init(nullptr);
    settle(1);
    h->advanceClock(20s);
    AppEvents::GameEnter.raise();
    stepFor(0.1);
    EXPECT_EQ(posts(), 1u) << "within 30 s of the last request";
    // 20 + 11 = 31 s since the first request, just past the 30 s limit.
    h->advanceClock(11s);
    AppEvents::GameEnter.raise();
    settle(2);  // the failure left no success time: 30 s later it asks again

    server.on("/appconfig", LoopbackReply::text(200, R"({"aps_in_to_sec":3})"));
    h->advanceClock(31s);
    AppEvents::GameEnter.raise();
    settle(3);
    EXPECT_EQ(fetcher().InterstitialTimeout(), 3);
    h->advanceClock(1700s);
    AppEvents::GameEnter.raise();
    stepFor(0.1);
    EXPECT_EQ(posts(), 3u) << "within 1800 s of the success";
    // 1700 + 110 = 1810 s since the success, just past the 1800 s limit.
    h->advanceClock(110s);
    AppEvents::GameEnter.raise();
    settle(4);
}

}  // namespace
}  // namespace sudoku
