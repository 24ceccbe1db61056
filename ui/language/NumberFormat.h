#pragma once
// Numbers written as the interface's language writes them: its decimal mark ("0,50" in
// German, Portuguese, Russian...; "0.50" in English, Japanese, Thai...), in Latin digits, which
// every language of the game reads on its boards and clocks.
#include <string>
#include <string_view>

namespace sudoku {

// The decimal mark of a language code ("pt", "zh-CN"); "." for codes no locale knows.
std::string DecimalMark(std::string_view languageCode);
// value with exactly decimals digits after the language's decimal mark (as "F2" writes).
std::string FormatFixed(double value, int decimals, std::string_view languageCode);

}  // namespace sudoku
