#pragma once
// The stand-ins for the analytics, social and attribution SDKs keep what the game asked of
// them as JSON lines appended to a log file in the persistent folder (tests read it back).
// Keys handed to an SDK are never written.
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/json/JsonValue.h"

namespace sudoku::platform {

class SdkLog {
public:
    static constexpr const char* FileName = "sdk_events.log";
    // One line: {"sdk": sdk, "call": call, ...members of details}.
    static void Append(const std::string& sdk, const std::string& call,
                       runtime::json::JsonValue details = runtime::json::JsonValue::object());
    static std::filesystem::path File();
    // Every line so far, parsed (unreadable lines skipped).
    static std::vector<runtime::json::JsonValue> Read();
};

}  // namespace sudoku::platform
