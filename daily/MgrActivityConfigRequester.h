#pragma once
// Fetches activity configurations from the configuration host (setting "hosts.conf"): a POST to
// "/activityconfnew" answers a list of configuration links, a GET of a link answers one
// record. Each operation tries up to five times, waiting for a network before each retry.
// Only http and https links are fetched: the links come from the server.
#include <functional>
#include <string>
#include <vector>

#include "daily/ActiPuzzleJson.h"
#include "storage/SharedRecords.h"

namespace sudoku {

class MgrActivityConfigRequester {
public:
    static constexpr int MaxAttempts = 5;
    static constexpr const char* LinkPath = "/activityconfnew";
    using Done = std::function<void(bool ok, const HttpResult& result)>;
    // One HTTP exchange (tests put their own server here); by default the game's HTTP client.
    static inline std::function<void(bool post, const std::string& url, const std::string& body, Done done)> transport;
    // What runs before a retry; by default a wait for the network.
    static inline std::function<void(std::function<void()>)> beforeRetry;

    void RequestConfLinksAutoRetry(std::function<void(std::vector<std::string>)> onLinks,
                                   std::function<void(const HttpResult&)> onFail);
    void RequestActiConfJsonAndRetry(const std::string& link, std::function<void(ActiPuzzleJson)> onJson,
                                     std::function<void(const HttpResult&)> onFail);
    static std::string BuildLinkRequestBody(bool flag);
    int requestCount() const { return *count_; }

private:
    void LinksAttempt(int attempt, std::function<void(std::vector<std::string>)> onLinks,
                      std::function<void(const HttpResult&)> onFail);
    void JsonAttempt(int attempt, std::string link, std::function<void(ActiPuzzleJson)> onJson,
                     std::function<void(const HttpResult&)> onFail);
    void Retry(int attempt, const HttpResult& last, std::function<void(const HttpResult&)> onFail,
               std::function<void(int)> again);
    static void Send(bool post, const std::string& url, const std::string& body, Done done);

    std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

}  // namespace sudoku
