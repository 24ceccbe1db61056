/*
 * Turns the JSON texts of the garden tables into shared records and answers lookups on them.
 * InitConf reads a table's list and builds a fresh record per entry; for shelves, plants, items
 * and clean spots mergeInto then joins these with the id map, so a record already known keeps its
 * object and its unlock flag. Plants, items and clean spots are also grouped by shelf before the
 * completion event is raised and the caller's callback runs. New records ask MgrGardenModel
 * whether they are unlocked and start locked if there is no model yet. The index-based shelf
 * getters need SortShelfsByOldGardenUnlock to have run first.
 */
#include "garden/GardenConf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "garden/BundleRegistry.h"
#include "garden/MgrGardenModel.h"
#include "net/MgrBundleTransfer.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"

namespace sudoku {

namespace json = runtime::json;

namespace {

// The list of a table's text, or none when the text is refused (nothing changes then).
std::optional<json::JsonValue> readList(const std::string& data, const char* listName, const char* emptyMessage,
                                        int& version) {
    // Empty text, a root that is not an object and a missing list are refused silently; text that
    // does not parse and an empty list are logged.
    if (data.empty()) return std::nullopt;
    auto root = json::parseValue(data, "garden table");
    if (!root) {
        runtime::logError("load conf is not a json");
        return std::nullopt;
    }
    if (!root->is_object()) return std::nullopt;
    const json::JsonValue* list = json::member(*root, listName);
    if (!list || !list->is_array()) return std::nullopt;
    if (list->empty()) {
        // An empty list is refused, so a reload cannot wipe a table and the earlier records stay.
        // The log gets at most the first 50 characters; substr copes with a shorter text.
        runtime::logError("{}{}", emptyMessage, data.substr(0, 50));
        return std::nullopt;
    }
    // Written only after the list has passed, so a refused table leaves the caller's version
    // alone. A table without cVersion counts as version 0.
    version = json::get<int>(*root, "cVersion", 0);
    // Copied out, because the list belongs to root, which ends with this function.
    return *list;
}

// A table that names one record id twice is refused whole: applying half of it would leave
// the garden between two versions.
bool idsUnique(const json::JsonValue& list, const char* table) {
    std::set<int> seen;
    for (const auto& r : list) {
        // A record without an id reads as 0, so two such records count as a duplicate and refuse
        // the table.
        const int id = json::get<int>(r, "id", 0);
        if (!seen.insert(id).second) {
            runtime::logError("{}: record id {} appears twice; the table is refused", table, id);
            return false;
        }
    }
    return true;
}

// Cuts at each separator and keeps empty pieces: "a||b" gives "a", "" and "b". Empty text gives
// one empty piece, so the result has at least one element.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : text) {
        if (c == sep) {
            out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The text after the last separator has nothing behind it to trigger a push; without this line
    // "1,2" would lose its "2".
    out.push_back(piece);
    return out;
}

// Reads a '|' list of names and drops the empty pieces, so "a||b|" gives "a" and "b" and an empty
// text gives an empty list.
std::vector<std::string> nonEmpty(const std::string& text) {
    std::vector<std::string> out;
    for (auto& p : split(text, '|'))
        if (!p.empty()) out.push_back(p);
    return out;
}

// Reads "x,y"; a missing or empty part stays 0, so "12.5," gives (12.5, 0), and parts after the
// second are ignored. When x cannot be read, stof throws before y is reached: "abc,5" is logged
// and gives (0, 0).
Vec2f parseVec(const std::string& text) {
    Vec2f v;
    const auto parts = split(text, ',');
    try {
        if (!parts.empty() && !parts[0].empty()) v.x = std::stof(parts[0]);
        if (parts.size() > 1 && !parts[1].empty()) v.y = std::stof(parts[1]);
    } catch (const std::exception&) {
        runtime::logError("garden position \"{}\" is not two numbers", text);
    }
    return v;
}

// Prices beyond what an int holds are held at its ends (a cast would be undefined).
int wholePart(float value) {
    // NaN has to go first: its comparisons are false, so the clamp below would not bring it into
    // range for the cast.
    if (std::isnan(value)) return 0;
    // Works in double because it holds both int limits exactly, while a float would round
    // 2147483647 up to 2147483648. The fraction is cut towards zero: 4.99 gives 4, -4.99 gives -4,
    // and 3000000000 ends at 2147483647.
    const double whole = std::trunc(static_cast<double>(value));
    return static_cast<int>(std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// Asks the model one of its unlock questions, passed as a member pointer. Without a model the
// answer is false, and HasInstance is tested first so that Instance is not called then.
bool modelLists(bool (MgrGardenModel::*query)(int) const, int id) {
    return MgrGardenModel::HasInstance() && (MgrGardenModel::Instance().*query)(id);
}

// The sort is stable, so records that share an idx keep the order they came in.
template <typename Ptr>
void sortByIdx(std::vector<Ptr>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Ptr& a, const Ptr& b) { return a->idx < b->idx; });
}

// Replaces the id map: kept records are updated in place, new ones unlocked when the model
// already lists them.
template <typename Ptr, typename Make, typename Unlocked>
std::map<int, Ptr> mergeInto(std::map<int, Ptr>& dic, const json::JsonValue& list, Make make, Unlocked unlocked,
                             std::vector<Ptr>& built) {
    // Records missing from the new list are not carried into next and so leave the id map. The
    // caller's map is not changed here; it is replaced when the caller assigns the result.
    std::map<int, Ptr> next;
    for (const auto& r : list) {
        Ptr fresh = make(r);
        auto old = dic.find(fresh->id);
        if (old != dic.end()) {
            // The old object stays and takes the new values, so pointers held elsewhere remain
            // current. The UpdateFrom methods of these records do not copy isUnlock, so a reload
            // does not lock a thing again.
            old->second->UpdateFrom(*fresh);
            next[fresh->id] = old->second;
            // built follows the order of the table, which the id map loses because it sorts by id.
            built.push_back(old->second);
        } else {
            if (unlocked(fresh->id)) fresh->Unlock();
            next[fresh->id] = fresh;
            built.push_back(fresh);
        }
    }
    return next;
}

// Adds a record unless its id is already listed. A record kept by mergeInto is found again as the
// same pointer and left alone, so reading a table twice does not list it twice.
template <typename Ptr>
void addToShelfList(std::vector<Ptr>& list, const Ptr& record) {
    for (auto& r : list)
        if (r->id == record->id) {
            if (r != record) r->UpdateFrom(*record);
            return;
        }
    list.push_back(record);
}

}  // namespace

// ---- records ----

void ShelfInfo::LinkBundles() {
    // Resolves the three ids through the registry. It has to run again whenever an id changes, as
    // the pointers do not follow the ids by themselves.
    bundleBg = BundleRegistry::Get(bgId);
    bundlePreview = BundleRegistry::Get(atlaId);
    bundleShelf = BundleRegistry::Get(abId);
}

// Takes over the configured fields but not isUnlock, which is a state of the running game and not
// part of the table. The id is not copied because the two records were matched by it.
void ShelfInfo::UpdateFrom(const ShelfInfo& o) {
    abId = o.abId;
    atlaId = o.atlaId;
    bgId = o.bgId;
    name = o.name;
    idx = o.idx;
    pos = o.pos;
    plantPos = o.plantPos;
    // The ids above may have changed, so the bundle pointers are looked up again; otherwise they
    // would still name the old bundles.
    LinkBundles();
}

// Collects the background, the shelf and the bundles of its plants that are not on the device. The
// plants come from ConfPlant, so before that table is read the answer covers just the shelf's own
// two bundles. The preview bundle is not part of the check.
bool ShelfInfo::IsBundlesReady() {
    toLoadBundles.clear();
    auto add = [this](const std::shared_ptr<BundleInfo>& b) {
        // An id the registry did not resolve leaves a null pointer; it is passed over and does not
        // make the shelf unready.
        if (!b || b->IsOnDevice()) return;
        // Several plants can share one bundle, so it is listed once, compared by pointer.
        if (std::find(toLoadBundles.begin(), toLoadBundles.end(), b) == toLoadBundles.end()) toLoadBundles.push_back(b);
    };
    add(bundleBg);
    add(bundleShelf);
    for (const PlantPtr& p : ConfPlant::GetShelfPlants(id)) add(p->bundlePlant);
    return toLoadBundles.empty();
}

void PlantInfo::LinkBundles() { bundlePlant = BundleRegistry::Get(abId); }

// Leaves isUnlock and onUse as they are, so a reload does not disturb a plant in use, and resolves
// the bundle again for the new abId.
void PlantInfo::UpdateFrom(const PlantInfo& o) {
    abId = o.abId;
    name = o.name;
    shelfId = o.shelfId;
    idx = o.idx;
    sunShine = o.sunShine;
    type = o.type;
    LinkBundles();
}

// The name copied here is the last part of the path, as ConfShelfItems::InitConf builds it.
// isUnlock is left alone.
void ShelfItemInfo::UpdateFrom(const ShelfItemInfo& o) {
    atlaId = o.atlaId;
    name = o.name;
    path = o.path;
    shelfId = o.shelfId;
    idx = o.idx;
    price = o.price;
    type = o.type;
}

// isUnlock is not touched, so a spot already cleaned keeps its state over a reload.
void CleanInfo::UpdateFrom(const CleanInfo& o) {
    name = o.name;
    shelfId = o.shelfId;
    idx = o.idx;
    sunShine = o.sunShine;
    IAPprice = o.IAPprice;
    type = o.type;
}

// ---- shelves ----

bool ConfShelf::InitConf(const std::string& data, std::function<void()> onComplete) {
    // Both checks come before any static member is written, so a refused table leaves the previous
    // shelves and version in place and returns false without raising the event or calling
    // onComplete.
    int version = 0;
    auto list = readList(data, "shelfs", "ConfShelf count == 0:", version);
    if (!list || !idsUnique(*list, "ConfShelf")) return false;
    cVersion = version;
    auto make = [](const json::JsonValue& r) {
        auto s = std::make_shared<ShelfInfo>();
        s->id = json::get<int>(r, "id", 0);
        s->abId = json::get<int>(r, "abId", 0);
        s->atlaId = json::get<int>(r, "atlaId", 0);
        s->bgId = json::get<int>(r, "bgId", 0);
        s->name = json::get(r, "name", "");
        s->idx = json::get<int>(r, "idx", 0);
        s->pos = parseVec(json::get(r, "pos", ""));
        const std::string places = json::get(r, "plantPos", "");
        // Without this test an empty text would give one place at (0, 0), since split returns one
        // empty piece for it. Empty pieces inside a longer text are kept as (0, 0), so later
        // places do not shift.
        if (!places.empty())
            for (const auto& p : split(places, '|')) s->plantPos.push_back(parseVec(p));
        s->LinkBundles();
        // The word after each id says whether its bundle is missing: True means the registry gave
        // none. The record is kept all the same.
        if (!s->bundleBg || !s->bundleShelf)
            runtime::logError("Garden bundle config is wrong: {}|{}|{}|{}", s->bgId, s->bundleBg ? "False" : "True",
                              s->abId, s->bundleShelf ? "False" : "True");
        return s;
    };
    std::vector<ShelfPtr> built;
    dic = mergeInto(dic, *list, make, [](int id) { return modelLists(&MgrGardenModel::IsShelfUnlocked, id); }, built);
    // Rebuilt from built and not from dic, because dic is sorted by id while order must follow the
    // table.
    order.clear();
    for (const auto& s : built) order.push_back(s->id);
    // Raised after dic and order are both complete, so handlers can already query the new table.
    // onComplete runs after the event and may be empty.
    onInitComplete.raise();
    if (onComplete) onComplete();
    return true;
}

// An unknown id is logged and gives null, so callers have to test the result.
ShelfPtr ConfShelf::GetShelf(int id) {
    auto it = dic.find(id);
    if (it != dic.end()) return it->second;
    runtime::logError("dicShelf has not id:{}", id);
    return nullptr;
}

// Returns the shelves in table order as a new vector; sorting or changing it does not affect the
// table.
std::vector<ShelfPtr> ConfShelf::GetAllShelfs() {
    std::vector<ShelfPtr> out;
    for (int id : order)
        if (auto it = dic.find(id); it != dic.end()) out.push_back(it->second);
    return out;
}

void ConfShelf::SortShelfs(std::vector<ShelfPtr>& list) { sortByIdx(list); }

// Builds the display order: first the shelves the model lists as unlocked, in the model's order,
// then the locked ones by idx. If the model lists 3 and 1, and the locked shelves are 2 (idx 5)
// and 4 (idx 2), the result is 3, 1, 4, 2.
void ConfShelf::SortShelfsByOldGardenUnlock() {
    infoShelvesSortList.clear();
    std::vector<int> unlocked;
    if (MgrGardenModel::HasInstance()) unlocked = MgrGardenModel::Instance().GetUnlockedShelfIds();
    // Ids the model knows but the table does not have are skipped without a log line.
    for (int id : unlocked)
        if (auto it = dic.find(id); it != dic.end()) infoShelvesSortList.push_back(it->second);
    std::vector<ShelfPtr> rest;
    for (const auto& s : GetAllShelfs()) {
        if (s->isUnlock) continue;
        // Keeps a shelf from appearing twice when the model lists it but its own flag has not been
        // set.
        if (std::find(unlocked.begin(), unlocked.end(), s->id) != unlocked.end()) continue;
        if (std::find(rest.begin(), rest.end(), s) != rest.end()) continue;
        rest.push_back(s);
    }
    SortShelfs(rest);
    infoShelvesSortList.insert(infoShelvesSortList.end(), rest.begin(), rest.end());
}

// The index counts in the display order, not in ids or idx values. Anything outside the list,
// including a negative index, gives null.
ShelfPtr ConfShelf::GetShelfByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(infoShelvesSortList.size())) return nullptr;
    return infoShelvesSortList[static_cast<std::size_t>(index)];
}

// An id that is not in the display order is logged and gives 0, the same value as the first shelf,
// so the result alone does not show a miss.
int ConfShelf::GetRealIndexOfShelf(int id) {
    for (std::size_t i = 0; i < infoShelvesSortList.size(); ++i)
        if (infoShelvesSortList[i]->id == id) return static_cast<int>(i);
    runtime::logError("Error in GetRealIndexOfShelf : {}", id);
    return 0;
}

// Gives null both for the last shelf in the display order and for an id that is not in it.
ShelfPtr ConfShelf::GetNextShelf(int shelfId) {
    for (std::size_t i = 0; i < infoShelvesSortList.size(); ++i)
        if (infoShelvesSortList[i]->id == shelfId)
            return i + 1 < infoShelvesSortList.size() ? infoShelvesSortList[i + 1] : nullptr;
    return nullptr;
}

// The shelf at index itself is left out: index 2 gives positions 0 and 1. Zero or less gives an
// empty list, and an index past the end gives the whole list.
std::vector<ShelfPtr> ConfShelf::GetInfoShelvesBeforeIndex(int index) {
    std::vector<ShelfPtr> out;
    for (int i = 0; i < index && i < static_cast<int>(infoShelvesSortList.size()); ++i)
        out.push_back(infoShelvesSortList[static_cast<std::size_t>(i)]);
    return out;
}

// Drops the display order along with the map, as it holds shared pointers that would keep the old
// shelves alive. Records that others still hold live on.
void ConfShelf::Reset() {
    dic.clear();
    infoShelvesSortList.clear();
    order.clear();
    cVersion = -1000;
    onInitComplete.clear();
}

// ---- plants ----

bool ConfPlant::InitConf(const std::string& data, std::function<void()> onComplete) {
    int version = 0;
    auto list = readList(data, "plants", "ConfPlant count == 0:", version);
    if (!list || !idsUnique(*list, "ConfPlant")) return false;
    cVersion = version;
    auto make = [](const json::JsonValue& r) {
        auto p = std::make_shared<PlantInfo>();
        p->id = json::get<int>(r, "id", 0);
        p->abId = json::get<int>(r, "abId", 0);
        p->name = json::get(r, "name", "");
        p->shelfId = json::get<int>(r, "shelf", 0);
        p->idx = json::get<int>(r, "idx", 0);
        // One field fills both prices: 4.99 gives sunShine 4 and IAPprice 4.99.
        const float price = json::get<float>(r, "sunshine", 0.0f);
        p->sunShine = wholePart(price);
        p->IAPprice = price;
        // The number is taken over unchecked; an enum with a fixed int base can hold values that
        // have no name.
        p->type = static_cast<PlantType>(json::get<int>(r, "type", 0));
        p->IAPid = json::get(r, "IAPid", "");
        p->LinkBundles();
        return p;
    };
    std::vector<PlantPtr> built;
    // Kept apart in next until the shelf lists are filled; dic is swapped before the event, so
    // handlers see both in the new state.
    auto next = mergeInto(dic, *list, make, [](int id) { return modelLists(&MgrGardenModel::IsPlantUnlocked, id); }, built);
    for (const PlantPtr& p : built) {
        // Two levels: the shelf, then the place given by idx. Plants with the same shelf and idx
        // are alternatives for one place and share a list.
        PlaceMap& places = dicShelfPlants[p->shelfId];
        auto place = std::find_if(places.begin(), places.end(), [&](const auto& e) { return e.first == p->idx; });
        if (place == places.end()) {
            places.emplace_back(p->idx, std::vector<PlantPtr>{});
            // Taken afresh, because emplace_back may move the vector's storage and leave the old
            // iterator invalid.
            place = places.end() - 1;
        }
        addToShelfList(place->second, p);
    }
    dic = std::move(next);
    onInitComplete.raise();
    if (onComplete) onComplete();
    return true;
}

PlantPtr ConfPlant::GetPlant(int id) {
    auto it = dic.find(id);
    if (it != dic.end()) return it->second;
    runtime::logError("dicPlant has not id:{}", id);
    return nullptr;
}

// The pointer leads into the static map. Do not keep it over a Reset; after a reload the places
// and their lists may also have grown.
const ConfPlant::PlaceMap* ConfPlant::GetShelfIdxPlants(int shelfId) {
    auto it = dicShelfPlants.find(shelfId);
    if (it != dicShelfPlants.end()) return &it->second;
    runtime::logError("dicShelfPlants has not id:{}", shelfId);
    return nullptr;
}

// Flattens the places into one list: places in first-seen order, and within a place the plants in
// the order they were added. An unknown shelf gives an empty list and no log line, which lets
// IsBundlesReady ask before plants are read.
std::vector<PlantPtr> ConfPlant::GetShelfPlants(int shelfId) {
    std::vector<PlantPtr> out;
    auto it = dicShelfPlants.find(shelfId);
    if (it == dicShelfPlants.end()) return out;
    for (const auto& place : it->second) out.insert(out.end(), place.second.begin(), place.second.end());
    return out;
}

// Returns null for an unknown shelf or place without logging. A reload can add places and move the
// vector that holds this list, so fetch the pointer again afterwards.
const std::vector<PlantPtr>* ConfPlant::GetShelfSamePlacePlants(int shelfId, int idx) {
    auto it = dicShelfPlants.find(shelfId);
    if (it == dicShelfPlants.end()) return nullptr;
    for (const auto& place : it->second)
        if (place.first == idx) return &place.second;
    return nullptr;
}

void ConfPlant::SortPlants(std::vector<PlantPtr>& list) { sortByIdx(list); }

// Both maps share ownership of the records, so both have to be cleared to release them.
void ConfPlant::Reset() {
    dic.clear();
    dicShelfPlants.clear();
    cVersion = -1000;
    onInitComplete.clear();
}

// ---- decoration items ----

bool ConfShelfItems::InitConf(const std::string& data, std::function<void()> onComplete) {
    int version = 0;
    auto list = readList(data, "items", "ConfShelfItems count == 0:", version);
    if (!list || !idsUnique(*list, "ConfShelfItems")) return false;
    cVersion = version;
    auto make = [](const json::JsonValue& r) {
        auto i = std::make_shared<ShelfItemInfo>();
        i->id = json::get<int>(r, "id", 0);
        i->atlaId = json::get<int>(r, "atlaId", 0);
        i->displayName = json::get(r, "name", "");
        i->path = json::get(r, "path", "");
        // The table's own name goes to displayName, while name is the part after the last slash:
        // "a/b/c" gives "c". A path without a slash is used whole.
        const std::size_t slash = i->path.rfind('/');
        i->name = slash == std::string::npos ? i->path : i->path.substr(slash + 1);
        i->shelfId = json::get<int>(r, "shelf", 0);
        i->idx = json::get<int>(r, "idx", 0);
        i->type = static_cast<ItemType>(json::get<int>(r, "type", 0));
        const float price = json::get<float>(r, "price", 0.0f);
        i->price = wholePart(price);
        i->IAPprice = price;
        i->IAPid = json::get(r, "IAPid", "");
        i->world_x = json::get<float>(r, "world_x", 0.0f);
        i->world_y = json::get<float>(r, "world_y", 0.0f);
        return i;
    };
    std::vector<ItemPtr> built;
    auto next = mergeInto(dic, *list, make, [](int id) { return modelLists(&MgrGardenModel::IsItemUnlocked, id); }, built);
    // Goes through built to keep the table's order inside a shelf's list; operator[] creates the
    // list for a shelf seen for the first time.
    for (const ItemPtr& i : built) addToShelfList(dicShelfItems[i->shelfId], i);
    dic = std::move(next);
    onInitComplete.raise();
    if (onComplete) onComplete();
    return true;
}

ItemPtr ConfShelfItems::GetItem(int id) {
    auto it = dic.find(id);
    if (it != dic.end()) return it->second;
    runtime::logError("dicItem has not id:{}", id);
    return nullptr;
}

// An unknown shelf, or one without items, is logged and gives null, not an empty list.
const std::vector<ItemPtr>* ConfShelfItems::GetShelfItems(int shelfId) {
    auto it = dicShelfItems.find(shelfId);
    if (it != dicShelfItems.end()) return &it->second;
    runtime::logError("dicShelfItems has not id{}", shelfId);
    return nullptr;
}

void ConfShelfItems::SortPlants(std::vector<ItemPtr>& list) { sortByIdx(list); }

void ConfShelfItems::Reset() {
    dic.clear();
    dicShelfItems.clear();
    cVersion = -1000;
    onInitComplete.clear();
}

// ---- clean spots ----

bool ConfClean::InitConf(const std::string& data, std::function<void()> onComplete) {
    int version = 0;
    auto list = readList(data, "cleans", "ConfClean count == 0:", version);
    if (!list || !idsUnique(*list, "ConfClean")) return false;
    cVersion = version;
    auto make = [](const json::JsonValue& r) {
        auto c = std::make_shared<CleanInfo>();
        c->id = json::get<int>(r, "id", 0);
        c->name = json::get(r, "name", "");
        c->shelfId = json::get<int>(r, "shelf", 0);
        c->idx = json::get<int>(r, "idx", 0);
        c->type = static_cast<CleanType>(json::get<int>(r, "type", 0));
        const float price = json::get<float>(r, "price", 0.0f);
        c->sunShine = wholePart(price);
        c->IAPprice = price;
        c->IAPid = json::get(r, "IAPid", "");
        c->world_x = json::get<float>(r, "world_x", 0.0f);
        c->world_y = json::get<float>(r, "world_y", 0.0f);
        c->animationName = json::get(r, "animationName", "");
        // These three fields hold several object names joined by '|'; empty pieces are dropped, so
        // a missing field gives an empty list.
        c->animationObjectList = nonEmpty(json::get(r, "toolObject", ""));
        c->hideObjectList = nonEmpty(json::get(r, "trashObject", ""));
        c->showObjectList = nonEmpty(json::get(r, "afterCleanObject", ""));
        return c;
    };
    std::vector<CleanPtr> built;
    auto next = mergeInto(dic, *list, make, [](int id) { return modelLists(&MgrGardenModel::IsCleanUnlocked, id); }, built);
    for (const CleanPtr& c : built) addToShelfList(dicShelfCleanList[c->shelfId], c);
    dic = std::move(next);
    OnInitComplete.raise();
    if (onComplete) onComplete();
    return true;
}

CleanPtr ConfClean::GetInfoClean(int id) {
    auto it = dic.find(id);
    if (it != dic.end()) return it->second;
    runtime::logError("dicClean has not id:{}", id);
    return nullptr;
}

// Returns a copy, so callers may reorder it freely, though the records in it are still shared. A
// shelf without clean spots gives an empty list and no log line.
std::vector<CleanPtr> ConfClean::GetConfCleanList(int shelfId) {
    auto it = dicShelfCleanList.find(shelfId);
    return it != dicShelfCleanList.end() ? it->second : std::vector<CleanPtr>{};
}

void ConfClean::Reset() {
    dic.clear();
    dicShelfCleanList.clear();
    cVersion = -1000;
    OnInitComplete.clear();
}

// ---- offer order ----

bool ConfGardenSort::InitConf(const std::string& data, std::function<void()> onComplete) {
    int version = 0;
    // There is no idsUnique check here, because a plant, an item and a clean spot may carry the
    // same id; an entry is identified by id and type together.
    auto list = readList(data, "gardenSorts", "ConfGardenSort count == 0:", version);
    if (!list) return false;
    cVersion = version;
    // This table is rebuilt from nothing, unlike the others, so SortInfo objects from an earlier
    // read are not updated.
    dicShelfCleanList.clear();
    for (const auto& r : *list) {
        auto s = std::make_shared<SortInfo>();
        s->id = json::get<int>(r, "id", 0);
        s->idx = json::get<int>(r, "idx", 0);
        s->shelf = json::get<int>(r, "shelf", 0);
        const int type = json::get<int>(r, "type", 0);
        // Checked before the cast so that type holds a named value; a number outside 0 to 2 is
        // logged and the entry keeps the default, Plant.
        if (type < 0 || type > 2) runtime::logError("Error In CreatSortInfo");
        else s->type = static_cast<GardenThingType>(type);
        auto& entries = dicShelfCleanList[s->shelf];
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const SortPtr& e) { return e->id == s->id && e->type == s->type; });
        // A repeated id and type on one shelf changes the earlier entry, which keeps its position,
        // so the last idx wins.
        if (same != entries.end()) (*same)->UpdateFrom(*s);
        else entries.push_back(s);
    }
    OnInitComplete.raise();
    if (onComplete) onComplete();
    return true;
}

// Gives direct access to the stored list, or null for an unknown shelf. InitConf and Reset clear
// the map, so the pointer must not be kept over either.
std::vector<SortPtr>* ConfGardenSort::getGardenSortList(int shelfId) {
    auto it = dicShelfCleanList.find(shelfId);
    return it != dicShelfCleanList.end() ? &it->second : nullptr;
}

void ConfGardenSort::Reset() {
    dicShelfCleanList.clear();
    cVersion = -1000;
    OnInitComplete.clear();
}

// ---- registration ----

void RegisterGardenConfs() {
    // The loader gets a factory per name. The objects it makes carry no table data of their own;
    // they fill the static members, so several instances of a class work on the same table.
    ConfRegistry::Register("ConfShelf", [] { return std::make_unique<ConfShelf>(); });
    ConfRegistry::Register("ConfPlant", [] { return std::make_unique<ConfPlant>(); });
    ConfRegistry::Register("ConfShelfItems", [] { return std::make_unique<ConfShelfItems>(); });
    ConfRegistry::Register("ConfClean", [] { return std::make_unique<ConfClean>(); });
    ConfRegistry::Register("ConfGardenSort", [] { return std::make_unique<ConfGardenSort>(); });
    ConfRegistry::Register("ConfGardenBundles", [] { return std::make_unique<ConfGardenBundles>(); });
    // Transfer reports name the garden bundle catalogue's version.
    MgrBundleTransfer::bagVersion = [] { return BundleRegistry::cBagVersion; };
}

// Clears the tables before the registry their bundle pointers came from.
void ResetGardenConfs() {
    ConfShelf::Reset();
    ConfPlant::Reset();
    ConfShelfItems::Reset();
    ConfClean::Reset();
    ConfGardenSort::Reset();
    BundleRegistry::Reset();
}

}  // namespace sudoku
