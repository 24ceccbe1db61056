/*
 * Scrambles and restores text by XOR over 16-bit units, with the key carried at the end of the
 * text. Both directions decode UTF-8 to units, run the same XorWithKey, since XOR undoes itself,
 * and encode the units again. On bad input they log an error and return the input unchanged, so
 * the result alone does not tell a caller that anything failed.
 */
#include "engine/puzzle/TextScrambler.h"

#include <optional>

#include "runtime/log/Log.h"

namespace sudoku {

namespace {

// UTF-8 to 16-bit units. Lone surrogates written by EncodeUnits come back as themselves, so
// any unit sequence survives the round trip. None on bytes that are not UTF-8.
std::optional<std::u16string> DecodeUnits(std::string_view text) {
    std::u16string out;
    // Enough room for any input: sequences of one to three bytes give one unit and four bytes give
    // two.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = 0;
        std::size_t len = 0;
        if (b0 < 0x80) {
            cp = b0;
            len = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            len = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            len = 3;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07;
            len = 4;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + len > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Code points above 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which
        // gives 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

std::string EncodeUnits(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t cp = units[i];
        // Only a high surrogate directly followed by a low one is joined. XOR can produce a lone
        // surrogate, which falls through to the three-byte form: 0xD800 becomes ED A0 80, and
        // DecodeUnits turns that back into 0xD800.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// The key must not be empty, because its size is the divisor; both callers check this first. With
// key "ab", body "12" pairs '1' with 'b' and '2' with 'a', giving "SS".
std::u16string XorWithKey(std::u16string_view body, std::u16string_view key) {
    std::u16string out(body);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char16_t>(out[i] ^ key[(i + 1) % key.size()]);
    }
    return out;
}

}  // namespace

std::string TextScrambler::Unscramble(std::string_view text) {
    if (text.empty() || text.find('_') == std::string_view::npos) return std::string(text);
    auto units = DecodeUnits(text);
    if (!units) {
        runtime::logError("scrambled text is not UTF-8; left as it is");
        return std::string(text);
    }
    // The last "_" is the right one because XOR may also produce "_" inside the body, while
    // Scramble refuses keys that hold it. The search cannot fail here: an ASCII byte in text that
    // decoded is a unit of its own.
    const std::size_t split = units->rfind(u'_');
    std::u16string_view all(*units);
    const auto key = all.substr(split + 1);
    if (key.empty()) {
        // No key to XOR with: a broken file, not a reason to divide by zero.
        runtime::logError("scrambled text ends without a key; left as it is");
        return std::string(text);
    }
    return EncodeUnits(XorWithKey(all.substr(0, split), key));
}

std::string TextScrambler::Scramble(std::string_view plain, std::u16string_view key) {
    // A "_" in the key would move the split point: with key "a_b", Unscramble would take only "b"
    // as the key.
    if (key.empty() || key.find(u'_') != std::u16string_view::npos) {
        runtime::logError("scramble key must be non-empty and hold no '_'");
        return std::string(plain);
    }
    auto units = DecodeUnits(plain);
    if (!units) {
        runtime::logError("text to scramble is not UTF-8");
        return std::string(plain);
    }
    // Empty plain text is accepted and gives just "_" and the key, which unscrambles to empty
    // text.
    std::u16string out = XorWithKey(*units, key);
    out.push_back(u'_');
    out.append(key);
    return EncodeUnits(out);
}

}  // namespace sudoku
