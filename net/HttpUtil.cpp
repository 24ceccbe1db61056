/*
 * Sends JSON posts, GETs and compressed uploads, and turns each outcome into a callback. Every
 * request goes through Send, which applies the time-outs and the answer limit and returns null for
 * an address without a server. Await, Failed and ResultOf accept that null, so the routines treat
 * it like any failed request. The single-address routines finish in dealCallBack, while the list
 * versions go through their addresses one by one and stop at the first success.
 */
#include "net/HttpUtil.h"

#include "net/ServerHosts.h"
#include "runtime/core/Engine.h"
#include "runtime/crypto/Gzip.h"
#include "runtime/log/Log.h"
#include "runtime/web/MultipartForm.h"

namespace sudoku {
namespace {

bool HasServer(const std::string& url) {
    // Local files count as served, so they can be read through the same client. A bare path such
    // as "/api/time" does not.
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("file://");
}

void Append(runtime::Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

}  // namespace

HttpUtil::~HttpUtil() = default;

runtime::WebClient* HttpUtil::Client() {
    // Asked for on each call, so requests move to the running game's client as soon as there is
    // one.
    if (runtime::WebClient* running = runtime::WebClient::current()) return running;
    if (!ownClient_) {
        ownClient_ = std::make_unique<runtime::WebClient>();
        // An own client is attached once, when it is made, and only if an engine is running at
        // that moment.
        if (runtime::Engine* engine = runtime::Engine::current()) ownClient_->attach(*engine);
    }
    return ownClient_.get();
}

runtime::WebRequestPtr HttpUtil::Send(runtime::WebRequestOptions options, std::uint64_t maxAnswerBytes) {
    if (!HasServer(options.url)) {
        // No host set: fail like a network error, without sending, and say so once.
        if (loggedOffline_.insert(options.url).second)
            runtime::logInfo("HttpUtil: no server for {}; requests to it fail until one is set", options.url);
        return nullptr;
    }
    // Replaces whatever time-outs the options came with. The settings are read per request, so a
    // change takes effect from the next one.
    options.timeouts = runtime::WebTimeouts{std::chrono::milliseconds(ServerHosts::ConnectTimeoutMs()),
                                            std::chrono::milliseconds(ServerHosts::StallTimeoutMs()),
                                            std::chrono::milliseconds(0)};
    options.maxBodyBytes = maxAnswerBytes;
    return Client()->send(std::move(options));
}

runtime::Bytes HttpUtil::AsciiBody(const std::string& text) {
    runtime::Bytes out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // char may be signed, in which case bytes from 0x80 up would be negative and pass the
        // ASCII test below.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c);
            continue;
        }
        out.push_back('?');
        // One '?' per character: skip the continuation bytes of a UTF-8 sequence.
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
    }
    return out;
}

runtime::Bytes HttpUtil::UploadBody(const std::string& boundary, const std::string& fileName,
                                    const runtime::Bytes& payload) {
    runtime::Bytes body;
    // Delimiters in the body carry two dashes in front of the boundary; the Content-Type header
    // names it without them.
    Append(body, "\r\n--" + boundary + "\r\n");
    std::string disposition = "Content-Disposition: form-data; name=\"uploadfile\"";
    if (!fileName.empty()) disposition += "; filename=\"" + fileName + "\"";
    Append(body, disposition + "\r\n");
    Append(body, "Content-Type: application/octet-stream\r\n\r\n");
    // The payload goes in byte for byte, since it is compressed data and not text.
    body.insert(body.end(), payload.begin(), payload.end());
    Append(body, "\r\n--" + boundary + "--\r\n");
    // A second closing delimiter; receivers read it as the epilogue.
    Append(body, "\r\n--" + boundary + "--");
    return body;
}

runtime::detail::WaitAwaitable HttpUtil::Await(const runtime::WebRequestPtr& request) {
    // Waiting a frame for a null request keeps its failure callback from running inside the call
    // that started it.
    return request ? runtime::until(*request) : runtime::nextFrame();
}

bool HttpUtil::Failed(const runtime::WebRequestPtr& request) { return !request || request->failed(); }

HttpResult HttpUtil::ResultOf(const runtime::WebRequestPtr& request) {
    // Status 0 with an empty text stands for a request that was not sent.
    return request ? HttpResult{request->status(), request->text()} : HttpResult{0, ""};
}

void HttpUtil::dealCallBack(const runtime::WebRequestPtr& request, const HttpRequestParam& p) {
    const HttpResult result = ResultOf(request);
    // At most one of the two callbacks runs, and either may be empty.
    if (Failed(request)) {
        if (p.failedCallBack) p.failedCallBack(result);
    } else if (p.successCallBack) {
        p.successCallBack(result);
    }
}

// The parameters are held by value in the routine, so the callbacks and strings are still there
// when the answer arrives.
runtime::Routine HttpUtil::postAsync(HttpRequestParam p) {
    auto options = runtime::WebRequestOptions::post(p.url, AsciiBody(p.param), "application/json");
    runtime::WebRequestPtr request = Send(std::move(options), p.maxAnswerBytes);
    co_await Await(request);
    dealCallBack(request, p);
}

runtime::Routine HttpUtil::getAsync(HttpRequestParam p) {
    auto options = runtime::WebRequestOptions::get(p.url);
    // Reading a file has no use for a request header.
    if (!p.url.starts_with("file://")) options.headers.emplace_back("Content-Type", "application/json");
    runtime::WebRequestPtr request = Send(std::move(options), p.maxAnswerBytes);
    co_await Await(request);
    dealCallBack(request, p);
}

runtime::Routine HttpUtil::uploadFileAsync(HttpRequestParam p) {
    runtime::Bytes payload;
    if (auto zipped = runtime::crypto::gzipCompress(std::string_view(p.param))) payload = std::move(zipped.value());
    // The same boundary has to appear in the body and in the header, so it is made once and passed
    // to both.
    const std::string boundary = runtime::MultipartForm::randomBoundary(40);
    auto options = runtime::WebRequestOptions::post(p.url, UploadBody(boundary, p.fileName, payload),
                                                    "multipart/form-data; boundary=" + boundary);
    runtime::WebRequestPtr request = Send(std::move(options), p.maxAnswerBytes);
    co_await Await(request);
    dealCallBack(request, p);
}

runtime::Routine HttpUtil::postDataAsync(std::vector<std::string> urls, std::string body, HttpCallback success,
                                         HttpCallback failure, std::uint64_t maxAnswerBytes) {
    std::int64_t lastStatus = 0;
    for (const std::string& url : urls) {
        // The body is encoded again for each address and not moved away, as the next attempt and
        // the failure callback still need it.
        runtime::WebRequestPtr request = Send(runtime::WebRequestOptions::post(url, AsciiBody(body), "application/json"), maxAnswerBytes);
        co_await Await(request);
        if (!Failed(request)) {
            if (success) success(ResultOf(request));
            co_return;
        }
        // Overwritten by each failure: 503 from the first address and no server for the second
        // leaves 0.
        lastStatus = ResultOf(request).reponseCode;
    }
    // An empty list also ends here, with status 0.
    if (failure) failure(HttpResult{lastStatus, body});
}

void HttpUtil::postData(std::vector<std::string> urls, std::string body, HttpCallback success, HttpCallback failure,
                        std::uint64_t maxAnswerBytes) {
    // Everything is moved into the routine, which keeps it alive between frames after this call
    // has returned.
    StartRoutine(postDataAsync(std::move(urls), std::move(body), std::move(success), std::move(failure), maxAnswerBytes));
}

runtime::Routine HttpUtil::getRoutine(std::vector<std::string> urls, HttpCallback success, HttpCallback failure,
                                      std::uint64_t maxAnswerBytes) {
    for (const std::string& url : urls) {
        runtime::WebRequestPtr request = Send(runtime::WebRequestOptions::get(url), maxAnswerBytes);
        co_await Await(request);
        if (!Failed(request)) {
            if (success) success(ResultOf(request));
            co_return;
        }
        // Not the final word: if the first address fails and the second answers, the caller gets
        // one failure and then a success. Unlike the post, the status is not passed on, and an
        // empty list triggers neither callback.
        if (failure) failure(HttpResult{0, ""});
    }
}

void HttpUtil::get(std::vector<std::string> urls, HttpCallback success, HttpCallback failure,
                   std::uint64_t maxAnswerBytes) {
    StartRoutine(getRoutine(std::move(urls), std::move(success), std::move(failure), maxAnswerBytes));
}

}  // namespace sudoku
