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

class MgrPuzzleStore {
public:
    static constexpr std::int32_t DEFAULT_LIVES = 3;
    static constexpr std::int32_t GUIDE_LIVES = 99999;
    static constexpr const char* GAME_FOLDER = "/Configs/Game/";

    // Reads the text at an address; none when there is nothing to read.
    using FileReader = std::function<std::optional<std::string>(const std::string& address)>;

    // Reads from the process's read-only data folder.
    MgrPuzzleStore();
    explicit MgrPuzzleStore(FileReader reader);

    static MgrPuzzleStore& Instance();

    // The address of a packaged file: the data folder followed by folder, index and ".json".
    std::string AddressOf(std::int32_t index, std::string_view folder) const;
    void SetDataFolder(std::string folder) { dataFolder_ = std::move(folder); }
    void SetFileReader(FileReader reader) { reader_ = std::move(reader); }

    // Replaces both tables: the prefix table first, then the id table.
    void LoadTables(std::string_view idTableText, std::string_view prefixTableText);

    void LoadPuzzle(std::int32_t index, Difficulty difficulty, PuzzleSource source,
                    const std::function<void(PuzzleGameSetup)>& callback) const;
    void LoadGuidePuzzle(const std::function<void(GuidePuzzleSetup)>& callback, bool needSelected) const;
    void ReadPuzzleByIndex(std::int32_t index, const std::function<void(SudokuJson)>& callback) const;
    void ReadPuzzleFile(std::int32_t index, std::string_view folder,
                        const std::function<void(SudokuJson)>& callback) const;
    // Passes the text at the address to the callback; a missing or empty file is logged and
    // the callback does not run.
    void ReadFileRoutine(const std::string& address, const std::function<void(std::string)>& callback) const;

    std::optional<std::int32_t> IdToIndex(std::int32_t id) const;
    std::optional<std::int32_t> IndexToId(std::int32_t index) const;

    std::map<std::int32_t, IndexRange> Prefix_RangeDic;
    std::vector<IdStartIndex> idStartIndexList;

private:
    FileReader reader_;
    std::string dataFolder_;
};

}  // namespace sudoku
