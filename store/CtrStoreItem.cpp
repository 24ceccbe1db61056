/*
 * Runs the three kinds of store row: the VIP offer, free coins for a video, and coin packs for
 * money. The shared base connects the button and looks up texts; each kind decides what a tap
 * does. Both coin rows pay the same way, adding to the wallet with cache first and then letting
 * FlyGrantedCoins show the coins. Pack rows also enter a shared list while they listen for
 * purchases, which the start-up grant consults through Grants so that a pack is not paid twice.
 */
#include "store/CtrStoreItem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ads/AdPlaces.h"
#include "analytics/AnalyticsLogger.h"
#include "common/LocalText.h"
#include "runtime/core/GameObject.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Text.h"
#include "storage/MgrConfigStore.h"
#include "store/CoinPackGrant.h"
#include "store/MgrIAP.h"
#include "store/MgrProp.h"
#include "store/PopVIP.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

using runtime::GameObject;

namespace {
// The coin-pack rows that hear finished purchases, so that the start-up grant leaves theirs alone.
std::vector<runtime::Handle<CtrStoreItemPurchase>>& Listening() {
    // One list for all pack rows. It holds handles, so an entry may have gone empty and must be
    // tested before use.
    static std::vector<runtime::Handle<CtrStoreItemPurchase>> rows;
    return rows;
}
}  // namespace

// ---- CtrStoreItem ----

void CtrStoreItem::Init() {
    GameObject* btn = gameObject()->find(ButtonPath());
    if (!btn) {
        runtime::logError("store row {} has no {}", gameObject()->name(), ButtonPath());
        // The row stays visible without a working button, and the Init of the derived rows carries
        // on after this.
        return;
    }
    Btn = btn->handle();
    // Lets a tap that comes after the row was destroyed fall through without effect.
    runtime::Handle<CtrStoreItem> self(this);
    MgrInputForClick::Get(btn)->onClick = [self](GameObject* clicked) {
        if (CtrStoreItem* item = self.get()) item->OnButtonClick(clicked);
    };
}

runtime::Text* CtrStoreItem::TextAt(const char* path) const {
    GameObject* o = gameObject()->find(path);
    runtime::Text* t = o ? o->getComponent<runtime::Text>() : nullptr;
    if (!t) runtime::logError("store row {} has no text {}", gameObject()->name(), path);
    // May be null; the rows wrap the result in a handle and test it before each write.
    return t;
}

// ---- VIP ----

void CtrStoreItemVIP::OnButtonClick(GameObject*) {
    AnalyticsLogger::LogEvent("CL_SH_SU");
    UIManager::Instance().OpenPop<PopVIP>();
}

// ---- Free coins ----

void CtrStoreItemFree::Init() {
    CtrStoreItem::Init();
    itemText = runtime::Handle<runtime::Text>(TextAt("Num"));
    UpdateUI();
}

void CtrStoreItemFree::UpdateUI() {
    // Read anew on each call, so calling this again picks up a changed configuration.
    itemNum = MgrConfigStore::Instance().configStore.FreeCoinNum;
    if (runtime::Text* t = itemText.get()) LocalText::SetText(t, std::to_string(itemNum));
}

void CtrStoreItemFree::OnButtonClick(GameObject*) {
    AnalyticsLogger::LogEvent("CL_SH_FR");
    // Fixed at the moment of the tap: if the configuration changes during the video, the player
    // still gets the amount offered.
    const int coins = MgrConfigStore::Instance().configStore.FreeCoinNum;
    // Shared by the two callbacks below, which run after this function has returned. They do not
    // capture the row either, so the payment does not depend on it.
    auto rewarded = std::make_shared<bool>(false);
    // With no video ready nothing is called back and the tap has no further effect.
    AdPlaces::ShowRewardedVideo(
        VIDEO_PLACEMENT, [rewarded] { *rewarded = true; },
        [rewarded, coins] {
            // The first callback only notes that the reward was earned. Payment waits for this
            // second one, and a video that ended without a reward pays nothing.
            if (!*rewarded) return;
            MgrProp::Instance().AddWithCache(PropType::Coin, coins);
            FlyGrantedCoins(coins);
        });
}

// ---- Coin packs ----

void CtrStoreItemPurchase::Init() {
    CtrStoreItem::Init();
    itemText = runtime::Handle<runtime::Text>(TextAt("Num"));
    costText = runtime::Handle<runtime::Text>(TextAt("Price/Text"));
    discountText = runtime::Handle<runtime::Text>(TextAt("Badge/Text"));
    if (GameObject* badge = gameObject()->find("Badge")) discountTr = badge->handle();
    // Needs the handles collected above as well as the Index set by the owner.
    UpdateUI();
    // The store calls Init on its existing rows at each rebuild; a second subscription would pay
    // every purchase twice.
    if (!listening_) {
        listening_ = true;
        MgrIAP::FinishPurchaseProduct.add(
            runtime::Delegate<void(std::string)>::bind(this, &CtrStoreItemPurchase::OnPurchaseFinished));
        // Entered together with the subscription, since Grants must only claim products whose row
        // will hear the purchase.
        Listening().emplace_back(this);
    }
}

void CtrStoreItemPurchase::UpdateUI() {
    const auto& rows = MgrConfigStore::Instance().configStore.StoreContents;
    // Index comes from outside and may lie beyond a shorter configuration; the row then keeps its
    // earlier values.
    if (Index < 0 || Index >= static_cast<int>(rows.size())) {
        runtime::logError("store row {} is not in the store configuration", Index);
        return;
    }
    const StoreContent& row = rows[static_cast<std::size_t>(Index)];
    itemNum = row.CoinNum;
    price = row.Price;
    pricef = row.Pricef;
    isDiscount = row.IsExtraCoin;
    discount = row.ExtraPercent;
    if (runtime::Text* t = itemText.get()) LocalText::SetText(t, std::to_string(itemNum));
    if (runtime::Text* t = costText.get()) LocalText::SetText(t, price);
    // The badge is switched by the pack's own flag, yet its text is written either way: an
    // ExtraPercent of 20 gives "+20%".
    if (GameObject* badge = discountTr.get()) badge->setActive(isDiscount);
    if (runtime::Text* t = discountText.get()) LocalText::SetText(t, "+" + std::to_string(discount) + "%");
}

void CtrStoreItemPurchase::OnButtonClick(GameObject*) {
    AnalyticsLogger::LogEvent("CL_SH_C", {{"Purchase", Index}});
    if (productId.empty()) {
        runtime::logError("store row {} has no product to buy", Index);
        return;
    }
    // This only starts the purchase. The coins are paid in OnPurchaseFinished, once the purchase
    // manager reports the product.
    if (MgrIAP::Exists()) MgrIAP::Instance().Buy(productId);
}

void CtrStoreItemPurchase::OnPurchaseFinished(std::string id) {
    // Every listening row receives every finished purchase, so each must pick out its own. The
    // second test keeps a row without a product from matching an empty id.
    if (id != productId || productId.empty()) return;
    // Pays the amount last read by UpdateUI, the same number the row displays.
    MgrProp::Instance().AddWithCache(PropType::Coin, itemNum);
    FlyGrantedCoins(itemNum);
}

void CtrStoreItemPurchase::Dispose() {
    // Makes repeated calls harmless, as the store may dispose of a row more than once.
    if (!listening_) return;
    listening_ = false;
    MgrIAP::FinishPurchaseProduct.remove(
        runtime::Delegate<void(std::string)>::bind(this, &CtrStoreItemPurchase::OnPurchaseFinished));
    auto& rows = Listening();
    // Takes out this row and, in passing, any entries whose row no longer exists.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [this](const runtime::Handle<CtrStoreItemPurchase>& h) { return !h || h.get() == this; }),
               rows.end());
}

// True means that a live row will pay for this product itself, and the start-up grant then returns
// without paying.
bool CtrStoreItemPurchase::Grants(const std::string& id) {
    for (const auto& h : Listening())
        if (const CtrStoreItemPurchase* row = h.get(); row && row->listening_ && row->productId == id) return true;
    return false;
}

}  // namespace sudoku
