/*
 * Posts the device description, install time, deep link and attribution data to the analytics
 * server and keeps the user id it answers with. What the platform knows comes through the
 * replaceable functions in sources(), read at the moment of each request. The stored id is the
 * mark of a finished registration: while it is absent, RegisterOnce and RegisterAgain send a
 * request, and OnRegistered accepts an answer.
 */
#include "analytics/MgrRegister.h"

#include <algorithm>
#include <cctype>

#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "runtime/json/JsonValue.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/DeviceInfo.h"

namespace sudoku {

// Built on first use and returned by reference, so others can install their functions here. The
// deep link is the one source that may be left empty; the rest are called untested and must stay
// callable.
MgrRegister::Sources& MgrRegister::sources() {
    static Sources s = [] {
        Sources d;
        d.deferredDeepLink = [] { return platform::TokenAttributionSdk::DeferredDeepLink(); };
        return d;
    }();
    return s;
}

bool MgrRegister::HasUserId() {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store && store->hasKey(userId_param_name);
}

void MgrRegister::RegisterOnce() {
    if (HasUserId()) return;
    Register(sources().deferredDeepLink ? sources().deferredDeepLink() : "", sources().attribution());
    // Set as soon as the request is started, without waiting for its answer.
    UserClickRegist = true;
}

// With `force` the data is sent even for a registered install; the answer then leaves the stored
// id as it is.
void MgrRegister::RegisterAgain(bool force) {
    if (force || !HasUserId()) Register(sources().deferredDeepLink ? sources().deferredDeepLink() : "", sources().attribution());
}

void MgrRegister::Register(const std::string& deepLink, const std::optional<AttributionRecord>& attribution) {
    runtime::json::JsonValue body = DeviceInfo::GetDeviceInfo();
    const long long install = sources().installUtc();
    // Unknown values are left out of the body instead of being sent empty.
    if (install != -1) body["installutc"] = std::to_string(install);
    if (!deepLink.empty()) body["dplink"] = deepLink;
    if (attribution) {
        body["adid"] = attribution->adid;
        body["network"] = attribution->network;
        body["adgroup"] = attribution->adgroup;
        body["campaign"] = attribution->campaign;
        body["creative"] = attribution->creative;
        body["clickLabel"] = attribution->clickLabel;
        body["trackerName"] = attribution->trackerName;
        body["trackerToken"] = attribution->trackerToken;
    }
    if (const std::string cv = sources().conversionData(); !cv.empty()) body["cvsdt"] = cv;
    HttpRequestParam p;
    p.url = ServerHosts::Url(ServerHosts::AnalyticsHost, ServerHosts::RegisterPath);
    p.param = runtime::json::dumpValue(body);
    p.successCallBack = [](const HttpResult& r) {
        // The answer may arrive after the manager has been destroyed.
        if (MgrRegister::Exists()) MgrRegister::Instance().OnRegistered(r.str);
    };
    StartRoutine(HttpUtil::Instance().postAsync(std::move(p)));
}

void MgrRegister::OnRegistered(const std::string& text) {
    // When two requests overlap, the first answer to store an id wins and the later one is
    // dropped.
    if (HasUserId()) return;
    const auto answer = text.empty() ? std::optional(runtime::json::JsonValue::object())
                                     : runtime::json::parseValue(text, "registration answer");
    if (!answer || !answer->is_object()) return;  // logged by the reader; the next start tries again
    const runtime::json::JsonValue* id = runtime::json::member(*answer, userId_param_name);
    // An empty id must not be stored: HasUserId tests only for the key, so it would end all
    // further unforced attempts.
    if (!id || !id->is_string() || id->get<std::string>().empty()) return;
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current())
        store->setString(userId_param_name, id->get<std::string>());
    const runtime::json::JsonValue* first = runtime::json::member(*answer, first_param_name);
    // The flag may be a JSON boolean or a string; true, "true" and "True" all end up as "true".
    std::string flag = first ? (first->is_string() ? first->get<std::string>() : runtime::json::dumpValue(*first)) : "";
    std::transform(flag.begin(), flag.end(), flag.begin(), [](unsigned char c) { return std::tolower(c); });
    if (flag.find("true") == std::string::npos) return;
    // If the SDK is not ready yet, the event is not logged here and the flag records that it is
    // still owed.
    if (sources().analyticsSdkReady())
        platform::AnalyticsSdk::LogEvent("NOP");
    else
        NeedResendRegistEvent = true;
}

}  // namespace sudoku
