#pragma once
// A compact JSON text writer. Strings come out as pure ASCII: every character beyond ASCII is
// written as \uXXXX (a surrogate pair beyond U+FFFF), so the text survives any 7-bit channel.
#include <cstdint>
#include <string>
#include <string_view>

namespace runtime::json {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Inside an object, before each member's value.
    void key(std::string_view name);

    void nullValue();
    void value(bool v);
    void value(std::int64_t v);
    void value(std::uint64_t v);
    // Shortest text that reads back to the same number; whole numbers keep a ".0" so that they
    // stay recognisable as fractional fields. Not-a-number and infinities have no JSON form: null.
    void value(float v);
    void value(double v);
    void value(std::string_view v);

    const std::string& text() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void separate();

    std::string out_;
    bool needComma_ = false;
};

// Appends text as a quoted JSON string, escaped as above. Invalid UTF-8 becomes U+FFFD.
void appendQuoted(std::string& out, std::string_view text);

}  // namespace runtime::json
