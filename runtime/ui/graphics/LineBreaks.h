#pragma once
// Where a line of text may end, by the Unicode line breaking rules (UAX #14) as ICU's break
// iterator applies them: between words at spaces and after hyphens, between Chinese and
// Japanese characters but never before closing punctuation or small kana, between the words
// of Thai, Lao, Khmer and Burmese found in ICU's dictionaries, never inside a word that a
// script writes joined. Japanese is broken by phrases first, so a word of katakana or a word
// and its particle stay together when the line has room for them.
#include <cstdint>
#include <string_view>
#include <vector>

namespace runtime {

enum class LineBreak : std::uint8_t {
    None,      // the next character must stay on this line
    Fallback,  // allowed, for a line that has no better place (inside a Japanese phrase)
    Allowed,
};

// One entry per character of text: may a line end after it? Line feeds are hard breaks and
// report Allowed. The language code ("ja", "th", "zh-CN", ...) picks the locale's rules.
std::vector<LineBreak> lineBreaks(std::u32string_view text, std::string_view language);

}  // namespace runtime
