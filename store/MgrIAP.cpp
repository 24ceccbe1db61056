/*
 * Passes purchase traffic between the game and the store bridge. A successful start requests the
 * product data and the subscription state; the product answer then opens Buy(), and a purchase
 * answer raises FinishPurchaseProduct and queues the consumption. The product lists, the events
 * and the last subscription text are static, so they outlive the manager and are cleared or
 * refilled by hand.
 */
#include "store/MgrIAP.h"

#include <algorithm>

#include "platform/sdk/MainThreadQueue.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/FocusTracker.h"
#include "store/CoinPackGrant.h"
#include "store/IAPBridge.h"

namespace sudoku {

using runtime::json::JsonValue;

// Order matters: the subscription query takes the first of these ids it finds in the answer.
const std::vector<std::string> IAPProductIds::subscription_id_list = {
    "vip_subscription_weekly", "vip_subscription_monthly", "vip_subscription_yearly"};
// Membership here is what makes Buy() tell the bridge that a product is consumable.
const std::vector<std::string> IAPProductIds::consumable_id_list = {"500_coin", "1200_coin", "2800_coin", "5600_coin",
                                                                    "8500_coin"};
const std::vector<std::string> IAPProductIds::nonConsumable_id_list = {};

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void MgrIAP::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    InitProducts();
    // Listening starts before the bridge does. A purchase's token is recorded before its event is
    // raised, so a listener that joined later would miss that grant for good.
    CoinPackGrant::Listen();
    IAPBridge::Init();
    initing = false;
    inited = true;
}

// Clears first because the lists are static: a second Init would otherwise append every id again.
// Consumables and non-consumables share one list, while subscriptions are requested separately.
void MgrIAP::InitProducts() {
    INAPP_productIdList.clear();
    SUBS_productIdList.clear();
    for (const auto& id : IAPProductIds::consumable_id_list) INAPP_productIdList.push_back(id);
    for (const auto& id : IAPProductIds::nonConsumable_id_list) INAPP_productIdList.push_back(id);
    for (const auto& id : IAPProductIds::subscription_id_list) SUBS_productIdList.push_back(id);
}

void MgrIAP::OnInitSuccess() {
    IAPLog::Log("谷歌内购初始化成功");
    IAPBridge::RequestProducts(INAPP_productIdList, SUBS_productIdList);
    IAPBridge::QuerySubscriptions();
}

void MgrIAP::OnInitFailed(const std::string& text) { IAPLog::Log("谷歌内购初始化失败:" + text); }

// The text is only logged; its arrival is what lets Buy() through.
void MgrIAP::OnProductInfos(const std::string& text) {
    IAPLog::Log("请求商品数据成功并解析成功，购买条件满足: " + text);
    PurchaseReady = true;
}

// Looks for ids by plain substring search, without parsing the answer. If it names both the
// monthly and the yearly product, the monthly one wins because it is listed first. The event comes
// last, so listeners read the new text and id, and it is raised even when no id was found.
void MgrIAP::OnQuerySubscriptionResult(const std::string& text) {
    IAPLog::Log("查询已订阅商品情况结束:" + text);
    SubscriptionResultJsonData = text;
    for (const auto& id : SUBS_productIdList)
        if (text.find(id) != std::string::npos) {
            CurSubscriptionprodyceID = id;
            break;
        }
    OnQuerySubscriptionReady.raise();
}

// Judges by the last query answer alone, so it is false until the first one has arrived.
bool MgrIAP::HasActiveSubscription() const {
    for (const auto& id : SUBS_productIdList)
        if (SubscriptionResultJsonData.find(id) != std::string::npos) return true;
    return false;
}

bool MgrIAP::IsSubscriptionProduct(const std::string& productId) {
    return Contains(IAPProductIds::subscription_id_list, productId);
}

void MgrIAP::Buy(const std::string& productId) {
    if (!PurchaseReady) {
        runtime::logInfo("Purchase Not Ready");
        return;
    }
    // Set before the bridge is called, so the mark is already there if the purchase takes the
    // focus away.
    FocusTracker::BackFromBuy = true;
    IAPBridge::BuyProduct(productId, Contains(IAPProductIds::consumable_id_list, productId));
}

// Recorded tokens, oldest first. A missing store, unreadable text or a value that is not an array
// gives an empty list. An entry that is not a string becomes "", which matches nothing because
// only non-empty tokens are looked up.
std::vector<std::string> MgrIAP::Granted() const {
    std::vector<std::string> out;
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) return out;
    auto list = runtime::json::parseValue(store->getString(GrantedKey, "[]"), "granted purchases");
    if (list && list->is_array())
        for (const JsonValue& t : *list) out.push_back(runtime::json::as<std::string>(t, ""));
    return out;
}

void MgrIAP::OnPurchaseComplete(const std::string& text) {
    // The store names the product, and (this plugin) the purchase's token with it.
    std::string id = text;
    std::string token;
    // An answer is either a bare product id or a JSON object. A bare id carries no token, so it is
    // granted without being recorded or consumed here; an object that fails to parse leaves the id
    // empty and ends at the next check.
    if (!text.empty() && text.front() == '{') {
        auto answer = runtime::json::parseValue(text, "purchase answer");
        id = answer ? runtime::json::get(*answer, "productId", "") : std::string();
        token = answer ? runtime::json::get(*answer, "purchaseToken", "") : std::string();
    }
    if (id.empty()) {
        runtime::logError("MgrIAP: a purchase answer without a product: {}", runtime::log::outside(text));
        return;
    }
    if (!token.empty()) {
        std::vector<std::string> granted = Granted();
        if (Contains(granted, token)) {
            runtime::logInfo("MgrIAP: {} was granted before; consumed again", id);
            // A recorded token means granted, not necessarily consumed: the game may have stopped
            // in between. Consuming again ends the repeated hand-over.
            IAPBridge::Consume(token);
            return;
        }
        granted.push_back(token);
        // Drops from the front, so the newest tokens stay: with 201 entries, exactly the oldest
        // one goes.
        if (granted.size() > GrantedKept) granted.erase(granted.begin(), granted.end() - GrantedKept);
        if (runtime::KeyValueStore* store = runtime::KeyValueStore::current())
            store->setString(GrantedKey, runtime::json::dumpValue(JsonValue(granted)));
    }
    runtime::logInfo("购买商品成功:{}", id);
    // A subscription just bought is the current one (its management page needs it) before the
    // next query says so.
    if (IsSubscriptionProduct(id)) CurSubscriptionprodyceID = id;
    FinishPurchaseProduct.raise(id);
    if (!token.empty()) {
        // Consumed once this frame, with the grant and its token, has been written.
        platform::MainThreadQueue::EnsureAttached();
        // The token is captured by copy because the lambda runs after this function has returned.
        platform::MainThreadQueue::Post([token] { IAPBridge::Consume(token); });
    }
}

void MgrIAP::OnPurchaseFailed(const std::string& text) {
    IAPLog::Log("购买商品失败");
    PurchaseFailed.raise(text);
}

// Closes Buy() until the next product answer.
SingletonBase& MgrIAP::ResetState() {
    PurchaseReady = false;
    return SingletonBase::ResetState();
}

// Without this, listeners and subscription data would carry over to the next instance.
MgrIAP::~MgrIAP() {
    OnQuerySubscriptionReady.clear();
    FinishPurchaseProduct.clear();
    PurchaseFailed.clear();
    SubscriptionResultJsonData.clear();
    CurSubscriptionprodyceID.clear();
}

}  // namespace sudoku
