#pragma once
// The player's progress in activities: for the current activity, the state and difficulty of
// each of its 116 puzzles and the open count of each of its three groups; for all activities,
// the pictures obtained. Two save slots hold the rounds of the two newest activities.
//
// Stored values (all text): "ACTI1_N_ACTI_KEY" (activity id -> slot pairs joined by "|"),
// "ACTI1_SAVESTATE_KEY"/"ACTI1_DIFF_KEY"/"ACTI1_COMPLETE_KEY" + slot, and
// "ACTI1_OBTAINEDSPRITE_KEY" (obtained pictures joined by "|").
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "daily/ActiPuzzleRes.h"
#include "daily/MgrDaily.h"
#include "engine/puzzle/GameCompleteInfo.h"
#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"
#include "runtime/json/Record.h"

namespace sudoku {

enum class ActiDifficulty : std::int32_t { Easy = 1, Medium = 2, Hard = 3, Expert = 4 };

struct ActiSpriteSaveJson {
    std::int32_t actiID = 0;
    std::int32_t spriteID = 0;
    MyDateDtime obtainTime;
    RUNTIME_RECORD(ActiSpriteSaveJson, actiID, spriteID, obtainTime)
    std::string DebugText() const;
};

struct ID_SaveIDPair {
    std::int32_t actiID = 0;
    std::int32_t saveID = 0;
    RUNTIME_RECORD(ID_SaveIDPair, actiID, saveID)
};

enum class ActiGalleryItemType { ActiSort = 0, ActiSpriteRow = 1 };

struct ActiGalleryItem {
    ActiGalleryItemType type = ActiGalleryItemType::ActiSort;
    std::vector<ActiSpriteSaveJson> saveJsonList;
    std::string actiSort;
    std::string DebugText() const;
};

class MgrActiSave : public SingletonHolder<MgrActiSave> {
public:
    static constexpr const char* TypeName = "MgrActiSave";
    static constexpr int TOTAL_PUZZLE_COUNT = 116;
    static constexpr std::array<int, 3> PUZZLE_COUNT_ARR{16, 36, 64};
    static constexpr std::array<ActiDifficulty, 4> diffdefineArr{ActiDifficulty::Easy, ActiDifficulty::Medium,
                                                                ActiDifficulty::Hard, ActiDifficulty::Expert};
    static constexpr std::array<std::array<int, 4>, 3> diffCountArr{{{10, 6, 0, 0}, {18, 16, 2, 0}, {32, 24, 8, 0}}};
    static constexpr const char* N_ACTI_KEY = "ACTI1_N_ACTI_KEY";
    static constexpr const char* SAVESTATE_KEY = "ACTI1_SAVESTATE_KEY";
    static constexpr const char* DIFF_KEY = "ACTI1_DIFF_KEY";
    static constexpr const char* COMPLETE_KEY = "ACTI1_COMPLETE_KEY";
    static constexpr const char* OBTAINEDSPRITE_KEY = "ACTI1_OBTAINEDSPRITE_KEY";

    runtime::MulticastEvent<int, DailyGameState> OnSaveStateChanged;
    runtime::MulticastEvent<int, int> OnCompleted;  // group, activity id
    runtime::MulticastEvent<const ActiSpriteSaveJson&> OnObtainSprite;
    runtime::MulticastEvent<int, int, int> OnRestPuzzleChanged;  // group, remaining, completed
    runtime::MulticastEvent<int> OnStartNewRound;

    // Reads the slots and the obtained pictures.
    void InitSave();
    void StartNewRound(int actiID);
    void LoadRound(int actiID);
    void SetPuzzleState(int index, DailyGameState state);

    DailyGameState GetState(int index) const;
    ActiDifficulty GetDiff(int index) const;
    int GetGroupID(int index) const;
    int GetRestCount(int group) const;
    int GetCompletedCount(int group) const { return GetPuzzleCount(group) - GetRestCount(group); }
    int GetPuzzleCount(int group) const;
    bool GetComplete(int group) const;
    bool IsGroupUnlocked(int group) const;
    bool IsAllComplete() const;
    int GetRestPuzzleCount() const;
    // The slot of the current activity (1 when it has none, which never happens once a round
    // has started).
    int GetCurSaveSlot() const;
    int CurActiID() const { return curActi_; }
    // The puzzle's first index of a group.
    static int GroupStart(int group);

    int GetObtainedCount() const { return static_cast<int>(obtainedSpriteList.size()); }
    const std::vector<ActiSpriteSaveJson>& GetObtainedList() const { return obtainedSpriteList; }
    bool HasObtained(int actiID, int spriteID) const;
    std::vector<ActiGalleryItem> BuildGalleryItems() const;
    // The obtained picture id (1-3) of the current activity with its texture; none (logged)
    // when it has not been obtained.
    void GetSpriteInfo(int spriteID, std::function<void(std::optional<ActiSpriteInfo>)> callback) const;
    // An obtained picture with its activity's record and texture; none when the activity is
    // not known any more.
    static void LoadSpriteInfo(const ActiSpriteSaveJson& entry, std::function<void(std::optional<ActiSpriteInfo>)> callback);
    const std::map<int, int>& Slots() const { return actiIDSaveDic; }

private:
    friend class SingletonHolder<MgrActiSave>;
    MgrActiSave() = default;
    void LoadSaveSlots();
    void SaveSaveSlots() const;
    int GetFreeSaveSlot() const;
    void SetCurKeys(int actiID);
    void ResetRound(int actiID);
    void ShuffleGroupDiff(int count, int start, int group);
    void SaveDiff() const;
    void SaveStates() const;
    void SaveRest() const;
    void ObtainSprite(int actiID, int spriteID, const MyDateDtime& time);
    void LoadObtainedSprites();
    void SaveObtainedSprites() const;

    int curActi_ = 0;
    std::string Cur_SAVESTATE_KEY, Cur_DIFF_KEY, Cur_UNCOMPLETE_KEY;
    std::array<ActiDifficulty, TOTAL_PUZZLE_COUNT> diffArr{};
    std::array<DailyGameState, TOTAL_PUZZLE_COUNT> saveDataStatesArr{};
    std::array<int, 3> unCompleteArr{16, 36, 64};
    std::map<int, int> actiIDSaveDic;
    std::vector<ActiSpriteSaveJson> obtainedSpriteList;
    std::vector<std::string> obtainedSpriteSaveList;
};

}  // namespace sudoku
