#pragma once
// Which plural form a count takes in a language (the CLDR cardinal rules, for whole numbers, of
// the languages the game speaks). A text table may give a key's forms as "key#one", "key#few"
// and so on; a key without them is used for every count.
#include <string>
#include <string_view>

namespace sudoku {

// "zero", "one", "two", "few", "many" or "other".
std::string_view PluralCategory(std::string_view languageCode, long long count);

}  // namespace sudoku
