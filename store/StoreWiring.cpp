#include "store/StoreWiring.h"

#include "ads/MgrAdRules.h"
#include "ads/MgrBanner.h"
#include "store/CtrSubscription.h"
#include "store/PopStore.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/HomeLinks.h"

#if __has_include("play/tools/MgrVIP.h")
#include "play/tools/MgrVIP.h"
#define SUDOKU_HAS_MGRVIP 1
#endif

namespace sudoku {

namespace {
bool Subscribed() { return CtrSubscription::Exists() && CtrSubscription::Instance().isSubscribed(); }
}  // namespace

void WireStore() {
    HomeLinks::OpenStore = [] { UIManager::Instance().OpenPop<PopStore>(); };
    if (!MgrAdRules::isVip) MgrAdRules::isVip = [] { return Subscribed(); };
#ifdef SUDOKU_HAS_MGRVIP
    MgrVIP::subscriptionActive = [] { return Subscribed(); };
    MgrVIP::subscribeToService = [](std::function<void(bool)> listener) {
        CtrSubscription::Instance().SubscriptionStateChanged.add(std::move(listener));
    };
#endif
    // Turning VIP on takes the banner away at once.
    CtrSubscription::Instance().SubscriptionStateChanged.add(+[](bool on) {
        if (on && MgrBanner::Exists()) MgrBanner::Instance().HideBanner();
    });
}

}  // namespace sudoku
