/*
 * Keeps one statistics record per kind of game in memory and writes it to the key/value store as
 * JSON after each change. A finished game enters through MgrStatistics::AddRecord, which counts it
 * in two stores: one that can be reset and one that this code never resets. Within a store, the
 * game's source, board type and difficulty decide which records it is added to. Records are looked
 * up by key text, so the type-to-key mapping must stay the same for loading, counting and saving.
 */
#include "storage/MgrStatistics.h"

#include "play/services/GameLinks.h"
#include "play/start/MgrRecommend.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"

namespace sudoku {
namespace {

// Load and the ordinary branch of AddRecord walk this list, so a new type has to be added here as
// well as in BaseKey.
constexpr StatisticType kAllTypes[] = {StatisticType::Total,    StatisticType::Ordinary, StatisticType::Or_Easy,
                                       StatisticType::Or_Medium, StatisticType::Or_Hard,  StatisticType::Or_Expert,
                                       StatisticType::Or_6,      StatisticType::Or_16,    StatisticType::Or_Daily,
                                       StatisticType::Or_Activity};

// These texts name the stored entries. Changing one leaves the player's earlier record under the
// old key, and two types sharing one would share a record.
const char* BaseKey(StatisticType type) {
    switch (type) {
        case StatisticType::Total: return "STA_TOTAL_KEY";
        case StatisticType::Ordinary: return "STA_ORDINARY_KEY";
        case StatisticType::Or_Easy: return "STA_OR_EASY_KEY";
        case StatisticType::Or_Medium: return "STA_OR_MEDIUM_KEY";
        case StatisticType::Or_Hard: return "STA_OR_HARD_KEY";
        case StatisticType::Or_Expert: return "STA_OR_EXPERT_KEY";
        case StatisticType::Or_6: return "STA_OR_6_KEY";
        case StatisticType::Or_16: return "STA_OR_16_KEY";
        case StatisticType::Or_Daily: return "STA_DAILY_KEY";
        case StatisticType::Or_Activity: return "STA_ACTIVITY1_KEY";
    }
    return "STA_TOTAL_KEY";
}

}  // namespace

// The suffix keeps stores that use the same base keys apart in the key/value store.
std::string StatisticsStore::KeyOf(StatisticType type) const { return std::string(BaseKey(type)) + suffix_; }

void StatisticsStore::Load() {
    loaded_ = true;
    for (StatisticType type : kAllTypes) LoadStatistic(type, KeyOf(type));
}

// Always leaves a record in memory for the key: the stored one if it can be read, otherwise a
// fresh one. DEFAULT stands for "nothing stored", and a run without a key/value store is treated
// the same way.
void StatisticsStore::LoadStatistic(StatisticType type, const std::string& key) {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    const std::string text = store ? store->getString(key, DEFAULT) : std::string(DEFAULT);
    type_keyDic[type] = key;
    if (text != DEFAULT) {
        if (auto record = runtime::json::fromText<Statistics>(text)) {
            keyStaDIc[key] = std::move(*record);
            return;
        }
        // Start-up goes on with a fresh record; the unreadable text is kept for inspection.
        runtime::logError("statistics under {} cannot be read; kept under {}_UNREADABLE and started afresh", key, key);
        // The copy has to be made before SaveStatistic below, which overwrites the text under the
        // original key.
        if (store) store->setString(key + "_UNREADABLE", text);
    }
    keyStaDIc[key] = Statistics{};
    SaveStatistic(key);
}

// Writes the whole record, not a difference. An unknown key or an absent store is logged and the
// call returns normally, so a game in progress is not interrupted.
void StatisticsStore::SaveStatistic(const std::string& key) {
    auto it = keyStaDIc.find(key);
    if (it == keyStaDIc.end()) {
        runtime::logError("Error no such key{}", key);
        return;
    }
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current())
        store->setString(key, runtime::json::toText(it->second));
    else
        runtime::logError("statistics {} not stored: no key/value store", key);
}

Statistics& StatisticsStore::GetStatistic(StatisticType type) {
    EnsureLoaded();
    return keyStaDIc[KeyOf(type)];
}

// Difficulty matters only for the nine board: Nine with Hard gives the Or_Hard key, while Six
// gives the Or_6 key at every difficulty. A value outside the known ones is logged and falls back
// to the Or_Easy key.
std::string StatisticsStore::GetOrdinaryKey(SudokuType type, Difficulty difficulty) const {
    switch (type) {
        case SudokuType::Sixteen: return KeyOf(StatisticType::Or_16);
        case SudokuType::Six: return KeyOf(StatisticType::Or_6);
        case SudokuType::Nine:
            switch (difficulty) {
                case Difficulty::Easy: return KeyOf(StatisticType::Or_Easy);
                case Difficulty::Medium: return KeyOf(StatisticType::Or_Medium);
                case Difficulty::Hard: return KeyOf(StatisticType::Or_Hard);
                case Difficulty::Expert: return KeyOf(StatisticType::Or_Expert);
            }
            break;
    }
    runtime::logError("Error Get OrdinaryKey{}", static_cast<int>(type));
    return KeyOf(StatisticType::Or_Easy);
}

// Only Freshman and Ordinary games have a record by board and difficulty. Other sources are logged
// and give null, so callers must check the result.
Statistics* StatisticsStore::GetStatistic(SudokuType type, PuzzleSource source, Difficulty difficulty) {
    EnsureLoaded();
    if (source != PuzzleSource::Freshman && source != PuzzleSource::Ordinary) {
        runtime::logError("Error no statistic {} {} {}", static_cast<int>(type), static_cast<int>(source),
                          static_cast<int>(difficulty));
        return nullptr;
    }
    auto it = keyStaDIc.find(GetOrdinaryKey(type, difficulty));
    return it == keyStaDIc.end() ? nullptr : &it->second;
}

float StatisticsStore::GetBestTime(SudokuType type, Difficulty difficulty) {
    EnsureLoaded();
    return keyStaDIc[GetOrdinaryKey(type, difficulty)].bestTime;
}

// Null means the type has no change event, as for the totals, daily and activity records; callers
// test for it before raising.
StatisticsStore::Changed* StatisticsStore::EventOf(StatisticType type) {
    switch (type) {
        case StatisticType::Or_Easy: return &OnEasyStatisticChanged;
        case StatisticType::Or_Medium: return &OnMediumStatisticChanged;
        case StatisticType::Or_Hard: return &OnHardStatisticChanged;
        case StatisticType::Or_Expert: return &OnExpertStatisticChanged;
        case StatisticType::Or_6: return &On6StatisticChanged;
        case StatisticType::Or_16: return &On16StatisticChanged;
        default: return nullptr;
    }
}

void StatisticsStore::Count(StatisticType type, const GameCompleteInfo& info, GameResult kind) {
    const std::string key = KeyOf(type);
    Statistics& record = keyStaDIc[key];
    record.AddRecord(info, kind, GameLinks::Today());
    // Listeners get the updated record before it is written to the store.
    if (Changed* event = EventOf(type)) event->raise(record);
    SaveStatistic(key);
}

// One game counts in several records. An ordinary nine-board Hard game goes to Total, Ordinary and
// Or_Hard; a daily game goes to Total and Or_Daily.
void StatisticsStore::AddRecord(const GameCompleteInfo& info, GameResult kind) {
    EnsureLoaded();
    Count(StatisticType::Total, info, kind);
    switch (static_cast<PuzzleSource>(info.sourceID)) {
        case PuzzleSource::Freshman:
        case PuzzleSource::Ordinary: {
            Count(StatisticType::Ordinary, info, kind);
            const std::string key = GetOrdinaryKey(static_cast<SudokuType>(info.typeID), static_cast<Difficulty>(info.diffID));
            // Turns the key back into its type, which Count needs to find the event. The keys
            // differ from each other, so exactly one type matches.
            for (StatisticType type : kAllTypes)
                if (KeyOf(type) == key) Count(type, info, kind);
            break;
        }
        case PuzzleSource::Daily: Count(StatisticType::Or_Daily, info, kind); break;
        case PuzzleSource::Activity:
            // Activity games with another id are counted in Total only.
            if (info.actiID == 1) Count(StatisticType::Or_Activity, info, kind);
            break;
        default: break;
    }
}

void MgrStatisticsCantReset::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    Load();
    inited = true;
    initing = false;
}

void MgrStatistics::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    Load();
    MgrRecommend::Instance().Init(nullptr);
    MgrStatisticsCantReset::Instance().Init(nullptr);
    inited = true;
    initing = false;
}

void MgrStatistics::AddRecord(const GameCompleteInfo& info, GameResult kind) {
    // The store that is not reset gets its own count of the game, so a later ResetStatistic here
    // leaves that history whole.
    MgrStatisticsCantReset::Instance().AddRecord(info, kind);
    StatisticsStore::AddRecord(info, kind);
}

// Clears a single record: resetting Or_Hard leaves Total and Ordinary with the games already
// counted. Listeners hear of the cleared record before it is saved.
void MgrStatistics::ResetStatistic(StatisticType type) {
    Statistics& record = GetStatistic(type);
    record.ResetRecord();
    if (Changed* event = EventOf(type)) event->raise(record);
    SaveStatistic(KeyOf(type));
}

}  // namespace sudoku
