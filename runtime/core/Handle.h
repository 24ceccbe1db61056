#pragma once
// Handle<T>: a weak reference to an object or a component that reads empty once its target is
// destroyed. Keep one instead of a raw pointer for anything that outlives a frame.
// Main thread only (the reference count is not atomic).
#include "runtime/core/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace runtime {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target), life_(target ? static_cast<const Object*>(target)->life() : nullptr) {
        if (life_) life_->retain();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    Handle(const Handle& other) : ptr_(other.ptr_), life_(other.life_) {
        if (life_) life_->retain();
    }
    Handle(Handle&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
    // Copy and move assignments of their own rather than one taking its argument by value:
    // clang 14 does not destroy the argument of `handle = {}` when it is taken by value, and
    // the record it was given never goes.
    Handle& operator=(const Handle& other) {
        Handle copy(other);
        swap(copy);
        return *this;
    }
    Handle& operator=(Handle&& other) noexcept {
        Handle moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~Handle() {
        if (life_) detail::Life::release(life_);
    }

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    void reset() {
        Handle empty;
        swap(empty);
    }
    void swap(Handle& other) noexcept {
        std::swap(ptr_, other.ptr_);
        std::swap(life_, other.life_);
    }

    // The target seen as U, empty when it is not one.
    template <typename U>
    Handle<U> as() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

    // Equality is identity: two handles are equal when they were made from the same target,
    // also after it is gone, so handles can key a map whose dead entries are pruned by expired().
    friend bool operator==(const Handle& a, const Handle& b) { return a.life_ == b.life_; }
    // Compares what the handle reads now: a dead handle equals nullptr.
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

    std::size_t hash() const { return std::hash<const void*>()(life_); }

private:
    T* ptr_ = nullptr;
    detail::Life* life_ = nullptr;
};

}  // namespace runtime

template <typename T>
struct std::hash<runtime::Handle<T>> {
    std::size_t operator()(const runtime::Handle<T>& h) const { return h.hash(); }
};
