/*
 * Builds the store's list and keeps it in step with the store configuration and the player's VIP
 * state. Init looks up the nodes, builds the rows, applies the VIP state and only then listens for
 * its changes. BuildItems may run again: it keeps the rows that exist and makes or removes pack
 * rows until their number fits. Each change of rows or VIP state ends in FitContent, which sets
 * the height of the list. OnDispose, which also runs on destruction, takes the listeners off
 * again.
 */
#include "store/CtrPopStore.h"

#include "ads/AdPlaces.h"
#include "net/ConfLoader.h"
#include "play/tools/MgrVIP.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "screen/ScreenAdapter.h"
#include "storage/MgrConfigStore.h"
#include "store/CtrShopCoinUI.h"
#include "store/CtrStoreItem.h"
#include "store/MgrIAP.h"
#include "store/PopFreeGift.h"
#include "store/PopStore.h"
#include "store/PopVIP.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

using runtime::GameObject;

void CtrPopStore::Init() {
    GameObject* root = gameObject();
    // A missing node is logged and yields an empty handle, so the steps that need it are skipped
    // and the rest of the store still comes up.
    auto found = [root](const char* path) {
        GameObject* o = root->find(path);
        if (!o) runtime::logError("the store has no {}", path);
        return o ? o->handle() : runtime::Handle<GameObject>();
    };
    content = found("Content/Scroll/Viewport/Items");
    viewPort = found("Content/Scroll/Viewport");
    backbtn = found("Content/Top/Close");
    if (GameObject* bar = found("Content/CoinBar").get()) {
        auto* coin = bar->getComponent<CtrShopCoinUI>();
        if (!coin) coin = bar->addComponent<CtrShopCoinUI>();
        ctrShopCoinUI = runtime::Handle<CtrShopCoinUI>(coin);
        coin->Init();
    }
    // Rows come before the VIP state, because ApplyVIPState shows or hides the VIP row made here.
    BuildItems();
    ApplyVIPState(MgrVIP::Instance().VIP());
    // Guards against a second subscription when Init runs again; OnDispose clears the flag.
    if (!listening_) {
        listening_ = true;
        MgrVIP::Instance().OnVIPStateChange.add(runtime::Delegate<void(bool)>::bind(this, &CtrPopStore::ApplyVIPState));
    }
    if (GameObject* back = backbtn.get())
        MgrInputForClick::Get(back)->onClick = [](GameObject*) { UIManager::Instance().ClosePop<PopStore>(); };
}

// Returns null when there is no list to hold the row or no template to copy; callers must check
// before adding a component.
GameObject* CtrPopStore::Make(const std::string& path, const std::string& name) {
    GameObject* parent = content.get();
    if (!parent) return nullptr;
    GameObject* o = runtime::Templates::main().instantiate(path, parent->scene(), parent);
    if (!o) {
        runtime::logError("the store cannot make a row from {}", path);
        return nullptr;
    }
    o->setName(name);
    o->setActive(true);
    return o;
}

void CtrPopStore::BuildItems() {
    // Tested on the handle, so a row that could not be made earlier is tried again on the next
    // call.
    if (!storeItemsVIP)
        if (GameObject* o = Make(storeItemsVIPPre, "VIP")) {
            auto* item = o->addComponent<CtrStoreItemVIP>();
            storeItemsVIP = runtime::Handle<CtrStoreItemVIP>(item);
            item->Init();
        }
    if (!storeItemsFree)
        if (GameObject* o = Make(storeItemsFreePre, "Free")) {
            auto* item = o->addComponent<CtrStoreItemFree>();
            storeItemsFree = runtime::Handle<CtrStoreItemFree>(item);
            item->Init();
        }
    const auto& rows = MgrConfigStore::Instance().configStore.StoreContents;
    const auto& ids = IAPProductIds::consumable_id_list;
    const std::size_t n = rows.size();
    // With 8 packs and 6 products, rows 6 and 7 are still built but get an empty product id, and
    // tapping them only logs an error.
    if (n > ids.size()) runtime::logError("the store lists {} packs but only {} products are sold", n, ids.size());
    // Grows only by what is missing: with 4 rows and 6 packs it makes "Item4" and "Item5".
    while (storeItemsPurchase.size() < n) {
        GameObject* o = Make(storeItemsPurchasePre, "Item" + std::to_string(storeItemsPurchase.size()));
        // The count did not grow, so carrying on would repeat the same failure without end.
        if (!o) break;
        storeItemsPurchase.emplace_back(o->addComponent<CtrStoreItemPurchase>());
    }
    // Surplus rows go from the end, which leaves the indices of the remaining ones unchanged.
    while (storeItemsPurchase.size() > n) {
        if (CtrStoreItemPurchase* item = storeItemsPurchase.back().get()) {
            // Takes the row off the purchase event before its object is destroyed.
            item->Dispose();
            item->gameObject()->destroyImmediate();
        }
        storeItemsPurchase.pop_back();
    }
    for (std::size_t i = 0; i < storeItemsPurchase.size(); ++i) {
        CtrStoreItemPurchase* item = storeItemsPurchase[i].get();
        if (!item) continue;
        // Index must be set before Init, whose UpdateUI uses it to pick the pack from the
        // configuration.
        item->Index = static_cast<int>(i);
        item->Init();
        // Runs for old rows too, so they take on new prices and products when the configuration
        // has changed.
        item->SetProductId(i < ids.size() ? ids[i] : std::string());
    }
    FitContent();
}

void CtrPopStore::FitContent() {
    GameObject* list = content.get();
    auto* grid = list ? list->getComponent<runtime::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    // Laid out now, so that the preferred height below reflects the present rows and not an
    // earlier layout.
    grid->rebuildNow();
    runtime::RectTransform& rect = list->rectTransform();
    // Only the height follows the rows; the width stays as it was.
    rect.setSizeDelta({rect.sizeDelta().x, grid->preferredSize().y});
}

void CtrPopStore::ApplyVIPState(bool vip) {
    if (!vip) {
        ShowVIPItem();
        return;
    }
    HideVIPItem();
    // A player who has just become VIP no longer needs the offer, so its pop-up closes along with
    // the row.
    UIManager::Instance().ClosePop<PopVIP>();
}

void CtrPopStore::ShowVIPItem() {
    if (CtrStoreItemVIP* item = storeItemsVIP.get()) item->gameObject()->setActive(true);
    if (GameObject* view = viewPort.get()) {
        runtime::RectTransform& rect = view->rectTransform();
        // Raises the bottom edge of the viewport: a banner 100 high plus the default gap of 20
        // gives an offset of 120.
        rect.setOffsetMin({rect.offsetMin().x, ScreenAdapter::AdBannerHeight + static_cast<float>(viewPortBannerDistence)});
    }
    // Measured after the row has been switched, so that the height matches its new state.
    FitContent();
}

void CtrPopStore::HideVIPItem() {
    if (CtrStoreItemVIP* item = storeItemsVIP.get()) item->gameObject()->setActive(false);
    if (GameObject* view = viewPort.get()) {
        runtime::RectTransform& rect = view->rectTransform();
        // The list takes back the space kept for the banner and reaches the bottom edge.
        rect.setOffsetMin({rect.offsetMin().x, 0.0f});
    }
    FitContent();
}

// The flag runs opposite to ApplyVIPState: true shows the VIP row. Unlike that method, this one
// leaves the VIP pop-up alone.
void CtrPopStore::OnSubscrptionCancelStateCheck(bool on) {
    if (on) ShowVIPItem();
    else HideVIPItem();
}

void CtrPopStore::OnHideEnd() {
    // Leaving the store with a video ready, and nothing else open: a last free offer.
    const bool garden = ConfLoader::gardenShowing && ConfLoader::gardenShowing();
    // All three conditions must hold; a gardenShowing hook that was never set counts as not
    // showing.
    if (AdPlaces::VideoReady() && !UIManager::Instance().GetTopPop() && !garden)
        UIManager::Instance().OpenPop<PopFreeGiftStore>();
}

void CtrPopStore::OnDispose() {
    if (CtrStoreItemVIP* item = storeItemsVIP.get()) item->Dispose();
    if (CtrStoreItemFree* item = storeItemsFree.get()) item->Dispose();
    for (const auto& h : storeItemsPurchase)
        if (CtrStoreItemPurchase* item = h.get()) item->Dispose();
    if (listening_ && MgrVIP::Exists())
        MgrVIP::Instance().OnVIPStateChange.remove(runtime::Delegate<void(bool)>::bind(this, &CtrPopStore::ApplyVIPState));
    // Makes a second call skip the removal, as happens when the store is disposed of first and
    // destroyed later.
    listening_ = false;
}

// Null when Init found no coin bar, so callers must check.
IShopCoin* CtrPopStore::iShopCoin() { return ctrShopCoinUI.get(); }

GameObject* CtrPopStore::ShopCoinGo() { return ctrShopCoinUI ? ctrShopCoinUI->gameObject() : nullptr; }

}  // namespace sudoku
