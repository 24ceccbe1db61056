/*
 * Keeps the progress of the current activity round and the list of pictures won, and writes both
 * to the key/value store as short texts. An activity owns one of two save slots; SetCurKeys turns
 * the slot into the three keys that the round's save methods write to, so StartNewRound or
 * LoadRound has to run before SetPuzzleState. SetPuzzleState takes in results, lowers a group's
 * open count and, when it reaches zero, grants the group's picture through ObtainSprite. The
 * picture list is independent of the rounds and feeds the gallery. Records and textures come from
 * MgrActiConf, which therefore has to be filled first.
 */
#include "daily/MgrActiSave.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "analytics/AttributionEvents.h"
#include "daily/MgrActiConf.h"
#include "daily/MgrActivity.h"
#include "play/services/GameAnalytics.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/time/Clock.h"

namespace sudoku {
namespace {

runtime::KeyValueStore* Store() { return runtime::KeyValueStore::current(); }

// A missing store reads like a missing key, so the loaders have a single "nothing saved" case to
// handle.
std::string Read(const std::string& key) { return Store() ? Store()->getString(key, "NO_DATA") : "NO_DATA"; }
void Write(const std::string& key, const std::string& value) {
    if (Store()) Store()->setString(key, value);
}

// Empty parts are kept: "a||b" gives three parts and an empty text gives one empty part. LoadRound
// relies on this when it counts the parts.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (true) {
        const std::size_t next = text.find(sep, pos);
        parts.push_back(text.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
        if (next == std::string::npos) break;
        pos = next + 1;
    }
    return parts;
}

// Seeded once, at first use; later shuffles continue the same sequence.
std::mt19937& SharedRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

MyDateDtime ToMyDate(const runtime::DateTime& t) { return MyDateDtime{t.year, t.month, t.day, t.hour, t.minute, t.second}; }

}  // namespace

std::string ActiSpriteSaveJson::DebugText() const { return fmt::format("actiID {}  spriteID{}", actiID, spriteID); }

std::string ActiGalleryItem::DebugText() const {
    std::string rest;
    if (type == ActiGalleryItemType::ActiSort) {
        rest = actiSort;
    } else {
        for (const auto& e : saveJsonList) rest += e.DebugText() + " ";
    }
    return fmt::format("type:{}  {}", type == ActiGalleryItemType::ActiSort ? "ActiSort" : "ActiSpriteRow", rest);
}

void MgrActiSave::InitSave() {
    // Groups count from 0 but the event names from 1, so group 0 is logged as EV_CS_1.
    OnCompleted.add(+[](int group, int actiID) {
        if (group >= 0 && group <= 2) GameAnalytics::LogActivityEvent(fmt::format("EV_CS_{}", group + 1), actiID);
    });
    LoadSaveSlots();
    LoadObtainedSprites();
}

void MgrActiSave::LoadSaveSlots() {
    actiIDSaveDic.clear();
    const std::string text = Read(N_ACTI_KEY);
    if (text == "NO_DATA" || text.empty()) return;
    for (const std::string& part : Split(text, '|')) {
        auto pair = runtime::json::fromText<ID_SaveIDPair>(part);
        // Slots other than 0 and 1 are refused because GetFreeSaveSlot hands out only these two.
        if (!pair || pair->saveID < 0 || pair->saveID > 1) {
            runtime::logError("activity save slot entry '{}' cannot be read; skipped", part);
            continue;
        }
        // emplace does not overwrite, so when an id is repeated the first entry stays and the
        // later one is only logged.
        if (!actiIDSaveDic.emplace(pair->actiID, pair->saveID).second)
            runtime::logError("LeastN Repeat ID :{}", pair->actiID);
    }
}

void MgrActiSave::SaveSaveSlots() const {
    std::string text;
    for (const auto& [id, slot] : actiIDSaveDic) {
        if (!text.empty()) text += '|';
        text += runtime::json::toText(ID_SaveIDPair{id, slot});
    }
    Write(N_ACTI_KEY, text.empty() ? "NO_DATA" : text);
}

// StartNewRound drops old ids before asking, which normally leaves a slot open. With activity 7 in
// slot 0, 8 in slot 1 and 8 and 9 as the last two, starting 9 removes 7 and gets slot 0. If both
// slots are taken, slot 0 is handed out again.
int MgrActiSave::GetFreeSaveSlot() const {
    bool used[2] = {false, false};
    for (const auto& [id, slot] : actiIDSaveDic)
        if (slot == 0 || slot == 1) used[slot] = true;
    if (!used[0]) return 0;
    if (!used[1]) return 1;
    return 0;
}

// Resumes the saved round if the activity still has a slot after the pruning; only otherwise does
// it begin a fresh one. An activity outside the last two loses its slot here and so starts afresh.
void MgrActiSave::StartNewRound(int actiID) {
    const std::vector<int> keep = MgrActiConf::Instance().LastTwoIds();
    for (auto it = actiIDSaveDic.begin(); it != actiIDSaveDic.end();) {
        if (std::find(keep.begin(), keep.end(), it->first) == keep.end()) it = actiIDSaveDic.erase(it);
        else ++it;
    }
    if (actiIDSaveDic.count(actiID)) {
        LoadRound(actiID);
    } else {
        // Since C++17 the right side of an assignment is evaluated first, so the new entry is not
        // yet in the map while the slot is chosen. Otherwise its default value 0 would make slot 0
        // look taken.
        actiIDSaveDic[actiID] = GetFreeSaveSlot();
        SaveSaveSlots();
        ResetRound(actiID);
    }
    // On the resume path this is the write that records the pruned ids.
    SaveSaveSlots();
    // Raised last, so handlers find the states, difficulties and open counts already in place.
    OnStartNewRound.raise(actiID);
}

// The three keys share the slot number as suffix and must change together, or one activity's
// states would be paired with another's difficulties. Cur_UNCOMPLETE_KEY is built on COMPLETE_KEY
// but holds the counts of puzzles still open.
void MgrActiSave::SetCurKeys(int actiID) {
    curActi_ = actiID;
    auto it = actiIDSaveDic.find(actiID);
    const int slot = it == actiIDSaveDic.end() ? 1 : it->second;
    Cur_SAVESTATE_KEY = fmt::format("{}{}", SAVESTATE_KEY, slot);
    Cur_DIFF_KEY = fmt::format("{}{}", DIFF_KEY, slot);
    Cur_UNCOMPLETE_KEY = fmt::format("{}{}", COMPLETE_KEY, slot);
}

void MgrActiSave::LoadRound(int actiID) {
    if (!actiIDSaveDic.count(actiID)) {
        // A continued activity whose slot was lost (edited store): a fresh round keeps it playable.
        runtime::logError("activity {} has no save slot; a new round starts", actiID);
        actiIDSaveDic[actiID] = GetFreeSaveSlot();
        SaveSaveSlots();
        ResetRound(actiID);
        return;
    }
    SetCurKeys(actiID);
    const std::string states = Read(Cur_SAVESTATE_KEY);
    const std::string diffs = Read(Cur_DIFF_KEY);
    const std::vector<std::string> rest = Split(Read(Cur_UNCOMPLETE_KEY), '|');
    // The lengths are checked before the loop indexes both texts. An absent count text reads as
    // "NO_DATA", splits into one part instead of three and so leads to a new round.
    bool ok = states.size() == TOTAL_PUZZLE_COUNT && diffs.size() == TOTAL_PUZZLE_COUNT && rest.size() == 3;
    for (int i = 0; ok && i < TOTAL_PUZZLE_COUNT; ++i) {
        const int s = states[i] - '0';
        const int d = diffs[i] - '0';
        // These limits follow the digits that SaveStates and SaveDiff write. A new state or
        // difficulty value needs them widened, or rounds containing it are discarded on loading.
        if (s < 0 || s > 5 || d < 1 || d > 4) ok = false;
    }
    std::array<int, 3> counts{};
    for (int g = 0; ok && g < 3; ++g) {
        try {
            counts[g] = std::stoi(rest[g]);
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok) {
        runtime::logError("activity {} round in slot {} cannot be read; a new round starts", actiID, Cur_SAVESTATE_KEY);
        ResetRound(actiID);
        return;
    }
    // The arrays are written only after every text has passed, so the casts stay in range and a
    // half-read round never mixes with the previous one.
    for (int i = 0; i < TOTAL_PUZZLE_COUNT; ++i) {
        saveDataStatesArr[i] = static_cast<DailyGameState>(states[i] - '0');
        diffArr[i] = static_cast<ActiDifficulty>(diffs[i] - '0');
    }
    // The open counts follow the states, so a count edited outside the game cannot disagree.
    for (int g = 0; g < 3; ++g) {
        int open = 0;
        for (int i = GroupStart(g); i < GroupStart(g) + PUZZLE_COUNT_ARR[g]; ++i)
            if (!IsComplete(saveDataStatesArr[i])) ++open;
        if (open != counts[g]) runtime::logError("activity group {} open count {} corrected to {}", g, counts[g], open);
        // Corrected in memory only; the stored count follows at the next SaveRest.
        unCompleteArr[g] = open;
    }
}

void MgrActiSave::ResetRound(int actiID) {
    // The keys have to be set before the saves below, which would otherwise overwrite the slot of
    // the activity used before.
    SetCurKeys(actiID);
    saveDataStatesArr.fill(DailyGameState::UnStart);
    unCompleteArr = {PUZZLE_COUNT_ARR[0], PUZZLE_COUNT_ARR[1], PUZZLE_COUNT_ARR[2]};
    for (int g = 0; g < 3; ++g) ShuffleGroupDiff(PUZZLE_COUNT_ARR[g], GroupStart(g), g);
    SaveDiff();
    SaveStates();
    SaveRest();
}

// Deals out difficulties by drawing without replacement: free holds the indices not yet assigned,
// and each draw removes one. With start 10 and count 3 it holds 10, 11, 12; drawing k = 1 sets
// puzzle 11 and leaves 10 and 12. The group's row in diffCountArr must add up to count: a larger
// sum would draw from an empty list, a smaller one would leave old difficulties in place.
void MgrActiSave::ShuffleGroupDiff(int count, int start, int group) {
    std::vector<int> free;
    for (int i = 0; i < count; ++i) free.push_back(start + i);
    for (int d = 0; d < 4; ++d) {
        for (int n = 0; n < diffCountArr[group][d]; ++n) {
            std::uniform_int_distribution<int> pick(0, static_cast<int>(free.size()) - 1);
            const int k = pick(SharedRandom());
            diffArr[free[k]] = diffdefineArr[d];
            free.erase(free.begin() + k);
        }
    }
}

// One character per puzzle with no separator, so the enum values must stay single digits;
// LoadRound checks the length and reads each by its position. SaveStates uses the same form.
void MgrActiSave::SaveDiff() const {
    std::string text;
    for (auto d : diffArr) text += static_cast<char>('0' + static_cast<int>(d));
    Write(Cur_DIFF_KEY, text);
}

void MgrActiSave::SaveStates() const {
    std::string text;
    for (auto s : saveDataStatesArr) text += static_cast<char>('0' + static_cast<int>(s));
    Write(Cur_SAVESTATE_KEY, text);
}

void MgrActiSave::SaveRest() const {
    Write(Cur_UNCOMPLETE_KEY, fmt::format("{}|{}|{}", unCompleteArr[0], unCompleteArr[1], unCompleteArr[2]));
}

// Adds up the sizes of the groups before this one: sizes 4, 6 and 8 would give starts 0, 4 and 10.
int MgrActiSave::GroupStart(int group) {
    int start = 0;
    for (int g = 0; g < group && g < 3; ++g) start += PUZZLE_COUNT_ARR[g];
    return start;
}

// Only a step from open to complete lowers the count, so reporting a finished puzzle again neither
// counts twice nor completes the group twice. An activity id of 0 means no round has been loaded,
// and the result is refused.
void MgrActiSave::SetPuzzleState(int index, DailyGameState state) {
    if (index < 0 || index >= TOTAL_PUZZLE_COUNT || curActi_ == 0) {
        runtime::logError("activity puzzle {} is outside the round; its result is not kept", index);
        return;
    }
    if (IsComplete(state) && !IsComplete(saveDataStatesArr[index])) {
        const int g = GetGroupID(index);
        unCompleteArr[g] -= 1;
        // Handlers of this event and of OnCompleted run before the new state is stored: they see
        // the lowered count, but GetState still returns the old state for this puzzle.
        OnRestPuzzleChanged.raise(g, unCompleteArr[g], PUZZLE_COUNT_ARR[g] - unCompleteArr[g]);
        if (unCompleteArr[g] == 0) {
            OnCompleted.raise(g, curActi_);
            // Picture ids count from 1, so group 0 gives picture 1.
            ObtainSprite(curActi_, g + 1, ToMyDate(runtime::Clock::localNow()));
        }
    }
    if (state != saveDataStatesArr[index]) {
        saveDataStatesArr[index] = state;
        OnSaveStateChanged.raise(index, state);
    }
    SaveRest();
    SaveStates();
    // Comes after the picture list, the counts and the states have been written, so the commit
    // covers the whole result.
    if (Store()) Store()->commitFrame();
}

DailyGameState MgrActiSave::GetState(int index) const {
    if (index < 0 || index >= TOTAL_PUZZLE_COUNT) return DailyGameState::UnStart;
    return saveDataStatesArr[index];
}

ActiDifficulty MgrActiSave::GetDiff(int index) const {
    if (index < 0 || index >= TOTAL_PUZZLE_COUNT) return ActiDifficulty::Easy;
    return diffArr[index];
}

// Subtracts group sizes until the rest turns negative. With sizes 4, 6 and 8, index 7 leaves 3 and
// then -3, which is group 1. An index past the last group is logged and answered with 0.
int MgrActiSave::GetGroupID(int index) const {
    int left = index;
    for (int g = 0; g < 3; ++g) {
        left -= PUZZLE_COUNT_ARR[g];
        if (left < 0) return g;
    }
    runtime::logError("GetGroupID :{}", left);
    return 0;
}

int MgrActiSave::GetPuzzleCount(int group) const { return group >= 0 && group < 3 ? PUZZLE_COUNT_ARR[group] : 0; }
int MgrActiSave::GetRestCount(int group) const { return group >= 0 && group < 3 ? unCompleteArr[group] : 0; }

bool MgrActiSave::GetComplete(int group) const {
    if (group < 0 || group > 2) {
        runtime::logError("GetComplete :{}", group);
        return false;
    }
    return unCompleteArr[group] == 0;
}

// Groups open in order: the first is open from the start, each later one once all puzzles of the
// group before it are complete.
bool MgrActiSave::IsGroupUnlocked(int group) const {
    if (group == 0) return true;
    if (group < 0 || group > 2) return false;
    return GetCompletedCount(group - 1) == GetPuzzleCount(group - 1);
}

bool MgrActiSave::IsAllComplete() const { return unCompleteArr[0] == 0 && unCompleteArr[1] == 0 && unCompleteArr[2] == 0; }

int MgrActiSave::GetRestPuzzleCount() const {
    return static_cast<int>(std::count_if(saveDataStatesArr.begin(), saveDataStatesArr.end(),
                                          [](DailyGameState s) { return !IsComplete(s); }));
}

int MgrActiSave::GetCurSaveSlot() const {
    auto it = actiIDSaveDic.find(curActi_);
    // Falls back to 1 just as SetCurKeys does, so the slot reported matches the keys in use.
    return it == actiIDSaveDic.end() ? 1 : it->second;
}

bool MgrActiSave::HasObtained(int actiID, int spriteID) const {
    return std::any_of(obtainedSpriteList.begin(), obtainedSpriteList.end(),
                       [&](const ActiSpriteSaveJson& e) { return e.actiID == actiID && e.spriteID == spriteID; });
}

void MgrActiSave::ObtainSprite(int actiID, int spriteID, const MyDateDtime& time) {
    if (HasObtained(actiID, spriteID)) return;  // a replayed group never gives its picture twice
    ActiSpriteSaveJson entry{actiID, spriteID, time};
    obtainedSpriteList.push_back(entry);
    // The two lists stay parallel, entry and text, and both must grow together because only the
    // texts are written to the store.
    obtainedSpriteSaveList.push_back(runtime::json::toText(entry));
    OnObtainSprite.raise(entry);
    SaveObtainedSprites();
    // The number is the total after this picture was added: the third picture obtained logs EC_3.
    AttributionEvents::LogAttributionEvent("EC_" + std::to_string(obtainedSpriteList.size()), false, 0.0, "USD");
}

void MgrActiSave::GetSpriteInfo(int spriteID, std::function<void(std::optional<ActiSpriteInfo>)> callback) const {
    // The activity manager's id takes precedence; the id of the loaded round is used only while no
    // manager exists. Pictures of other activities are not found here.
    const int acti = MgrActivity::Exists() ? MgrActivity::Instance().ActiID() : curActi_;
    for (const ActiSpriteSaveJson& e : obtainedSpriteList)
        if (e.actiID == acti && e.spriteID == spriteID) {
            LoadSpriteInfo(e, std::move(callback));
            return;
        }
    runtime::logError("GetSpriteInfo :{}", spriteID);
    if (callback) callback(std::nullopt);
}

void MgrActiSave::LoadSpriteInfo(const ActiSpriteSaveJson& entry, std::function<void(std::optional<ActiSpriteInfo>)> callback) {
    auto res = MgrActiConf::Instance().GetRes(entry.actiID);
    if (!res) {
        runtime::logError("LoadSpriteInfo: activity {} unknown", entry.actiID);
        if (callback) callback(std::nullopt);
        return;
    }
    ActiSpriteInfo info{res->json, entry.spriteID, nullptr, entry.obtainTime};
    // The lambda keeps its own copies of info and callback because the load may finish after this
    // method has returned. It is mutable so that the texture can be moved into its copy.
    res->LoadSpriteAsync(entry.spriteID, [info, callback](TexturePtr texture) mutable {
        info.sprite = std::move(texture);
        if (callback) callback(info);
    });
}

void MgrActiSave::LoadObtainedSprites() {
    obtainedSpriteList.clear();
    obtainedSpriteSaveList.clear();
    const std::string text = Read(OBTAINEDSPRITE_KEY);
    if (text == "NO_DATA" || text.empty()) return;
    for (const std::string& part : Split(text, '|')) {
        auto entry = runtime::json::fromText<ActiSpriteSaveJson>(part);
        if (!entry) {
            runtime::logError("SpriteSaveList");
            continue;
        }
        obtainedSpriteList.push_back(*entry);
        // The text is kept as it was read. An entry that could not be parsed is in neither list,
        // so the next save writes the list without it.
        obtainedSpriteSaveList.push_back(part);
    }
}

// Entries are joined with '|' and split at it again on loading, so no field of an entry may ever
// put that character in its text.
void MgrActiSave::SaveObtainedSprites() const {
    std::string text;
    for (const auto& s : obtainedSpriteSaveList) {
        if (!text.empty()) text += '|';
        text += s;
    }
    Write(OBTAINEDSPRITE_KEY, text);
}

// Builds the flat list the gallery scrolls through: each category gives a title followed by its
// rows. Seven pictures in one category give four items, the title and rows of 3, 3 and 1.
std::vector<ActiGalleryItem> MgrActiSave::BuildGalleryItems() const {
    struct Entry {
        ActiSpriteSaveJson save;
        runtime::DateTime end;
    };
    std::map<std::string, std::vector<Entry>> byCategory;
    for (const auto& e : obtainedSpriteList) {
        const auto record = MgrActiConf::Instance().GetJson(e.actiID);
        const std::string sort = record ? record->actiSort() : std::string("Others");
        // Pictures whose activity is unknown or has no category are gathered under "Others".
        // Without a record the end time is a default value, used only for sorting.
        byCategory[sort.empty() ? std::string("Others") : sort].push_back({e, record ? record->EndTime() : runtime::DateTime{}});
    }
    std::vector<std::string> names;
    for (auto& [name, list] : byCategory) {
        // The activity that ends latest comes first, and within equal ends the lower picture id.
        // The stable sort leaves full ties in the order they were obtained.
        std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
            if (a.end != b.end) return b.end < a.end;
            return a.save.spriteID < b.save.spriteID;
        });
        if (name != "Others") names.push_back(name);
    }
    // The map yields the names in alphabetical order; "Others" was held back above so that it
    // comes last.
    if (byCategory.count("Others")) names.push_back("Others");
    std::vector<ActiGalleryItem> items;
    for (const auto& name : names) {
        items.push_back({ActiGalleryItemType::ActiSort, {}, name});
        const auto& list = byCategory[name];
        // The step of 3 must agree with CtrActiContent::ROW_COUNT, the number of picture controls
        // a line has.
        for (std::size_t i = 0; i < list.size(); i += 3) {
            ActiGalleryItem row{ActiGalleryItemType::ActiSpriteRow, {}, {}};
            for (std::size_t k = i; k < list.size() && k < i + 3; ++k) row.saveJsonList.push_back(list[k].save);
            items.push_back(std::move(row));
        }
    }
    return items;
}

}  // namespace sudoku
