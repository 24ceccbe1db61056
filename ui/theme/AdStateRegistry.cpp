/*
 * Keeps the list of listeners and passes the two rewarded-video events on to them. The constructor
 * subscribes to the events and the destructor unsubscribes, so the registry must stay in place
 * between the two. Registering also applies the state of the moment, which videoReady decides,
 * while the event handlers announce their own state without asking it.
 */
#include "ui/theme/AdStateRegistry.h"

#include <algorithm>

#include "runtime/log/Log.h"
#include "runtime/util/TypeName.h"
#include "ui/framework/AppEvents.h"

namespace sudoku {

AdStateRegistry::AdStateRegistry() {
    AppEvents::ADVLoaded += runtime::Delegate<void()>::bind(this, &AdStateRegistry::OnVideoLoaded);
    AppEvents::ADVRunOutOf += runtime::Delegate<void()>::bind(this, &AdStateRegistry::OnVideoRunOut);
}

AdStateRegistry::~AdStateRegistry() {
    AppEvents::ADVLoaded -= runtime::Delegate<void()>::bind(this, &AdStateRegistry::OnVideoLoaded);
    AppEvents::ADVRunOutOf -= runtime::Delegate<void()>::bind(this, &AdStateRegistry::OnVideoRunOut);
}

// Only entries with an engine object can expire. Other listeners count as alive until removed, so
// they must call RemoveAdListener before they are destroyed.
void AdStateRegistry::Prune() {
    std::erase_if(inspireSet, [](const Entry& e) { return !e.alive(); });
}

bool AdStateRegistry::IsRegistered(const AdStateListener* listener) const {
    return std::any_of(inspireSet.begin(), inspireSet.end(),
                       [listener](const Entry& e) { return e.listener == listener && e.alive(); });
}

std::size_t AdStateRegistry::ListenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(inspireSet.begin(), inspireSet.end(), [](const Entry& e) { return e.alive(); }));
}

void AdStateRegistry::RegisterAdListener(AdStateListener* listener) {
    if (!listener) return;
    Prune();
    if (IsRegistered(listener)) {
        runtime::logError("repeat register {}", runtime::typeNameOf(*listener));
    } else {
        auto* object = dynamic_cast<runtime::Object*>(listener);
        inspireSet.push_back({listener, runtime::Handle<runtime::Object>(object), object != nullptr});
    }
    // This also runs for a repeated registration, so the caller ends up with the current state
    // either way.
    ApplyCurrentState(listener);
}

// The pointer is only compared, never followed. An unknown listener or a second removal changes
// nothing.
void AdStateRegistry::RemoveAdListener(AdStateListener* listener) {
    auto it = std::find_if(inspireSet.begin(), inspireSet.end(), [listener](const Entry& e) { return e.listener == listener; });
    if (it != inspireSet.end()) inspireSet.erase(it);
}

void AdStateRegistry::ApplyCurrentState(AdStateListener* listener) const {
    if (!listener) return;
    if (videoReady && videoReady())
        listener->SetHasAdState();
    else
        listener->SetNoAdState();
}

void AdStateRegistry::OnVideoLoaded() {
    Prune();
    // A listener may register or leave while told: walk a copy, skipping those gone meanwhile.
    const std::vector<Entry> listeners = inspireSet;
    // The copy lacks listeners that register during the walk; those were told the state by
    // RegisterAdListener.
    for (const Entry& e : listeners)
        if (e.alive() && IsRegistered(e.listener)) e.listener->SetHasAdState();
}

void AdStateRegistry::OnVideoRunOut() {
    Prune();
    const std::vector<Entry> listeners = inspireSet;
    for (const Entry& e : listeners)
        if (e.alive() && IsRegistered(e.listener)) e.listener->SetNoAdState();
}

}  // namespace sudoku
