/*
 * Works out the box size and touch area of a board definition and keeps the one registry that
 * finds definitions by type. BuildDefines has to run first: until then the registry is empty and a
 * lookup logs an error and gives null.
 */
#include "engine/puzzle/SudokuDefine.h"

#include "runtime/log/Log.h"

namespace sudoku {

namespace {

std::map<SudokuType, std::unique_ptr<SudokuDefine>>& Registry() {
    static std::map<SudokuType, std::unique_ptr<SudokuDefine>> registry;
    return registry;
}

}  // namespace

void SudokuDefine::ComputeDerivedSizes() {
    const DefineVec2 cell = CellSize();
    const DefineVec2 spacing = CellSpacing();
    const DefineVec2 gap = BoxGap();
    const int cols = BoxColumns();
    const int rows = BoxRows();
    // Spacing lies between cells only, hence one less than the cell count: 3 columns of 112 with
    // spacing 2 give 3 * 112 + 2 * 2 = 340.
    SquareSize_ = {cell.x * static_cast<float>(cols) + spacing.x * static_cast<float>(cols - 1),
                   cell.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1)};
    ClickEreaSize_ = {cell.x + gap.x, cell.y + gap.y};
}

void SudokuDefine::BuildDefines() {
    auto& registry = Registry();
    // Clearing destroys the earlier definitions, so pointers obtained before a second call must
    // not be used after it.
    registry.clear();
    registry.emplace(SudokuType::Six, std::make_unique<SudokuDefine6>());
    registry.emplace(SudokuType::Nine, std::make_unique<SudokuDefine9>());
    registry.emplace(SudokuType::Sixteen, std::make_unique<SudokuDefine16>());
}

const SudokuDefine* SudokuDefine::DefineOfType(SudokuType type) {
    auto& registry = Registry();
    auto it = registry.find(type);
    if (it == registry.end()) {
        runtime::logError("no board definition for type {}", static_cast<int>(type));
        return nullptr;
    }
    return it->second.get();
}

const std::map<SudokuType, std::unique_ptr<SudokuDefine>>& SudokuDefine::sudokuDefineDic() { return Registry(); }

}  // namespace sudoku
