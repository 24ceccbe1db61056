#pragma once
#include <string>

namespace sudoku {

struct AppBuildInfo {
    static constexpr int Number = 36;     // version code
    static constexpr int svn = 59372;     // build number
    static inline std::string ApplicationVersion = "1.0.36";

    // The version text followed by the build number in lower-case hexadecimal: "1.0.36(e7ec)".
    static std::string VersionText();
};

}  // namespace sudoku
