/*
 * Registers a log observer on construction and removes it on destruction, so the object's scope
 * decides which lines a test sees.
 */
#pragma once
// Collects the error lines logged while it lives.
#include <string>
#include <vector>

#include "runtime/log/Log.h"

namespace puzzletest {

class LogCapture {
public:
    LogCapture() {
        runtime::log::setQuiet(true);
        id_ = runtime::log::addObserver([this](runtime::LogLevel level, std::string_view line) {
            if (level == runtime::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() { runtime::log::removeObserver(id_); }
    // The observer holds this object's address and one id; a copy would remove the same observer a
    // second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors;

private:
    int id_ = 0;
};

}  // namespace puzzletest
