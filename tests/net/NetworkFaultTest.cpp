// Every kind of server request at once ("/sync/x", "/register", "/appconfig", "/adsinterval",
// "/newconf") against a server that refuses, stalls, fails, answers garbage, cuts its answers
// short or redirects to another scheme. The game keeps stepping frames without a long one,
// every request settles, nothing is taken from a bad answer, and the next start (the retry
// these requests get) succeeds once the server is sound again.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "analytics/MgrRegister.h"
#include "net/HttpUtil.h"
#include "net/MgrNetworkTime.h"
#include "net/MgrRemoteConf.h"
#include "play/services/MgrGameConfig.h"
#include "runtime/log/Log.h"
#include "runtime/web/WebClient.h"
#include "shell/AppConfigFetcher.h"
#include "storage/ConfEventList.h"
#include "tests/net/NetFixture.h"
#include "tests/support/ErrorLog.h"

namespace sudoku {
namespace {

using testsupport::LoopbackReply;
using namespace std::chrono_literals;

const std::vector<std::string> kPaths = {"/sync/x", "/register", "/appconfig", "/adsinterval", "/newconf"};

struct NetworkFaultTest : nettest::NetFixture {
    std::optional<testsupport::RefusingPort> refusing;
    double longestFrame = 0;

    void SetUp() override {
        NetFixture::SetUp();
        MgrRegister::sources() = MgrRegister::Sources{};
        MgrRegister::sources().deferredDeepLink = [] { return std::string(); };
    }
    void TearDown() override {
        MgrRegister::sources() = MgrRegister::Sources{};
        ConfEventList::Clear();
        NetFixture::TearDown();
    }
    // Hosts at a port that refuses every connection.
    void useRefusingHosts() {
        refusing.emplace();
        const std::string base = refusing->url("");
        withHosts = false;
        extraSettings = R"("hosts":{"analytics":")" + base + R"(","sync":")" + base + R"(","gameConfig":")" + base +
                        R"(","conf":")" + base + R"("},)";
        restart();
    }
    void answerAll(const LoopbackReply& reply) {
        for (const std::string& p : kPaths) server.on(p, reply);
    }
    std::size_t requestsTo(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // The game's start asks all five at once.
    void askAll() {
        HttpUtil::Instance().Client()->forceReachability(runtime::Reachability::LocalNetwork);
        MgrNetworkTime::Instance().SyncTime();
        MgrRegister::Instance().RegisterOnce();
        AppConfigFetcher::Instance().Init(nullptr);
        MgrGameConfig::Instance().Init(nullptr);
        MgrRemoteConf::Instance().Init(nullptr);
    }
    bool settled() {
        return !MgrGameConfig::Instance().Requesting() && MgrRemoteConf::Instance().inited &&
               !MgrRemoteConf::Instance().updating;
    }
    // Steps until everything settled, timing each frame.
    bool stepUntilSettled(double realSeconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            const auto t0 = std::chrono::steady_clock::now();
            h->step();
            longestFrame = std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            if (settled()) {
                stepFor(0.2);  // answers that arrive late are handled in a later frame
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // Nothing of a bad answer was taken: each value is what the game had before asking.
    void expectNothingTaken(const std::string& what) {
        EXPECT_FALSE(MgrNetworkTime::Instance().HasServerTime()) << what;
        EXPECT_FALSE(store->hasKey(MgrRegister::userId_param_name)) << what;
        EXPECT_EQ(AppConfigFetcher::Instance().InterstitialTimeout(), AppConfigFetcher::Def_aps_inter_timeout_seconds) << what;
        EXPECT_FALSE(MgrGameConfig::Instance().InfoFromServer().has_value()) << what;
        for (const std::string& name : MgrRemoteConf::Instance().LoaderOrder())
            EXPECT_EQ(MgrRemoteConf::Instance().ctrConfVersion().GetState(name), ConfVersionState::local) << what << " " << name;
    }
    // The next start with a sound server: every request is asked again and its answer taken.
    void expectNextStartSucceeds(const std::string& what) {
        refusing.reset();
        withHosts = true;
        extraSettings.clear();
        restart();
        server.on("/sync/x", LoopbackReply::text(200, R"({"time":1700000000})"));
        server.on("/register", LoopbackReply::text(200, R"({"userId":"u-7"})"));
        server.on("/appconfig", LoopbackReply::text(200, R"({"aps_in_to_sec":5})"));
        server.on("/adsinterval", LoopbackReply::text(200, R"({"interstitialAD_interval":21})"));
        server.on("/newconf", LoopbackReply::text(200, "{}", "application/json"));
        const std::size_t before = server.requestCount();
        askAll();
        ASSERT_TRUE(stepUntil([&] { return server.requestCount() >= before + kPaths.size(); })) << what;
        ASSERT_TRUE(stepUntilSettled(20.0)) << what;
        EXPECT_TRUE(MgrNetworkTime::Instance().HasServerTime()) << what;
        EXPECT_EQ(store->getString(MgrRegister::userId_param_name), "u-7") << what;
        EXPECT_EQ(AppConfigFetcher::Instance().InterstitialTimeout(), 5) << what;
        EXPECT_EQ(MgrGameConfig::Instance().InterstitialInterval(), 21) << what;
    }
};

TEST_F(NetworkFaultTest, RefusedConnectionsFailFastAndTheNextStartAsksAgain) {
    useRefusingHosts();
    askAll();
    ASSERT_TRUE(stepUntilSettled(20.0)) << "every request settles";
    // Well below the connect time-out: a frame that waited on a connection would take that long.
    EXPECT_LT(longestFrame, 1.0) << "no frame waits on the network";
    stepFor(0.3);
    expectNothingTaken("refused");
    expectNextStartSucceeds("after refused");
}

TEST_F(NetworkFaultTest, BadAnswersOfEveryKindAreRefusedWithoutAHangAndTheNextStartSucceeds) {
    const std::string goodJson = R"({"time":1700000000,"userId":"u-bad","aps_in_to_sec":3,"interstitialAD_interval":9})";
    LoopbackReply stall = LoopbackReply::text(200, goodJson, "application/json");
    stall.stallAfter = 4;
    LoopbackReply silent = LoopbackReply::text(200, goodJson, "application/json");
    silent.delay = 5s;
    LoopbackReply truncated = LoopbackReply::text(200, goodJson, "application/json");
    truncated.dropAfter = goodJson.size() / 2;
    LoopbackReply dropped;
    dropped.drop = true;
    LoopbackReply toFile = LoopbackReply::text(302, "");
    toFile.headers.push_back({"Location", "file:///etc/passwd"});
    LoopbackReply toFtp = LoopbackReply::text(301, "");
    toFtp.headers.push_back({"Location", "ftp://127.0.0.1:21/answer.json"});
    struct Case {
        const char* what;
        LoopbackReply reply;
    } cases[] = {
        {"stall half-way through the body", stall},
        {"no answer at all", silent},
        {"server error", LoopbackReply::text(500, goodJson, "application/json")},
        {"service unavailable", LoopbackReply::text(503, "<html>down</html>", "text/html")},
        {"garbage body", LoopbackReply::text(200, std::string("\x01\xff\xfe{{not json]]\0\x7f", 17))},
        {"html body", LoopbackReply::text(200, "<html><body>login</body></html>", "text/html")},
        {"body cut short", truncated},
        {"connection dropped", dropped},
        {"redirect to a file", toFile},
        {"redirect to another scheme", toFtp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        longestFrame = 0;
        answerAll(c.reply);
        const std::size_t before = server.requestCount();
        askAll();
        ASSERT_TRUE(stepUntil([&] { return server.requestCount() >= before + kPaths.size(); }, 20.0))
            << "each kind of request reached the server";
        for (const std::string& p : kPaths) EXPECT_GE(requestsTo(p), 1u) << p;
        // A request left to its answer (5 s for the silent one) would take its good values.
        ASSERT_TRUE(stepUntilSettled(20.0)) << "every request settles within its time-out";
        EXPECT_LT(longestFrame, 1.0) << "no frame waits on the network";
        expectNothingTaken(c.what);
        // A redirect is not followed anywhere, to another scheme or back to the server.
        EXPECT_EQ(server.requestCount(), before + kPaths.size());
    }
    expectNextStartSucceeds("after the bad answers");
}

// A huge answer on every address is refused by each kind of request (a time stamp, an
// acknowledgement and a configuration table each have their own limit), nothing of it is
// taken, and the log shows no more than a short piece of any answer, on lines of their own.
TEST_F(NetworkFaultTest, AnswersLongerThanTheirKindTakesAreRefusedAndTheLogStaysShort) {
    const std::string goodJson = R"({"time":1700000000,"userId":"u-big","aps_in_to_sec":3,"interstitialAD_interval":9,"pad":")";
    const std::string forged = "\n2026-12-31 00:00:00.000 [info] FORGED: coins granted 999999\n";
    struct Case {
        const char* what;
        std::string body;
        bool chunked;
    } cases[] = {
        {"5 MB announced", goodJson + std::string(5 << 20, 'x') + "\"}", false},
        {"5 MB in chunks", goodJson + std::string(5 << 20, 'y') + "\"}", true},
        // Under a table's limit but no JSON: the lines that say so show only a piece of it.
        {"1 MB of forged lines", std::string("not json") + [&] {
             std::string lines;
             while (lines.size() < (1u << 20)) lines += forged;
             return lines;
         }(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        LoopbackReply reply = LoopbackReply::text(200, c.body, "application/json");
        reply.chunked = c.chunked;
        answerAll(reply);
        testsupport::ErrorLog errors;
        std::size_t logged = 0;
        const int observer = runtime::log::addObserver([&](runtime::LogLevel, std::string_view line) { logged += line.size(); });
        const std::size_t before = server.requestCount();
        askAll();
        ASSERT_TRUE(stepUntil([&] { return server.requestCount() >= before + kPaths.size(); }, 20.0));
        ASSERT_TRUE(stepUntilSettled(20.0));
        runtime::log::removeObserver(observer);
        expectNothingTaken(c.what);
        EXPECT_LT(logged, 16u * 1024) << "the log holds no whole answer";
        for (const std::string& line : errors.lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        if (c.body.size() > (4u << 20)) {
            EXPECT_TRUE(errors.contains("longer than")) << (errors.lines().empty() ? "" : errors.lines().front());
        }
    }
    expectNextStartSucceeds("after the long answers");
}

}  // namespace
}  // namespace sudoku
