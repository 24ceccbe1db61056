/*
 * Holds the coin total and the part of it not yet shown. Changes to the total are announced
 * through OnChanged, and the item's own subscription to that event does the saving. Add and Spend
 * also refresh the bars at once, while AddWithCache leaves that to whoever later calls UseCache
 * and ForceUpdate.
 */
#include "store/MgrProp.h"

#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"

namespace sudoku {

namespace {
const char* NameOf(PropType type) { return type == PropType::Coin ? "Coin" : "Unknown"; }
}  // namespace

PropItem::PropItem(std::int32_t defaultCount, PropType type_, const std::string& keySuffix)
    : SAVE_KEY(std::string(SAVE_KEY_PREFIX) + keySuffix), DEFAULT_COUNT(defaultCount), type(type_) {
    Init();
}

void PropItem::Init() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    ItemCount = store && store->hasKey(SAVE_KEY) ? store->getInt(SAVE_KEY, DEFAULT_COUNT) : DEFAULT_COUNT;
    // Capturing `this` requires the item to stay at one address; MgrProp holds it through a
    // unique_ptr.
    OnChanged.add([this](std::int32_t total) { Save(total); });
}

void PropItem::Save(std::int32_t) {
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setInt(SAVE_KEY, ItemCount);
    else runtime::logError("{}: no store to save {}", SAVE_KEY, ItemCount);
}

// With 100 coins, adding 50 saves 150 while the shown count stays at 100 until UseCache(50).
void PropItem::AddWithCache(std::int32_t n) {
    ItemCount += n;
    cache += n;
    runtime::logInfo("add {} count {}  total:{} cache:{}", NameOf(type), n, ItemCount, cache);
    OnChanged.raise(ItemCount);
}

void PropItem::Add(std::int32_t n) {
    ItemCount += n;
    OnChanged.raise(ItemCount);
    ForceUpdate();
}

// Changes nothing when the total is short; spending exactly the total is allowed and leaves 0.
bool PropItem::Spend(std::int32_t n) {
    if (ItemCount < n) return false;
    ItemCount -= n;
    OnChanged.raise(ItemCount);
    ForceUpdate();
    return true;
}

// Raises no event, since the saved total is unchanged. The cache itself is not stored, so after a
// restart the full total is shown.
void PropItem::UseCache(std::int32_t n) {
    if (cache < n) runtime::logError("error {} use cache:{} cache now:{}", NameOf(type), n, cache);
    else runtime::logInfo("use cache {} count:{} cache rest:{}", NameOf(type), n, cache - n);
    cache -= n;
}

void PropItem::ForceUpdate() {
    if (!OnForceUpdateItemCount.empty()) OnForceUpdateItemCount.raise(ItemCount - cache);
}

void MgrProp::Init() { dic[PropType::Coin] = std::make_unique<PropItem>(0, PropType::Coin, "Coin"); }

PropItem& MgrProp::GetItem(PropType type) {
    auto it = dic.find(type);
    if (it == dic.end()) {
        // Only coins exist; anything else is a caller's fault, answered with the coin item.
        runtime::logError("MgrProp: no item of type {}", static_cast<int>(type));
        return *dic.at(PropType::Coin);
    }
    return *it->second;
}

}  // namespace sudoku
