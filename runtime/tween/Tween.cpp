/*
 * Turns elapsed time into rendered positions, loop counts and callbacks. Each update() scales the
 * frame time and passes it to step(), which uses up the delay, starts the tween once and hands the
 * new total time to seek(). seek() is where position, completed loops and completion normally
 * change together, and it calls the derived class's render(), which can ask easedFraction() for
 * the curve. complete(), rewind(), goTo() and a parent sequence use seek() too, without going
 * through step(). Callbacks may kill the tween, so killed_ is tested again after many of them.
 */
#include "runtime/tween/Tween.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

// A step that crosses more loops than this skips the surplus without per-loop
// callbacks, so a tiny looping tween after a long pause cannot stall a frame.
constexpr int kMaxLoopsPerStep = 1000;
// Frame times add up with rounding errors (a hundred steps of 0.01 s fall short of 1 s);
// a loop this close to its end counts as ended.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

Tween& Tween::setEase(Ease ease, EaseParams params) {
    ease_ = ease;
    easeParams_ = params;
    // A custom curve takes precedence in easedFraction(), so it has to be dropped for the named
    // ease to apply.
    customEase_ = nullptr;
    return *this;
}

Tween& Tween::setEase(std::function<float(float)> curve) {
    customEase_ = std::move(curve);
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (started_) return *this;
    delay_ = std::max(0.0f, seconds);
    delayLeft_ = delay_;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (started_) return *this;
    // Any negative count means without end, and 0 counts as one loop.
    loops_ = loops < 0 ? kInfiniteLoops : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::setTimeScale(float scale) {
    // A negative scale becomes 0, which holds the tween still; it cannot run backwards this way.
    timeScale_ = std::max(0.0f, scale);
    return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::setTarget(TweenTarget target) {
    target_ = std::move(target);
    return *this;
}

Tween& Tween::setId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::onStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::onUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::onStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::onComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::onKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}
Tween& Tween::onRewind(Callback callback) {
    onRewind_ = std::move(callback);
    return *this;
}

void Tween::play() {
    if (!killed_) playing_ = true;
}

void Tween::pause() { playing_ = false; }

void Tween::kill(bool completeFirst) {
    if (killed_) return;
    if (parent_) {
        logError("tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (completeFirst && !complete_) {
        complete(true);  // kills it when it auto-kills
        // With auto-kill, complete() has already killed the tween and run onKill, which must not
        // run twice.
        if (killed_) return;
    }
    // Set before the callback runs, so a kill() from inside onKill returns at once.
    killed_ = true;
    killChildren();
    // Keep this tween alive while its own callback runs, whoever drops it there.
    auto self = weak_from_this().lock();
    fire(onKill_, true);
}

// Runs no onKill and does not test for a parent, which lets a sequence end its own children.
void Tween::killSilently() {
    killed_ = true;
    killChildren();
}

void Tween::complete(bool withCallbacks) {
    if (killed_) return;
    if (parent_) {
        logError("tween: a tween inside a sequence completes with its sequence");
        return;
    }
    auto self = weak_from_this().lock();
    delayLeft_ = 0.0f;
    if (!complete_) {
        ensureStarted(withCallbacks);
        if (killed_) return;
        if (loops_ == kInfiniteLoops) {
            // A tween without end stops at the end of the loop it is in.
            render(duration(), completedLoops_, withCallbacks);
            // With two loops of 0.5 seconds done, completing stops at 1.5, the end of the third
            // loop.
            position_ = static_cast<float>(completedLoops_ + 1) * duration();
            ++completedLoops_;
            complete_ = true;
            fire(onUpdate_, withCallbacks);
            fire(onStepComplete_, withCallbacks);
            fire(onComplete_, withCallbacks);
        } else {
            seek(fullDuration(), withCallbacks);
        }
    }
    if (complete_ && autoKill_ && !killed_) {
        killed_ = true;
        killChildren();
        fire(onKill_, withCallbacks);
    }
}

// The start flag stays set, so a later play waits out the delay again but neither rereads the
// start values nor runs onStart. A tween that never started only gets its delay back and is
// paused; onRewind does not run.
void Tween::rewind() {
    if (killed_) return;
    delayLeft_ = delay_;
    playing_ = false;
    if (!started_) return;
    // Has to come before the counters are reset, because seek() compares with the old position to
    // see that it must go back.
    seek(0.0f, false);
    completedLoops_ = 0;
    complete_ = false;
    onRewound();
    fire(onRewind_, true);
}

void Tween::restart() {
    rewind();
    play();
}

void Tween::goTo(float seconds, bool andPlay) {
    if (killed_) return;
    delayLeft_ = 0.0f;
    ensureStarted(false);
    seek(std::max(0.0f, seconds), false);
    playing_ = andPlay;
}

float Tween::fullDuration() const {
    if (loops_ == kInfiniteLoops) return std::numeric_limits<float>::infinity();
    return duration() * static_cast<float>(loops_);
}

void Tween::update(float scaledDelta, float unscaledDelta) {
    step((unscaled_ ? unscaledDelta : scaledDelta) * timeScale_);
}

float Tween::easedFraction(float position, int loop) const {
    const float d = duration();
    // Without a duration, a negative position means before the start and any other the end; seek()
    // passes -1 and 0 for these.
    float u = d > 0.0f ? position / d : (position < 0.0f ? 0.0f : 1.0f);
    u = std::clamp(u, 0.0f, 1.0f);
    // The fraction is mirrored before easing, so the way back retraces the same curve: a quarter
    // into a reversed leg shows the eased value at 0.75.
    if (reversedLeg(loop)) u = 1.0f - u;
    if (customEase_) {
        // Pins both ends, so a custom curve that is slightly off at 0 or 1 still starts and ends
        // exactly.
        if (u <= 0.0f) return 0.0f;
        if (u >= 1.0f) return 1.0f;
        return customEase_(u);
    }
    return evaluateEase(ease_, u, easeParams_);
}

void Tween::fire(const Callback& callback, bool withCallbacks) {
    if (!withCallbacks || !callback) return;
    // A callback may replace itself (or kill this tween); run a copy.
    Callback run = callback;
    run();
}

void Tween::step(float delta) {
    if (killed_ || !playing_ || complete_) return;
    auto self = weak_from_this().lock();
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= delta;
        if (delayLeft_ > 0.0f) return;
        // Time left over from the delay goes into the animation: with 0.1 of the delay left, a
        // step of 0.25 moves the tween by 0.15.
        delta = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    ensureStarted(true);
    // onStart may have killed or paused the tween, in which case it does not move in this step.
    if (killed_ || !playing_) return;
    seek(position_ + delta, true);
    // Tested after the callbacks: restart() from onComplete clears complete_, and the tween then
    // plays on instead of being killed.
    if (complete_ && autoKill_ && !killed_) {
        killed_ = true;
        killChildren();
        fire(onKill_, true);
    }
}

void Tween::ensureStarted(bool withCallbacks) {
    if (started_) return;
    // Set first, so an onStart callback that seeks or completes this tween does not start it a
    // second time.
    started_ = true;
    startup();
    fire(onStart_, withCallbacks);
}

void Tween::seek(float target, bool withCallbacks) {
    ensureStarted(withCallbacks);
    if (killed_) return;
    const float d = duration();
    const float full = fullDuration();
    target = std::clamp(target, 0.0f, full);

    if (!(d > 0.0f)) {
        // Without length the tween is either before its start or at its end.
        const bool forward = target > position_ || !complete_;
        if (!forward) {
            completedLoops_ = 0;
            complete_ = false;
            render(-1.0f, 0, withCallbacks);
            return;
        }
        if (complete_) return;
        // Only the final loop is rendered, as its direction decides the result: with two yoyo
        // loops it is loop 1, a reversed leg, which leaves the start value.
        const int last = loops_ == kInfiniteLoops ? completedLoops_ : loops_ - 1;
        render(0.0f, last, withCallbacks);
        if (loops_ == kInfiniteLoops) {
            ++completedLoops_;  // one loop per step
            fire(onUpdate_, withCallbacks);
            fire(onStepComplete_, withCallbacks);
            return;
        }
        completedLoops_ = loops_;
        complete_ = true;
        fire(onUpdate_, withCallbacks);
        fire(onStepComplete_, withCallbacks);
        fire(onComplete_, withCallbacks);
        return;
    }

    if (target >= position_) {
        if (complete_) return;
        int crossed = 0;
        // Each loop passed is rendered at its exact end before it is counted. With loops of 1
        // second, going from 0.8 to 2.3 renders the ends of loops 0 and 1, then 0.3 into loop 2.
        while (!killed_) {
            const float loopEnd = static_cast<float>(completedLoops_ + 1) * d;
            if (target + kEndTolerance < loopEnd) break;
            if (++crossed > kMaxLoopsPerStep) {
                const int skip = static_cast<int>(std::floor((target - loopEnd) / d));
                // From 0 to 2000 with endless loops of 0.5, 1000 loops run, 2999 are skipped and
                // the last runs normally. For a finite count the limit leaves the final loop to be
                // rendered and completed below.
                completedLoops_ += loops_ == kInfiniteLoops ? skip : std::min(skip, loops_ - 1 - completedLoops_);
                crossed = 0;
                continue;
            }
            render(d, completedLoops_, withCallbacks);
            ++completedLoops_;
            if (loops_ != kInfiniteLoops && completedLoops_ >= loops_) {
                // The final state is in place before the callbacks run, and nothing is written
                // after them, so a restart from onComplete is kept.
                position_ = full;
                complete_ = true;
                fire(onUpdate_, withCallbacks);
                fire(onStepComplete_, withCallbacks);
                fire(onComplete_, withCallbacks);
                return;
            }
            fire(onStepComplete_, withCallbacks);
        }
        if (killed_) return;
        position_ = target;
        // May be slightly below 0 when the end tolerance has counted a loop early; easedFraction()
        // clamps that to the start.
        render(target - static_cast<float>(completedLoops_) * d, completedLoops_, withCallbacks);
        fire(onUpdate_, withCallbacks);
        return;
    }

    // Going back makes a completed tween playable again. The loop comes straight from the time,
    // 2.5 with loops of 1 second giving loop 2, and loops passed on the way raise no
    // onStepComplete.
    complete_ = false;
    int loop = static_cast<int>(std::floor(target / d));
    if (loops_ != kInfiniteLoops) loop = std::min(loop, loops_ - 1);
    completedLoops_ = loop;
    position_ = target;
    render(target - static_cast<float>(loop) * d, loop, withCallbacks);
    fire(onUpdate_, withCallbacks);
}

}  // namespace runtime
