/*
 * Parses the "key|text" lines of a JSON table into a static map, with the keys also kept in file
 * order. Loading clears the old table first, so a failed load leaves it empty.
 */
#include "ui/language/TextTable.h"

#include <nlohmann/json.hpp>

#include "runtime/log/Log.h"

namespace sudoku {

void TextTable::Clear() {
    _Conf.resources.clear();
    dicLan.clear();
    order_.clear();
}

bool TextTable::LoadTexts(std::string_view json) {
    Clear();
    // Exceptions are off: malformed JSON comes back discarded, and empty input becomes a null
    // value that fails the object check.
    const nlohmann::json doc = json.empty() ? nlohmann::json() : nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("resources") || !doc["resources"].is_array()) {
        runtime::logError("text table is not an object with a \"resources\" array");
        return false;
    }
    int skipped = 0;
    std::string firstBad;
    for (const auto& line : doc["resources"]) {
        if (!line.is_string()) {
            if (skipped++ == 0) firstBad = line.dump();
            continue;
        }
        std::string text = line.get<std::string>();
        _Conf.resources.push_back(text);
        const std::size_t bar = text.find('|');
        if (bar == std::string::npos) {
            if (skipped++ == 0) firstBad = text;
            continue;
        }
        const std::size_t end = text.find('|', bar + 1);
        std::string key = text.substr(0, bar);
        // "Play|Spielen|x" has bars at 4 and 12, so the value is the 7 characters from 5.
        std::string value = text.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
        if (dicLan.try_emplace(key, std::move(value)).second) order_.push_back(std::move(key));
    }
    if (skipped > 0) runtime::logError("text table: {} line(s) without \"key|text\" skipped, first: {}", skipped, firstBad);
    return true;
}

// The reference points into the table or at the caller's own key, so it must not outlive a
// temporary key or a reload.
const std::string& TextTable::GetText(const std::string& key) {
    if (key.empty()) return key;
    auto it = dicLan.find(key);
    return it == dicLan.end() ? key : it->second;
}

std::string TextTable::KeyOf(std::string_view text) {
    for (const std::string& key : order_)
        if (dicLan[key] == text) return key;
    return std::string(text);
}

}  // namespace sudoku
