/*
 * Turns two kinds of asynchronous HTTP exchange into calls that end in a parsed value or a failure
 * report. A request starts attempt 0, which goes out through Send; an answer that fails or cannot
 * be parsed goes to Retry, which calls the same attempt function with the next number. Callbacks
 * and link travel by value from attempt to attempt, so the object itself holds nothing but a
 * shared count of exchanges in flight.
 */
#include "daily/MgrActivityConfigRequester.h"

#include <memory>

#include "common/NetWait.h"
#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "shell/DeviceInfo.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {

std::string MgrActivityConfigRequester::BuildLinkRequestBody(bool flag) {
    runtime::json::JsonValue body = runtime::json::JsonValue::object();
    body["t"] = flag ? "1" : "0";
    body["di"] = DeviceInfo::GetDeviceInfo();
    return body.dump();
}

void MgrActivityConfigRequester::Send(bool post, const std::string& url, const std::string& body, Done done) {
    if (transport) {
        transport(post, url, body, std::move(done));
        return;
    }
    HttpRequestParam p;
    p.url = url;
    p.param = body;
    p.maxAnswerBytes = AnswerLimit::ConfigTable;
    // Both outcomes lead to the one done callback, told apart by its flag.
    p.successCallBack = [done](const HttpResult& r) { done(true, r); };
    p.failedCallBack = [done](const HttpResult& r) { done(false, r); };
    SingletonBase::StartRoutine(post ? HttpUtil::Instance().postAsync(std::move(p)) : HttpUtil::Instance().getAsync(std::move(p)));
}

// Attempts count from 0: with MaxAttempts 5, a failure of attempt 3 starts attempt 4, and a
// failure of attempt 4 goes to onFail. The choice is made inside next, so the final failure too is
// delivered only once the hook or the network wait runs it. The last result is copied because next
// may run after the caller's reference has ended.
void MgrActivityConfigRequester::Retry(int attempt, const HttpResult& last, std::function<void(const HttpResult&)> onFail,
                                       std::function<void(int)> again) {
    auto next = [attempt, last, onFail, again] {
        if (attempt + 1 < MaxAttempts) again(attempt + 1);
        else if (onFail) onFail(last);
    };
    if (beforeRetry) beforeRetry(next);
    else NetWait::WhenReachable(next);
}

void MgrActivityConfigRequester::RequestConfLinksAutoRetry(std::function<void(std::vector<std::string>)> onLinks,
                                                           std::function<void(const HttpResult&)> onFail) {
    LinksAttempt(0, std::move(onLinks), std::move(onFail));
}

void MgrActivityConfigRequester::LinksAttempt(int attempt, std::function<void(std::vector<std::string>)> onLinks,
                                              std::function<void(const HttpResult&)> onFail) {
    ++*count_;
    // The callback shares ownership of the counter, but its retry path uses this object, which
    // must outlive pending requests.
    std::shared_ptr<int> count = count_;
    Send(true, ServerHosts::Url(ServerHosts::ConfHost, LinkPath), BuildLinkRequestBody(false),
         [this, count, attempt, onLinks, onFail](bool ok, const HttpResult& r) {
             // Lowered before onLinks or Retry runs, so requestCount() leaves this exchange out
             // during both.
             --*count;
             if (ok && !r.str.empty()) {
                 if (auto links = runtime::json::fromText<std::vector<std::string>>(r.str)) {
                     if (onLinks) onLinks(*links);
                     return;
                 }
                 runtime::logError("activity link list cannot be parsed: {}", runtime::log::outside(r.str));
             }
             // Also reached when the exchange succeeded but its text was empty or unparsable, so
             // onFail can receive a successful exchange's result.
             Retry(attempt, r, onFail, [this, onLinks, onFail](int a) { LinksAttempt(a, onLinks, onFail); });
         });
}

void MgrActivityConfigRequester::RequestActiConfJsonAndRetry(const std::string& link,
                                                             std::function<void(ActiPuzzleJson)> onJson,
                                                             std::function<void(const HttpResult&)> onFail) {
    // A refused link fails at once: onFail runs before this call returns, with an empty result and
    // no retries.
    if (!ServerHosts::IsWebAddress(link)) {
        runtime::logError("activity configuration link '{}' is not an http or https address; not fetched",
                          runtime::log::outside(link));
        if (onFail) onFail(HttpResult{});
        return;
    }
    JsonAttempt(0, link, std::move(onJson), std::move(onFail));
}

void MgrActivityConfigRequester::JsonAttempt(int attempt, std::string link, std::function<void(ActiPuzzleJson)> onJson,
                                             std::function<void(const HttpResult&)> onFail) {
    ++*count_;
    std::shared_ptr<int> count = count_;
    Send(false, link, {}, [this, count, attempt, link, onJson, onFail](bool ok, const HttpResult& r) {
        --*count;
        if (ok) {
            if (r.str.empty()) {
                runtime::logError("RequestActiConfJson string:{}", runtime::log::outside(r.str));
            } else if (auto record = runtime::json::fromText<ActiPuzzleJson>(r.str)) {
                if (onJson) onJson(*record);
                return;
            } else {
                runtime::logError("RequestActiConfJson e:{} string:{}", "not a configuration record", runtime::log::outside(r.str));
            }
        }
        Retry(attempt, r, onFail, [this, link, onJson, onFail](int a) { JsonAttempt(a, link, onJson, onFail); });
    });
}

}  // namespace sudoku
