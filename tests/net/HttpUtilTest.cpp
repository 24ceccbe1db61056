/*
 * Drives HttpUtil through real exchanges with a loopback server: single posts, lists of addresses
 * tried in turn, a compressed upload, stalled answers and a run with no host configured. Requests
 * make progress only while frames are stepped, so the tests start one and then step until a
 * callback has filled their local results. The callbacks hold references to those locals, which
 * therefore have to outlive the request.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/crypto/Gzip.h"
#include "runtime/log/Log.h"
#include "tests/net/NetFixture.h"

namespace sudoku {
namespace {

using nettest::NetFixture;
using testsupport::LoopbackReply;

// The calls are counted apart from the stored results, since a second call would overwrite the
// first result and go unseen.
struct Outcome {
    std::optional<HttpResult> success;
    std::optional<HttpResult> failure;
    int successCalls = 0, failureCalls = 0;
    bool done() const { return successCalls + failureCalls > 0; }
};

HttpRequestParam ParamFor(std::string url, std::string body, Outcome& out) {
    HttpRequestParam p;
    p.url = std::move(url);
    p.param = std::move(body);
    p.successCallBack = [&out](const HttpResult& r) { out.success = r, ++out.successCalls; };
    p.failedCallBack = [&out](const HttpResult& r) { out.failure = r, ++out.failureCalls; };
    return p;
}

using HttpUtilTest = NetFixture;

TEST_F(HttpUtilTest, PostOutcomesReachTheRightCallbackWithStatusAndBody) {
    testsupport::RefusingPort refusing;
    server.on("/ok", LoopbackReply::text(200, R"({"a":1})", "application/json"));
    server.on("/broken", LoopbackReply::text(500, R"({"error":1})", "application/json"));
    server.on("/missing", LoopbackReply::text(404, "gone"));
    // An HTTP error still hands the server's body to the failure callback, as 404 does with
    // "gone". A refused connection has no answer at all, which shows as status 0 and an empty
    // body.
    struct Case {
        std::string url;
        bool succeeds;
        std::int64_t status;
        std::string body;
    } cases[] = {
        {server.url("/ok"), true, 200, R"({"a":1})"},
        {server.url("/broken"), false, 500, R"({"error":1})"},
        {server.url("/missing"), false, 404, "gone"},
        {refusing.url("/func"), false, 0, ""},
    };
    for (const Case& c : cases) {
        Outcome out;
        SingletonBase::StartRoutine(HttpUtil::Instance().postAsync(ParamFor(c.url, R"({"x":1})", out)));
        EXPECT_FALSE(out.done()) << "the answer comes in a later frame";
        ASSERT_TRUE(stepUntil([&] { return out.done(); })) << c.url;
        EXPECT_EQ(out.successCalls + out.failureCalls, 1) << c.url;
        // Had the wrong callback run, the chosen optional would be empty, and the assertion below
        // stops the test before it is dereferenced.
        const std::optional<HttpResult>& got = c.succeeds ? out.success : out.failure;
        ASSERT_TRUE(got) << c.url;
        EXPECT_EQ(got->reponseCode, c.status) << c.url;
        EXPECT_EQ(got->str, c.body) << c.url;
    }
}

TEST_F(HttpUtilTest, PostSendsJsonWithNonAsciiCharactersAsOneQuestionMarkEach) {
    server.on("/func", LoopbackReply::text(200, "{}"));
    Outcome out;
    // The text is 8 bytes but 5 characters: the two-byte and the three-byte UTF-8 sequence must
    // each shrink to a single question mark, not one per byte.
    SingletonBase::StartRoutine(HttpUtil::Instance().postAsync(ParamFor(server.url("/func"), "a\xC3\xA9z\xE4\xB8\xAD!", out)));
    ASSERT_TRUE(stepUntil([&] { return out.done(); }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "a?z?!");
    EXPECT_EQ(requests[0].header("Content-Type").value_or(""), "application/json");
}

TEST_F(HttpUtilTest, PostDataTriesAddressesInTurnAndReportsTheBodyWhenAllFail) {
    server.on("/first", LoopbackReply::text(503, "busy"));
    server.on("/second", LoopbackReply::text(200, "second answer"));
    {
        Outcome out;
        // The 503 from the first address only moves the request on to the second; the caller hears
        // nothing of it once a later address succeeds.
        HttpUtil::Instance().postData({server.url("/first"), server.url("/second")}, "{\"v\":36}",
                                      [&](const HttpResult& r) { out.success = r, ++out.successCalls; },
                                      [&](const HttpResult& r) { out.failure = r, ++out.failureCalls; });
        ASSERT_TRUE(stepUntil([&] { return out.done(); }));
        // More frames run after the first callback so that a surplus one would still show up in
        // the counts.
        stepFor(0.1);
        EXPECT_EQ(out.failureCalls, 0);
        ASSERT_EQ(out.successCalls, 1);
        EXPECT_EQ(out.success->str, "second answer");
    }
    {
        Outcome out;
        // When the whole list fails there is one failure call, not one per address. Its text is
        // the posted body, so that the caller can keep or resend it, unlike postAsync, which
        // passes on the server's answer.
        HttpUtil::Instance().postData({server.url("/second-missing"), server.url("/first")}, "{\"v\":36}",
                                      [&](const HttpResult& r) { out.success = r, ++out.successCalls; },
                                      [&](const HttpResult& r) { out.failure = r, ++out.failureCalls; });
        ASSERT_TRUE(stepUntil([&] { return out.done(); }));
        stepFor(0.1);
        EXPECT_EQ(out.successCalls, 0);
        ASSERT_EQ(out.failureCalls, 1);
        EXPECT_EQ(out.failure->reponseCode, 503) << "the last attempt's status";
        EXPECT_EQ(out.failure->str, "{\"v\":36}") << "the posted body, not the server's answer";
    }
}

TEST_F(HttpUtilTest, GetReportsEachFailingAddressAndALaterAddressCanStillSucceed) {
    server.on("/c", LoopbackReply::text(200, "third"));
    std::vector<HttpResult> failures;
    std::optional<HttpResult> success;
    // Unlike postData, get calls the failure callback for each address that fails, so a failure
    // here is not final: two arrive before the third address succeeds.
    HttpUtil::Instance().get({server.url("/a"), server.url("/b"), server.url("/c")},
                             [&](const HttpResult& r) { success = r; },
                             [&](const HttpResult& r) { failures.push_back(r); });
    ASSERT_TRUE(stepUntil([&] { return success.has_value(); }));
    EXPECT_EQ(success->str, "third");
    ASSERT_EQ(failures.size(), 2u);
    for (const HttpResult& f : failures) {
        EXPECT_EQ(f.reponseCode, 0);
        EXPECT_EQ(f.str, "");
    }

    // Without this the two old entries plus one new failure would already make 3, and the wait
    // below would end too early.
    failures.clear();
    // A null success callback is accepted when every address fails.
    HttpUtil::Instance().get({server.url("/x"), server.url("/y"), server.url("/z")}, nullptr,
                             [&](const HttpResult& r) { failures.push_back(r); });
    ASSERT_TRUE(stepUntil([&] { return failures.size() == 3; }));
}

TEST_F(HttpUtilTest, UploadSendsOneGzipPartFollowedByTwoClosingDelimiters) {
    server.on("/crash/report", LoopbackReply::text(200, "ok"));
    Outcome out;
    // The raw content travels in param and is compressed on the way out; fileName only labels the
    // part.
    HttpRequestParam p = ParamFor(server.url("/crash/report"), "abc", out);
    p.fileName = "crash_file.log.gz";
    SingletonBase::StartRoutine(HttpUtil::Instance().uploadFileAsync(std::move(p)));
    ASSERT_TRUE(stepUntil([&] { return out.done(); }));
    ASSERT_EQ(out.successCalls, 1);
    const auto request = server.requests().at(0);
    const std::string contentType = request.header("Content-Type").value_or("");
    ASSERT_TRUE(contentType.starts_with("multipart/form-data; boundary=")) << contentType;
    const std::string boundary = contentType.substr(contentType.find('=') + 1);
    EXPECT_EQ(boundary.size(), 40u);
    auto parts = testsupport::parseMultipart(contentType, request.body);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 1u);
    EXPECT_EQ((*parts)[0].name, "uploadfile");
    EXPECT_EQ((*parts)[0].fileName.value_or(""), "crash_file.log.gz");
    EXPECT_EQ((*parts)[0].contentType, "application/octet-stream");
    const std::string& data = (*parts)[0].data;
    auto unzipped = runtime::crypto::gzipDecompress(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
    ASSERT_TRUE(unzipped);
    EXPECT_EQ(std::string(unzipped->begin(), unzipped->end()), "abc");
    // With a boundary B the body has to end in CRLF, --B--, CRLF, CRLF, --B--. The parser above
    // still finds exactly one part in it.
    const std::string closing = "\r\n--" + boundary + "--";
    EXPECT_TRUE(request.body.ends_with(closing + "\r\n" + closing)) << "two closing delimiters";
}

TEST_F(HttpUtilTest, AStalledRequestTimesOutAndFailsLikeANetworkError) {
    LoopbackReply slow = LoopbackReply::text(200, "late");
    // The delay exceeds the 8 seconds the test waits, so a callback within that time can only come
    // from the fixture's 300 ms stall limit.
    slow.delay = std::chrono::milliseconds(10000);  // cut short when the server stops
    server.on("/sync/x", slow);
    LoopbackReply halfway = LoopbackReply::text(200, std::string(1000, 'x'));
    // This answer begins and then stops after 10 of its 1000 characters, which checks that the
    // limit also applies once data has started to flow.
    halfway.stallAfter = 10;
    server.on("/halfway", halfway);
    for (const char* path : {"/sync/x", "/halfway"}) {
        Outcome out;
        const auto began = std::chrono::steady_clock::now();
        SingletonBase::StartRoutine(HttpUtil::Instance().postAsync(ParamFor(server.url(path), "{}", out)));
        ASSERT_TRUE(stepUntil([&] { return out.done(); }, 8.0)) << path << ": the stall setting ends it";
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(8000)) << path << ": ended before the answer";
        EXPECT_EQ(out.failureCalls, 1) << path;
        EXPECT_EQ(out.successCalls, 0) << path;
        ASSERT_TRUE(out.failure);
        // The characters that did arrive are dropped, so a caller never sees part of an answer.
        EXPECT_EQ(out.failure->str, "") << path;
    }
}

struct OfflineHttp : NetFixture {
    // The flag has to change in the constructor, because SetUp builds the settings from it when it
    // starts the run.
    OfflineHttp() { withHosts = false; }
};

TEST_F(OfflineHttp, WithoutAHostRequestsFailAtTheNextFrameAndAreLoggedOnce) {
    std::vector<std::string> infos;
    const int observer = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view line) {
        if (level == runtime::LogLevel::Info) infos.emplace_back(line);
    });
    // The vector gets its full size up front: the callbacks refer to its elements, and growing it
    // later would move them.
    std::vector<Outcome> outs(3);
    for (Outcome& out : outs) {
        HttpRequestParam p = ParamFor(ServerHosts::Url(ServerHosts::AnalyticsHost, ServerHosts::FuncPath), "{}", out);
        SingletonBase::StartRoutine(HttpUtil::Instance().postAsync(std::move(p)));
    }
    // Two frames are enough because no network is involved; the failure comes with status 0, just
    // like a refused connection.
    h->step(2);
    for (const Outcome& out : outs) {
        EXPECT_EQ(out.failureCalls, 1);
        ASSERT_TRUE(out.failure);
        EXPECT_EQ(out.failure->reponseCode, 0);
    }
    runtime::log::removeObserver(observer);
    // Offline is the normal mode: one info line for the address, no error.
    int lines = 0;
    // Each line that holds both texts adds 1, so three requests to the same address must still
    // give a total of 1.
    for (const std::string& e : infos) lines += e.find("no server for") != std::string::npos && e.find("/func") != std::string::npos;
    EXPECT_EQ(lines, 1);
    for (const std::string& e : h->errors()) ADD_FAILURE() << e;
    // The loopback server is running all the while, so a count of zero shows that nothing was sent
    // to it.
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
}  // namespace sudoku
