#pragma once
// Opens the platform store's subscription-management page for the player's current
// subscription, in the desktop's browser.
#include <string>

namespace sudoku {

class SubscriptionPage {
public:
    static constexpr const char* DefaultAddress = "https://play.google.com/store/account/subscriptions";
    // The address: "store.subscriptionsUrl" + "?sku=" + product + "&package=" + application id.
    static std::string Address();
    static void Open();
};

}  // namespace sudoku
