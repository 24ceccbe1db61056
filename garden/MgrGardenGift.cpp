/*
 * Keeps which of the three gift boxes of each garden have been opened, as JSON in the preferences.
 * Load fills the list in memory, queries read it, and MarkOpened changes it and writes it all
 * back.
 */
#include "garden/MgrGardenGift.h"

#include "common/MessageCentre.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "ui/animation/PrefsStore.h"

namespace sudoku {

namespace json = runtime::json;

void MgrGardenGift::Load() {
    // Cleared first, so unreadable or absent text means no box is opened.
    data = {};
    const std::string text = PrefsStore::GetString(Key, "");
    if (text.empty()) return;
    auto root = json::parseValue(text, "garden gifts");
    const json::JsonValue* list = root && root->is_object() ? json::member(*root, "gardenGifts") : nullptr;
    if (!list || !list->is_array()) {
        runtime::logError("garden gifts: the stored boxes cannot be read; starting with none opened");
        return;
    }
    for (const auto& e : *list) {
        if (!e.is_object()) continue;
        GardenGiftItem item;
        item.gardenID = json::get<int>(e, "gardenID", 0);
        item.gift1 = json::get<bool>(e, "gift1", false);
        item.gift2 = json::get<bool>(e, "gift2", false);
        item.gift3 = json::get<bool>(e, "gift3", false);
        data.gardenGifts.push_back(item);
    }
}

// Not a pure read: an unknown garden gets an entry with all flags false, which MarkOpened relies
// on.
std::array<bool, 3> MgrGardenGift::GetFlags(int gardenId) {
    for (const auto& g : data.gardenGifts)
        if (g.gardenID == gardenId) return {g.gift1, g.gift2, g.gift3};
    data.gardenGifts.push_back({gardenId, false, false, false});
    return {false, false, false};
}

bool MgrGardenGift::IsOpened(int gardenId, int box) {
    if (box < 1 || box > 3) return false;
    // Boxes are numbered from 1 and the array from 0, so box 2 reads index 1.
    return GetFlags(gardenId)[static_cast<std::size_t>(box - 1)];
}

void MgrGardenGift::MarkOpened(int gardenId, int box) {
    // A box opened for a garden whose flags were never read still counts: the entry is made.
    GetFlags(gardenId);
    for (auto& g : data.gardenGifts) {
        if (g.gardenID != gardenId) continue;
        if (box == 3) g.gift3 = true;
        else if (box == 2) g.gift2 = true;
        else if (box == 1) g.gift1 = true;
        break;
    }
    // Listeners run after the flag is set but before it is stored, so they must ask this object
    // and not the preferences.
    GardenMessageCentre::instanve().Broadcast(MessageId::OnOpenAllGiftBox);
    Save();
}

void MgrGardenGift::Save() {
    json::JsonValue list = json::JsonValue::array();
    for (const auto& g : data.gardenGifts)
        list.push_back({{"gardenID", g.gardenID}, {"gift1", g.gift1}, {"gift2", g.gift2}, {"gift3", g.gift3}});
    json::JsonValue root = {{"gardenGifts", list}};
    PrefsStore::SetString(Key, json::dumpValue(root));
    PrefsStore::SaveAll();
}

}  // namespace sudoku
