#pragma once
// The play statistics per kind of game in two stores with the same records: one the player
// can reset a kind at a time from the statistics page, and one under "_CANTRESET" keys that is
// never reset and that other areas read. Every ended game is counted in both.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/puzzle/GameCompleteInfo.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "play/common/SingletonHolder.h"
#include "play/model/GameResult.h"
#include "runtime/event/MulticastEvent.h"
#include "storage/Statistics.h"

namespace sudoku {

enum class StatisticType : std::int32_t {
    Total = 0,
    Ordinary = 1,
    Or_Easy = 2,
    Or_Medium = 3,
    Or_Hard = 4,
    Or_Expert = 5,
    Or_6 = 6,
    Or_16 = 7,
    Or_Daily = 8,
    Or_Activity = 9,
};

// The records, keys and events of one store.
class StatisticsStore {
public:
    static constexpr const char* DEFAULT = "NO_DATA";
    using Changed = runtime::MulticastEvent<const Statistics&>;

    Changed OnEasyStatisticChanged, OnMediumStatisticChanged, OnHardStatisticChanged, OnExpertStatisticChanged,
        On6StatisticChanged, On16StatisticChanged;

    explicit StatisticsStore(std::string suffix) : suffix_(std::move(suffix)) {}

    void Load();
    void AddRecord(const GameCompleteInfo& info, GameResult kind);
    Statistics& GetTotal() { return GetStatistic(StatisticType::Total); }
    Statistics& GetStatistic(StatisticType type);
    // The board-and-difficulty record; only for first-game and ordinary sources.
    Statistics* GetStatistic(SudokuType type, PuzzleSource source, Difficulty difficulty);
    std::string GetOrdinaryKey(SudokuType type, Difficulty difficulty) const;
    float GetBestTime(SudokuType type, Difficulty difficulty);
    std::string KeyOf(StatisticType type) const;
    void LoadStatistic(StatisticType type, const std::string& key);
    void SaveStatistic(const std::string& key);

protected:
    void Count(StatisticType type, const GameCompleteInfo& info, GameResult kind);
    Changed* EventOf(StatisticType type);
    void EnsureLoaded() {
        if (!loaded_) Load();
    }

    std::string suffix_;
    bool loaded_ = false;
    std::map<StatisticType, std::string> type_keyDic;
    std::map<std::string, Statistics> keyStaDIc;
};

class MgrStatisticsCantReset : public SingletonHolder<MgrStatisticsCantReset>, public StatisticsStore {
public:
    static constexpr const char* TypeName = "MgrStatisticsCantReset";
    void Init(std::function<void()> callback) override;

private:
    friend class SingletonHolder<MgrStatisticsCantReset>;
    MgrStatisticsCantReset() : StatisticsStore("_CANTRESET") {}
};

class MgrStatistics : public SingletonHolder<MgrStatistics>, public StatisticsStore {
public:
    static constexpr const char* TypeName = "MgrStatistics";
    void Init(std::function<void()> callback) override;
    // Counts the game in both stores.
    void AddRecord(const GameCompleteInfo& info, GameResult kind);
    // Clears one record of this store only, raises its event and stores it.
    void ResetStatistic(StatisticType type);

private:
    friend class SingletonHolder<MgrStatistics>;
    MgrStatistics() : StatisticsStore("") {}
};

}  // namespace sudoku
