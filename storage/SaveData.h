#pragma once
// The record of one game in progress: the puzzle as issued, the givens as they stand, the
// answer, lives, mistakes, time, the selected cell, where the puzzle comes from and every cell
// the player changed. Stored as JSON text, members in declaration order; the cell index map
// is not stored and is rebuilt after every load.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/puzzle/UnitBlock.h"
#include "play/model/SudokuTime.h"
#include "runtime/json/Record.h"

namespace sudoku {

// A cell record with its JSON form ("i", "n", "no").
struct UnitBlockRecord : UnitBlock {
    UnitBlockRecord() = default;
    UnitBlockRecord(std::int32_t index, std::int32_t number, std::string notes)
        : UnitBlock(index, number, std::move(notes)) {}
    explicit UnitBlockRecord(const UnitBlock& block) : UnitBlock(block) {}
    friend bool operator==(const UnitBlockRecord& a, const UnitBlockRecord& b) {
        return a.i == b.i && a.n == b.n && a.no == b.no;
    }
    RUNTIME_RECORD(UnitBlockRecord, i, n, no)
};

class SaveData {
public:
    SaveData() = default;
    SaveData(std::int32_t id, std::string oriQus, std::string preQus, std::string preAns, std::int32_t restLives,
             std::int32_t mistakes, std::int32_t curI, std::int32_t typeID, std::int32_t sourceID,
             std::int32_t diffID, float score, SudokuTime time, std::vector<UnitBlockRecord> entries);

    void SetDay(std::int32_t y, std::int32_t mo, std::int32_t d) {
        year = y;
        month = mo;
        day = d;
    }
    void SetActiID(std::int32_t id) { actiID = id; }
    void SetPuzzleID(std::int32_t id) { puzzleID = id; }

    // Adds the entry of a new cell at the end, or copies number and notes into the cell's entry.
    void PutEntry(const UnitBlockRecord& entry);
    bool HasEntry(std::int32_t cell) const { return index_iDic.count(cell) != 0; }
    // The cell's entry; none for a cell without one.
    const UnitBlockRecord* GetEntry(std::int32_t cell) const;
    // Rebuilds the cell index map; a cell listed twice keeps its first position (logged).
    void RebuildIndex();

    std::string ToJsonText() const { return runtime::json::toText(*this); }
    // None (logged) when the text is not a saved game.
    static std::optional<SaveData> FromJsonText(std::string_view text);

    // Back to the start of the same puzzle: revealed answers taken back, lives restored, time,
    // entries and special hints reset; the tool counts take the new special-hint count.
    void ResetRecord();

    std::int32_t id = 0;
    std::string oriQus;
    std::string preQus;
    std::string preAns;
    std::int32_t restLives = 0;
    std::int32_t mistakes = 0;
    std::int32_t curI = 0;
    std::int32_t typeID = 0;
    std::int32_t sourceID = 0;
    std::int32_t diffID = 0;
    float score = 0;
    SudokuTime time;
    std::vector<UnitBlockRecord> index_UnitBlock_List;
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t actiID = 0;
    std::int32_t puzzleID = 0;
    std::int32_t hintCount = 1;
    std::map<std::int32_t, std::size_t> index_iDic;

    RUNTIME_RECORD(SaveData, id, oriQus, preQus, preAns, restLives, mistakes, curI, typeID, sourceID, diffID, score,
                   time, index_UnitBlock_List, year, month, day, actiID, puzzleID, hintCount)
};

}  // namespace sudoku
