#pragma once
// Where one clip is in its playing: time, wrapping and the events passed on the way. Shared
// by the clip player and the state animator; it animates nothing itself.
//
// Events fire exactly once each time the playhead passes their time, however long the step:
// a step that jumps past several events (or several loops) fires each in order. An event at
// the very start fires on the first step after start().
#include "runtime/anim/AnimationClip.h"

#include <functional>
#include <optional>

namespace runtime {

class ClipPlayhead {
public:
    using EventSink = std::function<void(const AnimationEvent&)>;

    void start(ClipPtr clip, std::optional<ClipWrap> wrap = std::nullopt);
    void stop();
    // Back to the clip's start; keeps playing when it was.
    void rewind();
    // Moves `seconds` on (times the speed) and reports the events passed to `sink`. A sink
    // that starts, stops or rewinds this playhead ends the step there.
    void advance(float seconds, const EventSink& sink);
    // Puts the playhead at `seconds` without firing events.
    void setTime(float seconds);

    void setSpeed(float speed) { speed_ = speed < 0.0f ? 0.0f : speed; }
    float speed() const { return speed_; }

    const ClipPtr& clip() const { return clip_; }
    bool playing() const { return playing_; }
    ClipWrap wrap() const { return wrap_; }
    float length() const { return clip_ ? clip_->length : 0.0f; }
    // Seconds since start(), over all loops.
    float time() const { return time_; }
    // The point of the clip to show now, in [0, length].
    float sampleTime() const { return position_; }
    float normalizedTime() const;

private:
    void fire(float from, float to, bool includeFrom, const EventSink& sink, unsigned generation);

    ClipPtr clip_;
    ClipWrap wrap_ = ClipWrap::Once;
    float speed_ = 1.0f;
    bool playing_ = false;
    bool fresh_ = false;  // events at the current position are still due
    float time_ = 0.0f;
    float position_ = 0.0f;
    bool backwards_ = false;  // in the return half of a ping-pong
    unsigned generation_ = 0;
};

}  // namespace runtime
