/*
 * Parses, writes and searches whole JSON value trees, turning the library's parse exceptions into
 * a logged error and an empty result.
 */
#include "runtime/json/JsonValue.h"

#include "runtime/log/Log.h"

namespace runtime::json {

std::optional<JsonValue> parseValue(std::string_view text, std::string_view what) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const JsonValue::exception& e) {
        logError("JSON: cannot read {}: {}", what, e.what());
        return std::nullopt;
    }
}

std::string dumpValue(const JsonValue& value, int indent) {
    // With the library's default handler, dump would throw on invalid UTF-8.
    return value.dump(indent, ' ', true, JsonValue::error_handler_t::replace);
}

const JsonValue* member(const JsonValue& value, std::string_view name) {
    if (!value.is_object()) return nullptr;
    for (const auto& [key, item] : value.get_ref<const JsonValue::object_t&>()) {
        if (key == name) return &item;
    }
    return nullptr;
}

}  // namespace runtime::json
