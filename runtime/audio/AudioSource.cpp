/*
 * Tracks the mixer channels an object's sounds play on: one for the main clip in channel_ and a
 * list for one-shots. Channels are reused by the mixer, so a stored number is checked against its
 * clip before it is touched. Disabling and destroying both end in stopAll().
 */
#include "runtime/audio/AudioSource.h"

#include <algorithm>

#include "runtime/audio/AudioDevice.h"

namespace runtime {

// channel_ and shots_ are left at their defaults, so a copy starts silent and cannot stop or
// change the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (isPlaying()) AudioDevice::instance().setVolume(channel_, effectiveVolume());
}

void AudioSource::setMute(bool on) {
    mute_ = on;
    AudioDevice& device = AudioDevice::instance();
    if (isPlaying()) device.setVolume(channel_, effectiveVolume());
    for (auto& [channel, clip] : shots_)
        if (device.isPlaying(channel, *clip)) device.setVolume(channel, on ? 0.0f : volume_);
}

void AudioSource::play() {
    if (!clip_) return;
    AudioDevice& device = AudioDevice::instance();
    if (isPlaying()) device.stop(channel_);
    // With no free channel this becomes -1, which isPlaying() reads as not playing.
    channel_ = device.play(*clip_, loop_ ? -1 : 0, effectiveVolume());
}

void AudioSource::stop() {
    if (isPlaying()) AudioDevice::instance().stop(channel_);
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    return clip_ && channel_ >= 0 && AudioDevice::instance().isPlaying(channel_, *clip_);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    AudioDevice& device = AudioDevice::instance();
    // Finished shots are dropped before each new one, which keeps the list from growing and
    // releases their clips.
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(),
                                [&](const auto& s) { return !device.isPlaying(s.first, *s.second); }),
                 shots_.end());
    int channel = device.play(*clip, 0, effectiveVolume() * std::clamp(volumeScale, 0.0f, 1.0f));
    if (channel >= 0) shots_.emplace_back(channel, clip);
}

void AudioSource::stopAll() {
    stop();
    AudioDevice& device = AudioDevice::instance();
    for (auto& [channel, clip] : shots_)
        if (device.isPlaying(channel, *clip)) device.stop(channel);
    shots_.clear();
}

void AudioSource::awake() {
    if (playOnAwake_) play();
}

void AudioSource::onDisable() { stopAll(); }
void AudioSource::onDestroy() { stopAll(); }

}  // namespace runtime
