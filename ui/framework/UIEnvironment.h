#pragma once
// Where panels read the player's theme and the current language from. The settings and the
// language service install their readers at start-up; until then panels see the defaults.
#include <functional>
#include <string>

#include "ui/theme/ThemeId.h"

namespace sudoku {

struct UIEnvironment {
    static ThemeId CurrentTheme() { return themeReader ? themeReader() : fallbackTheme; }
    static std::string CurrentLanguage() { return languageReader ? languageReader() : std::string("en"); }
    // Stores the theme the player chose (the interface manager's theme switch).
    static void StoreTheme(ThemeId theme) {
        if (themeWriter) themeWriter(theme);
        else fallbackTheme = theme;
    }

    static inline ThemeId fallbackTheme = ThemeId::Day;
    static inline std::function<ThemeId()> themeReader;
    static inline std::function<void(ThemeId)> themeWriter;
    static inline std::function<std::string()> languageReader;

    static void Reset() {
        fallbackTheme = ThemeId::Day;
        themeReader = nullptr;
        themeWriter = nullptr;
        languageReader = nullptr;
    }
};

}  // namespace sudoku
