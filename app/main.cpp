// The `sudoku` program: command line, settings, window (or offscreen surface), log file, then
// the frame loop.
#include "runtime/app/CommandLine.h"
#include "runtime/app/Host.h"
#include "runtime/app/Settings.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/io/FolderLock.h"
#include "runtime/log/Log.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/Main.h"
#include "ui/framework/SingletonBase.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
// A stop asked for before the frame loop exists is kept and handed to it once it does.
volatile std::sig_atomic_t g_signalled = 0;
void onSignal(int) {
    g_signalled = 1;
    runtime::Host::requestStop();
}

// A start that cannot go on: one line on the console and, for a player who started the game
// from a desktop, the same words in a message box.
int refuse(const runtime::CommandLine& options, const std::string& line, int status) {
    std::fprintf(stderr, "sudoku: %s\n", line.c_str());
    if (!options.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Sudoku", line.c_str(), nullptr);
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    // Before anything else: a stop during start-up must end the game cleanly, not kill it.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const runtime::CommandLineResult parsed = runtime::parseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "sudoku: %s\n%s", parsed.error.c_str(), runtime::commandLineUsage().c_str());
        return runtime::kUsageExitCode;
    }
    runtime::CommandLine options = parsed.options;
    if (options.help) {
        std::fputs(runtime::commandLineUsage().c_str(), stdout);
        return 0;
    }

    // The log file first, so a broken settings file is reported there too.
    const std::filesystem::path dataDir = options.dataDir.empty() ? runtime::DataPaths::defaultPersistentFolder()
                                                                  : std::filesystem::path(options.dataDir);
    const bool folderMade = runtime::files::createFolders(dataDir).ok();
    // One game at a time on a data folder: two would each overwrite what the other saved.
    const runtime::FolderLock lock(dataDir);
    if (lock.state() == runtime::FolderLock::State::Taken)
        return refuse(options, "the game is already running on the data folder " + dataDir.string(),
                      runtime::kAlreadyRunningExitCode);
    if (folderMade) runtime::log::setFile((dataDir / "log.txt").string());
    if (!lock.held()) runtime::logError("The data folder is not locked against a second game: {}", lock.reason());
    runtime::Settings settings =
        options.settingsFile.empty() ? runtime::Settings() : runtime::Settings::fromFile(options.settingsFile);
    // A window, or offscreen when headless or when no display can be opened.
    auto presenter = runtime::SdlPresenter::create(options.headless);
    // A window was wanted but there is no display: a bounded offscreen run that leaves a
    // picture of its last frame behind, so the run still shows something.
    const bool fellBack = presenter->fellBack();
    if (fellBack) {
        std::printf("sudoku: no display available; rendering offscreen\n");
        options.headless = true;
        if (!options.frames) options.frames = 300;
    }
    const bool defaultShot = fellBack && options.screenshotFile.empty();
    runtime::Host host(options, std::move(settings));
    if (const auto& newer = host.store().newerVersion()) {
        host.setPresenter(nullptr);
        runtime::log::setFile("");
        return refuse(options,
                      "the saved progress in " + host.store().file().string() + " was written by a newer version of the game (store version " +
                          std::to_string(*newer) + "); it is left untouched: update the game to play on",
                      runtime::kNewerStoreExitCode);
    }
    host.setPresenter(presenter.get());
    if (g_signalled) runtime::Host::requestStop();
    // The game's first object: it starts everything else.
    sudoku::Main::Create(host.engine());

    int status = host.run();
    if (defaultShot) {
        const std::string shot = (host.dataDir() / "screenshot.png").string();
        if (presenter->writeScreenshot(shot)) {
            std::printf("sudoku: screenshot %s\n", shot.c_str());
        } else {
            status = 1;
        }
    }
    sudoku::SingletonBase::DestroyAll();
    host.setPresenter(nullptr);
    runtime::log::setFile("");
    return status;
}
