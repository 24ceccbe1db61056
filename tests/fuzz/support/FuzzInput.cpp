/*
 * Cuts inputs into parts and gives the fuzz programs one headless host, built on first use over a
 * scratch folder of the process. HeadlessHost() asks for ScratchFolder() while it builds the host,
 * so the folder is complete first; as statics are destroyed in reverse order, it is removed only
 * after the host is gone.
 */
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "runtime/app/CommandLine.h"
#include "runtime/app/Host.h"
#include "runtime/app/Settings.h"
#include "runtime/log/Log.h"
#include <memory>

namespace fuzz {

std::vector<std::string_view> SplitParts(std::string_view text, std::size_t maxParts) {
    std::vector<std::string_view> parts;
    constexpr std::string_view cut = "\n--\n";
    // Stops one part short of maxParts, so the last part keeps the remaining text with its
    // separators: three pieces with maxParts 2 give the first piece and the other two uncut.
    while (parts.size() + 1 < maxParts) {
        const std::size_t at = text.find(cut);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + cut.size());
    }
    // Always adds a part, even an empty one, so callers may use parts[0] unchecked. The views
    // point into the caller's text and must not outlive it.
    parts.push_back(text);
    return parts;
}

void QuietLog() { runtime::log::setQuiet(true); }

namespace {
struct Scratch {
    std::string path;
    Scratch() {
        std::error_code ec;
        auto base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        // The process id keeps programs that run side by side out of each other's folders.
        path = (base / ("sudoku-fuzz-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(path, ec);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
}  // namespace

const std::string& ScratchFolder() {
    static Scratch scratch;
    return scratch.path;
}

runtime::Host& HeadlessHost() {
    static std::unique_ptr<runtime::Host> host = [] {
        runtime::CommandLine cl;
        cl.headless = true;
        cl.fixedStep = 1.0 / 60.0;
        cl.dataDir = ScratchFolder() + "/data";
        return std::make_unique<runtime::Host>(cl, runtime::Settings());
    }();
    return *host;
}

}  // namespace fuzz
