#pragma once
// The purchase path to the platform's store plugin: `IAPBridge` makes the receiver object and
// forwards the purchase manager's requests, `IAPAndroidPlugin` wraps the plugin instance,
// `IAPMessage` receives the plugin's answers by message name and `IAPLog` is the purchase log.
// On the desktop the plugin is the in-game test store of platform/sdk.
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/StorePluginSdk.h"

namespace sudoku {

class IAPLog {
public:
    static constexpr const char* TAG = "IAP: ";
    static void Log(const std::string& text);
};

class IAPAndroidPlugin {
public:
    static IAPAndroidPlugin& Instance();
    bool Init(const std::string& receiverName, const std::string& logSwitch);
    bool QuerySubscriptionPurchases();
    bool IsIAPSupported();
    bool RequstProduct(const std::string& inappRequest, const std::string& subsRequest);
    bool BuyProduct(const std::string& purchaseRequest);
    bool ConsumePurchase(const std::string& token);

private:
    IAPAndroidPlugin() = default;
    static inline IAPAndroidPlugin* _instance = nullptr;
    static inline std::mutex lockHelper;
};

class IAPBridge {
public:
    static constexpr const char* objName = "SelfIAP";
    static constexpr const char* EnableLog = "false";

    static void Init();
    static void QuerySubscriptions();
    static bool IsIAPSupported();
    static void RequestProducts(const std::vector<std::string>& inapp, const std::vector<std::string>& subs);
    static void BuyProduct(const std::string& id, bool isConsumable);
    // Tells the store a granted purchase is done with (consumables can be bought again).
    static void Consume(const std::string& token);
};

// The receiver component on "SelfIAP".
class IAPMessage : public platform::PluginReceiver {
public:
    void OnPluginMessage(const std::string& method, const std::string& text) override;
};

}  // namespace sudoku
