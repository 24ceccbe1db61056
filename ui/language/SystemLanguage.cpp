/*
 * Turns a locale string into a SystemLanguage number, and such a number into an English name.
 * LocaleOfEnvironment hands over the first variable that is set and not empty. FromLocale cuts
 * that string into language and region, settles Chinese by region and looks up other codes in a
 * table. Text that matches nothing ends as Unknown rather than as an error.
 */
#include "ui/language/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace sudoku {
namespace {

// Indexed by the SystemLanguage value, so the order here must match the enum: entry 10 is English.
// A language added to one must go into the same place in the other.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",  "Arabic",    "Basque",    "Belarusian", "Bulgarian",     "Catalan",   "Chinese",
    "Czech",      "Danish",    "Dutch",     "English",    "Estonian",      "Faroese",   "Finnish",
    "French",     "German",    "Greek",     "Hebrew",     "Hungarian",     "Icelandic", "Indonesian",
    "Italian",    "Japanese",  "Korean",    "Latvian",    "Lithuanian",    "Norwegian", "Polish",
    "Portuguese", "Romanian",  "Russian",   "SerboCroatian", "Slovak",     "Slovenian", "Spanish",
    "Swedish",    "Thai",      "Turkish",   "Ukrainian",  "Vietnamese",    "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

struct Iso {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes of the locale names; "in" and "iw" are the old names some systems still use.
constexpr Iso kIso[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},     {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},   {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},   {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},     {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},   {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},    {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian}, {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},   {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},   {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},   {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    {"zh", SystemLanguage::ChineseSimplified},
};

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Numbers from outside may be out of range, so the check comes before the cast: -1 and 43 both
// give "Unknown".
std::string_view SystemLanguageName(int number) {
    if (number < 0 || number >= static_cast<int>(kNames.size())) return "Unknown";
    return kNames[static_cast<std::size_t>(number)];
}

SystemLanguage DeviceLanguage::FromLocale(std::string_view locale) {
    // Drop the encoding and modifier: "sr_RS.UTF-8@latin" -> "sr_RS".
    const std::size_t cut = locale.find_first_of(".@");
    // Without "." or "@", cut is npos and substr keeps the whole string. Lowering here lets
    // "pt-BR" and "PT_br" match the lower-case table.
    const std::string name = Lower(locale.substr(0, cut));
    const std::size_t sep = name.find_first_of("_-");
    const std::string language = name.substr(0, sep);
    // "zh_TW" gives language "zh" and region "tw"; a bare "fr" has no separator and gets an empty
    // region.
    const std::string region = sep == std::string::npos ? std::string() : name.substr(sep + 1);
    if (language == "zh") {
        // Traditional characters: Taiwan, Hong Kong, Macao, or the script named outright.
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    // "C" becomes "c", which has no row, so it ends as Unknown, as does an empty locale.
    for (const Iso& iso : kIso)
        if (iso.code == language) return iso.language;
    return SystemLanguage::Unknown;
}

std::string_view DeviceLanguage::LocaleOfEnvironment() {
    // The order is the precedence. The view returned points into the environment's own string, so
    // use it before the environment changes.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace sudoku
