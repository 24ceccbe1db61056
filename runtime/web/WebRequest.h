#pragma once
// One web request and, once it is done, its answer. Made by `WebClient::send`, shared between
// the client and the caller, so a caller that goes away mid-request leaves nothing dangling:
// the client finishes (or cancels) the transfer and drops its reference.
#include <functional>
#include <memory>
#include <string>

#include "runtime/routine/AsyncOperation.h"
#include "runtime/web/MultipartForm.h"
#include "runtime/web/WebTypes.h"

namespace runtime {

class WebRequest;
using WebRequestPtr = std::shared_ptr<WebRequest>;

// What to send. Fill it, hand it to `WebClient::send`.
struct WebRequestOptions {
    std::string method = "GET";
    // http://, https:// or file:// (file reads take GET only).
    std::string url;
    WebHeaders headers;
    Bytes body;
    // Unset: the client's defaults.
    std::optional<WebTimeouts> timeouts;
    // A longer answer body fails as `WebError::Other` instead of filling memory; 0: no limit.
    std::uint64_t maxBodyBytes = 0;
    // Called once, on the main thread inside `WebClient::step`, when the request is done;
    // not called when the client shuts down with the request still running.
    std::function<void(WebRequest&)> onDone;
    // Called inside `WebClient::step` when more of the body arrived while the request runs;
    // the last piece shows in the progress that onDone sees.
    std::function<void(const WebRequest&)> onProgress;

    static WebRequestOptions get(std::string url);
    static WebRequestOptions post(std::string url, Bytes body, std::string contentType);
    static WebRequestOptions post(std::string url, const std::string& body, std::string contentType);
    static WebRequestOptions postForm(std::string url, const MultipartForm& form);
};

// A routine waits for one with `co_await runtime::until(*request)`, keeping the pointer.
class WebRequest : public AsyncOperation {
public:
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // True once the answer (or the error) is in; set inside `WebClient::step`.
    bool isDone() const override { return done_; }

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }

    // The HTTP status of the answer; 0 when none arrived (and for file reads).
    long status() const { return status_; }
    WebError error() const { return error_; }
    const std::string& errorMessage() const { return errorMessage_; }
    bool isNetworkError() const { return error_ != WebError::None; }
    bool isHttpError() const { return error_ == WebError::None && status_ >= 400; }
    // A request failed on a network error or on an HTTP status of 400 or more.
    bool failed() const { return isNetworkError() || isHttpError(); }

    // The answer's body; empty after a network error or a cancel.
    const Bytes& body() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    // Headers of the final answer (after redirects), in the order received.
    const WebHeaders& responseHeaders() const { return responseHeaders_; }
    std::optional<std::string> responseHeader(std::string_view name) const {
        return findHeader(responseHeaders_, name);
    }

    const WebProgress& progress() const { return progress_; }
    std::uint64_t uploadedBytes() const { return uploaded_; }

    // Stops the request; it ends as `WebError::Cancelled` with no body at the next step.
    // Does nothing once the request is done.
    void cancel() { cancelRequested_ = !done_; }
    bool cancelRequested() const { return cancelRequested_; }

private:
    friend class WebClient;
    WebRequest() = default;

    std::string url_;
    std::string method_;
    bool done_ = false;
    bool cancelRequested_ = false;
    long status_ = 0;
    WebError error_ = WebError::None;
    std::string errorMessage_;
    Bytes body_;
    WebHeaders responseHeaders_;
    WebProgress progress_;
    std::uint64_t uploaded_ = 0;
    std::function<void(WebRequest&)> onDone_;
    std::function<void(const WebRequest&)> onProgress_;
};

}  // namespace runtime
