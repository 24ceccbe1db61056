#include "shell/PrivacyConsent.h"

#include <memory>

#include "platform/AndroidPluginUtil.h"
#include "runtime/app/Settings.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/FocusTracker.h"
#include "shell/SdkBootstrap.h"

namespace sudoku {

namespace {
std::unique_ptr<PrivacyConsent>& slot() {
    static std::unique_ptr<PrivacyConsent> instance;
    return instance;
}
int readFlag(const char* key) {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getInt(key, 0) : 0;
}
}  // namespace

PrivacyConsent& PrivacyConsent::Instance() {
    if (!slot()) slot() = std::make_unique<PrivacyConsent>();
    return *slot();
}

void PrivacyConsent::Reset() {
    slot().reset();
    Policy_Pref_Read = false;
}

void PrivacyConsent::Init() {
    agreeResult = readFlag(Key_Privacy) == 1;
    cleanDataRequest = readFlag(Key_DataClean) == 1;
    pendingRequest = !PendingDeletion().empty();
    pref_readed = true;
    Policy_Pref_Read = true;
}

bool PrivacyConsent::IsAgreed() {
    if (!Policy_Pref_Read) {
        agreeResult = readFlag(Key_Privacy) == 1;
        Policy_Pref_Read = true;
    }
    return agreeResult;
}

void PrivacyConsent::Agree() {
    agreeResult = true;
    Policy_Pref_Read = true;
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setInt(Key_Privacy, 1);
    std::vector<std::function<void()>> run;
    run.swap(agreeAction);
    for (auto& callback : run)
        if (callback) callback();
}

void PrivacyConsent::AddAgreeListener(std::function<void()> callback) { agreeAction.push_back(std::move(callback)); }

bool PrivacyConsent::DataDeletionRequested() {
    if (cleanDataRequest || pendingRequest) return true;
    if (!pref_readed) {
        cleanDataRequest = readFlag(Key_DataClean) == 1;
        pendingRequest = !PendingDeletion().empty();
        pref_readed = true;
    }
    return cleanDataRequest || pendingRequest;
}

bool PrivacyConsent::DeletionConfirmed() {
    DataDeletionRequested();
    return cleanDataRequest;
}

void PrivacyConsent::RequestDataDeletion() {
    cleanDataRequest = true;
    pendingRequest = false;
    pref_readed = true;
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) {
        store->setInt(Key_DataClean, 1);
        store->deleteKey(Key_DataClean_Pending);
    }
}

void PrivacyConsent::SetPendingDeletion(const std::string& body) {
    pendingRequest = !body.empty();
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setString(Key_DataClean_Pending, body);
}

std::string PrivacyConsent::PendingDeletion() const {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getString(Key_DataClean_Pending) : std::string();
}

void PrivacyConsent::LimitDataUse() {
    SdkBootstrap::SetAdNetworkDataUse(false);
    SdkBootstrap::SetSocialDataUse(false);
    SdkBootstrap::SetAnalyticsEnabled(false);
    SdkBootstrap::ForgetAttribution();
    SdkBootstrap::SetAdConsent(false);
    SdkBootstrap::ApplyAdPrivacyMeta();
}

std::string PrivacyConsent::PrivacyPageUrl(const std::string& path) {
    const std::string host = runtime::Settings::active().host("privacy");
    if (host.empty()) return {};
    return host + path;
}

void PrivacyConsent::OpenPolicyLink(runtime::GameObject*) {
    FocusTracker::BackFromLink = true;
    platform::AndroidPluginUtil::OpenUrl(PrivacyPageUrl("/privacypolicy.html"));
}

void PrivacyConsent::OpenTermsLink(runtime::GameObject*) {
    FocusTracker::BackFromLink = true;
    platform::AndroidPluginUtil::OpenUrl(PrivacyPageUrl("/terms.html"));
}

}  // namespace sudoku
