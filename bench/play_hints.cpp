// The time from a press of the hint button to the hint's presentation being ready: the board
// read, the notes checked, the technique searches run and the marks, texts and closing action
// set up. Measured on every press while 200 bank games of every 9x9 group are played to the
// win by hints alone (closing each hint is not timed); p50 and p99 over all presses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessPlay.h"
#include "engine/puzzle/PuzzleTables.h"
#include "play/hints/HintFlow.h"
#include "play/hints/ModelHintBoard.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameManager.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrPuzzleStore.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "ui/framework/PuzzleGamePool.h"
#include "ui/framework/SingletonBase.h"

namespace {

using namespace sudoku;

// Plays each bank game with its own engine, store and managers, and times only the hint presses.
// The samples of all games go into one list, from which the counters are computed after the loop.
void HintPressToPresentation(benchmark::State& state) {
    runtime::log::setQuiet(true);
    const auto folder = std::filesystem::temp_directory_path() / "bench-play-hints";
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        MgrPuzzleStore bank;
        bank.SetDataFolder(SUDOKU_RESOURCE_DIR);
        for (int file : bench::BoardsOfEveryGroup(200)) {
            // Emptied before the store opens its file, so a game starts without the saved data of
            // the one before.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            runtime::Engine engine;
            engine.time().setFixedStep(1.0 / 60.0);
            runtime::KeyValueStore store(runtime::KeyValueStore::fileIn(folder));
            store.attachTo(engine);
            PuzzleGamePool::InitPools();
            MgrSaveGame::Instance().UseNormalKeys();
            MgrMemento::Instance().UseNormalKey();
            MgrSetting::Instance().MistakeLimit(true);
            MgrSetting::Instance().Hint(true);
            MgrSetting::Instance().AutoClearWrongNote(true);
            SudokuJson puzzle;
            // The puzzle is used right below without waiting, so the callback has to run before
            // this call returns.
            bank.ReadPuzzleByIndex(file, [&](SudokuJson p) { puzzle = std::move(p); });
            {
                // The inner scope ends the flow, the board and this handle on the game before the
                // managers and the pool are torn down.
                auto game = PuzzleGamePool::TakeGame(SudokuType::Nine);
                game->NewGame(puzzle.i, puzzle.q, puzzle.a, SudokuGame::DEFAULT_LIVES, Difficulty::Hard,
                              PuzzleSource::Ordinary, 0);
                GameManager::Instance().SetCurrentGame(game);
                ModelHintBoard board;
                HintFlow flow(board, HintServices{});
                // The cap ends a game that never reaches a win; its presses stay in the samples.
                for (int press = 0; press < 400 && game->GameState != GameStateType::End_Win; ++press) {
                    const auto start = std::chrono::steady_clock::now();
                    const HintDisplay& d = flow.OnHintBtnClick();
                    const auto end = std::chrono::steady_clock::now();
                    benchmark::DoNotOptimize(d.text.data());
                    // Both clock readings were taken around the press alone, so storing the
                    // sample, choosing a cell and closing the hint cost nothing here.
                    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
                    if (d.kind == HintKind::Fill && d.fillCell < 0) {
                        // A fill hint without a target cell needs a selection. The first cell
                        // whose digit differs from the answer is taken, empty or wrong: with cells
                        // 0 to 4 correct and 5 not, cell 5 is selected for the next press.
                        for (int k = 0; k < 81; ++k)
                            if (board.Digit(k) != board.Answer(k)) {
                                board.Select(k);
                                break;
                            }
                    }
                    flow.EndHintDisplay();
                }
                engine.step();
            }
            // Managers go first, then the pool, and the store is detached last, while it and the
            // engine still exist.
            SingletonBase::DestroyAll();
            PuzzleGamePool::Clear();
            store.detach();
        }
    }
    state.counters["presses"] = static_cast<double>(micros.size());
    state.counters["p50_us"] = bench::Percentile(micros, 0.50);
    state.counters["p99_us"] = bench::Percentile(micros, 0.99);
    // With no samples max_element returns the end iterator, which must not be dereferenced, hence
    // the 0.
    state.counters["max_us"] = micros.empty() ? 0.0 : *std::max_element(micros.begin(), micros.end());
    std::filesystem::remove_all(folder);
}

// One iteration already plays the whole set of games. The time the library reports includes set-up
// and teardown, so the press times are to be read from the counters.
BENCHMARK(HintPressToPresentation)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
