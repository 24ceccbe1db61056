/*
 * Plays a looping clip through an audio source added to the component's own object and fades its
 * volume over several frames. Play creates the source when needed; DoVolume only records a change,
 * which update then carries out frame by frame.
 */
#include "ui/animation/BackgroundAudioSource.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"

namespace sudoku::Sound {

void BackgroundAudioSource::Init() {
    // A source that is still there is reused, so calling Init again adds no second one.
    if (!au_) au_ = runtime::Handle<runtime::AudioSource>(gameObject()->addComponent<runtime::AudioSource>());
    au_->setLoop(true);
}

void BackgroundAudioSource::Play(std::shared_ptr<runtime::AudioClip> clip) {
    if (!au_) Init();
    au_->setClip(std::move(clip));
    au_->play();
}

void BackgroundAudioSource::Stop() {
    if (!au_) return;
    au_->setClip(std::shared_ptr<runtime::AudioClip>());
    au_->stop();
}

void BackgroundAudioSource::DoVolume(float target, float seconds, std::function<void()> onComplete) {
    volume = std::clamp(target, 0.0f, 1.0f);
    duration = seconds;
    onVolumeChangeComplete = std::move(onComplete);
    needChangeVolume = true;
    timer = 0.0f;
}

void BackgroundAudioSource::update() {
    if (!needChangeVolume) return;
    runtime::AudioSource* source = au_.get();
    // With no source to fade, the change is abandoned and its callback is not called.
    if (!source) {
        needChangeVolume = false;
        return;
    }
    const float current = source->volume();
    // Within 0.02 the volume snaps to the exact target and the change ends.
    if (std::fabs(current - volume) <= 0.02f) {
        needChangeVolume = false;
        source->setVolume(volume);
        // Taken first: the callback may start the next change.
        auto done = std::move(onVolumeChangeComplete);
        onVolumeChangeComplete = nullptr;
        if (done) done();
        return;
    }
    const runtime::Engine* engine = runtime::Engine::current();
    timer += static_cast<float>(engine ? engine->time().deltaTime() : 0.0);
    // A duration of 0 or less jumps at once. From 0 to 1 over 1 s in 0.25 s frames, the volume
    // goes 0.25, 0.625, 0.906, 1.
    const float share = duration > 0.0f ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
    source->setVolume(current + (volume - current) * share);
    // A fade is heard, not seen: a resting window must still run its frames.
    if (runtime::Engine* e = runtime::Engine::current()) e->wakeWithin(0.0);
}

}  // namespace sudoku::Sound
