#pragma once
// Tracks of named skeleton animations: each track plays one animation, once or looping,
// and may hold a queue of animations that follow it. Higher tracks are applied over lower
// ones, channel by channel.
//
// Callbacks (on an entry and on the whole state, the entry's first):
//   start    - the entry begins playing (on the first update after it became current)
//   complete - the entry reaches the end of its animation (every loop when looping)
//   end      - the entry stops being current (replaced, followed by its queue, cleared)
//   event    - the animation passes one of its events (once per pass)
#include "runtime/anim/SkeletonData.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class AnimationState;

class TrackEntry {
public:
    using Listener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const AnimationEvent&)>;

    const std::string& animationName() const { return name_; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Seconds of the previous entry's time at which this queued entry starts.
    float delay() const { return delay_; }
    float trackTime() const { return trackTime_; }
    float duration() const { return clip_ ? clip_->length : 0.0f; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // The point of the animation shown now.
    float animationTime() const;
    // True once the animation has played to its end at least once.
    bool isComplete() const { return completions_ > 0; }

    Listener onStart;
    Listener onComplete;
    Listener onEnd;
    EventListener onEvent;

private:
    friend class AnimationState;

    std::string name_;
    const AnimationClip* clip_ = nullptr;
    std::shared_ptr<const SkeletonData> data_;  // keeps clip_ alive
    int track_ = 0;
    bool loop_ = false;
    float delay_ = 0.0f;
    float trackTime_ = 0.0f;
    float timeScale_ = 1.0f;
    int completions_ = 0;
    bool started_ = false;
    bool fresh_ = true;  // events at the current point are still due
    std::shared_ptr<TrackEntry> next_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
public:
    explicit AnimationState(SkeletonDataPtr data = nullptr) : data_(std::move(data)) {}

    void setData(SkeletonDataPtr data);
    const SkeletonDataPtr& data() const { return data_; }

    // Plays the animation on the track now, ending what played there and dropping its queue.
    // nullptr (logged) when the data has no such animation; the track is then left alone.
    TrackEntryPtr setAnimation(int track, std::string_view name, bool loop);
    // Queues the animation after the track's last entry. A delay of 0 or less starts it when
    // that entry completes (its current loop, when looping), plus the delay; a positive delay
    // counts from that entry's start. On an empty track it starts now.
    TrackEntryPtr addAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    // The entry playing on the track, or nullptr.
    TrackEntryPtr current(int track) const;
    void clearTrack(int track);
    void clearTracks();
    // How many tracks have been used: one more than the highest track set since the last
    // clearTracks.
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    void update(float seconds);
    // The pose from the setup pose and the current entries.
    void apply(SkeletonPose& pose) const;

    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    float timeScale() const { return timeScale_; }

    TrackEntry::Listener onStart;
    TrackEntry::Listener onComplete;
    TrackEntry::Listener onEnd;
    TrackEntry::EventListener onEvent;

private:
    TrackEntryPtr makeEntry(int track, std::string_view name, bool loop);
    void stepTrack(std::size_t track, float seconds);
    // Moves the entry from `from` to `to` seconds, firing events and completions; false
    // when a callback changed the track. `to` may move up onto a loop's end.
    bool advance(std::size_t track, TrackEntry& entry, float from, float& to);
    bool still(std::size_t track, const TrackEntry& entry) const;
    void fireStart(TrackEntry& entry);
    void fireComplete(TrackEntry& entry);
    void fireEnd(TrackEntry& entry);
    void fireEvent(TrackEntry& entry, const AnimationEvent& event);

    SkeletonDataPtr data_;
    std::vector<TrackEntryPtr> tracks_;
    float timeScale_ = 1.0f;
};

}  // namespace runtime
