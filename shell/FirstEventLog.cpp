/*
 * Manages the installation's GUID and sends each funnel event until a success key is stored for
 * it. LogFirstEvent does the sending, and RetryFirstEvents calls it again for what is still open.
 * EnsureUserGuid has to run first, because no event is sent while the GUID key is missing.
 */
#include "shell/FirstEventLog.h"

#include <random>

#include "net/MgrAnalyticsDot.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/AnalyticsEventNames.h"

namespace sudoku {

namespace names = AnalyticsEventNames;

std::string FirstEventLog::GetUserGuid() {
    // An empty result is not treated as cached, so the store is asked again at the next call and a
    // GUID stored later is found.
    if (userGuid.empty())
        if (const runtime::KeyValueStore* store = runtime::KeyValueStore::current())
            userGuid = store->getString(UserGuidKey, "");
    return userGuid;
}

void FirstEventLog::EnsureUserGuid() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) return;
    // The presence of the key decides, so an existing installation keeps its GUID.
    if (store->hasKey(UserGuidKey)) {
        userGuid = store->getString(UserGuidKey, "");
        return;
    }
    userGuid = NewGuid();
    store->setString(UserGuidKey, userGuid);
}

std::string FirstEventLog::NewGuid() {
    static std::mt19937_64 rng{std::random_device{}()};
    std::uniform_int_distribution<int> hex(0, 15);
    std::string out;
    for (int i = 0; i < 32; ++i) {
        // Hyphens go in before digits 8, 12, 16 and 20, giving groups of 8-4-4-4-12.
        if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
        int digit = hex(rng);
        if (i == 12) digit = 4;                      // version 4: random
        // Sets the top two bits to 10: a drawn 6 becomes 8 | 2 = 10, written "a". The result is
        // one of 8, 9, a or b.
        if (i == 16) digit = 8 | (digit & 3);        // the RFC 4122 variant
        out += "0123456789abcdef"[digit];
    }
    return out;
}

void FirstEventLog::LogFirstEvent(const std::string& eventName, const std::string& successKey) {
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store || !store->hasKey(UserGuidKey) || store->hasKey(successKey)) return;
    if (successKey == names::Key_Pop_Privacy) Tried_Log_POP_PRIVACY = true;
    if (successKey == names::Key_Agree_Policy) Tried_Log_AGREE_POLICY = true;
    if (successKey == names::Key_First_Deal_Card) Tried_Log_FIRST_DEAL_CARD = true;
    // The key is written only in the callback, so an unconfirmed event can be sent again. It is
    // captured by value because the callback may run after this call has returned.
    MgrAnalyticsDot::Instance().SendSimpleEvent(eventName, [successKey] {
        if (runtime::KeyValueStore* s = runtime::KeyValueStore::current()) s->setInt(successKey, 1);
    });
}

void FirstEventLog::RetryFirstEvents() {
    // First open needs no tried flag: it applies to every run until it is confirmed.
    LogFirstEvent(names::First_Open_APP, names::Key_First_Open);
    if (Tried_Log_POP_PRIVACY) LogFirstEvent(names::First_Show_Policy, names::Key_Pop_Privacy);
    if (Tried_Log_AGREE_POLICY) LogFirstEvent(names::First_Agree_Policy, names::Key_Agree_Policy);
    if (Tried_Log_FIRST_DEAL_CARD) LogFirstEvent(names::First_Deal_Card, names::Key_First_Deal_Card);
}

void FirstEventLog::Reset() {
    userGuid.clear();
    Tried_Log_POP_PRIVACY = Tried_Log_AGREE_POLICY = Tried_Log_FIRST_DEAL_CARD = false;
}

}  // namespace sudoku
