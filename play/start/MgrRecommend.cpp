/*
 * Adjusts a hardness group per difficulty from a sliding window of the last three ordinary games.
 * AddRecord drives it: the new game enters the window, the window is stored, the rules for that
 * difficulty move its group, and the groups are stored. Each window is held twice, as parsed
 * records for the rules and as texts for storage, and both lists must change together. Public
 * methods load the stored state on first use, so they also work before Init.
 */
#include "play/start/MgrRecommend.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/puzzle/BoardText.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"

namespace sudoku {
namespace {

constexpr Difficulty kAll[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert};

// Empty pieces are kept: "a||b" gives three pieces and an empty text gives one. Positions
// therefore stay meaningful for the group list. A joined text must not contain the separator
// itself, or it comes back as two pieces.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('|', start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

std::optional<int> ToInt(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be a number: "2x" stops before the end and an empty text fails
    // outright, so both give nullopt.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

runtime::KeyValueStore* Store() { return runtime::KeyValueStore::current(); }

std::string ReadText(const char* key, const char* fallback) {
    const auto* store = Store();
    return store ? store->getString(key, fallback) : std::string(fallback);
}

void WriteText(const std::string& key, const std::string& value) {
    if (auto* store = Store()) store->setString(key, value);
    else runtime::logError("{} not stored: no key/value store", key);
}

}  // namespace

void MgrRecommend::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // Loads unconditionally, so state already read through EnsureLoaded is replaced by what the
    // store holds.
    LoadRecords();
    inited = true;
    initing = false;
}

void MgrRecommend::EnsureLoaded() {
    if (!loaded_) LoadRecords();
}

// Rebuilds all state from the store. The range and key tables come first because the loops below
// look up into them, and every difficulty gets a list here, even an empty one, which the const
// rule checks rely on when they call at().
void MgrRecommend::LoadRecords() {
    loaded_ = true;
    diff_GroupRange_Dic = {{Difficulty::Easy, {1, 3}},
                           {Difficulty::Medium, {1, 3}},
                           {Difficulty::Hard, {1, 4}},
                           {Difficulty::Expert, {1, 4}}};
    keyDic = {{Difficulty::Easy, SAVE_RECOMMEND_EASY_KEY},
              {Difficulty::Medium, SAVE_RECOMMEND_MEDIUM_KEY},
              {Difficulty::Hard, SAVE_RECOMMEND_HARD_KEY},
              {Difficulty::Expert, SAVE_RECOMMEND_EXPERT_KEY}};
    analyseDic.clear();
    analyseStringDic.clear();
    for (Difficulty d : kAll) {
        auto& records = analyseDic[d];
        auto& texts = analyseStringDic[d];
        const std::string stored = ReadText(keyDic[d].c_str(), DEFAULT);
        // The marker means nothing was ever stored; splitting it would only produce an unreadable
        // piece.
        if (stored == DEFAULT) continue;
        for (std::string& piece : Split(stored)) {
            // A piece that is no record is dropped rather than kept as a blank game.
            auto record = GameCompleteInfo::FromJsonText(piece);
            if (!record) {
                runtime::logError("{}: a stored game record cannot be read and is dropped", keyDic[d]);
                continue;
            }
            records.push_back(std::move(*record));
            texts.push_back(std::move(piece));
        }
        // Trims from the front, where the oldest games are: with five stored records the first two
        // go, together with their texts.
        while (static_cast<int>(records.size()) > ANALYSE_COUNT) {
            records.erase(records.begin());
            texts.erase(texts.begin());
        }
    }
    const auto* store = Store();
    guideSelect_ = store ? store->getInt(SAVE_GUIDE_SELECT_KEY, 1) : 1;
    // Group 1 is the starting value, and it remains for any piece below that is absent, unreadable
    // or out of range.
    diff_Group_Dic = {{Difficulty::Easy, 1}, {Difficulty::Medium, 1}, {Difficulty::Hard, 1}, {Difficulty::Expert, 1}};
    const std::string groups = ReadText(SAVE_GROUP_KEY, DEFAULT);
    if (groups != DEFAULT) {
        const auto pieces = Split(groups);
        for (std::size_t i = 0; i < 4 && i < pieces.size(); ++i) {
            const auto value = ToInt(pieces[i]);
            // Pieces follow the order of kAll, which SaveGroups must match. With "1|2|5|1" the 5
            // lies outside Hard's 1 to 4, so Hard stays at 1 while the other three values are
            // taken.
            const GroupRange range = diff_GroupRange_Dic[kAll[i]];
            if (value && *value >= range.dowm && *value <= range.up) diff_Group_Dic[kAll[i]] = *value;
            else runtime::logError("{} holds \"{}\": group {} taken as 1", SAVE_GROUP_KEY, groups, i + 1);
        }
    }
    // Written back at once, so a corrected value replaces the bad one in the store.
    SaveGroups();
    protectedCount_Daily = store ? store->getInt(DAILY_FRESHMAN_KEY, 0) : 0;
}

void MgrRecommend::SaveGroups() {
    WriteText(SAVE_GROUP_KEY, fmt::format("{}|{}|{}|{}", diff_Group_Dic[Difficulty::Easy],
                                          diff_Group_Dic[Difficulty::Medium], diff_Group_Dic[Difficulty::Hard],
                                          diff_Group_Dic[Difficulty::Expert]));
}

int MgrRecommend::GetRecommendedGroup(Difficulty difficulty) {
    EnsureLoaded();
    auto it = diff_Group_Dic.find(difficulty);
    if (it == diff_Group_Dic.end()) {
        runtime::logError("Error {}", static_cast<int>(difficulty));
        return 1;
    }
    return it->second;
}

int MgrRecommend::GuideSelect() {
    EnsureLoaded();
    return guideSelect_;
}

// Returns the live list, not a copy: the next AddRecord for this difficulty changes it, and a
// reload clears the map that owns it.
const std::vector<GameCompleteInfo>& MgrRecommend::Records(Difficulty difficulty) {
    EnsureLoaded();
    return analyseDic[difficulty];
}

void MgrRecommend::ApplyGuideChoice(int answer) {
    EnsureLoaded();
    guideSelect_ = answer;
    if (auto* store = Store()) store->setInt(SAVE_GUIDE_SELECT_KEY, answer);
    // An answer of 3 or more starts Medium and Hard in group 2, and 2 or less in group 1. All four
    // groups are overwritten, so progress made through earlier games is lost.
    const int mid = answer > 2 ? 2 : 1;
    diff_Group_Dic = {{Difficulty::Easy, 1}, {Difficulty::Medium, mid}, {Difficulty::Hard, mid}, {Difficulty::Expert, 1}};
    SaveGroups();
}

// With a limit of 2, counts 0 and 1 still allow protection and 2 ends it. The count grows only
// through CountProtectedDaily, so asking uses nothing up.
bool MgrRecommend::CanProtectDaily() {
    EnsureLoaded();
    return protectedCount_Daily < DAILY_FRESHMAN_COUNT;
}

void MgrRecommend::CountProtectedDaily() {
    EnsureLoaded();
    ++protectedCount_Daily;
    if (auto* store = Store()) store->setInt(DAILY_FRESHMAN_KEY, protectedCount_Daily);
}

void MgrRecommend::AddRecord(const GameCompleteInfo& record) {
    EnsureLoaded();
    // Games from other sources leave both the window and the groups untouched.
    if (record.sourceID != static_cast<int>(PuzzleSource::Ordinary)) return;
    const auto difficulty = static_cast<Difficulty>(record.diffID);
    auto keyIt = keyDic.find(difficulty);
    if (keyIt == keyDic.end()) {
        runtime::logError("Error {}", record.diffID);
        return;
    }
    auto& records = analyseDic[difficulty];
    auto& texts = analyseStringDic[difficulty];
    // Makes room before adding, so the window never exceeds three and the new game is last, where
    // the Last... checks look for it.
    if (static_cast<int>(records.size()) >= ANALYSE_COUNT) {
        records.erase(records.begin());
        texts.erase(texts.begin());
    }
    records.push_back(record);
    texts.push_back(record.ToJsonText());
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) joined += (i ? "|" : "") + texts[i];
    WriteText(keyIt->second, joined);
    // Runs after the record was added because the rules judge this game too; the groups are saved
    // afterwards to store the result.
    ApplyRules(difficulty);
    SaveGroups();
}

// A rise and a fall cannot both happen in one call, since a rise needs every game in the window
// won within the limits that the fall rules require the last one to break. Expert's two win rules
// add up, though: a win in 2500 seconds with 6 slips moves group 4 to 2.
void MgrRecommend::ApplyRules(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            if (AllFastWins(difficulty, 180)) GroupUp(difficulty);
            if (LastSlowLoss(difficulty, 60)) GroupDown(difficulty);
            break;
        case Difficulty::Medium:
            if (AllFastWins(difficulty, 300)) GroupUp(difficulty);
            if (LastSlowLoss(difficulty, 60)) GroupDown(difficulty);
            break;
        case Difficulty::Hard:
            if (AllFastWins(difficulty, 600)) GroupUp(difficulty);
            if (LastSlowLoss(difficulty, 60)) GroupDown(difficulty);
            if (LastSlowWin(difficulty, 600)) GroupDown(difficulty);
            break;
        case Difficulty::Expert:
            if (AllFastCleanWins(difficulty, 1200, 5)) GroupUp(difficulty);
            if (LastSlowLoss(difficulty, 60)) GroupDown(difficulty);
            if (LastSlowWin(difficulty, 2400)) GroupDown(difficulty);
            if (LastMessyWin(difficulty, 5)) GroupDown(difficulty);
            break;
    }
}

void MgrRecommend::GroupUp(Difficulty difficulty) {
    int& group = diff_Group_Dic[difficulty];
    // At the top of the range the group stays put, so Easy remains at 3.
    if (group < diff_GroupRange_Dic[difficulty].up) ++group;
    runtime::logInfo("{} UP", DifficultyName(difficulty));
}

void MgrRecommend::GroupDown(Difficulty difficulty) {
    int& group = diff_Group_Dic[difficulty];
    if (group > diff_GroupRange_Dic[difficulty].dowm) --group;
    runtime::logInfo("{} Dwon", DifficultyName(difficulty));
}

// True only for a full window of wins from one group, each within the limit; exactly the limit
// still counts as fast.
bool MgrRecommend::AllFastWins(Difficulty difficulty, int seconds) const {
    const auto& records = analyseDic.at(difficulty);
    if (records.size() < 3) return false;
    // Requiring one group keeps a rise from repeating at once: after three wins in group 1, a
    // first win in group 2 makes the window 1, 1, 2, which fails. An id of 20017 belongs to group
    // 2.
    const int group = GroupOfId(records.front().id);
    for (const auto& r : records)
        if (!r.success || GroupOfId(r.id) != group || r.time > seconds) return false;
    return true;
}

bool MgrRecommend::AllFastCleanWins(Difficulty difficulty, int seconds, int slips) const {
    if (!AllFastWins(difficulty, seconds)) return false;
    // Slips are counted per game, not summed over the window: 3 mistakes and 2 filled hints pass a
    // limit of 5.
    for (const auto& r : analyseDic.at(difficulty))
        if (r.mistakes + r.hint_fill > slips) return false;
    return true;
}

// A loss within the limit is ignored, so a game given up in its first minute does not lower the
// group.
bool MgrRecommend::LastSlowLoss(Difficulty difficulty, int seconds) const {
    const auto& records = analyseDic.at(difficulty);
    return !records.empty() && !records.back().success && records.back().time > seconds;
}

bool MgrRecommend::LastSlowWin(Difficulty difficulty, int seconds) const {
    const auto& records = analyseDic.at(difficulty);
    return !records.empty() && records.back().success && records.back().time > seconds;
}

bool MgrRecommend::LastMessyWin(Difficulty difficulty, int slips) const {
    const auto& records = analyseDic.at(difficulty);
    return !records.empty() && records.back().success && records.back().mistakes + records.back().hint_fill > slips;
}

}  // namespace sudoku
