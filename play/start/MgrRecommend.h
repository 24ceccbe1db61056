#pragma once
// The group of rising hardness from which the next ordinary 9x9 game of each difficulty is
// taken, moved up or down after each ordinary game by how the player did in the last games of
// that difficulty; the first-game answer; and the count of protected first daily puzzles.
#include <map>
#include <string>
#include <vector>

#include "engine/puzzle/GameCompleteInfo.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "play/common/SingletonHolder.h"

namespace sudoku {

struct GroupRange {
    int dowm = 1;
    int up = 1;
};

class MgrRecommend : public SingletonHolder<MgrRecommend> {
public:
    static constexpr const char* TypeName = "MgrRecommend";
    static constexpr int ANALYSE_COUNT = 3;
    static constexpr int DAILY_FRESHMAN_COUNT = 2;
    static constexpr const char* SAVE_GROUP_KEY = "SAVE_GROUP_KEY";
    static constexpr const char* DAILY_FRESHMAN_KEY = "DAILY_FRESHMAN_KEY";
    static constexpr const char* SAVE_RECOMMEND_EASY_KEY = "SAVE_RECOMMEND_EASY_KEY";
    static constexpr const char* SAVE_RECOMMEND_MEDIUM_KEY = "SAVE_RECOMMEND_MEDIUM_KEY";
    static constexpr const char* SAVE_RECOMMEND_HARD_KEY = "SAVE_RECOMMEND_HARD_KEY";
    static constexpr const char* SAVE_RECOMMEND_EXPERT_KEY = "SAVE_RECOMMEND_EXPERT_KEY";
    static constexpr const char* SAVE_GUIDE_SELECT_KEY = "SAVE_GUIDE_SELECT_KEY";
    static constexpr const char* DEFAULT = "NO_DATA";

    void Init(std::function<void()> callback) override;

    int GetRecommendedGroup(Difficulty difficulty);
    void AddRecord(const GameCompleteInfo& record);
    void ApplyGuideChoice(int answer);
    int GuideSelect();
    bool AllowsFreshman(Difficulty) { return GuideSelect() < 3; }
    bool CanProtectDaily();
    void CountProtectedDaily();
    // The records kept for a difficulty, oldest first.
    const std::vector<GameCompleteInfo>& Records(Difficulty difficulty);

    static int GroupOfId(int id) { return (id / 10000) % 100; }

private:
    friend class SingletonHolder<MgrRecommend>;
    MgrRecommend() = default;

    void EnsureLoaded();
    void LoadRecords();
    void SaveGroups();
    void ApplyRules(Difficulty difficulty);
    void GroupUp(Difficulty difficulty);
    void GroupDown(Difficulty difficulty);
    bool AllFastWins(Difficulty difficulty, int seconds) const;
    bool AllFastCleanWins(Difficulty difficulty, int seconds, int slips) const;
    bool LastSlowLoss(Difficulty difficulty, int seconds) const;
    bool LastSlowWin(Difficulty difficulty, int seconds) const;
    bool LastMessyWin(Difficulty difficulty, int slips) const;

    bool loaded_ = false;
    std::map<Difficulty, std::vector<GameCompleteInfo>> analyseDic;
    std::map<Difficulty, std::vector<std::string>> analyseStringDic;
    std::map<Difficulty, std::string> keyDic;
    std::map<Difficulty, int> diff_Group_Dic;
    std::map<Difficulty, GroupRange> diff_GroupRange_Dic;
    int guideSelect_ = 1;
    int protectedCount_Daily = 0;
};

}  // namespace sudoku
