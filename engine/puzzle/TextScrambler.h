#pragma once
// Packaged puzzle files are lightly scrambled so they are not readable at a glance: the body is
// XORed unit by unit with a key, and the key follows the body after a "_". Units are 16-bit
// text units; files are UTF-8 on disk.
#include <string>
#include <string_view>

namespace sudoku {

class TextScrambler {
public:
    // Empty text and text without "_" come back unchanged. Otherwise the key is what follows
    // the last "_" and body unit i is XORed with key unit (i + 1) mod key length.
    static std::string Unscramble(std::string_view text);
    // The inverse, for the bank builder: body + "_" + key. The key must be non-empty and
    // hold no "_"; otherwise the plain text is returned (and the fault logged).
    static std::string Scramble(std::string_view plain, std::u16string_view key);
};

}  // namespace sudoku
