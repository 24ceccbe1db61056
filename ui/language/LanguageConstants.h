#pragma once
// Where the language files are, what the store calls the chosen language, and the sizes best
// fit may shrink texts to.
#include <array>
#include <string_view>

namespace sudoku {

struct LanguageConstants {
    static constexpr const char* DEFAULT_LANGUAGE = "en";
    static constexpr const char* LANGUAGE_KEY = "LANGUAGE_KEY";
    // Both are appended to the read-only data folder.
    static constexpr const char* LANGUAGE_CONFIG_ROOT_PATH = "/Configs/Local/Languages/";
    static constexpr const char* LANGUAGE_ROOT_CONFIG_PATH = "/Configs/Local/Languages/lan_init.json";
    static constexpr const char* DEFAULT_FONT_NAME = "Arial";
    static constexpr int TEXT_BEST_FIT_MIN_SIZE = 14;
    // The fonts whose texts the appliers translate. The engine's ordinary sans-serif (no font
    // named, or the default name) is translated as well: templates name it that way.
    static constexpr std::array<std::string_view, 2> USING_FONTS_NAME_ARRAY = {"ROBOTO-REGULAR", "ROBOTO-MEDIUM"};
};

}  // namespace sudoku
