#pragma once
// A first-in first-out pool of idle objects with a factory for new ones; no size limit.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/log/Log.h"

namespace sudoku {

// Pooled types hear when they go back and when they come out again.
class IPoolItem {
public:
    virtual ~IPoolItem() = default;
    virtual void OnBackToPool() = 0;
    virtual void OnOutPool() = 0;
};

template <typename T>
class ReusePool {
public:
    using Ptr = std::shared_ptr<T>;
    explicit ReusePool(std::function<Ptr()> factory) : getObjFunc(std::move(factory)) {}

    int IdleCount() const { return static_cast<int>(que.size()); }

    // A new object from the factory is handed out without OnOutPool.
    Ptr Take() {
        if (que.empty()) return getObjFunc ? getObjFunc() : nullptr;
        Ptr object = std::move(que.front());
        que.pop_front();
        if constexpr (std::is_base_of_v<IPoolItem, T>) object->OnOutPool();
        return object;
    }

    std::vector<Ptr> TakeMany(int n) {
        std::vector<Ptr> out;
        for (int i = 0; i < n; ++i) out.push_back(Take());
        return out;
    }

    void Give(const Ptr& object, const std::function<void(const Ptr&)>& beforeReturn = nullptr) {
        if (!object) return;
        if constexpr (std::is_base_of_v<IPoolItem, T>) object->OnBackToPool();
        if (beforeReturn) beforeReturn(object);
        if (std::find(que.begin(), que.end(), object) != que.end()) {
            runtime::logError("Pool Contains");
            return;
        }
        que.push_back(object);
    }

    void Give(const std::vector<Ptr>& list, int start, int count,
              const std::function<void(const Ptr&)>& beforeReturn = nullptr) {
        for (int i = start; i < start + count && i < static_cast<int>(list.size()); ++i)
            if (i >= 0) Give(list[static_cast<std::size_t>(i)], beforeReturn);
    }

private:
    std::deque<Ptr> que;
    std::function<Ptr()> getObjFunc;
};

}  // namespace sudoku
