/*
 * Fetches the text of a configuration, holds it until it may be parsed, and hands it to the record
 * that the registry made for its name. Init must come first, as it sets the path, the name and the
 * record. A load then runs from LoadConf through ReadConfText to ApplyConf, which goes by way of
 * InitConf when other loaders are needed, and ends in ParseConf and OnConfUpdated. Loaders wait
 * for one another through dirty_, requireTimer and the callbacks in updateComplete. A download
 * uses the same reader but ends in a file and an event, leaving the parsed record as it is.
 */
#include "net/ConfLoader.h"

#include <utility>

#include "net/HttpUtil.h"
#include "net/MgrBundleTransfer.h"
#include "net/ServerHosts.h"
#include "play/result/MgrActionLanes.h"
#include "ui/framework/SingletonBase.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "runtime/web/WebClient.h"
#include "storage/ConfEventList.h"
#include "storage/MgrResourceLoader.h"

namespace sudoku {

// ---- Records ----

std::map<std::string, ConfRegistry::Factory>& ConfRegistry::factories() {
    // Built on first use, so a Register call made during static initialisation of another source
    // file finds a working map.
    static std::map<std::string, Factory> m;
    return m;
}
void ConfRegistry::Register(const std::string& className, Factory factory) { factories()[className] = std::move(factory); }
void ConfRegistry::Unregister(const std::string& className) { factories().erase(className); }
bool ConfRegistry::Has(const std::string& className) { return factories().count(className) > 0; }

std::unique_ptr<ConfBase> ConfRegistry::Create(const std::string& className, const std::string& confName) {
    auto it = factories().find(className);
    // A name registered with an empty factory falls back to the plain JSON record, just like an
    // unregistered one.
    if (it != factories().end() && it->second) return it->second();
    return std::make_unique<ConfJsonText>(confName);
}

bool ConfJsonText::InitConf(const std::string& text, std::function<void()> completion) {
    auto value = runtime::json::parseValue(text, "configuration " + requestName_);
    if (!value || !(value->is_object() || value->is_array())) return false;
    // Stored only after the check above, so a rejected text leaves the previous text and version
    // in place.
    text_ = text;
    // An array has no members to look up, and an object may lack "cVersion"; the version then
    // stays what it was, -1 on a fresh record.
    if (value->is_object())
        if (const runtime::json::JsonValue* v = runtime::json::member(*value, "cVersion"))
            version_ = runtime::json::as<int>(*v, version_);
    if (completion) completion();
    return true;
}

// ---- Loader ----

namespace {
std::string persistent() { return runtime::DataPaths::current().persistentFolder().string(); }

// Runs go-on now, or in the first frame the garden view is not showing.
void gardenGate(bool gardenWait, std::function<void()> goOn) {
    // An unset gardenShowing counts as "not showing", so loads work before anyone installs it. The
    // state is asked for again at each test, not remembered.
    const auto showing = [] { return ConfLoader::gardenShowing && ConfLoader::gardenShowing(); };
    // With gardenWait set, the step goes to the action lanes even when the garden is off screen
    // now.
    if (!gardenWait && !showing()) {
        goOn();
        return;
    }
    MgrActionLanes::Instance().StartWhen([showing] { return !showing(); }, std::move(goOn));
}
}  // namespace

void ConfLoader::Init(const std::string& url) {
    url_ = url;
    const std::size_t slash = url.rfind('/');
    // For "shop/Prices" the name is "Prices" and the record class looked up is "ConfPrices";
    // without a slash the whole url is the name.
    confName_ = slash == std::string::npos ? url : url.substr(slash + 1);
    conf_ = ConfRegistry::Create("Conf" + confName_, confName_);
}

std::string ConfLoader::GetRequestParam() const { return conf_ ? conf_->GetUrl() : std::string(); }

std::string ConfLoader::PackagedPath() const { return MgrResourceLoader::DataPath("/Configs/Server/" + url_ + ".json"); }
// The url keeps its folders here: "shop/Prices" gives "/Gifnoc/Save/shop/Prices.json" below the
// persistent folder.
std::string ConfLoader::SavedPath() const { return persistent() + confRootSavePath + url_ + ".json"; }
std::string ConfLoader::DownloadedPath() const { return persistent() + confRootDownloadPath + url_ + ".json"; }

// The strings and callbacks are taken by value because the routine outlives the call that starts
// it; references could dangle after the first co_await.
runtime::Routine ConfLoader::ReadConfText(std::string path, bool report, bool deviceFile, std::string reportName,
                                          std::function<void(const std::string&)> onText, Callback failed) {
    const bool web = path.find("http") != std::string::npos;
    std::string address = path;
    // Anything that is not a web address, and anything flagged as a device file, is turned into an
    // address the web client can open, so one request path serves files and servers.
    if (!web || deviceFile) address = MgrResourceLoader::AddressOf(path, !web);
    runtime::WebRequestOptions options = runtime::WebRequestOptions::get(address);
    runtime::WebTimeouts timeouts;
    timeouts.connect = std::chrono::milliseconds(ServerHosts::ConnectTimeoutMs());
    timeouts.stall = std::chrono::milliseconds(ServerHosts::StallTimeoutMs());
    options.timeouts = timeouts;
    options.maxBodyBytes = AnswerLimit::ConfigTable;
    runtime::WebRequestPtr request = HttpUtil::Instance().Client()->send(std::move(options));
    co_await runtime::until(*request);
    const bool ok = !request->failed();
    std::string error;
    if (ok) {
        // Runs before the transfer report below, so the report describes the read and says nothing
        // about whether the text was later accepted.
        if (onText) onText(request->text());
    } else {
        error = request->isHttpError() ? "HTTP " + std::to_string(request->status())
                                       : std::string(runtime::toString(request->error())) + ": " + request->errorMessage();
        runtime::logError("_loadTxt failed:{} ({})", path, error);
        if (failed) failed();
    }
    if (report) MgrBundleTransfer::Instance().ReportTransfer(reportName, 0.0, ok, error);
}

void ConfLoader::LoadConf(const std::string& path, bool report, bool deviceFile, bool gardenWait, Callback loaded,
                          Callback failed) {
    requireTimer = 0;
    // Set before the read starts, so loaders that need this one wait for the new text.
    // OnConfUpdated clears it.
    dirty_ = true;
    // The callbacks hold a raw this, so they test this flag first: it has expired once the loader
    // is destroyed and reads false after Retire. Either way the late text is dropped.
    std::weak_ptr<bool> alive = alive_;
    auto onText = [this, alive, gardenWait, loaded, failed](const std::string& text) {
        if (alive.expired() || !*alive.lock()) return;
        ApplyConf(text, gardenWait, failed, !requires_.empty());
        // Means that the text has arrived. The parse may still be waiting for the garden or for
        // needed loaders, and its failure is told through failed.
        if (loaded) loaded();
    };
    // The lambda above already copied failed, so moving it here still leaves the parse step its
    // own copy.
    SingletonBase::StartRoutine(ReadConfText(path, report, deviceFile, url_, std::move(onText), std::move(failed)));
}

void ConfLoader::ApplyConf(const std::string& text, bool gardenWait, Callback failed, bool viaRequires) {
    std::weak_ptr<bool> alive = alive_;
    // A text with needed loaders passes this gate twice, before the wait and again before the
    // parse, because the garden may have opened in the meantime.
    gardenGate(gardenWait, [this, alive, text, gardenWait, failed, viaRequires] {
        if (alive.expired() || !*alive.lock()) return;
        if (viaRequires) InitConf(text, requires_, gardenWait, failed);
        else ParseConf(text, gardenWait, failed);
    });
}

void ConfLoader::InitConf(const std::string& text, const std::vector<ConfLoader*>& needed, bool gardenWait,
                          Callback failed) {
    std::weak_ptr<bool> alive = alive_;
    for (ConfLoader* other : needed) {
        // Loaders that are not dirty need no waiting, so they are not counted.
        if (!other || !other->dirty()) continue;
        ++requireTimer;
        other->updateComplete.push_back([this, alive, text, gardenWait, failed] {
            if (alive.expired() || !*alive.lock()) return;
            // The last needed loader to finish starts the parse. With two dirty ones the counter
            // goes to 2, then 1, then 0, and only the step to 0 applies the text. Passing false
            // skips InitConf, which would otherwise count them again.
            if (--requireTimer == 0) ApplyConf(text, gardenWait, failed, false);
        });
    }
    // Reached with 0 when nothing was dirty, so the parse goes ahead at once.
    if (requireTimer == 0) ApplyConf(text, gardenWait, failed, false);
}

void ConfLoader::ParseConf(const std::string& text, bool, Callback failed) {
    // No completion is passed, as OnConfUpdated does the follow-up work. On a refusal dirty_ stays
    // true and the waiting callbacks stay queued.
    if (conf_ && conf_->InitConf(text, nullptr)) {
        OnConfUpdated();
        return;
    }
    runtime::logError("InitConfFailed: {}", url_);
    if (failed) failed();
}

void ConfLoader::OnConfUpdated() {
    // Cleared before the callbacks run, so a loader that checks dirty() from one of them does not
    // wait for this one again.
    dirty_ = false;
    // The list is moved out first because a callback may add to updateComplete, which would upset
    // a loop running over it. Each entry is thus called once.
    auto waiting = std::move(updateComplete);
    updateComplete.clear();
    for (auto& cb : waiting)
        if (cb) cb();
}

void ConfLoader::DownloadConf(const std::string& address, int version) {
    if (!ServerHosts::IsWebAddress(address)) {
        runtime::logError("configuration {}: refused \"{}\": only http and https addresses are downloaded", url_, runtime::log::outside(address));
        MgrBundleTransfer::Instance().ReportTransfer(url_, 0.0, false, "refused: not an http or https address");
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    auto onText = [this, alive, version](const std::string& text) {
        if (alive.expired() || !*alive.lock()) return;
        // The event is raised only after the file is written, so a listener can read the new copy
        // straight away.
        SaveDownloadedConf(text, [name = confName_, version] {
            ConfEventList::Raise(ConfEventId::OnOneConfDownloadFinish, name, version);
        }, nullptr);
    };
    SingletonBase::StartRoutine(ReadConfText(address, true, false, url_, std::move(onText), nullptr));
}

void ConfLoader::SaveDownloadedConf(const std::string& text, Callback saved, Callback failed) {
    const std::filesystem::path file = DownloadedPath();
    // The url may contain folders, which have to exist before the file can be written. A failure
    // here and a failed write end in the same branch below.
    auto made = runtime::files::createFolders(file.parent_path());
    // Written to a temporary file and renamed over the old copy: a crash leaves one or the other.
    runtime::Result<> written = made ? runtime::files::writeText(file, text) : runtime::Result<>(runtime::Error{made.error()});
    if (!written) {
        runtime::logError("SaveConf Failed:{}:{}", url_, written.error());
        if (failed) failed();
        return;
    }
    if (saved) saved();
}

}  // namespace sudoku
