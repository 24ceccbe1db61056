#pragma once
// The day's four tasks: one daily-challenge win, three and six ordinary wins, and either three
// activity wins (when an activity with enough unsolved puzzles runs all day) or nine ordinary
// wins. Wins are counted by game mode; each task that completes pays tools at once, in the order
// the tasks complete. The list and the counters are written with every change and start afresh
// on a new local day.
#include <functional>
#include <optional>
#include <vector>

#include "engine/puzzle/GameCompleteInfo.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"
#include "runtime/json/Record.h"

namespace sudoku {

enum class DailyTaskType : std::int32_t { WATCH_VAD = 0, WIN_GAMES = 1 };

struct DailyTaskBase {
    DailyTaskType type = DailyTaskType::WIN_GAMES;
    std::int32_t winCount = 1;
    PuzzleSource source = PuzzleSource::Ordinary;
    std::int32_t watchCount = 1;
    RUNTIME_RECORD(DailyTaskBase, type, winCount, source, watchCount)
};

struct DaliTaskContent {
    MyDateDtime myDateTime{};
    std::vector<DailyTaskBase> taskList;
    RUNTIME_RECORD(DaliTaskContent, myDateTime, taskList)
};

struct DailyTaskSave {
    MyDateDtime myDateTime{};
    std::int32_t curDaily = 0;
    std::int32_t curNormal = 0;
    std::int32_t curActi = 0;
    std::int32_t curVAD = 0;
    std::vector<std::int32_t> obtainsList;
    RUNTIME_RECORD(DailyTaskSave, myDateTime, curDaily, curNormal, curActi, curVAD, obtainsList)
};

class MgrDailyTask : public SingletonHolder<MgrDailyTask> {
public:
    static constexpr const char* TypeName = "MgrDailyTask";
    static constexpr const char* CONTENT_KEY = "DAILYTASK_CONTENT_SAVEKEY";
    static constexpr const char* JINDU_KEY = "DAILYTASK_JINDU_SAVEKEY";
    static constexpr int DAILY_GAME_COUNT = 1;
    static constexpr int NORMAL_GAME_COUNT_1 = 3;
    static constexpr int NORMAL_GAME_COUNT_2 = 6;
    static constexpr int NORMAL_GAME_COUNT_3 = 9;
    static constexpr int ACTI_GAME_COUNT = 3;
    static constexpr int VAD_COUNT = 1;

    // Whether the day's fourth task is the activity task; by default asks the activity manager
    // (enough unsolved puzzles and the activity open, or about to open, for the day).
    static inline std::function<bool()> ActivityTaskAvailable;

    ~MgrDailyTask() override;
    void Init(std::function<void()> callback) override;

    // Raised after a refresh, and when completions were marked as shown.
    runtime::MulticastEvent<> OnUpdateData;
    runtime::MulticastEvent<> OnObtainReward;

    const std::vector<DailyTaskBase>& TaskList() const;
    const std::optional<DailyTaskSave>& dailyTaskSaveData() const { return save_; }

    std::vector<int> GetCompleteTask() const;
    int GetCompleteCount() const { return static_cast<int>(GetCompleteTask().size()); }
    float GetJinduRate() const;
    // The complete tasks the player has not been shown yet.
    bool CheckToShow(std::vector<int>& toRewardList) const;
    void AddObtainedCount(const std::vector<int>& indexes);
    void AddVADCount();
    std::vector<int> GetWatchVideoIndex() const;
    void GiveReward(int row);
    static int GetRewardHint(int row);
    static int GetRewardAutoPencil(int row);

    void Refresh();
    // A won game, by its mode.
    void OnGameComplete(const GameCompleteInfo& info);
    void OnCrossDay();
    void OnEnterHomePage();
    bool NeedToUpdateData() const { return needToUpDateData_; }

private:
    friend class SingletonHolder<MgrDailyTask>;
    MgrDailyTask() = default;
    bool IsComplete(const DailyTaskBase& task) const;
    void SyncObtained();
    void SaveContent();
    void SaveProgress();
    DaliTaskContent BuildList(const MyDateDtime& today) const;

    std::optional<DaliTaskContent> content_;
    std::optional<DailyTaskSave> save_;
    MyDateDtime today_{};
    bool needToUpDateData_ = false;
    bool subscribed_ = false;
};

}  // namespace sudoku
