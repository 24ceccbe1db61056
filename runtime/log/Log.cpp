/*
 * Formats log lines and sends them to stderr, to an optional file and to registered observers. All
 * state sits in one Sink, and every function that touches it takes its mutex first; openFile
 * relies on its caller holding that lock. A message passes through write, which escapes or
 * shortens it if needed, stamps it, outputs it under the lock and then calls the observers with
 * the lock released. Reaching the size limit makes write call openFile again, which rotates and
 * reopens the file.
 */
#include "runtime/log/Log.h"

#include "runtime/io/Files.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>

namespace runtime::log {
namespace {

struct Sink {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    std::uintmax_t written = 0;  // bytes in the file, to rotate it at the limit
    std::uintmax_t limit = files::kLogFileLimit;
    bool quiet = false;
    int nextObserver = 1;
    std::map<int, Observer> observers;
};

// Built on first use, so logging already works while other static objects are being constructed.
Sink& sink() {
    static Sink s;
    return s;
}

std::string stamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The remainder is the part within the current second: 1700000012345 ms leaves 345, and 7 is
    // printed as .007.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return fmt::format("{}.{:03}", buf, ms);
}

// Control characters written out, so one message stays one line.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) {
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += fmt::format("\\x{:02x}", c);
        }
    }
}

bool needsEscape(std::string_view text) {
    for (const char ch : text) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up would be negative
        // and count as control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) return true;
    }
    return false;
}

// Does not cut inside a UTF-8 sequence.
std::size_t cutAt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    // text[at] is the first byte dropped. With the bytes 61 C3 A9 and limit 2 it is A9, a
    // continuation byte, so the cut moves back to 1 and the whole character goes.
    std::size_t at = limit;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

std::string outside(std::string_view text, std::size_t limit) {
    std::string out;
    // Cutting comes before escaping, so no escape is split and the limit counts input bytes. The
    // suffix gives the full size: 200 ASCII bytes at limit 160 end in "... (200 bytes)".
    const std::size_t keep = cutAt(text, limit);
    appendEscaped(out, text.substr(0, keep));
    if (keep < text.size()) out += fmt::format("... ({} bytes)", text.size());
    return out;
}

namespace {
// Under the sink's lock.
void openFile(Sink& s) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.written = 0;
    if (s.path.empty()) return;
    files::rotateIfLarger(s.path, s.limit);
    s.file = std::fopen(s.path.c_str(), "a");
    if (!s.file) {
        // Printed directly, since write would lock the mutex this thread already holds.
        std::fprintf(stderr, "log: cannot open log file %s\n", s.path.c_str());
        return;
    }
    std::error_code ec;
    // Appending keeps earlier content, so the count starts from the size on disk.
    const std::uintmax_t size = std::filesystem::file_size(s.path, ec);
    s.written = ec ? 0 : size;
}
}  // namespace

void setFile(const std::string& path) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    s.path = path;
    openFile(s);
}

void setFileLimit(std::uintmax_t bytes) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    // Does not rotate by itself; the next line written is compared with the new limit.
    s.limit = bytes;
}

void setQuiet(bool quiet) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

int addObserver(Observer observer) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so a stale id cannot remove a later observer.
    const int id = s.nextObserver++;
    s.observers.emplace(id, std::move(observer));
    return id;
}

void removeObserver(int id) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    s.observers.erase(id);
}

void write(LogLevel level, std::string_view given) {
    std::string safe;
    std::string_view message = given;
    if (given.size() > kMessageLimit || needsEscape(given)) {
        // message may view this string, so it must live until the observers have run.
        safe = outside(given, kMessageLimit);
        message = safe;
    }
    Sink& s = sink();
    std::map<int, Observer> observers;
    {
        std::lock_guard lock(s.mutex);
        const std::string line =
            fmt::format("{} [{}] {}\n", stamp(), level == LogLevel::Error ? "error" : "info", message);
        if (level == LogLevel::Error || !s.quiet) std::fputs(line.c_str(), stderr);
        if (s.file) {
            std::fputs(line.c_str(), s.file);
            std::fflush(s.file);
            s.written += line.size();
            // Checked after writing, so the line that reaches the limit stays in the old file.
            if (s.written >= s.limit) openFile(s);
        }
        // Copied under the lock: an observer removed meanwhile by another thread may still receive
        // this line.
        observers = s.observers;
    }
    // Outside the lock, so an observer may log or remove itself.
    for (auto& [id, observer] : observers) observer(level, message);
}

}  // namespace runtime::log
