#pragma once
// The device-language numbers the language list file uses, and where the device's own
// language comes from. On the desktop that is the locale of the environment (LC_ALL, then
// LC_MESSAGES, then LANG: "fr_FR.UTF-8" is French); the platform bridge of a phone installs
// its own reader.
#include <functional>
#include <string_view>

namespace sudoku {

enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
    Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
    Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
    Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
    Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
    Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

// English name of a language number, for log lines ("Unknown" outside the table).
std::string_view SystemLanguageName(int number);

struct DeviceLanguage {
    // The device's language; the desktop locale unless a reader is installed.
    static SystemLanguage Current() { return reader ? reader() : FromLocale(LocaleOfEnvironment()); }
    // "de_DE.UTF-8", "pt-BR", "zh_TW", "C": the language the locale names (Unknown for none).
    static SystemLanguage FromLocale(std::string_view locale);
    static std::string_view LocaleOfEnvironment();

    static inline std::function<SystemLanguage()> reader;
};

}  // namespace sudoku
