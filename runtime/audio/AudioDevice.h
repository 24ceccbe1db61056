#pragma once
// The sound output. Opened on first use; when the machine has no sound card (headless runs,
// CI) it falls back to SDL's dummy driver, so playing works the same everywhere, silently.
#include <memory>

#include "runtime/audio/AudioClip.h"

namespace runtime {

class AudioDevice {
public:
    static AudioDevice& instance();

    bool open();
    void close();
    bool isOpen() const { return open_; }
    // Which driver is in use ("dummy" when headless); empty while closed.
    const char* driver() const;

    // A channel number, or -1 when nothing could play (device closed, all channels busy).
    // loops = -1 repeats until stopped.
    int play(const AudioClip& clip, int loops, float volume);
    void stop(int channel);
    void setVolume(int channel, float volume);
    // True while the channel still plays this clip (a channel reused by another sound is no
    // longer ours).
    bool isPlaying(int channel, const AudioClip& clip) const;
    // Mute of everything (the settings' sound switch).
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }

private:
    AudioDevice() = default;
    bool open_ = false;
    bool ownsSubsystem_ = false;
    float master_ = 1.0f;
};

}  // namespace runtime
