/*
 * Runs bundle transfers as coroutine routines, tracked by address, and tells the caller about them
 * through callbacks. Load picks a routine for a device file, a download or a refused address, or
 * queues the request when too many are running; FixedTick feeds queued requests back into Load.
 * The loading map is the shared state: an entry is made before its routine starts, and Forget or
 * Cancel takes it out. A download that runs to its end, good or bad, finishes in ReportTransfer,
 * while device files are not reported.
 */
#include "net/MgrBundleTransfer.h"

#include <utility>

#include "net/AnalyticsRequest.h"
#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/app/Settings.h"
#include "runtime/bundle/AssetBundle.h"
#include "runtime/core/Engine.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "runtime/web/WebClient.h"
#include "shell/DeviceInfo.h"

namespace sudoku {

namespace {

// Without an engine the time stays at 0, so the stall deadline in DownloadRoutine is not passed
// and the client's own timeouts remain to end a dead request.
double gameTime() {
    const runtime::Engine* e = runtime::Engine::current();
    return e ? e->time().time() : 0.0;
}
double frameTime() {
    const runtime::Engine* e = runtime::Engine::current();
    return e ? e->time().deltaTime() : 0.0;
}

// A request still running when its routine is stopped (cancel, shutdown) is cancelled with it.
struct CancelOnExit {
    runtime::WebRequestPtr request;
    ~CancelOnExit() {
        if (request && !request->isDone()) request->cancel();
    }
};

std::string reportUrl() {
    const bool own = !runtime::Settings::active().host(ServerHosts::ConfReportHost).empty();
    return ServerHosts::Url(own ? ServerHosts::ConfReportHost : ServerHosts::ConfHost, ServerHosts::NewConfCompletePath);
}

}  // namespace

void MgrBundleTransfer::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    initing = false;
    inited = true;
}

void MgrBundleTransfer::Load(const std::string& address, bool onDevice, OnBundle onBundle, OnData onData,
                             OnFail onFail, OnProgress onProgress, bool needLoadAB) {
    if (loading.count(address)) return;  // the caller joins running transfers itself
    if (onDevice) {
        loading[address] = {};
        // A failure shows up as a null bundle here, since onFail plays no part for a device file.
        // The address is released after onBundle, so a Load of it from inside that callback is
        // ignored.
        auto then = [this, address, onBundle = std::move(onBundle)](BundlePtr bundle) {
            if (onBundle) onBundle(std::move(bundle));
            Forget(address);
        };
        auto handle = StartRoutine(LoadFileRoutine(address, std::move(then)));
        // The handle is stored only if the entry is still there: a routine that has already
        // finished has called Forget, and writing the handle then would leave the address marked
        // as loading.
        if (loading.count(address)) loading[address] = handle;
        return;
    }
    if (loading.size() >= maxLoadingCount) {
        waiting.push_front(TransferRequest{address, false, std::move(onBundle), std::move(onData), std::move(onFail),
                                           std::move(onProgress), needLoadAB});
        return;
    }
    loading[address] = {};
    auto bundleDone = [this, address, onBundle = std::move(onBundle)](BundlePtr bundle) {
        if (onBundle) onBundle(std::move(bundle));
        Forget(address);
    };
    auto failed = [this, address, onFail = std::move(onFail)] {
        // Released before onFail runs, so the callback can call Load for the same address again at
        // once.
        Forget(address);
        if (onFail) onFail();
    };
    runtime::RoutineHandle handle;
    if (!ServerHosts::IsWebAddress(address)) {
        runtime::logError("bundle transfer: refused \"{}\": only http and https addresses are downloaded", address);
        handle = StartRoutine(RefuseRoutine(address, std::move(failed)));
    } else {
        handle = StartRoutine(DownloadRoutine(address, std::move(onProgress), std::move(onData), needLoadAB,
                                              std::move(bundleDone), std::move(failed)));
    }
    if (loading.count(address)) loading[address] = handle;
}

runtime::Routine MgrBundleTransfer::LoadFileRoutine(std::string path, OnBundle then) {
    co_await runtime::nextFrame();
    auto opened = runtime::AssetBundle::openFile(path, EncryptLength);
    BundlePtr bundle;
    if (opened) bundle = std::move(opened.value());
    else runtime::logError("Load Assetbundle error: {}", opened.error());
    then(std::move(bundle));
}

runtime::Routine MgrBundleTransfer::RefuseRoutine(std::string address, OnFail onFail) {
    // Waiting a frame lets Load store the handle and return before onFail reaches the caller.
    co_await runtime::nextFrame();
    onFail();
    ReportTransfer(address, 0.0, false, "refused: not an http or https address");
}

runtime::Routine MgrBundleTransfer::DownloadRoutine(std::string address, OnProgress progress, OnData onData,
                                                    bool needLoadAB, OnBundle onBundle, OnFail onFail) {
    runtime::WebRequestOptions options = runtime::WebRequestOptions::get(address);
    // The stall rule of this service is its own (game time, below); the client's is a backstop.
    runtime::WebTimeouts timeouts;
    timeouts.connect = std::chrono::milliseconds(ServerHosts::ConnectTimeoutMs());
    // 120 s become 120000 ms plus 5000, so the client gives up at 125 s, after the rule in the
    // loop below has had its turn.
    timeouts.stall = std::chrono::milliseconds(static_cast<long long>(StallSeconds * 1000.0) + 5000);
    options.timeouts = timeouts;
    options.maxBodyBytes = AnswerLimit::Bundle;
    CancelOnExit guard{HttpUtil::Instance().Client()->send(std::move(options))};
    const runtime::WebRequestPtr request = guard.request;
    // Adds up frame times until the request is done. It becomes the time in the report and leaves
    // out the opening of the bundle.
    double timer = 0.0;
    std::uint64_t lastBytes = 0;
    double deadline = gameTime() + StallSeconds;
    bool timedOut = false;
    while (!request->isDone()) {
        const auto& p = request->progress();
        if (progress) progress(static_cast<float>(p.received), static_cast<float>(p.fraction()));
        if (p.received != lastBytes) {
            lastBytes = p.received;
            // Each change in the byte count moves the deadline, so a slow download may last far
            // longer than 120 s: bytes seen at 100 s allow waiting until 220 s.
            deadline = gameTime() + StallSeconds;
        }
        timer += frameTime();
        if (gameTime() > deadline) {
            timedOut = true;
            request->cancel();
            break;
        }
        co_await runtime::nextFrame();
    }
    bool success = false;
    std::string error;
    if (timedOut) {
        error = "no data for " + std::to_string(static_cast<int>(StallSeconds)) + " s";
    } else if (request->isNetworkError()) {
        error = std::string(runtime::toString(request->error())) + ": " + request->errorMessage();
    } else if (request->isHttpError()) {
        error = "HTTP " + std::to_string(request->status());
    } else {
        if (progress) progress(static_cast<float>(request->body().size()), 1.0f);
        const runtime::Bytes bytes = request->body();
        // Copying the body, the caller's handling of the bytes and the opening fall into separate
        // frames, which spreads the work.
        co_await runtime::nextFrame();
        if (onData) onData(bytes);
        co_await runtime::nextFrame();
        if (needLoadAB) {
            auto opened = runtime::AssetBundle::openBytes(bytes, address);
            if (opened) {
                success = true;
                onBundle(std::move(opened.value()));
            } else {
                error = opened.error();
                runtime::logError("Load Assetbundle error: {}", error);
                // Called here because the check after this block covers failed requests, and this
                // request itself succeeded.
                onFail();
            }
        } else {
            success = true;
            // A null bundle is a success here: the caller asked for the bytes alone and got them
            // through onData.
            onBundle(nullptr);
        }
        co_await runtime::nextFrame();
    }
    if (timedOut || request->failed()) {
        runtime::logError("bundle transfer of {} failed: {}", runtime::log::outside(address), error);
        onFail();
        co_await runtime::nextFrame();
    }
    ReportTransfer(address, timer, success, error);
}

void MgrBundleTransfer::FixedTick(double) {
    if (!waiting.empty() && loading.size() < maxLoadingCount) {
        // At most one request leaves the queue per tick. It is taken off before Load is called,
        // since Load itself can add to the waiting list.
        TransferRequest r = std::move(waiting.front());
        waiting.pop_front();
        Load(r.url, r.isLocal, std::move(r.abAction), std::move(r.dataLoadedAction), std::move(r.failedAction),
             std::move(r.progressAction), r.needLoadAB);
    }
    for (const auto& r : waiting)
        if (r.progressAction) r.progressAction(0.01f, 0.01f);
}

void MgrBundleTransfer::Cancel(const std::string& address) {
    if (auto it = loading.find(address); it != loading.end()) {
        // The handle is copied out first because erasing the entry destroys the stored one. Cancel
        // itself calls neither onBundle nor onFail.
        runtime::RoutineHandle handle = it->second;
        loading.erase(it);
        handle.stop();
        return;
    }
    for (auto it = waiting.begin(); it != waiting.end(); ++it)
        if (it->url == address) {
            waiting.erase(it);
            return;
        }
}

void MgrBundleTransfer::Forget(const std::string& address) { loading.erase(address); }

bool MgrBundleTransfer::WriteFile(const std::string& path, const runtime::Bytes& bytes) {
    const std::filesystem::path file(path);
    if (auto made = runtime::files::createFolders(file.parent_path()); !made) {
        runtime::logError("bundle transfer: cannot make the folder of {}: {}", path, made.error());
        return false;
    }
    if (auto written = runtime::files::writeBytes(file, bytes); !written) {
        runtime::logError("bundle transfer: cannot write {}: {}", path, written.error());
        return false;
    }
    return true;
}

std::optional<runtime::Bytes> MgrBundleTransfer::StripHeader(const runtime::Bytes& bytes) {
    // Input shorter than 10 bytes gives nullopt; exactly 10 bytes gives an empty result, which is
    // not a failure.
    if (bytes.size() < EncryptLength) return std::nullopt;
    return runtime::Bytes(bytes.begin() + EncryptLength, bytes.end());
}

void MgrBundleTransfer::ReportTransfer(const std::string& address, double seconds, bool success,
                                       const std::string& error) {
    const runtime::Settings& settings = runtime::Settings::active();
    if (settings.host(ServerHosts::ConfReportHost).empty() && settings.host(ServerHosts::ConfHost).empty())
        return;  // no report server: nothing to tell
    data["conf"] = bagVersion ? bagVersion() : 0;
    data["url"] = address;
    data["time"] = seconds;
    data["success"] = success ? 1 : 0;
    // The data object is a member reused by every report, so the error has to be overwritten with
    // null; otherwise a success would carry the text of an earlier failure.
    if (error.empty()) data["error"] = nullptr;
    else data["error"] = error;
    data["deviceinfo"] = DeviceInfo::GetDeviceInfo();
    AnalyticsRequest({reportUrl()}).SendPost(runtime::json::dumpValue(data), nullptr, nullptr);
}

}  // namespace sudoku
