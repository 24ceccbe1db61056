#pragma once
// File services for the activities' downloaded pictures under the data folder. Full paths;
// nothing throws: failures are logged and reported.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sudoku {

class FileStore {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Makes the file's folder, then replaces the file. False (logged) when it cannot be written.
    static bool WriteBytes(const std::string& path, const Bytes& data);
    static bool WriteText(const std::string& path, const std::string& text);
    static bool CreateFolder(const std::string& folder);
    static bool Exists(const std::string& path);
    static std::optional<Bytes> ReadBytes(const std::string& path);
    // "no exist" followed by the path when there is no file.
    static std::string ReadText(const std::string& path);
};

}  // namespace sudoku
