/*
 * Steps tracks of skeleton animations and builds a pose from them. update walks the tracks;
 * stepTrack fires the start callback, lets advance play one stretch of time with its events and
 * completions, and moves on to the queued entry when its delay is reached. Callbacks run in the
 * middle of this and may replace or clear tracks, so after starts, events and completions the code
 * asks still whether the entry is current and drops out if not. apply changes no track state.
 */
#include "runtime/anim/AnimationState.h"

#include "runtime/log/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace runtime {
namespace {

// Queued entries that may follow each other within one update (zero-length animations).
constexpr int kMaxSwitchesPerUpdate = 64;
// A looping entry that passes more ends than this in one update jumps to its last loop, and the
// loops skipped fire neither events nor completions.
constexpr int kMaxLoopsPerUpdate = 64;
// Frame times add up with rounding errors; this close to the end counts as the end.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

// With a 2 s animation at track time 5, a looping entry shows 1 and a one-shot holds at 2.
float TrackEntry::animationTime() const {
    const float d = duration();
    if (d <= 0.0f) return 0.0f;
    if (!loop_) return std::min(trackTime_, d);
    return std::fmod(trackTime_, d);
}

void AnimationState::setData(SkeletonDataPtr data) {
    clearTracks();
    data_ = std::move(data);
}

TrackEntryPtr AnimationState::makeEntry(int track, std::string_view name, bool loop) {
    if (track < 0) {
        logError("skeleton: track {} does not exist", track);
        return nullptr;
    }
    const AnimationClip* clip = data_ ? data_->findAnimation(name) : nullptr;
    if (!clip) {
        logError("skeleton {}: no animation \"{}\"", data_ ? data_->name : std::string("(none)"), name);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->name_ = std::string(name);
    entry->clip_ = clip;
    entry->data_ = data_;
    entry->track_ = track;
    entry->loop_ = loop;
    return entry;
}

TrackEntryPtr AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    TrackEntryPtr entry = makeEntry(track, name, loop);
    if (!entry) return nullptr;
    const auto index = static_cast<std::size_t>(track);
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    // The new entry is in place before the end callback runs, so a callback that sets yet another
    // animation is not overwritten here.
    TrackEntryPtr previous = std::exchange(tracks_[index], entry);
    if (previous) {
        previous->next_.reset();
        fireEnd(*previous);
    }
    return entry;
}

TrackEntryPtr AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const auto index = static_cast<std::size_t>(std::max(track, 0));
    if (track < 0 || tracks_.size() <= index || !tracks_[index]) return setAnimation(track, name, loop);
    TrackEntryPtr entry = makeEntry(track, name, loop);
    if (!entry) return nullptr;
    TrackEntry* last = tracks_[index].get();
    while (last->next_) last = last->next_.get();
    if (delay <= 0.0f) {
        // From the end of the last entry's current loop (its first, when it has not started).
        const float d = last->duration();
        // End of the loop under way: for a 2 s loop at track time 3.1, floor(1.55) + 1 = 2 loops,
        // so end is 4, and a delay of -0.5 gives a start at 3.5.
        float end = d;
        if (last->loop_ && d > 0.0f) end = (std::floor(last->trackTime_ / d) + 1.0f) * d;
        delay = std::max(0.0f, end + delay);
    }
    entry->delay_ = delay;
    last->next_ = entry;
    return entry;
}

TrackEntryPtr AnimationState::current(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)];
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    TrackEntryPtr entry = std::exchange(tracks_[static_cast<std::size_t>(track)], nullptr);
    if (entry) {
        entry->next_.reset();
        fireEnd(*entry);
    }
}

void AnimationState::clearTracks() {
    std::vector<TrackEntryPtr> old;
    // Emptied before the callbacks run, so an animation they set goes into the new list and is not
    // wiped by this loop.
    old.swap(tracks_);
    for (const TrackEntryPtr& entry : old) {
        if (!entry) continue;
        entry->next_.reset();
        fireEnd(*entry);
    }
}

void AnimationState::update(float seconds) {
    const float scaled = std::max(0.0f, seconds) * timeScale_;
    for (std::size_t track = 0; track < tracks_.size(); ++track) stepTrack(track, scaled);
}

bool AnimationState::still(std::size_t track, const TrackEntry& entry) const {
    return track < tracks_.size() && tracks_[track].get() == &entry;
}

void AnimationState::stepTrack(std::size_t track, float seconds) {
    for (int switches = 0; switches < kMaxSwitchesPerUpdate && track < tracks_.size(); ++switches) {
        // Holding a share keeps the entry alive when a callback drops it from the track, and keeps
        // its address from being reused, which still relies on.
        TrackEntryPtr entry = tracks_[track];
        if (!entry) return;
        // Start waits for the first update, which leaves the caller of setAnimation time to attach
        // listeners to the returned entry.
        if (!entry->started_) {
            entry->started_ = true;
            fireStart(*entry);
            if (!still(track, *entry)) return;
        }
        const float d = seconds * entry->timeScale_;
        const float from = entry->trackTime_;
        const float until = from + d;
        TrackEntryPtr next = entry->next_;
        // Times here are on the entry's own clock. With speed 2, track time 0.9, a step of 0.2 s
        // and a next delay of 1.0, until is 1.3, play stops at 1.0, and the 0.3 left over becomes
        // 0.15 s for the next entry. A delay already passed switches at once, without moving back.
        const bool switching = next && until >= next->delay_;
        float to = switching ? std::max(next->delay_, from) : until;
        if (!advance(track, *entry, from, to)) return;
        entry->trackTime_ = to;
        if (!switching) return;
        if (entry->next_ != next) return;  // a callback changed the queue; next update goes on
        // The rest of this update belongs to the next entry, at its own speed.
        seconds = entry->timeScale_ > 0.0f ? std::max(0.0f, until - to) / entry->timeScale_ : 0.0f;
        entry->next_.reset();
        tracks_[track] = next;
        fireEnd(*entry);
    }
}

bool AnimationState::advance(std::size_t track, TrackEntry& entry, float from, float& to) {
    const AnimationClip& clip = *entry.clip_;
    const float d = clip.length;
    // Fires events after a up to and including b, so one on the border of two updates fires in the
    // first and not again in the second. includeFrom adds those exactly at a, which a fresh start
    // or a new loop needs for events at 0.
    const auto events = [&](float a, float b, bool includeFrom) {
        for (const AnimationEvent& event : clip.events) {
            if ((event.time > a || (includeFrom && event.time == a)) && event.time <= b) {
                fireEvent(entry, event);
                if (!still(track, entry)) return false;
            }
        }
        return true;
    };
    // With no length, events at 0 and the completion come at once: one time for a one-shot, on
    // each update for a looping entry.
    if (d <= 0.0f) {
        if (entry.completions_ > 0 && !entry.loop_) return true;
        if (!events(0.0f, 0.0f, true)) return false;
        fireComplete(entry);
        return still(track, entry);
    }
    if (!entry.loop_) {
        const bool includeFrom = entry.fresh_;
        entry.fresh_ = false;
        if (from < d || includeFrom) {
            if (!events(from, std::min(to, d), includeFrom)) return false;
            if (to + kEndTolerance >= d) {
                fireComplete(entry);
                return still(track, entry);
            }
        }
        return true;
    }
    float pos = from;
    int loops = 0;
    while (true) {
        // Event times count from the loop's start, so track time is split: 3.1 with d = 2 gives a
        // loop start of 2 and a place of 1.1.
        const float loopStart = std::floor(pos / d) * d;
        const float localFrom = pos - loopStart;
        const bool includeFrom = entry.fresh_;
        entry.fresh_ = false;
        if (to + kEndTolerance < loopStart + d) return events(localFrom, to - loopStart, includeFrom);
        if (!events(localFrom, d, includeFrom)) return false;
        fireComplete(entry);
        if (!still(track, entry)) return false;
        pos = loopStart + d;
        to = std::max(to, pos);  // a loop ended within the tolerance really ended
        entry.fresh_ = true;
        if (++loops >= kMaxLoopsPerUpdate) {
            // Very short loops after a very long frame: skip to the last loop.
            pos = std::floor(to / d) * d;
            loops = 0;
            if (pos >= to) return true;
        }
    }
}

void AnimationState::apply(SkeletonPose& pose) const {
    // Rebuilt from the setup pose each time, so what no current entry animates shows its setup
    // value. Tracks go in rising order, which lets higher ones write last.
    const SkeletonPose setup = data_ ? data_->setup : SkeletonPose{};
    pose = setup;
    for (const TrackEntryPtr& entry : tracks_) {
        if (!entry || !entry->clip_) continue;
        SkeletonData::applyAnimation(*entry->clip_, entry->animationTime(), setup, pose);
    }
}

void AnimationState::fireStart(TrackEntry& entry) {
    if (entry.onStart) entry.onStart(entry);
    if (onStart) onStart(entry);
}

void AnimationState::fireComplete(TrackEntry& entry) {
    // Counted before the callbacks, so isComplete() is already true inside them.
    ++entry.completions_;
    if (entry.onComplete) entry.onComplete(entry);
    if (onComplete) onComplete(entry);
}

void AnimationState::fireEnd(TrackEntry& entry) {
    if (entry.onEnd) entry.onEnd(entry);
    if (onEnd) onEnd(entry);
}

void AnimationState::fireEvent(TrackEntry& entry, const AnimationEvent& event) {
    if (entry.onEvent) entry.onEvent(entry, event);
    if (onEvent) onEvent(entry, event);
}

}  // namespace runtime
