#pragma once
// A callable with an identity, so that listeners can be added and removed by value.
//
// Two delegates are the same callback when they call the same function on the same object:
//  - Delegate::bind(obj, &T::method): same object and same member function;
//  - Delegate::owned(owner, lambda): same owner and same lambda type (one lambda expression);
//  - a plain function pointer: the same function;
//  - any other callable: only copies of that one delegate.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

namespace runtime {

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(R (*fn)(Args...)) {
        if (!fn) return;
        fn_ = fn;
        kind_ = &typeid(R (*)(Args...));
        std::memcpy(code_.data(), &fn, sizeof fn);
    }

    // Any other callable gets an identity of its own, kept by copies.
    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                          !std::is_convertible_v<F, R (*)(Args...)> &&
                                          std::is_invocable_r_v<R, F&, Args...>>>
    Delegate(F&& f) : fn_(std::forward<F>(f)) {
        kind_ = &typeid(Delegate);
        const std::uint64_t serial = nextSerial();
        std::memcpy(code_.data(), &serial, sizeof serial);
    }

    template <typename T>
    static Delegate bind(T* object, R (T::*method)(Args...)) {
        Delegate d;
        if (!object || !method) return d;
        d.fn_ = [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); };
        d.target_ = object;
        d.kind_ = &typeid(method);
        static_assert(sizeof method <= sizeof(Code), "member pointer too large");
        std::memcpy(d.code_.data(), &method, sizeof method);
        return d;
    }

    template <typename T>
    static Delegate bind(const T* object, R (T::*method)(Args...) const) {
        Delegate d;
        if (!object || !method) return d;
        d.fn_ = [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); };
        d.target_ = object;
        d.kind_ = &typeid(method);
        static_assert(sizeof method <= sizeof(Code), "member pointer too large");
        std::memcpy(d.code_.data(), &method, sizeof method);
        return d;
    }

    // A lambda that belongs to an owner: the same lambda expression for the same owner is the
    // same callback, whatever it captured.
    template <typename F>
    static Delegate owned(const void* owner, F&& f) {
        Delegate d;
        d.fn_ = std::forward<F>(f);
        d.target_ = owner;
        d.kind_ = &typeid(std::decay_t<F>);
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }

    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const {
        if (!fn_ || !other.fn_) return !fn_ && !other.fn_;
        return target_ == other.target_ && *kind_ == *other.kind_ && code_ == other.code_;
    }
    bool operator!=(const Delegate& other) const { return !(*this == other); }

    const void* target() const { return target_; }

private:
    using Code = std::array<unsigned char, 2 * sizeof(void*)>;

    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> serial{0};
        return ++serial;
    }

    std::function<R(Args...)> fn_;
    const void* target_ = nullptr;
    const std::type_info* kind_ = nullptr;
    Code code_{};
};

}  // namespace runtime
