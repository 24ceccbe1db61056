#pragma once
// The base of every tween: timing (delay, loops, time scale, scaled or unscaled time),
// its life (start, complete, kill, rewind) and its callbacks. A tween is owned by the
// TweenManager that steps it, or by the Sequence it was added to; callers hold it by
// shared pointer and may keep it after it ended (an ended tween is inert).
//
// Time inside a tween: `delay` seconds of waiting, then `loops` loops of `duration()`
// seconds each. The start values are read from the target when the delay has passed,
// so a tween created now animates from wherever the target is when it starts.
#include "runtime/tween/Ease.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace runtime {

class Sequence;
class TweenManager;

enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // every second loop runs back from the end value to the start value
    Incremental,  // every loop continues from where the last one ended
};

// What a tween animates: an identity for kill-by-target and a liveness test. A tween
// whose target is no longer alive is dropped silently (no completion) by its manager.
// `owner` (the object a component or rect transform belongs to) lets one call reach every
// tween on an object.
struct TweenTarget {
    const void* id = nullptr;
    std::function<bool()> alive;  // empty: always alive
    const void* owner = nullptr;

    bool matches(const void* what) const { return what && (what == id || what == owner); }

    bool isAlive() const { return !alive || alive(); }
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int kInfiniteLoops = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. Delay, loops and relative/from only take effect before the tween has
    // started; ease, callbacks and time scale may change at any time.
    Tween& setEase(Ease ease, EaseParams params = {});
    Tween& setEase(std::function<float(float)> curve);  // custom curve over [0, 1]
    Tween& setDelay(float seconds);
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);  // -1: without end
    Tween& setUnscaled(bool unscaled = true);                        // runs while time scale is 0
    Tween& setTimeScale(float scale);
    Tween& setAutoKill(bool autoKill);  // false keeps a completed tween for rewind / restart
    Tween& setTarget(TweenTarget target);
    Tween& setId(std::string id);

    Tween& onStart(Callback callback);         // once, when the delay has passed
    Tween& onUpdate(Callback callback);        // after every step that changed the value
    Tween& onStepComplete(Callback callback);  // at the end of every loop
    Tween& onComplete(Callback callback);      // once, at the end of the last loop
    Tween& onKill(Callback callback);          // once, when killed (also after completion)
    Tween& onRewind(Callback callback);

    // Control.
    void play();
    void pause();
    // Ends the tween where it is (complete = true first jumps to its end, with callbacks).
    void kill(bool complete = false);
    // Jumps to the end of the last loop (for a tween without end: of the current loop)
    // and completes. Without callbacks no callback of this tween or its children runs.
    void complete(bool withCallbacks = true);
    // Back to the state before its first step, delay included, and paused.
    void rewind();
    void restart();  // rewind, then play
    // Puts the tween at `seconds` after its start (delay excluded), as if it had run there.
    void goTo(float seconds, bool andPlay = false);

    // State.
    bool isActive() const { return !killed_; }
    bool isPlaying() const { return playing_ && !killed_ && !complete_; }
    bool isComplete() const { return complete_; }
    bool hasStarted() const { return started_; }
    bool isUnscaled() const { return unscaled_; }
    bool isNested() const { return parent_ != nullptr; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    int completedLoops() const { return completedLoops_; }
    float elapsed() const { return position_; }  // seconds since start, delay excluded
    // Length of one loop; of all loops (infinity for a tween without end).
    virtual float duration() const = 0;
    float fullDuration() const;
    const TweenTarget& target() const { return target_; }
    const std::string& id() const { return id_; }

    // Driven by the manager once per frame.
    void update(float scaledDelta, float unscaledDelta);

protected:
    Tween() = default;

    // Reads the start values from the target.
    virtual void startup() = 0;
    // Puts the target at `position` seconds into loop `loop` (0-based).
    virtual void render(float position, int loop, bool withCallbacks) = 0;
    // Children of a sequence follow its kill.
    virtual void killChildren() {}
    virtual void onRewound() {}

    // Eased fraction at `position` in loop `loop`, yoyo legs reversed.
    float easedFraction(float position, int loop) const;
    bool reversedLeg(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }

    void fire(const Callback& callback, bool withCallbacks);
    void killSilently();

private:
    friend class Sequence;
    friend class TweenManager;

    void step(float delta);
    // Moves to `position` seconds (delay excluded, clamped to the full length).
    void seek(float position, bool withCallbacks);
    void ensureStarted(bool withCallbacks);

    Ease ease_ = Ease::Unset;
    EaseParams easeParams_;
    std::function<float(float)> customEase_;
    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    float timeScale_ = 1.0f;
    bool autoKill_ = true;
    TweenTarget target_;
    std::string id_;

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_, onRewind_;

    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    float position_ = 0.0f;  // seconds since start over all loops
    int completedLoops_ = 0;
    Sequence* parent_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace runtime
