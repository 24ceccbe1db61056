#pragma once
// The game's one HTTP client: JSON posts, GETs, gzip file uploads and posts or GETs over a
// list of addresses where the first that answers wins. Each request is a routine stepped once
// per frame; its outcome reaches the caller through a callback on the main thread, in a later
// frame. No queue, no cache, no retries: callers that need them build them.
//
// Every request has a connect time-out and a stall time-out (settings); one that runs into
// either fails like a network error, so a hung server never blocks its caller for the run.
// An address without a server (no host set: the game runs offline) fails at the next frame
// without touching the network, and is logged once per address.
//
// Every answer has a size limit fitting what the request fetches (AnswerLimit): a longer one
// fails as a network error without being kept, and is logged.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/routine/Routine.h"
#include "runtime/web/WebClient.h"
#include "storage/SharedRecords.h"

namespace sudoku {

using HttpCallback = std::function<void(const HttpResult&)>;

// The largest answer each kind of request takes, in bytes.
namespace AnswerLimit {
inline constexpr std::uint64_t ConfigTable = 4ull << 20;  // the largest shipped table is ~120 KB
inline constexpr std::uint64_t Bundle = 64ull << 20;      // as a bundle entry may be
inline constexpr std::uint64_t Picture = 16ull << 20;
inline constexpr std::uint64_t Clock = 4ull << 10;        // a time stamp
inline constexpr std::uint64_t Analytics = 64ull << 10;   // acknowledgements
}  // namespace AnswerLimit

struct HttpRequestParam {
    std::string url;
    std::string fileName;  // announced for an upload only
    std::string param;     // the body of a post, or the text an upload compresses
    HttpCallback successCallBack;
    HttpCallback failedCallBack;
    int returnType = 0;  // carried unchanged
    std::uint64_t maxAnswerBytes = AnswerLimit::Analytics;
};

class HttpUtil : public SingletonHolder<HttpUtil> {
public:
    static constexpr const char* TypeName = "HttpUtil";
    ~HttpUtil() override;

    // Single-address routines: the caller starts them on its own host.
    runtime::Routine postAsync(HttpRequestParam p);
    runtime::Routine getAsync(HttpRequestParam p);
    runtime::Routine uploadFileAsync(HttpRequestParam p);

    // Posts the body to the addresses in turn; the first success wins. When all fail, the
    // failure callback gets the last status and the posted body (not the server's answer).
    runtime::Routine postDataAsync(std::vector<std::string> urls, std::string body, HttpCallback success,
                                   HttpCallback failure, std::uint64_t maxAnswerBytes = AnswerLimit::Analytics);
    void postData(std::vector<std::string> urls, std::string body, HttpCallback success, HttpCallback failure,
                  std::uint64_t maxAnswerBytes = AnswerLimit::Analytics);
    // GETs the addresses in turn until one succeeds; the failure callback runs once per failing
    // address with (0, "").
    void get(std::vector<std::string> urls, HttpCallback success, HttpCallback failure,
             std::uint64_t maxAnswerBytes = AnswerLimit::Analytics);

    // The request body a post sends: ASCII, each character above 127 as one '?'. Bodies made by
    // the JSON writer are ASCII already (non-ASCII escaped), so they pass unchanged.
    static runtime::Bytes AsciiBody(const std::string& text);
    // The multipart body of an upload with a given boundary.
    static runtime::Bytes UploadBody(const std::string& boundary, const std::string& fileName,
                                     const runtime::Bytes& payload);

    // The web client requests go through: the running game's, else one of this client's own.
    runtime::WebClient* Client();

private:
    friend class SingletonHolder<HttpUtil>;
    HttpUtil() = default;

    runtime::WebRequestPtr Send(runtime::WebRequestOptions options, std::uint64_t maxAnswerBytes);
    runtime::Routine getRoutine(std::vector<std::string> urls, HttpCallback success, HttpCallback failure,
                                std::uint64_t maxAnswerBytes);
    // A request that never went out (no server) is null: it fails at the next frame.
    static runtime::detail::WaitAwaitable Await(const runtime::WebRequestPtr& request);
    static bool Failed(const runtime::WebRequestPtr& request);
    static HttpResult ResultOf(const runtime::WebRequestPtr& request);
    static void dealCallBack(const runtime::WebRequestPtr& request, const HttpRequestParam& p);

    std::unique_ptr<runtime::WebClient> ownClient_;
    std::set<std::string> loggedOffline_;
};

}  // namespace sudoku
