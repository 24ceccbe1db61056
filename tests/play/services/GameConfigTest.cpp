/*
 * Checks how MgrGameConfig puts its ad settings together from the packaged file, the stored copy
 * and the server's answer, and when it asks the server again. The merge rules are tried on plain
 * values; the other tests run Init against a loopback server and step engine time from there. Each
 * reply is set before the request it is meant for goes out, and the request count shows whether a
 * check led to a new request.
 */
#include <gtest/gtest.h>

#include "play/services/MgrGameConfig.h"
#include "runtime/json/JsonValue.h"
#include "tests/net/NetFixture.h"

namespace sudoku {
namespace {

using GameConfigModule::GameConfigDefine;
using GameConfigModule::InfoGameConfig;
using testsupport::LoopbackReply;

struct GameConfigTest : nettest::NetFixture {
    // One fixed 0.1 s manager tick per frame.
    GameConfigTest() { frameStep = 0.1; }
    MgrGameConfig& config() { return MgrGameConfig::Instance(); }
    std::size_t asks() const {
        std::size_t n = 0;
        // Adds 1 for each request to this path, so requests to other paths do not disturb the
        // count.
        for (const auto& r : server.requests()) n += r.path == "/adsinterval";
        return n;
    }
    void initAndSettle() {
        config().Init(nullptr);
        // Both parts are needed: Requesting is also false before the first request has gone out.
        ASSERT_TRUE(stepUntil([&] { return asks() >= 1 && !config().Requesting(); }));
    }
    // Steps engine time on to the given number of minutes since the harness started.
    void runToMinute(double minutes) {
        while (h->time().time() < minutes * 60.0) h->step();
        stepUntil([&] { return !config().Requesting(); });
    }
};

TEST(GameConfigMerge, ServerValuesAreTakenFieldByField) {
    // The numbers are version, sub-version, interstitial interval, hot interval and wait time,
    // merged into a default of 14, 1, 10, 15, 0. A server version of 13 changes neither version
    // number, yet its 20, 25 and 3 are taken. Version 15 brings its sub-version along even though
    // 0 is lower than 1, while its intervals of -1 and 0 are ignored.
    struct Case {
        const char* what;
        InfoGameConfig server;
        InfoGameConfig expect;
    } cases[] = {
        {"older version: intervals only", {13, 7, 20, 25, 3}, {14, 1, 20, 25, 3}},
        {"same version: larger sub-version", {14, 4, 0, 0, 0}, {14, 4, 10, 15, 0}},
        {"newer version: both versions", {15, 0, -1, 0, 9}, {15, 0, 10, 15, 9}},
        {"wait time 10 ignored", {14, 1, 10, 15, 10}, {14, 1, 10, 15, 0}},
        {"wait time -1 ignored", {14, 1, 10, 15, -1}, {14, 1, 10, 15, 0}},
        {"wait time 1 taken", {14, 1, 10, 15, 1}, {14, 1, 10, 15, 1}},
    };
    for (const Case& c : cases) {
        // The merge changes its first argument, so each case starts from a new default.
        InfoGameConfig info = GameConfigDefine::CreateDefault();
        MgrGameConfig::MergeServerConfig(info, c.server);
        EXPECT_EQ(runtime::json::toText(info), runtime::json::toText(c.expect)) << c.what;
    }
}

TEST_F(GameConfigTest, AFirstRunUsesThePackagedFileAndAsksTheServerWithVersionAndDevice) {
    // A copy stored by an earlier build does not count on the first run of this one.
    store->setString(GameConfigDefine::ConfigSaveKey, R"({"version":20,"interstitialAD_interval":99})");
    server.on("/adsinterval", LoopbackReply::text(200, R"({"version":14,"cVersion":2,"interstitialAD_interval":30,"hotIAD_interval":0,"IAD_waitTime":4})"));
    EXPECT_EQ(config().ServerConfigJson(), "null");
    initAndSettle();
    EXPECT_TRUE(config().IsFirstLogin());
    EXPECT_EQ(store->getInt("GAME_CONFIG_IS_FIRST_LOGIN59372"), 1);
    const auto body = runtime::json::JsonValue::parse(server.requests().at(0).body);
    EXPECT_EQ(body.at("v"), 36);
    EXPECT_EQ(body.at("t"), 0);
    EXPECT_TRUE(body.at("di").contains("tenabled"));
    EXPECT_EQ(config().InterstitialInterval(), 30);
    EXPECT_EQ(config().HotInterstitialInterval(), 15.0) << "0 from the server keeps the value";
    EXPECT_EQ(config().InterstitialWaitTime(), 4);
    // The server's version 14 counts as the same version, so its larger sub-version is taken.
    // Against the stored copy's version 20 it would have counted as older and been left out.
    EXPECT_EQ(config().Info().cVersion, 2);
    EXPECT_NE(config().ServerConfigJson(), "null");
    EXPECT_EQ(store->getString(GameConfigDefine::ConfigSaveKey), config().ConfigJson());

    // The next run reads the stored copy.
    restart();
    // With the server failing, the 30 checked below can only come from the stored copy.
    server.on("/adsinterval", LoopbackReply::text(500, "down"));
    initAndSettle();
    EXPECT_FALSE(config().IsFirstLogin());
    EXPECT_EQ(config().InterstitialInterval(), 30);
}

TEST_F(GameConfigTest, AnUnreadableStoredCopyFallsBackToThePackagedFile) {
    // Marks the first run as over, so that the stored copy is looked at.
    store->setInt("GAME_CONFIG_IS_FIRST_LOGIN59372", 1);
    store->setString(GameConfigDefine::ConfigSaveKey, "{broken");
    server.on("/adsinterval", LoopbackReply::text(500, "down"));
    initAndSettle();
    EXPECT_EQ(config().InterstitialInterval(), 10);
    // The broken copy has been overwritten with the values now in use.
    EXPECT_EQ(store->getString(GameConfigDefine::ConfigSaveKey), config().ConfigJson());
}

TEST_F(GameConfigTest, TheServerIsAskedAgainAtTheFirstCheckAfterAnHour) {
    server.on("/adsinterval", LoopbackReply::text(200, R"({"interstitialAD_interval":12})"));
    initAndSettle();
    EXPECT_EQ(asks(), 1u);
    runToMinute(59.5);
    EXPECT_EQ(asks(), 1u) << "not before the hour";
    // Checks come some minutes apart, so the time goes well past 60 to be sure of one. The count
    // of exactly 2 also shows that the new answer started a new wait.
    runToMinute(65.5);
    EXPECT_EQ(asks(), 2u) << "one check after the 60-minute mark";
}

TEST_F(GameConfigTest, AFailedOrEmptyAnswerLeavesTheValuesAndTheNextCheckTriesAgain) {
    server.on("/adsinterval", LoopbackReply::text(503, "busy"));
    initAndSettle();
    EXPECT_FALSE(config().Requesting()) << "cleared on failure";
    server.on("/adsinterval", LoopbackReply::text(200, ""));
    runToMinute(62);
    // Only one more request by minute 62, so the 503 did not bring a string of early retries.
    EXPECT_EQ(asks(), 2u);
    EXPECT_TRUE(h->hasError("game config is null or empty"));
    EXPECT_EQ(config().ServerConfigJson(), "null");
    // An empty answer does not count as handled: the next check asks again.
    server.on("/adsinterval", LoopbackReply::text(200, "[1,2]"));
    runToMinute(66);
    EXPECT_EQ(asks(), 3u);
    EXPECT_TRUE(h->hasError("UpdateConfig parse str:[1,2]"));
    EXPECT_EQ(config().InterstitialInterval(), 10);
    // A reply that did not parse still counts as handled.
    runToMinute(100);
    // Minute 100 is less than an hour after the last answer. Had that answer not counted, a check
    // within minutes would have asked again, as it did after the empty one.
    EXPECT_EQ(asks(), 3u);
}

}  // namespace
}  // namespace sudoku
