#pragma once
// Moves bundle files to the game: opens one from the device, or downloads one (at most five at
// a time, the newest queued request first, failing after 120 s without a new byte), hands the
// downloaded bytes to the caller, who keeps them, and opens the bundle from them. After every
// download (and every configuration download) a transfer report goes to "/newconf/complete".
// Only http and https addresses are downloaded.
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "play/common/SingletonHolder.h"
#include "runtime/json/JsonValue.h"
#include "runtime/routine/Routine.h"
#include "runtime/web/WebTypes.h"

namespace runtime {
class AssetBundle;
}

namespace sudoku {

using BundlePtr = std::shared_ptr<runtime::AssetBundle>;

struct TransferRequest {
    std::string url;
    bool isLocal = false;
    std::function<void(BundlePtr)> abAction;
    std::function<void(const runtime::Bytes&)> dataLoadedAction;
    std::function<void()> failedAction;
    std::function<void(float, float)> progressAction;
    bool needLoadAB = true;
};

class MgrBundleTransfer : public SingletonHolder<MgrBundleTransfer> {
public:
    static constexpr const char* TypeName = "MgrBundleTransfer";
    static constexpr std::size_t EncryptLength = 10;
    static constexpr std::size_t maxLoadingCount = 5;
    static constexpr const char* abSuffix = ".hd";
    static constexpr double StallSeconds = 120.0;

    using OnBundle = std::function<void(BundlePtr)>;
    using OnData = std::function<void(const runtime::Bytes&)>;
    using OnFail = std::function<void()>;
    using OnProgress = std::function<void(float, float)>;

    void Init(std::function<void()> callback) override;
    void FixedTick(double step) override;
    bool HasFixedWork() const override { return !waiting.empty(); }

    void Load(const std::string& address, bool onDevice, OnBundle onBundle, OnData onData, OnFail onFail,
              OnProgress onProgress, bool needLoadAB);
    void Cancel(const std::string& address);
    void Forget(const std::string& address);
    // Makes the folders of path and writes the bytes (atomically); false, logged, on failure.
    static bool WriteFile(const std::string& path, const runtime::Bytes& bytes);
    static std::optional<runtime::Bytes> StripHeader(const runtime::Bytes& bytes);
    void ReportTransfer(const std::string& address, double seconds, bool success, const std::string& error);

    // The garden catalogue's version, sent as "conf" in reports; 0 while there is none.
    static inline std::function<int()> bagVersion;

    std::size_t LoadingCount() const { return loading.size(); }
    std::size_t WaitingCount() const { return waiting.size(); }
    bool IsLoading(const std::string& address) const { return loading.count(address) > 0; }

private:
    friend class SingletonHolder<MgrBundleTransfer>;
    MgrBundleTransfer() = default;

    runtime::Routine LoadFileRoutine(std::string path, OnBundle then);
    runtime::Routine DownloadRoutine(std::string address, OnProgress progress, OnData onData, bool needLoadAB,
                                     OnBundle onBundle, OnFail onFail);
    runtime::Routine RefuseRoutine(std::string address, OnFail onFail);

    std::map<std::string, runtime::RoutineHandle> loading;
    std::list<TransferRequest> waiting;  // newest first
    runtime::json::JsonValue data = runtime::json::JsonValue::object();
};

}  // namespace sudoku
