/*
 * Writes numbers with a fixed count of decimals and the decimal mark of a language. FormatFixed
 * formats with a point and swaps it for the mark that DecimalMark gets from ICU and caches per
 * code.
 */
#include "ui/language/NumberFormat.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace sudoku {

std::string DecimalMark(std::string_view languageCode) {
    static std::map<std::string, std::string, std::less<>> known;
    if (auto it = known.find(languageCode); it != known.end()) return it->second;
    std::string id(languageCode.empty() ? "en" : languageCode);
    std::replace(id.begin(), id.end(), '-', '_');
    // Asks for the symbols used with Latin digits, since fmt writes those digits whatever the
    // language.
    id += "@numbers=latn";
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu::Locale(id.c_str()), status);
    std::string mark = ".";
    if (U_SUCCESS(status)) {
        std::string s;
        symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(s);
        if (!s.empty()) mark = s;
    }
    // The "." fallback is cached as well, so a failed lookup is not repeated.
    return known.emplace(std::string(languageCode), mark).first->second;
}

std::string FormatFixed(double value, int decimals, std::string_view languageCode) {
    decimals = std::clamp(decimals, 0, 12);
    // NaN and infinities print as zero, "0.00" with two decimals.
    if (!std::isfinite(value)) value = 0;
    std::string text = fmt::format("{:.{}f}", value, decimals);
    if (decimals > 0) {
        const std::size_t dot = text.rfind('.');
        // For German, 3.14159 with two decimals goes from "3.14" to "3,14". The mark may be longer
        // than one byte.
        if (dot != std::string::npos) text.replace(dot, 1, DecimalMark(languageCode));
    }
    return text;
}

}  // namespace sudoku
