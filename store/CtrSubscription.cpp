/*
 * Keeps the player's subscription flag in memory and in the key-value store, and raises an event
 * when it changes. Init loads the saved flag and listens to two purchase-manager events: a
 * finished purchase can only turn the flag on, while a subscription query sets it to whatever the
 * store reports. Both handlers return early when nothing would change, so Set runs only for real
 * changes.
 */
#include "store/CtrSubscription.h"

#include "analytics/AnalyticsLogger.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "store/MgrIAP.h"

namespace sudoku {

void CtrSubscription::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    subscribed_ = store && store->getInt(SubscriptionkKey, 0) == 1;
    // Init can run again; this guard keeps the handlers from being added twice, and the destructor
    // reads the same flag before removing them.
    if (!listening_) {
        MgrIAP::OnQuerySubscriptionReady.add(runtime::Delegate<void()>::bind(this, &CtrSubscription::CheckSubscription));
        MgrIAP::FinishPurchaseProduct.add(
            runtime::Delegate<void(std::string)>::bind(this, &CtrSubscription::OnPurchaseFinished));
        listening_ = true;
    }
    initing = false;
    inited = true;
}

CtrSubscription::~CtrSubscription() {
    if (!listening_) return;
    MgrIAP::OnQuerySubscriptionReady.remove(runtime::Delegate<void()>::bind(this, &CtrSubscription::CheckSubscription));
    MgrIAP::FinishPurchaseProduct.remove(
        runtime::Delegate<void(std::string)>::bind(this, &CtrSubscription::OnPurchaseFinished));
}

std::string CtrSubscription::GetCurSubscriptionProductId() const { return MgrIAP::CurSubscriptionprodyceID; }

void CtrSubscription::Set(bool on) {
    // The flag and its saved copy change before the event, so a listener that calls isSubscribed()
    // sees the new value.
    subscribed_ = on;
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current()) store->setInt(SubscriptionkKey, on ? 1 : 0);
    SubscriptionStateChanged.raise(on);
}

void CtrSubscription::CheckSubscription() {
    const bool has = MgrIAP::Exists() && MgrIAP::Instance().HasActiveSubscription();
    runtime::logInfo("cur isSubscribed ={}   CheckSubscription IsSubscribted() = {}", subscribed_, has);
    if (has == subscribed_) return;
    Set(has);
    if (!has) AnalyticsLogger::LogEvent("S_F");
}

void CtrSubscription::OnPurchaseFinished(std::string productId) {
    if (subscribed_ || !MgrIAP::IsSubscriptionProduct(productId)) return;
    Set(true);
}

}  // namespace sudoku
