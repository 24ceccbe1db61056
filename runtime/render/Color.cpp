/*
 * Converts colours between float channels, bytes and HTML text. Text input ends in fromBytes
 * whether it was a name or hex digits, and output as bytes or text goes through toByte, which does
 * the clamping and rounding. Nothing here keeps state between calls.
 */
#include "runtime/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace runtime {

namespace {

std::uint8_t toByte(float v) {
    if (!(v > 0.0f)) return 0;  // also catches NaN
    if (v >= 1.0f) return 255;
    // Rounding rather than truncating lets each byte survive the trip through fromBytes and back;
    // 0.5 gives 127.5 and so 128.
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Packed as 0xRRGGBBAA. Names must be lower case, because the lookup lowers only the text it is
// given.
constexpr std::array<NamedColor, 22> kNamed = {{
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},    {"blue", 0x0000ffff},
    {"darkblue", 0x0000a0ff},  {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},
    {"yellow", 0xffff00ff},    {"lime", 0x00ff00ff},    {"fuchsia", 0xff00ffff},
    {"white", 0xffffffff},     {"silver", 0xc0c0c0ff},  {"grey", 0x808080ff},
    {"black", 0x000000ff},     {"orange", 0xffa500ff},  {"brown", 0xa52a2aff},
    {"maroon", 0x800000ff},    {"green", 0x008000ff},   {"olive", 0x808000ff},
    {"navy", 0x000080ff},      {"teal", 0x008080ff},    {"aqua", 0x00ffffff},
    {"magenta", 0xff00ffff},
}};

}  // namespace

Color Color::fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::uint8_t Color::r8() const { return toByte(r); }
std::uint8_t Color::g8() const { return toByte(g); }
std::uint8_t Color::b8() const { return toByte(b); }
std::uint8_t Color::a8() const { return toByte(a); }

std::string Color::toHtml() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", r8(), g8(), b8(), a8());
}

std::optional<Color> parseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        std::string lower(text);
        // The lambda takes unsigned char because std::tolower is undefined for negative values
        // other than EOF.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const auto& named : kNamed) {
            if (named.name == lower) {
                // Orange, 0xffa500ff, splits into ff, a5, 00 and ff.
                return Color::fromBytes(named.rgba >> 24, (named.rgba >> 16) & 0xff,
                                        (named.rgba >> 8) & 0xff, named.rgba & 0xff);
            }
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    int digits[8];
    // Checked before the loop, which keeps the writes within the eight digits.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        digits[i] = hexValue(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Alpha starts opaque and stays so for the three- and six-digit forms.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    if (hex.size() <= 4) {
        // Times 17 repeats the digit, as the short form means: 8 becomes 136, which is 0x88, and f
        // becomes 255.
        for (std::size_t i = 0; i < hex.size(); ++i) channels[i] = static_cast<std::uint8_t>(digits[i] * 17);
    } else {
        // Two digits make one channel: a5 is 10 * 16 + 5 = 165.
        for (std::size_t i = 0; i < hex.size() / 2; ++i)
            channels[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    }
    return Color::fromBytes(channels[0], channels[1], channels[2], channels[3]);
}

Color lerp(const Color& a, const Color& b, float t) {
    // Channels may leave 0..1: from 0 to 1 at t = 1.2 gives 1.2, which is clamped only on
    // conversion to bytes.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace runtime
