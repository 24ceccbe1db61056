// Bundle transfers over a real loopback connection: the limit of five, the newest queued
// request first, the stall rule, the report after each download, refused addresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "net/MgrBundleTransfer.h"
#include "runtime/bundle/AssetBundle.h"
#include "runtime/json/JsonValue.h"
#include "tests/net/NetFixture.h"
#include "tests/support/BundleBytes.h"

namespace sudoku::nettest {
namespace {

using testsupport::LoopbackReply;

struct BundleTransferTest : NetFixture {
    // Reports in order of arrival. A body that doesn't parse as JSON is left out, so a test
    // waiting for a number of reports would not count it.
    std::vector<runtime::json::JsonValue> reports() const {
        std::vector<runtime::json::JsonValue> out;
        for (const auto& r : server.requests())
            if (r.path == "/newconf/complete")
                if (auto v = runtime::json::parseValue(r.body)) out.push_back(*v);
        return out;
    }
    // Download requests in order of arrival; finding "/b/" at position 0 makes this a prefix test,
    // which keeps the reports out.
    std::vector<std::string> bundlePaths() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r.path.rfind("/b/", 0) == 0) out.push_back(r.path);
        return out;
    }
    void SetUp() override {
        // This override replaces the base one, so the base set-up has to be called here, before
        // the report address gets its answer.
        NetFixture::SetUp();
        server.on("/newconf/complete", LoopbackReply::text(200, "{}"));
    }
};

TEST_F(BundleTransferTest, FiveRunAtOnceAndQueuedRequestsStartNewestFirstOnePerTick) {
    // The first five are answered only when the test says so: until then they hold their places.
    LoopbackReply held = LoopbackReply::text(200, testsupport::bundleText(testsupport::goodBundle()));
    // The gate is shared by pointer: the copies of this reply given to the five addresses all wait
    // on it, and one open() releases them together.
    held.gate = std::make_shared<testsupport::LoopbackGate>();
    for (const char* p : {"/b/1", "/b/2", "/b/3", "/b/4", "/b/5"}) server.on(p, held);
    for (const char* p : {"/b/A", "/b/B", "/b/C"}) server.on(p, LoopbackReply::text(200, testsupport::bundleText(testsupport::goodBundle())));
    MgrBundleTransfer& t = MgrBundleTransfer::Instance();
    int opened = 0;
    int queuedProgress = 0;
    for (const char* p : {"/b/1", "/b/2", "/b/3", "/b/4", "/b/5"})
        t.Load(server.url(p), false, [&](BundlePtr b) { opened += b != nullptr; }, nullptr, nullptr, nullptr, true);
    // The progress callback takes p by value, because it is called after the loop variable is
    // gone.
    for (const char* p : {"/b/A", "/b/B", "/b/C"})
        t.Load(server.url(p), false, [&](BundlePtr b) { opened += b != nullptr; }, nullptr, nullptr,
               [&, p](float bytes, float fraction) {
                   // A waiting request is told 0.01 and 0.01. "/b/A" is the one counted because it
                   // waits longest: it is queued first and started last.
                   if (std::string(p) == "/b/A" && bytes == 0.01f && fraction == 0.01f) ++queuedProgress;
               },
               true);
    // Five loads take their places inside Load itself, before any frame; the other three wait.
    EXPECT_EQ(t.LoadingCount(), 5u);
    EXPECT_EQ(t.WaitingCount(), 3u);
    // A second load of an address in progress is ignored.
    t.Load(server.url("/b/1"), false, [&](BundlePtr) { ADD_FAILURE() << "ignored load answered"; }, nullptr, nullptr,
           nullptr, true);
    EXPECT_EQ(t.LoadingCount(), 5u);
    ASSERT_TRUE(stepUntil([&] { return bundlePaths().size() == 5; })) << "the five reach the server";
    // Gives the queue several frames in which it could wrongly start a sixth transfer.
    stepFor(0.2);
    EXPECT_EQ(t.WaitingCount(), 3u) << "nothing starts while five run";
    EXPECT_EQ(t.LoadingCount(), 5u);
    // "/b/A" is still queued at this point, so these calls can't have come from its download.
    EXPECT_GT(queuedProgress, 0);

    // The five end together; the queue then gives up one request a tick, the newest first.
    held.gate->open();
    std::vector<std::string> started;
    std::vector<int> startFrames;
    const std::array<std::string, 3> queued{"/b/A", "/b/B", "/b/C"};
    int frame = 0;
    ASSERT_TRUE(stepUntil([&] {
        ++frame;
        // Notes the first frame in which each queued address is seen loading; the search keeps an
        // address from being noted twice.
        for (const std::string& p : queued)
            if (t.IsLoading(server.url(p)) && std::find(started.begin(), started.end(), p) == started.end()) {
                started.push_back(p);
                startFrames.push_back(frame);
            }
        // Five held bundles and three queued ones, each opened once.
        return opened == 8;
    }));
    EXPECT_EQ(started, (std::vector<std::string>{"/b/C", "/b/B", "/b/A"}));
    ASSERT_EQ(startFrames.size(), 3u);
    // Strictly rising frames show that no two queued requests started in the same tick, though
    // five places came free together.
    EXPECT_LT(startFrames[0], startFrames[1]);
    EXPECT_LT(startFrames[1], startFrames[2]);
    // Eight and not nine: the ignored second load of "/b/1" made no request.
    EXPECT_EQ(bundlePaths().size(), 8u);
    ASSERT_TRUE(stepUntil([&] { return reports().size() == 8; }));
    for (const auto& r : reports()) {
        std::vector<std::string> keys;
        for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
        // The order of the members is checked too, not just their presence.
        EXPECT_EQ(keys, (std::vector<std::string>{"conf", "url", "time", "success", "error", "deviceinfo"}));
        EXPECT_EQ(r["success"], 1);
        EXPECT_TRUE(r["error"].is_null());
        EXPECT_TRUE(r["deviceinfo"].is_object());
    }
}

TEST_F(BundleTransferTest, CancelTakesARequestOffTheQueueOnlyOnce) {
    LoopbackReply slow = LoopbackReply::text(200, "x");
    // The delay keeps the five places taken while the test queues and cancels.
    slow.delay = std::chrono::milliseconds(300);
    for (const char* p : {"/b/1", "/b/2", "/b/3", "/b/4", "/b/5", "/b/A"}) server.on(p, slow);
    MgrBundleTransfer& t = MgrBundleTransfer::Instance();
    for (const char* p : {"/b/1", "/b/2", "/b/3", "/b/4", "/b/5"}) t.Load(server.url(p), false, nullptr, nullptr, nullptr, nullptr, false);
    int answered = 0;
    // The same address is queued twice and both requests are kept, unlike a load for an address
    // already in progress, which is ignored.
    t.Load(server.url("/b/A"), false, [&](BundlePtr) { ++answered; }, nullptr, nullptr, nullptr, false);
    t.Load(server.url("/b/A"), false, [&](BundlePtr) { ++answered; }, nullptr, nullptr, nullptr, false);
    // Removes one of the two waiting requests, so one is left to be answered.
    t.Cancel(server.url("/b/A"));
    EXPECT_EQ(t.WaitingCount(), 1u);
    // Cancelling a running transfer frees its place at once, from five to four; the waiting
    // request doesn't take it within the call.
    t.Cancel(server.url("/b/1"));
    EXPECT_EQ(t.LoadingCount(), 4u);
    // The count must be exactly 1: the cancelled request never answers, and the one left in the
    // queue still does.
    ASSERT_TRUE(stepUntil([&] { return answered == 1 && t.LoadingCount() == 0; }));
}

TEST_F(BundleTransferTest, OnlyTheBytesAreHandedOverWhenTheBundleIsNotWanted) {
    const std::string file = testsupport::bundleText(testsupport::goodBundle());
    server.on("/b/x.hd", LoopbackReply::text(200, file));
    runtime::Bytes got;
    bool bundleCalled = false;
    BundlePtr bundle;
    MgrBundleTransfer::Instance().Load(server.url("/b/x.hd"), false,
                                       [&](BundlePtr b) {
                                           // A separate flag is needed, since the callback is
                                           // expected to run with a null bundle and the pointer
                                           // alone could not show that it ran.
                                           bundleCalled = true;
                                           bundle = b;
                                       },
                                       [&](const runtime::Bytes& bytes) { got = bytes; }, nullptr, nullptr, false);
    ASSERT_TRUE(stepUntil([&] { return bundleCalled && reports().size() == 1; }));
    // The bytes are the file exactly as served, with nothing stripped from the front.
    EXPECT_EQ(std::string(got.begin(), got.end()), file) << "header included";
    EXPECT_EQ(bundle, nullptr);
    EXPECT_EQ(reports()[0]["success"], 1);
    EXPECT_EQ(reports()[0]["url"], server.url("/b/x.hd"));
}

TEST_F(BundleTransferTest, BadAnswersFailAndAreReported) {
    struct Case {
        const char* path;
        LoopbackReply reply;
        const char* logged;
    };
    // The content is a good bundle, so the broken transfer is the one reason for this case to
    // fail.
    LoopbackReply dropped = LoopbackReply::text(200, testsupport::bundleText(testsupport::goodBundle()));
    dropped.dropAfter = 30;
    const Case cases[] = {
        {"/b/short", LoopbackReply::text(200, "123"), "Load Assetbundle error"},
        {"/b/notzip", LoopbackReply::text(200, "0123456789not a zip archive"), "Load Assetbundle error"},
        {"/b/missing", LoopbackReply::text(404, "no"), "HTTP 404"},
        {"/b/dropped", dropped, "failed"},
    };
    for (const Case& c : cases) {
        server.on(c.path, c.reply);
        // The first two cases expect the same message, so an error left from one could pass for
        // the other's.
        h->clearErrors();
        // Reports pile up over the loop, so each case waits for one more than before and then
        // reads the last.
        const std::size_t before = reports().size();
        bool failed = false, opened = false;
        MgrBundleTransfer::Instance().Load(server.url(c.path), false, [&](BundlePtr) { opened = true; }, nullptr,
                                           [&] { failed = true; }, nullptr, true);
        ASSERT_TRUE(stepUntil([&] { return failed && reports().size() == before + 1; })) << c.path;
        EXPECT_FALSE(opened) << c.path;
        EXPECT_TRUE(h->hasError(c.logged)) << c.path;
        const auto report = reports().back();
        EXPECT_EQ(report["success"], 0) << c.path;
        // A failed download gives its reason as text here, where a successful one has null.
        EXPECT_TRUE(report["error"].is_string()) << c.path;
    }
}

TEST_F(BundleTransferTest, OnlyWebAddressesAreDownloaded) {
    // Another scheme, a local file and a bare path must all end in the failure callback.
    for (const std::string address : {"file:///etc/passwd", "ftp://127.0.0.1/x.hd", "/etc/passwd"}) {
        bool failed = false;
        MgrBundleTransfer::Instance().Load(address, false, nullptr, nullptr, [&] { failed = true; }, nullptr, true);
        ASSERT_TRUE(stepUntil([&] { return failed; })) << address;
    }
    EXPECT_TRUE(h->hasError("only http and https"));
    // The server may have received reports of these failures, but no download request.
    for (const auto& r : server.requests()) EXPECT_EQ(r.path, "/newconf/complete");
}

struct BundleStallTest : BundleTransferTest {
    // Set in the constructor, which runs before SetUp, so the step is already in place when the
    // fixture is set up.
    BundleStallTest() { frameStep = 1.0; }  // a frame is a second of game time
};

TEST_F(BundleStallTest, ADownloadSilentFor120SecondsFailsAndIsReported) {
    LoopbackReply stalled = LoopbackReply::text(200, testsupport::bundleText(testsupport::goodBundle()));
    // Twenty bytes arrive and then nothing more, so the transfer is neither finished nor closed.
    stalled.stallAfter = 20;
    server.on("/b/stall", stalled);
    bool failed = false;
    std::vector<float> progress;
    MgrBundleTransfer::Instance().Load(server.url("/b/stall"), false, [&](BundlePtr) { ADD_FAILURE(); }, nullptr,
                                       [&] { failed = true; }, [&](float bytes, float) { progress.push_back(bytes); }, true);
    // The 20.0 can't be game seconds, since the failure isn't due until 120 of those have passed.
    ASSERT_TRUE(stepUntil([&] { return failed && !reports().empty(); }, 20.0));
    EXPECT_GE(h->time().time(), 120.0);
    EXPECT_TRUE(h->hasError("no data for 120 s"));
    const auto report = reports().back();
    EXPECT_EQ(report["success"], 0);
    // The reported time includes the silent wait, not just the time in which data came.
    EXPECT_GE(report["time"].get<double>(), 120.0);
    ASSERT_FALSE(progress.empty());
    // Progress stops at the bytes that really arrived: the 20 sent before the stall.
    EXPECT_EQ(progress.back(), 20.0f);
}

}  // namespace
}  // namespace sudoku::nettest
