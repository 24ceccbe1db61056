/*
 * Restores garden progress from small text records in the preferences store, applies it to the
 * shared configuration objects, and writes it back as things are unlocked. An unlock is held
 * twice: as an id in one of the saved lists, and as a flag on the configuration object, which the
 * completion and count queries read. Loading starts with the shelves, because they choose
 * curShelf, and the search for the next thing to offer starts from that shelf. Unlocking a plant,
 * item or clean spot sets the flag, records the id, broadcasts, saves and repeats that search.
 * When the sort configuration loads again, the shelf flags and the offered thing are worked out
 * anew.
 */
#include "garden/MgrGardenModel.h"

#include <algorithm>
#include <charconv>

#include "common/MessageCentre.h"
#include "garden/MgrGardenGift.h"
#include "runtime/log/Log.h"
#include "storage/MgrStatistics.h"
#include "ui/animation/PrefsStore.h"

namespace sudoku {

namespace {

GardenMessageCentre& centre() { return GardenMessageCentre::instanve(); }

// Empty pieces are dropped, so a trailing or doubled separator adds nothing: "0," gives just "0",
// and "," gives an empty list.
std::vector<std::string> pieces(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : text) {
        if (c == sep) {
            if (!piece.empty()) out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) out.push_back(piece);
    return out;
}

// A stored value that is not a number reads as absent.
bool number(const std::string& text, int& out) {
    // The whole text has to be consumed: "12" passes, while "12x" fails although out has already
    // become 12. Callers must therefore check the result before using out.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        runtime::logError("garden: \"{}\" is not a number; left out", text);
        return false;
    }
    return true;
}

// Puts commas only between ids, so {3, 7} becomes "3,7" and an empty list becomes an empty string;
// pieces reads both forms back.
std::string joined(const std::vector<int>& ids) {
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
    return out;
}

// Keeps the order in which ids were first added and ignores repeats, so a duplicate in a saved
// string cannot inflate the counts taken from list sizes.
void addOnce(std::vector<int>& list, int id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

// Creates the model on first use but loads nothing; progress is there only after Init. The private
// constructor is why plain new is used instead of std::make_unique.
MgrGardenModel& MgrGardenModel::Instance() {
    if (!instance_) instance_.reset(new MgrGardenModel());
    return *instance_;
}

void MgrGardenModel::DestroyInstance() {
    if (!instance_) return;
    // Both handlers come off while the instance still exists. The second is bound to the model's
    // address, so leaving it registered past the reset would make a later configuration load call
    // into freed memory.
    ConfShelf::onInitComplete -= &ConfShelf::SortShelfsByOldGardenUnlock;
    ConfGardenSort::OnInitComplete -= runtime::Delegate<void()>::bind(instance_.get(), &MgrGardenModel::OnGardenSortLoaded);
    instance_->attribution.Unsubscribe();
    instance_.reset();
}

bool MgrGardenModel::contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool MgrGardenModel::IsGardenUnlocked() const {
    // True from the fifth win on: 4 wins give false, 5 give true.
    return MgrStatisticsCantReset::Instance().GetTotal().winCount > 4;
}

// ---- loading ----

void MgrGardenModel::Init() {
    if (inited_) return;
    // Set before the loading starts, so a nested or repeated call returns at once and the handlers
    // below are added only once.
    inited_ = true;
    LoadSunshine(PrefsStore::GetString(SunshineKey, "0|0"));
    LoadShelfs(PrefsStore::GetString(ShelfsKey, "0,"));
    LoadPlants(PrefsStore::GetString(PlantsKey, "_,"));
    LoadItems(PrefsStore::GetString(ItemsKey, ","));
    LoadCleans(PrefsStore::GetString(CleansKey, ","));
    // Needs curShelf from LoadShelfs and the unlock flags from the other loaders; run earlier, it
    // would offer things the player already has.
    UpdateCurThingByGardenSort();
    ConfShelf::onInitComplete += &ConfShelf::SortShelfsByOldGardenUnlock;
    ConfGardenSort::OnInitComplete += runtime::Delegate<void()>::bind(this, &MgrGardenModel::OnGardenSortLoaded);
    MgrGardenGift::Instance().Load();
    attribution.Init();
    attribution.Subscribe();
}

void MgrGardenModel::LoadSunshine(const std::string& text) {
    const std::size_t bar = text.find('|');
    int all = 0, now = 0;
    // Both halves must parse before either field changes. "12|5" gives a lifetime total of 12 and
    // a balance of 5; "12|" leaves both fields as they were.
    if (bar != std::string::npos && number(text.substr(0, bar), all) && number(text.substr(bar + 1), now)) {
        allSunshine = all;
        sunShine = now;
    }
}

void MgrGardenModel::LoadShelfs(const std::string& text) {
    for (const std::string& p : pieces(text, ',')) {
        int id = 0;
        if (number(p, id)) addOnce(unlockShelfIds, id);
    }
    ApplyUnlockedShelves();
    ConfShelf::SortShelfsByOldGardenUnlock();
}

// Makes the unlocked shelf with the highest idx the current one, whatever the order of the ids.
// With shelves at idx 0, 2 and 1 unlocked, the one at 2 wins. Ids without a configured shelf are
// skipped here but stay in the list, so they are saved again and can match after a later
// configuration load.
void MgrGardenModel::ApplyUnlockedShelves() {
    for (int id : unlockShelfIds) {
        if (ShelfPtr s = ConfShelf::GetShelf(id)) {
            s->Unlock();
            if (!curShelf || s->idx > curShelf->idx) curShelf = s;
        }
    }
}

void MgrGardenModel::LoadPlants(const std::string& text) {
    for (const std::string& entry : pieces(text, ',')) {
        const std::size_t bar = entry.find('_');
        // Without an underscore, bar is npos and substr returns the whole entry. The default "_,"
        // yields the entry "_", whose first part is empty, so it is skipped without logging an
        // error.
        const std::string first = entry.substr(0, bar);
        int id = 0;
        if (first.empty() || !number(first, id)) continue;
        // The id is recorded before the configuration lookup, so a plant absent from the
        // configuration still counts as unlocked and is written back on the next save.
        addOnce(unlockPlantIds, id);
        auto it = ConfPlant::dic.find(id);
        if (it == ConfPlant::dic.end()) continue;
        it->second->Unlock();
        // An entry with no suffix, such as "12", shows the plant only if its type is Normal. With
        // a suffix the saved choice decides: "12_1" is in use, "12_0" is not.
        if (bar == std::string::npos) it->second->onUse = it->second->type == PlantType::Normal;
        else it->second->onUse = entry.substr(bar + 1) == "1";
    }
}

void MgrGardenModel::LoadItems(const std::string& text) {
    for (const std::string& p : pieces(text, ',')) {
        int id = 0;
        if (!number(p, id)) continue;
        addOnce(unlockItemIds, id);
        if (auto it = ConfShelfItems::dic.find(id); it != ConfShelfItems::dic.end()) it->second->Unlock();
    }
}

void MgrGardenModel::LoadCleans(const std::string& text) {
    for (const std::string& p : pieces(text, ',')) {
        int id = 0;
        if (!number(p, id)) continue;
        addOnce(unlockCleanIds, id);
        if (auto it = ConfClean::dic.find(id); it != ConfClean::dic.end()) it->second->Unlock();
    }
}

void MgrGardenModel::OnGardenSortLoaded() {
    ApplyUnlockedShelves();
    UpdateCurThingByGardenSort();
}

// ---- saving: every key but sunshine goes to the disk at once ----

void MgrGardenModel::SaveSunshine() {
    PrefsStore::SetString(SunshineKey, std::to_string(allSunshine) + "|" + std::to_string(sunShine));
}

void MgrGardenModel::SaveShelfs() {
    PrefsStore::SetString(ShelfsKey, joined(unlockShelfIds));
    PrefsStore::SaveAll();
}

// Writes id and in-use flag as pairs, for example "12_1,15_0", the form LoadPlants splits at the
// underscore. The flag is read from the configuration object, so onUse must be up to date before
// this is called.
void MgrGardenModel::SavePlants() {
    std::string out;
    for (std::size_t i = 0; i < unlockPlantIds.size(); ++i) {
        const int id = unlockPlantIds[i];
        auto it = ConfPlant::dic.find(id);
        const bool inUse = it != ConfPlant::dic.end() && it->second->onUse;
        out += (i ? "," : "") + std::to_string(id) + "_" + (inUse ? "1" : "0");
    }
    PrefsStore::SetString(PlantsKey, out);
    PrefsStore::SaveAll();
}

void MgrGardenModel::SaveItems() {
    PrefsStore::SetString(ItemsKey, joined(unlockItemIds));
    PrefsStore::SaveAll();
}

void MgrGardenModel::SaveCleans() {
    PrefsStore::SetString(CleansKey, joined(unlockCleanIds));
    PrefsStore::SaveAll();
}

// ---- queries ----

bool MgrGardenModel::AreNormalPlantsUnlocked(const ShelfPtr& shelf) const {
    if (!shelf) return false;
    for (const PlantPtr& p : ConfPlant::GetShelfPlants(shelf->id))
        if (p->type == PlantType::Normal && !p->isUnlock) return false;
    return true;
}

// Locked plants of other types do not hold a shelf back. A null shelf counts as incomplete, which
// lets TryUnlockNextShelf pass curShelf without checking it first.
bool MgrGardenModel::IsShelfComplete(const ShelfPtr& shelf) const {
    if (!shelf) return false;
    if (const auto* items = ConfShelfItems::GetShelfItems(shelf->id))
        for (const ItemPtr& i : *items)
            if (!i->isUnlock) return false;
    for (const CleanPtr& c : ConfClean::GetConfCleanList(shelf->id))
        if (!c->isUnlock) return false;
    return AreNormalPlantsUnlocked(shelf);
}

// Counts plants of every type, unlike IsShelfComplete. A shelf with four Normal plants and one
// Coin plant can be complete while showing 4 of 5 things unlocked.
int MgrGardenModel::GetThingCount(const ShelfPtr& shelf) const {
    if (!shelf) return 0;
    const auto* items = ConfShelfItems::dicShelfItems.count(shelf->id) ? &ConfShelfItems::dicShelfItems.at(shelf->id)
                                                                        : nullptr;
    return static_cast<int>(ConfPlant::GetShelfPlants(shelf->id).size() + (items ? items->size() : 0) +
                            ConfClean::GetConfCleanList(shelf->id).size());
}

int MgrGardenModel::GetUnlockedPlantCount(const ShelfPtr& shelf) const {
    int n = 0;
    if (shelf)
        for (const PlantPtr& p : ConfPlant::GetShelfPlants(shelf->id)) n += p->isUnlock;
    return n;
}

int MgrGardenModel::GetUnlockedItemCount(const ShelfPtr& shelf) const {
    int n = 0;
    if (shelf)
        if (auto it = ConfShelfItems::dicShelfItems.find(shelf->id); it != ConfShelfItems::dicShelfItems.end())
            for (const ItemPtr& i : it->second) n += i->isUnlock;
    return n;
}

int MgrGardenModel::GetUnlockedCleanCount(const ShelfPtr& shelf) const {
    int n = 0;
    if (shelf)
        for (const CleanPtr& c : ConfClean::GetConfCleanList(shelf->id)) n += c->isUnlock;
    return n;
}

int MgrGardenModel::GetUnlockedThingCount(const ShelfPtr& shelf) const {
    return GetUnlockedItemCount(shelf) + GetUnlockedPlantCount(shelf) + GetUnlockedCleanCount(shelf);
}

// Returns the first locked thing in idx order, or {true, nullptr} when every entry of the list is
// unlocked. {false, nullptr} means the list is absent or some entry could not be counted. The
// pointer is borrowed from the configuration maps, so it is only good while they keep that object.
std::pair<bool, IGardenThing*> MgrGardenModel::FindSmallLockInShelf(int shelfId) const {
    std::vector<SortPtr>* list = ConfGardenSort::getGardenSortList(shelfId);
    if (!list) {
        runtime::logError("infoGardenSortList is null");
        return {false, nullptr};
    }
    // Sorts the configuration's own list in place, although this method is const; entries with
    // equal idx keep their relative order.
    std::stable_sort(list->begin(), list->end(), [](const SortPtr& a, const SortPtr& b) { return a->idx < b->idx; });
    std::size_t unlocked = 0;
    for (const SortPtr& e : *list) {
        switch (e->type) {
            case GardenThingType::Plant: {
                auto it = ConfPlant::dic.find(e->id);
                if (it == ConfPlant::dic.end()) break;
                if (it->second->isUnlock) ++unlocked;
                else if (it->second->type == PlantType::Normal) return {false, it->second.get()};
                break;
            }
            case GardenThingType::Item: {
                auto it = ConfShelfItems::dic.find(e->id);
                if (it == ConfShelfItems::dic.end()) break;
                if (!it->second->isUnlock) return {false, it->second.get()};
                ++unlocked;
                break;
            }
            case GardenThingType::Clean: {
                auto it = ConfClean::dic.find(e->id);
                if (it == ConfClean::dic.end()) break;
                if (!it->second->isUnlock) return {false, it->second.get()};
                ++unlocked;
                break;
            }
            default:
                runtime::logError("Error in UpdateCurThingByGardenSort");
        }
    }
    // Entries whose id has no configured object are not counted. With three entries, two unlocked
    // and one unknown, 2 does not equal 3, so the shelf is not reported as finished.
    if (unlocked == list->size()) return {true, nullptr};
    runtime::logError("Error in FindSmallLockInShelf:{}", shelfId);
    return {false, nullptr};
}

// ---- changes ----

void MgrGardenModel::SetSunshine(int value) {
    if (value == sunShine) return;
    // Only gains raise the lifetime total. From a total of 12 and a balance of 5, setting 8 gives
    // 15 and 8; spending down to 2 then leaves 15 and 2.
    if (value > sunShine) allSunshine += value - sunShine;
    sunShine = value;
    centre().Broadcast(MessageId::OnSunshineChange, value);
    SaveSunshine();
}

void MgrGardenModel::UnlockPlant(int id) {
    auto it = ConfPlant::dic.find(id);
    if (it == ConfPlant::dic.end() || it->second->isUnlock) return;
    // Held separately from the iterator, because listeners run between here and the last use of
    // the plant.
    const PlantPtr plant = it->second;
    plant->Unlock();
    // The id can already be listed while the flag was unset, as happens when a saved id had no
    // configured plant at load time. It is then neither added nor announced as new a second time.
    if (!contains(unlockPlantIds, id)) {
        unlockPlantIds.push_back(id);
        centre().Broadcast(MessageId::OnUnlockCurThing, GardenThingType::Plant, id);
    }
    centre().Broadcast(MessageId::UpdateUnlockFlowerCount, static_cast<int>(unlockPlantIds.size()));
    centre().Broadcast(MessageId::OnUnlockPlant, id);
    if (plant->type == PlantType::Coin) centre().Broadcast(MessageId::UnlockPlantCoin, id);
    else if (plant->type == PlantType::Normal) centre().Broadcast(MessageId::UnlockPlantOne, id);
    SavePlants();
    UpdateCurThingByGardenSort();
}

void MgrGardenModel::UnlockItem(int id) {
    auto it = ConfShelfItems::dic.find(id);
    if (it == ConfShelfItems::dic.end()) return;
    if (!it->second->isUnlock) {
        it->second->Unlock();
        addOnce(unlockItemIds, id);
        centre().Broadcast(MessageId::OnUnlockItem, id);
        // The next offer is chosen before OnUnlockCurThing goes out below, so listeners to that
        // message already see the new curThing.
        UpdateCurThingByGardenSort();
        SaveItems();
    }
    // Sent even if the item was unlocked before; only an id missing from the configuration stays
    // silent.
    centre().Broadcast(MessageId::OnUnlockCurThing, GardenThingType::Item, id);
}

void MgrGardenModel::UnlockClean(int id) {
    auto it = ConfClean::dic.find(id);
    if (it == ConfClean::dic.end()) return;
    if (!it->second->isUnlock) {
        it->second->Unlock();
        addOnce(unlockCleanIds, id);
        centre().Broadcast(MessageId::OnUnlockClean, id);
        UpdateCurThingByGardenSort();
        SaveCleans();
    }
    centre().Broadcast(MessageId::OnUnlockCurThing, GardenThingType::Clean, id);
}

void MgrGardenModel::UsePlant(const PlantPtr& plant) {
    if (!plant) return;
    // At most one plant shows at a place, so the others sharing its shelf and idx are switched off
    // first. The chosen plant is set afterwards because it may be in that same list.
    if (const auto* same = ConfPlant::GetShelfSamePlacePlants(plant->shelfId, plant->idx))
        for (const PlantPtr& p : *same) p->onUse = false;
    plant->onUse = true;
    SavePlants();
}

void MgrGardenModel::TryUnlockNextShelf() {
    if (!IsShelfComplete(curShelf)) return;
    ShelfPtr next = ConfShelf::GetNextShelf(curShelf->id);
    if (!next) return;
    // Announces the number of the garden about to open, hence the + 1 before the id is added: with
    // two shelves unlocked, listeners receive 3.
    centre().Broadcast(MessageId::OnUnlockNextGarden, static_cast<int>(unlockShelfIds.size()) + 1);
    next->Unlock();
    addOnce(unlockShelfIds, next->id);
    curShelf = next;
    SaveShelfs();
}

// Looks in the current shelf first and, when nothing is left there, in the shelves after it, even
// ones not yet unlocked. The offer can thus already point into the next garden before
// TryUnlockNextShelf has moved curShelf.
void MgrGardenModel::UpdateCurThingByGardenSort() {
    if (!curShelf) return;
    auto [all, thing] = FindSmallLockInShelf(curShelf->id);
    if (!thing) {
        for (ShelfPtr s = ConfShelf::GetNextShelf(curShelf->id); s; s = ConfShelf::GetNextShelf(s->id)) {
            auto [allN, thingN] = FindSmallLockInShelf(s->id);
            if (thingN) {
                curThing = thingN;
                centre().Broadcast(MessageId::OnCurThingChange);
                return;
            }
            curThing = nullptr;
            // A single shelf that is not fully unlocked keeps this false to the end, so
            // finishAllShelf needs the current shelf and all those after it to be finished.
            all = all && allN;
        }
        if (all) finishAllShelf = true;
        else runtime::logError("UpdateCurThingByGardenSortA:{}", curShelf->id);
    } else {
        curThing = thing;
    }
    centre().Broadcast(MessageId::OnCurThingChange);
}

void MgrGardenModel::SetNewUnlock(bool flag) {
    isNewUnlock = flag;
    // Only clearing the flag is announced, as the end of the unlock animation; setting it is
    // silent.
    if (!flag) centre().Broadcast(MessageId::OnFinishGardenUnlockAnim);
}

// ---- saved game state ----

void GameStateStore::SetGameState(int state) { PrefsStore::SetString(Key, std::to_string(state)); }

int GameStateStore::GetGameState() {
    const std::string text = PrefsStore::GetString(Key, "0");
    int value = 0;
    // A stored text that is not a plain number reads as 0, the same as a missing key. The explicit
    // fallback matters because number can leave a partly parsed value behind.
    return number(text, value) ? value : 0;
}

}  // namespace sudoku
