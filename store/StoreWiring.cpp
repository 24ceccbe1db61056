/*
 * Fills the hooks through which the play page, the tool offer, the ad rules and the VIP manager
 * reach the store, and hides the banner when a subscription begins.
 */
#include "store/StoreWiring.h"

#include "ads/MgrAdRules.h"
#include "ads/MgrBanner.h"
#include "play/page/PlayLinks.h"
#include "play/tools/MgrVIP.h"
#include "store/PopPurchaseTool.h"
#include "ui/animation/RewardToolOffer.h"
#include "store/CtrSubscription.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

namespace {
// Answers false while the subscription service does not exist yet.
bool Subscribed() { return CtrSubscription::Exists() && CtrSubscription::Instance().isSubscribed(); }
}  // namespace

void WireStore() {
    // A hook that is already set is kept, here and in the other guarded assignments.
    if (!PlayLinks::OpenPurchaseTool)
        PlayLinks::OpenPurchaseTool = [](ToolKind kind) {
            // The tool kind is carried over by number, so ToolKind and RewardType must keep equal
            // values for the same tool.
            UIManager::Instance().OpenPop<PopPurchaseTool>(UIParam(static_cast<RewardType>(static_cast<int>(kind))));
        };
    if (!RewardToolOffer::openPopup)
        RewardToolOffer::openPopup = [](std::function<void()> closed) {
            // If the pop-up does not open, the callback runs at once, so the caller is not left
            // waiting.
            if (PopRewardTool* pop = UIManager::Instance().OpenPop<PopRewardTool>()) pop->closed = std::move(closed);
            else if (closed) closed();
        };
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
