#pragma once
// A multicast callback: listeners are combined into the event and called in order.
// Adding the same callback twice holds it twice; removing takes out its last occurrence.
// A raise calls the listeners held when it starts, so listeners may add or remove others.
#include <memory>
#include <vector>

#include "runtime/event/Delegate.h"

namespace runtime {

template <typename... Args>
class MulticastEvent {
public:
    using Callback = Delegate<void(Args...)>;

    void add(Callback callback) {
        if (!callback) return;
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        next->push_back(std::move(callback));
        list_ = std::move(next);
    }

    void remove(const Callback& callback) {
        if (!callback || !list_) return;
        for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
            if (*it == callback) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
                list_ = std::move(next);
                return;
            }
        }
    }

    MulticastEvent& operator+=(Callback callback) {
        add(std::move(callback));
        return *this;
    }
    MulticastEvent& operator-=(const Callback& callback) {
        remove(callback);
        return *this;
    }

    void raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const Callback& callback : *snapshot) callback(args...);
    }
    void operator()(Args... args) const { raise(args...); }

    bool empty() const { return !list_ || list_->empty(); }
    std::size_t size() const { return list_ ? list_->size() : 0; }
    void clear() { list_.reset(); }

private:
    using List = std::vector<Callback>;
    // Replaced, never changed in place, so a raise in progress keeps its snapshot.
    std::shared_ptr<const List> list_;
};

}  // namespace runtime
