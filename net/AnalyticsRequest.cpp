/*
 * Hands a post or a GET over to HttpUtil with this request's own address list and answer limit,
 * after dealing with an empty list itself.
 */
#include "net/AnalyticsRequest.h"

#include "runtime/log/Log.h"

namespace sudoku {

void AnalyticsRequest::SendPost(const std::string& body, HttpCallback success, HttpCallback failure) const {
    if (urls.empty()) {
        // Nothing to try: report it as the failure it is rather than staying silent.
        runtime::logError("AnalyticsRequest: no address to post to");
        // Runs before SendPost returns, with status 0, whereas HttpUtil reports in a later frame.
        if (failure) failure(HttpResult{0, body});
        return;
    }
    HttpUtil::Instance().postData(urls, body, std::move(success), std::move(failure), maxAnswerBytes);
}

void AnalyticsRequest::SendGet(HttpCallback success, HttpCallback failure) const {
    // Without this check an empty list would end in silence, since HttpUtil's GET loop reports
    // failures per address.
    if (urls.empty()) {
        runtime::logError("AnalyticsRequest: no address to read");
        if (failure) failure(HttpResult{0, ""});
        return;
    }
    HttpUtil::Instance().get(urls, std::move(success), std::move(failure), maxAnswerBytes);
}

}  // namespace sudoku
