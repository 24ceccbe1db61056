/*
 * Keeps the changed cells of a game as a list in order of first change, with a map from cell to
 * list position for quick lookup. PutEntry extends both together, loading rebuilds the map from
 * the list, and a reset empties both. Positions in the map hold because entries are appended and
 * not removed one by one.
 */
#include "storage/SaveData.h"

#include "play/model/ToolCountLink.h"
#include "runtime/log/Log.h"

namespace sudoku {

SaveData::SaveData(std::int32_t id_, std::string oriQus_, std::string preQus_, std::string preAns_,
                   std::int32_t restLives_, std::int32_t mistakes_, std::int32_t curI_, std::int32_t typeID_,
                   std::int32_t sourceID_, std::int32_t diffID_, float score_, SudokuTime time_,
                   std::vector<UnitBlockRecord> entries)
    : id(id_),
      oriQus(std::move(oriQus_)),
      preQus(std::move(preQus_)),
      preAns(std::move(preAns_)),
      restLives(restLives_),
      mistakes(mistakes_),
      curI(curI_),
      typeID(typeID_),
      sourceID(sourceID_),
      diffID(diffID_),
      score(score_),
      time(time_),
      index_UnitBlock_List(std::move(entries)) {}

void SaveData::PutEntry(const UnitBlockRecord& entry) {
    auto it = index_iDic.find(entry.i);
    if (it == index_iDic.end()) {
        index_iDic.emplace(entry.i, index_UnitBlock_List.size());
        index_UnitBlock_List.push_back(entry);
        return;
    }
    // The entry keeps its place in the list, so changing a cell again does not alter the order.
    UnitBlockRecord& stored = index_UnitBlock_List[it->second];
    stored.n = entry.n;
    stored.no = entry.no;
}

// The pointer leads into the vector: a later PutEntry of a new cell may move the storage, and
// ResetRecord clears it. Use it at once.
const UnitBlockRecord* SaveData::GetEntry(std::int32_t cell) const {
    auto it = index_iDic.find(cell);
    if (it == index_iDic.end()) return nullptr;
    return &index_UnitBlock_List[it->second];
}

void SaveData::RebuildIndex() {
    index_iDic.clear();
    for (std::size_t p = 0; p < index_UnitBlock_List.size(); ++p) {
        // emplace does not overwrite, so the first position stays and later duplicates remain in
        // the list without being reachable by cell.
        if (!index_iDic.emplace(index_UnitBlock_List[p].i, p).second)
            runtime::logError("saved game lists cell {} twice; the first entry holds", index_UnitBlock_List[p].i);
    }
}

std::optional<SaveData> SaveData::FromJsonText(std::string_view text) {
    auto save = runtime::json::fromText<SaveData>(text);
    if (!save) return std::nullopt;
    save->RebuildIndex();
    return save;
}

void SaveData::ResetRecord() {
    preQus = oriQus;
    // Must run before mistakes is cleared: 1 life left after 2 mistakes gives 3 lives again.
    restLives += mistakes;
    mistakes = 0;
    time.Set(0, 0, 0);
    index_UnitBlock_List.clear();
    index_iDic.clear();
    hintCount = 1;
    // The hook is optional; when it is set, it gets the fresh count of 1.
    if (ToolCountLink::LoadSpecialHints) ToolCountLink::LoadSpecialHints(hintCount);
}

}  // namespace sudoku
