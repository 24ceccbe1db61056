#pragma once
// Tells the items that follow rewarded-video availability when it changes: every registered
// listener hears SetHasAdState when a video becomes available and SetNoAdState when none is
// left, in the order they registered. Listeners are held weakly: one whose component is gone
// is dropped, never called.
#include <functional>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/core/Handle.h"

namespace sudoku {

class AdStateListener {
public:
    virtual ~AdStateListener() = default;
    virtual void SetHasAdState() = 0;
    virtual void SetNoAdState() = 0;
};

class AdStateRegistry : public SingletonHolder<AdStateRegistry> {
public:
    static constexpr const char* TypeName = "AdStateRegistry";

    // Adds the listener (a second registration is logged as "repeat register <type>" and
    // ignored) and tells it the current state.
    void RegisterAdListener(AdStateListener* listener);
    void RemoveAdListener(AdStateListener* listener);
    // Tells the listener the current state without registering it.
    void ApplyCurrentState(AdStateListener* listener) const;
    bool IsRegistered(const AdStateListener* listener) const;
    std::size_t ListenerCount() const;

    // Whether a rewarded video can be shown now; the ad service installs its own. Without
    // one no video is ready.
    static inline std::function<bool()> videoReady;

    ~AdStateRegistry() override;

private:
    friend class SingletonHolder<AdStateRegistry>;
    AdStateRegistry();
    void OnVideoLoaded();
    void OnVideoRunOut();
    void Prune();

    struct Entry {
        AdStateListener* listener;
        runtime::Handle<runtime::Object> owner;  // empty for listeners that are not engine objects
        bool owned;
        bool alive() const { return !owned || static_cast<bool>(owner); }
    };
    std::vector<Entry> inspireSet;
};

}  // namespace sudoku
