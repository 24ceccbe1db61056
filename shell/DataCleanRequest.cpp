/*
 * Builds the deletion request, posts it and keeps it pending until the server confirms. Send
 * stores the body through PrivacyConsent before posting; a 2xx answer calls RequestDataDeletion,
 * and other outcomes are only logged. ResendPending passes a body left over from an earlier run
 * through the same Send.
 */
#include "shell/DataCleanRequest.h"

#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "shell/DeviceInfo.h"
#include "shell/PrivacyConsent.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {

std::string DataCleanRequest::Url() { return ServerHosts::Url("feedback", Path); }

std::string DataCleanRequest::BuildBody(const std::string& message) {
    runtime::json::JsonValue body = DeviceInfo::GetDeviceInfo();
    // The message is added by name, which needs an object to hold it.
    if (!body.is_object()) body = runtime::json::JsonValue::object();
    body["OtherQuestions"] = message;
    return runtime::json::dumpValue(body);
}

void DataCleanRequest::Send(const std::string& body) {
    // Stored before the post, so that the request survives if the program ends before the answer
    // arrives.
    PrivacyConsent::Instance().SetPendingDeletion(body);
    HttpRequestParam p;
    p.url = Url();
    p.param = body;
    p.successCallBack = [](const HttpResult& r) {
        ++answered;
        // An answer can arrive and still be a refusal: 204 confirms the request, 404 leaves it
        // pending.
        if (r.reponseCode >= 200 && r.reponseCode < 300) {
            PrivacyConsent::Instance().RequestDataDeletion();
        } else {
            runtime::logError("Data request answered {}; kept to send again", r.reponseCode);
        }
    };
    p.failedCallBack = [](const HttpResult& r) {
        ++answered;
        runtime::logError("Data request failed ({}); kept to send again at the next start", r.reponseCode);
    };
    SingletonBase::StartRoutine(HttpUtil::Instance().postAsync(std::move(p)));
}

void DataCleanRequest::ResendPending() {
    const std::string body = PrivacyConsent::Instance().PendingDeletion();
    // The stored body goes out as it was first built; the device description is not renewed.
    if (!body.empty() && !PrivacyConsent::Instance().DeletionConfirmed()) Send(body);
}

}  // namespace sudoku
