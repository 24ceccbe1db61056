/*
 * Keeps spare SudokuGame models in a map with one pool per board type. InitPools must run before
 * models are taken, since TakeGame and ReturnGame look a pool up and never create one; a type
 * without a pool yields an error in the log and no model.
 */
#include "ui/framework/PuzzleGamePool.h"

#include <array>

#include "play/model/SudokuGame.h"
#include "runtime/log/Log.h"

namespace sudoku {

std::map<SudokuType, ReusePool<SudokuGame>>& PuzzleGamePool::sudokuDic() {
    static std::map<SudokuType, ReusePool<SudokuGame>> pools;
    return pools;
}

void PuzzleGamePool::InitPools() {
    auto& pools = sudokuDic();
    pools.clear();
    // Declaration order of the board types.
    constexpr std::array types{SudokuType::Nine, SudokuType::Six, SudokuType::Sixteen};
    for (SudokuType type : types)
        pools.emplace(type, ReusePool<SudokuGame>([type] { return std::make_shared<SudokuGame>(type); }));
}

PuzzleGamePool::GamePtr PuzzleGamePool::TakeGame(SudokuType type) {
    auto& pools = sudokuDic();
    auto it = pools.find(type);
    if (it == pools.end()) {
        runtime::logError("{}", static_cast<int>(type));
        return nullptr;
    }
    return it->second.Take();
}

// The pool is chosen by the model's own board type, so callers need not remember which one it came
// from.
void PuzzleGamePool::ReturnGame(const GamePtr& game) {
    if (!game) return;
    auto& pools = sudokuDic();
    auto it = pools.find(game->BoardType());
    if (it == pools.end()) {
        runtime::logError("no pool for board type {}", static_cast<int>(game->BoardType()));
        return;
    }
    it->second.Give(game);
}

int PuzzleGamePool::IdleCount(SudokuType type) {
    auto& pools = sudokuDic();
    auto it = pools.find(type);
    return it == pools.end() ? 0 : it->second.IdleCount();
}

}  // namespace sudoku
