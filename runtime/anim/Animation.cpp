/*
 * Plays named clips on a game object. Starting a clip binds it to the object and starts the
 * playback head; each update then moves the head, hands the events it passes to the handlers and
 * writes the pose for the new time. Time and pose are separate steps, so moving the head alone
 * does not change what is shown.
 */
#include "runtime/anim/Animation.h"

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"

namespace runtime {

// A copy (of a template) has the clips and settings, not the playing state or the handlers,
// which belong to the code that set them on the original.
Animation::Animation(const Animation& other)
    : Cloneable<Animation>(other),
      clips_(other.clips_),
      defaultClip_(other.defaultClip_),
      playAutomatically_(other.playAutomatically_),
      wrap_(other.wrap_),
      unscaled_(other.unscaled_) {
    // Speed lives in the head, which is not copied as a whole, so it is carried over by itself.
    head_.setSpeed(other.head_.speed());
}

void Animation::addClip(ClipPtr clip, std::string name) {
    if (!clip) {
        logError("animation on {}: a missing clip cannot be added", gameObject() ? gameObject()->path() : "?");
        return;
    }
    if (name.empty()) name = clip->name;
    // The first clip added becomes the default if none is set. This must precede the next line,
    // which moves the name away. Adding under an existing name replaces that clip.
    if (defaultClip_.empty()) defaultClip_ = name;
    clips_[std::move(name)] = std::move(clip);
}

bool Animation::addClip(const std::string& resourcePath, std::string name) {
    ClipPtr clip = AnimationClip::load(resourcePath);
    if (!clip) return false;
    addClip(std::move(clip), std::move(name));
    return true;
}

void Animation::removeClip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) {
        // Stops playback before the clip leaves the map, so the head does not go on playing a
        // removed clip.
        if (current_ == name) stop();
        clips_.erase(it);
    }
}

ClipPtr Animation::getClip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

float Animation::clipLength(std::string_view name) const {
    if (ClipPtr clip = getClip(name)) return clip->length;
    logError("animation on {}: no clip \"{}\"", gameObject() ? gameObject()->path() : "?", name);
    return 0.0f;
}

bool Animation::play() {
    if (defaultClip_.empty()) return false;
    return play(defaultClip_);
}

bool Animation::play(std::string_view name) {
    ClipPtr clip = getClip(name);
    if (!clip) {
        logError("animation on {}: no clip \"{}\" to play", gameObject() ? gameObject()->path() : "?", name);
        return false;
    }
    // A running clip is not restarted and the call still counts as success; to restart it, call
    // stop first.
    if (head_.playing() && current_ == name) return true;
    begin(std::string(name), clip);
    return true;
}

void Animation::begin(const std::string& name, const ClipPtr& clip) {
    current_ = name;
    // Bound before the head starts, so later samples write to this object with the new clip.
    if (gameObject()) binding_.bind(clip, *gameObject());
    head_.start(clip, wrap_);
}

void Animation::stop() {
    head_.stop();
    // Resets the time without sampling, so the object keeps its last pose; rewind also shows the
    // pose at 0.
    head_.rewind();
}

void Animation::stop(std::string_view name) {
    if (current_ == name) stop();
}

void Animation::rewind() {
    if (!head_.clip()) return;
    head_.rewind();
    binding_.sample(0.0f);
}

void Animation::rewind(std::string_view name) {
    if (current_ == name) rewind();
}

void Animation::sample() {
    if (head_.clip()) binding_.sample(head_.sampleTime());
}

void Animation::setTime(float seconds) {
    head_.setTime(seconds);
    // Shows the pose at once, even when nothing is playing.
    sample();
}

void Animation::advance(float seconds) {
    if (!head_.playing()) return;
    // Kept to notice a handler that switches clips during the step; the old clip's step must not
    // then write a pose over the new one.
    const ClipPtr playing = head_.clip();
    bool interrupted = false;
    head_.advance(seconds, [&](const AnimationEvent& event) {
        handlers_.dispatch(event, *this);
        // A handler that stops, rewinds or switches the clip decides what is shown.
        if (head_.clip() != playing || !head_.playing()) interrupted = true;
    });
    // Does not test playing(), so reaching the end in this step does not by itself hold back the
    // final pose.
    if (!interrupted && head_.clip() == playing) binding_.sample(head_.sampleTime());
}

void Animation::onEnable() {
    if (playAutomatically_ && !defaultClip_.empty() && hasClip(defaultClip_)) {
        // Lets play start over instead of returning early for a clip still marked as playing.
        head_.stop();
        play(defaultClip_);
    }
}

void Animation::onDisable() { head_.stop(); }

void Animation::update() {
    const Time& time = engine().time();
    advance(static_cast<float>(unscaled_ ? time.unscaledDeltaTime() : time.deltaTime()));
    // Asked for only while playing, so a finished clip requests no further frames.
    if (isPlaying()) engine().wakeWithin(0.0);
}

}  // namespace runtime
