/*
 * Keeps child tweens and callbacks on a sorted timeline and plays them by seeking. The building
 * methods work only until the sequence starts; each tween passes adopt(), which ties it to this
 * sequence, and then add(), which places it. During play the base class calls render() with a
 * position in a loop; that becomes a timeline time, and moveChildren() carries the children from
 * the time last rendered to the new one. Which callbacks are due follows from those two times
 * alone, so localTime_ has to be reset whenever the timeline starts afresh.
 */
#include "runtime/tween/Sequence.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <cmath>

namespace runtime {

// A child's place covers its delay and all its loops: a delay of 0.5 and two loops of 1 second
// take 2.5, the same tween with endless loops 1.5. A callback takes no time.
float Sequence::Entry::length() const {
    if (!tween) return 0.0f;
    const float full = tween->fullDuration();
    // A tween without end cannot have a place on a timeline; it plays one loop.
    return tween->delay() + (std::isfinite(full) ? full : tween->duration());
}

bool Sequence::adopt(const TweenPtr& tween) {
    if (hasStarted()) {
        logError("tween: a sequence cannot change once it has started");
        return false;
    }
    if (!tween || !tween->isActive()) {
        logError("tween: a missing or killed tween cannot join a sequence");
        return false;
    }
    if (tween->parent_ || tween.get() == this) {
        logError("tween: a tween can belong to one sequence only");
        return false;
    }
    if (!std::isfinite(tween->fullDuration()))
        logError("tween: a tween without end plays one loop inside a sequence");
    // From here on kill() and complete() called on the child are refused, and so is adding it to
    // another sequence.
    tween->parent_ = this;
    return true;
}

// The timeline grows only if the entry ends beyond it: on one of 5 seconds, a 2 second entry at 1
// leaves 5, at 4 it gives 6. Entries with equal starts stay in the order they were added.
void Sequence::add(Entry entry) {
    entry.order = nextOrder_++;
    lastStart_ = entry.start;
    length_ = std::max(length_, entry.start + entry.length());
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry, [](const Entry& a, const Entry& b) {
        return a.start < b.start || (a.start == b.start && a.order < b.order);
    });
    entries_.insert(at, std::move(entry));
}

Sequence& Sequence::append(const TweenPtr& tween) {
    if (adopt(tween)) add(Entry{length_, tween, nullptr});
    return *this;
}

Sequence& Sequence::insert(float atSeconds, const TweenPtr& tween) {
    if (adopt(tween)) add(Entry{std::max(0.0f, atSeconds), tween, nullptr});
    return *this;
}

Sequence& Sequence::join(const TweenPtr& tween) {
    if (adopt(tween)) add(Entry{lastStart_, tween, nullptr});
    return *this;
}

Sequence& Sequence::prepend(const TweenPtr& tween) {
    if (!adopt(tween)) return *this;
    Entry entry{0.0f, tween, nullptr};
    // Moves the others first and lengthens the timeline, so a 2 second tween put before 3 seconds
    // gives 5 and add() has nothing left to extend.
    prependInterval(entry.length());
    add(std::move(entry));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (hasStarted()) return *this;
    lastStart_ = length_;  // a join after an interval starts with the interval
    length_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (hasStarted()) return *this;
    seconds = std::max(0.0f, seconds);
    for (Entry& entry : entries_) entry.start += seconds;
    length_ += seconds;
    lastStart_ += seconds;
    return *this;
}

Sequence& Sequence::appendCallback(Callback callback) {
    if (!hasStarted()) add(Entry{length_, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::insertCallback(float atSeconds, Callback callback) {
    if (!hasStarted()) add(Entry{std::max(0.0f, atSeconds), nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::prependCallback(Callback callback) {
    if (hasStarted()) return *this;
    // Every entry starts at 0 or later, so a callback at 0 goes first without shifting.
    Entry entry{0.0f, nullptr, std::move(callback)};
    // Falls with each call, so the callback prepended last runs first, and entries added at 0
    // later still sort behind it.
    entry.order = -(nextOrder_++);
    entries_.insert(entries_.begin(), std::move(entry));
    lastStart_ = 0.0f;
    return *this;
}

void Sequence::render(float position, int loop, bool withCallbacks) {
    // On the way back of a yoyo loop time is mirrored: with a length of 4, position 1 is timeline
    // time 3. Yoyo loops join end to end, so they need no reset between them.
    const float t = reversedLeg(loop) ? length_ - position : position;
    if (loop != renderedLoop_ && localTime_ >= 0.0f && loopType() != LoopType::Yoyo) {
        // A new loop of a restarting sequence: the children go back to their start
        // silently, and every callback is due again.
        moveChildren(localTime_, 0.0f, false);
        localTime_ = -1.0f;
    }
    renderedLoop_ = loop;
    moveChildren(localTime_, t, withCallbacks);
    localTime_ = t;
}

void Sequence::moveChildren(float from, float to, bool withCallbacks) {
    // A callback may kill this sequence; nothing is touched after that.
    auto self = weak_from_this().lock();
    // Going forward, callbacks in (from, to] are due; going back, those in [to, from). One exactly
    // at a yoyo turn therefore runs once there, and starting from -1 makes one at 0 due.
    if (to >= from) {
        for (std::size_t i = 0; i < entries_.size() && isActive(); ++i) {
            Entry& entry = entries_[i];
            if (!entry.tween) {
                if (entry.start > from && entry.start <= to) fire(entry.callback, withCallbacks);
                continue;
            }
            // Includes children that end within the step: from 1 to 3, a child lying between 0.5
            // and 2 is still moved, and moveChild() clamps it to its end.
            if (entry.start <= to && entry.start + entry.length() >= from) moveChild(entry, to, withCallbacks);
        }
        return;
    }
    // Runs in reverse, so that when several children write the same value, the earliest of them
    // writes last on the way back.
    for (std::size_t i = entries_.size(); i-- > 0 && isActive();) {
        Entry& entry = entries_[i];
        if (!entry.tween) {
            if (entry.start >= to && entry.start < from) fire(entry.callback, withCallbacks);
            continue;
        }
        if (entry.start <= from && entry.start + entry.length() >= to) moveChild(entry, to, withCallbacks);
    }
}

void Sequence::moveChild(Entry& entry, float to, bool withCallbacks) {
    Tween& child = *entry.tween;
    if (!child.isActive()) return;
    if (!child.target().isAlive()) {
        child.killSilently();  // its target is gone; the rest of the timeline goes on
        return;
    }
    const float local = to - entry.start - child.delay();
    // Seeking would start the child and read its start values, which must wait until its delay has
    // passed. A child already started is clamped to 0 instead and so returns to its start.
    if (local < 0.0f && !child.hasStarted()) return;
    const float full = entry.length() - child.delay();
    // Seeking bypasses step(), so the child's own pause, time scale and auto-kill play no part,
    // and a completed child can still be moved back.
    child.seek(std::clamp(local, 0.0f, full), withCallbacks);
}

void Sequence::killChildren() {
    for (Entry& entry : entries_)
        if (entry.tween) entry.tween->killSilently();
}

void Sequence::onRewound() {
    // Runs after the base class has sought to 0; the -1 makes callbacks at 0 due again on the next
    // play.
    localTime_ = -1.0f;
    renderedLoop_ = 0;
}

}  // namespace runtime
