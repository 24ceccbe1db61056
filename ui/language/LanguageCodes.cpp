/*
 * Turns the JSON language list into two lookups, number to code and code to number, plus the
 * ordered rows of the language page. All of it is static state that a load replaces as a whole, so
 * lookups made before a successful load find nothing and take their fallbacks: English for a
 * number, the device language for a code.
 */
#include "ui/language/LanguageCodes.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "runtime/log/Log.h"
#include "ui/language/LanguageConstants.h"
#include "ui/language/SystemLanguage.h"

namespace sudoku {

void LanguageCodes::Clear() {
    _InitConf.reset();
    systemLanguageList.clear();
    dicLan_init.clear();
    dicLanID_init.clear();
}

bool LanguageCodes::LoadLanguageList(std::string_view json) {
    Clear();
    if (json.empty()) return false;
    // With exceptions turned off, bad JSON comes back as a discarded value. The contains test must
    // precede doc["lan_init"], because reading a missing key of a const object is undefined.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("lan_init") || !doc["lan_init"].is_array()) {
        runtime::logError("language list is not an object with a \"lan_init\" array");
        return false;
    }
    LanguageInitConf conf;
    for (const auto& line : doc["lan_init"]) {
        if (!line.is_string()) {
            runtime::logError("language list line {} is not a text; skipped", line.dump());
            continue;
        }
        const std::string text = line.get<std::string>();
        conf.lan_init.push_back(text);
        const std::size_t bar = text.find('|');
        int number = 0;
        const char* first = text.data();
        const char* last = first + (bar == std::string::npos ? 0 : bar);
        const auto parsed = std::from_chars(first, last, number);
        // For "22|ja" the bar is at 2, so the number is 22 and the code "ja"; "22|ja|x" gives the
        // same, as the code ends at a second bar. Without one, the huge count is cut off at the
        // end of the string.
        const std::string code = bar == std::string::npos ? std::string() : text.substr(bar + 1, text.find('|', bar + 1) - bar - 1);
        // The ptr test makes the number fill everything before the bar, so "2a|ja" is skipped.
        if (bar == std::string::npos || bar == 0 || parsed.ec != std::errc() || parsed.ptr != last || code.empty()) {
            runtime::logError("language list line \"{}\" is not a number, \"|\" and a code; skipped", text);
            continue;
        }
        // The first line wins in both maps. After "40|zh-CN" and "41|zh-CN", both numbers give
        // zh-CN, but the code gives 40.
        dicLan_init.try_emplace(number, code);
        dicLanID_init.try_emplace(code, number);
        // Every line is a row of the language page, a repeated number too.
        systemLanguageList.push_back(number);
    }
    _InitConf = std::move(conf);
    return true;
}

std::string LanguageCodes::CodeOf(int number) {
    if (auto it = dicLan_init.find(number); it != dicLan_init.end()) return it->second;
    // Reported to the diagnostic log only, which discards it: an unlisted language is normal.
    return LanguageConstants::DEFAULT_LANGUAGE;
}

std::string LanguageCodes::DeviceCode() { return CodeOf(static_cast<int>(DeviceLanguage::Current())); }

bool LanguageCodes::IsSupported(std::string_view code) { return dicLanID_init.find(code) != dicLanID_init.end(); }

int LanguageCodes::LanguageOf(std::string_view code) {
    if (auto it = dicLanID_init.find(code); it != dicLanID_init.end()) return it->second;
    // This number may itself be unlisted, in which case CodeOf turns it into English.
    return static_cast<int>(DeviceLanguage::Current());
}

}  // namespace sudoku
