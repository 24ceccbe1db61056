/*
 * Builds analytics events as JSON and posts them, keeping the text of a failed post for a later
 * attempt. SendEvent and SendSimpleEvent both end in PostEvent, which wraps the event in the
 * device description; SendEvent alone asks for failures to be kept. Those pass through OnDotFailed
 * into numbered keys of the key/value store, and ResendFailedDots later empties the same keys. The
 * stored count ties the two together: bodies sit under the numbers 1 to count.
 */
#include "net/MgrAnalyticsDot.h"

#include "net/HttpUtil.h"
#include "net/MgrNetworkTime.h"
#include "net/ServerHosts.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/AdvertisingId.h"
#include "shell/DeviceInfo.h"
#include "storage/SharedRecords.h"

namespace sudoku {
namespace {

std::string FuncUrl() { return ServerHosts::Url(ServerHosts::AnalyticsHost, ServerHosts::FuncPath); }

}  // namespace

runtime::json::JsonValue MgrAnalyticsDot::BuildEvent(const std::string& eventName,
                                                     const std::optional<std::vector<AnalyticsParam>>& parameters) {
    runtime::json::JsonValue event = runtime::json::JsonValue::object();
    event["time"] = MgrNetworkTime::Instance().NetworkNowText();
    event["eventName"] = eventName;
    event["gamebaseinfo"] = GameBaseInfo::BuildBaseInfo();
    if (parameters && !parameters->empty()) {
        runtime::json::JsonValue list = runtime::json::JsonValue::array();
        for (const AnalyticsParam& p : *parameters) {
            runtime::json::JsonValue item = runtime::json::JsonValue::object();
            item["name"] = p.Name;
            std::visit(
                [&item](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // A monostate carries no value to convert, so this branch writes a text. The
                    // other alternatives are assigned with their own type, so the integer 5 goes
                    // out as a number and not as "5".
                    if constexpr (std::is_same_v<V, std::monostate>)
                        item["value"] = "null";
                    else
                        item["value"] = v;
                },
                p.Value);
            list.push_back(std::move(item));
        }
        event["parameters"] = std::move(list);
    }
    return event;
}

void MgrAnalyticsDot::SendEvent(const std::string& eventName,
                                const std::optional<std::vector<AnalyticsParam>>& parameters) {
    if (eventName.empty()) return;
    PostEvent(BuildEvent(eventName, parameters), nullptr, true);
}

void MgrAnalyticsDot::SendSimpleEvent(const std::string& eventName, std::function<void()> onAccepted) {
    runtime::json::JsonValue event = runtime::json::JsonValue::object();
    event["eventName"] = eventName;
    PostEvent(std::move(event), std::move(onAccepted), false);
}

void MgrAnalyticsDot::PostEvent(runtime::json::JsonValue event, std::function<void()> onAccepted, bool keepOnFailure) {
    runtime::json::JsonValue body = DeviceInfo::GetDeviceInfo();
    body["events"] = runtime::json::JsonValue::array({std::move(event)});
    HttpRequestParam p;
    p.url = FuncUrl();
    p.param = runtime::json::dumpValue(body);
    if (onAccepted) p.successCallBack = [onAccepted](const HttpResult&) { onAccepted(); };
    // The failure callback takes its own copy of the body text, because p is moved into the
    // request below.
    if (keepOnFailure)
        p.failedCallBack = [text = p.param](const HttpResult&) {
            if (MgrAnalyticsDot::Exists()) MgrAnalyticsDot::Instance().OnDotFailed(text);
        };
    StartRoutine(HttpUtil::Instance().postAsync(std::move(p)));
}

void MgrAnalyticsDot::OnDotFailed(const std::string& body) {
    if (failed_enough) return;
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) return;
    int count = 0;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // The count is read and raised under the lock so that two failures cannot take the same
        // number: with 3 stored, this body becomes number 4.
        count = store->getInt(failedDotCountPrefsKey, 0) + 1;
        // Bodies left from an earlier run count too, so the store never holds more than ten.
        if (count > Max_Failed_Count) {
            failed_enough = true;
            return;
        }
        store->setInt(failedDotCountPrefsKey, count);
    }
    store->setString(failedDotPrefsKeyPrefix + std::to_string(count), body);
    // Number 10 is still written; the flag then makes later failures return at the top.
    if (count > Max_Failed_Count - 1) failed_enough = true;
}

void MgrAnalyticsDot::ResendFailedDots() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) return;
    const int count = store->getInt(failedDotCountPrefsKey, 0);
    if (count <= 0) return;
    const bool allowed = AdvertisingId::Instance().TrackingEnabled() && DeviceInfo::sources().allowPersonalData();
    for (int n = 1; n <= count; ++n) {
        const std::string key = failedDotPrefsKeyPrefix + std::to_string(n);
        const std::string text = store->getString(key, "");
        // The key is deleted before the checks, so a body leaves the store whether or not it may
        // be posted.
        store->deleteKey(key);
        if (!allowed || text.empty() || text.find("events") == std::string::npos) continue;
        HttpRequestParam p;
        p.url = FuncUrl();
        p.param = text;
        // No failedCallBack is set, so a body that fails again is not stored a second time.
        StartRoutine(HttpUtil::Instance().postAsync(std::move(p)));
    }
    store->setInt(failedDotCountPrefsKey, 0);
}

}  // namespace sudoku
