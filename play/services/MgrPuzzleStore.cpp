/*
 * Reads a numbered puzzle file through an exchangeable reader and turns it into the setup of a
 * game. A request passes down from LoadPuzzle or LoadGuidePuzzle through ReadPuzzleByIndex and
 * ReadPuzzleFile to ReadFileRoutine, each step wrapping the callback it was given. The answer
 * climbs back through those wrappers as text, then as a parsed record, then as a setup. The
 * wrappers hold what they need by value and not the store itself, so an answer may arrive after
 * the call has returned.
 */
#include "play/services/MgrPuzzleStore.h"

#include <filesystem>
#include <fmt/format.h>

#include "engine/puzzle/TextScrambler.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "runtime/web/WebClient.h"
#include "runtime/web/WebRequest.h"

namespace sudoku {

namespace {

}  // namespace

// Calls done before the reader returns, so a caller's callback has already run when its load call
// comes back.
MgrPuzzleStore::FileReader MgrPuzzleStore::DirectFileReader() {
    return [](const std::string& address, FileDone done) {
        auto text = runtime::files::readText(address);
        if (!text) {
            done(std::nullopt);
            return;
        }
        done(std::move(text).value());
    };
}

MgrPuzzleStore::FileReader MgrPuzzleStore::WebFileReader(runtime::WebClient& client) {
    return [&client](const std::string& address, FileDone done) {
        std::string url = address;
        if (!url.starts_with("file://")) url = runtime::fileAddress(address);
        auto options = runtime::WebRequestOptions::get(std::move(url));
        // The request is answered after this function has returned, so done has to move into the
        // handler.
        options.onDone = [done = std::move(done)](runtime::WebRequest& request) {
            if (request.failed()) {
                done(std::nullopt);
                return;
            }
            done(request.text());
        };
        client.send(std::move(options));
    };
}

void MgrPuzzleStore::UseWebClient(runtime::WebClient& client) { reader_ = WebFileReader(client); }

MgrPuzzleStore::MgrPuzzleStore() : MgrPuzzleStore(DirectFileReader()) {}

MgrPuzzleStore::MgrPuzzleStore(FileReader reader)
    : reader_(std::move(reader)), dataFolder_(runtime::DataPaths::current().dataFolder().string()) {}

// The folder brings its own slashes: data folder "/data", folder "/Configs/Game/" and index 12
// give "/data/Configs/Game/12.json".
std::string MgrPuzzleStore::AddressOf(std::int32_t index, std::string_view folder) const {
    return fmt::format("{}{}{}.json", dataFolder_, folder, index);
}

void MgrPuzzleStore::LoadTables(std::string_view idTableText, std::string_view prefixTableText) {
    Prefix_RangeDic = ParsePrefixTable(prefixTableText);
    idStartIndexList = ParseIdTable(idTableText);
}

std::optional<std::int32_t> MgrPuzzleStore::IdToIndex(std::int32_t id) const {
    // The qualifier selects the free function; without it the name would find this one-argument
    // member and not compile.
    return sudoku::IdToIndex(idStartIndexList, id);
}

std::optional<std::int32_t> MgrPuzzleStore::IndexToId(std::int32_t index) const {
    return sudoku::IndexToId(idStartIndexList, index);
}

void MgrPuzzleStore::ReadFileRoutine(const std::string& address, std::function<void(std::string)> callback) const {
    if (!reader_) {
        runtime::logError("no puzzle file at {}: no reader", address);
        return;
    }
    // The address is copied because the caller's string may be gone when a later answer needs it
    // for the log.
    reader_(address, [address, callback = std::move(callback)](std::optional<std::string> text) {
        if (!text || text->empty()) {
            runtime::logError("no puzzle file at {}", address);
            return;
        }
        callback(std::move(*text));
    });
}

void MgrPuzzleStore::ReadPuzzleFile(std::int32_t index, std::string_view folder,
                                    std::function<void(SudokuJson)> callback) const {
    ReadFileRoutine(AddressOf(index, folder), [index, callback = std::move(callback)](std::string text) {
        // The file text is stored scrambled, so it must be unscrambled before it can be parsed as
        // JSON.
        auto record = SudokuJson::FromJsonText(TextScrambler::Unscramble(text));
        if (!record) {
            runtime::logError("illegal id {}", index);
            return;
        }
        callback(std::move(*record));
    });
}

void MgrPuzzleStore::ReadPuzzleByIndex(std::int32_t index, std::function<void(SudokuJson)> callback) const {
    ReadPuzzleFile(index, GAME_FOLDER, std::move(callback));
}

void MgrPuzzleStore::LoadPuzzle(std::int32_t index, Difficulty difficulty, PuzzleSource source,
                                std::function<void(PuzzleGameSetup)> callback) const {
    ReadPuzzleByIndex(index, [difficulty, source, callback = std::move(callback)](SudokuJson record) {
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

// The tutorial is the file with index 0, read like any other puzzle.
void MgrPuzzleStore::LoadGuidePuzzle(std::function<void(GuidePuzzleSetup)> callback, bool needSelected) const {
    ReadPuzzleByIndex(0, [needSelected, callback = std::move(callback)](SudokuJson record) {
        GuidePuzzleSetup guide;
        guide.needSelected = needSelected;
        guide.preQus = record.q;
        guide.game.id = record.i;
        // One '0' for each character of the givens, so 81 givens make 81 blank cells; the givens
        // themselves were copied to preQus above.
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
