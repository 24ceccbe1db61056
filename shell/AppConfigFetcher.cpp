/*
 * Fetches two time-outs from the server and serves them from memory, with the store and then the
 * built-in defaults behind them. Init and the GameEnter and GameStart events all lead to TryFetch,
 * which drops calls that come too soon. An answer passes through OnSuccess to ParseAndSaveData,
 * which updates memory and store, so a later run starts with the last values received.
 */
#include "shell/AppConfigFetcher.h"

#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/DeviceInfo.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {
namespace {

bool Within(runtime::Clock::TimePoint last, double seconds) {
    // A default time point means "never happened", so it cannot hold back the first fetch.
    if (last == runtime::Clock::TimePoint{}) return false;
    return runtime::Clock::now() - last < std::chrono::duration<double>(seconds);
}

int StoredOr(const char* key, int fallback) {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getInt(key, fallback) : fallback;
}

}  // namespace

AppConfigFetcher::~AppConfigFetcher() {
    // The events are static and can outlive this object; a callback left behind would call into
    // freed memory. The same bind expression as in Init identifies the entry to remove.
    if (!subscribed_) return;
    AppEvents::GameEnter -= AppEvents::Event::Callback::bind(this, &AppConfigFetcher::TryFetch);
    AppEvents::GameStart -= AppEvents::Event::Callback::bind(this, &AppConfigFetcher::TryFetch);
}

void AppConfigFetcher::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    if (!subscribed_) {
        AppEvents::GameEnter += AppEvents::Event::Callback::bind(this, &AppConfigFetcher::TryFetch);
        AppEvents::GameStart += AppEvents::Event::Callback::bind(this, &AppConfigFetcher::TryFetch);
        subscribed_ = true;
    }
    TryFetch();
    initing = false;
    inited = true;
}

int AppConfigFetcher::InterstitialTimeout() {
    // The store is read at the first call only. The flag is also set when the fallback was used,
    // and ParseAndSaveData sets it too, so a value from the server is not replaced by a stored
    // one.
    if (!Read_aps_inter_timeout_seconds) {
        Cur_aps_inter_timeout_seconds = StoredOr(Key_aps_inter_timeout_seconds, Def_aps_inter_timeout_seconds);
        Read_aps_inter_timeout_seconds = true;
    }
    return Cur_aps_inter_timeout_seconds;
}

int AppConfigFetcher::BannerTimeout() {
    if (!Read_aps_banner_timeout_seconds) {
        Cur_aps_banner_timeout_seconds = StoredOr(Key_aps_banner_timeout_seconds, Def_aps_banner_timeout_seconds);
        Read_aps_banner_timeout_seconds = true;
    }
    return Cur_aps_banner_timeout_seconds;
}

void AppConfigFetcher::TryFetch() {
    // The first test limits attempts, the second limits answers. After a request that got no
    // answer, a call 31 s later sends again; after an answer, calls are dropped for 1800 s.
    if (Within(last_DoFetch_Time, Interval_DoFetch_Seconds)) return;
    if (Within(last_SuccessFetch_Time, Interval_SuccessFetch_Seconds)) return;
    Fetch();
}

void AppConfigFetcher::Fetch() {
    // Stamped before sending, so a failed request also counts as an attempt, and GameEnter and
    // GameStart close together send one request.
    last_DoFetch_Time = runtime::Clock::now();
    ++fetches_;
    const std::string url = ServerHosts::Url(ServerHosts::AnalyticsHost, ServerHosts::AppConfigPath);
    HttpUtil::Instance().postData({url}, runtime::json::dumpValue(DeviceInfo::GetDeviceInfo()),
                                  [](const HttpResult& r) {
                                      // The answer comes later, when the singleton may be gone, so
                                      // nothing is captured and the instance is looked up again.
                                      if (AppConfigFetcher::Exists()) AppConfigFetcher::Instance().OnSuccess(r.str);
                                  },
                                  nullptr, AnswerLimit::ConfigTable);
}

void AppConfigFetcher::OnSuccess(const std::string& text) {
    if (!text.empty()) ParseAndSaveData(text);
    // Counts as an answer also when it was empty or unreadable.
    last_SuccessFetch_Time = runtime::Clock::now();
}

void AppConfigFetcher::ParseAndSaveData(const std::string& text) {
    const auto answer = runtime::json::parseValue(text, "app configuration");
    if (!answer || !answer->is_object()) {
        runtime::logError("Error in ParseAndSaveData:{}", runtime::log::outside(text));
        return;
    }
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    auto take = [&](const char* key, int& current, bool& known) {
        const runtime::json::JsonValue* v = runtime::json::member(*answer, key);
        // A missing or non-integer member leaves its time-out as it was, without affecting the
        // other. For {"aps_in_to_sec":12,"aps_ba_to_sec":"5"} the interstitial time-out becomes 12
        // and the banner one stays.
        if (!v || !v->is_number_integer()) return;
        const auto value = v->get<long long>();
        // Checked in the wider type: 3000000000 is refused here, where a direct cast to int would
        // change its value.
        if (value < INT32_MIN || value > INT32_MAX) return;
        current = static_cast<int>(value);
        known = true;
        if (store) store->setInt(key, current);
    };
    take(Key_aps_inter_timeout_seconds, Cur_aps_inter_timeout_seconds, Read_aps_inter_timeout_seconds);
    take(Key_aps_banner_timeout_seconds, Cur_aps_banner_timeout_seconds, Read_aps_banner_timeout_seconds);
}

}  // namespace sudoku
