/*
 * Declares the records of the garden tables and the classes that load and query them. A loader
 * works through the ConfBase methods, handing a text to InitConf, while the rest of the game uses
 * the static getters and the completion events. Plants, items and clean spots share the
 * IGardenThing interface, so code that offers or sells them need not know which kind it holds.
 * Shelves refer to the other records by shelf id, not by pointer, which lets the tables be read in
 * any order.
 */
#pragma once
// The garden's configuration tables: shelves (one garden each), plants, decoration items, clean
// spots and the order in which a shelf's things are offered. Every table keeps one shared copy
// in static members; a reloaded text updates the records already in use in place, so views that
// hold them see the new values.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/ConfLoader.h"
#include "runtime/event/MulticastEvent.h"

namespace sudoku {

// A forward declaration is enough here, since a shared_ptr member does not need the complete type.
struct BundleInfo;

// The numbers are those of the GardenSort table. ConfGardenSort::InitConf accepts 0 to 2, so a new
// value needs that range widened too.
enum class GardenThingType : int { Plant = 0, Item = 1, Clean = 2 };
enum class PlantType : int { Normal = 0, Video = 1, Coin = 2, IAP = 3 };
// The numbers differ from the plant and clean types: Coin is 0 here but 2 there. The tables store
// plain numbers, so the enums must not be exchanged or renumbered.
enum class ItemType : int { Coin = 0, Video = 1, IAP = 2 };
enum class CleanType : int { Normal = 0, Video = 1, Coin = 2, IAP = 3 };

// Equality compares the floats exactly, without a tolerance.
struct Vec2f {
    float x = 0.0f, y = 0.0f;
    bool operator==(const Vec2f&) const = default;
};

struct BaseGardenInfo {
    virtual ~BaseGardenInfo() = default;
};

// The common face of things that can be unlocked on a shelf. Ids are unique within one kind at
// most, so GetThingType is needed along with Id to name a thing.
class IGardenThing {
public:
    virtual ~IGardenThing() = default;
    virtual int GetPrice() const = 0;
    virtual bool IsUnlock() const = 0;
    virtual GardenThingType GetThingType() const = 0;
    virtual int Id() const = 0;
};

// One shelf with its look and its plant places. The bundle pointers are derived from the ids by
// LinkBundles and may be null when the registry has no match.
struct ShelfInfo : BaseGardenInfo {
    int id = 0, abId = 0, atlaId = 0, bgId = 0;
    std::string name;
    int idx = 0;
    Vec2f pos;
    std::vector<Vec2f> plantPos;
    std::shared_ptr<BundleInfo> bundleBg, bundlePreview, bundleShelf;
    // Filled by IsBundlesReady and not kept current after that; call it again before relying on
    // the list.
    std::vector<std::shared_ptr<BundleInfo>> toLoadBundles;
    // Set when the record is first built if the model lists it, or later through Unlock.
    // UpdateFrom leaves it alone.
    bool isUnlock = false;

    void Unlock() { isUnlock = true; }
    void UpdateFrom(const ShelfInfo& other);
    void LinkBundles();
    // Rebuilds toLoadBundles; true when nothing is missing.
    bool IsBundlesReady();
};

// A plant of a shelf. idx is the place it stands in, and several plants may share one place.
struct PlantInfo : BaseGardenInfo, IGardenThing {
    int id = 0, abId = 0;
    std::string name;
    int shelfId = 0, idx = 0;
    // The whole part of the table's price, held within int range; GetPrice returns this one, while
    // IAPprice keeps the fraction.
    int sunShine = 0;
    float IAPprice = 0.0f;
    PlantType type = PlantType::Normal;
    std::string IAPid;
    bool onUse = false;
    std::shared_ptr<BundleInfo> bundlePlant;
    bool isUnlock = false;

    int GetPrice() const override { return sunShine; }
    bool IsUnlock() const override { return isUnlock; }
    GardenThingType GetThingType() const override { return GardenThingType::Plant; }
    int Id() const override { return id; }
    void Unlock() { isUnlock = true; }
    void UpdateFrom(const PlantInfo& other);
    void LinkBundles();
};

// A decoration item. name is cut from the end of path, and displayName is the name written in the
// table.
struct ShelfItemInfo : BaseGardenInfo, IGardenThing {
    int id = 0, atlaId = 0;
    std::string name, displayName, path;
    int shelfId = 0, idx = 0;
    ItemType type = ItemType::Coin;
    int price = 0;
    float IAPprice = 0.0f;
    std::string IAPid;
    float world_x = 0.0f, world_y = 0.0f;
    bool isUnlock = false;

    int GetPrice() const override { return price; }
    bool IsUnlock() const override { return isUnlock; }
    GardenThingType GetThingType() const override { return GardenThingType::Item; }
    int Id() const override { return id; }
    void Unlock() { isUnlock = true; }
    void UpdateFrom(const ShelfItemInfo& other);
};

// A spot to clean up. The three object lists hold names split from '|' texts, without empty
// entries.
struct CleanInfo : BaseGardenInfo, IGardenThing {
    int id = 0;
    std::string name;
    int shelfId = 0, idx = 0;
    int sunShine = 0;
    float IAPprice = 0.0f;
    CleanType type = CleanType::Normal;
    std::string IAPid;
    bool isUnlock = false;
    float world_x = 0.0f, world_y = 0.0f;
    std::string animationName;
    std::vector<std::string> animationObjectList, hideObjectList, showObjectList;

    int GetPrice() const override { return sunShine; }
    bool IsUnlock() const override { return isUnlock; }
    GardenThingType GetThingType() const override { return GardenThingType::Clean; }
    int Id() const override { return id; }
    void Unlock() { isUnlock = true; }
    void UpdateFrom(const CleanInfo& other);
};

// One entry of the offer order. It names its thing by id and type and holds no pointer to it, so
// the thing has to be looked up in its own table.
struct SortInfo : BaseGardenInfo {
    int id = 0, idx = 0, shelf = 0;
    GardenThingType type = GardenThingType::Plant;
    void UpdateFrom(const SortInfo& other) {
        idx = other.idx;
        shelf = other.shelf;
        type = other.type;
    }
};

using ShelfPtr = std::shared_ptr<ShelfInfo>;
using PlantPtr = std::shared_ptr<PlantInfo>;
using ItemPtr = std::shared_ptr<ShelfItemInfo>;
using CleanPtr = std::shared_ptr<CleanInfo>;
using SortPtr = std::shared_ptr<SortInfo>;

// The shelf table. order keeps the table's sequence, while infoShelvesSortList is the display
// sequence that the index-based getters use.
class ConfShelf : public ConfBase {
public:
    int GetCurVersion() override { return cVersion; }
    bool InitConf(const std::string& data, std::function<void()> onComplete) override;
    std::string GetUrl() override { return "Shelf"; }

    static inline std::map<int, ShelfPtr> dic;
    // Filled by SortShelfsByOldGardenUnlock, not by InitConf; until that has run, GetShelfByIndex
    // and GetNextShelf give null. Call it again after shelves are added or unlocked.
    static inline std::vector<ShelfPtr> infoShelvesSortList;
    static inline std::vector<int> order;  // ids in configuration order
    // Holds this starting value until a table is accepted, and again after Reset.
    static inline int cVersion = -1000;
    static inline runtime::MulticastEvent<> onInitComplete;
    static int Count() { return static_cast<int>(dic.size()); }

    static ShelfPtr GetShelf(int id);
    static std::vector<ShelfPtr> GetAllShelfs();
    static void SortShelfsByOldGardenUnlock();
    static void SortShelfs(std::vector<ShelfPtr>& list);
    static ShelfPtr GetShelfByIndex(int index);
    static int GetRealIndexOfShelf(int id);
    static ShelfPtr GetNextShelf(int shelfId);
    static std::vector<ShelfPtr> GetInfoShelvesBeforeIndex(int index);
    static void Reset();
};

// The plant table, kept by id and also by shelf and place. Both maps point to the same records.
class ConfPlant : public ConfBase {
public:
    int GetCurVersion() override { return cVersion; }
    bool InitConf(const std::string& data, std::function<void()> onComplete) override;
    std::string GetUrl() override { return "Plant"; }

    using PlaceMap = std::vector<std::pair<int, std::vector<PlantPtr>>>;  // places in first-seen order
    static inline std::map<int, PlantPtr> dic;
    // Shelf id to places, with a place being an idx and its plants. A vector is used for the
    // places because a map would sort them by idx.
    static inline std::map<int, PlaceMap> dicShelfPlants;
    static inline int cVersion = -1000;
    static inline runtime::MulticastEvent<> onInitComplete;
    static int Count() { return static_cast<int>(dic.size()); }

    static PlantPtr GetPlant(int id);
    static const PlaceMap* GetShelfIdxPlants(int shelfId);
    static std::vector<PlantPtr> GetShelfPlants(int shelfId);
    static const std::vector<PlantPtr>* GetShelfSamePlacePlants(int shelfId, int idx);
    static void SortPlants(std::vector<PlantPtr>& list);
    static void Reset();
};

// The decoration table, by id and by shelf. The shelf lists are in table order; SortPlants orders
// a list by idx.
class ConfShelfItems : public ConfBase {
public:
    int GetCurVersion() override { return cVersion; }
    bool InitConf(const std::string& data, std::function<void()> onComplete) override;
    std::string GetUrl() override { return "ShelfItems"; }

    static inline std::map<int, ItemPtr> dic;
    static inline std::map<int, std::vector<ItemPtr>> dicShelfItems;
    static inline int cVersion = -1000;
    static inline runtime::MulticastEvent<> onInitComplete;
    static int Count() { return static_cast<int>(dic.size()); }

    static ItemPtr GetItem(int id);
    static const std::vector<ItemPtr>* GetShelfItems(int shelfId);
    static void SortPlants(std::vector<ItemPtr>& list);
    static void Reset();
};

// The table of clean spots. Its shelf lists are handed out as copies, unlike the pointers
// ConfShelfItems gives.
class ConfClean : public ConfBase {
public:
    int GetCurVersion() override { return cVersion; }
    bool InitConf(const std::string& data, std::function<void()> onComplete) override;
    std::string GetUrl() override { return "Clean"; }

    static inline std::map<int, CleanPtr> dic;
    static inline std::map<int, std::vector<CleanPtr>> dicShelfCleanList;
    static inline int cVersion = -1000;
    static inline runtime::MulticastEvent<> OnInitComplete;
    static int Count() { return static_cast<int>(dic.size()); }

    static CleanPtr GetInfoClean(int id);
    static std::vector<CleanPtr> GetConfCleanList(int shelfId);
    static void Reset();
};

// The offer order per shelf. It has no map by id, since an id may stand for a plant, an item and a
// clean spot at once.
class ConfGardenSort : public ConfBase {
public:
    int GetCurVersion() override { return cVersion; }
    bool InitConf(const std::string& data, std::function<void()> onComplete) override;
    std::string GetUrl() override { return "GardenSort"; }

    // Entries stay in table order; nothing here sorts them by idx.
    static inline std::map<int, std::vector<SortPtr>> dicShelfCleanList;
    static inline int cVersion = -1000;
    static inline runtime::MulticastEvent<> OnInitComplete;

    static std::vector<SortPtr>* getGardenSortList(int shelfId);
    static void Reset();
};

// The table classes by their configuration names, for the configuration loader.
void RegisterGardenConfs();
// Every garden table and the bundle registry back to empty (tests, a new engine).
void ResetGardenConfs();

}  // namespace sudoku
