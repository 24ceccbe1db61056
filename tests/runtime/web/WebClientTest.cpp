/*
 * Drives the web client against a loopback server and local files and checks what its requests
 * report: status, body, headers, progress, callbacks, errors and logged lines. A test registers
 * its routes, builds options and calls send, which returns a handle without finishing the request.
 * Progress and callbacks come from step, so runUntilDone alternates a short wait with a step until
 * the handle reads as done, and the outcome is checked after that. An ErrorLog has to exist before
 * the requests whose lines it counts. Clients and servers are local to their tests, so nothing
 * carries over between them.
 */
#include "runtime/web/WebClient.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "runtime/log/Log.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::ErrorLog;

using namespace std::chrono_literals;
using runtime::Bytes;
using runtime::WebClient;
using runtime::WebError;
using runtime::WebRequestOptions;
using runtime::WebRequestPtr;
using testsupport::LoopbackReply;
using testsupport::LoopbackServer;

// Steps the client like frames do until the request is done; the bound only keeps a broken
// build from hanging the suite, it is never what a test measures.
bool runUntilDone(WebClient& client, const WebRequestPtr& request, std::chrono::seconds bound = 20s) {
    // The steady clock keeps the bound right when the wall clock is adjusted. At the bound the
    // function returns false, which callers turn into a fatal assertion before they read a request
    // that did not finish.
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!request->isDone() && std::chrono::steady_clock::now() < end) {
        // The short wait keeps the loop from spinning and lets it look at the bound again within
        // milliseconds; step then moves on all requests of the client, not just the awaited one.
        client.waitForActivity(5ms);
        client.step();
    }
    return request->isDone();
}

// Generous limits unless a test is about them: a loaded machine under the sanitizers may be
// slow, and only the time-out tests should ever see a time-out.
WebRequestOptions quick(WebRequestOptions options, std::chrono::milliseconds stall = 5000ms) {
    // The order is connect, stall, overall. A zero overall limit means none: with these values the
    // paced download of about 0.6 s further down runs to its end.
    options.timeouts = runtime::WebTimeouts{10000ms, stall, 0ms};
    return options;
}

Bytes gzip(const std::string& text) {
    z_stream z{};
    // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer in place of
    // its own; gunzip uses the same sum to read them.
    EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The single deflate call below reaches Z_STREAM_END only if the whole output fits, so the
    // buffer starts at zlib's upper bound for this input plus some slack and is cut to the real
    // length afterwards.
    Bytes out(deflateBound(&z, text.size()) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string gunzip(const std::string& data) {
    z_stream z{};
    EXPECT_EQ(inflateInit2(&z, 15 + 16), Z_OK);
    // Output is capped at 1 MiB. Longer text would stop inflate before the end of the stream and
    // come back as the corrupt marker; the log used here stays within 32,000 bytes, 2000 lines of
    // at most 16 bytes.
    std::string out(1 << 20, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string("<corrupt>");
}

// An answer with status 404 or 500 still counts as a completed exchange: error() stays None and
// the body is kept, while failed() turns true. Callers that look at error() alone would take it
// for success.
TEST(WebClient, StatusAndBodyArriveAndHttpErrorsAreNotNetworkErrors) {
    struct Case {
        int status;
        std::string body;
        bool httpError;
    };
    const std::vector<Case> cases = {
        {200, "hello", false},
        {204, "", false},
        {404, "missing", true},
        {500, R"({"error":"boom"})", true},
    };
    LoopbackServer server;
    WebClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string path = "/s" + std::to_string(c.status);
        server.on(path, LoopbackReply::text(c.status, c.body));
        auto request = client.send(quick(WebRequestOptions::get(server.url(path))));
        ASSERT_TRUE(runUntilDone(client, request));
        EXPECT_EQ(request->error(), WebError::None);
        EXPECT_FALSE(request->isNetworkError());
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->isHttpError(), c.httpError);
        EXPECT_EQ(request->failed(), c.httpError);
        EXPECT_EQ(request->text(), c.body);
    }
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(WebClient, ManyRequestsInFlightEachGetTheirOwnAnswer) {
    LoopbackServer server;
    constexpr int count = 24;
    for (int i = 0; i < count; ++i) {
        // Statuses cycle through 200, 201 and 202 and the text carries the index, so an answer
        // handed to the wrong request shows up in the text and often in the status too.
        LoopbackReply reply = LoopbackReply::text(200 + i % 3, "answer " + std::to_string(i));
        // From 120 ms for index 0 down to 5 ms for index 23, so that answers overlap and tend to
        // come back against the sending order.
        reply.delay = std::chrono::milliseconds(5 * (count - i));  // the last sent answers first
        server.on("/n" + std::to_string(i), reply);
    }
    WebClient client;
    std::vector<WebRequestPtr> requests;
    std::vector<int> order;
    for (int i = 0; i < count; ++i) {
        auto options = quick(WebRequestOptions::get(server.url("/n" + std::to_string(i))));
        // The index is captured by value because the loop variable is gone when the callback runs;
        // the vector is captured by reference and has to outlive the requests.
        options.onDone = [&order, i](runtime::WebRequest&) { order.push_back(i); };
        requests.push_back(client.send(options));
    }
    for (const auto& request : requests) ASSERT_TRUE(runUntilDone(client, request));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(requests[i]->text(), "answer " + std::to_string(i));
        EXPECT_EQ(requests[i]->status(), 200 + i % 3);
    }
    EXPECT_EQ(order.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(WebClient, HeadersAreSentAndAnswerHeadersReadWithoutRegardToCase) {
    LoopbackServer server;
    LoopbackReply reply = LoopbackReply::text(200, "{}", "application/json");
    reply.headers.emplace_back("X-Session", "abc 123");
    server.on("/h", reply);
    WebClient client;
    // The route is registered as /h, yet a target with a query reaches it; the query has to
    // survive in the recorded target.
    auto options = quick(WebRequestOptions::get(server.url("/h?key=1")));
    options.headers = {{"X-Game", "sudoku"}, {"Content-Type", "application/json"}};
    auto request = client.send(options);
    ASSERT_TRUE(runUntilDone(client, request));

    ASSERT_EQ(server.requestCount(), 1u);
    const auto sent = server.requests()[0];
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.target, "/h?key=1");
    EXPECT_EQ(sent.header("x-game"), "sudoku");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_EQ(request->responseHeader("x-session"), "abc 123");
    EXPECT_EQ(request->responseHeader("CONTENT-TYPE"), "application/json");
    // An absent header is an empty optional, distinct from a header that was sent with an empty
    // value.
    EXPECT_FALSE(request->responseHeader("X-Absent").has_value());
}

TEST(WebClient, OddAnswerHeaderLinesAreReadWithoutHarm) {
    LoopbackServer server;
    LoopbackReply reply = LoopbackReply::text(200, "body");
    // The server writes values as given, so these put raw lines into the answer.
    reply.headers = {{"X-Folded", "first\r\n   second"}, {"X-Blank", "v\r\n  "}, {"X-Empty", ""},
                     {"X-Padded", "  inner value \t"}};
    server.on("/odd", reply);
    WebClient client;
    auto request = client.send(quick(WebRequestOptions::get(server.url("/odd"))));
    ASSERT_TRUE(runUntilDone(client, request));
    EXPECT_EQ(request->error(), WebError::None) << request->errorMessage();
    EXPECT_EQ(request->text(), "body");
    // A line that begins with white space continues the value above it, and the break plus its
    // indent shrink to one space. In X-Blank the continuation holds nothing else, so it leaves no
    // trailing space behind.
    EXPECT_EQ(request->responseHeader("X-Folded"), "first second");
    EXPECT_EQ(request->responseHeader("X-Blank"), "v");
    EXPECT_EQ(request->responseHeader("X-Empty"), "");
    EXPECT_EQ(request->responseHeader("X-Padded"), "inner value");
}

TEST(WebClient, HeadersThatWouldSmuggleLinesAreRefused) {
    // A line break in a value, with or without CR, or in a name would start a header of its own,
    // and an empty name makes no valid header line. The client fails the whole request instead of
    // dropping the header, so nothing reaches the server.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"X-Token", "abc\r\nX-Admin: 1"},
        {"X-Token", "abc\nX-Admin: 1"},
        {"X-Admin: 1\r\nX-Token", "abc"},
        {"", "abc"},
    };
    LoopbackServer server;
    server.on("/h", LoopbackReply::text(200, "ok"));
    WebClient client;
    ErrorLog errors;
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name + "=" + value);
        auto options = quick(WebRequestOptions::get(server.url("/h")));
        options.headers = {{name, value}};
        auto request = client.send(options);
        ASSERT_TRUE(runUntilDone(client, request));
        EXPECT_EQ(request->error(), WebError::Other);
    }
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(errors.lines().size(), cases.size());
}

TEST(WebClient, PostBodyArrivesByteForByte) {
    LoopbackServer server;
    server.on("/post", LoopbackReply::text(201, "stored"));
    WebClient client;
    Bytes body = {'{', 0x00, 0xff, 0x80, '\r', '\n', '}'};
    // Multiplying by 7 and keeping the low eight bits runs through all 256 byte values, since 7 is
    // odd: index 37 gives 259, stored as 3. The body comes to 70,007 bytes, more than a 16-bit
    // length could hold.
    for (int i = 0; i < 70000; ++i) body.push_back(static_cast<std::uint8_t>(i * 7));
    auto request = client.send(quick(WebRequestOptions::post(server.url("/post"), body, "application/octet-stream")));
    ASSERT_TRUE(runUntilDone(client, request));
    EXPECT_EQ(request->status(), 201);
    ASSERT_EQ(server.requestCount(), 1u);
    const auto sent = server.requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(sent.body, std::string(body.begin(), body.end()));
    EXPECT_EQ(request->uploadedBytes(), body.size());
}

TEST(WebClient, OtherMethodsGoOutAsNamed) {
    struct Case {
        std::string method;
        std::string body;
        std::string answer;  // HEAD gets the headers only
    };
    // Methods are upper-cased on the way out, as the lower-case post shows. For HEAD the handler
    // still builds an echo, but the client has to finish without a body and without an error.
    const std::vector<Case> cases = {
        {"PUT", "replace", "echo:replace"},
        {"DELETE", "", "echo:"},
        {"HEAD", "", ""},
        {"post", "lower-case", "echo:lower-case"},
    };
    LoopbackServer server;
    server.on("/m", [](const testsupport::LoopbackRequest& r) { return LoopbackReply::text(200, "echo:" + r.body); });
    WebClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        auto options = quick(WebRequestOptions::get(server.url("/m")));
        options.method = c.method;
        options.body = Bytes(c.body.begin(), c.body.end());
        auto request = client.send(options);
        ASSERT_TRUE(runUntilDone(client, request));
        EXPECT_EQ(request->error(), WebError::None) << request->errorMessage();
        EXPECT_EQ(request->text(), c.answer);
        const auto sent = server.requests().back();
        std::string upper = c.method;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(sent.method, upper);
        EXPECT_EQ(sent.body, c.body);
    }
}

TEST(WebClient, EmptyPostSendsZeroLength) {
    LoopbackServer server;
    server.on("/empty", LoopbackReply::text(200, "ok"));
    WebClient client;
    auto request = client.send(quick(WebRequestOptions::post(server.url("/empty"), Bytes{}, "application/json")));
    ASSERT_TRUE(runUntilDone(client, request));
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].method, "POST");
    // An explicit zero tells the server that the body is empty, which it could not tell from a
    // POST whose length was left out.
    EXPECT_EQ(server.requests()[0].header("Content-Length"), "0");
    EXPECT_EQ(server.requests()[0].body, "");
}

TEST(WebClient, MultipartBodyWithGzipPartArrivesIntact) {
    LoopbackServer server;
    server.on("/upload", LoopbackReply::text(200, "ok"));
    WebClient client;
    std::string log;
    for (int i = 0; i < 2000; ++i) log += "line " + std::to_string(i) + " \xc3\xa9t\xc3\xa9\n";
    runtime::MultipartForm form;
    form.addField("device", "desktop");
    form.addFile("uploadfile", "crash_file.log.gz", "application/octet-stream", gzip(log));
    auto request = client.send(quick(WebRequestOptions::postForm(server.url("/upload"), form)));
    ASSERT_TRUE(runUntilDone(client, request));
    ASSERT_EQ(request->error(), WebError::None);

    ASSERT_EQ(server.requestCount(), 1u);
    const auto sent = server.requests()[0];
    const auto type = sent.header("Content-Type").value_or("");
    EXPECT_EQ(type, "multipart/form-data; boundary=" + form.boundary());
    const auto parts = testsupport::parseMultipart(type, sent.body);
    ASSERT_TRUE(parts.has_value());
    ASSERT_EQ(parts->size(), 2u);
    EXPECT_EQ((*parts)[0].name, "device");
    EXPECT_FALSE((*parts)[0].fileName.has_value());
    EXPECT_EQ((*parts)[0].data, "desktop");
    EXPECT_EQ((*parts)[1].name, "uploadfile");
    EXPECT_EQ((*parts)[1].fileName, "crash_file.log.gz");
    EXPECT_EQ((*parts)[1].contentType, "application/octet-stream");
    EXPECT_EQ(gunzip((*parts)[1].data), log);
}

TEST(WebClient, RefusedConnectionIsANetworkErrorWithoutStatusOrBody) {
    testsupport::RefusingPort nobody;
    WebClient client;
    ErrorLog errors;
    auto request = client.send(quick(WebRequestOptions::get(nobody.url("/x"))));
    ASSERT_TRUE(runUntilDone(client, request));
    // Connect is kept for a failure to reach the server at all; the status stays 0 because no
    // status line was read.
    EXPECT_EQ(request->error(), WebError::Connect);
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_FALSE(request->isHttpError());
    EXPECT_TRUE(request->failed());
    EXPECT_EQ(request->status(), 0);
    EXPECT_TRUE(request->body().empty());
    EXPECT_FALSE(request->errorMessage().empty());
    EXPECT_EQ(errors.lines().size(), 1u);
}

TEST(WebClient, SilentServerHitsTheStallTimeOut) {
    struct Case {
        std::string name;
        LoopbackReply reply;
    };
    // Sends 1000 of the 5000 bytes and then goes silent. The part already received is thrown away,
    // so the body reads as empty and not as a truncated answer.
    LoopbackReply midBody = LoopbackReply::text(200, std::string(5000, 'x'));
    midBody.stallAfter = 1000;
    LoopbackReply beforeAnswer = LoopbackReply::text(200, "late");
    beforeAnswer.delay = 10s;  // cut short when the server stops
    const std::vector<Case> cases = {{"mid-body", midBody}, {"before any answer", beforeAnswer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.on("/slow", c.reply);
        WebClient client;
        ErrorLog errors;
        // Taken before send so the measured time covers the whole wait. Only the lower limit of
        // 300 ms is checked: ending earlier would mean the client gave up too soon, while ending
        // later can be due to a busy machine.
        const auto start = std::chrono::steady_clock::now();
        auto request = client.send(quick(WebRequestOptions::get(server.url("/slow")), 300ms));
        ASSERT_TRUE(runUntilDone(client, request));
        EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
        EXPECT_EQ(request->error(), WebError::Timeout);
        EXPECT_TRUE(request->failed());
        EXPECT_TRUE(request->body().empty());
        EXPECT_EQ(errors.lines().size(), 1u);
    }
}

TEST(WebClient, SteadyTrickleIsNotAStallButTheOverallTimeOutStillHolds) {
    LoopbackServer server;
    // The 12 pieces take about 600 ms together, more than the 500 ms stall limit, so the first
    // request can succeed only if that limit measures the gaps and not the total.
    LoopbackReply paced = LoopbackReply::text(200, std::string(12 * 100, 'p'));
    paced.pieceSize = 100;
    paced.pieceDelay = 50ms;  // about 0.6 s in all, each gap far below the stall time-out
    server.on("/paced", paced);
    WebClient client;

    auto slowButAlive = client.send(quick(WebRequestOptions::get(server.url("/paced")), 500ms));
    ASSERT_TRUE(runUntilDone(client, slowButAlive));
    EXPECT_EQ(slowButAlive->error(), WebError::None);
    EXPECT_EQ(slowButAlive->body().size(), 1200u);

    auto options = WebRequestOptions::get(server.url("/paced"));
    // The overall limit of 250 ms ends this request after a few pieces even though data keeps
    // coming, and those pieces are discarded.
    options.timeouts = runtime::WebTimeouts{10000ms, 500ms, 250ms};
    auto capped = client.send(options);
    ASSERT_TRUE(runUntilDone(client, capped));
    EXPECT_EQ(capped->error(), WebError::Timeout);
    EXPECT_TRUE(capped->body().empty());
}

TEST(WebClient, DroppedConnectionIsANetworkError) {
    LoopbackReply silent;
    silent.drop = true;
    LoopbackReply cut = LoopbackReply::text(200, std::string(4000, 'c'));
    // The connection closes after 100 of 4000 bytes. Ending there must not be taken for a short
    // but complete answer.
    cut.dropAfter = 100;
    struct Case {
        std::string name;
        LoopbackReply reply;
    };
    for (const Case& c : std::vector<Case>{{"before any answer", silent}, {"mid-body", cut}}) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.on("/drop", c.reply);
        WebClient client;
        auto request = client.send(quick(WebRequestOptions::get(server.url("/drop"))));
        ASSERT_TRUE(runUntilDone(client, request));
        EXPECT_EQ(request->error(), WebError::Other);
        EXPECT_TRUE(request->failed());
        EXPECT_TRUE(request->body().empty());
    }
}

TEST(WebClient, AnAnswerLongerThanItsLimitFails) {
    LoopbackServer server;
    server.on("/fits", LoopbackReply::text(200, std::string(1000, 'f')));
    server.on("/huge", LoopbackReply::text(200, std::string(200000, 'h')));
    WebClient client;
    struct Case {
        std::string path;
        bool fits;
    };
    for (const Case& c : std::vector<Case>{{"/fits", true}, {"/huge", false}}) {
        SCOPED_TRACE(c.path);
        auto options = quick(WebRequestOptions::get(server.url(c.path)));
        // The limit is inclusive: a body of exactly 1000 bytes passes, and a failing one leaves no
        // bytes behind instead of the first 1000.
        options.maxBodyBytes = 1000;
        auto request = client.send(options);
        ASSERT_TRUE(runUntilDone(client, request));
        EXPECT_EQ(request->failed(), !c.fits);
        EXPECT_EQ(request->error(), c.fits ? WebError::None : WebError::Other);
        EXPECT_EQ(request->body().size(), c.fits ? 1000u : 0u);
    }
}

// The limit holds also when the answer announces its length (refused before the body is read),
// when it does not (chunked), and for files; each refusal is logged.
TEST(WebClient, AnswersOverTheLimitAreRefusedWhateverWayTheyCome) {
    testsupport::TempDir dir;
    const auto file = dir / "big.json";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // request reads it.
    std::ofstream(file) << std::string(5000, 'f');
    LoopbackServer server;
    server.on("/announced", LoopbackReply::text(200, std::string(5000, 'a')));
    LoopbackReply chunked = LoopbackReply::text(200, std::string(5000, 'c'));
    chunked.chunked = true;
    server.on("/chunked", chunked);
    WebClient client;
    for (const std::string& url : {server.url("/announced"), server.url("/chunked"), runtime::fileAddress(file.string())}) {
        SCOPED_TRACE(url);
        ErrorLog errors;
        auto options = quick(WebRequestOptions::get(url));
        options.maxBodyBytes = 4096;
        auto request = client.send(options);
        ASSERT_TRUE(runUntilDone(client, request));
        EXPECT_TRUE(request->failed());
        EXPECT_TRUE(request->body().empty());
        EXPECT_NE(request->errorMessage().find("longer than 4096 bytes"), std::string::npos) << request->errorMessage();
        EXPECT_EQ(errors.lines().size(), 1u);
    }
}

// A failing server is said once per address and outcome, not at every request.
TEST(WebClient, FailedRequestsAreLoggedOncePerAddressAndStatus) {
    LoopbackServer server;
    // The body holds a line break followed by text shaped like a log entry; it must not turn up as
    // an extra entry, so the total below stays at three.
    server.on("/a", LoopbackReply::text(500, "first\n2026-12-31 00:00:00.000 [info] FORGED"));
    server.on("/b", LoopbackReply::text(500, "busy"));
    WebClient client;
    ErrorLog errors;
    // ASSERT_TRUE leaves only this lambda, not the test, and compiles here because the lambda
    // returns nothing.
    auto get = [&](const std::string& path) {
        auto request = client.send(quick(WebRequestOptions::get(server.url(path))));
        ASSERT_TRUE(runUntilDone(client, request));
    };
    // Six requests give three lines: /a with 500 three times logs once, /b once, and /a with 404
    // twice once more.
    for (int i = 0; i < 3; ++i) get("/a");
    get("/b");
    // Registering the path again replaces its reply. The changed status makes a new pair with the
    // address, so the failure is logged anew.
    server.on("/a", LoopbackReply::text(404, "gone"));
    get("/a");
    get("/a");
    ASSERT_EQ(errors.lines().size(), 3u);
    EXPECT_NE(errors.lines()[0].find("/a failed (HTTP 500)"), std::string::npos) << errors.lines()[0];
    EXPECT_NE(errors.lines()[1].find("/b failed (HTTP 500)"), std::string::npos) << errors.lines()[1];
    EXPECT_NE(errors.lines()[2].find("/a failed (HTTP 404)"), std::string::npos) << errors.lines()[2];
}

TEST(WebClient, DownloadProgressIsReportedWhileTheBodyArrives) {
    struct Case {
        bool chunked;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.chunked ? "chunked" : "with length");
        LoopbackServer server;
        LoopbackReply paced = LoopbackReply::text(200, std::string(8 * 4096, 'd'));
        // Eight pieces of 4096 bytes, 40 ms apart, give the client time to report several times
        // before the last of the 32,768 bytes.
        paced.pieceSize = 4096;
        paced.pieceDelay = 40ms;
        paced.chunked = c.chunked;
        server.on("/big", paced);
        WebClient client;
        std::vector<runtime::WebProgress> seen;
        auto options = quick(WebRequestOptions::get(server.url("/big")));
        options.onProgress = [&](const runtime::WebRequest& r) { seen.push_back(r.progress()); };
        auto request = client.send(options);
        EXPECT_EQ(request->progress().fraction(), 0.0);
        ASSERT_TRUE(runUntilDone(client, request));
        ASSERT_EQ(request->error(), WebError::None);

        // Pieces may arrive joined, so at least two reports are required, not eight. The counts
        // must rise strictly: a report without new bytes would fail.
        ASSERT_GE(seen.size(), 2u);
        for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i].received, seen[i - 1].received);
        EXPECT_LT(seen.front().received, 8u * 4096);
        for (const auto& p : seen) {
            EXPECT_FALSE(p.done);
            // Chunked answers announce no length, so the fraction stays 0 until the end. With a
            // length it is received over expected, for instance 4096 of 32,768 gives 0.125.
            if (c.chunked) {
                EXPECT_FALSE(p.expected.has_value());
                EXPECT_EQ(p.fraction(), 0.0);
            } else {
                EXPECT_EQ(p.expected, 8u * 4096);
                EXPECT_DOUBLE_EQ(p.fraction(), static_cast<double>(p.received) / (8 * 4096));
            }
        }
        // Completion alone sets the fraction to 1, also for the chunked answer whose length was
        // not announced.
        EXPECT_TRUE(request->progress().done);
        EXPECT_EQ(request->progress().received, 8u * 4096);
        EXPECT_EQ(request->progress().fraction(), 1.0);
    }
}

TEST(WebClient, CancelDeliversCancelledWithoutBodyOnce) {
    LoopbackServer server;
    LoopbackReply slow = LoopbackReply::text(200, std::string(3000, 'z'));
    slow.stallAfter = 1000;  // part of the body is already in when the cancel comes
    server.on("/slow", slow);
    WebClient client;
    ErrorLog errors;
    int calls = 0;
    auto options = quick(WebRequestOptions::get(server.url("/slow")), 5000ms);
    options.onDone = [&](runtime::WebRequest& r) {
        ++calls;
        EXPECT_EQ(r.error(), WebError::Cancelled);
    };
    auto request = client.send(options);
    // Received bytes, not elapsed time, decide when to cancel, so the cancel lands mid-body on
    // slow machines too.
    while (request->progress().received == 0) {
        client.waitForActivity(5ms);
        client.step();
    }
    // The call only marks the request; the next step ends it and calls back. Callers therefore do
    // not get onDone from inside their own call to cancel.
    request->cancel();
    EXPECT_FALSE(request->isDone());
    client.step();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), WebError::Cancelled);
    EXPECT_TRUE(request->body().empty());
    request->cancel();  // too late: nothing changes
    client.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.pendingCount(), 0u);
    // A cancel is the caller's own choice and is not logged as an error.
    EXPECT_TRUE(errors.lines().empty());
}

TEST(WebClient, FileAddressesAreReadAndAMissingFileIsAnError) {
    testsupport::TempDir dir;
    const auto path = dir / "some text.json";
    {
        // Binary mode keeps the line feed as one byte, and the inner block closes the file before
        // the first request. The 12 bytes are 8 for the JSON line, the zero and 3 letters.
        std::ofstream out(path, std::ios::binary);
        out << "{\"a\":1}\n" << std::string(1, '\0') << "end";
    }
    const std::string content = std::string("{\"a\":1}\n") + std::string(1, '\0') + "end";
    // The space in the file name is tried raw and as %20; both have to reach the same file, so the
    // path must be percent-decoded.
    std::string encoded = (dir.path() / "some%20text.json").string();
    struct Case {
        std::string url;
        bool ok;
    };
    // An address may name no host or localhost. Another host name fails instead of being read as a
    // local path, and so do a missing file and a folder.
    const std::vector<Case> cases = {
        {"file://" + path.string(), true},
        {"file:///" + path.string(), true},  // "file:///" before an absolute path: four slashes
        {"file://localhost" + path.string(), true},
        {"file://" + encoded, true},
        {"file://" + (dir / "missing.json").string(), false},
        {"file://" + dir.path().string(), false},  // a folder
        {"file://otherhost/etc/hostname", false},
    };
    WebClient client;
    ErrorLog errors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = client.send(WebRequestOptions::get(c.url));
        // Even a local file is not delivered from inside send; one step is enough, though, without
        // waiting for activity.
        EXPECT_FALSE(request->isDone());
        client.step();
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->failed(), !c.ok);
        if (c.ok) {
            EXPECT_EQ(request->text(), content);
            EXPECT_EQ(request->progress().received, content.size());
        } else {
            EXPECT_EQ(request->error(), WebError::Other);
            EXPECT_TRUE(request->body().empty());
        }
    }
    EXPECT_EQ(errors.lines().size(), 3u);
}

TEST(WebClient, OfflineFailsFastWithOneLoggedErrorButStillReadsFiles) {
    LoopbackServer server;
    server.on("/conf", LoopbackReply::text(200, "{}"));
    testsupport::TempDir dir;
    std::ofstream(dir / "local.txt") << "local";
    WebClient client;
    client.setOffline(true);
    ErrorLog errors;
    int calls = 0;
    auto options = WebRequestOptions::post(server.url("/conf"), std::string("{}"), "application/json");
    options.onDone = [&](runtime::WebRequest&) { ++calls; };
    auto request = client.send(options);
    auto file = client.send(WebRequestOptions::get("file://" + (dir / "local.txt").string()));
    // The failure is delivered by step, as an answer would be, so onDone does not run while the
    // caller is still inside send.
    EXPECT_FALSE(request->isDone());
    client.step();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), WebError::Offline);
    EXPECT_EQ(request->status(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(errors.lines().size(), 1u);
    EXPECT_EQ(file->text(), "local");
    EXPECT_EQ(server.requestCount(), 0u);

    // The switch can be turned back on the same client: its next request goes out normally.
    client.setOffline(false);
    auto online = client.send(quick(WebRequestOptions::get(server.url("/conf"))));
    ASSERT_TRUE(runUntilDone(client, online));
    EXPECT_EQ(online->status(), 200);
}

TEST(WebClient, OnlyWebAddressesGoOutEvenThroughRedirects) {
    LoopbackServer server;
    testsupport::TempDir dir;
    std::ofstream(dir / "secret.txt") << "secret";
    LoopbackReply toNew = LoopbackReply::text(302, "");
    toNew.headers.emplace_back("Location", "/new");
    // A file address is read when the caller asks for it directly, but a redirect must not lead
    // there, or a server could have local files read into an answer.
    LoopbackReply toFile = LoopbackReply::text(302, "");
    toFile.headers.emplace_back("Location", "file://" + (dir / "secret.txt").string());
    LoopbackReply fresh = LoopbackReply::text(200, "moved here");
    fresh.headers.emplace_back("X-Final", "yes");
    server.on("/old", toNew);
    server.on("/new", fresh);
    server.on("/tofile", toFile);
    WebClient client;

    auto followed = client.send(quick(WebRequestOptions::get(server.url("/old"))));
    ASSERT_TRUE(runUntilDone(client, followed));
    EXPECT_EQ(followed->status(), 200);
    EXPECT_EQ(followed->text(), "moved here");
    EXPECT_EQ(followed->responseHeader("X-Final"), "yes");
    // Headers describe the final answer alone; those of the 302 on the way are gone.
    EXPECT_FALSE(followed->responseHeader("Location").has_value());

    auto refused = client.send(quick(WebRequestOptions::get(server.url("/tofile"))));
    ASSERT_TRUE(runUntilDone(client, refused));
    EXPECT_NE(refused->text(), "secret");
    EXPECT_TRUE(refused->failed());

    // The ftp scheme is turned down at the first step, so this needs no loop and no server.
    auto ftp = client.send(WebRequestOptions::get("ftp://127.0.0.1/x"));
    client.step();
    ASSERT_TRUE(ftp->isDone());
    EXPECT_EQ(ftp->error(), WebError::Other);
}

TEST(WebClient, RequestsOutliveTheirCallersAndTheClient) {
    LoopbackServer server;
    server.on("/fire", LoopbackReply::text(200, "ok"));
    LoopbackReply slow = LoopbackReply::text(200, "late");
    slow.delay = 10s;
    server.on("/slow", slow);

    // Declared outside the inner block, like the handle and flag below, because callbacks write to
    // them and checks run after the client is gone.
    bool fired = false;
    WebRequestPtr survivor;
    bool lateCallback = false;
    {
        WebClient client;
        // The caller keeps no handle: the request still completes and calls back.
        auto options = quick(WebRequestOptions::get(server.url("/fire")));
        options.onDone = [&](runtime::WebRequest& r) { fired = r.status() == 200; };
        // The shared pointer that send returns dies with this statement, so the weak one stays
        // valid only while the client side holds the request. The loop also ends if it expires,
        // which would leave fired false and fail the check.
        std::weak_ptr<runtime::WebRequest> watch = client.send(options);
        while (!fired && !watch.expired()) {
            client.waitForActivity(5ms);
            client.step();
        }
        EXPECT_TRUE(fired);

        auto late = quick(WebRequestOptions::get(server.url("/slow")), 5000ms);
        late.onDone = [&](runtime::WebRequest&) { lateCallback = true; };
        survivor = client.send(late);
        // The second request the server counts is /slow. Waiting for it makes sure the client is
        // destroyed with a request truly in flight, not one still waiting to go out.
        while (server.requestCount() < 2) {
            client.waitForActivity(5ms);
            client.step();
        }
    }
    // The client went away first: the request reads as cancelled and never calls back.
    ASSERT_TRUE(survivor->isDone());
    EXPECT_EQ(survivor->error(), WebError::Cancelled);
    EXPECT_FALSE(lateCallback);
}

TEST(WebClient, CallbacksMaySendAndAThrowingCallbackIsLogged) {
    LoopbackServer server;
    server.on("/a", LoopbackReply::text(200, "first"));
    server.on("/b", LoopbackReply::text(200, "second"));
    WebClient client;
    ErrorLog errors;
    WebRequestPtr second;
    auto first = quick(WebRequestOptions::get(server.url("/a")));
    first.onDone = [&](runtime::WebRequest&) {
        // This sends from inside step, so the client must cope with a new request while it
        // delivers another. The handle is stored before the throw, or it would be lost.
        second = client.send(quick(WebRequestOptions::get(server.url("/b"))));
        throw std::runtime_error("game code failed");
    };
    auto request = client.send(first);
    // The exception stays inside the client: step does not pass it on, and the request still
    // counts as done.
    ASSERT_TRUE(runUntilDone(client, request));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(runUntilDone(client, second));
    EXPECT_EQ(second->text(), "second");
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("game code failed"), std::string::npos);
}

TEST(WebClient, ReachabilityCanBeForcedForTests) {
    WebClient client;
    // Detection depends on the machine, so the test compares with the detector's own result and
    // not with a fixed value. A forced value wins until nullopt lifts it.
    EXPECT_EQ(client.reachability(), WebClient::detectReachability());
    client.forceReachability(runtime::Reachability::None);
    EXPECT_EQ(client.reachability(), runtime::Reachability::None);
    client.forceReachability(runtime::Reachability::LocalNetwork);
    EXPECT_EQ(client.reachability(), runtime::Reachability::LocalNetwork);
    client.forceReachability(std::nullopt);
    EXPECT_EQ(client.reachability(), WebClient::detectReachability());
}

}  // namespace

namespace {

TEST(WebClient, CertificatesAreVerified) {
    struct Case {
        std::string name;
        std::string certificateName;
        bool trusted;
        WebError expected;
    };
    // Both conditions have to hold: the issuer is known through the CA file, and the certificate
    // names the host in the address. The first case breaks one, the last breaks the other.
    const std::vector<Case> cases = {
        {"unknown issuer", "127.0.0.1", false, WebError::Tls},
        {"trusted and made out to the address", "127.0.0.1", true, WebError::None},
        {"trusted but made out to another host", "other.example", true, WebError::Tls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(testsupport::LoopbackTls{c.certificateName});
        server.on("/secure", LoopbackReply::text(200, "sealed"));
        testsupport::TempDir dir;
        const auto pem = dir / "ca.pem";
        std::ofstream(pem) << server.certificatePem();
        WebClient client;
        if (c.trusted) client.setCaFile(pem.string());
        ErrorLog errors;
        auto request = client.send(quick(WebRequestOptions::get(server.url("/secure"))));
        ASSERT_TRUE(runUntilDone(client, request));
        EXPECT_EQ(request->error(), c.expected) << request->errorMessage();
        EXPECT_EQ(request->text(), c.expected == WebError::None ? "sealed" : "");
        // Zero requests at the server show that the check happens before the request is sent, not
        // after the answer is in.
        EXPECT_EQ(server.requestCount(), c.expected == WebError::None ? 1u : 0u);
    }
}

}  // namespace

namespace {

TEST(WebClient, SlowConnectionSetUpIsGovernedByTheConnectTimeOutNotTheStall) {
    struct Case {
        std::string name;
        std::chrono::milliseconds connect;
        WebError expected;
    };
    // TLS set-up takes 1500 ms against a stall limit of 600 ms. With 10,000 ms to connect it
    // succeeds, so the stall limit does not apply during set-up; with 400 ms it times out.
    const std::vector<Case> cases = {
        {"set-up longer than the stall time-out", 10000ms, WebError::None},
        {"set-up longer than the connect time-out", 400ms, WebError::Timeout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(testsupport::LoopbackTls{"127.0.0.1", 1500ms});
        server.on("/slow-start", LoopbackReply::text(200, "worth the wait"));
        testsupport::TempDir dir;
        std::ofstream(dir / "ca.pem") << server.certificatePem();
        WebClient client;
        // The certificate is accepted in both cases, so the outcome depends on the timing alone.
        client.setCaFile((dir / "ca.pem").string());
        ErrorLog errors;
        auto options = WebRequestOptions::get(server.url("/slow-start"));
        options.timeouts = runtime::WebTimeouts{c.connect, 600ms, 0ms};
        auto request = client.send(options);
        ASSERT_TRUE(runUntilDone(client, request));
        EXPECT_EQ(request->error(), c.expected) << request->errorMessage();
        EXPECT_EQ(request->text(), c.expected == WebError::None ? "worth the wait" : "");
    }
}

}  // namespace
