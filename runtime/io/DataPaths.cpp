#include "runtime/io/DataPaths.h"

#include <array>
#include <cstdlib>
#include <system_error>

namespace runtime {

DataPaths::DataPaths() : dataFolder_(defaultDataFolder()), persistentFolder_(defaultPersistentFolder()) {}

DataPaths::DataPaths(std::filesystem::path dataFolder, std::filesystem::path persistentFolder)
    : dataFolder_(std::move(dataFolder)), persistentFolder_(std::move(persistentFolder)) {}

std::filesystem::path DataPaths::resourceFolderFor(const std::filesystem::path& executable) {
    namespace fs = std::filesystem;
    const fs::path bin = executable.parent_path();
    // Next to the program (the build tree links one there), one folder up (test and bench
    // programs in the build tree), then the install prefix's share folder.
    const std::array<fs::path, 3> candidates{bin / "resources", bin.parent_path() / "resources",
                                             bin.parent_path() / "share" / "sudoku" / "resources"};
    for (const fs::path& c : candidates) {
        std::error_code ec;
        // Absolute, so file addresses made from it do not depend on the current folder.
        if (fs::is_directory(c / "Configs", ec)) return fs::absolute(c, ec).lexically_normal();
    }
    return {};
}

std::filesystem::path DataPaths::defaultDataFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        std::filesystem::path found = ec ? std::filesystem::path() : resourceFolderFor(exe);
        return found.empty() ? std::filesystem::path("resources") : found;
    }();
    return folder;
}

std::filesystem::path DataPaths::defaultPersistentFolder() {
    // XDG base-directory rules: a relative value is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "sudoku";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share" / "sudoku";
    std::error_code ec;
    return std::filesystem::absolute("sudoku-data", ec);
}

DataPaths& DataPaths::current() {
    static DataPaths paths;
    return paths;
}

}  // namespace runtime
