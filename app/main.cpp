// The `sudoku` program: command line, settings, log file, then the frame loop.
#include "runtime/app/CommandLine.h"
#include "runtime/app/Host.h"
#include "runtime/app/Settings.h"
#include "runtime/log/Log.h"

#include <csignal>
#include <cstdio>

namespace {
void onSignal(int) { runtime::Host::requestStop(); }
}  // namespace

int main(int argc, char** argv) {
    const runtime::CommandLineResult parsed = runtime::parseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "sudoku: %s\n%s", parsed.error.c_str(), runtime::commandLineUsage().c_str());
        return runtime::kUsageExitCode;
    }
    const runtime::CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(runtime::commandLineUsage().c_str(), stdout);
        return 0;
    }

    runtime::Settings settings =
        options.settingsFile.empty() ? runtime::Settings() : runtime::Settings::fromFile(options.settingsFile);
    runtime::Host host(options, std::move(settings));
    runtime::log::setFile((host.dataDir() / "log.txt").string());
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // Without a window presenter the program runs headless (no drawing).
    if (!options.headless) runtime::logInfo("No window in this build yet; running without drawing");
    const int status = host.run();
    runtime::log::setFile("");
    return status;
}
