/*
 * Turns garden messages into analytics and attribution events. Each class binds its own methods to
 * messages and unbinds them by building equal delegates again, so the two lists of each class must
 * stay in step. The analytics half forwards ids as they come. The attribution half also keeps a
 * running count in the preferences, which has to be loaded by Init before Subscribe lets unlocks
 * raise it.
 */
#include "garden/GardenAnalytics.h"

#include "common/MessageCentre.h"
#include "garden/MgrGardenModel.h"
#include "shell/ShellAnalytics.h"
#include "ui/animation/PrefsStore.h"

namespace sudoku {

namespace {
GardenMessageCentre& centre() { return GardenMessageCentre::instanve(); }
using IntCall = runtime::Delegate<void(int)>;
void send(const char* name, ShellAnalytics::Params params) { ShellAnalytics::LogEvent(name, std::move(params)); }
}  // namespace

void GardenAnalytics::Init() {
    centre().AddListener(MessageId::OnUnlockPlant, IntCall::bind(this, &GardenAnalytics::OnUnlockPlant));
    centre().AddListener(MessageId::UnlockPlantOne, IntCall::bind(this, &GardenAnalytics::OnUnlockPlantOne));
    centre().AddListener(MessageId::UnlockPlantCoin, IntCall::bind(this, &GardenAnalytics::OnUnlockPlantCoin));
    centre().AddListener(MessageId::OnUnlockItem, IntCall::bind(this, &GardenAnalytics::OnUnlockItem));
    centre().AddListener(MessageId::OnUnlockClean, IntCall::bind(this, &GardenAnalytics::OnUnlockClean));
    centre().AddListener(MessageId::EnterGarden, runtime::Delegate<void()>::bind(this, &GardenAnalytics::OnEnterGarden));
}

void GardenAnalytics::Dispose() {
    // Built from the same object and method as in Init, which is what identifies the listener to
    // remove; a message added there needs its line here.
    centre().RemoveListener(MessageId::OnUnlockPlant, IntCall::bind(this, &GardenAnalytics::OnUnlockPlant));
    centre().RemoveListener(MessageId::UnlockPlantOne, IntCall::bind(this, &GardenAnalytics::OnUnlockPlantOne));
    centre().RemoveListener(MessageId::UnlockPlantCoin, IntCall::bind(this, &GardenAnalytics::OnUnlockPlantCoin));
    centre().RemoveListener(MessageId::OnUnlockItem, IntCall::bind(this, &GardenAnalytics::OnUnlockItem));
    centre().RemoveListener(MessageId::OnUnlockClean, IntCall::bind(this, &GardenAnalytics::OnUnlockClean));
    centre().RemoveListener(MessageId::EnterGarden,
                            runtime::Delegate<void()>::bind(this, &GardenAnalytics::OnEnterGarden));
}

void GardenAnalytics::OnUnlockPlant(int id) { send("U_P", {{"id", id}}); }

void GardenAnalytics::OnUnlockPlantOne(int id) {
    const PlantPtr plant = ConfPlant::GetPlant(id);
    // An id without a plant sends no event, since shelf and place can't be filled in.
    if (!plant) return;
    send("U_P_O", {{"id", id}, {"shelf", plant->shelfId}, {"idx", plant->idx}});
}

void GardenAnalytics::OnUnlockPlantCoin(int id) { send("U_P_C", {{"id", id}}); }
void GardenAnalytics::OnUnlockItem(int id) { send("U_G_S", {{"id", id}}); }
void GardenAnalytics::OnUnlockClean(int id) { send("G_C", {{"id", id}}); }
void GardenAnalytics::OnEnterGarden() { send("E_GD", ShellAnalytics::Params::object()); }

void GardenAttribution::Init() {
    // A stored count wins over the model. Without one the count starts from what is already
    // unlocked, or 0 while the garden is closed; this start value isn't stored until the next
    // unlock is counted.
    if (PrefsStore::HasKey(KEY_GET_GARDENITEM)) {
        Value_GET_GARDENITEM = PrefsStore::GetInt(KEY_GET_GARDENITEM, 0);
        return;
    }
    MgrGardenModel& model = MgrGardenModel::Instance();
    Value_GET_GARDENITEM = model.IsGardenUnlocked() ? model.GetUnlockedCount() : 0;
}

void GardenAttribution::Subscribe() {
    centre().AddListener(MessageId::OnUnlockCurThing,
                         runtime::Delegate<void(GardenThingType, int)>::bind(this, &GardenAttribution::OnUnlockCurThing));
    centre().AddListener(MessageId::OnUnlockNextGarden, IntCall::bind(this, &GardenAttribution::ReportGardenUnlock));
}

void GardenAttribution::Unsubscribe() {
    centre().RemoveListener(MessageId::OnUnlockCurThing, runtime::Delegate<void(GardenThingType, int)>::bind(
                                                             this, &GardenAttribution::OnUnlockCurThing));
    centre().RemoveListener(MessageId::OnUnlockNextGarden, IntCall::bind(this, &GardenAttribution::ReportGardenUnlock));
}

// Kind and id don't matter here: each unlock message adds one.
void GardenAttribution::OnUnlockCurThing(GardenThingType, int) { CountGardenItem(); }

void GardenAttribution::CountGardenItem() {
    // The total becomes part of the event's name. With 5 things counted, the next unlock stores 6
    // and reports "G_GI_6". If Init hasn't run, the count starts at 0 and overwrites the stored
    // total.
    ++Value_GET_GARDENITEM;
    PrefsStore::SetInt(KEY_GET_GARDENITEM, Value_GET_GARDENITEM);
    ShellAnalytics::LogAttributionEvent(PREFIX_GET_GARDENITEM + std::to_string(Value_GET_GARDENITEM), true, 0.0, "USD");
}

void GardenAttribution::ReportGardenUnlock(int number) {
    // The number is appended as it arrives, so 2 is reported as "U_G_2".
    ShellAnalytics::LogAttributionEvent(PREFIX_UNLOCK_GARDEN + std::to_string(number), true, 0.0, "USD");
}

}  // namespace sudoku
