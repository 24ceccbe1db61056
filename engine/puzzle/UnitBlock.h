#pragma once
// One cell of a saved board or of an undo step: its index, the placed digit and its notes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

struct UnitBlock {
    std::int32_t i = 0;  // cell index
    std::int32_t n = 0;  // placed digit, 0 for none
    std::string no;      // notes as board characters, in note-set order; empty for none

    UnitBlock() = default;
    UnitBlock(std::int32_t index, std::int32_t number, std::string notes);

    void SetUnit(std::int32_t index, std::int32_t number, std::string notes);
    UnitBlock CloneUnit() const { return *this; }

    std::string ToJsonText() const;
    // None when the text is not an object; absent members keep their defaults.
    static std::optional<UnitBlock> FromJsonText(std::string_view text);
    // "index:{i}-num:{n}-notes:{no}--josnStr{json}"
    std::string ToString() const;
};

}  // namespace sudoku
