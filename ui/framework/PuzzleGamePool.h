#pragma once
// One pool of spare game models per board type, so that a new puzzle reuses the board, flags
// and counters of the last one instead of making them again. The start-up builds the pools;
// a start or a restore takes a model of the wanted type; the game manager gives it back.
#include <map>
#include <memory>

#include "engine/puzzle/PuzzleTypes.h"
#include "storage/ReusePool.h"

namespace sudoku {

class SudokuGame;

class PuzzleGamePool {
public:
    using GamePtr = std::shared_ptr<SudokuGame>;

    // Builds one pool per board type; the earlier pools and their spare models go.
    static void InitPools();
    // A model of the type (a spare one, else a new one); none (logged) for a type without a pool.
    static GamePtr TakeGame(SudokuType type);
    static GamePtr TakeGame(int typeNumber) { return TakeGame(static_cast<SudokuType>(typeNumber)); }
    // Gives a model back to the pool of its own type; none is ignored, a second return of the
    // same model is logged and kept once.
    static void ReturnGame(const GamePtr& game);
    static int IdleCount(SudokuType type);
    // Drops every pool (test teardown, a new run).
    static void Clear() { sudokuDic().clear(); }

private:
    static std::map<SudokuType, ReusePool<SudokuGame>>& sudokuDic();
};

}  // namespace sudoku
