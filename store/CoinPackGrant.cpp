#include "store/CoinPackGrant.h"

#include <string>

#include "runtime/log/Log.h"
#include "storage/MgrConfigStore.h"
#include "store/CtrStoreItem.h"
#include "store/MgrFlyObject.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"

namespace sudoku {

namespace {
void OnFinished(std::string productId) {
    // The store's rows pay for their own packs once the store is built.
    if (CtrStoreItemPurchase::Grants(productId)) return;
    const int coins = CoinPackGrant::CoinsOf(productId);
    if (coins <= 0) return;
    MgrProp::Instance().AddWithCache(PropType::Coin, coins);
    FlyGrantedCoins(coins);
}
}  // namespace

int CoinPackGrant::CoinsOf(const std::string& productId) {
    const auto& ids = IAPProductIds::consumable_id_list;
    const auto& rows = MgrConfigStore::Instance().configStore.StoreContents;
    for (std::size_t i = 0; i < ids.size() && i < rows.size(); ++i)
        if (ids[i] == productId) return rows[i].CoinNum;
    return 0;
}

void FlyGrantedCoins(int coins, std::function<void()> onEnd) {
    if (MgrFlyObject::Exists() && MgrFlyObject::Instance().inited) {
        MgrFlyObject::Instance().FlyCoins(coins, std::move(onEnd));
        return;
    }
    // Before the fly effects exist (a purchase handed over at start-up) the coins show at once.
    MgrProp::Instance().UseCache(PropType::Coin, coins);
    MgrProp::Instance().GetItem(PropType::Coin).ForceUpdate();
    if (onEnd) onEnd();
}

void CoinPackGrant::Listen() { MgrIAP::FinishPurchaseProduct.add(&OnFinished); }

}  // namespace sudoku
