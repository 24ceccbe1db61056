/*
 * Registers a log observer that copies error lines, and removes it on destruction because the
 * callback holds this object's address.
 */
#include "tests/support/ErrorLog.h"

#include "runtime/log/Log.h"

namespace testsupport {

ErrorLog::ErrorLog() {
    runtime::log::setQuiet(true);
    observer_ = runtime::log::addObserver([this](runtime::LogLevel level, std::string_view text) {
        if (level == runtime::LogLevel::Error) lines_.emplace_back(text);
    });
}

ErrorLog::~ErrorLog() { runtime::log::removeObserver(observer_); }

bool ErrorLog::contains(std::string_view fragment) const {
    // With no lines collected, even an empty fragment is not found.
    for (const std::string& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testsupport
