#pragma once
// The looping music player with a gradual volume change. Each frame of a change moves the
// volume from where it is towards the target by the share of the change's time spent so far,
// so it moves quickly at first and arrives at the latest when that time is up; the completion
// follows on the next frame.
#include <functional>
#include <memory>

#include "runtime/audio/AudioSource.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"

namespace sudoku::Sound {

class BackgroundAudioSource : public runtime::Component {
public:
    void Init();
    void Play(std::shared_ptr<runtime::AudioClip> clip);
    void Stop();
    // Replaces a change under way (its callback is dropped); the target is clamped to [0, 1].
    void DoVolume(float target, float duration, std::function<void()> onComplete);

    runtime::AudioSource* au() const { return au_.get(); }

    float volume = 0.0f;
    float duration = 0.0f;
    bool needChangeVolume = false;
    float timer = 0.0f;
    std::function<void()> onVolumeChangeComplete;

protected:
    void update() override;

private:
    runtime::Handle<runtime::AudioSource> au_;
};

}  // namespace sudoku::Sound
