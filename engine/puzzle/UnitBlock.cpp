/*
 * Holds one cell's record and converts it to JSON text, back from it, and to a log-style line that
 * embeds the same JSON.
 */
#include "engine/puzzle/UnitBlock.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "runtime/log/Log.h"

namespace sudoku {

UnitBlock::UnitBlock(std::int32_t index, std::int32_t number, std::string notes)
    : i(index), n(number), no(std::move(notes)) {}

void UnitBlock::SetUnit(std::int32_t index, std::int32_t number, std::string notes) {
    i = index;
    n = number;
    no = std::move(notes);
}

std::string UnitBlock::ToJsonText() const {
    // Insertion order is kept, so the members are written as i, n, no.
    nlohmann::ordered_json j;
    j["i"] = i;
    j["n"] = n;
    j["no"] = no;
    return j.dump();
}

std::optional<UnitBlock> UnitBlock::FromJsonText(std::string_view text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        runtime::logError("cell record is not a JSON object");
        return std::nullopt;
    }
    UnitBlock block;
    // Each member is read on its own, so one of the wrong type keeps its default just as an absent
    // one does: {"i":5,"n":"7"} gives index 5 and digit 0.
    if (auto it = j.find("i"); it != j.end() && it->is_number_integer()) block.i = it->get<std::int32_t>();
    if (auto it = j.find("n"); it != j.end() && it->is_number_integer()) block.n = it->get<std::int32_t>();
    if (auto it = j.find("no"); it != j.end() && it->is_string()) block.no = it->get<std::string>();
    return block;
}

std::string UnitBlock::ToString() const {
    return fmt::format("index:{}-num:{}-notes:{}--josnStr{}", i, n, no, ToJsonText());
}

}  // namespace sudoku
