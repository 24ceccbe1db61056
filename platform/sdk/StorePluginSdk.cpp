/*
 * Plays an in-app store for the game: calls come in through StorePlugin, and outcomes go out
 * through Send as a method name and a text for the receiver object named in Init. The usual order
 * is Init, a product request, BuyProduct and ConsumePurchase, and each of the first three opens
 * the way for the next. Purchases live in a ledger that is read from a JSON file on first need and
 * written back on each change. Delayed answers and the per-frame expiry check share one SdkTimers,
 * and everything else is kept in the State returned by S().
 */
#include "platform/sdk/StorePluginSdk.h"

#include <memory>
#include <functional>
#include <optional>
#include <set>

#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkTimers.h"
#include "platform/sdk/SdkLog.h"
#include "runtime/app/Settings.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/time/Clock.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"

namespace sudoku::platform {

using runtime::json::JsonValue;

namespace {

// The base that FromSettings overrides and from which Configure fills gaps. Only products with a
// price can be offered, so a new product needs an entry here or in the configuration passed in.
StorePluginConfig Defaults() {
    StorePluginConfig c;
    c.prices = {{"500_coin", "$0.99"},   {"1200_coin", "$1.99"},  {"2800_coin", "$3.99"},
                {"5600_coin", "$6.99"},  {"8500_coin", "$9.99"},  {"vip_subscription_weekly", "$1.99"},
                {"vip_subscription_monthly", "$4.99"}, {"vip_subscription_yearly", "$29.99"}};
    c.periods = {{"weekly", std::chrono::hours(24 * 7)},
                 {"monthly", std::chrono::hours(24 * 30)},
                 {"yearly", std::chrono::hours(24 * 365)}};
    return c;
}

struct State {
    bool configured = false;
    StorePluginConfig config;
    std::string receiver;
    bool inited = false;
    std::map<std::string, int> calls;
    // Unset means iap_store.json in the persistent folder. Reset keeps this path while it replaces
    // the rest of the state.
    std::optional<std::filesystem::path> ledgerFile;
    std::vector<LedgerEntry> ledger;
    bool ledgerRead = false;
    std::set<std::string> offered;      // product ids known after the product request
    std::int64_t reportedExpiryMs = 0;  // earliest end of the subscriptions last reported running
    runtime::Handle<runtime::GameObject> sheet;
};

State& S() {
    static State s;
    return s;
}

// Settings are read on first use only, and not at all if Configure came first. The reference
// points into the shared state, so code that answers later copies the fields it needs before it
// waits.
const StorePluginConfig& Cfg() {
    State& s = S();
    if (!s.configured) {
        s.config = StorePluginConfig::FromSettings();
        s.configured = true;
    }
    return s.config;
}

// Purchase times, expiry times and the checks against them all come from this one clock, so they
// can be compared directly.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(runtime::Clock::now().time_since_epoch()).count();
}

std::filesystem::path LedgerPath() {
    State& s = S();
    if (s.ledgerFile) return *s.ledgerFile;
    return runtime::DataPaths::current().persistentFolder() / "iap_store.json";
}

void ReadLedger() {
    State& s = S();
    if (s.ledgerRead) return;
    // Marked as read before the file is opened, so a missing or unreadable file gives an empty
    // ledger once and is not tried again until SetLedgerFile or Reset clears the mark.
    s.ledgerRead = true;
    s.ledger.clear();
    const auto path = LedgerPath();
    if (!runtime::files::exists(path)) return;
    auto text = runtime::files::readText(path);
    std::optional<JsonValue> root = text ? runtime::json::parseValue(*text, "store ledger") : std::nullopt;
    // The object test has to come before the lookup by name, which needs an object. A missing
    // "purchases" member fails the array test and ends up here too.
    if (!root || !root->is_object() || !(*root)["purchases"].is_array()) {
        runtime::logError("store stand-in: the ledger {} cannot be read; it starts empty", path.string());
        return;
    }
    for (const JsonValue& p : (*root)["purchases"]) {
        LedgerEntry e;
        e.token = runtime::json::get(p, "token", "");
        e.productId = runtime::json::get(p, "productId", "");
        e.boughtMs = runtime::json::get<std::int64_t>(p, "boughtMs", 0);
        e.expiresMs = runtime::json::get<std::int64_t>(p, "expiresMs", 0);
        // Missing fields fall back to a consumable that is not yet consumed and has no expiry.
        // Only an empty token or product id makes an entry unusable, and such an entry is dropped.
        e.consumable = runtime::json::get<bool>(p, "consumable", true);
        e.consumed = runtime::json::get<bool>(p, "consumed", false);
        if (!e.token.empty() && !e.productId.empty()) s.ledger.push_back(e);
    }
}

// Written before any answer leaves, so a purchase the store took is never lost.
void WriteLedger() {
    // Writes the whole list held in memory, so callers must have called ReadLedger first;
    // otherwise the purchases already in the file would be overwritten.
    JsonValue list = JsonValue::array();
    for (const LedgerEntry& e : S().ledger)
        list.push_back({{"token", e.token},
                        {"productId", e.productId},
                        {"boughtMs", e.boughtMs},
                        {"expiresMs", e.expiresMs},
                        {"consumable", e.consumable},
                        {"consumed", e.consumed}});
    const auto path = LedgerPath();
    if (auto made = runtime::files::createFolders(path.parent_path()); !made)
        runtime::logError("store stand-in: no folder for {}", path.string());
    if (auto written = runtime::files::writeText(path, runtime::json::dumpValue(JsonValue{{"purchases", list}}, 1)); !written)
        runtime::logError("store stand-in: the ledger {} was not written", path.string());
}

// A running subscription that ends is told to the game as a new query answer.
void CheckExpiry() {
    State& s = S();
    if (s.reportedExpiryMs > 0 && NowMs() >= s.reportedExpiryMs) {
        // Cleared before the query, which sets it again from what still runs. With ends at 1000
        // and 5000 and the clock at 1000, the query leaves out the first and sets 5000. If the
        // query returns early because the store is not initialised, the zero keeps this from
        // repeating every frame.
        s.reportedExpiryMs = 0;
        StorePlugin::QuerySubscriptionPurchases();
    }
}

SdkTimers& Timers() {
    // CheckExpiry is the per-frame callback, so ends of subscriptions are noticed only once Attach
    // or After has hooked the running engine.
    static SdkTimers timers("store plugin timers", CheckExpiry);
    return timers;
}

void Attach() { Timers().Attach(); }

void After(double seconds, std::function<void()> work) { Timers().After(seconds, std::move(work)); }

// Sends one message to the receiver object, as the engine's message call does.
void Send(const std::string& method, const std::string& text) {
    MainThreadQueue::EnsureAttached();
    // The receiver's name is fixed when the message is sent, but the object is looked up on
    // delivery, so it may be created or replaced in between.
    const std::string receiver = S().receiver;
    MainThreadQueue::Post([receiver, method, text] {
        runtime::Engine* engine = runtime::Engine::current();
        runtime::GameObject* target = engine ? engine->scene().find(receiver) : nullptr;
        PluginReceiver* r = target ? target->getComponent<PluginReceiver>() : nullptr;
        if (!r) {
            runtime::logError("store stand-in: no receiver {} for {}", receiver, method);
            return;
        }
        r->OnPluginMessage(method, text);
    });
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
bool IsSubscription(const std::string& id) { return id.rfind("vip_subscription_", 0) == 0; }

std::chrono::hours PeriodOf(const std::string& id) {
    // Matches the end of the id: "vip_subscription_weekly" has 23 characters, so "weekly" is
    // compared from position 17. The size test keeps that subtraction from wrapping for short ids.
    // An id with no known ending gets 30 days.
    for (const auto& [suffix, period] : Cfg().periods)
        if (id.size() >= suffix.size() && id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0) return period;
    return std::chrono::hours(24 * 30);
}

std::string Delivery(const LedgerEntry& e) {
    return runtime::json::dumpValue(JsonValue{{"productId", e.productId}, {"purchaseToken", e.token}});
}

void Complete(const std::string& productId, bool consumable) {
    State& s = S();
    // The ledger is loaded first because the token's number counts on from the stored entries.
    // With two entries, a purchase at 5000 ms gets "test.5000.3", and the number keeps purchases
    // made in the same millisecond apart.
    ReadLedger();
    LedgerEntry e;
    e.productId = productId;
    e.boughtMs = NowMs();
    e.token = "test." + std::to_string(e.boughtMs) + "." + std::to_string(s.ledger.size() + 1);
    e.consumable = consumable;
    // A weekly subscription bought at 1000 ms ends at 1000 + 604800000 = 604801000 ms.
    if (IsSubscription(productId))
        e.expiresMs = e.boughtMs + std::chrono::duration_cast<std::chrono::milliseconds>(PeriodOf(productId)).count();
    s.ledger.push_back(e);
    WriteLedger();
    SdkLog::Append("store", "purchased", JsonValue{{"productId", productId}});
    Send("ProductBuyComplete", Delivery(e));
    // Brings the watched end forward if this subscription ends first; 0 means none is watched.
    // Without it, a subscription bought since the last query could end without the game being
    // told.
    if (e.expiresMs > 0 && (s.reportedExpiryMs == 0 || e.expiresMs < s.reportedExpiryMs)) s.reportedExpiryMs = e.expiresMs;
}

void Answer(const std::string& productId, bool consumable, StorePluginConfig::Answer answer) {
    switch (answer) {
        case StorePluginConfig::Answer::Confirm: Complete(productId, consumable); break;
        case StorePluginConfig::Answer::Cancel:
            SdkLog::Append("store", "cancelled", JsonValue{{"productId", productId}});
            Send("ProductBuyFailed", "USER_CANCELED " + productId);
            break;
        // Takes Fail. Sheet does not get here, because BuyProduct opens the sheet itself and its
        // buttons pass only Confirm or Cancel.
        default:
            SdkLog::Append("store", "failed", JsonValue{{"productId", productId}});
            Send("ProductBuyFailed", "ERROR " + productId);
            break;
    }
}

// A label missing from the template is skipped, so the sheet still opens without it.
void SetLabel(runtime::GameObject* tree, const char* path, const std::string& text) {
    if (runtime::GameObject* o = tree->find(path))
        if (auto* t = o->getComponent<runtime::Text>()) t->setText(text);
}

void CloseSheet() {
    if (runtime::GameObject* sheet = S().sheet.get()) sheet->destroy();
    // Emptied straight away, so SheetShowing and the check in the button listeners see the sheet
    // as gone at once.
    S().sheet = {};
}

// The store's own sheet: its words are the store's, the same in every language.
bool OpenSheet(const std::string& productId, bool consumable) {
    runtime::Engine* engine = runtime::Engine::current();
    // False makes BuyProduct report a failed purchase, so the game is not left waiting for an
    // answer.
    if (!engine) return false;
    runtime::GameObject* root = engine->scene().find("UIRoot");
    runtime::GameObject* tree = runtime::Templates::main().instantiate("UI/Store/TestPurchaseSheet", engine->scene(), root);
    if (!tree) {
        runtime::logError("store stand-in: no purchase sheet");
        return false;
    }
    tree->setName("TestPurchaseSheet");
    tree->setAsLastSibling();
    auto price = Cfg().prices.find(productId);
    SetLabel(tree, "Label", "TEST PURCHASE");
    SetLabel(tree, "Stage/Title", "Test purchase");
    // Readable names come from the id: "500_coin" shows as "500 coins" and
    // "vip_subscription_weekly" as "VIP weekly". Any other id is shown as it is.
    std::string product = productId;
    if (const auto cut = productId.find("_coin"); cut != std::string::npos) product = productId.substr(0, cut) + " coins";
    else if (IsSubscription(productId)) product = "VIP " + productId.substr(std::string("vip_subscription_").size());
    SetLabel(tree, "Stage/Product", product);
    SetLabel(tree, "Stage/Price", price != Cfg().prices.end() ? price->second : "");
    SetLabel(tree, "Stage/Message", IsSubscription(productId) ? "Renews by the test clock. No money is charged."
                                                              : "No money is charged.");
    SetLabel(tree, "Stage/Cancel/Text", "Cancel");
    SetLabel(tree, "Stage/Confirm/Text", "Buy");
    // The listener copies the id, the flag and the answer because a click comes long after
    // OpenSheet has returned. The tree pointer is used only while wiring and is not kept in the
    // listener.
    auto wire = [tree](const char* path, StorePluginConfig::Answer answer, const std::string& id, bool cons) {
        if (runtime::GameObject* o = tree->find(path))
            if (auto* b = o->getComponent<runtime::Button>())
                b->onClick.addListener([answer, id, cons] {
                    if (!S().sheet.get()) return;  // one answer per sheet
                    // The slot is emptied before the answer is worked out, so a second click on
                    // either button stops at the check above and cannot buy twice.
                    CloseSheet();
                    Answer(id, cons, answer);
                });
    };
    wire("Stage/Confirm", StorePluginConfig::Answer::Confirm, productId, consumable);
    wire("Stage/Cancel", StorePluginConfig::Answer::Cancel, productId, consumable);
    S().sheet = tree->handle();
    return true;
}

}  // namespace

StorePluginConfig StorePluginConfig::FromSettings() {
    const runtime::Settings& st = runtime::Settings::active();
    StorePluginConfig c = Defaults();
    c.initFails = st.flag("iap.initFails", false);
    c.productRequestFails = st.flag("iap.productRequestFails", false);
    const std::string answer = st.text("iap.answer", "sheet");
    // The words must match exactly; any other text, "Confirm" with a capital included, means the
    // sheet.
    c.answer = answer == "confirm" ? Answer::Confirm
             : answer == "cancel"  ? Answer::Cancel
             : answer == "fail"    ? Answer::Fail
                                   : Answer::Sheet;
    c.answerSeconds = st.number("iap.answerSeconds", 0.3);
    // Each known id is looked up under its own key, such as "iap.prices.500_coin", with the
    // default price as fallback. Settings can therefore change a price but not add a product.
    for (auto& [id, price] : c.prices) price = st.text("iap.prices." + id, price);
    return c;
}

void StorePlugin::Configure(const StorePluginConfig& config) {
    StorePluginConfig c = config;
    const StorePluginConfig d = Defaults();
    // emplace leaves existing keys alone, so the caller's prices and periods win and only the gaps
    // are filled. A config that prices just "500_coin" gets the other seven products from the
    // defaults.
    for (const auto& [id, price] : d.prices) c.prices.emplace(id, price);
    for (const auto& [suffix, period] : d.periods) c.periods.emplace(suffix, period);
    S().config = c;
    S().configured = true;
}

const StorePluginConfig& StorePlugin::Config() { return Cfg(); }

void StorePlugin::SetLedgerFile(const std::filesystem::path& file) {
    S().ledgerFile = file;
    // The next access drops the entries in memory and loads the new file.
    S().ledgerRead = false;
}

void StorePlugin::Init(const std::string& receiverName, const std::string& logSwitch) {
    State& s = S();
    ++s.calls["Init"];
    s.receiver = receiverName;
    SdkLog::Append("store", "Init", JsonValue{{"receiver", receiverName}, {"log", logSwitch}});
    const bool fails = Cfg().initFails;
    // The outcome was chosen at call time, but inited changes only when the delay has passed.
    // Until then IsIAPSupported says no, and queries and product requests return without any
    // answer.
    After(Cfg().answerSeconds, [fails] {
        if (fails) {
            Send("InitFailed", "BILLING_UNAVAILABLE");
            return;
        }
        S().inited = true;
        Send("InitSuccess", "");
    });
}

bool StorePlugin::IsIAPSupported() {
    ++S().calls["IsIAPSupported"];
    return S().inited;
}

void StorePlugin::QuerySubscriptionPurchases() {
    // CheckExpiry calls this as well, so the count covers queries the game did not make.
    State& s = S();
    ++s.calls["QuerySubscriptionPurchases"];
    if (!s.inited) return;
    ReadLedger();
    const std::int64_t now = NowMs();
    JsonValue running = JsonValue::array();
    // Worked out again from nothing, so that it ends as the earliest expiry among the entries
    // reported below, or 0 if there are none.
    s.reportedExpiryMs = 0;
    for (const LedgerEntry& e : s.ledger) {
        // Also passes over purchases without an expiry, whose time of 0 lies before now.
        if (e.expiresMs <= now) continue;
        running.push_back({{"productId", e.productId}, {"expiresMs", e.expiresMs}});
        if (s.reportedExpiryMs == 0 || e.expiresMs < s.reportedExpiryMs) s.reportedExpiryMs = e.expiresMs;
    }
    // Needed even though the answer does not wait on a timer: the hook is what runs CheckExpiry in
    // later frames.
    Attach();
    // No running subscription is sent as an empty text, not as an empty JSON array.
    Send("QuerySubscriptionResult", running.empty() ? std::string() : runtime::json::dumpValue(running));
}

void StorePlugin::RequstProduct(const std::string& inappRequest, const std::string& subsRequest) {
    State& s = S();
    ++s.calls["RequstProduct"];
    if (!s.inited) return;
    // Both texts are parsed now and carried into the delayed work. If either cannot be parsed, the
    // whole request fails, still after the usual delay.
    std::optional<JsonValue> inapp = runtime::json::parseValue(inappRequest, "product request");
    std::optional<JsonValue> subs = runtime::json::parseValue(subsRequest, "product request");
    const bool fails = Cfg().productRequestFails;
    After(Cfg().answerSeconds, [inapp, subs, fails] {
        State& st = S();
        if (fails || !inapp || !subs) {
            Send("ProductRequestFail", "");
            return;
        }
        JsonValue infos = JsonValue::array();
        for (const JsonValue* list : {&*inapp, &*subs}) {
            const JsonValue* ids = runtime::json::member(*list, "productIds");
            if (!ids || !ids->is_array()) continue;
            for (const JsonValue& id : *ids) {
                const std::string text = runtime::json::as<std::string>(id, "");
                auto price = Cfg().prices.find(text);
                // An id without a price is left out of the answer and not marked as offered, so
                // BuyProduct will refuse it.
                if (text.empty() || price == Cfg().prices.end()) continue;
                st.offered.insert(text);
                infos.push_back({{"productId", text}, {"price", price->second}});
            }
        }
        Send("RecieveProductInfos", runtime::json::dumpValue(infos));
        // Purchases the game has not consumed yet are handed over again.
        ReadLedger();
        // Send only queues, so the game cannot consume a purchase and change the ledger while this
        // loop walks it.
        for (const LedgerEntry& e : st.ledger)
            if (!e.consumed) Send("ProductBuyComplete", Delivery(e));
    });
}

void StorePlugin::BuyProduct(const std::string& purchaseRequest) {
    State& s = S();
    ++s.calls["BuyProduct"];
    std::optional<JsonValue> request = runtime::json::parseValue(purchaseRequest, "purchase request");
    const std::string id = request ? runtime::json::get(*request, "productId", "") : std::string();
    const bool consumable = request ? runtime::json::get<bool>(*request, "isConsumable", false) : false;
    // A store not yet initialised, an unreadable request, a product not offered and a sheet
    // already open all get the same failure, without the answer delay. An unreadable request gives
    // "ERROR " with no id after it.
    if (!s.inited || id.empty() || !s.offered.count(id) || s.sheet.get()) {
        Send("ProductBuyFailed", "ERROR " + id);
        return;
    }
    SdkLog::Append("store", "BuyProduct", JsonValue{{"productId", id}, {"isConsumable", consumable}});
    const StorePluginConfig::Answer answer = Cfg().answer;
    if (answer == StorePluginConfig::Answer::Sheet) {
        if (!OpenSheet(id, consumable)) Send("ProductBuyFailed", "ERROR " + id);
        return;
    }
    After(Cfg().answerSeconds, [id, consumable, answer] { Answer(id, consumable, answer); });
}

void StorePlugin::ConsumePurchase(const std::string& token) {
    State& s = S();
    ++s.calls["ConsumePurchase"];
    ReadLedger();
    for (LedgerEntry& e : s.ledger)
        if (e.token == token && !e.consumed) {
            // The entry is flagged, not removed, which stops it being handed over at the next
            // product request. A consumed subscription still counts as running, because the query
            // looks only at its expiry. An unknown or already consumed token changes nothing and
            // writes nothing.
            e.consumed = true;
            WriteLedger();
            return;
        }
}

bool StorePlugin::SheetShowing() { return S().sheet.get() != nullptr; }

std::vector<LedgerEntry> StorePlugin::Ledger() {
    ReadLedger();
    return S().ledger;
}

int StorePlugin::Calls(const std::string& method) {
    // Uses find so that asking about a method never called does not add an entry. Names must be
    // spelled as the methods count them, such as "RequstProduct".
    auto it = S().calls.find(method);
    return it == S().calls.end() ? 0 : it->second;
}

void StorePlugin::Reset() {
    // Must come before the state is replaced, which would lose the handle to an open sheet and
    // leave it on screen.
    CloseSheet();
    auto file = S().ledgerFile;
    S() = State{};
    S().ledgerFile = file;
    // Drops answers still waiting on a delay, so they do not reach the fresh state. Configuration
    // and ledger are loaded again on their next use.
    Timers().Clear();
}

}  // namespace sudoku::platform
