#pragma once
// Error reports to the maker's crash server ("/crash/report" on "hosts.crash"):
// - every error line of the engine's log, once per distinct stack trace and process, uploaded
//   as it happens;
// - a fatal signal of the process (a segmentation fault, an abort, ...) writes a report with
//   its stack trace into the data folder from the signal handler itself (nothing but
//   async-signal-safe calls there); the next start uploads it and deletes it only once the
//   server has answered 2xx, so a report whose upload fails waits for the start after.
// Each report is one JSON line (the device description, "clientTime", "type", "condition",
// "stackTrace", "subnum") followed by "\r\n", sent gzip-packed as "crash_file.log.gz".
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"

namespace sudoku {

class CrashHandler : public SingletonHolder<CrashHandler> {
public:
    static constexpr const char* TypeName = "CrashHandler";
    static constexpr const char* FileName = "crash_file.log.gz";
    static constexpr const char* ReportFolder = "CrashReports";

    ~CrashHandler() override;

    // Listens to the log, arms the fatal-signal handlers for this run's data folder and sends
    // the reports earlier runs left behind.
    void Enable();
    void Tick() override;

    // The report line of one error.
    static std::string BuildReport(const std::string& type, const std::string& condition, const std::string& stackTrace,
                                   const std::string& clientTime);
    // Local time as "yyyy-MM-ddTHH:mm:ss+hh:mm".
    static std::string ClientTime(long long unixSeconds);
    // "hosts.crash" + "/crash/report"; empty when no crash host is set.
    static std::string Url();
    // The handlers for fatal signals, writing into `folder`; set again for each run, installed
    // once per process. The previous handlers run afterwards, so the process still ends (and
    // a sanitizer still reports) as it would have.
    static void InstallSignalHandlers(const std::filesystem::path& folder);
    // The report files waiting in `folder`, oldest first.
    static std::vector<std::filesystem::path> PendingReports(const std::filesystem::path& folder);
    // The report line of a file the signal handler wrote; empty for a file that is not one.
    static std::string ReportFromCrashFile(const std::string& fileText);

    int uploadsStarted = 0;

private:
    friend class SingletonHolder<CrashHandler>;
    CrashHandler() = default;

    void LogCallback(const std::string& condition, const std::string& stackTrace, const std::string& type);
    void Upload(std::string report, std::filesystem::path doneFile);
    void SendPending();

    int observer_ = -1;
    std::filesystem::path folder_;
    // Stack traces already reported.
    std::set<std::string> errors;
    struct Queued {
        std::string condition, stackTrace;
    };
    std::mutex mutex_;
    std::vector<Queued> queued_;
};

}  // namespace sudoku
