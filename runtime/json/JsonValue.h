#pragma once
// The dynamic JSON value for request bodies and configuration: nlohmann's ordered_json (members
// keep their insertion order), with getters that never throw and a writer that never fails.
// Include this only where a value tree is needed; records need only Record.h.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/json/Record.h"

namespace runtime::json {

using JsonValue = nlohmann::ordered_json;

// Nothing, and an error line naming what (a file name, "remote configuration"), when the text
// is not JSON.
std::optional<JsonValue> parseValue(std::string_view text, std::string_view what = "JSON text");

// Compact (indent < 0) or indented text, ASCII only: non-ASCII as \uXXXX, invalid UTF-8 as U+FFFD.
std::string dumpValue(const JsonValue& value, int indent = -1);

// The member of an object, or nullptr when value is no object or has no such member.
const JsonValue* member(const JsonValue& value, std::string_view name);

// value as T (bool, an integer, float, double, std::string or a record), or fallback when it
// is of another kind or out of T's range. Integers accept whole fractional numbers.
template <typename T>
std::optional<T> as(const JsonValue& value) {
    const JsonNode node(value);
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double>) {
        T out{};
        if (!node.read(out)) return std::nullopt;
        return out;
    } else if constexpr (std::is_same_v<T, float>) {
        double d = 0;
        if (!node.read(d) || d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        std::int64_t n = 0;
        if (!node.read(n) || n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(n);
    } else if constexpr (std::is_integral_v<T>) {
        std::uint64_t n = 0;
        if (!node.read(n) || n > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(n);
    } else {
        return fromNode<T>(node);
    }
}

template <typename T>
T as(const JsonValue& value, T fallback) {
    auto v = as<T>(value);
    return v ? std::move(*v) : std::move(fallback);
}

// The member name of an object as T, or fallback when missing or of another kind.
template <typename T>
T get(const JsonValue& object, std::string_view name, T fallback) {
    const JsonValue* m = member(object, name);
    return m ? as<T>(*m, std::move(fallback)) : std::move(fallback);
}

// Overload so that get(config, "host", "") gives a std::string.
inline std::string get(const JsonValue& object, std::string_view name, const char* fallback) {
    return get<std::string>(object, name, std::string(fallback));
}

// A record as a value tree (to add members to a request body) and back.
template <typename T>
JsonValue toValue(const T& record) {
    return JsonValue::parse(toText(record));
}

template <typename T>
std::optional<T> fromValue(const JsonValue& value) {
    return fromNode<T>(JsonNode(value));
}

}  // namespace runtime::json
