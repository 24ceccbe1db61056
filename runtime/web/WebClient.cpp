// Sections:
//   1. Addresses and errors   schemes, file paths, curl codes to WebError, proxy exclusions
//   2. Transfers              curl callbacks (body, headers, connect, upload), request set-up
//   3. Step                   local outcomes, cancels, curl I/O, stalls, progress, delivery
//   4. WebClient              construction, engine hook, settings, reachability
#include "runtime/web/WebClient.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"

namespace runtime {

// ---- 1. Addresses and errors ----
namespace {

using Clock = std::chrono::steady_clock;

enum class Scheme { Http, File, Unsupported };

Scheme schemeOf(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos) return Scheme::Unsupported;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme == "http" || scheme == "https") return Scheme::Http;
    if (scheme == "file") return Scheme::File;
    return Scheme::Unsupported;
}

// Addresses may carry keys in their query; logs get the address without it.
std::string loggable(const std::string& url) { return url.substr(0, url.find('?')); }

// Gives -1 for anything but a hex digit, which filePath uses to tell an escape from a plain
// percent sign.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// file:///a/b, file://localhost/a/b and file:////a/b (an absolute path after "file:///")
// all name /a/b. Another host is refused: there is no way to reach it.
std::optional<std::string> filePath(const std::string& url, std::string& why) {
    // Relies on schemeOf having found "://" in the address already.
    std::string rest = url.substr(url.find("://") + 3);
    // The query and fragment are cut before decoding, so an escaped "%3F" or "%23" stays part of
    // the file name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    // Removes the nine letters of the host and keeps the slash, which the check below needs.
    if (rest.rfind("localhost/", 0) == 0) rest.erase(0, 9);
    if (rest.empty() || rest[0] != '/') {
        why = "a file address must name an absolute path on this machine";
        return std::nullopt;
    }
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // In "/a%20b" the digits 2 and 0 give 2 * 16 + 0 = 32, a space, and the loop skips both
        // digits. A percent sign without two hex digits after it is kept as it stands.
        if (rest[i] == '%' && i + 2 < rest.size() && hexValue(rest[i + 1]) >= 0 && hexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    while (path.size() > 1 && path[0] == '/' && path[1] == '/') path.erase(0, 1);
    return path;
}

// Codes without a category of their own end up as Other, among them the write error curl reports
// when onWrite refuses data.
WebError errorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK: return WebError::None;
        case CURLE_COULDNT_CONNECT: return WebError::Connect;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return WebError::Resolve;
        case CURLE_OPERATION_TIMEDOUT: return WebError::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED: return WebError::Tls;
        case CURLE_ABORTED_BY_CALLBACK: return WebError::Cancelled;
        default: return WebError::Other;
    }
}

// curl's global set-up has to come before its other calls; call_once lets several clients be
// created without repeating it.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Loopback never goes through a proxy; whatever the environment lists stays excluded too.
std::string noProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        // The first variable that is set and not empty wins, so no_proxy hides NO_PROXY and the
        // two are not merged.
        if (const char* value = std::getenv(name); value && *value) {
            list += ',';
            list += value;
            break;
        }
    }
    return list;
}

}  // namespace

// ---- 2. Transfers ----
struct WebClient::Impl {
    // One running request with the curl objects it owns. curl holds raw pointers to this object
    // and to its error buffer and body, so it lives behind a unique_ptr and must keep its address
    // until its handle has left the multi handle.
    struct Transfer {
        WebRequestPtr request;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        Bytes body;  // curl reads the request body from here while the transfer runs
        WebTimeouts timeouts;
        std::uint64_t maxBodyBytes = 0;
        bool tooLarge = false;
        // The stall clock runs once the connection is up; until then the connect time-out rules.
        bool connected = false;
        Clock::time_point lastActivity;
        // The last upload count seen, so onTransferInfo can tell real movement from a repeated
        // call.
        std::uint64_t lastUploaded = 0;
        // The received count at the last progress report; step reports again once it differs.
        std::uint64_t deliveredReceived = 0;
        char errorBuffer[CURL_ERROR_SIZE] = {};

        ~Transfer() {
            // The easy handle goes first, since it still refers to the header list, which curl
            // does not copy.
            if (easy) curl_easy_cleanup(easy);
            if (headers) curl_slist_free_all(headers);
        }
    };

    // Outcomes known without the network (offline, bad address, file reads), handed over
    // at the next step.
    struct Local {
        WebRequestPtr request;
        std::optional<std::string> path;  // a file to read
        // Counts only when path is empty; for a file, readFile decides the outcome.
        WebError error = WebError::None;
        std::string message;
        std::uint64_t maxBodyBytes = 0;
    };

    CURLM* multi = nullptr;
    // Null while the client is not attached; send then wakes nobody and the owner has to call step
    // itself.
    Engine* engine = nullptr;
    int hookId = 0;
    // The hook reads this, so a client that goes first leaves only a hook that does nothing.
    std::shared_ptr<Impl*> self = std::make_shared<Impl*>(this);
    std::vector<std::unique_ptr<Transfer>> transfers;
    // Filled by send and emptied by the next step, so a callback never runs inside send.
    std::vector<Local> locals;
    bool offline = false;
    WebTimeouts defaults;
    std::string caFile;
    std::string noProxy = noProxyList();
    std::optional<Reachability> forcedReachability;
    // Looking at the interfaces costs tens of microseconds; callers may ask every frame.
    mutable std::optional<Clock::time_point> detectedAt;
    mutable Reachability detected = Reachability::None;
    std::set<std::string> loggedFailures;
    // Requests refused before they went out (a bad header, a bad address): the caller's own
    // fault, logged each time.
    std::set<const WebRequest*> refusedUnsent;

    // curl calls these from C: nothing may throw through it, so a failure stops the transfer.
    static size_t onWrite(char* data, size_t size, size_t count, void* user) noexcept {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        WebRequest& r = *t->request;
        // With a limit of 10 and 8 bytes held, 2 more are accepted and 3 are refused, since 11 >
        // 10. A limit of 0 means none.
        if (t->maxBodyBytes > 0 && r.body_.size() + n > t->maxBodyBytes) {
            t->tooLarge = true;
            return 0;  // curl stops the transfer with a write error
        }
        try {
            r.body_.insert(r.body_.end(), data, data + n);
        } catch (...) {
            t->tooLarge = true;
            return 0;
        }
        r.progress_.received += n;
        t->lastActivity = Clock::now();
        return n;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* user) noexcept {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        t->lastActivity = Clock::now();
        try {
            // The line is built from its length because curl does not end it with a zero byte.
            readHeaderLine(*t, std::string(data, n));
        } catch (...) {
            // Any count other than n makes curl stop the transfer.
            return 0;
        }
        return n;
    }

    // Sorts each line into one of four kinds: a status line resets, an empty line ends the block,
    // an indented line continues the previous header, and the rest are split into name and value.
    // A line that fits none is dropped.
    static void readHeaderLine(Transfer& t, std::string line) {
        WebRequest& r = *t.request;
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        const auto trim = [](std::string value) {
            const auto first = value.find_first_not_of(" \t");
            if (first == std::string::npos) return std::string();
            return value.substr(first, value.find_last_not_of(" \t") - first + 1);
        };
        if (line.rfind("HTTP/", 0) == 0) {
            // A new answer (after a redirect or an interim 1xx): only the last one counts.
            r.responseHeaders_.clear();
            r.progress_.expected.reset();
        } else if (line.empty()) {
            // The header block is complete here, so curl knows the announced length. It reports -1
            // when there is none, and expected then stays unset.
            curl_off_t length = -1;
            if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0) {
                r.progress_.expected = static_cast<std::uint64_t>(length);
            }
        } else if (line[0] == ' ' || line[0] == '\t') {
            // An old-style folded line continues the previous header.
            const std::string more = trim(line);
            // "X: a" followed by "  b" becomes "a b". A continuation with no header before it is
            // ignored.
            if (!r.responseHeaders_.empty() && !more.empty()) r.responseHeaders_.back().second += ' ' + more;
        } else if (const auto colon = line.find(':'); colon != std::string::npos) {
            // Split at the first colon, so "Date: 10:20" keeps "10:20" whole. Repeated headers
            // stay as separate entries in the order received.
            r.responseHeaders_.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
        }
    }

    // curl calls this when the connection is ready and the request is about to go out. Restarting
    // the clock here keeps the time spent connecting out of the stall limit.
    static int onConnected(void* user, char*, char*, int, int) noexcept {
        auto* t = static_cast<Transfer*>(user);
        t->connected = true;
        t->lastActivity = Clock::now();
        return CURL_PREREQFUNC_OK;
    }

    static int onTransferInfo(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow) noexcept {
        auto* t = static_cast<Transfer*>(user);
        // curl also calls this when nothing has moved. Only a changed count restarts the stall
        // clock, otherwise a dead upload would never time out.
        if (ulnow > 0 && static_cast<std::uint64_t>(ulnow) != t->lastUploaded) {
            t->lastUploaded = static_cast<std::uint64_t>(ulnow);
            t->request->uploaded_ = t->lastUploaded;
            t->lastActivity = Clock::now();
        }
        return 0;
    }

    // Queues the failure rather than reporting it at once, so the caller has its request in hand
    // before onDone runs from step.
    void fail(const WebRequestPtr& request, WebError error, std::string message) {
        locals.push_back(Local{request, std::nullopt, error, std::move(message)});
    }

    // Sets up one curl handle and hands it to the multi handle. On false nothing has been added to
    // transfers, the Transfer frees what it holds, and send queues a failure instead. The body is
    // moved out of options, so it is gone for the caller either way.
    bool start(const WebRequestPtr& request, WebRequestOptions& options) {
        auto t = std::make_unique<Transfer>();
        t->request = request;
        t->body = std::move(options.body);
        t->timeouts = options.timeouts.value_or(defaults);
        t->maxBodyBytes = options.maxBodyBytes;
        CURL* easy = curl_easy_init();
        if (!easy) return false;
        t->easy = easy;
        Transfer* raw = t.get();

        curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
        // Lets step find the Transfer again from the handle named in curl's completion message.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, raw);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, raw->errorBuffer);
        // CURLOPT_NOSIGNAL stays off: curl then keeps SIGPIPE away from us while it writes to
        // a socket the server closed. Name lookups run on curl's resolver thread, so no alarm
        // signal is used either way.
        // Only the web: no other protocol curl knows, not even through a redirect.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
        // For curl a zero here means its own default limit, not the absence of one.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t->timeouts.connect.count()));
        // Zero or less leaves the transfer without an overall limit, leaving the connect and stall
        // limits to end it.
        if (t->timeouts.total.count() > 0) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t->timeouts.total.count()));
        }
        // An announced length over the limit is refused before any of the body is read.
        if (t->maxBodyBytes > 0)
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onWrite);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, raw);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::onTransferInfo);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, raw);
        // curl leaves progress calls off by default; without this line onTransferInfo would not
        // run and uploads would look stalled.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Impl::onConnected);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, raw);

        const std::string& method = request->method_;
        // send has already put the method in upper case, so plain comparisons are enough.
        if (method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (method == "HEAD") {
            // Tells curl not to wait for a body, which an answer to HEAD lacks even when it
            // announces a length.
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else {
            // POST follows from setting the post fields below. Other methods just replace the
            // method name, so a DELETE with an empty body goes out without one.
            if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
            if (method == "POST" || !t->body.empty()) {
                // curl keeps this pointer and copies nothing. An empty body passes "" because a
                // null pointer would make curl ask its read callback for data.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->body.empty() ? "" : reinterpret_cast<const char*>(t->body.data()));
                // The size is given explicitly since the body may contain zero bytes, where curl
                // would otherwise stop counting.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
            }
        }

        bool expectGiven = false;
        for (const auto& [name, value] : options.headers) {
            if (findHeader({{name, value}}, "Expect")) expectGiven = true;
            // To curl, "Name:" with nothing after it means removing that header, while "Name;"
            // sends it empty. The bare "Expect:" below relies on the first form.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            t->headers = curl_slist_append(t->headers, line.c_str());
        }
        // Waiting for "100 Continue" costs a round trip for nothing on our small bodies.
        if (!expectGiven) t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);

        t->lastActivity = Clock::now();
        // Added to curl before it joins transfers, so the list holds just those transfers that
        // detach can remove from the multi handle.
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) return false;
        transfers.push_back(std::move(t));
        return true;
    }

    // Takes a transfer away from curl and the list and gives it to the caller, who keeps it alive
    // while still reading from it. The transfer must be in the list. Later entries move down by
    // one, so a loop by index must not advance after this call.
    std::unique_ptr<Transfer> detach(Transfer* t) {
        curl_multi_remove_handle(multi, t->easy);
        auto it = std::find_if(transfers.begin(), transfers.end(), [&](const auto& p) { return p.get() == t; });
        std::unique_ptr<Transfer> owned = std::move(*it);
        transfers.erase(it);
        return owned;
    }

    // Records the outcome without calling anyone; deliver sets done_ and runs the callback later.
    // A failed request keeps no partial body, so its received count goes back to 0 as well.
    static void finish(WebRequest& r, WebError error, std::string message) {
        r.error_ = error;
        r.errorMessage_ = std::move(message);
        if (error != WebError::None) {
            r.body_.clear();
            r.progress_.received = 0;
        }
        r.progress_.done = true;
    }

    void finishTransfer(Transfer& t, CURLcode code, std::vector<WebRequestPtr>& delivered) {
        WebRequest& r = *t.request;
        long status = 0;
        // Stays 0 when no answer arrived.
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status_ = status;
        std::string message;
        // FILESIZE_EXCEEDED is the case of an announced length over the limit; tooLarge means
        // onWrite stopped the answer while it was arriving. Both end as WebError::Other.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            message = fmt::format("answer longer than {} bytes; refused", t.maxBodyBytes);
        } else if (code != CURLE_OK) {
            // The buffer holds details of this very failure; curl's general text for the code
            // stands in when it is empty.
            message = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        }
        // An HTTP status such as 404 is not an error to curl, so it arrives as WebError::None with
        // its status and body kept.
        finish(r, errorOf(code), std::move(message));
        delivered.push_back(t.request);
    }

    // Reads the whole file in one go on the thread that runs step, so a large file holds up that
    // frame.
    void readFile(WebRequest& r, const std::string& path, std::uint64_t maxBodyBytes) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            finish(r, WebError::Other, std::filesystem::exists(path, ec) ? "not a file: " + path : "no such file: " + path);
            return;
        }
        std::ifstream in(path, std::ios::binary);
        const auto size = std::filesystem::file_size(path, ec);
        // Checked before the buffer is allocated. A file of exactly the limit passes, and a limit
        // of 0 means none.
        if (!ec && maxBodyBytes > 0 && size > maxBodyBytes) {
            finish(r, WebError::Other, fmt::format("file longer than {} bytes; refused: {}", maxBodyBytes, path));
            return;
        }
        Bytes data(ec ? 0 : static_cast<std::size_t>(size));
        if (!data.empty()) in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // A file that shrank after its size was taken yields fewer bytes and is refused. An empty
        // file skips the read and passes, with 0 equal to 0.
        if (!in.is_open() || ec || in.gcount() != static_cast<std::streamsize>(data.size())) {
            finish(r, WebError::Other, "cannot read file: " + path);
            return;
        }
        r.body_ = std::move(data);
        r.progress_.received = r.body_.size();
        r.progress_.expected = r.body_.size();
        finish(r, WebError::None, {});
    }

    // A failed request is logged once per address and outcome (an HTTP status, or a network
    // error and its message): a server that keeps failing does not fill the log.
    void logFailure(const WebRequest& r) {
        // Erased before any of the returns below: the entry is a bare pointer, and a later request
        // could be given the same address.
        const bool unsent = refusedUnsent.erase(&r) > 0;
        const bool http = r.error_ == WebError::None;
        // Only a status of 400 or more is a failure here. A file that was read has status 0 and
        // passes quietly.
        if (http && r.status_ < 400) return;
        if (r.error_ == WebError::Cancelled) return;
        const std::string address = log::outside(loggable(r.url_));
        const std::string outcome = http ? fmt::format("HTTP {}", r.status_) : std::string(toString(r.error_));
        // A second HTTP 500 for the same method and address is silent, while a 404 from there is
        // logged anew. Addresses that differ only in their query share one entry.
        const std::string key = r.method_ + " " + address + " " + outcome + (http ? "" : " " + r.errorMessage_);
        if (!unsent && !loggedFailures.insert(key).second) return;
        if (http) {
            logError("web: {} {} failed ({})", r.method_, address, outcome);
        } else {
            logError("web: {} {} failed ({}): {}", r.method_, address, outcome, log::outside(r.errorMessage_));
        }
    }

    void deliver(WebRequest& r) {
        // Set before the callback, so onDone sees a finished request.
        r.done_ = true;
        r.cancelRequested_ = false;
        r.onProgress_ = nullptr;
        // Moved out first: a callback that captures its own request must not keep it alive.
        auto onDone = std::move(r.onDone_);
        r.onDone_ = nullptr;
        logFailure(r);
        if (!onDone) return;
        try {
            // An exception ends here, so the other requests delivered in this step still get their
            // callbacks.
            onDone(r);
        } catch (const std::exception& e) {
            logError("web: callback of {} {} threw: {}", r.method_, log::outside(loggable(r.url_)), e.what());
        } catch (...) {
            logError("web: callback of {} {} threw", r.method_, loggable(r.url_));
        }
    }

    static void reportProgress(WebRequest& r) {
        if (!r.onProgress_) return;
        try {
            // Called in place rather than moved out, because it may run again in later steps.
            r.onProgress_(r);
        } catch (const std::exception& e) {
            logError("web: progress callback of {} {} threw: {}", r.method_, loggable(r.url_), e.what());
        } catch (...) {
            logError("web: progress callback of {} {} threw", r.method_, loggable(r.url_));
        }
    }

    // ---- 3. Step ----
    void step() {
        // Finished requests are gathered here and their callbacks run at the very end, when
        // transfers and locals are no longer being walked. A callback can therefore send new
        // requests, whose outcomes come in a later step.
        std::vector<WebRequestPtr> delivered;

        // Outcomes decided without the network.
        std::vector<Local> ready = std::move(locals);
        locals.clear();
        for (Local& local : ready) {
            WebRequest& r = *local.request;
            // A cancel asked for before this step wins over the queued outcome, so the file is not
            // even opened.
            if (r.cancelRequested_) {
                finish(r, WebError::Cancelled, "cancelled");
            } else if (local.path) {
                readFile(r, *local.path, local.maxBodyBytes);
            } else {
                finish(r, local.error, std::move(local.message));
                // Marks each refusal, offline ones included, for logFailure, which then skips its
                // once-only rule.
                refusedUnsent.insert(&r);
            }
            delivered.push_back(local.request);
        }

        // Cancels first, so nothing more of a cancelled answer is read.
        for (std::size_t i = 0; i < transfers.size();) {
            if (transfers[i]->request->cancelRequested_) {
                // The index stays put, because the next transfer has slid into this place.
                auto t = detach(transfers[i].get());
                finish(*t->request, WebError::Cancelled, "cancelled");
                delivered.push_back(t->request);
            } else {
                ++i;
            }
        }

        if (!transfers.empty()) {
            int running = 0;
            // Does what can be done now without blocking; the callbacks that fill bodies and
            // headers run inside this call.
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* raw = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
                // Copied before detach, since curl's message is no longer valid once its handle
                // has been removed.
                const CURLcode code = msg->data.result;
                // Held until the end of this pass, as finishTransfer still reads the handle and
                // the error buffer.
                auto t = detach(raw);
                finishTransfer(*t, code, delivered);
            }
        }

        // Stalls are checked after the read above, so data that waited in the socket while
        // frames were slow still counts.
        const auto now = Clock::now();
        for (std::size_t i = 0; i < transfers.size();) {
            Transfer& t = *transfers[i];
            // With a stall limit of 5000 ms, 5000 ms of silence is still accepted and 5001 is not.
            // Zero switches the check off, and a transfer still connecting is left to curl's
            // connect limit.
            if (t.connected && t.timeouts.stall.count() > 0 && now - t.lastActivity > t.timeouts.stall) {
                auto owned = detach(&t);
                long status = 0;
                // The status is kept beside the Timeout, so an answer that broke off midway can
                // still show 200.
                curl_easy_getinfo(owned->easy, CURLINFO_RESPONSE_CODE, &status);
                owned->request->status_ = status;
                finish(*owned->request, WebError::Timeout,
                       fmt::format("no data for {} ms", owned->timeouts.stall.count()));
                delivered.push_back(owned->request);
            } else {
                ++i;
            }
        }

        // Progress of what is still running; a transfer list copy, since callbacks may send.
        std::vector<WebRequestPtr> moving;
        for (auto& t : transfers) {
            // Several chunks read in one step make a single report. Uploaded bytes alone do not
            // cause one.
            if (t->request->progress_.received == t->deliveredReceived) continue;
            t->deliveredReceived = t->request->progress_.received;
            moving.push_back(t->request);
        }
        // A transfer that finished in this step has already left the list, so it gets onDone
        // without a last progress call.
        for (const WebRequestPtr& request : moving) reportProgress(*request);

        for (const WebRequestPtr& request : delivered) deliver(*request);
    }
};

// ---- 4. WebClient ----
std::string fileAddress(const std::string& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // Normalising works on the text alone: "/a/./b/../c" becomes "/a/c". If the absolute path
    // cannot be found, the path is used as given.
    const std::string full = ec ? path : absolute.lexically_normal().string();
    std::string address = "file://";
    if (full.empty() || full.front() != '/') address += '/';
    for (const char c : full) {
        // Escapes the three characters filePath treats specially. "50%.txt" becomes "50%25.txt",
        // and filePath turns "%25" back into 2 * 16 + 5 = 37, the percent sign.
        if (c == '%' || c == '?' || c == '#') address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else address += c;
    }
    return address;
}

namespace {
// The newest client; each one remembers the client it replaced and puts it back when it goes.
WebClient* g_current = nullptr;
}  // namespace

WebClient::WebClient() : impl_(std::make_unique<Impl>()), previous_(g_current) {
    globalInit();
    // May come back null; send checks for that and reports a failed start.
    impl_->multi = curl_multi_init();
    g_current = this;
}

WebClient* WebClient::current() { return g_current; }

WebClient::~WebClient() {
    if (g_current == this) g_current = previous_;
    detach();
    // Requests that callers still hold end as cancelled and done. Their callbacks are dropped
    // without being called, since the objects they refer to may be going away too.
    for (auto& t : impl_->transfers) {
        curl_multi_remove_handle(impl_->multi, t->easy);
        Impl::finish(*t->request, WebError::Cancelled, "client shut down");
        t->request->done_ = true;
        t->request->onDone_ = nullptr;
        t->request->onProgress_ = nullptr;
    }
    for (auto& local : impl_->locals) {
        Impl::finish(*local.request, WebError::Cancelled, "client shut down");
        local.request->done_ = true;
        local.request->onDone_ = nullptr;
        local.request->onProgress_ = nullptr;
    }
    // The easy handles are freed before the multi handle they belonged to, in the order curl asks
    // for.
    impl_->transfers.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

WebRequestPtr WebClient::send(WebRequestOptions options) {
    WebRequestPtr request(new WebRequest());
    request->url_ = options.url;
    request->method_ = options.method.empty() ? "GET" : options.method;
    std::transform(request->method_.begin(), request->method_.end(), request->method_.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    request->onDone_ = std::move(options.onDone);
    request->onProgress_ = std::move(options.onProgress);

    // The address decides the path. File reads do not look at the offline switch, so they work
    // without a network.
    switch (schemeOf(options.url)) {
        case Scheme::Unsupported:
            impl_->fail(request, WebError::Other, "unsupported address (only http, https and file)");
            break;
        case Scheme::File: {
            std::string why;
            if (request->method_ != "GET") {
                impl_->fail(request, WebError::Other, "a file can only be read");
            } else if (auto path = filePath(options.url, why)) {
                // Only queued here; the file is opened and read in the next step.
                impl_->locals.push_back(Impl::Local{request, std::move(path), WebError::None, {}, options.maxBodyBytes});
            } else {
                impl_->fail(request, WebError::Other, why);
            }
            break;
        }
        case Scheme::Http:
            // One bad header refuses the whole request. This comes before the offline check, so
            // the caller's mistake shows up even without a server.
            if (auto bad = std::find_if(options.headers.begin(), options.headers.end(),
                                        [](const auto& h) {
                                            return h.first.empty() ||
                                                   h.first.find_first_of("\r\n:") != std::string::npos ||
                                                   h.second.find_first_of("\r\n") != std::string::npos;
                                        });
                bad != options.headers.end()) {
                // A line break would let the rest of the value pose as headers of its own.
                impl_->fail(request, WebError::Other, "header with a line break or a bad name: " + bad->first);
            } else if (impl_->offline) {
                impl_->fail(request, WebError::Offline, "offline: no server is configured");
            } else if (!impl_->multi || !impl_->start(request, options)) {
                impl_->fail(request, WebError::Other, "could not start the transfer");
            }
            break;
    }
    // Asked for after this frame's step of the client: a resting window must not sleep
    // through its answer.
    if (impl_->engine) impl_->engine->wakeWithin(0.0);
    // Not finished yet even if refused: the outcome is set by a later step.
    return request;
}

void WebClient::step() { impl_->step(); }

void WebClient::attach(Engine& engine) {
    // Removes an earlier hook first, so attaching twice does not run step twice per frame.
    detach();
    // The hook holds a weak reference, which neither keeps the client alive nor reaches it once it
    // is gone.
    std::weak_ptr<Impl*> self = impl_->self;
    impl_->engine = &engine;
    impl_->hookId = engine.addFrameHook(FramePhase::BeforeUpdate, "web client", [self] {
        auto alive = self.lock();
        if (!alive) return;
        (*alive)->step();
        // Transfers move forward only in frames.
        if (!(*alive)->transfers.empty() || !(*alive)->locals.empty()) (*alive)->engine->wakeWithin(0.0);
    });
}

void WebClient::detach() {
    // An engine that has already gone took its hooks with it.
    if (impl_->engine && Engine::current() == impl_->engine) impl_->engine->removeFrameHook(impl_->hookId);
    // With the engine cleared, a second detach does nothing and send no longer tries to wake it.
    impl_->engine = nullptr;
    impl_->hookId = 0;
}

// Sleeps until a socket has something to do or maxWait is over, and reads nothing itself; step
// must follow. It returns at once when step already has queued outcomes or a cancel to handle, or
// when nothing is running.
void WebClient::waitForActivity(std::chrono::milliseconds maxWait) {
    if (!impl_->locals.empty() || impl_->transfers.empty()) return;
    for (const auto& t : impl_->transfers) {
        if (t->request->cancelRequested_) return;
    }
    int ready = 0;
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(maxWait.count()), &ready);
}

std::size_t WebClient::pendingCount() const { return impl_->transfers.size() + impl_->locals.size(); }

// Applies to requests sent from now on; running transfers carry on.
void WebClient::setOffline(bool offline) { impl_->offline = offline; }
bool WebClient::offline() const { return impl_->offline; }

// Used by later requests that bring no time-outs of their own. Each transfer copies its limits at
// the start.
void WebClient::setDefaultTimeouts(const WebTimeouts& timeouts) { impl_->defaults = timeouts; }
const WebTimeouts& WebClient::defaultTimeouts() const { return impl_->defaults; }

// Read when a transfer starts; an empty path leaves curl's own certificate store in use.
void WebClient::setCaFile(std::string path) { impl_->caFile = std::move(path); }

Reachability WebClient::reachability() const {
    // A forced value bypasses both detection and cache, and clearing it brings detection back.
    if (impl_->forcedReachability) return *impl_->forcedReachability;
    const auto now = Clock::now();
    // Calls at 0.0 s and 0.9 s share one look at the interfaces, and one at 1.1 s looks again. The
    // steady clock keeps this unaffected by changes to the system time.
    if (!impl_->detectedAt || now - *impl_->detectedAt > std::chrono::seconds(1)) {
        impl_->detected = detectReachability();
        impl_->detectedAt = now;
    }
    return impl_->detected;
}

void WebClient::forceReachability(std::optional<Reachability> value) { impl_->forcedReachability = value; }

// Reports LocalNetwork as soon as one running interface other than loopback has a usable address.
// That says nothing about whether a server can be reached.
Reachability WebClient::detectReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::None;
    Reachability found = Reachability::None;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        // An interface may be listed without an address, so the pointer is checked before its
        // family is read.
        if (!it->ifa_addr || !(it->ifa_flags & IFF_UP) || !(it->ifa_flags & IFF_RUNNING) ||
            (it->ifa_flags & IFF_LOOPBACK)) {
            continue;
        }
        if (it->ifa_addr->sa_family == AF_INET) {
            found = Reachability::LocalNetwork;
            break;
        }
        if (it->ifa_addr->sa_family == AF_INET6) {
            // A link-local address exists without any network behind it.
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(it->ifa_addr);
            if (!IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr)) {
                found = Reachability::LocalNetwork;
                break;
            }
        }
    }
    // The loop is left by break rather than return, so the list is freed on each path.
    freeifaddrs(list);
    return found;
}

}  // namespace runtime
