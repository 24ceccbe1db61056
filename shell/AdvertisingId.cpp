/*
 * Keeps the tracking state and the advertising identifier, first from the stored record and then
 * from the platform's answer. Request loads the record, then asks; the answer, or a refusal to
 * ask, goes through Store, which updates the members, the record and the device description.
 */
#include "shell/AdvertisingId.h"

#include "platform/sdk/AdvertisingIdService.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/DeviceInfo.h"

namespace sudoku {

void AdvertisingId::Request() {
    if (const runtime::KeyValueStore* store = runtime::KeyValueStore::current()) {
        const std::string saved = store->getString(StoreKey, "");
        const auto bar = saved.find('|');
        // The record is "state|id": "1|abc" gives state 1 and "abc", "3|" gives state 3 and an
        // empty id. std::stoi throws before either member is assigned, so a bad number changes
        // neither.
        if (bar != std::string::npos) {
            try {
                user_trackState = std::stoi(saved.substr(0, bar));
                user_advertisingId = saved.substr(bar + 1);
            } catch (const std::exception&) {
                // A damaged record keeps the defaults until the platform answers.
            }
        }
    }
    // Set before the call, so that an answer's reset to false cannot be overwritten here.
    requesting = true;
    const bool asked = platform::AdvertisingIdService::RequestAsync([](const platform::AdvertisingIdAnswer& answer) {
        if (!AdvertisingId::Exists()) return;
        AdvertisingId& self = AdvertisingId::Instance();
        self.rawIdentifier_ = answer.identifier;
        if (answer.trackingEnabled)
            self.Store(1, answer.identifier);
        else
            self.Store(2, "");
        self.requesting = false;
    });
    if (!asked) {
        Store(3, "");
        requesting = false;
    }
}

void AdvertisingId::Store(int state, const std::string& id) {
    user_trackState = state;
    user_advertisingId = id;
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current())
        store->setString(StoreKey, std::to_string(state) + "|" + id);
    // Must come last: it reads the members back through Instance().
    DeviceInfo::RefreshAdvertisingFields();
}

}  // namespace sudoku
