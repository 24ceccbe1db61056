#pragma once
// The game's error lines, in one format that says where the interface was when it happened:
// "<what> dateTime:<local time> Time.time<seconds>  [page:<P> popup:<Q> ui:<T>]".
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace sudoku {

class DebugLog {
public:
    static void ReportError();  // "Error" stands for the missing object
    static void ReportError(std::string_view what);
    template <typename... Args>
    static void ReportErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        ReportError(fmt::format(format, std::forward<Args>(args)...));
    }
    // The line ReportError writes.
    static std::string FormatError(std::string_view what);

    // Trace lines of the game go here and are not written.
    static void WriteTrace(std::string_view) {}
};

}  // namespace sudoku
