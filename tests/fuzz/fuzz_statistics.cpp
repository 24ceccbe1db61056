// The statistics records as stored: the input's parts go under each statistics key, both
// stores read them back and count a won and a lost game into them.
#include <cstdint>
#include <string>

#include "engine/puzzle/GameCompleteInfo.h"
#include "play/model/GameResult.h"
#include "runtime/store/KeyValueStore.h"
#include "storage/MgrStatistics.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const auto parts = fuzz::SplitParts(fuzz::AsText(data, size), 8);
    sudoku::StatisticsStore stores[] = {sudoku::StatisticsStore(""), sudoku::StatisticsStore("_CANTRESET")};
    for (sudoku::StatisticsStore& s : stores) {
        for (int t = 0; t <= static_cast<int>(sudoku::StatisticType::Or_Activity); ++t)
            store->setString(s.KeyOf(static_cast<sudoku::StatisticType>(t)),
                             std::string(parts[static_cast<std::size_t>(t) % parts.size()]));
        s.Load();
        sudoku::GameCompleteInfo info;
        s.AddRecord(info, sudoku::GameResult::Win);
        s.AddRecord(info, sudoku::GameResult::Lose_Mistake);
        (void)s.GetBestTime(sudoku::SudokuType::Nine, sudoku::Difficulty::Easy);
        (void)s.GetTotal();
    }
    return 0;
}
