#pragma once
// Records to JSON text and back, with nothing for nothing: an absent record writes no text and
// an empty text reads as no record without touching the reader.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/json/Record.h"

namespace sudoku::JsonText {

template <typename T>
std::optional<std::string> ToJsonOrNull(const T* record) {
    if (!record) return std::nullopt;
    return runtime::json::toText(*record);
}

template <typename T>
std::optional<std::string> ToJsonOrNull(const std::optional<T>& record) {
    return record ? ToJsonOrNull(&*record) : std::nullopt;
}

template <typename T>
std::optional<T> FromJsonOrDefault(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return runtime::json::fromText<T>(text);
}

}  // namespace sudoku::JsonText

namespace sudoku::JsonMapText {

using JsonText::FromJsonOrDefault;
using JsonText::ToJsonOrNull;

// Maps and lists read through the same reader; nothing for an empty text.
template <typename T>
std::optional<T> FromMappedJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return runtime::json::fromText<T>(text);
}

}  // namespace sudoku::JsonMapText
