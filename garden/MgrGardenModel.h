#pragma once
// The player's garden progress: sunshine, which shelves, plants, items and clean spots are
// unlocked, which plant variant shows at each place, the current shelf and the next thing
// offered. Stored under five keys of the key/value store; every change is announced on the
// garden message centre. Everything else reads and changes the garden through this model.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "garden/GardenAnalytics.h"
#include "garden/GardenConf.h"

namespace sudoku {

class MgrGardenModel {
public:
    static constexpr int RewardPerWin = 1;
    static constexpr const char* SunshineKey = "GARDEN_SUNSHINE_MODEL_KEY";
    static constexpr const char* ShelfsKey = "GARDEN_SHELFS_MODEL_KEY";
    static constexpr const char* PlantsKey = "GARDEN_PLANTS_MODEL_KEY";
    static constexpr const char* ItemsKey = "GARDEN_ITEMS_MODEL_KEY";
    static constexpr const char* CleansKey = "GARDEN_CLEANS_MODEL_KEY";

    static MgrGardenModel& Instance();
    static bool HasInstance() { return static_cast<bool>(instance_); }
    static void DestroyInstance();

    int allSunshine = 0;
    int sunShine = 0;
    bool isNewUnlock = false;
    bool canInQueue = false;
    bool finishAllShelf = false;
    ShelfPtr curShelf;
    IGardenThing* curThing = nullptr;
    std::vector<int> unlockShelfIds, unlockPlantIds, unlockItemIds, unlockCleanIds;
    GardenAttribution attribution;

    // Loads everything (once, from the garden's start-up).
    void Init();
    bool Inited() const { return inited_; }

    int GetShelfCount() const { return ConfShelf::Count(); }
    ShelfPtr GetShelfByIndex(int index) const { return ConfShelf::GetShelfByIndex(index); }
    bool IsGardenUnlocked() const;
    bool IsShelfUnlocked(int id) const { return contains(unlockShelfIds, id); }
    bool IsPlantUnlocked(int id) const { return contains(unlockPlantIds, id); }
    bool IsItemUnlocked(int id) const { return contains(unlockItemIds, id); }
    bool IsCleanUnlocked(int id) const { return contains(unlockCleanIds, id); }
    std::vector<int> GetUnlockedShelfIds() const { return unlockShelfIds; }
    bool IsShelfComplete(const ShelfPtr& shelf) const;
    bool AreNormalPlantsUnlocked(const ShelfPtr& shelf) const;
    int GetThingCount(const ShelfPtr& shelf) const;
    int GetUnlockedThingCount(const ShelfPtr& shelf) const;
    int GetUnlockedPlantCount(const ShelfPtr& shelf) const;
    int GetUnlockedItemCount(const ShelfPtr& shelf) const;
    int GetUnlockedCleanCount(const ShelfPtr& shelf) const;
    int GetUnlockedCount() const {
        return static_cast<int>(unlockPlantIds.size() + unlockItemIds.size() + unlockCleanIds.size());
    }
    std::pair<bool, IGardenThing*> FindSmallLockInShelf(int shelfId) const;

    void SetSunshine(int value);
    void AddSunshine(int amount) { SetSunshine(sunShine + amount); }
    void UnlockPlant(int id);
    void UnlockItem(int id);
    void UnlockClean(int id);
    void UsePlant(const PlantPtr& plant);
    void TryUnlockNextShelf();
    void UpdateCurThingByGardenSort();
    void SetNewUnlock(bool flag);

private:
    MgrGardenModel() = default;
    static bool contains(const std::vector<int>& list, int id);
    void LoadSunshine(const std::string& text);
    void LoadShelfs(const std::string& text);
    void ApplyUnlockedShelves();
    void LoadPlants(const std::string& text);
    void LoadItems(const std::string& text);
    void LoadCleans(const std::string& text);
    void OnGardenSortLoaded();
    void SaveSunshine();
    void SaveShelfs();
    void SavePlants();
    void SaveItems();
    void SaveCleans();

    bool inited_ = false;
    static inline std::unique_ptr<MgrGardenModel> instance_;
};

// The saved normal game's state (0 not started, 1 under way, ...), under "GAMESTATE_KEY".
struct GameStateStore {
    static constexpr const char* Key = "GAMESTATE_KEY";
    static void SetGameState(int state);
    static int GetGameState();
};

}  // namespace sudoku
