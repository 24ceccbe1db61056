/*
 * Keeps the player's answers in memory, backed by the key/value store, and finds the policy pages
 * to show. Init() reads everything at once; without it, each question loads its flags on first
 * use, with Policy_Pref_Read guarding the agreement and pref_readed the deletion state. Changes
 * update the fields first and then the store, so they hold for this run even with no store. The
 * links open the page on the configured host or the copy shipped with the game.
 */
#include "shell/PrivacyConsent.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/AndroidPluginUtil.h"
#include "runtime/app/Settings.h"
#include "runtime/io/DataPaths.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/FocusTracker.h"
#include "shell/SdkBootstrap.h"

namespace sudoku {

namespace {
// Held by pointer so that Reset() can destroy the object and the next Instance() make a new one. A
// reference from Instance() must not be kept across Reset().
std::unique_ptr<PrivacyConsent>& slot() {
    static std::unique_ptr<PrivacyConsent> instance;
    return instance;
}
// With no store or no entry the answer is 0, which the callers take as "not agreed" and "not
// requested".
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
    // Static, so it does not go away with the object. Left true, it would make the new instance
    // answer IsAgreed() from its default of false without reading the store.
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

// The flag is set before the listeners run, so they already see IsAgreed() as true. The list is
// swapped out first: each listener runs once, and one that adds another listener does not disturb
// the loop.
void PrivacyConsent::Agree() {
    agreeResult = true;
    Policy_Pref_Read = true;
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setInt(Key_Privacy, 1);
    std::vector<std::function<void()>> run;
    run.swap(agreeAction);
    for (auto& callback : run)
        if (callback) callback();
}

// The callback waits for the next Agree(), even when the player has already agreed; a caller that
// may come late should ask IsAgreed() first.
void PrivacyConsent::AddAgreeListener(std::function<void()> callback) { agreeAction.push_back(std::move(callback)); }

// Either a confirmed or a pending request is enough. A true flag is answered at once, but false
// counts only after the store has been read.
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
    // Called for its loading of the flags, not for its answer, which is also true for a request
    // that is only pending.
    DataDeletionRequested();
    return cleanDataRequest;
}

void PrivacyConsent::RequestDataDeletion() {
    cleanDataRequest = true;
    pendingRequest = false;
    pref_readed = true;
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) {
        // The confirmed flag is written before the pending body is deleted, so at no point between
        // the two calls does the store hold neither.
        store->setInt(Key_DataClean, 1);
        store->deleteKey(Key_DataClean_Pending);
    }
}

// An empty body withdraws the pending state, since PendingDeletion() then has nothing to give
// back.
void PrivacyConsent::SetPendingDeletion(const std::string& body) {
    pendingRequest = !body.empty();
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setString(Key_DataClean_Pending, body);
}

std::string PrivacyConsent::PendingDeletion() const {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getString(Key_DataClean_Pending) : std::string();
}

// Neither SetPendingDeletion() nor RequestDataDeletion() calls this, so whoever records a request
// must also call it to reach the SDKs.
void PrivacyConsent::LimitDataUse() {
    SdkBootstrap::SetAdNetworkDataUse(false);
    SdkBootstrap::SetSocialDataUse(false);
    SdkBootstrap::SetAnalyticsEnabled(false);
    SdkBootstrap::ForgetAttribution();
    SdkBootstrap::SetAdConsent(false);
    SdkBootstrap::ApplyAdPrivacyMeta();
}

namespace {

// A file address for a browser: absolute, forward slashes, anything but plain characters
// percent-encoded.
std::string FileUrl(const std::filesystem::path& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    std::string path = file.generic_string();
    if (path.empty() || path[0] != '/') out += '/';
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~' || c == ':';
        if (plain) out += static_cast<char>(c);
        else {
            out += '%';
            // The high half of the byte comes first, then the low half: a space, 0x20, becomes
            // "%20". The loop variable is unsigned, so bytes above 127 still give an index from 0
            // to 15.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string PrivacyConsent::PrivacyPageUrl(const std::string& path) {
    const std::string host = runtime::Settings::active().host("privacy");
    if (!host.empty()) return host + path;
    // No policy server is set: the copy shipped with the game, so the texts the player must
    // accept can always be read.
    const std::string name = std::filesystem::path(path).filename().string();
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(runtime::DataPaths::current().dataFolder() / ShippedFolder / name, ec);
    // An empty name would leave just the folder. The error code overloads report a failed lookup
    // here instead of throwing.
    if (ec || name.empty() || !std::filesystem::is_regular_file(file, ec)) {
        runtime::logError("privacy page {}: no address and no shipped copy", name);
        return {};
    }
    return FileUrl(file);
}

void PrivacyConsent::OpenPolicyLink(runtime::GameObject*) {
    // Set before the page is opened, so it already stands when the application goes to the
    // background.
    FocusTracker::BackFromLink = true;
    platform::AndroidPluginUtil::OpenUrl(PrivacyPageUrl("/privacypolicy.html"));
}

void PrivacyConsent::OpenTermsLink(runtime::GameObject*) {
    FocusTracker::BackFromLink = true;
    platform::AndroidPluginUtil::OpenUrl(PrivacyPageUrl("/terms.html"));
}

}  // namespace sudoku
