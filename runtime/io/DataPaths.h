#pragma once
// The two folders the game reads and writes: the read-only data folder shipped with the build
// (resources/) and the persistent folder for everything the player's device keeps.
#include <filesystem>
#include <string>

namespace runtime {

class DataPaths {
public:
    // Data folder from the build; persistent folder from the environment (see defaultPersistentFolder).
    DataPaths();
    DataPaths(std::filesystem::path dataFolder, std::filesystem::path persistentFolder);

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const std::filesystem::path& persistentFolder() const { return persistentFolder_; }
    void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    void setPersistentFolder(std::filesystem::path folder) { persistentFolder_ = std::move(folder); }

    // $XDG_DATA_HOME/sudoku when XDG_DATA_HOME is an absolute path, else ~/.local/share/sudoku,
    // else (no usable HOME) ./sudoku-data.
    static std::filesystem::path defaultPersistentFolder();
    // The shipped data folder found from the running program: see resourceFolderFor; else
    // "resources" in the working folder.
    static std::filesystem::path defaultDataFolder();
    // The shipped data folder for a program at `executable`: "resources" beside it, one folder
    // up, or "share/sudoku/resources" under its install prefix; empty when none holds data.
    static std::filesystem::path resourceFolderFor(const std::filesystem::path& executable);

    // The process-wide folders the host sets up at start (command line, tests).
    static DataPaths& current();

private:
    std::filesystem::path dataFolder_;
    std::filesystem::path persistentFolder_;
};

}  // namespace runtime
