/*
 * Moves a position through a clip and reports the events it passes. advance splits a step at the
 * ends of the clip, calls fire for each stretch and carries the rest of the step into the next
 * pass. fresh_ marks that events lying exactly on the current position are still to be reported.
 * start, stop and rewind change generation_, which tells a running advance that a sink has stepped
 * in.
 */
#include "runtime/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

// A looping clip crosses at most this many loops per step with events; beyond that the
// surplus loops are skipped (a very short clip after a very long frame).
constexpr int kMaxLoopsPerStep = 64;
// Frame times add up with rounding errors; this close to the end counts as the end.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

void ClipPlayhead::start(ClipPtr clip, std::optional<ClipWrap> wrap) {
    clip_ = std::move(clip);
    wrap_ = wrap ? *wrap : (clip_ ? clip_->wrap : ClipWrap::Once);
    playing_ = clip_ != nullptr;
    fresh_ = true;
    time_ = 0.0f;
    position_ = 0.0f;
    backwards_ = false;
    ++generation_;
}

void ClipPlayhead::stop() {
    playing_ = false;
    ++generation_;
}

void ClipPlayhead::rewind() {
    fresh_ = true;
    time_ = 0.0f;
    position_ = 0.0f;
    backwards_ = false;
    ++generation_;
}

void ClipPlayhead::setTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    time_ = seconds;
    const float len = length();
    // Only a jump to 0 leaves events due at the landing point; elsewhere an event exactly at
    // `seconds` counts as passed.
    fresh_ = seconds == 0.0f;
    backwards_ = false;
    if (len <= 0.0f) {
        position_ = 0.0f;
        return;
    }
    switch (wrap_) {
        case ClipWrap::Once:
        case ClipWrap::ClampForever:
            position_ = std::min(seconds, len);
            break;
        case ClipWrap::Loop:
            position_ = std::fmod(seconds, len);
            break;
        // With a length of 2, second 3 is 3 into a cycle of 4 and past the turn, so the position
        // is 4 - 3 = 1, moving back.
        case ClipWrap::PingPong: {
            const float cycle = std::fmod(seconds, 2.0f * len);
            backwards_ = cycle > len;
            position_ = backwards_ ? 2.0f * len - cycle : cycle;
            break;
        }
    }
}

float ClipPlayhead::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time_ / len : (playing_ ? 0.0f : 1.0f);
}

void ClipPlayhead::fire(float from, float to, bool includeFrom, const EventSink& sink, unsigned generation) {
    if (!clip_ || !sink) return;
    const auto& events = clip_->events;
    if (to >= from) {
        for (const AnimationEvent& event : events) {
            if (generation != generation_) return;
            if ((event.time > from || (includeFrom && event.time == from)) && event.time <= to) sink(event);
        }
        return;
    }
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (generation != generation_) return;
        if ((it->time < from || (includeFrom && it->time == from)) && it->time >= to) sink(*it);
    }
}

void ClipPlayhead::advance(float seconds, const EventSink& sink) {
    if (!playing_ || !clip_) return;
    const unsigned generation = generation_;
    const float len = clip_->length;
    float step = std::max(0.0f, seconds) * speed_;
    time_ += step;

    // A clip of zero length comes here whatever its wrap, since a pass of the loop below would use
    // up no time on it.
    if (wrap_ == ClipWrap::Once || wrap_ == ClipWrap::ClampForever || len <= 0.0f) {
        float to = std::min(position_ + step, len);
        if (len - to < kEndTolerance) to = len;
        const bool includeFrom = fresh_;
        fresh_ = false;
        if (to > position_ || includeFrom) fire(position_, to, includeFrom, sink, generation);
        if (generation != generation_) return;
        position_ = to;
        if (position_ >= len) {
            // Snapping to the end can leave time_ a hair short of the length; raising it makes
            // normalizedTime reach 1.
            time_ = std::max(time_, len);
            if (wrap_ != ClipWrap::ClampForever) playing_ = false;
        }
        return;
    }

    int loops = 0;
    while (generation == generation_) {
        const bool includeFrom = fresh_;
        fresh_ = false;
        if (!backwards_) {
            if (position_ + step + kEndTolerance < len) {
                fire(position_, position_ + step, includeFrom, sink, generation);
                position_ += step;
                return;
            }
            fire(position_, len, includeFrom, sink, generation);
            step = std::max(0.0f, step - (len - position_));
            if (wrap_ == ClipWrap::Loop) {
                position_ = 0.0f;
                fresh_ = true;  // the events at the start are due again
            } else {
                // fresh_ stays false at the turn, so an event at the very end, just fired on the
                // way out, is not fired again on the way back.
                position_ = len;
                backwards_ = true;
            }
        } else {
            if (position_ - step > kEndTolerance) {
                fire(position_, position_ - step, includeFrom, sink, generation);
                position_ -= step;
                return;
            }
            fire(position_, 0.0f, includeFrom, sink, generation);
            step = std::max(0.0f, step - position_);
            position_ = 0.0f;
            backwards_ = false;
        }
        // Whole there-and-back cycles are dropped, which keeps position and direction right for
        // both wraps: with a length of 1, 7.5 left becomes 1.5.
        if (++loops >= kMaxLoopsPerStep && step > 2.0f * len) {
            step = std::fmod(step, 2.0f * len);
            loops = 0;
        }
    }
}

}  // namespace runtime
