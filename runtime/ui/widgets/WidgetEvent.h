#pragma once
// A multicast callback list: widgets raise onClick, onValueChanged and the like through one.
// Listeners added or removed while the event is being raised take effect from the next raise;
// a listener removed during a raise is not called afterwards in that raise.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace runtime {

template <typename... Args>
class WidgetEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Listener listener) {
        const int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
        return id;
    }
    void removeListener(int id) {
        for (auto& e : entries_)
            if (e->id == id) e->live = false;
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; }),
                       entries_.end());
    }
    void removeAllListeners() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    std::size_t listenerCount() const { return entries_.size(); }

    void invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->live && e->fn) e->fn(args...);
    }

    // Listeners are not copied with the widget: a clone starts with none (its owner binds it).
    WidgetEvent() = default;
    WidgetEvent(const WidgetEvent&) {}
    WidgetEvent& operator=(const WidgetEvent&) { return *this; }

private:
    struct Entry {
        int id;
        Listener fn;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace runtime
