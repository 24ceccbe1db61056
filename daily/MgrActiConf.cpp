/*
 * Holds the prepared activity records in memory and keeps them in step with the key/value store.
 * InitStore rebuilds the lists from the stored texts and then lets AddDueBuiltIns fill gaps from
 * the built-in table, while later records come in through AddOrReplace. These paths meet in
 * Insert, which keeps actiIDList and actiIDConfList parallel, one entry per id, and places a new
 * id by its start time. GetActiAt and LastTwoIds look only at the end of that order, so the order
 * decides which activity can be current. Picture sets are made on demand by GetRes and shared with
 * their users.
 */
#include "daily/MgrActiConf.h"

#include <algorithm>

#include <fmt/format.h>

#include "daily/FileStore.h"
#include "daily/MgrLocalActiJson.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/time/Clock.h"

namespace sudoku {
namespace {

runtime::KeyValueStore* Store() { return runtime::KeyValueStore::current(); }

// A part that stoi rejects is logged and dropped without losing the rest: "12|x|14" gives 12 and
// 14. Repeated ids are kept here; InitStore filters them.
std::vector<int> SplitIds(const std::string& text) {
    std::vector<int> ids;
    if (text.empty() || text == "NO_DATA") return ids;
    std::size_t pos = 0;
    // The test is <= because a trailing '|' leaves pos equal to the size. substr then yields an
    // empty last part, find returns npos and the loop ends.
    while (pos <= text.size()) {
        const std::size_t next = text.find('|', pos);
        const std::string part = text.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        try {
            ids.push_back(std::stoi(part));
        } catch (const std::exception&) {
            runtime::logError("prepared activity id '{}' is not a number; skipped", part);
        }
        if (next == std::string::npos) break;
        pos = next + 1;
    }
    return ids;
}

// The counts are compared before the loop, so each index is valid in both records. A changed
// version alone makes the sets differ, even at the same address.
bool SamePictures(const ActiPuzzleJson& a, const ActiPuzzleJson& b) {
    if (a.url != b.url || a.actiName() != b.actiName() || a.ImageCount() != b.ImageCount()) return false;
    for (int i = 0; i < a.ImageCount(); ++i)
        if (a.GetImageUrl(i) != b.GetImageUrl(i) || a.GetImageVersion(i) != b.GetImageVersion(i)) return false;
    return true;
}

}  // namespace

// Stored records go in before the built-in ones, so a stored record wins over a built-in one with
// the same id. The lists are cleared first, which lets a repeated call rebuild them from the
// store.
void MgrActiConf::InitStore() {
    resDic.clear();
    actiIDList.clear();
    actiIDConfList.clear();
    if (runtime::KeyValueStore* store = Store()) {
        for (int id : SplitIds(store->getString(PREPARED_ACTIID_KEY, "NO_DATA"))) {
            if (Contains(id)) continue;  // listed twice
            const std::string key = fmt::format("{}{}", PREPARED_ACTIJSON_KEY, id);
            std::string text;
            if (store->hasKey(key)) {
                text = store->getString(key);
            } else {
                // Older versions kept the record as a file: read it once and keep it under the key.
                text = FileStore::ReadText(GetLegacyJsonPath(id));
                store->setString(key, text);
            }
            auto record = runtime::json::fromText<ActiPuzzleJson>(text);
            // A record whose own id differs from the listed one counts as damaged too. Insert
            // files a record under its own id, so accepting it would put a different activity in
            // the list.
            if (!record || record->actiID() != id) {
                // The built-in record of the same activity stands in and takes the damaged text's place.
                const auto& builtIn = MgrLocalActiJson::LocaljsonDic();
                if (auto it = builtIn.find(id); it != builtIn.end()) {
                    runtime::logError("prepared activity {} has no readable record ({} bytes); the built-in one is used", id,
                                      text.size());
                    Insert(it->second);
                    store->setString(fmt::format("{}{}", PREPARED_ACTIJSON_KEY, id), runtime::json::toText(it->second));
                    continue;
                }
                runtime::logError("prepared activity {} has no readable record ({} bytes); skipped", id, text.size());
                continue;
            }
            Insert(*record);
        }
    }
    AddDueBuiltIns(runtime::Clock::localNow());
    // Needed even when AddDueBuiltIns has added nothing: ids listed twice or skipped as unreadable
    // leave the stored list only through this write.
    SaveIds();
}

void MgrActiConf::AddDueBuiltIns(const runtime::DateTime& now) {
    // The built-in table reaches a year ahead, but only the two latest records can ever be
    // current: a built-in record joins once it has started, and the next one as up-coming.
    std::vector<const ActiPuzzleJson*> table;
    for (const auto& [id, record] : MgrLocalActiJson::LocaljsonDic()) table.push_back(&record);
    // The loop below stops at the first record still to come, which is right only when the records
    // are walked by start time.
    std::stable_sort(table.begin(), table.end(),
                     [](const ActiPuzzleJson* a, const ActiPuzzleJson* b) { return a->StartTime() < b->StartTime(); });
    bool added = false;
    for (const ActiPuzzleJson* record : table) {
        const bool started = !(now < record->StartTime());
        if (!Contains(record->actiID())) {
            Insert(*record);
            added = true;
        }
        // The check follows the insert, so one future record gets in. With starts on 1 March, 1
        // April and 1 May and now at 15 March, the first two are added and the third waits.
        if (!started) break;
    }
    if (added) SaveIds();
}

void MgrActiConf::Insert(const ActiPuzzleJson& record) {
    const int id = record.actiID();
    // Pictures already loaded stay valid for the same addresses; a new record starts afresh.
    if (auto res = resDic.find(id); res != resDic.end() && !SamePictures(res->second->json, record)) resDic.erase(res);
    // A known activity keeps its place in the list; only a new one is sorted in by start time.
    if (auto at = std::find(actiIDList.begin(), actiIDList.end(), id); at != actiIDList.end()) {
        actiIDConfList[static_cast<std::size_t>(at - actiIDList.begin())] = record;
        return;
    }
    const auto start = record.StartTime();
    // Equal start times place the new record after the existing ones: among starts 1, 5 and 9,
    // another 5 goes to index 2.
    std::size_t i = 0;
    while (i < actiIDConfList.size() && !(start < actiIDConfList[i].StartTime())) ++i;
    // Both lists take the entry at the same index. The replacement branch above uses a position in
    // actiIDList to write into actiIDConfList, so they must never be changed separately.
    actiIDList.insert(actiIDList.begin() + static_cast<long>(i), id);
    actiIDConfList.insert(actiIDConfList.begin() + static_cast<long>(i), record);
}

bool MgrActiConf::AddOrReplace(const ActiPuzzleJson& record) {
    const int id = record.actiID();
    if (id <= 0) {
        runtime::logError("activity record without a valid id ({}) refused", id);
        return false;
    }
    // The record's text has to be written here as well, because SaveIds leaves an existing key
    // alone and would keep the old text of a replaced record. Without a store the record still
    // counts, in memory only, and the result is true.
    Insert(record);
    if (runtime::KeyValueStore* store = Store())
        store->setString(fmt::format("{}{}", PREPARED_ACTIJSON_KEY, id), runtime::json::toText(record));
    SaveIds();
    return true;
}

void MgrActiConf::SaveIds() const {
    runtime::KeyValueStore* store = Store();
    if (!store) return;
    std::string text;
    for (int id : actiIDList) {
        if (!text.empty()) text += '|';
        text += std::to_string(id);
    }
    store->setString(PREPARED_ACTIID_KEY, text.empty() ? "NO_DATA" : text);
    // The built-in records are written too, so an activity's getArr survives a restart.
    for (const auto& r : actiIDConfList) {
        const std::string key = fmt::format("{}{}", PREPARED_ACTIJSON_KEY, r.actiID());
        if (!store->hasKey(key)) store->setString(key, runtime::json::toText(r));
    }
}

bool MgrActiConf::Contains(int id) const {
    return std::find(actiIDList.begin(), actiIDList.end(), id) != actiIDList.end();
}

// Returns a copy, so changing it does not change the list. An unknown id is logged as an error;
// use Contains for a plain test.
std::optional<ActiPuzzleJson> MgrActiConf::GetJson(int id) const {
    for (const auto& r : actiIDConfList)
        if (r.actiID() == id) return r;
    runtime::logError("GetJson: {}", id);
    return std::nullopt;
}

// Only the end is compared, so the result may be an activity that has not started yet. If one ends
// on 1 June and the next on 1 July, 20 May gives the first and 10 June the second; from 1 July on
// there is none. With one record the loop starts at 0, with none it does not run.
std::optional<ActiPuzzleJson> MgrActiConf::GetActiAt(const runtime::DateTime& now) const {
    const std::size_t n = actiIDConfList.size();
    for (std::size_t k = n >= 2 ? n - 2 : 0; k < n; ++k)
        if (now < actiIDConfList[k].EndTime()) return actiIDConfList[k];
    return std::nullopt;
}

std::vector<int> MgrActiConf::LastTwoIds() const {
    const std::size_t n = actiIDList.size();
    return std::vector<int>(actiIDList.begin() + static_cast<long>(n >= 2 ? n - 2 : 0), actiIDList.end());
}

// Without a store this reads 0, the same as when nothing was saved; AddOrReplace refuses 0 as an
// id.
int MgrActiConf::GetLastActiID() const { return Store() ? Store()->getInt(LAST_ACTIID_KEY, 0) : 0; }
void MgrActiConf::SetLastActiID(int id) {
    if (Store()) Store()->setInt(LAST_ACTIID_KEY, id);
}
int MgrActiConf::GetToShowClosePopID() const { return Store() ? Store()->getInt(TOSHOW_CLOSEPOP_KEY, 0) : 0; }
void MgrActiConf::SetToShowClosePopID(int id) {
    if (Store()) Store()->setInt(TOSHOW_CLOSEPOP_KEY, id);
}

std::string MgrActiConf::GetActiFolder(int id) {
    return (runtime::DataPaths::current().persistentFolder() / "Acti1" / std::to_string(id)).string();
}

std::string MgrActiConf::GetLegacyJsonPath(int id) { return GetActiFolder(id) + "/" + std::to_string(id) + ".json"; }

// The index follows the name directly, with no separator or extension: the name "cat" and index 2
// give "cat2".
std::optional<std::string> MgrActiConf::GetSpriteFilePath(const ActiPuzzleJson& record, int index) const {
    const std::filesystem::path folder = GetActiFolder(record.actiID());
    auto path = runtime::files::safeJoin(folder, record.actiName() + std::to_string(index));
    if (!path) {
        runtime::logError("activity picture name '{}' refused: it leaves the activity folder", runtime::log::outside(record.actiName()));
        return std::nullopt;
    }
    return path->string();
}

std::shared_ptr<ActiPuzzleRes> MgrActiConf::GetRes(int id) {
    if (auto it = resDic.find(id); it != resDic.end()) {
        // Insert keeps a set whose pictures are unchanged even if other fields of the record
        // changed, so the set's copy of the record is refreshed at each request.
        if (auto record = GetJson(id)) it->second->json = *record;
        return it->second;
    }
    auto record = GetJson(id);
    if (!record) return nullptr;
    auto res = std::make_shared<ActiPuzzleRes>(*record);
    resDic[id] = res;
    return res;
}

// An unknown id is answered at once with a null texture, so a caller waiting for the callback is
// not left hanging.
void MgrActiConf::LoadSpriteAsyncById(int id, int index, TextureCallback callback) {
    auto res = GetRes(id);
    if (!res) {
        runtime::logError("LoadSpriteAsyncById: no activity {}", id);
        if (callback) callback(nullptr);
        return;
    }
    res->LoadSpriteAsync(index, std::move(callback));
}

}  // namespace sudoku
