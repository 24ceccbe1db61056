#pragma once
// Where a line of text may end, by the Unicode line breaking rules (UAX #14) as ICU's break
// iterator applies them: between words at spaces and after hyphens, between any two Chinese or
// Japanese characters but never before closing punctuation or small kana nor after opening
// punctuation, between the words of Thai, Lao, Khmer and Burmese found in ICU's dictionaries,
// never inside a word that a script writes joined. Japanese lines fill to the width like
// Chinese ones; its phrases (a word and its particles) are marked as well, so that a text fitted
// to its box can avoid leaving the tail of a phrase alone on its last line.
#include <cstdint>
#include <string_view>
#include <vector>

namespace runtime {

enum class LineBreak : std::uint8_t {
    None,          // the next character must stay on this line
    InsidePhrase,  // allowed, inside a Japanese phrase
    Allowed,
};

// One entry per character of text: may a line end after it? Line feeds are hard breaks and
// report Allowed. The language code ("ja", "th", "zh-CN", ...) picks the locale's rules.
std::vector<LineBreak> lineBreaks(std::u32string_view text, std::string_view language);

}  // namespace runtime
