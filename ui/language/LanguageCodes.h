#pragma once
// The languages the game offers, from "lan_init.json": {"lan_init": ["10|en", "22|ja", ...]},
// each line a device-language number, "|" and the language's code, in the order of the
// language page.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

struct LanguageInitConf {
    std::vector<std::string> lan_init;
};

class LanguageCodes {
public:
    // Replaces what was loaded before. Lines that are not a number, "|" and a code are skipped
    // with a logged error; false when the text is not a list file at all (nothing is offered).
    static bool LoadLanguageList(std::string_view json);
    // The code of a listed number; "en" (logged) for any other.
    static std::string CodeOf(int number);
    static std::string DeviceCode();
    static bool IsSupported(std::string_view code);
    // The listed number of a code, or the device's language when the code is not listed.
    static int LanguageOf(std::string_view code);
    static void Clear();

    static inline std::optional<LanguageInitConf> _InitConf;
    static inline std::vector<int> systemLanguageList;
    static inline std::map<int, std::string> dicLan_init;
    static inline std::map<std::string, int, std::less<>> dicLanID_init;
};

}  // namespace sudoku
