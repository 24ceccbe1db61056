/*
 * Turns a puzzle record into JSON text and back. Reading insists on the two texts but is lenient
 * about the two numbers: a missing or non-integer one becomes 0 and the record is still returned.
 */
#include "engine/puzzle/SudokuJson.h"

#include <nlohmann/json.hpp>

#include "engine/puzzle/BoardText.h"
#include "runtime/log/Log.h"

namespace sudoku {

std::string SudokuJson::ToJsonText() const {
    // ordered_json keeps insertion order; the plain json type would sort the members by name.
    nlohmann::ordered_json j;
    j["q"] = q;
    j["a"] = a;
    j["i"] = i;
    j["s"] = s;
    j["t"] = static_cast<std::int32_t>(t);
    return j.dump();
}

namespace {

// Zero also stands for a value that does not fit: 3000000000 and 1.5 both give 0.
std::int32_t IntMember(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return 0;
    auto v = it->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return 0;
    return static_cast<std::int32_t>(v);
}

}  // namespace

std::optional<SudokuJson> SudokuJson::FromJsonText(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        runtime::logError("puzzle record is not a JSON object");
        return std::nullopt;
    }
    auto q = j.find("q");
    auto a = j.find("a");
    if (q == j.end() || !q->is_string() || a == j.end() || !a->is_string()) {
        runtime::logError("puzzle record lacks its question or answer text");
        return std::nullopt;
    }
    SudokuJson record;
    record.q = q->get<std::string>();
    record.a = a->get<std::string>();
    record.i = IntMember(j, "i");
    record.s = IntMember(j, "s");
    record.t = TypeOfCellCount(record.q.size());
    return record;
}

}  // namespace sudoku
