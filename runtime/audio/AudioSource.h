#pragma once
// AudioSource: plays a clip from an object: looping or once, at a volume, muted or not; extra
// one-shot sounds overlap without stopping the main clip. Everything stops when the object
// is switched off or destroyed.
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Component.h"

namespace runtime {

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    // By resource path ("Sounds/click"); a missing sound leaves no clip (logged).
    void setClip(std::string_view path) { clip_ = AudioLibrary::instance().load(path); }

    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool on);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the clip from its beginning (a playing clip restarts).
    void play();
    void stop();
    bool isPlaying() const;
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    float effectiveVolume() const { return mute_ ? 0.0f : volume_; }
    void stopAll();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = false;
    int channel_ = -1;
    // One-shots keep their clip alive while they may still play.
    std::vector<std::pair<int, std::shared_ptr<AudioClip>>> shots_;
};

}  // namespace runtime
