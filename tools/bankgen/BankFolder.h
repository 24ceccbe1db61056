#pragma once
// Where a bank lives under a configuration folder: puzzle files in Game/, tables in Local/.
#include <filesystem>
#include <string>

namespace sudoku::bankgen {

inline std::filesystem::path GameFolder(const std::filesystem::path& configs) { return configs / "Game"; }
inline std::filesystem::path PrefixTablePath(const std::filesystem::path& configs) {
    return configs / "Local" / "prefixTable.json";
}
inline std::filesystem::path IdTablePath(const std::filesystem::path& configs) { return configs / "Local" / "idTable.json"; }
inline std::filesystem::path PuzzlePath(const std::filesystem::path& configs, int index) {
    return GameFolder(configs) / (std::to_string(index) + ".json");
}

}  // namespace sudoku::bankgen
