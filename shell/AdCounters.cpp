/*
 * Turns each opened-advert event into two stored counts and their attribution events. Init
 * subscribes a free function to the static event of its format; that function passes the call
 * through the singleton to its AdOpenCounter. The counter keeps no number in memory: it reads the
 * KeyValueStore, adds one, writes back and reports.
 */
#include "shell/AdCounters.h"

#include "runtime/store/KeyValueStore.h"
#include "shell/LoginTracker.h"
#include "shell/ShellAnalytics.h"

namespace sudoku {

namespace {
void RewardedOpened() {
    if (RewardedAdCounter::Exists()) RewardedAdCounter::Instance().OnAdOpened();
}
void InterstitialOpened() {
    if (InterstitialAdCounter::Exists()) InterstitialAdCounter::Instance().OnAdOpened();
}
int Stored(const char* key) {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    return store ? store->getInt(key, 0) : 0;
}
}  // namespace

int AdOpenCounter::FirstDayCount() const { return Stored(firstDayKey_); }
int AdOpenCounter::LifetimeCount() const { return Stored(lifetimeKey_); }

void AdOpenCounter::OnAdOpened() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    // With 2 stored under the first-day key, 3 is written and "R3" reported for rewarded videos.
    // The save() further down writes out both counters together. Without a store both counts read
    // 0, so the events carry 1.
    if (LoginTracker::Instance().IsFirstDay()) {
        const int firstDay = FirstDayCount() + 1;
        if (store) store->setInt(firstDayKey_, firstDay);
        ShellAnalytics::LogAttributionEvent(firstDayPrefix_ + std::to_string(firstDay), true, 0.0, "USD");
    }
    const int lifetime = LifetimeCount() + 1;
    if (store) {
        store->setInt(lifetimeKey_, lifetime);
        store->save();
    }
    ShellAnalytics::LogAttributionEvent(lifetimePrefix_ + std::to_string(lifetime), true, 0.0, "USD");
}

void RewardedAdCounter::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // Removing before adding keeps one subscription when Init runs again; two would count each
    // video twice.
    AdOpenedEvents::RewardedVideoOpened -= &RewardedOpened;
    AdOpenedEvents::RewardedVideoOpened += &RewardedOpened;
    initing = false;
    inited = true;
}

void InterstitialAdCounter::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    AdOpenedEvents::InterstitialOpened -= &InterstitialOpened;
    AdOpenedEvents::InterstitialOpened += &InterstitialOpened;
    initing = false;
    inited = true;
}

}  // namespace sudoku
