#include "store/StoreWiring.h"

#include "ads/MgrAdRules.h"
#include "ads/MgrBanner.h"
#include "play/tools/MgrVIP.h"
#include "store/CtrSubscription.h"
#include "store/PopStore.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/HomeLinks.h"

namespace sudoku {

namespace {
bool Subscribed() { return CtrSubscription::Exists() && CtrSubscription::Instance().isSubscribed(); }
}  // namespace

void WireStore() {
    HomeLinks::OpenStore = [] { UIManager::Instance().OpenPop<PopStore>(); };
    if (!MgrAdRules::isVip) MgrAdRules::isVip = [] { return Subscribed(); };
    MgrVIP::subscriptionActive = [] { return Subscribed(); };
    MgrVIP::subscribeToService = [](std::function<void(bool)> listener) {
        CtrSubscription::Instance().SubscriptionStateChanged.add(std::move(listener));
    };
    // Turning VIP on takes the banner away at once.
    CtrSubscription::Instance().SubscriptionStateChanged.add(+[](bool on) {
        if (on && MgrBanner::Exists()) MgrBanner::Instance().HideBanner();
    });
}

}  // namespace sudoku
