/*
 * Builds JSON text by appending to one string, with a single flag deciding where commas go. Each
 * value, key and opening bracket first calls separate(), which writes a comma if something
 * precedes it in the same container. The writer does not check nesting: the caller must pair begin
 * and end calls and put key() before each member's value. Strings pass through appendQuoted, which
 * decodes UTF-8 and escapes what is not plain ASCII.
 */
#include "runtime/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace runtime::json {
namespace {

void appendUnit(std::string& out, std::uint32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    out += kHex[(unit >> 12) & 15];
    out += kHex[(unit >> 8) & 15];
    out += kHex[(unit >> 4) & 15];
    out += kHex[unit & 15];
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is not valid UTF-8
// (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t decodeUtf8(std::string_view text, std::size_t i, std::uint32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    std::uint32_t minimum;
    // 0x80 to 0xbf are continuation bytes, 0xc0 and 0xc1 could only start overlong forms, and
    // leads above 0xf4 would pass U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, code = lead & 0x1f, minimum = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, code = lead & 0x0f, minimum = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: for c3 a9, 3 << 6 | 0x29 = 0xe9.
        code = (code << 6) | (byte(i + k) & 0x3f);
    }
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

template <typename Float>
void appendFloat(std::string& out, Float v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    out += digits;
    // 2 comes out of to_chars as "2" and becomes "2.0"; "1e+20" already shows that it is
    // fractional.
    if (digits.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

}  // namespace

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 0x20 || c == 0x7f) appendUnit(out, c);
                    else out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        std::uint32_t code = 0;
        const std::size_t length = decodeUtf8(text, i, code);
        if (length == 0) {
            // Only one byte is skipped, so that valid text right after a broken sequence is not
            // lost.
            appendUnit(out, 0xfffd);
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xf600; its upper ten bits give d83d and its lower ten de00.
            code -= 0x10000;
            appendUnit(out, 0xd800 + (code >> 10));
            appendUnit(out, 0xdc00 + (code & 0x3ff));
        } else {
            appendUnit(out, code);
        }
        i += length;
    }
    out += '"';
}

void JsonWriter::separate() {
    if (needComma_) out_ += ',';
    needComma_ = true;
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
    needComma_ = false;
}

void JsonWriter::endObject() {
    out_ += '}';
    // The closed container is itself an item of its parent, so whatever follows needs a comma.
    // This is why one flag does without a stack.
    needComma_ = true;
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
    needComma_ = false;
}

void JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
}

void JsonWriter::key(std::string_view name) {
    separate();
    appendQuoted(out_, name);
    out_ += ':';
    // The value after the colon must not get a comma; its own separate() sets the flag again for
    // the next member.
    needComma_ = false;
}

void JsonWriter::nullValue() {
    separate();
    out_ += "null";
}

void JsonWriter::value(bool v) {
    separate();
    out_ += v ? "true" : "false";
}

void JsonWriter::value(std::int64_t v) {
    separate();
    // Room enough for the longest value, a sign and 19 digits.
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.append(buffer, end);
}

void JsonWriter::value(std::uint64_t v) {
    separate();
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.append(buffer, end);
}

void JsonWriter::value(float v) {
    separate();
    appendFloat(out_, v);
}

void JsonWriter::value(double v) {
    separate();
    appendFloat(out_, v);
}

void JsonWriter::value(std::string_view v) {
    separate();
    appendQuoted(out_, v);
}

}  // namespace runtime::json
