#pragma once
// One undo step: the cell selected when the change was made and copies of every cell record
// the change touched, taken before it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/json/Record.h"
#include "storage/SaveData.h"

namespace sudoku {

struct Operate {
    std::int32_t curI = 0;
    std::vector<UnitBlockRecord> unitList;

    Operate() = default;
    explicit Operate(std::int32_t cur) : curI(cur) {}
    void AddUnit(const UnitBlockRecord& unit) { unitList.push_back(unit); }
    void AddUnits(const std::vector<UnitBlockRecord>& units) { unitList.insert(unitList.end(), units.begin(), units.end()); }

    std::string ToJsonText() const { return runtime::json::toText(*this); }
    static std::optional<Operate> FromJsonText(std::string_view text) { return runtime::json::fromText<Operate>(text); }
    // Each record's text followed by a line break.
    std::string ToString() const {
        std::string out;
        for (const auto& u : unitList) out += u.ToString() + "\n";
        return out;
    }

    RUNTIME_RECORD(Operate, curI, unitList)
};

}  // namespace sudoku
