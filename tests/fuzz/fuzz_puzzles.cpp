// Puzzle files (scrambled records), the id table and the prefix table: parts
// "file\n--\nid table\n--\nprefix table". A record that reads starts a game as the bank does.
#include <cstdint>
#include <string>

#include "engine/puzzle/PuzzleTables.h"
#include "engine/puzzle/SudokuJson.h"
#include "engine/puzzle/TextScrambler.h"
#include "play/model/SudokuGame.h"
#include "play/services/MgrPuzzleStore.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::SplitParts(fuzz::AsText(data, size), 3);
    if (auto record = sudoku::SudokuJson::FromJsonText(sudoku::TextScrambler::Unscramble(std::string(parts[0])))) {
        // The bank hands the record's board type on with it, as the start of a game does.
        sudoku::SudokuGame game(record->t);
        game.NewGame(record->i, record->q, record->a, 3, sudoku::Difficulty::Easy, sudoku::PuzzleSource::Ordinary,
                     record->s);
        game.RecheckAll();
        (void)game.CorrectPart();
    }
    if (parts.size() > 1) {
        sudoku::MgrPuzzleStore& bank = sudoku::MgrPuzzleStore::Instance();
        bank.LoadTables(parts[1], parts.size() > 2 ? parts[2] : std::string_view());
        for (std::int32_t v : {0, 1, 7, 1000, 123456, -1, 2147483647}) {
            (void)bank.IdToIndex(v);
            (void)bank.IndexToId(v);
        }
        for (const auto& [key, range] : bank.Prefix_RangeDic) (void)range.Count();
    }
    return 0;
}
