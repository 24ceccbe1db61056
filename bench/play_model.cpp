// The cost of one move of the player on a 9x9 and a 16x16 board: the model's update, the undo
// step recorded and the undo history written, the saved game written, and the key/value store
// committed at the end of the frame (one move per frame, as a player makes them). The undo
// history is started afresh every 200 moves, about the length of a long game.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "play/services/GameMoves.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "ui/framework/PuzzleGamePool.h"
#include "ui/framework/SingletonBase.h"

namespace {

using namespace sudoku;

std::string PatternAnswer(int n, int boxRows, int boxCols) {
    std::string text;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int v = (r * boxCols + r / boxRows + c) % n + 1;
            text += v <= 9 ? static_cast<char>('0' + v) : static_cast<char>('A' + v - 10);
        }
    return text;
}

void OneMove(benchmark::State& state, SudokuType type, int n, int boxRows, int boxCols) {
    runtime::log::setQuiet(true);
    const auto folder = std::filesystem::temp_directory_path() / ("bench-play-model-" + std::to_string(n));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        runtime::Engine engine;
        engine.time().setFixedStep(1.0 / 60.0);
        runtime::KeyValueStore store(runtime::KeyValueStore::fileIn(folder));
        store.attachTo(engine);
        PuzzleGamePool::InitPools();

        const std::string answer = PatternAnswer(n, boxRows, boxCols);
        std::string givens = answer;
        const int holes = n * n / 2;
        for (int i = 0; i < holes; ++i) givens[static_cast<std::size_t>(i)] = '0';
        auto game = PuzzleGamePool::TakeGame(type);
        game->NewGame(1, givens, answer, 3, Difficulty::Hard, PuzzleSource::Ordinary, 0);
        MgrSaveGame::Instance().UseNormalKeys();
        MgrMemento::Instance().UseNormalKey();
        GameManager::Instance().SetCurrentGame(game);
        MgrSaveGame::Instance().SaveGame();
        engine.step();

        int move = 0;
        for (auto _ : state) {
            const int cell = (move / 2) % holes;
            // A right digit, then the cell cleared again: the board never fills, no life is lost.
            const int num = move % 2 == 0 ? game->GetAns(cell) : 0;
            benchmark::DoNotOptimize(GameMoves::PlaceNumber(cell, num));
            engine.step();
            if (++move % 200 == 0) MgrMemento::Instance().Clear();
        }
        state.SetItemsProcessed(state.iterations());
        store.detach();
        SingletonBase::DestroyAll();
        PuzzleGamePool::Clear();
    }
    std::filesystem::remove_all(folder);
}

void BM_MoveOn9x9(benchmark::State& state) { OneMove(state, SudokuType::Nine, 9, 3, 3); }
void BM_MoveOn16x16(benchmark::State& state) { OneMove(state, SudokuType::Sixteen, 16, 4, 4); }

BENCHMARK(BM_MoveOn9x9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveOn16x16)->Unit(benchmark::kMicrosecond);

}  // namespace
