#pragma once
// Garden progress as events: an analytics event per unlock and per visit, and attribution
// events counting the things unlocked over the life of the installation and each new garden.
// Both only listen; neither changes the garden.
#include "garden/GardenConf.h"

namespace sudoku {

class GardenAnalytics {
public:
    void Init();
    void Dispose();

private:
    void OnUnlockPlant(int id);
    void OnUnlockPlantOne(int id);
    void OnUnlockPlantCoin(int id);
    void OnUnlockItem(int id);
    void OnUnlockClean(int id);
    void OnEnterGarden();
};

class GardenAttribution {
public:
    static constexpr const char* PREFIX_UNLOCK_GARDEN = "U_G_";
    static constexpr const char* PREFIX_GET_GARDENITEM = "G_GI_";
    static constexpr const char* KEY_GET_GARDENITEM = "KEY_G_GI";
    int Value_GET_GARDENITEM = 0;

    void Init();
    void Subscribe();
    void Unsubscribe();
    void CountGardenItem();
    void ReportGardenUnlock(int number);

private:
    void OnUnlockCurThing(GardenThingType type, int id);
};

}  // namespace sudoku
