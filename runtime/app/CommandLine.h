#pragma once
// The `sudoku` program's command line.
//   --headless          no window: offscreen, fixed frame steps, no waiting between frames
//   --frames N          stop after N frames (N >= 1) and exit with status 0
//   --data-dir DIR      the persistent data folder (default under $XDG_DATA_HOME)
//   --settings FILE     settings JSON (server hosts, keys, other values)
//   --screenshot FILE   write a PNG of the last frame before exiting
//   --fixed-step S      every frame lasts exactly S seconds (S > 0)
//   --help              print this list
// Both "--flag value" and "--flag=value" are accepted.
#include <optional>
#include <string>
#include <vector>

namespace runtime {

struct CommandLine {
    bool headless = false;
    std::optional<long long> frames;
    std::string dataDir;
    std::string settingsFile;
    std::string screenshotFile;
    std::optional<double> fixedStep;
    bool help = false;
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the command line was good
    bool ok() const { return error.empty(); }
};

// Every flag the parser takes, with its value's name (empty for none) and one line of help.
struct CommandLineFlag {
    std::string name;
    std::string value;
    std::string help;
};
const std::vector<CommandLineFlag>& commandLineFlags();

CommandLineResult parseCommandLine(const std::vector<std::string>& args);
CommandLineResult parseCommandLine(int argc, const char* const* argv);  // argv[0] is skipped
std::string commandLineUsage();

// The status a bad command line exits with.
inline constexpr int kUsageExitCode = 2;
// The status of a start refused because the game already runs on the data folder.
inline constexpr int kAlreadyRunningExitCode = 3;
// The status of a start refused because the saved progress was written by a newer game.
inline constexpr int kNewerStoreExitCode = 4;

}  // namespace runtime
