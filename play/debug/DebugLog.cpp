/*
 * Builds the error line from the message, the local clock, the engine time and the interface
 * state, and sends it to the runtime log.
 */
#include "play/debug/DebugLog.h"

#include <ctime>

#include "net/ServerHosts.h"
#include "play/debug/AppBuildInfo.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

// The build's figures come from the settings of the build; the constants are their defaults.
std::string AppBuildInfo::VersionText() {
    return fmt::format("{}({:x})", ServerHosts::VersionName(), ServerHosts::BuildNumber());
}

std::string DebugLog::FormatError(std::string_view what) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, unlike localtime, whose shared buffer another call could
    // overwrite.
    localtime_r(&now, &local);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    const runtime::Engine* engine = runtime::Engine::current();
    const double seconds = engine ? engine->time().time() : 0.0;
    const std::string state = UIManager::Exists() ? UIManager::Instance().DescribeState() : "page:null popup:null ui:null";
    return fmt::format("{} dateTime:{} Time.time{}  [{}]", what, when, seconds, state);
}

void DebugLog::ReportError() { ReportError("Error"); }

// The text goes in as an argument, so braces inside it are not read as format fields.
void DebugLog::ReportError(std::string_view what) { runtime::logError("{}", FormatError(what)); }

}  // namespace sudoku
