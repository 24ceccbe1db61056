#include "shell/SubscriptionPage.h"

#include "net/ServerHosts.h"
#include "platform/AndroidPluginUtil.h"
#include "runtime/app/Settings.h"
#include "store/CtrSubscription.h"

namespace sudoku {

std::string SubscriptionPage::Address() {
    const std::string base = runtime::Settings::active().text("store.subscriptionsUrl", DefaultAddress);
    const std::string product = CtrSubscription::Exists() ? CtrSubscription::Instance().GetCurSubscriptionProductId() : std::string();
    return base + "?sku=" + product + "&package=" + ServerHosts::PackageName();
}

// There is no store app on the desktop: the page opens in the browser.
void SubscriptionPage::Open() { platform::AndroidPluginUtil::OpenUrl(Address()); }

}  // namespace sudoku
