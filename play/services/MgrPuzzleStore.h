#pragma once
// The puzzle store: the id table (puzzle ids to file indexes) and the prefix table (puzzle
// groups to ranges of file indexes), and the reading of the numbered puzzle files from the
// read-only data folder, unscrambled and parsed, into what a new game is set up with.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/puzzle/PuzzleTables.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "engine/puzzle/SudokuJson.h"
#include "play/common/SingletonHolder.h"

namespace runtime {
class WebClient;
}

namespace sudoku {

// What a game is set up with from one puzzle file.
struct PuzzleGameSetup {
    std::int32_t id = 0;
    std::string question;
    std::string answer;
    std::int32_t lives = 0;
    Difficulty difficulty = Difficulty::Easy;
    PuzzleSource source = PuzzleSource::Ordinary;
    std::int32_t score = 0;
    SudokuType type = SudokuType::Nine;
};

// The tutorial: the game starts from an empty board; `preQus` keeps the file's givens.
struct GuidePuzzleSetup {
    bool needSelected = false;
    PuzzleGameSetup game;
    std::string preQus;
};

class MgrPuzzleStore : public SingletonHolder<MgrPuzzleStore> {
public:
    static constexpr std::int32_t DEFAULT_LIVES = 3;
    static constexpr std::int32_t GUIDE_LIVES = 99999;
    static constexpr const char* GAME_FOLDER = "/Configs/Game/";

    // Reads the text at an address and hands it on, now or in a later frame; none when
    // there is nothing to read.
    using FileDone = std::function<void(std::optional<std::string>)>;
    using FileReader = std::function<void(const std::string& address, FileDone done)>;

    // Reads from the process's read-only data folder, at once, until `UseWebClient`.
    MgrPuzzleStore();
    explicit MgrPuzzleStore(FileReader reader);

    // Reads through the engine's file:// requests instead; answers arrive in the client's step.
    // The client must outlive the store's reads.
    void UseWebClient(runtime::WebClient& client);
    static FileReader DirectFileReader();
    static FileReader WebFileReader(runtime::WebClient& client);

    // The address of a packaged file: the data folder followed by folder, index and ".json".
    std::string AddressOf(std::int32_t index, std::string_view folder) const;
    void SetDataFolder(std::string folder) { dataFolder_ = std::move(folder); }
    void SetFileReader(FileReader reader) { reader_ = std::move(reader); }

    // Replaces both tables: the prefix table first, then the id table.
    void LoadTables(std::string_view idTableText, std::string_view prefixTableText);

    // The callbacks run when the file has been read: at once with the direct reader, in a
    // later frame with the web client. They never run for a missing or broken file.
    void LoadPuzzle(std::int32_t index, Difficulty difficulty, PuzzleSource source,
                    std::function<void(PuzzleGameSetup)> callback) const;
    void LoadGuidePuzzle(std::function<void(GuidePuzzleSetup)> callback, bool needSelected) const;
    void ReadPuzzleByIndex(std::int32_t index, std::function<void(SudokuJson)> callback) const;
    void ReadPuzzleFile(std::int32_t index, std::string_view folder, std::function<void(SudokuJson)> callback) const;
    // Passes the text at the address to the callback; a missing or empty file is logged and
    // the callback does not run.
    void ReadFileRoutine(const std::string& address, std::function<void(std::string)> callback) const;

    std::optional<std::int32_t> IdToIndex(std::int32_t id) const;
    std::optional<std::int32_t> IndexToId(std::int32_t index) const;

    std::map<std::int32_t, IndexRange> Prefix_RangeDic;
    std::vector<IdStartIndex> idStartIndexList;

private:
    FileReader reader_;
    std::string dataFolder_;
};

}  // namespace sudoku
