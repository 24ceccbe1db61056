// Time for the puzzle store to read one packaged puzzle file, unscramble and parse it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/puzzle/SudokuJson.h"
#include "engine/puzzle/TextScrambler.h"
#include "play/services/MgrPuzzleStore.h"
#include "runtime/io/Files.h"

namespace {

// Cycles over the first files of the shipped bank so the disk cache, not one file, is measured.
void BM_ReadPuzzleByIndex(benchmark::State& state) {
    sudoku::MgrPuzzleStore store;
    store.SetDataFolder(SUDOKU_RESOURCE_DIR);
    std::int32_t index = 0;
    std::int64_t read = 0;
    for (auto _ : state) {
        store.ReadPuzzleByIndex(index, [&](sudoku::SudokuJson record) {
            benchmark::DoNotOptimize(record.q.data());
            ++read;
        });
        index = (index + 1) % 1000;
    }
    if (read != static_cast<std::int64_t>(state.iterations())) state.SkipWithError("a shipped puzzle file did not load");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadPuzzleByIndex);

// The same without the disk: unscramble and parse one file's text.
void BM_UnscrambleAndParse(benchmark::State& state) {
    auto text = runtime::files::readText(std::string(SUDOKU_RESOURCE_DIR) + "/Configs/Game/5000.json");
    if (!text) {
        state.SkipWithError("no shipped puzzle file 5000");
        return;
    }
    for (auto _ : state) {
        auto record = sudoku::SudokuJson::FromJsonText(sudoku::TextScrambler::Unscramble(text.value()));
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnscrambleAndParse);

// A 16x16 file is the largest the store reads.
void BM_UnscrambleAndParseSixteen(benchmark::State& state) {
    auto text = runtime::files::readText(std::string(SUDOKU_RESOURCE_DIR) + "/Configs/Game/8300.json");
    if (!text) {
        state.SkipWithError("no shipped puzzle file 8300");
        return;
    }
    for (auto _ : state) {
        auto record = sudoku::SudokuJson::FromJsonText(sudoku::TextScrambler::Unscramble(text.value()));
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnscrambleAndParseSixteen);

}  // namespace
