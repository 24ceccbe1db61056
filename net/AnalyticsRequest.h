#pragma once
// A request to a list of server addresses, tried one after another until one answers.
#include <cstdint>
#include <string>
#include <vector>

#include "net/HttpUtil.h"

namespace sudoku {

class AnalyticsRequest {
public:
    std::vector<std::string> urls;
    // The longest answer taken; the default fits an acknowledgement.
    std::uint64_t maxAnswerBytes = AnswerLimit::Analytics;

    AnalyticsRequest() = default;
    explicit AnalyticsRequest(std::vector<std::string> addresses) : urls(std::move(addresses)) {}

    // The failure callback gets the last status and the posted body back.
    void SendPost(const std::string& body, HttpCallback success, HttpCallback failure) const;
    // The failure callback runs once per address that fails.
    void SendGet(HttpCallback success, HttpCallback failure) const;
};

}  // namespace sudoku
