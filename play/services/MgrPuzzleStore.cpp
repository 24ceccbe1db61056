#include "play/services/MgrPuzzleStore.h"

#include <fmt/format.h>

#include "engine/puzzle/TextScrambler.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

namespace sudoku {

namespace {

std::optional<std::string> ReadFromDisk(const std::string& address) {
    auto text = runtime::files::readText(address);
    if (!text) return std::nullopt;
    return std::move(text).value();
}

}  // namespace

MgrPuzzleStore::MgrPuzzleStore() : MgrPuzzleStore(ReadFromDisk) {}

MgrPuzzleStore::MgrPuzzleStore(FileReader reader)
    : reader_(std::move(reader)), dataFolder_(runtime::DataPaths::current().dataFolder().string()) {}

MgrPuzzleStore& MgrPuzzleStore::Instance() {
    static MgrPuzzleStore store;
    return store;
}

std::string MgrPuzzleStore::AddressOf(std::int32_t index, std::string_view folder) const {
    return fmt::format("{}{}{}.json", dataFolder_, folder, index);
}

void MgrPuzzleStore::LoadTables(std::string_view idTableText, std::string_view prefixTableText) {
    Prefix_RangeDic = ParsePrefixTable(prefixTableText);
    idStartIndexList = ParseIdTable(idTableText);
}

std::optional<std::int32_t> MgrPuzzleStore::IdToIndex(std::int32_t id) const {
    return sudoku::IdToIndex(idStartIndexList, id);
}

std::optional<std::int32_t> MgrPuzzleStore::IndexToId(std::int32_t index) const {
    return sudoku::IndexToId(idStartIndexList, index);
}

void MgrPuzzleStore::ReadFileRoutine(const std::string& address,
                                     const std::function<void(std::string)>& callback) const {
    std::optional<std::string> text = reader_ ? reader_(address) : std::nullopt;
    if (!text || text->empty()) {
        runtime::logError("no puzzle file at {}", address);
        return;
    }
    callback(std::move(*text));
}

void MgrPuzzleStore::ReadPuzzleFile(std::int32_t index, std::string_view folder,
                                    const std::function<void(SudokuJson)>& callback) const {
    ReadFileRoutine(AddressOf(index, folder), [&](std::string text) {
        auto record = SudokuJson::FromJsonText(TextScrambler::Unscramble(text));
        if (!record) {
            runtime::logError("illegal id {}", index);
            return;
        }
        callback(std::move(*record));
    });
}

void MgrPuzzleStore::ReadPuzzleByIndex(std::int32_t index, const std::function<void(SudokuJson)>& callback) const {
    ReadPuzzleFile(index, GAME_FOLDER, callback);
}

void MgrPuzzleStore::LoadPuzzle(std::int32_t index, Difficulty difficulty, PuzzleSource source,
                                const std::function<void(PuzzleGameSetup)>& callback) const {
    ReadPuzzleByIndex(index, [&](SudokuJson record) {
        PuzzleGameSetup setup;
        setup.id = record.i;
        setup.question = std::move(record.q);
        setup.answer = std::move(record.a);
        setup.lives = DEFAULT_LIVES;
        setup.difficulty = difficulty;
        setup.source = source;
        setup.score = record.s;
        setup.type = record.t;
        callback(std::move(setup));
    });
}

void MgrPuzzleStore::LoadGuidePuzzle(const std::function<void(GuidePuzzleSetup)>& callback, bool needSelected) const {
    ReadPuzzleByIndex(0, [&](SudokuJson record) {
        GuidePuzzleSetup guide;
        guide.needSelected = needSelected;
        guide.preQus = record.q;
        guide.game.id = record.i;
        guide.game.question = std::string(record.q.size(), '0');
        guide.game.answer = std::move(record.a);
        guide.game.lives = GUIDE_LIVES;
        guide.game.difficulty = Difficulty::Easy;
        guide.game.source = PuzzleSource::Guide;
        guide.game.score = record.s;
        guide.game.type = record.t;
        callback(std::move(guide));
    });
}

}  // namespace sudoku
