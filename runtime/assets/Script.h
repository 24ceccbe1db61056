#pragma once
// Writing systems of the languages the game ships, as far as drawing text cares: which font
// covers them, whether they run right to left and whether glyphs must be shaped as a whole
// run (joined letters, stacked marks) instead of placed one by one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

enum class Script { Common, Latin, Greek, Cyrillic, Arabic, Hebrew, Thai, Devanagari, Cjk };

Script scriptOf(char32_t ch);
bool isRightToLeft(Script script);
// Scripts drawn through the shaper as whole runs.
bool needsShaping(Script script);
// The four-letter script tag the shaper takes ("Arab", "Thai", ...); "Zyyy" for Common.
const char* scriptTag(Script script);
// Characters that may be followed by a line break inside a word (ideographs, kana).
bool breaksAnywhere(char32_t ch);

// UTF-8 to code points; malformed bytes become U+FFFD so broken text still shows.
std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t ch);
std::string encodeUtf8(std::u32string_view text);

}  // namespace runtime
