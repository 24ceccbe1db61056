/*
 * Applies garden cheats to the shared garden model: extra sunshine, or unlocking everything that
 * belongs to the shelf on screen, followed by messages that tell listeners about it.
 */
#include "garden/debug/GardenDebugCommands.h"

#include "common/MessageCentre.h"
#include "garden/GardenConf.h"
#include "garden/MgrGardenModel.h"
#include "garden/MgrGardenScene.h"

namespace sudoku {

void DebugCmdAdd100SunShine::Action(MgrBetaMode&) { MgrGardenModel::Instance().AddSunshine(100); }

void DebugCmdUnlockGarden::Action(MgrBetaMode&) {
    // With no garden scene or no shelf shown, nothing is unlocked and no message goes out.
    if (!MgrGardenScene::HasInstance()) return;
    const ShelfPtr shelf = MgrGardenScene::Instance().showingInfo;
    if (!shelf) return;
    MgrGardenModel& model = MgrGardenModel::Instance();
    for (const CleanPtr& clean : ConfClean::GetConfCleanList(shelf->id))
        if (clean) model.UnlockClean(clean->id);
    for (const PlantPtr& plant : ConfPlant::GetShelfPlants(shelf->id))
        if (plant) model.UnlockPlant(plant->id);
    const std::vector<ItemPtr>* items = ConfShelfItems::GetShelfItems(shelf->id);
    if (items)
        for (const ItemPtr& item : *items)
            if (item) model.UnlockItem(item->id);
    // The messages follow the unlocks, so a listener reading the model finds the new state.
    auto& centre = GardenMessageCentre::instanve();
    centre.Broadcast(MessageId::OnNewItemUnlockUI);
    // Announces the first item alone, although the whole list was unlocked.
    if (items && !items->empty() && items->front())
        centre.Broadcast(MessageId::OnNewItemUnlockActionQueue, GardenThingType::Item, items->front()->id);
}

}  // namespace sudoku
