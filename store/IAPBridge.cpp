/*
 * Carries purchase requests to the store plugin and its answers back to MgrIAP. IAPBridge turns a
 * request into JSON text where it has data to send and passes it through the single
 * IAPAndroidPlugin object to platform::StorePlugin. Answers come back separately as a message name
 * with a text, which IAPMessage routes to the matching MgrIAP method. IAPBridge::Init has to run
 * before the other requests, because it creates the object that receives those answers and gives
 * its name to the plugin.
 */
#include "store/IAPBridge.h"

#include <exception>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "store/MgrIAP.h"

namespace sudoku {

using runtime::json::JsonValue;

void IAPLog::Log(const std::string& text) {
    // EnableLog is text and not a bool because the same constant is also handed to the plugin as
    // its log switch, hence the string comparison.
    if (std::string(IAPBridge::EnableLog) == "false" || text.empty()) return;
    runtime::logInfo("{}{}", TAG, runtime::log::outside(text));
}

IAPAndroidPlugin& IAPAndroidPlugin::Instance() {
    if (!_instance) {
        std::lock_guard<std::mutex> lock(lockHelper);
        if (!_instance) _instance = new IAPAndroidPlugin();  // lives as long as the process
    }
    return *_instance;
}

bool IAPAndroidPlugin::Init(const std::string& receiverName, const std::string& logSwitch) {
    // The plugin call gives no result here, so true means only that the request was passed on. The
    // outcome arrives later as InitSuccess or InitFailed.
    platform::StorePlugin::Init(receiverName, logSwitch);
    return true;
}
bool IAPAndroidPlugin::QuerySubscriptionPurchases() {
    platform::StorePlugin::QuerySubscriptionPurchases();
    return true;
}
bool IAPAndroidPlugin::IsIAPSupported() { return platform::StorePlugin::IsIAPSupported(); }
bool IAPAndroidPlugin::RequstProduct(const std::string& inappRequest, const std::string& subsRequest) {
    platform::StorePlugin::RequstProduct(inappRequest, subsRequest);
    return true;
}
bool IAPAndroidPlugin::BuyProduct(const std::string& purchaseRequest) {
    platform::StorePlugin::BuyProduct(purchaseRequest);
    return true;
}
bool IAPAndroidPlugin::ConsumePurchase(const std::string& token) {
    platform::StorePlugin::ConsumePurchase(token);
    return true;
}

void IAPBridge::Init() {
    runtime::Engine* engine = runtime::Engine::current();
    // The receiver is made before the plugin starts, so an early answer finds it. Looking it up
    // first keeps a repeated Init from creating a second one.
    if (engine && !engine->scene().find(objName)) engine->scene().createObject(objName)->addComponent<IAPMessage>();
    runtime::logInfo("谷歌内购初始化开始");
    IAPAndroidPlugin::Instance().Init(objName, EnableLog);
}

void IAPBridge::QuerySubscriptions() {
    IAPLog::Log("开始查询已订阅商品情况");
    IAPAndroidPlugin::Instance().QuerySubscriptionPurchases();
}

bool IAPBridge::IsIAPSupported() { return IAPAndroidPlugin::Instance().IsIAPSupported(); }

void IAPBridge::RequestProducts(const std::vector<std::string>& inapp, const std::vector<std::string>& subs) {
    // A failure while building or sending the request is logged and stops here; the caller gets no
    // sign of it.
    try {
        IAPLog::Log("准备请求商品数据");
        IAPAndroidPlugin::Instance().RequstProduct(runtime::json::dumpValue(JsonValue{{"productIds", inapp}}),
                                                   runtime::json::dumpValue(JsonValue{{"productIds", subs}}));
    } catch (const std::exception& e) {
        runtime::logError("Error in IAPBridge RequstProducts: {}", e.what());
    }
}

void IAPBridge::BuyProduct(const std::string& id, bool isConsumable) {
    IAPLog::Log("开始购买:" + id);
    IAPAndroidPlugin::Instance().BuyProduct(
        runtime::json::dumpValue(JsonValue{{"productId", id}, {"isConsumable", isConsumable}}));
}

void IAPBridge::Consume(const std::string& token) { IAPAndroidPlugin::Instance().ConsumePurchase(token); }

// Names must match the plugin's spelling exactly, including RecieveProductInfos. ProvideContent
// has an empty branch so that it is accepted without being logged as unknown.
void IAPMessage::OnPluginMessage(const std::string& method, const std::string& text) {
    MgrIAP& iap = MgrIAP::Instance();
    if (method == "InitSuccess") iap.OnInitSuccess();
    else if (method == "InitFailed") iap.OnInitFailed(text);
    else if (method == "QuerySubscriptionResult") iap.OnQuerySubscriptionResult(text);
    else if (method == "RecieveProductInfos") iap.OnProductInfos(text);
    else if (method == "ProductRequestFail") IAPLog::Log("请求商品数据失败");
    else if (method == "ProductBuyComplete") iap.OnPurchaseComplete(text);
    else if (method == "ProductBuyFailed") iap.OnPurchaseFailed(text);
    else if (method == "ProvideContent") {
    } else if (method == "RestoreComplete") runtime::logInfo("[IAPMessage]恢复购买完成:{}", runtime::log::outside(text));
    else runtime::logError("IAPMessage: unknown message {}", method);
}

}  // namespace sudoku
