#pragma once
// A tween of one value reached through a getter and a setter: a float, a vector or a
// colour - any type with +, - and scaling by a float (or a TweenTraits specialisation).
// Every typed shortcut (moves, fades, fills...) is one of these.
#include "runtime/tween/Tween.h"

#include <functional>
#include <optional>
#include <utility>

namespace runtime {

template <typename T>
struct TweenTraits {
    static T lerp(const T& a, const T& b, float f) { return a + (b - a) * f; }
    static T add(const T& a, const T& b) { return a + b; }
    static T sub(const T& a, const T& b) { return a - b; }
};

template <typename T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Adjusts the start and end values once they are known (shortest-path rotation).
    using Prepare = std::function<void(T& start, T& end)>;

    Tweener(Getter getter, Setter setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)),
          duration_(seconds > 0.0f ? seconds : 0.0f) {}

    // The end value is an offset from the start value.
    Tweener& setRelative(bool relative = true) {
        if (!hasStarted()) relative_ = relative;
        return *this;
    }
    // Runs from the end value (or `from`) to the target's current value instead. The
    // target jumps there at once, as a reversed tween would show it.
    Tweener& from(bool relative = false) {
        if (hasStarted()) return *this;
        relative_ = relative;
        applyFrom();
        return *this;
    }
    Tweener& from(const T& value) {
        if (hasStarted()) return *this;
        fromValue_ = value;
        applyFrom();
        return *this;
    }
    Tweener& setPrepare(Prepare prepare) {
        prepare_ = std::move(prepare);
        return *this;
    }
    // Changes where the tween goes; the start value stays.
    Tweener& changeEndValue(const T& end) {
        end_ = end;
        relative_ = false;
        return *this;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }
    float duration() const override { return duration_; }

protected:
    void startup() override {
        if (fromApplied_) return;  // values were fixed when from() was called
        start_ = getter_();
        if (relative_) end_ = TweenTraits<T>::add(start_, end_);
        if (prepare_) prepare_(start_, end_);
    }

    void render(float position, int loop, bool) override {
        float f = easedFraction(position, loop);
        // Each incremental loop goes on by one more whole change.
        if (loopType() == LoopType::Incremental) f += static_cast<float>(loop);
        setter_(TweenTraits<T>::lerp(start_, end_, f));
    }

private:
    void applyFrom() {
        const T current = getter_();
        T origin = fromValue_ ? *fromValue_ : (relative_ ? TweenTraits<T>::add(current, end_) : end_);
        start_ = origin;
        end_ = current;
        if (prepare_) prepare_(start_, end_);
        fromApplied_ = true;
        setter_(start_);
    }

    Getter getter_;
    Setter setter_;
    Prepare prepare_;
    T start_{};
    T end_;
    float duration_;
    bool relative_ = false;
    bool fromApplied_ = false;
    std::optional<T> fromValue_;
};

template <typename T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

}  // namespace runtime
