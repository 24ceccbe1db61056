#include "runtime/io/DataPaths.h"

#include <cstdlib>

#ifndef SUDOKU_RESOURCE_DIR
#define SUDOKU_RESOURCE_DIR "resources"
#endif

namespace runtime {

DataPaths::DataPaths() : dataFolder_(defaultDataFolder()), persistentFolder_(defaultPersistentFolder()) {}

DataPaths::DataPaths(std::filesystem::path dataFolder, std::filesystem::path persistentFolder)
    : dataFolder_(std::move(dataFolder)), persistentFolder_(std::move(persistentFolder)) {}

std::filesystem::path DataPaths::defaultDataFolder() { return SUDOKU_RESOURCE_DIR; }

std::filesystem::path DataPaths::defaultPersistentFolder() {
    // XDG base-directory rules: a relative value is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "sudoku";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share" / "sudoku";
    return std::filesystem::path("sudoku-data");
}

DataPaths& DataPaths::current() {
    static DataPaths paths;
    return paths;
}

}  // namespace runtime
