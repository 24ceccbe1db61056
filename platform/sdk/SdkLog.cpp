/*
 * Keeps one JSON object per line in a single file, which Append opens afresh for each call and
 * Read parses from the start. A file that does not exist reads as an empty list.
 */
#include "platform/sdk/SdkLog.h"

#include <fstream>

#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

namespace sudoku::platform {

std::filesystem::path SdkLog::File() { return runtime::DataPaths::current().persistentFolder() / FileName; }

void SdkLog::Append(const std::string& sdk, const std::string& call, runtime::json::JsonValue details) {
    runtime::json::JsonValue line = runtime::json::JsonValue::object();
    line["sdk"] = sdk;
    line["call"] = call;
    // Details are copied in after "sdk" and "call", so a member with one of those names would
    // replace it. Details that are not an object add nothing.
    if (details.is_object())
        for (auto it = details.begin(); it != details.end(); ++it) line[it.key()] = it.value();
    runtime::files::rotateIfLarger(File(), runtime::files::kLogFileLimit);
    std::ofstream out(File(), std::ios::app);
    // A folder that cannot be written refuses every line: said once until a line goes in again.
    static bool failing = false;
    if (!out) {
        if (!failing) runtime::logError("sdk log: cannot append to {}", File().string());
        failing = true;
        return;
    }
    failing = false;
    out << runtime::json::dumpValue(line) << '\n';
}

std::vector<runtime::json::JsonValue> SdkLog::Read() {
    std::vector<runtime::json::JsonValue> lines;
    std::ifstream in(File());
    std::string text;
    while (std::getline(in, text)) {
        // With exceptions turned off, a broken line comes back as a discarded value instead of
        // ending the read.
        auto value = runtime::json::JsonValue::parse(text, nullptr, false);
        if (!value.is_discarded()) lines.push_back(std::move(value));
    }
    return lines;
}

}  // namespace sudoku::platform
