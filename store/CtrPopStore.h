#pragma once
// The store's list: the VIP row (for players without VIP), the free row and one row per pack
// of the store configuration, as many as it lists, with the pop-up's own coin bar. The list's
// viewport keeps a gap above the banner while the VIP row shows.
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/animation/FlyObjects.h"

namespace sudoku {

class CtrShopCoinUI;
class CtrStoreItemVIP;
class CtrStoreItemFree;
class CtrStoreItemPurchase;

class CtrPopStore : public runtime::Component, public IShopCoinHost {
public:
    void Init();
    void BuildItems();
    void ApplyVIPState(bool vip);
    void ShowVIPItem();
    void HideVIPItem();
    void OnSubscrptionCancelStateCheck(bool on);
    void OnHideEnd();
    void OnDispose();

    IShopCoin* iShopCoin() override;
    runtime::GameObject* ShopCoinGo() override;

    runtime::Handle<runtime::GameObject> content, backbtn, viewPort;
    std::string storeItemsVIPPre = "UI/PageStore/StoreItemVIP";
    std::string storeItemsFreePre = "UI/PageStore/StoreItemFree";
    std::string storeItemsPurchasePre = "UI/PageStore/StoreItemPurchase";
    runtime::Handle<CtrStoreItemVIP> storeItemsVIP;
    runtime::Handle<CtrStoreItemFree> storeItemsFree;
    std::vector<runtime::Handle<CtrStoreItemPurchase>> storeItemsPurchase;
    runtime::Handle<CtrShopCoinUI> ctrShopCoinUI;
    int viewPortBannerDistence = 20;

protected:
    void onDestroy() override { OnDispose(); }

private:
    runtime::GameObject* Make(const std::string& path, const std::string& name);
    // The list grows with its rows so that the scroll view reaches the last one.
    void FitContent();
    bool listening_ = false;
};

}  // namespace sudoku
