#pragma once
// The activities prepared on this phone: their configuration records by id, ordered by start
// time, kept in the key/value store with the built-in table as a fallback, and two values of
// the activity manager (the id adopted last, the id whose over notice is still due).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "daily/ActiPuzzleJson.h"
#include "daily/ActiPuzzleRes.h"
#include "play/common/SingletonHolder.h"

namespace sudoku {

class MgrActiConf : public SingletonHolder<MgrActiConf> {
public:
    static constexpr const char* TypeName = "MgrActiConf";
    static constexpr const char* PREPARED_ACTIID_KEY = "PREPARED_ACTIID_KEY";
    static constexpr const char* PREPARED_ACTIJSON_KEY = "PREPARED_ACTIJSON_KEY";
    static constexpr const char* LAST_ACTIID_KEY = "LAST_ACTIID_KEY";
    static constexpr const char* TOSHOW_CLOSEPOP_KEY = "TOSHOW_CLOSEPOP_KEY";

    // Reads the stored records, then adds the built-in ones that are due and not stored.
    void InitStore();
    // Adds the built-in records that have started by now and the first one still to come.
    void AddDueBuiltIns(const runtime::DateTime& now);
    // Stores (or replaces) a record; ids that are not positive are refused.
    bool AddOrReplace(const ActiPuzzleJson& record);
    void SaveJsonRecord(const ActiPuzzleJson& record) { AddOrReplace(record); }
    bool Contains(int id) const;
    std::optional<ActiPuzzleJson> GetJson(int id) const;
    // Of the two records with the latest start times, the first whose end lies after now.
    std::optional<ActiPuzzleJson> GetActiAt(const runtime::DateTime& now) const;
    // The ids of the two records that start last.
    std::vector<int> LastTwoIds() const;
    const std::vector<int>& Ids() const { return actiIDList; }

    int GetLastActiID() const;
    void SetLastActiID(int id);
    int GetToShowClosePopID() const;
    void SetToShowClosePopID(int id);

    // <data folder>/Acti1/<id>
    static std::string GetActiFolder(int id);
    // Where older versions kept an activity's record: <data folder>/Acti1/<id>/<id>.json
    static std::string GetLegacyJsonPath(int id);
    // <data folder>/Acti1/<id>/<name><index>; none when the name would leave the folder.
    std::optional<std::string> GetSpriteFilePath(const ActiPuzzleJson& record, int index) const;

    // The picture set of a known activity (its textures read from their files); none for an
    // unknown id. A replaced record starts a fresh set.
    std::shared_ptr<ActiPuzzleRes> GetRes(int id);
    // Picture index of an activity, from memory, its file or a download; none when unknown.
    void LoadSpriteAsyncById(int id, int index, TextureCallback callback);

private:
    friend class SingletonHolder<MgrActiConf>;
    MgrActiConf() = default;
    void Insert(const ActiPuzzleJson& record);
    void SaveIds() const;

    std::vector<int> actiIDList;
    std::vector<ActiPuzzleJson> actiIDConfList;
    std::map<int, std::shared_ptr<ActiPuzzleRes>> resDic;
};

}  // namespace sudoku
