#pragma once
// The log sink: error and info lines stamped with the local date-time, to stderr and,
// once a file is set, to a file in the persistent folder.
//
// Text that comes from outside (a server's answer, a downloaded name, a file's contents) goes
// into a line through log::outside: shortened and with its control characters escaped, so it
// can neither fill the log nor pose as lines of its own. The sink escapes control characters
// of every message as well and cuts very long ones, for the calls that forget.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace runtime {

enum class LogLevel { Info, Error };

namespace log {

// Sends every later line also to this file (appended). An empty path stops file output. A file
// that reaches the size limit (files::kLogFileLimit unless set) is moved to "<path>.1" and a
// new one started, so the log never grows without bound.
void setFile(const std::string& path);
void setFileLimit(std::uintmax_t bytes);
// Quiet mode keeps info lines off stderr (tests); errors always go to stderr.
void setQuiet(bool quiet);
// Observers see every line after it is written (tests read errors through this).
using Observer = std::function<void(LogLevel, std::string_view)>;
int addObserver(Observer observer);
void removeObserver(int id);

void write(LogLevel level, std::string_view message);

// How much of an outside text a line shows, and the most any one line holds.
inline constexpr std::size_t kOutsideShown = 160;
inline constexpr std::size_t kMessageLimit = 4096;

// Outside text as a line may show it: control characters (and DEL) written as \n, \r, \t or
// \xNN, and no more than `limit` bytes of the text; a longer one ends in "... (N bytes)".
std::string outside(std::string_view text, std::size_t limit = kOutsideShown);

}  // namespace log

template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    log::write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    log::write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace runtime
