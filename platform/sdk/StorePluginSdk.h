#pragma once
// Stand-in for the phone's in-app store plugin. It keeps its own ledger of purchases in a file
// of the data folder (as the store's server would), shows a real purchase sheet over the game,
// labelled as a test purchase, where the player confirms or cancels, and answers by engine
// messages to the receiver object the game named, one text argument each: "InitSuccess" /
// "InitFailed", "RecieveProductInfos" / "ProductRequestFail", "ProductBuyComplete" /
// "ProductBuyFailed", "QuerySubscriptionResult" and "RestoreComplete".
//
// A completed purchase stays in the ledger, unconsumed, until the game consumes it; every
// unconsumed purchase is handed over again after the next product request, so a purchase the
// game did not get to grant is granted at the next start. Subscriptions last for their period
// by the game's clock; the query answer names only those still running, and when a running one
// ends the plugin answers the query again by itself.
//
// Init failure, product request failure and the purchase answer are configurable (settings
// "iap.*", or Configure in tests). Answers reach the game on the main thread in a later frame.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Component.h"

namespace sudoku::platform {

// A component of the receiver object; the plugin calls it by message name.
class PluginReceiver : public runtime::Component {
public:
    virtual void OnPluginMessage(const std::string& method, const std::string& text) = 0;
};

struct StorePluginConfig {
    enum class Answer { Sheet, Confirm, Cancel, Fail };
    bool initFails = false;
    bool productRequestFails = false;
    Answer answer = Answer::Sheet;  // Sheet: the player decides on the test sheet
    double answerSeconds = 0.3;     // the store's answer time
    std::map<std::string, std::string> prices;  // product id -> price text
    // Subscription lengths by the end of the product id.
    std::map<std::string, std::chrono::hours> periods;
    // Read from "iap.initFails", "iap.productRequestFails", "iap.answer" ("sheet", "confirm",
    // "cancel", "fail"), "iap.answerSeconds" and "iap.prices.<product id>".
    static StorePluginConfig FromSettings();
};

struct LedgerEntry {
    std::string token;
    std::string productId;
    std::int64_t boughtMs = 0;
    std::int64_t expiresMs = 0;  // subscriptions only
    bool consumable = true;
    bool consumed = false;
};

class StorePlugin {
public:
    static void Configure(const StorePluginConfig& config);
    static const StorePluginConfig& Config();
    // The ledger file (default: "iap_store.json" in the persistent folder).
    static void SetLedgerFile(const std::filesystem::path& file);

    // The plugin's methods, by the names the game calls.
    static void Init(const std::string& receiverName, const std::string& logSwitch);
    static bool IsIAPSupported();
    static void QuerySubscriptionPurchases();
    static void RequstProduct(const std::string& inappRequest, const std::string& subsRequest);
    static void BuyProduct(const std::string& purchaseRequest);
    static void ConsumePurchase(const std::string& token);

    // The purchase sheet now on screen, if any.
    static bool SheetShowing();
    static std::vector<LedgerEntry> Ledger();
    static int Calls(const std::string& method);

    // A new run (or test): nothing started, default configuration; the ledger file stays.
    static void Reset();
};

}  // namespace sudoku::platform
