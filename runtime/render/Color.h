#pragma once
// RGBA colour with float channels in 0..1, as graphics, tweens and themes use it, and the
// parser for HTML colour texts ("#rgb", "#rrggbb", "#rrggbbaa" or a colour name).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static Color fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel-wise product: how a vertex colour tints a texture and how a markup colour
    // combines with the text's own colour.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color& o) const = default;

    // 0..255 per channel, rounded and clamped.
    std::uint8_t r8() const;
    std::uint8_t g8() const;
    std::uint8_t b8() const;
    std::uint8_t a8() const;
    // "#RRGGBBAA" (upper case), the form the markup and the logs use.
    std::string toHtml() const;
};

// Parses "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" (either case) or one of the usual colour
// names (red, white, grey, ...). Returns nothing for anything else.
std::optional<Color> parseHtmlColor(std::string_view text);

// Linear blend; t is not clamped so that overshooting easings can pass through.
Color lerp(const Color& a, const Color& b, float t);

}  // namespace runtime
