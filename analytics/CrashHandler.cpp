/*
 * Turns fatal signals and error log lines into JSON reports and uploads them to the crash host. A
 * fatal signal only leaves a small text file in the report folder; the next Enable reads it,
 * uploads it and removes it after a 2xx answer. Error lines are queued with their stack on the
 * thread that logs them, and Tick uploads them later, once per distinct stack. Enable has to run
 * first, since it sets the folder, the signal handlers and the log observer. Without a crash host
 * the files stay, while queued lines are dropped.
 */
#include "analytics/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fmt/format.h>

#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/app/Settings.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "runtime/time/Clock.h"
#include "shell/DeviceInfo.h"
#include "ui/util/NamedConstants.h"

namespace sudoku {

namespace {

// Lines this handler writes itself are not reported again.
thread_local bool ownLine = false;

// The observer in Enable drops error lines while this thread's flag is set. Without it, a failed
// upload would log an error that could start another upload.
struct OwnLine {
    OwnLine() { ownLine = true; }
    ~OwnLine() { ownLine = false; }
};

// ---- Fatal signals: everything below runs inside a signal handler ----

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kPathMax = 4096;
// "<folder>/crash-" prepared outside the handler; the handler appends the time and pid.
char crashPrefix[kPathMax] = {0};
// Same index as kSignals: previous[i] is the action that was in place for kSignals[i].
struct sigaction previous[sizeof(kSignals) / sizeof(kSignals[0])];
bool installed = false;
// Never set back, so a second fatal signal writes no second report and goes straight to the
// hand-over.
volatile sig_atomic_t handling = 0;
// Static storage, because the normal stack has no room left after an overflow.
char altStack[64 * 1024];

// Appends at position at and returns the new end, cutting the text so that the terminator still
// fits. Plain loops are used since formatting functions and allocation are not allowed inside a
// signal handler.
std::size_t putText(char* out, std::size_t at, std::size_t cap, const char* text) {
    while (*text && at + 1 < cap) out[at++] = *text++;
    out[at] = 0;
    return at;
}

std::size_t putNumber(char* out, std::size_t at, std::size_t cap, long long value) {
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Negating the smallest long long directly would overflow. Adding 1 first avoids that: -5
    // gives 4, then 5.
    unsigned long long v = negative ? static_cast<unsigned long long>(-(value + 1)) + 1 : static_cast<unsigned long long>(value);
    // Digits come out last first, so 305 is stored as 5, 0, 3 and copied backwards below. The do
    // loop lets 0 still produce one digit.
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 24);
    if (negative && at + 1 < cap) out[at++] = '-';
    while (n > 0 && at + 1 < cap) out[at++] = digits[--n];
    out[at] = 0;
    return at;
}

void writeAll(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        // write may take only part of the text, so the rest is tried again; an error or zero ends
        // the attempt and leaves the report short.
        const ssize_t n = ::write(fd, text, size);
        if (n <= 0) return;
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}

void onFatalSignal(int sig, siginfo_t* info, void* context) {
    if (!handling && crashPrefix[0]) {
        handling = 1;
        const long long now = static_cast<long long>(::time(nullptr));
        char path[kPathMax + 64];
        std::size_t at = putText(path, 0, sizeof(path), crashPrefix);
        at = putNumber(path, at, sizeof(path), now);
        at = putText(path, at, sizeof(path), "-");
        at = putNumber(path, at, sizeof(path), static_cast<long long>(::getpid()));
        char tmp[kPathMax + 80];
        // Copied before ".log" is added, so both names share one stem: "crash-1700000000-321.part"
        // becomes "crash-1700000000-321.log". PendingReports accepts only the second ending.
        std::size_t t = putText(tmp, 0, sizeof(tmp), path);
        putText(tmp, t, sizeof(tmp), ".part");
        putText(path, at, sizeof(path), ".log");
        // Written under a temporary name and renamed, so the next start never reads half a file.
        const int fd = ::open(tmp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            char head[128];
            std::size_t h = putText(head, 0, sizeof(head), "signal ");
            h = putNumber(head, h, sizeof(head), sig);
            h = putText(head, h, sizeof(head), "\ntime ");
            h = putNumber(head, h, sizeof(head), now);
            h = putText(head, h, sizeof(head), "\nstack\n");
            writeAll(fd, head, h);
            void* frames[64];
            const int count = ::backtrace(frames, 64);
            ::backtrace_symbols_fd(frames, count, fd);
            ::fsync(fd);
            ::close(fd);
            ::rename(tmp, path);
        }
    }
    // Hand over to whoever handled the signal before (a sanitizer, or the default action).
    for (std::size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i) {
        if (kSignals[i] != sig) continue;
        const struct sigaction& old = previous[i];
        // The old action is put back before it is called, so if the same signal comes again it
        // goes there directly and not through this handler.
        if ((old.sa_flags & SA_SIGINFO) && old.sa_sigaction) {
            ::sigaction(sig, &old, nullptr);
            old.sa_sigaction(sig, info, context);
            return;
        }
        if (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN && old.sa_handler) {
            ::sigaction(sig, &old, nullptr);
            old.sa_handler(sig);
            return;
        }
    }
    // Reached when the earlier action was the default or to ignore. The signal is blocked while
    // its handler runs, so the raised one stays pending and ends the process once this function
    // returns.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        case SIGABRT: return "SIGABRT";
        default: return "signal";
    }
}

// The frames from the log's writer down; the writer's own are the same in every trace, so
// traces still differ exactly where their callers do.
[[gnu::noinline]] std::string CurrentStackTrace() {
    void* frames[48];
    const int count = ::backtrace(frames, 48);
    char** names = ::backtrace_symbols(frames, count);
    std::string out;
    // Starts at 1 to leave out this function's own frame. If the symbol names could not be
    // allocated, raw addresses are written instead.
    for (int i = 1; i < count; ++i) {
        out += names ? names[i] : fmt::format("{}", frames[i]);
        out += '\n';
    }
    // backtrace_symbols returns one block holding the array and its strings, so a single free
    // releases everything.
    std::free(names);
    return out;
}

}  // namespace

CrashHandler::~CrashHandler() {
    // The observer captures this, so it must not outlive the object.
    if (observer_ >= 0) runtime::log::removeObserver(observer_);
}

std::string CrashHandler::Url() {
    // An empty result means that no host is set; SendPending and LogCallback test for it before
    // uploading.
    if (runtime::Settings::active().host("crash").empty()) return {};
    return ServerHosts::Url("crash", ServerLinks::CrashLink_1);
}

void CrashHandler::Enable() {
    folder_ = runtime::DataPaths::current().persistentFolder() / ReportFolder;
    InstallSignalHandlers(folder_);
    // A repeated Enable keeps the existing observer; a second one would queue each error twice.
    if (observer_ < 0) {
        observer_ = runtime::log::addObserver([this](runtime::LogLevel level, std::string_view line) {
            // Plain log lines are never reported.
            if (level != runtime::LogLevel::Error || ownLine) return;
            // Any thread may log, so the line is only queued here, under the lock, and the upload
            // is left to Tick.
            std::lock_guard lock(mutex_);
            queued_.push_back({std::string(line), CurrentStackTrace()});
        });
    }
    SendPending();
}

void CrashHandler::InstallSignalHandlers(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string prefix = (folder / "crash-").string();
    // The terminator counts too: a prefix of 4095 characters fits, one of 4096 does not. Emptying
    // crashPrefix also stops handlers installed earlier from writing files.
    if (prefix.size() + 1 > kPathMax) {
        OwnLine own;
        runtime::logError("Crash reports: the folder {} is too long; fatal errors are not recorded", folder.string());
        crashPrefix[0] = 0;
        return;
    }
    std::memcpy(crashPrefix, prefix.c_str(), prefix.size() + 1);
    if (!installed) {
        installed = true;
        // The first backtrace loads the unwinder; it must not happen inside the handler.
        void* warm[2];
        (void)::backtrace(warm, 2);
        stack_t ss{};
        ss.ss_sp = altStack;
        ss.ss_size = sizeof(altStack);
        ::sigaltstack(&ss, nullptr);  // a stack overflow still gets its report
    }
    for (std::size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i) {
        // Ours already (an earlier run of this process): kept, with what it hands over to.
        struct sigaction current {};
        // Installing over itself would record onFatalSignal in previous as its own predecessor,
        // and the hand-over would then call it again.
        if (::sigaction(kSignals[i], nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) &&
            current.sa_sigaction == &onFatalSignal)
            continue;
        struct sigaction action {};
        action.sa_sigaction = &onFatalSignal;
        // SA_ONSTACK makes the handler run on altStack; registering that stack alone would have no
        // effect.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(kSignals[i], &action, &previous[i]);
    }
}

std::string CrashHandler::ClientTime(long long unixSeconds) {
    const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds));
    const runtime::DateTime t = runtime::Clock::toLocal(at);
    const long long offset = runtime::Clock::utcOffset(at).count();
    // The offset is in minutes and is split without its sign: -210 gives "-03:30". Dividing the
    // signed value would lose the minus for -30, whose hour part is 0.
    const long long a = offset < 0 ? -offset : offset;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second, offset < 0 ? '-' : '+', a / 60, a % 60);
}

std::string CrashHandler::BuildReport(const std::string& type, const std::string& condition,
                                      const std::string& stackTrace, const std::string& clientTime) {
    runtime::json::JsonValue body = DeviceInfo::GetDeviceInfo();
    // The assignments below need an object. They replace device fields of the same name.
    if (!body.is_object()) body = runtime::json::JsonValue::object();
    body["clientTime"] = clientTime;
    body["type"] = type;
    body["condition"] = condition;
    body["stackTrace"] = stackTrace;
    body["subnum"] = ServerHosts::BuildNumber();
    return runtime::json::dumpValue(body) + "\r\n";
}

std::string CrashHandler::ReportFromCrashFile(const std::string& text) {
    // "signal N\ntime T\nstack\n" and the frames.
    int sig = 0;
    long long when = 0;
    const auto stackAt = text.find("\nstack\n");
    // Both numbers must parse, the signal must be positive and the stack marker must exist;
    // otherwise the empty result makes SendPending remove the file.
    if (std::sscanf(text.c_str(), "signal %d\ntime %lld\n", &sig, &when) != 2 || sig <= 0 || stackAt == std::string::npos)
        return {};
    // 7 is the length of "\nstack\n", so the frames start right after the marker.
    const std::string frames = text.substr(stackAt + 7);
    return BuildReport("Exception", fmt::format("Fatal signal {} ({})", sig, SignalName(sig)), frames, ClientTime(when));
}

std::vector<std::filesystem::path> CrashHandler::PendingReports(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    // The error code overloads turn a missing folder into an empty list where the others would
    // throw.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (it->is_regular_file(ec) && p.extension() == ".log" && p.filename().string().rfind("crash-", 0) == 0)
            out.push_back(p);
    }
    // Directory order is unspecified. The names begin with the time, so sorting puts older reports
    // first while the times have equally many digits.
    std::sort(out.begin(), out.end());
    return out;
}

void CrashHandler::SendPending() {
    OwnLine own;
    if (Url().empty()) {
        if (!PendingReports(folder_).empty()) runtime::logInfo("Crash reports: no crash host set; the reports stay on the device");
        return;
    }
    for (const auto& file : PendingReports(folder_)) {
        auto text = runtime::files::readText(file);
        const std::string report = text ? ReportFromCrashFile(*text) : std::string();
        if (report.empty()) {
            // Not a report this program wrote (or cut short by the crash): nothing to send.
            runtime::logError("Crash reports: {} cannot be read; removed", file.string());
            (void)runtime::files::remove(file);
            continue;
        }
        Upload(report, file);
    }
}

void CrashHandler::Tick() {
    std::vector<Queued> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap keeps the lock short. An error logged while the batch is handled can then be
        // queued for the next Tick; with the lock still held, the observer would block on this
        // same thread.
        batch.swap(queued_);
    }
    for (auto& q : batch) LogCallback(q.condition, q.stackTrace, "Error");
}

void CrashHandler::LogCallback(const std::string& condition, const std::string& stackTrace, const std::string& type) {
    // Only the stack counts, so two different messages from the same call path give one report.
    // The stack is remembered before the host is checked, so one first seen offline is not sent
    // later in the run either.
    if (!errors.insert(stackTrace).second) return;
    if (Url().empty()) return;  // offline: nowhere to send it
    Upload(BuildReport(type, condition, stackTrace, ClientTime(std::chrono::duration_cast<std::chrono::seconds>(
                                                                   runtime::Clock::now().time_since_epoch())
                                                                   .count())),
           {});
}

void CrashHandler::Upload(std::string report, std::filesystem::path doneFile) {
    OwnLine own;
    ++uploadsStarted;
    HttpRequestParam p;
    p.url = Url();
    p.fileName = FileName;
    p.param = std::move(report);
    // Only reports read from a file get callbacks; an upload for a live error has nothing on disk
    // to remove or keep.
    if (!doneFile.empty()) {
        p.successCallBack = [doneFile](const HttpResult& r) {
            // The callback runs after Upload has returned and its own guard is gone, so it needs
            // another.
            OwnLine own;
            if (r.reponseCode >= 200 && r.reponseCode < 300) {
                (void)runtime::files::remove(doneFile);
                return;
            }
            runtime::logError("Crash report answered {}; kept for the next start", r.reponseCode);
        };
        p.failedCallBack = [](const HttpResult& r) {
            OwnLine own;
            runtime::logError("Crash report upload failed ({}); kept for the next start", r.reponseCode);
        };
    }
    StartRoutine(HttpUtil::Instance().uploadFileAsync(std::move(p)));
}

}  // namespace sudoku
