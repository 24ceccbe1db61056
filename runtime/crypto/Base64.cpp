/*
 * Encoding turns each three bytes into four characters. Decoding runs in two passes: the first
 * drops whitespace and refuses foreign characters, the second shifts six bits per character into
 * an accumulator and takes bytes off its top. The decode table is built from the encoding alphabet
 * at compile time, so the two directions cannot drift apart.
 */
#include "runtime/crypto/Base64.h"

#include <array>

#include <fmt/format.h>

namespace runtime::crypto {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> decodeTable() {
    std::array<std::int8_t, 256> table{};
    // -1 marks characters outside the alphabet; '=' is one of them, so the decoder has to let it
    // through separately.
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto kDecode = decodeTable();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string base64Encode(std::string_view text) {
    return base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string base64Encode(std::span<const std::uint8_t> data) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = data.size() - i;
    if (rest > 0) {
        // One or two bytes remain, with the missing ones taken as zero: "M" (0x4D) becomes "TQ=="
        // and "Ma" becomes "TWE=".
        std::uint32_t v = data[i] << 16;
        if (rest == 2) v |= data[i + 1] << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Result<Bytes> base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isSpace(c)) continue;
        if (c != '=' && kDecode[static_cast<unsigned char>(c)] < 0)
            return Error{fmt::format("base64: bad character at offset {}", i)};
        clean += c;
    }
    // Checked after whitespace is gone, so wrapped lines do not affect the count.
    if (clean.size() % 4 != 0) return Error{fmt::format("base64: length {} is not a multiple of 4", clean.size())};
    std::size_t padding = 0;
    while (padding < clean.size() && padding < 3 && clean[clean.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) return Error{"base64: too much padding"};
    const std::size_t body = clean.size() - padding;
    // Without any '=' find() returns npos, which is never below body, so unpadded text passes.
    if (clean.find('=') < body) return Error{"base64: padding inside the text"};
    Bytes out;
    out.reserve(clean.size() / 4 * 3);
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < body; ++i) {
        acc = (acc << 6) | static_cast<std::uint32_t>(kDecode[static_cast<unsigned char>(clean[i])]);
        bits += 6;
        // For "TQ==" the values 19 and 16 make 12 bits, 1232; shifting right by 4 yields 77, "M",
        // and the 4 spare bits are dropped. Older bits overflowing out of acc do no harm, because
        // only the low ones are still needed.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xff));
        }
    }
    return out;
}

}  // namespace runtime::crypto
